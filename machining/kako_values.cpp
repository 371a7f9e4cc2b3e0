/*
 * Searches the numbers of a machining record for NaN or infinity and returns a text naming the
 * first one met, or an empty string. NonFiniteKakoValue sends a TCheckVisit over the member list;
 * overloads of Check and Item choose by type which fields to read and pass them to TFiniteCheck,
 * which holds the result. The walk is not cut short by a hit: later values still arrive but no
 * longer change the text. The record itself is only read.
 */
#include "machining/kako_values.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>

#include "machining/kako_members.h"
#include "machining/kako_record.h"

namespace {

// Keeps the first value that is no number, with what it is.
class TFiniteCheck {
public:
    // The first hit wins, because a text already in fBad ends the call at once. NaN is asked for
    // before the sign, since NaN > 0 is false and would come out as -∞. A NaN under the name 成
    // gives 成（NaN）, so a hit never leaves the text empty.
    void Value(const std::string& What, double V) {
        if (!fBad.empty() || std::isfinite(V)) return;
        fBad = What + "（" + (std::isnan(V) ? std::string("NaN") : V > 0 ? "+∞" : "-∞") + "）";
    }
    void Point(const std::string& What, const TPoint2D& P) {
        Value(What, P.X);
        Value(What, P.Y);
    }
    // Reads the full array through size() and get(), whatever part of it is in use; callers that
    // have a used flag or a count test it themselves.
    template <class A>
    void Values(const std::string& What, const A& Array) {
        for (size_t i = 0; i < Array.size(); ++i) Value(What, Array.get(i));
    }
    // Both bounds are cut to the table's own range, so a wrong count cannot index outside it. For
    // a table 0..50, Last = 60 reads 0..50 and Last = -1 reads nothing.
    template <class T, int Lo, int Hi>
    void Table(const std::string& What, const TFixedTable<T, Lo, Hi>& Items, int First, int Last) {
        for (int i = std::max(First, Lo); i <= std::min(Last, Hi); ++i) Value(What, Items[i]);
    }
    template <int Lo, int Hi>
    void Points(const std::string& What, const TFixedTable<TPoint2D, Lo, Hi>& Items, int First, int Last) {
        for (int i = std::max(First, Lo); i <= std::min(Last, Hi); ++i) Point(What, Items[i]);
    }
    // Covers the joint's value array, its five single reals and the value of each sub-entry, all
    // under the same name, so the text tells which joint is bad but not which field.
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

// Puts the ordinal before the name: 3 and 穴 give 3番目の穴.
std::string Nth(int N, const char* What) { return std::to_string(N) + "番目の" + What; }

// The numbers of each member the member list names, by the member's type;
// a member type the list names without a rule here does not build.
class TCheckVisit {
public:
    explicit TCheckVisit(TFiniteCheck& C) : c(C) {}

    template <class T>
    void Member(const T& V, TKakoClear, const char* What) {
        // A null name in the member list means that the member is not checked.
        if (What) Check(V, What);
    }
    template <class T>
    void Ends(const T& Start, const T& End, TKakoClear, const char* StartWhat, const char* EndWhat) {
        // Each end has its own name, so the text shows which end is bad, and either one can be
        // left out by a null name.
        if (StartWhat) Check(Start, StartWhat);
        if (EndWhat) Check(End, EndWhat);
    }
    // A table is read from its first entry up to its count (a count of
    // entries, or the highest index of a table from 0).
    template <class T, int Lo, int Hi, class N>
    void Table(const TFixedTable<T, Lo, Hi>& Items, const N& Count, TKakoClear, const char* What) {
        // With Count = 3, a table from 1 reads the three entries 1..3 and a table from 0 reads the
        // four entries 0..3. A count above Hi stops at Hi, and entries past the count are not
        // looked at.
        for (int i = Lo; i <= std::min<int>(static_cast<int>(Count), Hi); ++i) Item(Items[i], i, What);
    }

private:
    // Members that hold no number a writer prints: codes, flags, counts,
    // names and the byte blocks no builder fills.
    template <class T>
        requires std::is_integral_v<T>
    void Check(T, const std::string&) {}
    void Check(const std::string&, const std::string&) {}
    void Check(const TGridNameRec&, const std::string&) {}
    void Check(const TFixedTable<TGridNameRec, 0, 4>&, const std::string&) {}
    void Check(const TFixedTable<std::array<Byte, 4>, 1, 6>&, const std::string&) {}
    template <size_t N>
    void Check(const std::array<uint8_t, N>&, const std::string&) {}
    template <size_t N, size_t M>
    void Check(const std::array<std::array<uint8_t, N>, M>&, const std::string&) {}
    template <bool Owns>
    void Check(const TKakoObjectList<TKakoItem, Owns>&, const std::string&) {}
    void Check(const std::array<TEdgeRosuCut, 2>&, const std::string&) {}
    void Check(const std::array<TEdgeKabutoCut, 2>&, const std::string&) {}
    void Check(const TSumiTopCut&, const std::string&) {}

