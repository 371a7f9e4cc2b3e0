/*
 * Turns one wall of the model into a calculation record: ends, bounding beams, weights, bracing
 * and the strength kind of each face. ExtractWall drives the rest: it snaps the ends to posts,
 * finds the members above and below, and feeds the heights so found into the brace, area, load and
 * panel steps, whose order therefore matters. Searches use the run's member index and wall parts
 * when present and scan the model otherwise. With OpenKazyu set, the opening records in Run.Root
 * must already be filled. Model lengths are hundredths of a millimetre, record lengths mm.
 */
#include "calc/extraction/keisan_extract_walls.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_member_index.h"
#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/common/keisan_wall_parts.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/masters/master_columns.h"
#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/settings/project_settings.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/outlines/post_faces.h"
#include "model/access/member_info.h"
#include "model/access/member_type_codes.h"
#include "model/generation/wall_placement.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/wall_heights.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_record_fields.h"
#include "model/tables/level_heights.h"

bool OpeningLoadOn(const TOpeningRec& O) { return O.LoadOn != 0; }
Integer OpeningLoadCode(const TOpeningRec& O) { return O.LoadCode; }

namespace {

// Warnings name a wall as this base plus its index: wall 7 is 19000007.
constexpr int32_t cWallBase = 19000000;
constexpr double cTol = 1e-4;

bool KindIn(Byte Kind, std::initializer_list<int> Kinds) {
    for (int k : Kinds)
        if (Kind == k) return true;
    return false;
}

// The walls whose faces are classified for strength. Gables are left out and get blank panel rows
// and the non-bearing kind instead.
bool HasPanels(Byte Kind) {
    return KindIn(Kind, {kWallOuter, kWallInner, kWallHanging, kWallWaist, kWallBalcony, kWallParapet, kWallPartition});
}

// Project defaults of a wall's class; -1 where the class has none.
struct TClassDefaults {
    Integer Frame = -1, Finish1 = -1, Finish2 = -1, Panel1 = -1, Panel2 = -1, Height1 = -1, Height2 = -1;
};

// The braced lists fill TClassDefaults by position, so they must keep the order of its fields.
// Gables have no panel or panel height default.
TClassDefaults ClassDefaults(Byte Kind, const TDataWorkFile& W) {
    const auto& k = W.Kouzou;
    switch (WallLoadClass(Kind)) {
        case cWallLoadOuter:
            return {k.OuterFrame, k.OuterFinish1, k.OuterFinish2, k.OuterSheathing1, k.OuterSheathing2, k.OuterHeight1,
                    k.OuterHeight2};
        case cWallLoadInner:
            return {k.InnerFrame, k.InnerFinish1, k.InnerFinish2, k.InnerSheathing1, k.InnerSheathing2, k.InnerHeight1,
                    k.InnerHeight2};
        case cWallLoadMinor:
            return {k.MinorFrame, k.MinorFinish1, k.MinorFinish2, k.MinorSheathing1, k.MinorSheathing2, k.MinorHeight1,
                    k.MinorHeight2};
        case cWallLoadGable: return {k.GableFrame, k.GableFinish1, k.GableFinish2, -1, -1, -1, -1};
        case cWallLoadNone: break;
    }
    return {};
}

Double WallBottom(const BuildingModel& Building, const TWallRec& W) {
    return CalcLevelHeight(Building, W.FloorLo) + W.Z1;
}
Double WallTop(const BuildingModel& Building, const TWallRec& W) { return CalcLevelHeight(Building, W.FloorHi) + W.Z2; }

// Point member footprint, closed: Square lays it along the plan's axes as
// its quarter turns do, whatever the angle in between.
void Footprint(const TCalcMemberPlace& M, TPoint2D (&Out)[5], bool Square = false) {
    if (Square) PostCompassOutline(M.P1, M.W, M.H, M.Angle, Out);
    else PointMemberOutline(M.P1, Out, M.W, M.H, M.Angle);
    Out[4] = Out[0];
}

// Visit(id, place) for the run's members that can meet the box widened by
// Reach, in list order, until it answers true: every member without an
// index or with a box that is not finite. With an index, Keep (when given)
// drops the members whose kind and sub type it refuses, and the places are
// the index's own.
template <class F>
void EachMemberNear(const TCalcRun& Run, const TPoint2D& Lo, const TPoint2D& Hi, double Reach,
                    bool (*Keep)(Byte Kind, Byte SubType), F&& Visit) {
    const TCalcMemberIndex* index = Run.MemberIndex;
    // An index whose count differs from the member list would pair positions with the wrong
    // members, so the full scan is used. That scan does not apply Keep: a visitor that depends on
    // the kind must test it itself.
    if (!index || index->Count() != static_cast<int32_t>(Run.Members.size()) || !std::isfinite(Reach)) {
        for (Integer id : Run.Members) {
            TBuzaiInfoRec m;
            FillMemberInfo(Run.Building, id, m);
            if (Visit(id, CalcMemberPlace(m))) return;
        }
        return;
    }
    std::vector<int32_t> at;
    index->Near({Lo.X - Reach, Lo.Y - Reach}, {Hi.X + Reach, Hi.Y + Reach}, at);
    for (int32_t k : at)
        if (!Keep || Keep(index->Kind(k), index->SubType(k)))
            if (Visit(Run.Members[static_cast<size_t>(k)], index->Place(k))) return;
}

// Visit(k) for the record numbers of the openings of the walls with this
// identifier, ascending: from the run's wall parts when it has them, else
// by reading every opening.
template <class F>
void EachWallOpening(const BuildingModel& Building, const TCalcWallParts* Parts, Integer WallId, F&& Visit) {
    if (Parts) {
        for (int32_t k : Parts->Openings(WallId)) Visit(k);
        return;
    }
    for (int32_t k = 1; k <= Building.Openings.Count(); ++k)
        if (Building.Openings[k].WallID == WallId) Visit(k);
}

// Visit(k) for the record numbers of the rooms that can hold P, ascending,
// until it answers true: every room without the run's wall parts.
template <class F>
void EachRoomAt(const TCalcRun& Run, const TPoint2D& P, F&& Visit) {
    // The rooms found here are only candidates; the visitor still has to test the floor and
    // whether the outline contains P.
    if (Run.WallParts) {
        std::vector<int32_t> at;
        Run.WallParts->RoomsAt(P, at);
        for (int32_t k : at)
            if (Visit(k)) return;
        return;
    }
    for (int32_t k = 1; k <= Run.Building.Rooms.Count(); ++k)
        if (Visit(k)) return;
}

// The first opening sets both limits, so the callers' starting values do not matter; without
// openings they stay untouched and the result is false. Openings at 90000 to 200000 and 0 to
// 210000 give a top of 210000 and a bottom of 0.
bool OpeningsHeightRange(const BuildingModel& Building, const TCalcWallParts* Parts, Integer WallId,
                         Double& HighestTop, Double& LowestBottom) {
    bool found = false;
    EachWallOpening(Building, Parts, WallId, [&](int32_t k) {
        Double bottom = 0, top = 0;
        OpeningHeightRange(Building, Building.Openings[k], bottom, top);
        if (!found || top > HighestTop) HighestTop = top;
        if (!found || bottom < LowestBottom) LowestBottom = bottom;
        found = true;
    });
    return found;
}

// The members a wall can stand under or on: beams (not of sub type 2 or
// 3), ridges and purlins.
bool BoundsWalls(Byte Kind, Byte SubType) {
    const bool beam = Kind == kKindBeam && SubType != 2 && SubType != 3;
    return beam || Kind == kKindMunagi || Kind == kKindMoya;
}

// On the line, and past neither end: before and after are positive only outside the edge. The
// corners themselves count as on it.
bool PointOnEdge(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B) {
    double side = 0, before = 0, after = 0;
    if (!Pt_LineRelPos(A.X, A.Y, B.X, B.Y, P.X, P.Y, side, before, after)) return false;
    return EqualEps(side, 0, cTol) && LessEqEps(before, 0, cTol) && LessEqEps(after, 0, cTol);
}

// Fills the panel fields of one face from a catalogue row. A negative row or a catalogue that is
// not loaded writes blanks and zeros, which is how ExtractWall clears the faces of a gable.
void CopyPanelRow(TKeisanWall& K, int Face, int Row) {
    const TMastGeneral* r = Row >= 0 && gMastBaiWallMen ? gMastBaiWallMen->Get(Row) : nullptr;
    const TMastGeneral empty;
    const TMastGeneral& m = r ? *r : empty;
    using C = TWallFacingColumns;
    const std::string sym = r ? m.GetText(C::Symbol) : std::string(), name = r ? m.Name : std::string();
    auto f = [&](int i) { return r ? m.GetFloat(i) : 0.0; };
    auto n = [&](int i) { return r ? m.GetInt(i) : 0; };
    if (Face == 1) {
        K.SetPanelSymbol1(sym), K.SetPanelName1(name), K.SetPanelMult1(f(C::Multiplier));
        K.SetPanelConvMult1(f(C::ConvertedMultiplier)), K.SetPanelMinWidth1(n(C::MinWidth));
        K.SetPanelMaxHWRatio1(f(C::HeightWidthRatio)), K.SetPanelShearAngle1(n(C::ShearAngle));
        K.SetPanelNailFactor1(f(C::NailFactor)), K.SetPanelWallType1(n(C::Kind)), K.SetPanelClass1(n(C::RatingClass));
    } else {
        K.SetPanelSymbol2(sym), K.SetPanelName2(name), K.SetPanelMult2(f(C::Multiplier));
        K.SetPanelConvMult2(f(C::ConvertedMultiplier)), K.SetPanelMinWidth2(n(C::MinWidth));
        K.SetPanelMaxHWRatio2(f(C::HeightWidthRatio)), K.SetPanelShearAngle2(n(C::ShearAngle));
        K.SetPanelNailFactor2(f(C::NailFactor)), K.SetPanelWallType2(n(C::Kind)), K.SetPanelClass2(n(C::RatingClass));
    }
}

}  // namespace

