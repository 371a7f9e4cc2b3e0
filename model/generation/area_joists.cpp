#include "model/generation/area_joists.h"

#include <algorithm>
#include <vector>

#include "core/master_catalogue.h"
#include "core/point_helpers.h"
#include "core/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/member_deletion.h"
#include "model/generation/joist_placement.h"
#include "model/outlines/member_line_list.h"
#include "model/tables/building_model.h"
#include "platform/sysutils.h"

namespace {

// The rectangle's sides parallel to the joists move inwards onto the faces of
// the member-line entries lying along them.
void FitToMembersOnEdges(TPoint2D& lo, TPoint2D& hi, bool alongX) {
    auto inset = [&](const TPoint2D& a, const TPoint2D& b) {
        Double best = 0;
        for (const TMemberLine& e : gMemberLines)
            if (Seg_Relation(a, b, e.P1, e.P2, e.Width / 2, 0, 0)) best = std::max(best, e.Width / 2);
        return best;
    };
    if (alongX) {
        const Double dLo = inset({lo.X, lo.Y}, {hi.X, lo.Y}), dHi = inset({lo.X, hi.Y}, {hi.X, hi.Y});
        lo.Y += dLo;
        hi.Y -= dHi;
    } else {
        const Double dLo = inset({lo.X, lo.Y}, {lo.X, hi.Y}), dHi = inset({hi.X, lo.Y}, {hi.X, hi.Y});
        lo.X += dLo;
        hi.X -= dHi;
    }
}

}  // namespace

void AreaJoistPositions(Double Lo, Double Hi, Double Origin, Double Pitch, bool ByCount, Integer Count,
                        std::span<Double> Out, Integer& N) {
    N = 0;
    auto put = [&](Double x) {
        if (N < static_cast<Integer>(Out.size())) Out[static_cast<size_t>(N)] = x;
        ++N;
    };
    if (ByCount) {
        for (Integer i = 1; i <= Count; ++i) put(Lo + i * (Hi - Lo) / (Count + 1));
        return;
    }
    // A stored region can hold a pitch of 0 or below: no step would ever
    // leave the rectangle.
    if (!(Pitch > 0)) return;
    Double x = DivTol(Lo - Origin, Pitch, 1e-11L) * Pitch + Origin;
    while (!(x > Lo)) x += Pitch;
    for (; x < Hi; x += Pitch) put(x);
}

void GenerateJoistsInArea(Byte Floor, std::span<const TSegment2D> Rects, const TAreaJoistSettings& S) {
    std::vector<TSegment2D> lines;
    lines.reserve(20);
    std::vector<Double> pos;
    for (const TSegment2D& r : Rects.first(std::min<size_t>(Rects.size(), 20))) {
        TPoint2D lo{std::min(r.P1.X, r.P2.X), std::min(r.P1.Y, r.P2.Y)};
        TPoint2D hi{std::max(r.P1.X, r.P2.X), std::max(r.P1.Y, r.P2.Y)};
        FitToMembersOnEdges(lo, hi, S.AlongX);
        const Double a = S.AlongX ? lo.Y : lo.X, b = S.AlongX ? hi.Y : hi.X;
        Integer n = 0;
        AreaJoistPositions(a, b, S.AlongX ? S.Origin.Y : S.Origin.X, S.Pitch, S.ByCount, S.Count, {}, n);
        pos.assign(static_cast<size_t>(std::max<Integer>(n, 0)), 0);
        AreaJoistPositions(a, b, S.AlongX ? S.Origin.Y : S.Origin.X, S.Pitch, S.ByCount, S.Count, pos, n);
        for (Double p : pos) {
            if (S.AlongX) lines.push_back({{lo.X, p}, {hi.X, p}});
            else lines.push_back({{p, lo.Y}, {p, hi.Y}});
        }
    }
    const Integer existing = Model().Joists.Count();
    for (const TSegment2D& l : lines)
        PlaceJoistLine(existing, Floor, l.P1, l.P2, S.Joist.Material, S.Joist.WCode, S.Joist.HCode, S.Joist.W,
                       S.Joist.H, S.JoistTop, S.Joist.Clr, S.JoistKind);
}

void MasterSectionSizes(Integer WCode, Integer HCode, Double& W, Double& H) {
    W = H = 0;
    if (!gMastSet) return;
    W = static_cast<Double>(StrToFloatDef(gMastSet->GetSheet(1).GetNameOfCode(WCode), 0)) * 100;
    H = static_cast<Double>(StrToFloatDef(gMastSet->GetSheet(2).GetNameOfCode(HCode), 0)) * 100;
}