    // Integers do not end up here by conversion, because the constrained template above matches
    // them exactly and is preferred.
    void Check(double V, const std::string& What) { c.Value(What, V); }
    void Check(const TPoint2D& P, const std::string& What) { c.Point(What, P); }
    void Check(const TKanaRec& J, const std::string& What) { c.Joint(What, J); }
    void Check(const TShikuEndRec& Bolts, const std::string& What) {
        c.Values(What, Bolts.Height);
        c.Value(What, Bolts.CoreOffset);
    }
    // These depths come without a count, so all eight slots are read; an unused slot has to hold a
    // finite number too.
    void Check(const TFixedTable<Double, 1, 8>& Depths, const std::string& What) { c.Table(What, Depths, 1, 8); }
    void Check(const TEndCutInfo& Cut, const std::string& What) {
        // double{...} copies each field, so the loop runs over plain doubles and not over
        // references into a byte-packed record.
        for (double v : {double{Cut.ExtraLength}, double{Cut.PostFaceDist}, double{Cut.PartnerDrop}, double{Cut.LevelDiff}})
            c.Value(What, v);
    }
    void Check(const TRoofEdgeCutRec& Cut, const std::string& What) {
        for (double v : {double{Cut.EdgeDist}, double{Cut.Drop}, double{Cut.DropA}, double{Cut.DropB}, double{Cut.Pitch}})
            c.Value(What, v);
    }
    void Check(const THwMarkRec& Mark, const std::string& What) {
        for (double v : {double{Mark.MarkPos}, double{Mark.MarkHeight}, double{Mark.MarkOffset}}) c.Value(What, v);
    }
    // The end values are read by the member's kind (hold-downs, a brace's
    // cuts, a 火打ち's seats); every kind's Doubles lie in the same bytes,
    // zero where a kind has none, so all are checked as Doubles.
    void Check(const TEndValuesGroup& Values, const std::string& What) {
        static_assert(sizeof(Values.Raw) % sizeof(Double) == 0);
        static_assert(sizeof(Values.BraceCut) <= sizeof(Values.Raw) && sizeof(Values.Hiuchi) <= sizeof(Values.Raw) &&
                      sizeof(Values.Line) <= sizeof(Values.Raw));
        // The 80 bytes are read as ten Doubles. StartHoldDown is at i = 0 and EndHoldDown at i =
        // 1, while BraceCut covers i = 0..4. memcpy is used because the source is a byte array and
        // not an array of Doubles.
        for (size_t i = 0; i < sizeof(Values.Raw) / sizeof(Double); ++i) {
            Double v;
            std::memcpy(&v, Values.Raw.data() + i * sizeof(Double), sizeof v);
            c.Value(What, v);
        }
    }
    void Check(const TColmTopGroup& Top, const std::string& What) {
        for (size_t f = 0; f < 4; ++f) {
            // Values of an unused face are skipped. The joint belongs to the whole group and is
            // checked only if some face is used; with several used faces it is checked again,
            // which changes nothing.
            if (Top.Used[f] == 0) continue;
            for (double v : Top.Values[f]) c.Value(What, v);
            c.Joint(What + "の寸法", Top.Joint);
        }
    }
    void Check(const TPostTopCutGroup& g, const std::string& What) {
        for (int e = 1; e <= 8; ++e) {
            if (g.TopCutOn[e] == 0) continue;
            for (double v : {double{g.TopCutRun[e]}, double{g.TopCutRise[e]}, double{g.TopCutPitch[e]}}) c.Value(What, v);
            const TTopCutCross x = g.TopCutCross[e];
            // Dist has four places, so a Count above 4 is cut to 4.
            for (size_t k = 0; k < std::min<size_t>(x.Count, 4); ++k) c.Value(What, x.Dist.get(k));
            // TopCutLine is indexed 5..8, for the corners only; reading it for the side entries
            // 1..4 would go below its first index.
            if (e >= 5) {
                c.Point(What, g.TopCutLine[e][0]);
                c.Point(What, g.TopCutLine[e][1]);
            }
        }
    }
    void Check(const TSlopedBlock& s, const std::string& What) {
        // The High fields are highest indices and not counts: a value of 0 still reads point 0,
        // and only a negative one reads nothing. Points cuts off values above 50.
        c.Points(What, s.SideOutline, 0, s.SideOutlineHigh);
        c.Points(What, s.PlanOutline, 0, s.PlanOutlineHigh);
        c.Points(What, s.Profile, 0, s.ProfileHigh);
        c.Points(What, s.SideOutline2, 0, s.SideOutline2High);
        c.Points(What, s.PlanOutline2, 0, s.PlanOutline2High);
        c.Points(What, s.PlainProfile, 0, s.PlainProfileHigh);
        // Here the fields are true counts of tables from 1, so 0 reads nothing. The limits 50, 50
        // and 10 in these loops repeat the table sizes declared in TSlopedBlock and must change
        // with them.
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
            // OutlineHigh is a highest index, so 20 reads all 21 points and a negative value still
            // reads point 0. HoleCount below is a count, so 0 reads none. The clamp comes before
            // the cast, because a negative number turned into size_t would become huge.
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
    void Check(const TList_TBeamHiuchi& List, const std::string& What) {
        for (int i = 0; i < List.Count(); ++i) {
            const TBeamHiuchi& h = *List.GetItem(i);
            c.Value(What, h.NotchDepth);
            c.Value(What, h.Pos);
            // The side arrays are indexed by -1 and 1, so the step of 2 passes over 0. A side
            // whose SideUsed is 0 is not read, and its joint is skipped with it.
            for (int e = -1; e <= 1; e += 2) {
                if (h.SideUsed[e] == 0) continue;
                for (double v : {double{h.BraceWidth[e]}, double{h.BraceDepth[e]}, double{h.LevelDiff[e]},
                                 double{h.BraceAngle[e]}, double{h.BoltPos[e]}, double{h.BoltDepth[e]}})
                    c.Value(What, v);
                c.Joint(What + "の仕口の寸法", h.BraceJoint[e]);
            }
        }
    }
    void Check(const std::array<TList_BeamTaru, 2>& Sides, const std::string& What) {
        // Both sides share one name, so the text does not tell which of the two lists held the bad
        // value. List items count from 0, unlike the tables from 1.
        for (const TList_BeamTaru& side : Sides)
            for (int i = 0; i < side.Count(); ++i) {
                const TBeamTaru& t = *side.GetItem(i);
                for (double v : {double{t.SeatLength}, double{t.Rise}, double{t.Drop}, double{t.Centre}}) c.Value(What, v);
            }
    }
    void Check(const TList_BeamSoku& List, const std::string& What) {
        for (int i = 0; i < List.Count(); ++i) {
            const TBeamSoku& n = *List.GetItem(i);
            for (double v : {double{n.Pos}, double{n.PartnerWidth}, double{n.NotchDepth}}) c.Value(What, v);
        }
    }
    void Check(const TList_ColmDouB& List, const std::string& What) {
        for (int i = 0; i < List.Count(); ++i) {
            const TColmDouB& d = *List.GetItem(i);
            for (double v : {double{d.StripWidth}, double{d.StripDepth}, double{d.Level}, double{d.EndDist}, double{d.Offset}})
                c.Value(What, v);
        }
    }
    void Check(const std::array<TKabutoCut, 2>& Cuts, const std::string& What) {
        // Neither cut has a used flag tested here, so all four faces of both are read and must be
        // finite even when no such cut is made.
        for (const TKabutoCut& k : Cuts)
            for (int f = 0; f <= 3; ++f) {
                c.Value(What, k.FaceDist[f]);
                c.Value(What, k.FaceDepth[f]);
            }
    }

    // The table index goes into the name, so a bad radius in entry 3 is reported as the third
    // item. Class, kind and the other byte or integer fields cannot be non-finite and are left
    // out.
    void Item(const THoleRec& h, int I, const char* What) {
        for (double v : {double{h.X}, double{h.Y}, double{h.Counterbore}, double{h.Radius}, double{h.Z}, double{h.Z2},
                         double{h.Aux1}, double{h.Aux2}, double{h.Value1}, double{h.Value2}, double{h.Value3}})
            c.Value(Nth(I, What), v);
    }
    void Item(const TMidJointRec& m, int I, const char* What) {
        const std::string what = Nth(I, What);
        c.Value(what, m.Pos);
        c.Value(what, m.Value0);
        for (size_t f = 0; f < 4; ++f) {
            // Partner values and the joint of an unused face are skipped, while Pos, Value0 and
            // both limits are checked for every joint. The suffixes tell a bad joint dimension
            // (の寸法) from a bad partner value (の相手材).
            if (m.FaceUsed.get(f) == 0) continue;
            c.Joint(what + "の寸法", m.FaceJoint.get(f));
            for (double v : {m.PartnerWidth.get(f), m.PartnerDepth.get(f), m.PartnerLevel.get(f), m.PartnerOffset.get(f),
                             m.PartnerAngle.get(f)})
                c.Value(what + "の相手材", v);
        }
        c.Values(what, m.Limit);
    }
    // From here on the entry number is dropped, so the text names the kind of item but not which
    // one it was.
    void Item(const TLevelMarkRec& m, int, const char* What) { c.Value(What, m.MarkHeight); }
    void Item(const TNotchItem& n, int, const char* What) { c.Notch(What, n); }
    void Item(const TNukiPassRec& n, int, const char* What) {
        for (double v : {double{n.Width}, double{n.Depth}, double{n.Height}, double{n.EndDist}, double{n.FaceOffset}})
            c.Value(What, v);
    }
    void Item(const THipCutRec& h, int, const char* What) {
        for (double v : {double{h.Pitch1}, double{h.Pitch2}, double{h.HipWidth}, double{h.HipDepth}, double{h.RafterDepth},
                         double{h.CutDepth}, double{h.Overshoot}, double{h.Overshoot2}, double{h.CrossPos},
                         double{h.CrossPosSigned}, double{h.HipDir}, double{h.HipSlope}})
            c.Value(What, v);
    }
    void Item(const TPanelCutout& p, int, const char* What) {
        c.Value(What, p.SizeX);
        c.Value(What, p.SizeY);
        c.Point(What, p.Centre);
    }
    void Item(const TPoint2D& p, int, const char* What) { c.Point(What, p); }

    // Held by reference, so the check must outlive the visitor; the result is read from it after
    // the walk.
    TFiniteCheck& c;
};

}  // namespace

// When several values are bad, the order of the member list decides which one is reported. The
// text is returned as a copy, since the check that owns it ends with this call.
std::string NonFiniteKakoValue(const TKakoData& K) {
    TFiniteCheck c;
    TCheckVisit v(c);
    ForEachKakoMember(K, v);
    return c.Bad();
}