// Height at which a wall's weight is divided between the storey's upper and lower part: 1350 mm
// above the floor, half the storey height, or the floor level itself. A storey of 280000 splits at
// 140000 in the second case.
Double LoadSplitHeight(int Storey, const TCalcRun& Run) {
    const Double fl = CalcFloorLevel(Run.Building, Storey);
    switch (Run.Env.WallBunpPosi) {
        case 0: return fl + 135000;
        case 1: return fl + CalcStoreyHeight(Run.Building, Storey) / 2;
        default: return fl;
    }
}

// Member may be -1, the answer of a wall end that met no post, and then counts as no column.
bool IsWallEndColumn(const BuildingModel& Building, Integer Member) {
    if (Member < 0) return false;
    TBuzaiInfoRec m;
    FillMemberInfo(Building, Member, m);
    if (m.Kind != kKindColumn) return false;
    return KindIn(m.SubType, {0, 1, 3, 4, 5, 8});
}

// Moves a wall end to the post it stands in, or to the nearest one within Reach beyond it. Without
// such a post, Member is -1 and P comes back unchanged.
TPoint2D SnapWallEndToColumn(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B, Double Bottom, Double Top,
                             Double Reach, const TCalcRun& Run, Integer& Member) {
    Member = -1;
    // The wall's far end, which gives the direction in which the wall would run on past P.
    const TPoint2D& other = Pt_Dist(P.X, P.Y, A.X, A.Y) < Pt_Dist(P.X, P.Y, B.X, B.Y) ? B : A;
    Double nearest = 0;
    TPoint2D centre{};
    EachMemberNear(Run, P, P, std::max<Double>(Reach, 0), nullptr, [&](Integer id, const TCalcMemberPlace& m) {
        if (m.Kind != kKindColumn && m.Kind != kKindTuka) return false;
        // Point members stand from their foot (start) to their head (end).
        if (!(m.ZTopE > Bottom && m.ZTopS < Top)) return false;
        // A wall reaches a post by its own direction, not the post's angle:
        // the end on or in the post as it lies square to the plan (as at 0
        // degrees) or as it is turned.
        TPoint2D fp[5], square[5];
        Footprint(m, fp);
        Footprint(m, square, true);
        bool hit = false;
        for (const auto* ring : {square, fp}) {
            for (int k = 0; k < 4 && !hit; ++k) hit = PointOnEdge(P, ring[k], ring[k + 1]);
            if (!hit) hit = Poly_PointInside(P, ring, 4) != 0;
        }
        if (hit) {
            Member = id, centre = m.P1;
            return true;
        }
        // A wall stopped at a thicker crossing wall's face ends short of the
        // column at the corner by at most half its thickness.
        Double gap = 0;
        // Posts the wall stops short of compete by their gap and do not end the search, so a later
        // post that really holds P still wins.
        if (RingWithinReachBeyondEnd(other, P, fp, Reach, gap) && (Member < 0 || gap < nearest))
            Member = id, nearest = gap, centre = m.P1;
        return false;
    });
    if (Member < 0) return P;
    // The post's centre is dropped onto the wall's own line, so the end moves along the wall but
    // never sideways. For a wall on Y = 0, a post centred at (0, 300) gives (0, 0).
    return Pt_ProjectOnLine(A, B, centre);
}

