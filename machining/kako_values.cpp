#include "machining/kako_values.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "machining/kako_record.h"

namespace {

// Keeps the first value that is no number, with what it is.
class TFiniteCheck {
public:
    void Value(const std::string& What, double V) {
        if (!fBad.empty() || std::isfinite(V)) return;
        fBad = What + "（" + (std::isnan(V) ? std::string("NaN") : V > 0 ? "+∞" : "-∞") + "）";
    }
    void Point(const std::string& What, const TPoint2D& P) {
        Value(What, P.X);
        Value(What, P.Y);
    }
    template <class A>
    void Values(const std::string& What, const A& Array) {
        for (size_t i = 0; i < Array.size(); ++i) Value(What, Array.get(i));
    }
    template <class T, int Lo, int Hi>
    void Table(const std::string& What, const TFixedTable<T, Lo, Hi>& Items, int First, int Last) {
        for (int i = std::max(First, Lo); i <= std::min(Last, Hi); ++i) Value(What, Items[i]);
    }
    template <int Lo, int Hi>
    void Points(const std::string& What, const TFixedTable<TPoint2D, Lo, Hi>& Items, int First, int Last) {
        for (int i = std::max(First, Lo); i <= std::min(Last, Hi); ++i) Point(What, Items[i]);
    }
    void Joint(const std::string& What, const TKanaRec& J) {
        Values(What, J.Values);
        for (double v : {double{J.Real80}, double{J.Real88}, double{J.Real145}, double{J.Real153}, double{J.Real161}})
            Value(What, v);
        for (size_t i = 0; i < J.Subs.size(); ++i) Value(What, J.Subs.get(i).Value);
    }
    void Notch(const std::string& What, const TNotchItem& N) {
        for (double v : {double{N.AtHeight}, double{N.Slope}, double{N.Span}, double{N.Depth}}) Value(What, v);
    }
    const std::string& Bad() const { return fBad; }

private:
    std::string fBad;
};

std::string Nth(int N, const char* What) { return std::to_string(N) + "番目の" + What; }

void Header(TFiniteCheck& c, const TKakoData& K) {
    c.Point("位置", K.StartPt);
    c.Point("位置", K.EndPt);
    c.Point("位置", K.StartPt2);
    c.Point("位置", K.EndPt2);
    c.Point("通り芯への寄り", K.SnapOffset);
    c.Value("高さ", K.LevelOffset);
    c.Value("始端の高さ", K.StartTop);
    c.Value("終端の高さ", K.EndTop);
    c.Value("始端の値", K.StartValue);
    c.Value("終端の値", K.EndValue);
    c.Value("幅", K.Width);
    c.Value("成", K.Height);
    c.Value("材長", K.Length);
    c.Value("材長", K.Length2);
    c.Value("定尺長さ", K.StockLength);
    c.Value("角度", K.Angle);
    c.Value("勾配", K.PitchRatio);
    c.Value("金物の高さ", K.ColmHwHeight);
    c.Value("合板欠きの高さ", K.PlywoodNotchHeight);
    // The end values are read by the member's kind (hold-downs, a brace's
    // cuts, a 火打ち's seats); every kind's Doubles lie in the same bytes,
    // zero where a kind has none, so all are checked as Doubles.
    static_assert(sizeof(K.EndValues.Raw) % sizeof(Double) == 0);
    static_assert(sizeof(K.EndValues.BraceCut) <= sizeof(K.EndValues.Raw) &&
                  sizeof(K.EndValues.Hiuchi) <= sizeof(K.EndValues.Raw) &&
                  sizeof(K.EndValues.Line) <= sizeof(K.EndValues.Raw));
    for (size_t i = 0; i < sizeof(K.EndValues.Raw) / sizeof(Double); ++i) {
        Double v;
        std::memcpy(&v, K.EndValues.Raw.data() + i * sizeof(Double), sizeof v);
        c.Value("端部の値", v);
    }
}

void End(TFiniteCheck& c, const std::string& Side, const TKanaRec& Joint, const TShikuEndRec& Bolts,
         const TFixedTable<Double, 1, 8>& PartnerDepth, double Allowance, double Extension, const TEndCutInfo& Cut,
         const TRoofEdgeCutRec& RoofCut, const THwMarkRec& Mark, double HardwareDepth) {
    c.Joint(Side + "の仕口の寸法", Joint);
    c.Values(Side + "のボルトの高さ", Bolts.Height);
    c.Value(Side + "のボルトの高さ", Bolts.CoreOffset);
    c.Table(Side + "の相手材の成", PartnerDepth, 1, 8);
    c.Value(Side + "の仕口の余長", Allowance);
    c.Value(Side + "の延長", Extension);
    for (double v : {double{Cut.ExtraLength}, double{Cut.PostFaceDist}, double{Cut.PartnerDrop}, double{Cut.LevelDiff}})
        c.Value(Side + "の切断", v);
    for (double v : {double{RoofCut.EdgeDist}, double{RoofCut.Drop}, double{RoofCut.DropA}, double{RoofCut.DropB},
                     double{RoofCut.Pitch}})
        c.Value(Side + "の屋根の切欠き", v);
    for (double v : {double{Mark.MarkPos}, double{Mark.MarkHeight}, double{Mark.MarkOffset}}) c.Value(Side + "の金物の墨", v);
    c.Value(Side + "の金物の深さ", HardwareDepth);
}

void Holes(TFiniteCheck& c, const TKakoData& K) {
    for (int i = 1; i <= std::min<int>(K.HoleCount, 100); ++i) {
        const THoleRec& h = K.Holes[i];
        for (double v : {double{h.X}, double{h.Y}, double{h.Counterbore}, double{h.Radius}, double{h.Z}, double{h.Z2},
                         double{h.Aux1}, double{h.Aux2}, double{h.Value1}, double{h.Value2}, double{h.Value3}})
            c.Value(Nth(i, "穴"), v);
    }
}

void MidJoints(TFiniteCheck& c, const TKakoData& K) {
    for (int i = 1; i <= std::min<int>(K.MidJointCount, 100); ++i) {
        const TMidJointRec& m = K.MidJoints[i];
        const std::string what = Nth(i, "仕口");
        c.Value(what, m.Pos);
        c.Value(what, m.Value0);
        for (size_t f = 0; f < 4; ++f) {
            if (m.FaceUsed.get(f) == 0) continue;
            c.Joint(what + "の寸法", m.FaceJoint.get(f));
            for (double v : {m.PartnerWidth.get(f), m.PartnerDepth.get(f), m.PartnerLevel.get(f),
                             m.PartnerOffset.get(f), m.PartnerAngle.get(f)})
                c.Value(what + "の相手材", v);
        }
        c.Values(what, m.Limit);
    }
}

void PostParts(TFiniteCheck& c, const TKakoData& K) {
    const TPostTopCutGroup& g = K.PostTopCut;
    for (int e = 1; e <= 8; ++e) {
        if (g.TopCutOn[e] == 0) continue;
        for (double v : {double{g.TopCutRun[e]}, double{g.TopCutRise[e]}, double{g.TopCutPitch[e]}})
            c.Value("柱頭のカット", v);
        const TTopCutCross x = g.TopCutCross[e];
        for (size_t k = 0; k < std::min<size_t>(x.Count, 4); ++k) c.Value("柱頭のカット", x.Dist.get(k));
        if (e >= 5) {
            c.Point("柱頭のカット", g.TopCutLine[e][0]);
            c.Point("柱頭のカット", g.TopCutLine[e][1]);
        }
    }
    for (size_t f = 0; f < 4; ++f) {
        if (K.ColmTop.Used[f] == 0) continue;
        for (double v : K.ColmTop.Values[f]) c.Value("柱頭の仕口", v);
        c.Joint("柱頭の仕口の寸法", K.ColmTop.Joint);
    }
    for (int i = 1; i <= std::min<int>(K.LevelMarkCount, 10); ++i) c.Value("階の墨", K.LevelMarks[i].MarkHeight);
    for (int i = 1; i <= std::min<int>(K.ColmWinCount, 10); ++i) c.Notch("窓の欠き", K.ColmWin[i]);
    for (int i = 1; i <= std::min<int>(K.ColmNukiCount, 30); ++i) {
        const TNukiPassRec& n = K.ColmNuki[i];
        for (double v : {double{n.Width}, double{n.Depth}, double{n.Height}, double{n.EndDist}, double{n.FaceOffset}})
            c.Value("貫の穴", v);
    }
}

void SlopedParts(TFiniteCheck& c, const TKakoData& K) {
    for (int i = 1; i <= std::min<int>(K.HipCutCount, 10); ++i) {
        const THipCutRec& h = K.HipCuts[i];
        for (double v : {double{h.Pitch1}, double{h.Pitch2}, double{h.HipWidth}, double{h.HipDepth}, double{h.RafterDepth},
                         double{h.CutDepth}, double{h.Overshoot}, double{h.Overshoot2}, double{h.CrossPos},
                         double{h.CrossPosSigned}, double{h.HipDir}, double{h.HipSlope}})
            c.Value("隅木・谷木の欠き", v);
    }
    const TSlopedBlock& s = K.SlopedBlock;
    c.Points("外形", s.SideOutline, 0, s.SideOutlineHigh);
    c.Points("外形", s.PlanOutline, 0, s.PlanOutlineHigh);
    c.Points("外形", s.Profile, 0, s.ProfileHigh);
    c.Points("外形", s.SideOutline2, 0, s.SideOutline2High);
    c.Points("外形", s.PlanOutline2, 0, s.PlanOutline2High);
    c.Points("外形", s.PlainProfile, 0, s.PlainProfileHigh);
    for (int i = 1; i <= std::min(s.CutCount, 50); ++i) {
        c.Point("切断線", s.Cuts[i].P1);
        c.Point("切断線", s.Cuts[i].P2);
    }
    for (int i = 1; i <= std::min(s.TriCutCount, 50); ++i)
        for (const TPoint2D& p : {s.TriCuts[i].P1, s.TriCuts[i].P2, s.TriCuts[i].P3}) c.Point("切断線", p);
    for (int i = 1; i <= std::min(s.SeatCutCount, 10); ++i) {
        const TSeatCut& seat = s.SeatCuts[i];
        c.Value("受けの欠き", seat.HwField8);
        c.Value("受けの欠き", seat.HwField1);
        c.Point("受けの欠き", seat.Pos);
        c.Point("受けの欠き", seat.BottomPt);
        for (size_t k = 0; k <= static_cast<size_t>(std::clamp(seat.OutlineHigh, 0, 20)); ++k)
            c.Point("受けの欠き", seat.Outline.get(k));
        for (size_t k = 0; k < static_cast<size_t>(std::clamp(seat.HoleCount, 0, 6)); ++k)
            c.Point("受けの欠き", seat.Holes.get(k));
    }
    c.Value("端部の角度", s.StartCutAngle);
    c.Value("端部の角度", s.EndCutAngle);
    c.Value("端部の余長", s.StartAllowance);
    c.Value("成", s.SectionHeight);
}

void PanelParts(TFiniteCheck& c, const TKakoData& K) {
    for (int i = 1; i <= std::min(K.PanelCutoutCount, 20); ++i) {
        const TPanelCutout& p = K.PanelCutouts[i];
        c.Value("切欠き", p.SizeX);
        c.Value("切欠き", p.SizeY);
        c.Point("切欠き", p.Centre);
    }
    c.Point("位置", K.PanelRefPt);
    c.Point("位置", K.PanelRefPt2);
    c.Points("外形", K.OutlinePts, 0, K.OutlineHigh);
    for (int i = 1; i <= std::min(K.BraceNotchCount, 2); ++i) c.Notch("筋違いの欠き", K.BraceNotches[i]);
    for (int i = 1; i <= std::min(K.RailNotchCount, 20); ++i) c.Notch("欠き", K.RailNotches[i]);
}

void Lists(TFiniteCheck& c, const TKakoData& K) {
    for (int i = 0; i < K.HiuchiList.Count(); ++i) {
        const TBeamHiuchi& h = *K.HiuchiList.GetItem(i);
        c.Value("火打ち", h.NotchDepth);
        c.Value("火打ち", h.Pos);
        for (int e = -1; e <= 1; e += 2) {
            if (h.SideUsed[e] == 0) continue;
            for (double v : {double{h.BraceWidth[e]}, double{h.BraceDepth[e]}, double{h.LevelDiff[e]},
                             double{h.BraceAngle[e]}, double{h.BoltPos[e]}, double{h.BoltDepth[e]}})
                c.Value("火打ち", v);
            c.Joint("火打ちの仕口の寸法", h.BraceJoint[e]);
        }
    }
    for (const TList_BeamTaru& side : K.TaruList)
        for (int i = 0; i < side.Count(); ++i) {
            const TBeamTaru& t = *side.GetItem(i);
            for (double v : {double{t.SeatLength}, double{t.Rise}, double{t.Drop}, double{t.Centre}})
                c.Value("垂木の欠き", v);
        }
    for (int i = 0; i < K.SokuList.Count(); ++i) {
        const TBeamSoku& n = *K.SokuList.GetItem(i);
        for (double v : {double{n.Pos}, double{n.PartnerWidth}, double{n.NotchDepth}}) c.Value("欠き", v);
    }
    for (int i = 0; i < K.DouBList.Count(); ++i) {
        const TColmDouB& d = *K.DouBList.GetItem(i);
        for (double v : {double{d.StripWidth}, double{d.StripDepth}, double{d.Level}, double{d.EndDist}, double{d.Offset}})
            c.Value("胴縁の欠き", v);
    }
    for (const TKabutoCut& k : K.KabutoCut)
        for (int f = 0; f <= 3; ++f) {
            c.Value("兜蟻の欠き", k.FaceDist[f]);
            c.Value("兜蟻の欠き", k.FaceDepth[f]);
        }
}

}  // namespace

std::string NonFiniteKakoValue(const TKakoData& K) {
    TFiniteCheck c;
    Header(c, K);
    End(c, "始端", K.StartJoint, K.StartShikuEnd, K.StartPartnerDepth, K.StartJointAllowance, K.StartExtension,
        K.StartCutInfo, K.StartRoofCut, K.StartHwMark, K.StartHardwareDepth);
    End(c, "終端", K.EndJoint, K.EndShikuEnd, K.EndPartnerDepth, K.EndJointAllowance, K.EndExtension, K.EndCutInfo,
        K.EndRoofCut, K.EndHwMark, K.EndHardwareDepth);
    Holes(c, K);
    MidJoints(c, K);
    PostParts(c, K);
    SlopedParts(c, K);
    PanelParts(c, K);
    Lists(c, K);
    return c.Bad();
}
