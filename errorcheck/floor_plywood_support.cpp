/*
 * Finds the edges of plywood floor panels that no horizontal member or column carries, and enters
 * up to one error of kind 34 per panel, with the uncovered stretches as its items. A first pass
 * classifies the rectangle sides of the examined panels. A second subtracts the stretches joined
 * to neighbours, keeps the outline segments that lie on a remaining side or along a floor opening,
 * and clips them with the outlines of supports whose top meets the panel's underside. The second
 * pass reads the neighbours' edge tables, so the first must be complete before it starts.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_data.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/member_checks.h"
#include "geometry/face_list.h"
#include "geometry/point_lists.h"
#include "geometry/segment_list.h"
#include "geometry/segment_relation.h"
#include "geometry/tolerance.h"
#include "model/outlines/floor_panel_tongues.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "platform/string_list.h"

namespace {

// Added to the panel's ID in the error entry, so panel 12 is entered as member 9000012.
constexpr Integer cFloorPanelBase = 9000000;

// One side of a panel's rectangle. Class stays 0 for a panel that was not examined, and FreeEdges
// joins sides of class 1 and 2 only.
struct TEdgeSlot {
    int Class = 0;
    TSegment2D Edge;
};
using TEdgeTable = std::array<TEdgeSlot, 4>;

struct TBox {
    double X1, Y1, X2, Y2;
};

// Starts from the first point, so Pts must not be empty; the callers pass five-point rings.
TBox BoxOf(std::span<const TPoint2D> Pts) {
    TBox b{Pts[0].X, Pts[0].Y, Pts[0].X, Pts[0].Y};
    for (const TPoint2D& p : Pts) {
        b.X1 = std::min(b.X1, p.X), b.Y1 = std::min(b.Y1, p.Y);
        b.X2 = std::max(b.X2, p.X), b.Y2 = std::max(b.Y2, p.Y);
    }
    return b;
}

// Boxes that merely touch within the tolerance count as overlapping, so a member flush with the
// panel's border stays a candidate.
bool BoxesOverlap(const TBox& A, const TBox& B) {
    return LessEqEps(A.X1, B.X2, cCheckEps) && LessEqEps(B.X1, A.X2, cCheckEps) && LessEqEps(A.Y1, B.Y2, cCheckEps) &&
           LessEqEps(B.Y1, A.Y2, cCheckEps);
}

// The rule reports 6 where an edge counts as a plain one (3).
int MapEdgeClass(int Class) { return Class == 6 ? 3 : Class; }

// Rectangle edges k = 0..3 are the material rule's sides 3, 0, 1, 2.
TEdgeTable EdgeTableOf(const BuildingModel& Building, Integer Index, const TFlplRec& P, double Level) {
    static constexpr std::array<Byte, 4> cSide = {3, 0, 1, 2};
    std::array<TPoint2D, 5> rect{};
    RectOutline(P.Layout1, P.Layout2, std::span<TPoint2D>(rect), false);
    TEdgeTable t{};
    // The fifth outline point closes the rectangle, so side k runs from rect[k] to rect[k + 1]
    // without wrapping the index.
    for (size_t k = 0; k < 4; ++k) {
        t[k].Edge = {rect[k], rect[k + 1]};
        // A direction outside the rule's four has no tongue and joins nothing.
        if (P.Direction <= 3)
            t[k].Class = MapEdgeClass(CheckFlplMaterial(Building, Index, P.Layout1, P.Layout2, P.Attr222, P.Attr238,
                                                        Level + P.Z, P.Direction, cSide[k], P.TongueState, 0));
    }
    return t;
}

// Cuts the part E covers out of S (E on S's line); the piece before E goes
// to Before. False when nothing of S is left.
bool CutSegment(TSegment2D& S, const TSegment2D& E, std::vector<TSegment2D>& Before) {
    // Works in distances along S from S.P1. With S from 0 to 1820 and E from 600 to 910, the piece
    // 0 to 600 goes to Before and S becomes 910 to 1820.
    const double dx = S.P2.X - S.P1.X, dy = S.P2.Y - S.P1.Y, len = std::hypot(dx, dy);
    if (IsZeroEps(len)) return true;
    auto side = [&](const TPoint2D& P) { return (dx * (P.Y - S.P1.Y) - dy * (P.X - S.P1.X)) / len; };
    // Both ends of E must lie on S's line; an edge that crosses or runs parallel at a distance
    // cuts nothing.
    if (!IsZeroEps(side(E.P1)) || !IsZeroEps(side(E.P2))) return true;
    auto along = [&](const TPoint2D& P) { return (dx * (P.X - S.P1.X) + dy * (P.Y - S.P1.Y)) / len; };
    auto at = [&](double T) { return TPoint2D{S.P1.X + dx * T / len, S.P1.Y + dy * T / len}; };
    const double t1 = along(E.P1), t2 = along(E.P2), lo = std::min(t1, t2), hi = std::max(t1, t2);
    if (!LessEps(lo, len, cCheckEps) || !LessEps(0, hi, cCheckEps)) return true;  // beside S
    // A remainder within the tolerance is not kept as a piece, so an E that stops a hair short of
    // S's end still uses S up.
    const bool head = LessEps(0, lo, cCheckEps), tail = LessEps(hi, len, cCheckEps);
    if (head && tail) {
        // at() measures from S.P1, so the front piece must be stored before S.P1 moves.
        Before.push_back({S.P1, at(lo)});
        S.P1 = at(hi);
        return true;
    }
    if (head) {
        S.P2 = at(lo);
        return true;
    }
    if (tail) {
        S.P1 = at(hi);
        return true;
    }
    return false;
}

// The edges of P's rectangle not joined to a neighbour's matching edge.
std::vector<TSegment2D> FreeEdges(const TFlplRec& P, const TEdgeTable& Own, const std::vector<TFlplRec>& Panels,
                                  const std::vector<TEdgeTable>& Tables, const std::vector<bool>& Examined, size_t Self) {
    // A side starts out whole and the matching neighbour edges are cut from it one by one, so a
    // side with several neighbours keeps the gaps between them.
    std::vector<TSegment2D> free;
    for (const TEdgeSlot& slot : Own) {
        free.push_back(slot.Edge);
        // A side of another class joins nothing and stays free over its whole length.
        if (slot.Class != 1 && slot.Class != 2) continue;
        std::vector<TSegment2D> joined;
        for (size_t q = 0; q < Panels.size(); ++q) {
            if (q == Self || !Examined[q] || Panels[q].Floor != P.Floor || !EqualEps(Panels[q].Z, P.Z, cCheckEps))
                continue;
            // The classes pair up through 3 - Class: 1 joins 2 and 2 joins 1, while two edges of
            // the same class stay unjoined.
            for (const TEdgeSlot& other : Tables[q])
                if (other.Class == 3 - slot.Class &&
                    Seg_RelationNoGap(slot.Edge.P1, slot.Edge.P2, other.Edge.P1, other.Edge.P2, cCheckEps, 4))
                    joined.push_back(other.Edge);
        }
        // The size is read again on each turn because the pieces appended below must be cut by the
        // joined edges too.
        for (size_t s = 0; s < free.size();) {
            std::vector<TSegment2D> before;
            bool kept = true;
            for (const TSegment2D& e : joined)
                if (!(kept = CutSegment(free[s], e, before))) break;
            // Pieces already split off stay free even if a later edge uses up the rest of this
            // one. Appending them at the end keeps index s valid for the erase.
            free.insert(free.end(), before.begin(), before.end());
            if (kept) ++s;
            else free.erase(free.begin() + static_cast<std::ptrdiff_t>(s));
        }
    }
    return free;
}

// The ring repeats its first point at the end. A shaped opening without points gives an empty
// ring, which has no sides to test.
std::vector<TPoint2D> OpeningRing(const TFloorOpeningRec& O) {
    std::vector<TPoint2D> ring;
    if (O.ShapeFlag != 0) {
        // A PointCount of 12 is read as 10 and a negative one as 0.
        const int n = std::clamp<int>(O.PointCount, 0, 10);
        for (int k = 0; k < n; ++k) ring.push_back(O.Outline[size_t(k)]);
        if (!ring.empty()) ring.push_back(ring.front());
    } else {
        std::array<TPoint2D, 5> r{};
        const TPoint2D c = O.Corner;
        RectOutline(c, {c.X + O.SizeX, c.Y + O.SizeY}, std::span<TPoint2D>(r), true);
        ring.assign(r.begin(), r.end());
    }
    return ring;
}

bool AlongOpening(const BuildingModel& Building, const TFlplRec& P, const TSegment2D& Seg) {
    const auto& openings = Building.FloorOpenings;
    for (int32_t o = 1; o <= openings.Count(); ++o) {
        const TFloorOpeningRec r = openings[o];
        if (r.Floor != P.Floor || r.FloorNo != P.FloorNo) continue;
        // The opening's height must fall within the panel's thickness, ends included: a panel at Z
        // 100 and 24 thick takes openings from 100 to 124.
        if (!LessEqEps(P.Z, r.Z, cCheckEps) || !LessEqEps(r.Z, P.Z + P.Thickness, cCheckEps)) continue;
        const std::vector<TPoint2D> ring = OpeningRing(r);
        for (size_t k = 0; k + 1 < ring.size(); ++k)
            if (Seg_RelationNoGap(ring[k], ring[k + 1], Seg.P1, Seg.P2, cCheckEps, 1)) return true;
    }
    return false;
}

// Box is the cheap first test against a panel, Ring the exact face used for clipping, and Top the
// absolute height that must meet the panel's underside.
struct TSupport {
    TBox Box;
    double Top;
    TList_Point2D Ring;
};

void CollectSupports(const BuildingModel& Building, std::vector<TSupport>& Out) {
    TStringList columns, horizontals;
    CollectMembersOfKinds(Building, TElementKindSet{kKindColumn}, columns);
    CollectMembersOfKinds(Building, TElementKindSet{kKindBeam, kKindSill, kKindSleeper}, horizontals);
    for (const TStringList* list : {&horizontals, &columns}) {
        // An upright is outlined around P1 with its angle, a horizontal from P1 to P2 with its end
        // cuts.
        const bool column = list == &columns;
        for (int i = 0; i < list->Count(); ++i) {
            TBuzaiInfoRec m{};
            if (!ReadMember(Building, static_cast<Integer>(list->Objects(i)), m)) continue;
            std::array<TPoint2D, 5> ring{};
            if (column) PointMemberOutline(m.P1, std::span<TPoint2D>(ring), m.W, m.H, m.Angle);
            else MemberOutline(m.P1, m.P2, m.W, std::span<TPoint2D>(ring), m.CutAngleA, m.CutAngleB);
            // A column's head height is ZTopE, while a horizontal is judged by its upper face at
            // the start, ZTopS.
            TSupport s{BoxOf(ring), column ? m.ZTopE : m.ZTopS, {}};
            s.Ring.AddPoints(ring.data(), 5);
            Out.push_back(std::move(s));
        }
    }
}

std::string SegmentText(const TLine3D& L) {
    return FloatToStrTrim(L.P1.X) + "," + FloatToStrTrim(L.P1.Y) + "," + FloatToStrTrim(L.P2.X) + "," +
           FloatToStrTrim(L.P2.Y);
}

}  // namespace

void CheckFloorPlywoodSupport(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "床合板が横材上にない");
    const BuildingModel& m = A.Building;
    const int32_t count = m.Floors.Count();
    std::vector<TFlplRec> panels;
    // The max keeps a negative count from turning into a huge unsigned size.
    std::vector<TEdgeTable> tables(size_t(std::max(count, 0)));
    std::vector<bool> examined(size_t(std::max(count, 0)), false);
    std::vector<double> levels(size_t(std::max(count, 0)), 0);
    for (int32_t i = 1; i <= count; ++i) {
        // Pushed before the skip test so that panels, tables, examined and levels keep the same
        // index, k = i - 1.
        panels.push_back(m.Floors[i]);
        const size_t k = size_t(i - 1);
        if (panels[k].FloorNo != 0 || !LevelHeightOf(A.Building, panels[k].Floor, levels[k])) continue;
        examined[k] = true;
        tables[k] = EdgeTableOf(m, i, panels[k], levels[k]);
    }
    std::vector<TSupport> supports;
    CollectSupports(m, supports);
    for (size_t k = 0; k < panels.size(); ++k) {
        if (!examined[k]) continue;
        const TFlplRec& p = panels[k];
        const std::vector<TSegment2D> free = FreeEdges(p, tables[k], panels, tables, examined, k);
        const std::vector<TPoint2D> shape = ClosedFloorPanelRing(m.Floors.Par(int32_t(k + 1)));
        TList_Line3D rest;
        for (size_t s = 0; s + 1 < shape.size(); ++s) {
            const TLine3D seg{{shape[s].X, shape[s].Y, 0}, {shape[s + 1].X, shape[s + 1].Y, 0}};
            bool onFree = false;
            for (const TSegment2D& f : free)
                if ((onFree = Seg_RelationPlan({{f.P1.X, f.P1.Y, 0}, {f.P2.X, f.P2.Y, 0}}, seg, 1, cCheckEps,
                                               cCheckEps)))
                    break;
            // Segments along an opening need support even where the panel's rectangle side is not
            // free there.
            if (onFree || AlongOpening(m, p, {shape[s], shape[s + 1]})) rest.AddSegment(seg.P1, seg.P2, 0);
        }
        if (rest.Count() == 0) continue;
        std::array<TPoint2D, 5> rect{};
        RectOutline(p.Layout1, p.Layout2, std::span<TPoint2D>(rect), true);
        const TBox box = BoxOf(rect);
        const double underside = levels[k] + p.Z;
        TList_Face3D faces;
        // Heights are compared with the underside, so with a level of 3000 and a Z of -24 a
        // support's top must be at 2976.
        for (const TSupport& s : supports)
            if (BoxesOverlap(s.Box, box) && EqualEps(s.Top, underside, cCheckEps)) faces.AddPoints2D(s.Ring, 0, 0);
        // With no support found the clip is skipped and the whole collected outline counts as
        // uncovered.
        if (faces.Count() > 0) rest.ClipByFaces(faces, true, true, false);
        rest.RemoveZeroLength();
        if (rest.Count() == 0) continue;
        const TPoint2D at = Pt_Mid(p.Layout1, p.Layout2);
        // The panel's midpoint stands for its place in the duplicate test and is also the point
        // entered with the error.
        if (!IsNewError(A.Errors, 34, p.Floor, p.Z, at)) continue;
        TErrorData e;
        e.Clear();
        e.SetFloor(p.Floor);
        e.SetDone(0);
        e.SetKind(34);
        e.SetMemberId(p.ID + cFloorPanelBase);
        e.SetValue(p.Z);
        e.SetPoint(at);
        for (int32_t s = 0; s < rest.Count(); ++s) e.Items.Add(SegmentText(rest.Item(s)));
        A.Errors.Add(e.ToCommaText());
    }
}

void DeclareFloorPlywoodSupportSteps(TErrorSearchSteps& Steps) {
    Steps.push_back(
        ErrorCheckStep("CheckFloorPlywoodSupport", CheckFloorPlywoodSupport, {cErrorKindFloorPlywoodNotOnBeam}));
}