namespace {

// The post a wall end that met none was meant to end at: of the posts that
// could end a wall, the nearest whose centre lies within the wall's
// thickness beyond its square (the square's farthest corner from the
// centre); -1 for none. Farther off, the end is the wall's own.
Integer PostBesideWallEnd(const TPoint2D& P, Double Bottom, Double Top, Double Thickness, const TCalcRun& Run) {
    Integer best = -1;
    Double bestDist = 0;
    // A post of up to a metre across whose centre is that near has its
    // footprint's box within this of P.
    const Double reach = std::fabs(Thickness) + 100000;
    // The member's kind and height are tested first, because IsWallEndColumn reads the member from
    // the model again.
    EachMemberNear(Run, P, P, reach, nullptr, [&](Integer id, const TCalcMemberPlace& m) {
        if (m.Kind != kKindColumn || !(m.ZTopE > Bottom && m.ZTopS < Top)) return false;
        if (!IsWallEndColumn(Run.Building, id)) return false;
        TPoint2D square[5];
        Footprint(m, square, true);
        Double corner = 0;
        // Distance from the centre to the farthest corner: a square post of 10500 gives about
        // 7425.
        for (int k = 0; k < 4; ++k) corner = std::max<Double>(corner, Pt_Dist(square[k].X, square[k].Y, m.P1.X, m.P1.Y));
        const Double d = Pt_Dist(P.X, P.Y, m.P1.X, m.P1.Y);
        if (LessEqEps(d, PastSquareReach(corner, Thickness), cTol) && (best < 0 || d < bestDist)) best = id, bestDist = d;
        return false;
    });
    return best;
}

// MemberLevel of a member already read.
int PlaceLevel(const BuildingModel& Building, const TCalcMemberPlace& m) {
    // Levels the member by the height of its top at the start, not by its recorded floor alone. At
    // or below its own level it stays there; above the topmost level it counts one higher;
    // otherwise the level interval that holds it decides. Recorded on level 2 at 300000 with its
    // top at 320000, and level 3 at 600000, it counts as level 3.
    const int L = m.FloorS;
    const Double z = m.ZTopS;
    if (!GreaterEps(z, CalcLevelHeight(Building, L), cTol)) return L;
    if (L == Building.Info.FloorCount + 1) return L + 1;
    for (int i = 1; i <= 5; ++i)
        if (GreaterEps(z, CalcLevelHeight(Building, i - 1), cTol) && LessEps(z, CalcLevelHeight(Building, i), cTol))
            return i;
    return L;
}

}  // namespace

int MemberLevel(const BuildingModel& Building, Integer Member) {
    TBuzaiInfoRec m;
    FillMemberInfo(Building, Member, m);
    return PlaceLevel(Building, CalcMemberPlace(m));
}

// Finds the underside of the member above the wall and the top of the one below. A member that
// contains the whole wall is preferred to one that merely overlaps it. With none found, the flag
// is false and the depth 0.
TWallBounds FindWallBoundingMembers(int32_t I, const TCalcRun& Run) {
    const TWallRec w = Run.Building.Walls[I];
    const int L = w.FloorLo, top = Run.StoreyCount() + 1;
    int upper = L + 1, lower = L;
    // For a gable on the top level both searches look at the same level, so one member may serve
    // as upper and lower. The two level tests below are therefore separate and not an either-or.
    if (L == top && w.WallType == kWallGable) lower = L + 1;
    TWallBounds b;
    // A wall drawn a hair off the beam's line stays under it while both
    // its ends lie within half its thickness of that line.
    const Double reach = AlongAxisReach(w.Thickness);
    struct TPick {
        bool Found = false;
        Double Face = 0, Depth = 0;
    } upIn, upOver, loIn, loOver;
    const TPoint2D p1 = w.P1, p2 = w.P2;
    const TPoint2D lo{std::min(p1.X, p2.X), std::min(p1.Y, p2.Y)}, hi{std::max(p1.X, p2.X), std::max(p1.Y, p2.Y)};
    // A member within the half thickness of the wall's line comes that near its box.
    EachMemberNear(Run, lo, hi, reach + 1000, BoundsWalls, [&](Integer, const TCalcMemberPlace& m) {
        // Repeated here because the scan without an index ignores the filter passed above.
        if (!BoundsWalls(static_cast<Byte>(m.Kind), static_cast<Byte>(m.SubType))) return false;
        const int lv = PlaceLevel(Run.Building, m);
        if (lv != upper && lv != lower) return false;
        const bool inside = Seg_Relation(m.P1, m.P2, w.P1, w.P2, reach, 0, 1);
        const bool over = inside || Seg_Relation(m.P1, m.P2, w.P1, w.P2, reach, 0, 4);
        if (!over) return false;
        if (lv == upper) {
            const Double face = m.ZBotS;
            TPick& p = inside ? upIn : upOver;
            // Containing members: the lowest; overlapping only: the highest.
            if (!p.Found || (inside ? LessEps(face, p.Face, cTol) : GreaterEps(face, p.Face, cTol)))
                p = {true, face, m.H};
        }
        if (lv == lower) {
            const Double face = m.ZTopS;
            TPick& p = inside ? loIn : loOver;
            // The mirror of the upper side: of containing members the highest top, of merely
            // overlapping ones the lowest.
            if (!p.Found || (inside ? GreaterEps(face, p.Face, cTol) : LessEps(face, p.Face, cTol)))
                p = {true, face, m.H};
        }
        return false;
    });
    // An overlapping member is used only where no member contains the wall.
    const TPick& u = upIn.Found ? upIn : upOver;
    const TPick& l = loIn.Found ? loIn : loOver;
    b.UpperFound = u.Found, b.UpperFace = u.Face, b.UpperDepth = u.Found ? u.Depth : 0;
    b.LowerFound = l.Found, b.LowerFace = l.Face, b.LowerDepth = l.Found ? l.Depth : 0;
    return b;
}

