#include "model/edits/member_end_lists.h"

#include <cmath>
#include <string>

#include "core/numeric_helpers.h"
#include "core/polygon_boolean.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/edits/edit_geometry.h"
#include "model/outlines/member_outlines.h"
#include "model/services/edit_services.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "platform/text_field.h"

namespace {

bool RangesOverlap(double top1, double depth1, double top2, double depth2) {
    return Range_Relation(8, top1, depth1, top2, depth2, 0);
}

// A point on the face line (below one internal unit off it) strictly within its span.
bool OnFace(const TPoint2D& p, const TPoint2D& a, const TPoint2D& b, bool& degenerate) {
    TEditRelPos r;
    degenerate = !EditRelPos(p, a, b, r);
    if (degenerate) return false;
    return std::fabs(r.D * 100) < 100 && EditStrictlyWithin(r);
}

}  // namespace

std::string CommaField(const std::string& text, int i) {
    size_t start = 0;
    for (int k = 0; k < i; ++k) {
        size_t c = text.find(',', start);
        if (c == std::string::npos) return {};
        start = c + 1;
    }
    size_t c = text.find(',', start);
    return text.substr(start, c == std::string::npos ? std::string::npos : c - start);
}

void ListMemberEnds(Integer Member, TStringList& List) { ListMemberEnds(Model(), Member, List); }

void ListMemberEnds(const BuildingModel& Building, Integer Member, TStringList& List) {
    List.Clear();
    TBuzaiInfoRec m;
    GetMemberInfo(Building, Member, m);
    TStringList cands;
    ListElementsOfKinds(Building, TElementKindSet{kKindColumn, kKindTuka}, &cands, 0);
    for (int i = 0; i < cands.Count(); ++i) {
        Integer n = static_cast<Integer>(cands.Objects(i));
        TBuzaiInfoRec ni;
        GetMemberInfo(Building, n, ni);
        int e;
        Integer j;
        if (EqualEps(m.ZTopS, ni.ZTopS, 1e-4)) {
            e = 0;
            j = ni.JointNoS;
        } else if (EqualEps(m.ZBotS, ni.ZTopE, 1e-4)) {
            e = 1;
            j = ni.JointNoE;
        } else {
            continue;
        }
        TKanaRec k;
        CopyKanaRec(Building, j, k);
        TPoint2D p{ni.P1.X + k.Real145, ni.P1.Y + k.Real153};
        TEditRelPos r;
        if (!EditRelPos(p, m.P1, m.P2, r)) continue;
        if (!(LessEps(std::fabs(r.D), m.W / 2, 1e-4) && LessEps(r.A, ni.W / 2, 1e-4) && LessEps(r.R, ni.W / 2, 1e-4)))
            continue;
        List.AddObject(Inner100ToStr(-r.A) + "," + std::to_string(e) + "," + std::to_string(j) + "," +
                           Inner100ToStr(m.H),
                       n);
    }
}

void ListMemberEndJoints(Integer Member, TStringList& List, bool WithSplices) {
    TBuzaiInfoRec m;
    GetMemberInfo(Member, m);
    auto o = EditMemberOutline(m.P1, m.P2, m.W);
    TStringList cands;
    ListElementsOfKinds(TElementKindSet{kKindBeam, kKindMunagi, kKindMoya, kKindSill, kKindSleeper, kKindJoist}, &cands,
                        0);
    for (int i = 0; i < cands.Count(); ++i) {
        Integer n = static_cast<Integer>(cands.Objects(i));
        if (n == Member) continue;
        TBuzaiInfoRec ni;
        GetMemberInfo(n, ni);
        if (!RangesOverlap(m.ZTopS, m.H, ni.ZTopS, ni.H)) continue;
        bool added = false;
        const char* sides[2] = {"-1", "1"};
        for (int s = 0; s < 2 && !added; ++s) {
            int k = s * 2;
            bool deg1, deg2;
            bool on1 = OnFace(ni.P1, o[k], o[k + 1], deg1);
            bool on2 = !deg1 && !on1 && OnFace(ni.P2, o[k], o[k + 1], deg2);
            if (deg1) continue;
            if (on1) {
                List.AddObject(std::string("始,") + sides[s], n);
                added = true;
            } else if (on2) {
                List.AddObject(std::string("終,") + sides[s], n);
                added = true;
            }
        }
        if (added || !WithSplices) continue;
        const int faceEdge[2] = {1, 3};
        for (int f = 0; f < 2 && !added; ++f) {
            int k = faceEdge[f];
            bool deg1, deg2;
            bool on1 = OnFace(ni.P1, o[k], o[k + 1], deg1);
            if (deg1) continue;
            bool on2 = !on1 && OnFace(ni.P2, o[k], o[k + 1], deg2);
            if (on1) {
                List.AddObject(std::string("継始,") + sides[f], n);
                added = true;
            } else if (on2) {
                List.AddObject(std::string("継終,") + sides[f], n);
                added = true;
            }
        }
    }
}