TAreaJoistSettings AreaJoistSettingsOf(const TKerabaAreaRec& R) {
    TAreaJoistSettings s;
    const TKerabaCodeTriple j = R.JoistCodes.get(0);
    s.Joist.Material = j.Code[0];
    s.Joist.WCode = j.Code[1];
    s.Joist.HCode = j.Code[2];
    s.AlongX = R.JoistInts.get(0) != 0;
    s.ByCount = R.JoistInts.get(1) != 0;
    s.Count = R.JoistInts.get(2);
    s.JoistKind = static_cast<Byte>(R.JoistInts.get(3));
    s.Origin = {R.JoistValues.get(0), R.JoistValues.get(1)};
    s.Pitch = R.JoistValues.get(2);
    s.JoistTop = R.JoistValues.get(3);
    s.Joist.Clr = R.JoistValues.get(4);
    MasterSectionSizes(s.Joist.WCode, s.Joist.HCode, s.Joist.W, s.Joist.H);
    if (R.JoistInts.get(7) == 1) s.Joist.H = R.JoistValues.get(8);
    return s;
}

void StoreAreaJoistSettings(TKerabaAreaRec& R, const TAreaJoistSettings& S, Byte HeightChoice, Double SecondH) {
    R.JoistCodes.set(0, TKerabaCodeTriple{{S.Joist.Material, S.Joist.WCode, S.Joist.HCode}});
    R.JoistInts.set(0, S.AlongX ? 1 : 0);
    R.JoistInts.set(1, S.ByCount ? 1 : 0);
    R.JoistInts.set(2, S.Count);
    R.JoistInts.set(3, S.JoistKind);
    R.JoistInts.set(7, HeightChoice);
    R.JoistValues.set(0, static_cast<Double>(S.Origin.X));
    R.JoistValues.set(1, static_cast<Double>(S.Origin.Y));
    R.JoistValues.set(2, static_cast<Double>(S.Pitch));
    R.JoistValues.set(3, static_cast<Double>(S.JoistTop));
    R.JoistValues.set(4, static_cast<Double>(S.Joist.Clr));
    R.JoistValues.set(8, static_cast<Double>(SecondH));
}

void JoistsInArea(Integer Region, bool DeleteOld) {
    BuildingModel& m = Model();
    if (Region < 1 || Region > m.KerabaAreas.Count()) return;
    const TKerabaAreaRec r = m.KerabaAreas[Region];
    const int32_t count = r.PointCount;
    const int32_t last = std::clamp<int32_t>(count, 0, 50);
    std::vector<TPoint2D> outline;
    for (int32_t i = 0; i <= last; ++i) {
        const TPoint3D p = r.Points.get(static_cast<size_t>(i));
        outline.push_back({p.X, p.Y});
    }
    if (outline.size() < 3) return;
    if (!Pt_Near(outline.front(), outline.back())) outline.push_back(outline.front());
    const int32_t edges = static_cast<int32_t>(outline.size()) - 1;
    auto inside = [&](const TSegment2D& s) {
        return Poly_PointInside(Pt_Mid(s.P1, s.P2), outline.data(), edges) == 3;
    };
    auto markJoists = [&](int32_t from, bool in) {
        bool any = false;
        for (int32_t i = from; i <= m.Joists.Count(); ++i) {
            TJoistRec j = m.Joists[i];
            j.Mark = inside(j.Line) == in ? 1 : 0;
            any |= j.Mark == 1;
            m.Joists[i] = j;
        }
        return any;
    };
    auto markLedgers = [&](int32_t from, bool in) {
        bool any = false;
        for (int32_t i = from; i <= m.JoistLedgers.Count(); ++i) {
            TJoistLedgerRec l = m.JoistLedgers[i];
            l.Mark = inside(l.Line) == in ? 1 : 0;
            any |= l.Mark == 1;
            m.JoistLedgers[i] = l;
        }
        return any;
    };
    ClearSelect_Joists();
    ClearSelect_JoistLedgers();
    if (DeleteOld) {
        if (markJoists(1, true)) DeleteMarked_Joists();
        if (markLedgers(1, true)) DeleteMarked_JoistLedgers();
    }
    const int32_t joists = m.Joists.Count(), ledgers = m.JoistLedgers.Count();
    TPoint2D mn{}, mx{};
    Poly_Extent(outline.data(), static_cast<int32_t>(outline.size()), mn, mx);
    const TSegment2D rect[] = {{mn, mx}};
    GenerateJoistsInArea(static_cast<Byte>(r.Floor), rect, AreaJoistSettingsOf(r));
    ClearSelect_Joists();
    ClearSelect_JoistLedgers();
    if (markJoists(joists + 1, false)) DeleteMarked_Joists();
    if (markLedgers(ledgers + 1, false)) DeleteMarked_JoistLedgers();
}