// Without the run's wall parts, so each call reads every opening of the model.
bool WallOpeningHeightRange(const BuildingModel& Building, Integer WallId, Double& HighestTop, Double& LowestBottom) {
    return OpeningsHeightRange(Building, nullptr, WallId, HighestTop, LowestBottom);
}

// Looks for a catalogue row of kind 0 at least as large as the brace in both dimensions, sizes in
// mm. A 45 by 90 brace skips a 30 by 90 row and can take a 45 by 90 one. Entry is left alone when
// the result is false.
bool FindBraceMultEntry(double W, double D, TBraceMultEntry& Entry) {
    if (!gMastBaiSuji) return false;
    using C = TBraceColumns;
    double wEx = 2147483647.0, dEx = 2147483647.0;
    const TMastGeneral* best = nullptr;
    for (int i = 0; i < gMastBaiSuji->Count(); ++i) {
        const TMastGeneral& r = *gMastBaiSuji->Get(i);
        if (r.GetInt(C::Kind) != 0) continue;
        if (r.GetInt(C::Width) < W || r.GetInt(C::Height) < D) continue;
        const double we = r.GetInt(C::Width) - W, de = r.GetInt(C::Height) - D;
        if (we < wEx || de < dEx) {
            best = &r;
            wEx = we, dEx = de;
        }
    }
    if (!best) return false;
    Entry = {best->Name, best->GetText(C::JointSpec), best->GetFloat(C::Multiplier46),
             best->GetFloat(C::MultiplierCompression), best->GetFloat(C::MultiplierTension)};
    return true;
}

// Measures the sheathed height of one face. PanelHeight is the full height from bottom to top;
// EffHeight is what remains after the raise at the foot and the openings, counting only pieces of
// the least height. Height code 1 replaces the top by the ceiling of the room on that side; other
// codes keep the range passed in.
void CalcPanelEffHeight(int Face, Integer HeightCode, int32_t I, Double Bottom, Double Top, const TCalcRun& Run,
                        Double& EffHeight, Double& PanelHeight) {
    const BuildingModel& m = Run.Building;
    const TWallRec w = m.Walls[I];
    Double b = Bottom, t = Top, raise = 0;
    if (HeightCode == 1) {
        // Face 1 lies to the left of the record's start-to-end line.
        const double a = Pt_Angle(w.P1.X, w.P1.Y, w.P2.X, w.P2.Y) + (Face == 1 ? M_PI / 2 : -M_PI / 2);
        // A point on the face's surface at the middle of the wall; the room holding it is the one
        // this face looks into.
        const TPoint2D P = Pt_Polar(Pt_Mid(w.P1, w.P2), a, w.Thickness / 2);
        auto contains = [&](const TRoomRec& r) {
            TPoint2D ring[41];
            const int n = std::min<int>(r.PointCount, 39);
            for (int k = 0; k <= n; ++k) ring[k] = r.Outline.get(static_cast<size_t>(k));
            return Poly_PointInside(P, ring, n) != 0;
        };
        // These walls end at their own top, so no ceiling is looked up.
        if (KindIn(w.WallType, {kWallWaist, kWallBalcony, kWallParapet, kWallPartition})) {
            t = CalcLevelHeight(m, w.FloorLo) + w.Z2;
        } else {
            // Starts from the storey's ceiling; a room's own ceiling replaces it only when lower
            // and still above the bottom. With a storey ceiling at 240000, a room ceiling at
            // 220000 gives 220000, while one at 260000 changes nothing.
            t = CalcFloorLevel(m, w.FloorLo) + CalcCeilingHeight(m, w.FloorLo);
            EachRoomAt(Run, P, [&](int32_t k) {
                const TRoomRec r = m.Rooms[k];
                if (r.Floor != w.FloorLo || !contains(r)) return false;
                const Double ceiling = CalcFloorLevel(m, r.Floor) + RoomCeilingHeight(r);
                if (GreaterEps(ceiling, b, cTol) && LessEps(ceiling, t, cTol)) {
                    t = ceiling;
                    return true;
                }
                return false;
            });
        }
        if (w.WallType != kWallHanging)
            EachRoomAt(Run, P, [&](int32_t k) {
                const TRoomRec r = m.Rooms[k];
                if (r.Floor != w.FloorLo || !contains(r)) return false;
                // The first room of this floor that holds the point decides, even when its raise
                // is off.
                if (RoomPanelRaiseOn(r)) raise = RoomPanelRaise(r);
                return true;
            });
    }
    // Taken before the raise and the openings, which shorten only the effective height.
    PanelHeight = t - b;
    std::vector<std::pair<Double, Double>> pieces{{b + raise, t}};
    EachWallOpening(m, Run.WallParts, w.ID, [&](int32_t k) {
        Double ob = 0, ot = 0;
        OpeningHeightRange(m, m.Openings[k], ob, ot);
        std::vector<std::pair<Double, Double>> next;
        for (auto [lo, hi] : pieces) {
            // An opening that misses a piece or just touches it leaves it whole. One inside it
            // leaves a part below and a part above, and one covering it leaves nothing.
            if (!(ot > lo && ob < hi)) {
                next.push_back({lo, hi});
                continue;
            }
            if (ob > lo) next.push_back({lo, ob});
            if (ot < hi) next.push_back({ot, hi});
        }
        pieces = std::move(next);
    });
    // The limit is in mm. From a face of 0 to 240000, a window at 90000 to 200000 leaves 90000 and
    // 40000; with a limit of 600 mm only the first counts, giving 90000.
    const Double least = Run.Env.ZyuTWallHeight * 100;
    EffHeight = 0;
    for (auto [lo, hi] : pieces)
        if (GreaterEqEps(hi - lo, least, cTol)) EffHeight += hi - lo;
}