void ListMemberEndPartners(Integer Column, TStringList& List, bool WithSlopedBeams) {
    ListMemberEndPartners(Model(), Column, List, WithSlopedBeams);
}

void ListMemberEndPartners(const BuildingModel& Building, Integer Column, TStringList& List, bool WithSlopedBeams) {
    TBuzaiInfoRec m;
    GetMemberInfo(Building, Column, m);
    std::array<TPoint2D, 5> f;
    PointMemberOutline(m.P1, f, m.W, m.H, m.Angle);
    double colDepth = std::fabs(m.ZTopE - m.ZTopS);
    auto zoneHit = [&](const TPoint2D& p, int n) {
        TEditRelPos r;
        if (!EditRelPos(p, f[n], f[n + 1], r)) return false;
        double z = (n == 0 || n == 2) ? m.H / 2 : m.W / 2;
        return LessEqEps(0, r.D, 1e-4) && LessEqEps(r.D, z, 1e-4) && EditStrictlyWithin(r);
    };
    TStringList cands;
    ListElementsOfKindsByMark(Building, TElementKindSet{kKindBeam, kKindMunagi, kKindMoya, kKindSill, kKindSleeper},
                              &cands, 0);
    for (int i = 0; i < cands.Count(); ++i) {
        Integer idx = static_cast<Integer>(cands.Objects(i));
        TBuzaiInfoRec ni;
        FillMemberInfo(Building, idx, ni);
        if (!RangesOverlap(m.ZTopE, colDepth, ni.ZTopS, ni.H)) continue;
        for (int n = 0; n < 4; ++n) {
            if (zoneHit(ni.P1, n)) {
                List.AddObject("始," + std::to_string(n), idx);
                break;
            }
            if (zoneHit(ni.P2, n)) {
                List.AddObject("終," + std::to_string(n), idx);
                break;
            }
        }
    }
    if (!WithSlopedBeams) return;
    cands.Clear();
    ListElementsOfKindsByMark(Building, TElementKindSet{kKindNoboriBari}, &cands, 0);
    for (int i = 0; i < cands.Count(); ++i) {
        Integer idx = static_cast<Integer>(cands.Objects(i));
        TBuzaiInfoRec ni;
        FillMemberInfo(Building, idx, ni);
        double l = Pt_Dist(ni.P1.X, ni.P1.Y, ni.P2.X, ni.P2.Y);
        // A sloped beam of no plan length has no plumb depth to test.
        if (IsZeroEps(l)) continue;
        double dz = ni.ZTopE - ni.ZTopS;
        double v = std::sqrt(l * l + dz * dz) * ni.H / l;
        auto onFaceLine = [&](const TPoint2D& p, int n) {
            bool deg;
            return OnFace(p, f[n], f[n + 1], deg);
        };
        bool found = false;
        if (RangesOverlap(m.ZTopE, colDepth, ni.ZTopS, v)) {
            for (int n = 0; n < 4; ++n)
                if (onFaceLine(ni.P1, n)) {
                    List.AddObject("始," + std::to_string(n), idx);
                    found = true;
                    break;
                }
        }
        if (!found && RangesOverlap(m.ZTopE, colDepth, ni.ZTopE, v)) {
            for (int n = 0; n < 4; ++n)
                if (onFaceLine(ni.P2, n)) {
                    List.AddObject("終," + std::to_string(n), idx);
                    break;
                }
        }
    }
}