// Grades one face, strongest kind first; lengths and heights are in mm. JoinFlag is only ever set
// to 1 here, so the caller has to clear it beforehand.
uint8_t ClassifyFaceStrength(Integer HeightCode, bool EndColumns, int32_t WallType, bool Spandrel, double NailFactor,
                             double EffHeight, double ClearHeight, double StoreyRatio, double Length, double HWLimit,
                             double MinWidth, const TCalcRun& Run, uint8_t& JoinFlag) {
    if (!EndColumns) return kStrengthNonBearing;
    const auto& e = Run.Env;
    // Effective height as a percentage of the clear height: 2160 over 2700 is 80.
    const double r = SafeDivide(EffHeight, ClearHeight) * 100;
    if (!Spandrel && HeightCode == 0 && EqualEps(r, 100, cTol)) {
        if (GreaterEqEps(EffHeight, e.TWallHeight, cTol)) {
            // A limit of 0 (the shipped panels) sets no height/width limit.
            const bool ratioOk = EqualEps(HWLimit, 0, cTol) || GreaterEqEps(HWLimit, StoreyRatio, cTol);
            // A face of full height that fails on length or on the height/width ratio ends as
            // non-bearing at once. It does not drop to the kinds below, unlike a face that is too
            // low.
            if (GreaterEqEps(Length, MinWidth, cTol) && ratioOk) return kStrengthBearing;
            if (WallType == kPanelWallOhkabe) JoinFlag = 1;
            return kStrengthNonBearing;
        }
    }
    // A panel covering at least 80% of the clear height is enough here, whatever the height code,
    // but it needs a nail factor.
    if (!Spandrel && GreaterEqEps(r, 80, cTol) && GreaterEqEps(Length, e.ZyuTWallLongMin, cTol) &&
        GreaterEps(NailFactor, 0, cTol))
        return kStrengthQuasiBearing;
    if (LessEps(Length, e.ZyuTWallLongMin, cTol)) return kStrengthNonBearing;
    // Not limited to walls flagged Spandrel: an outer or inner wall that failed the tests above
    // can also end up here. KosiWallNoForce turns the kind off altogether.
    if (LessEqEps(Length, e.ZyuTWallLongMax, cTol) && GreaterEps(NailFactor, 0, cTol) && !e.KosiWallNoForce)
        return kStrengthSpandrel;
    return kStrengthNonBearing;
}

void WarnOverlappingWalls(TCalcRun& Run) {
    const BuildingModel& m = Run.Building;
    // One warning for each pair, placed on wall j and naming wall i in its text.
    for (const auto& [i, j] : OverlappingWallPairs(m))
        Run.Warnings.AddWarning(TCalcWarning::OverlappingWalls, cWallBase + j, m.Walls[j].FloorLo, {},
                                "壁[" + IntToStr(i) + "]と重なる", 1, -1);
}

TWallLoadClass WallLoadClass(Byte Kind) {
    if (Kind == kWallOuter) return cWallLoadOuter;
    if (Kind == kWallInner) return cWallLoadInner;
    if (KindIn(Kind, {kWallHanging, kWallWaist, kWallBalcony, kWallParapet, kWallPartition})) return cWallLoadMinor;
    if (Kind == kWallGable) return cWallLoadGable;
    return cWallLoadNone;
}

bool WallCarriesWeights(Byte Kind) { return KindIn(Kind, {0, 1, 2, 3, 4, 5, 8, 9}); }