void ListMemberLengthInfo(Integer Member, TStringList& Lines) {
    IModelMachining& mc = ModelMachining();
    Integer index = ResolveMemberId(Member);
    TKakoSummary k = mc.MakeKakoSummary(index);
    std::string label = mc.MachiningNameOf(Member);
    IModelEditorServices& ed = ModelEditorServices();
    TPoint2D gs = ed.SnapPoint(-1, k.Start), ge = ed.SnapPoint(-1, k.End);
    std::string st, et;
    if (EqualEps(k.Start.X, k.End.X, 1e-4)) {
        st = Inner100ToStr(k.Start.Y - gs.Y);
        et = Inner100ToStr(k.End.Y - ge.Y);
    } else if (EqualEps(k.Start.Y, k.End.Y, 1e-4) || Pt_Near(k.Start, k.End)) {
        st = Inner100ToStr(k.Start.X - gs.X);
        et = Inner100ToStr(k.End.X - ge.X);
    }
    Lines.Clear();
    std::string head = "材番," + k.Name;
    head.resize(Cp932FitLength(head, 205));
    Lines.AddObject(head + "(" + label + ")", 0);
    Lines.AddObject("全長," + Inner100ToStr(k.TotalLength), 0);
    Lines.AddObject("胴付長," + Inner100ToStr(k.ShoulderLength), 0);
    if (index >= 1 && (OfsBaseOf(index) == kBaseColumn || OfsBaseOf(index) == kBaseTuka)) {
        Lines.AddObject("芯ずれＸ," + Inner100ToStr(k.CoreX), 0);
        Lines.AddObject("芯ずれＹ," + Inner100ToStr(k.CoreY), 0);
        return;
    }
    std::string a = "始点距離　" + k.GridXStart + k.GridYStart + "," + st;
    std::string b = "終点距離　" + k.GridXEnd + k.GridYEnd + "," + et;
    if (k.Reversed) std::swap(a, b);
    Lines.AddObject(a, 0);
    Lines.AddObject(b, 0);
}

void ApplyEndJointList(const TStringList& List) {
    if (List.Count() == 0) return;
    for (int i = 0; i < List.Count(); ++i) {
        Integer n = static_cast<Integer>(List.Objects(i));
        const std::string& text = List[i];
        TBuzaiInfoRec d;
        GetMemberInfo(n, d);
        int end = -1;
        if (d.Kind == kKindColumn || d.Kind == kKindTuka) {
            std::string f1 = CommaField(text, 1);
            if (f1 == "0") end = 0;
            else if (f1 == "1") end = 1;
        } else if (d.Kind == kKindBeam || d.Kind == kKindMunagi || d.Kind == kKindMoya || d.Kind == kKindSill ||
                   d.Kind == kKindSleeper) {
            std::string f0 = CommaField(text, 0);
            if (f0.find("始") != std::string::npos) end = 0;
            else if (f0.find("終") != std::string::npos) end = 1;
            TSegment2D line{d.P1, d.P2};
            if (end == 0) line.P1 = Pt_ProjectOnLine(d.P1, d.P2, d.Line2.P1);
            else if (end == 1) line.P2 = Pt_ProjectOnLine(d.P1, d.P2, d.Line2.P2);
            SetMemberLine(n, line);
        } else {
            continue;
        }
        if (end < 0) continue;
        SetKanaMark(end == 0 ? d.JointNoS : d.JointNoE, 1);
        SetMemberEndJointNo(n, static_cast<Byte>(end), -1);
    }
    PurgeMarkedKanaRecs();
}