// Fills the record step by step and returns false after a zero length or a clear height that is
// not positive. The remaining fields are filled even then, so the record is in the list either
// way.
bool ExtractWall(int32_t I, TCalcRun& Run) {
    const BuildingModel& model = Run.Building;
    const TWallRec w = model.Walls[I];
    auto own = std::make_unique<TKeisanWall>(Run.Root.RoundingMode);
    TKeisanWall& k = *own;
    Run.Root.Walls.Add(std::move(own));
    k.SetWallIndex(I);
    bool result = true;
    const int32_t id = cWallBase + I;
    const Byte kind = w.WallType;
    const uint8_t route = Run.Route();
    const auto& d = Run.Work.Kouzou;
    const TClassDefaults defs = ClassDefaults(kind, Run.Work);

    Double u = WallBottom(model, w), top = WallTop(model, w);
    Integer ms = -1, me = -1;
    // Both ends are snapped along the drawn line and with the untrimmed heights, before the beams
    // cut top and bottom below.
    TPoint2D S = SnapWallEndToColumn(w.P1, w.P1, w.P2, u, top, w.Thickness / 2, Run, ms);
    TPoint2D E = SnapWallEndToColumn(w.P2, w.P1, w.P2, u, top, w.Thickness / 2, Run, me);
    // Only S and E are turned round. The posts ms and me and the two faces keep the drawn order
    // until SwapSides near the end.
    const bool reversed = IsBackwardDirection(S.X, S.Y, E.X, E.Y);
    if (reversed) std::swap(S, E);
    const Double len = Pt_Dist(S.X, S.Y, E.X, E.Y);

    TWallBounds bnd = FindWallBoundingMembers(I, Run);
    Double J = bnd.UpperFound ? bnd.UpperFace : top;
    Double q = bnd.LowerFound ? bnd.LowerFace : u;
    Double Du = bnd.UpperDepth, Dl = bnd.LowerDepth;
    // Route 2 assumes a beam of the project's depth where none was found. The depth is in mm: 180
    // becomes 18000, and the clear height ends that far below the wall's top.
    if (route == 2 && !bnd.UpperFound) {
        Du = (w.FloorLo == Run.StoreyCount() ? d.BeamDepthRF : d.BeamDepth2F) * 100;
        J = top - Du;
        bnd.UpperFound = true;
    }
    // The lowest storey gets no assumed beam beneath it. The wall's bottom is taken as that beam's
    // top, so only the depth is new.
    if (route == 2 && !bnd.LowerFound && w.FloorLo > 1) {
        Dl = d.BeamDepth2F * 100;
        q = u;
        bnd.LowerFound = true;
    }
    // Walls of these kinds keep their own top, and hanging walls their own bottom; the others are
    // trimmed to the members. J and q keep the members' faces for the brace and panel steps.
    if (bnd.UpperFound && !KindIn(kind, {3, 4, 5, 8, 9})) top = J;
    if (bnd.LowerFound && kind != kWallHanging) u = q;

    std::string name;
    // Each lookup writes its load and refills name, so every name is stored before the next
    // lookup.
    if (route != 2 && WallCarriesWeights(kind)) {
        k.SetFrameLoad(GetFinishLoadEntry(WallFrameLoadCode(w), defs.Frame, name));
        k.SetFrameName(name);
        k.SetFinishLoad1(GetFinishLoadEntry(WallFinishLoadCode(w, 1), defs.Finish1, name));
        k.SetFinishName1(name);
        k.SetFinishLoad2(GetFinishLoadEntry(WallFinishLoadCode(w, 2), defs.Finish2, name));
        k.SetFinishName2(name);
    }
    if (HasPanels(kind)) {
        CopyPanelRow(k, 1, GetWallPanelIndex(WallPanelCode(w, 1), defs.Panel1));
        CopyPanelRow(k, 2, GetWallPanelIndex(WallPanelCode(w, 2), defs.Panel2));
    } else if (kind == kWallGable) {
        CopyPanelRow(k, 1, -1);
        CopyPanelRow(k, 2, -1);
    }

    k.SetStartX(S.X / 100), k.SetStartY(S.Y / 100), k.SetEndX(E.X / 100), k.SetEndY(E.Y / 100);
    k.SetLength(len / 100);
    // The record is completed all the same; only the result tells the caller.
    if (EqualEps(len, 0, cTol)) {
        Run.Warn(TCalcWarning::WallLengthZero, id, w.FloorLo, 1);
        result = false;
    }
    if (w.FloorLo <= 5) k.SetStoreyHWRatio(SafeDivide(CalcStoreyHeight(model, w.FloorLo), len));

    // Braces: the first two of the wall's framing members of kind 7.
    std::vector<THagaraRec> braces;
    if (Run.WallParts) {
        for (int32_t h : Run.WallParts->Braces(w.ID))
            if (braces.size() < 2) braces.push_back(model.Hagara[h]);
    } else {
        for (int32_t h = 1; h <= model.Hagara.Count() && braces.size() < 2; ++h) {
            const THagaraRec r = model.Hagara[h];
            if (r.FrameKind == kFrameSujikai && r.WallID == w.ID) braces.push_back(r);
        }
    }
    // An end that met no post though one stands beside it leaves the wall
    // without that end post, and the wall counts as such from here on: the
    // post is named, once, rather than the figures changing without a word.
    if (HasPanels(kind) || !braces.empty())
        for (const auto& [end, met] : {std::pair{w.P1, ms}, std::pair{w.P2, me}}) {
            if (met >= 0) continue;
            // The wall's heights are worked out afresh, because u and top may have been trimmed to
            // the beams by now and the snap used the untrimmed ones.
            const Integer post = PostBesideWallEnd(end, WallBottom(model, w), WallTop(model, w), w.Thickness, Run);
            if (post < 0) continue;
            bool named = false;
            // Another wall may already have named this post; the search is by post, so it is
            // reported once in the whole run.
            for (int32_t n = 0; n < Run.Warnings.Count() && !named; ++n) {
                const TKeisanWarning& x = *Run.Warnings.GetItem(n);
                named = x.Code == WarningCode(TCalcWarning::WallEndMissesPost) && x.ElementId == post;
            }
            if (!named)
                Run.Warnings.AddWarning(TCalcWarning::WallEndMissesPost, post, w.FloorLo, {},
                                        "壁[" + IntToStr(I) + "]の端", 1, -1);
        }
    // Height between the bounding members over the length: 270000 over 91000 gives 2.97.
    k.SetBraceHWRatio(SafeDivide(J - q, len));
    const bool ratioOver = GreaterEps(k.BraceHWRatio, Run.Env.SujiWHRate, cTol);
    const bool endColumns = IsWallEndColumn(model, ms) && IsWallEndColumn(model, me);
    // A brace an opening of its wall cuts through carries nothing: it is
    // invalid, and said so, rather than counted across the window.
    bool cutByOpening = false;
    for (const THagaraRec& r : braces)
        EachWallOpening(model, Run.WallParts, w.ID, [&](int32_t o) {
            cutByOpening = cutByOpening || BraceCrossesOpening(model, r, model.Openings[o]);
        });
    // Any one of the four reasons is enough. The flag is stored for walls without braces too, but
    // the warning is given only where there are some.
    const bool invalid =
        ratioOver || LessEps(len / 100, Run.Env.SujiWLimit, cTol) || !endColumns || cutByOpening;
    k.SetBraceInvalid(invalid ? 255 : 0);
    // Cleared first, so a wall whose braces are absent, invalid or not in the catalogue keeps
    // multipliers of 0.
    k.SetBraceMult(0), k.SetBraceMultComp(0), k.SetBraceMultTens(0), k.SetBraceJointSpec("");
    if (braces.empty()) {
        k.SetBraceVolume(0), k.SetBraceDensity(0), k.SetBraceLoad(0);
    } else {
        if (invalid) Run.Warn(TCalcWarning::BracingInvalid, id, w.FloorLo);
        double volume = 0;
        for (const THagaraRec& r : braces) {
            // The brace's true length comes from its rise and its run in plan. A run of 1820 and a
            // rise of 2700 give about 3256 mm; with a 45 by 90 section that is about 1.32e7 mm³.
            const double dz =
                (CalcLevelHeight(model, r.FloorHi) + r.Z2 - CalcLevelHeight(model, r.FloorLo) - r.Z1) / 100;
            const double plan = Pt_Dist(r.P1.X, r.P1.Y, r.P2.X, r.P2.Y) / 100;
            volume += std::sqrt(plan * plan + dz * dz) * (r.Width / 100) * (r.Depth / 100);
        }
        k.SetBraceVolume(volume);
        TBuzaiKyoudo strength;
        if (gMastSet) gMastSet->GetSheet(0).GetStrengthByCode(WallBraceTimberCode(w), strength);
        k.SetBraceDensity(strength.Gravity);
        // The factor is 1e-6 kg per mm³ at a density of 1, times 9.8067, so the load is in N.
        // 1.32e7 mm³ at 0.4 weighs about 52 N.
        k.SetBraceLoad(k.BraceVolume * k.BraceDensity * 9.8067e-6);
        if (ratioOver) {
            k.SetBraceMultName("");
        } else {
            // The brace's width across the wall is its thickness.
            TBraceMultEntry e;
            const bool found = FindBraceMultEntry(braces[0].Width / 100, braces[0].Depth / 100, e);
            if (!found) Run.Warn(TCalcWarning::BracingRatioNotFound, id, w.FloorLo);
            k.SetBraceMultName(found ? e.Name : std::string());
            // An invalid brace still shows its catalogue name, but its multipliers stay 0.
            if (found && !invalid) {
                // Of two braces one is taken in compression and the other in tension whichever way
                // the load acts, so both directions get the same sum: 2.5 and 1.5 give 4 each. The
                // catalogue row of the first brace stands for both.
                if (braces.size() == 2) {
                    k.SetBraceMult(e.Mult * 2);
                    k.SetBraceMultComp(e.Comp + e.Tens);
                    k.SetBraceMultTens(e.Comp + e.Tens);
                } else {
                    k.SetBraceMult(e.Mult);
                    k.SetBraceMultComp(e.Comp);
                    k.SetBraceMultTens(e.Tens);
                }
                k.SetBraceJointSpec(e.Text);
            }
        }
    }

    Double highTop = 0, lowBottom = 0;
    // Wall above the highest opening and below the lowest, each measured to the middle of the
    // bounding beam. With top 270000, opening top 200000 and a beam of 18000, the upper part is
    // 790 mm. Walls of these kinds without openings get neither height.
    if (KindIn(kind, {0, 1, 6}) && OpeningsHeightRange(Run.Building, Run.WallParts, w.ID, highTop, lowBottom)) {
        k.SetUpperH((top - highTop + Du / 2) / 100);
        k.SetLowerH((lowBottom - u + Dl / 2) / 100);
    } else if (kind == kWallHanging) {
        k.SetUpperH((top - u + Du / 2) / 100);
    } else if (KindIn(kind, {3, 4, 8, 9})) {
        k.SetLowerH((top - u + Dl / 2) / 100);
    }

    // Areas: squared internal units to ㎡.
    const double toM2 = 1e-10;
    if (route != 2) {
        const Double h = LoadSplitHeight(w.FloorLo, Run);
        if (KindIn(kind, {0, 1, 6})) {
            // Du is added back because top was cut to the beam's underside. For a wall from 0 to
            // 270000, a beam of 18000, a split at 135000 and a length of 182000, the upper area is
            // 2.785 ㎡ and the lower 2.457 ㎡. The tests keep a wall wholly on one side of the split
            // from giving a negative area.
            k.SetUpperArea(GreaterEps(top + Du, h, cTol) ? (top + Du - h) * len * toM2 : 0);
            k.SetLowerArea(GreaterEps(h, u, cTol) ? (h - u) * len * toM2 : 0);
        } else if (kind == kWallHanging) {
            k.SetUpperArea((top + Du - u) * len * toM2);
            k.SetLowerArea(0);
        } else if (KindIn(kind, {3, 4, 8, 9})) {
            k.SetUpperArea(0);
            k.SetLowerArea((top + Du - u) * len * toM2);
        } else if (kind == kWallGable) {
            k.SetUpperArea(0);
            TList_Point3D outline;
            WallElevationOutline(Run.Building, I, S, E, outline);
            // The outline may run either way round, hence the absolute value. Its factor is the
            // step from mm² to ㎡, not toM2.
            k.SetLowerArea(std::fabs(OutlineArea(outline)) * 1e-6);
        }
    }

    Double clear = J - q;
    // Gables and walls on the level above the top storey are measured by their own trimmed top and
    // bottom instead of the members' faces.
    if (kind == kWallGable || w.FloorLo == Run.StoreyCount() + 1) clear = top - u;
    k.SetClearHeight(clear / 100);
    if (LessEqEps(clear, 0, cTol)) {
        Run.Warn(TCalcWarning::WallClearHeightZero, id, w.FloorLo, 1);
        result = false;
    }
    // From beam top to beam top, and below from beam centre to beam centre. A clear height of
    // 270000 with beams of 18000 above and 12000 below gives 2880 and 2850 mm.
    k.SetTopToTopHeight((clear + Du) / 100);
    k.SetCentreHeight((kind == kWallGable ? clear + Du / 2 : clear + (Du + Dl) / 2) / 100);

    if (route != 2) {
        const double G = k.FrameLoad + k.FinishLoad1 + k.FinishLoad2;
        double upper = k.UpperArea * G, lower = k.LowerArea * G;
        // The openings' area is taken out of the wall's weight and their own weight put in. An
        // area of 3 at 600 with an opening of 1 at 400 gives 2 × 600 + 400 = 1600.
        if (Run.Env.OpenKazyu) {
            double au = 0, al = 0, lu = 0, ll = 0;
            for (int32_t o = 0; o < Run.Root.Openings.Count(); ++o) {
                const TKeisanOpen& ko = *Run.Root.Openings.GetItem(o);
                const TOpeningRec rec = model.Openings[ko.OpeningIndex];
                if (rec.WallID != w.ID || !OpeningLoadOn(rec)) continue;
                au += ko.UpperArea, al += ko.LowerArea;
                lu += ko.UpperArea * ko.Load, ll += ko.LowerArea * ko.Load;
            }
            upper = (k.UpperArea - au) * G + lu;
            lower = (k.LowerArea - al) * G + ll;
        }
        // Openings larger than their part of the wall can push the sum below zero. It is then set
        // to 0 with a warning, and the method's result is not affected.
        if (upper < 0) {
            Run.Warn(TCalcWarning::WallUpperLoadZero, id, w.FloorLo);
            upper = 0;
        }
        if (lower < 0) {
            Run.Warn(TCalcWarning::WallLowerLoadZero, id, w.FloorLo);
            lower = 0;
        }
        k.SetUpperLoad(upper);
        k.SetLowerLoad(lower);
    }

    k.JoinCandidate1 = k.JoinCandidate2 = 0;
    if (HasPanels(kind)) {
        const bool spandrel = kind != kWallOuter && kind != kWallInner;
        for (int f = 1; f <= 2; ++f) {
            Integer code = WallPanelHeightCode(w, f);
            // -1 on the wall means the default of its class, which may itself be -1.
            if (code == -1) code = f == 1 ? defs.Height1 : defs.Height2;
            Double eff = 0, panel = 0;
            CalcPanelEffHeight(f, code, I, q, J, Run, eff, panel);
            uint8_t join = 0;
            if (f == 1) {
                k.SetPanelEffHeight1(eff / 100), k.SetPanelHeight1(panel / 100);
                // Reads the panel, clear height, ratio and length already stored in the record, so
                // it must come after all of those steps.
                k.SetStrengthKind1(ClassifyFaceStrength(
                    code, endColumns, k.PanelWallType1, spandrel, k.PanelNailFactor1, k.PanelEffHeight1, k.ClearHeight,
                    k.StoreyHWRatio, k.Length, k.PanelMaxHWRatio1, k.PanelMinWidth1, Run, join));
                k.JoinCandidate1 = join;
            } else {
                k.SetPanelEffHeight2(eff / 100), k.SetPanelHeight2(panel / 100);
                k.SetStrengthKind2(ClassifyFaceStrength(
                    code, endColumns, k.PanelWallType2, spandrel, k.PanelNailFactor2, k.PanelEffHeight2, k.ClearHeight,
                    k.StoreyHWRatio, k.Length, k.PanelMaxHWRatio2, k.PanelMinWidth2, Run, join));
                k.JoinCandidate2 = join;
            }
        }
    } else if (kind == kWallGable) {
        k.SetPanelHeight1(0), k.SetPanelHeight2(0), k.SetPanelEffHeight1(0), k.SetPanelEffHeight2(0);
        k.SetStrengthKind1(kStrengthNonBearing), k.SetStrengthKind2(kStrengthNonBearing);
    }
    // The faces were worked out for the wall as drawn. They are exchanged only once both are
    // complete, to match the ends turned round earlier.
    if (reversed) k.SwapSides();

    k.SetWallMult46(0), k.SetWallMultN(0), k.SetWallMultPerf(0);
    for (int x = 1; x <= 2; ++x) k.SetBraceEqMultPlus(x, 0), k.SetBraceEqMultMinus(x, 0);
    k.SetApportionRatio(0, 1);
    // A wall drawn a hair off square, within half its thickness across, is
    // the wall along that axis: it counts there whole, as drawn.
    const bool alongX = RunsAlongAxis(S, E, true, AlongAxisReach(w.Thickness));
    // X is tried first, so a wall short enough to pass as both counts along X.
    const bool alongY = !alongX && RunsAlongAxis(S, E, false, AlongAxisReach(w.Thickness));
    if (alongX || alongY) {
        // Ratio 1 is the share in the Y direction and ratio 2 the share in X, so a wall along X
        // gets 0 and 1.
        k.SetApportionRatio(1, alongY ? 1 : 0);
        k.SetApportionRatio(2, alongX ? 1 : 0);
    } else if (Run.Env.WallSlant) {
        // A slanting wall is shared by the squares of sine and cosine, which add up to 1: at 30
        // degrees, 0.25 and 0.75.
        const double th = Pt_Angle(S.X, S.Y, E.X, E.Y);
        const double s = SinSnap(th), c = CosSnap(th);
        k.SetApportionRatio(1, s * s);
        k.SetApportionRatio(2, c * c);
    } else {
        // With WallSlant off, a slanting wall counts in neither direction.
        k.SetApportionRatio(1, 0);
        k.SetApportionRatio(2, 0);
    }
    return result;
}
