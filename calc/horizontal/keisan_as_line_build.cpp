/*
 * Builds the X and Y wall lines of one storey and writes their weights, wind forces, allowable
 * shears, stiffnesses and first moments into the run's results. CalcAxisCheck1 calls
 * BuildDirection for each direction with its own TLineBuild, which holds the shared inputs and the
 * lists cached between lines. Edge lines are added first where the diaphragm reaches past the wall
 * lines; then each line collects its walls, adjustments and projections before its totals are
 * formed. Oblique walls are shared out in a second pass, since their share depends on how many
 * lines took them. Model coordinates are in 1/100 mm, those of the run's walls in mm and line
 * positions in m.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "calc/common/keisan_calc_regions.h"
#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/common/search_wall_lines.h"
#include "calc/common/section_roofs.h"
#include "calc/horizontal/keisan_as_lines.h"
#include "calc/horizontal/keisan_as_plan_cuts.h"
#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/outlines/load_flows.h"

namespace {

// The same tolerance serves lengths in 1/100 mm, mm and m, so what it means depends on the values
// compared: against line positions it is 0.1 mm, against model coordinates far less.
constexpr double kEps = 1e-4;
// A model coordinate of 91000 becomes 0.91 m. The run's walls are already in mm and take a plain
// 0.001 instead, so the two factors must not be swapped.
constexpr double kToM = 0.001 / 100.0;  // internal units to m
constexpr double kToM2 = 1e-10;         // squared internal units to m²
constexpr double kInf = std::numeric_limits<double>::infinity();

bool KindIn(int Kind, std::initializer_list<int> Kinds) {
    return std::find(Kinds.begin(), Kinds.end(), Kind) != Kinds.end();
}

// Distance of P from the infinite line A-B.
double LineDistance(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    // The cross product is twice the area of triangle A-B-P, and dividing by the base leaves its
    // height: A (0,0), B (4,0), P (1,3) gives 12 / 4 = 3. If A and B coincide there is no
    // direction to measure from, and the result is 0.
    const double len = std::hypot(B.X - A.X, B.Y - A.Y);
    if (len <= 0) return 0;
    return std::fabs((B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X)) / len;
}

Byte MemberFloor(const BuildingModel& Building, Integer Element) {
    // The record starts zeroed, so a floor the lookup leaves unset reads 0 and cannot match the
    // Storey + 1 that callers compare with for storeys from 1 up.
    TBuzaiInfoRec info{};
    GetMemberInfo(Building, Element, info);
    return info.FloorS;
}

// The work of one storey in one direction. Root receives the results through the line records; the
// mutable members are caches filled by const methods. Oblique, At and Reach depend on Dir, so an
// instance must not be reused for the other direction.
struct TLineBuild {
    const BuildingModel& Building;
    int32_t Storey;
    uint8_t Dir;  // 0 X, 1 Y
    const TWindMitsuFaces& Faces;
    const TDataWorkFile& Work;
    TKeisanMain& Root;
    const TKeisanEnv& Env;

    // Walls of the storey above hand the line their lower half, walls of
    // the storey their upper half.
    void WallsOnLine(const TSearchWallLine& S, TKeisanStreetData& L) const {
        // Both sums run in the order of the run's walls, not in the order the search listed them,
        // because floating-point sums can differ in the last digits with the order of the terms.
        const TList_KeisanWall& walls = Root.Walls;
        for (const int32_t i : InRunOrder(S.UpperWalls)) {
            const TKeisanWall& w = *walls.GetItem(i);
            L.SetWeightAbove(L.WeightAbove + w.LowerLoad);
            L.WallsAbove.Add(w.WallIndex);
        }
        for (const int32_t i : InRunOrder(S.Walls)) {
            const TKeisanWall& w = *walls.GetItem(i);
            L.SetWeightBelow(L.WeightBelow + w.UpperLoad);
            L.WallsBelow.Add(w.WallIndex);
        }
    }

    void ObliqueWalls(TKeisanStreetData& L) const {
        // Index of this direction's share in an oblique wall's figures: 2 for the X lines, 1 for
        // the Y lines. BuildDirection uses the same index when it adds the shares, while Capacity
        // reads index 0 for the walls on the line.
        const int d = Dir == 0 ? 2 : 1;
        if (!Oblique) {
            // The storey's oblique walls that share in this direction, once
            // for every line.
            Oblique.emplace();
            const BuildingModel& m = Building;
            const TList_KeisanWall& walls = Root.Walls;
            for (int32_t i = 0; i < walls.Count(); ++i) {
                const TKeisanWall& w = *walls.GetItem(i);
                // Walls exactly along an axis are dropped here by their run coordinates; the test
                // below repeats this on the model's points with a tolerance that depends on the
                // wall's thickness.
                if (EqualEps(w.StartX, w.EndX, kEps) || EqualEps(w.StartY, w.EndY, kEps)) continue;
                // Model wall numbers start at 1, so this range check has to come before the wall's
                // record is read.
                if (w.WallIndex < 1 || w.WallIndex > m.Walls.Count()) continue;
                // A wall a millimetre off square stands on its axis's line.
                const TWallRec r = m.Walls[w.WallIndex];
                if (RunsAlongAxis(r.P1, r.P2, true, AlongAxisReach(r.Thickness)) || RunsAlongAxis(r.P1, r.P2, false, AlongAxisReach(r.Thickness)))
                    continue;
                if (m.Walls[w.WallIndex].FloorLo != Storey || w.GetApportionRatio(d) == 0) continue;
                // What is kept is the position in the run's walls, not the wall number; the loop
                // below reads it back with GetItem.
                Oblique->push_back(i);
            }
        }
        for (const int32_t i : *Oblique) {
            const TKeisanWall& w = *Root.Walls.GetItem(i);
            // The coordinates across the line: Y for the X lines, X for the Y lines. They are in
            // mm, hence the 0.001 before they are compared with the position in m.
            const double a = Dir == 0 ? w.StartY : w.StartX, b = Dir == 0 ? w.EndY : w.EndX;
            // An end on the line, a millimetre off it or not: within half the
            // wall's thickness, m.
            const double reach = AlongAxisReach(Building.Walls[w.WallIndex].Thickness) / 100 * 0.001;
            // One end on the line is enough, so a wall spanning two lines is listed on both, and
            // BuildDirection then gives each of them half. A wall with both ends near the same
            // line is still added to it once.
            if (LessEqEps(std::fabs(a * 0.001 - L.Position), reach, kEps) ||
                LessEqEps(std::fabs(b * 0.001 - L.Position), reach, kEps))
                L.ObliqueWalls.Add(w.WallIndex);
        }
    }

    // The positions in the run's walls of the walls numbered in Ids,
    // ascending, as a pass over the run's walls meets them.
    std::vector<int32_t> InRunOrder(const TList_Longint& Ids) const {
        // Several run walls may carry the same wall number, so the map keeps a list of positions
        // for each number.
        if (!Positions) {
            Positions.emplace();
            for (int32_t i = 0; i < Root.Walls.Count(); ++i) (*Positions)[Root.Walls.GetItem(i)->WallIndex].push_back(i);
        }
        std::vector<int32_t> at;
        for (int32_t k = 0; k < Ids.Count(); ++k) {
            const auto it = Positions->find(Ids.GetItem(k));
            if (it != Positions->end()) at.insert(at.end(), it->second.begin(), it->second.end());
        }
        // Sorting restores the run's order, and unique stops a repeated number from counting
        // twice. With wall 3 at positions 0 and 4 and wall 7 at 2, the numbers 7, 3, 7 collect 2,
        // 0, 4, 2 and end as 0, 2, 4. Numbers with no run wall have already dropped out.
        std::sort(at.begin(), at.end());
        at.erase(std::unique(at.begin(), at.end()), at.end());
        return at;
    }
    // Made at the first line and kept for the others: the run's walls do
    // not change while the lines are built.
    mutable std::optional<std::unordered_map<int32_t, std::vector<int32_t>>> Positions{};
    // Positions in the run's walls, for this storey and direction. An unset value means not
    // collected yet, whereas an empty list means the storey has none, so the walls are not
    // searched again for the next line.
    mutable std::optional<std::vector<int32_t>> Oblique{};

    // The lines' coordinates across them, in order, and the distance within
    // which an adjustment entered beside a line is the line's, as walls
    // gather onto it.
    std::vector<double> At{};
    // In 1/100 mm like At. BuildDirection must fill both before AdjustsOnLine or Projections runs,
    // as both look lines up through them.
    double Reach = 0;
    int Across() const { return Dir == 0 ? 1 : 0; }

    void AdjustsOnLine(int32_t Line, TKeisanStreetData& L) const {
        // An adjustment goes to the line that AdjustmentLine picks among all lines of the
        // direction, and counts if that is this one. Projections uses the same lookup to leave out
        // what a line has already taken, so the two must keep the same arguments or a load would
        // count twice or be lost. The adjustment must belong to a member on the floor above the
        // storey, which is the level the line carries.
        const auto& lists = Building.Lists;
        double sum = 0;
        for (int32_t k = 0; k < lists.AdjstPos.Count(); ++k) {
            const TAdjstPos& a = lists.AdjstPos.GetItem(k);
            if (MemberFloor(Building, a.Element) != Storey + 1) continue;
            if (AdjustmentLine(At, a.Pos, Across(), Reach) != Line) continue;
            sum += a.Value;
            L.PointAdjusts.Add(k);
        }
        for (int32_t k = 0; k < lists.AdjstLine.Count(); ++k) {
            const TAdjstLine& a = lists.AdjstLine.GetItem(k);
            if (MemberFloor(Building, a.Element) != Storey + 1) continue;
            if (AdjustmentLine(At, a.Seg.P1, a.Seg.P2, Across(), Reach) != Line) continue;
            sum += a.Value;
            L.LineAdjusts.Add(k);
        }
        L.SetWeightAdjust(sum);
    }

    // What lies beyond an outermost line on side Side.
    void Projections(const TSearchWallLine& S, int Side, TKeisanStreetData& L) const {
        // Side is compared with the sign LineSide gives for the line from A to B, so it depends on
        // the way the line runs and not just on its position. Each block below records the item's
        // number, its area or length beyond the line and, except for the adjustments, its weight;
        // the adjustments go into one sum set at the end.
        const BuildingModel& m = Building;
        const TPoint2D A{S.X1, S.Y1}, B{S.X2, S.Y2};
        const bool heavy = Work.Kouzou.HeavySnow;
        // Cuts the ring at the line, keeps the part on Side and returns its plan area in m².
        // Callers test the result with !(a > 0), which also drops a NaN.
        const auto beyond = [&](const TCutRing& Ring) { return CutRingArea(ClipToLineSide(Ring, A, B, Side)) * kToM2; };

        for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
            const TWallRec w = m.Walls[i];
            const TPoint2D p1 = w.P1, p2 = w.P2;
            // Just the walls running across the line are taken: for the X lines those of constant
            // X, within the reach allowed for a wall slightly off square.
            if (!EqualEps(Dir == 0 ? p1.X : p1.Y, Dir == 0 ? p2.X : p2.Y, kEps) &&
                !RunsAlongAxis(p1, p2, Dir == 1, AlongAxisReach(w.Thickness)))
                continue;
            // r is the fraction of the wall beyond the line. With one end beyond, it is that end's
            // distance from the line over the wall's length: a wall 364000 long that sticks out by
            // 91000 gives 0.25.
            const bool on1 = LineSide(A, B, p1) == Side, on2 = LineSide(A, B, p2) == Side;
            double r = 0;
            if (on1 && on2) r = 1;
            else if (on1 || on2)
                r = SafeDivide(LineDistance(A, B, on1 ? p1 : p2), std::hypot(p2.X - p1.X, p2.Y - p1.Y));
            if (r == 0) continue;
            const int kind = w.WallType, floor = w.FloorLo;
            // As in WallsOnLine, a wall of this storey hands over its upper half and a wall of the
            // storey above its lower half. The wall types that count differ between the two cases,
            // which cannot both hold because the floors differ.
            const bool below = floor == Storey && KindIn(kind, {0, 1, 2, 6});
            const bool above = floor == Storey + 1 && KindIn(kind, {0, 1, 3, 4, 5, 6, 8, 9});
            if (!below && !above) continue;
            const int32_t at = Root.Walls.IndexOfId(i);
            if (at < 0) continue;
            const TKeisanWall& k = *Root.Walls.GetItem(at);
            if (above) {
                L.WallProjAbove.Add(i);
                L.AddWallAreaAbove(k.LowerArea * r);
                L.AddWallWeightAbove(k.LowerLoad * r);
            } else {
                L.WallProjBelow.Add(i);
                L.AddWallAreaBelow(k.UpperArea * r);
                L.AddWallWeightBelow(k.UpperLoad * r);
            }
        }

        for (int32_t i = 1; i <= m.Rooms.Count(); ++i) {
            const TRoomRec room = m.Rooms[i];
            // A room on the floor above loads the line with its floor, a room of this storey with
            // its ceiling, so the two cases use different loads and lists.
            const bool floor = room.Floor == Storey + 1, ceiling = room.Floor == Storey;
            if (!floor && !ceiling) continue;
            const int32_t at = Root.Rooms.IndexOfId(i);
            if (at < 0) continue;
            TList_Point3D outline;
            RoomRing(room, outline);
            const double a = beyond(CutRing(outline));
            if (!(a > 0)) continue;
            const TKeisanRoom& k = *Root.Rooms.GetItem(at);
            if (floor) {
                L.FloorProj.Add(i);
                L.AddFloorArea(a);
                // Snow joins the seismic weight at 0.35 of its load, in heavy-snow areas alone.
                // For 2 m² with live load 0.6, floor load 0.8 and snow load 3 the weight is 2 ×
                // (0.6 + 0.8 + 1.05) = 4.9.
                L.AddFloorWeight(a * (k.LiveLoadSeismic + k.FloorLoad + (heavy ? 0.35 * k.SnowLoad : 0)));
            } else {
                L.CeilingProj.Add(i);
                L.AddCeilingArea(a);
                L.AddCeilingWeight(a * k.CeilingLoad);
            }
        }

        const auto& lists = m.Lists;
        // These lists count from 0 and their calculation records are found by that position,
        // unlike walls, rooms and roof faces, which count from 1.
        for (int32_t i = 0; i < lists.FlplBeamLoad.Count(); ++i) {
            const TFlplBeamLoad& f = lists.FlplBeamLoad.GetItem(i);
            const int32_t at = Root.FloorBeamLoads.IndexOfId(i);
            if (f.Storey != Storey + 1 || at < 0) continue;
            const double a = beyond(FloorBeamLoadCorners(f));
            if (!(a > 0)) continue;
            L.FloorBeamProj.Add(i);
            L.AddFloorBeamArea(a);
            L.AddFloorBeamWeight(a * Root.FloorBeamLoads.GetItem(at)->Load);
        }

        for (int32_t i = 0; i < lists.Nktn.Count(); ++i) {
            const TNktn& e = lists.Nktn.GetItem(i);
            const int32_t at = Root.EaveCeilings.IndexOfId(i);
            if (e.Storey != Storey + 1 || at < 0) continue;
            const TKeisanNktn& k = *Root.EaveCeilings.GetItem(at);
            // Each face is clipped by itself, so an eave ceiling with several faces beyond the
            // line appears in EaveProj once for each, in step with the areas and weights.
            for (int32_t p = 0; p < e.Faces.Count(); ++p) {
                const double a = beyond(FaceCutRing(e.Faces.Face(p)));
                if (!(a > 0)) continue;
                L.EaveProj.Add(i);
                L.AddEaveArea(a);
                // The area is measured in plan while the finish load lies on the slope, so
                // dividing by the cosine brings the load to plan area: at 60 degrees it doubles.
                L.AddEaveWeight(a * SafeDivide(k.FinishLoad, std::cos(k.SlopeAngle)));
            }
        }
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
            const TRoofFaceRec f = m.RoofFaces[i];
            if (f.Layer != 1 || f.Floor != Storey + 1) continue;
            const int32_t at = Root.RoofFaces.IndexOfId(i);
            if (at < 0) continue;
            const double a = beyond(RoofFaceRing(f));
            if (!(a > 0)) continue;
            const TKeisanRosu& k = *Root.RoofFaces.GetItem(at);
            const double c = std::cos(k.SlopeAngle);
            L.RoofProj.Add(i);
            L.AddRoofArea(a);
            // Finish and purlin loads follow the slope and are divided by its cosine; the snow
            // load is multiplied by the plan area as it stands.
            L.AddRoofWeight(a * (SafeDivide(k.FinishLoad, c) + SafeDivide(k.PurlinLoad, c) +
                                 (heavy ? 0.35 * k.SnowLoad : 0)));
        }

        double adjust = 0;
        for (int32_t i = 0; i < lists.AdjstPos.Count(); ++i) {
            const TAdjstPos& a = lists.AdjstPos.GetItem(i);
            if (MemberFloor(Building, a.Element) != Storey + 1 || LineSide(A, B, a.Pos) != Side) continue;
            if (AdjustmentLine(At, a.Pos, Across(), Reach) >= 0) continue;  // the line's own
            adjust += a.Value;
            L.PointAdjustProj.Add(i);
        }
        for (int32_t i = 0; i < lists.AdjstLine.Count(); ++i) {
            const TAdjstLine& a = lists.AdjstLine.GetItem(i);
            if (MemberFloor(Building, a.Element) != Storey + 1) continue;
            const int32_t at = Root.LineLoadAdjs.IndexOfId(i);
            if (at < 0 || AdjustmentLine(At, a.Seg.P1, a.Seg.P2, Across(), Reach) >= 0) continue;
            // Its part beyond the line, whichever way it runs: square across,
            // a millimetre off or along a balcony beam.
            double len = SegmentLengthOnSide(A, B, a.Seg.P1, a.Seg.P2, Side);
            if (!(len > 0)) continue;
            len *= kToM;
            // Beyond the line the load is the length outside times the unit load, unlike
            // AdjustsOnLine, which takes the entered value whole. A part of 182000 is 1.82 m and,
            // at a unit load of 0.5, adds 0.91.
            adjust += len * Root.LineLoadAdjs.GetItem(at)->UnitLoad;
            L.LineAdjustProj.Add(i);
            L.AddAdjustLineLength(len);
        }
        for (int32_t i = 0; i < lists.AdjstFace.Count(); ++i) {
            const TAdjstFace& a = lists.AdjstFace.GetItem(i);
            const int32_t at = Root.FaceLoadAdjs.IndexOfId(i);
            if (a.Storey != Storey + 1 || at < 0) continue;
            // The stored count is limited to the size of the vertex array, so the ring built from
            // it cannot read past the end.
            const int n = std::clamp<int>(a.VertexCount, 0, static_cast<int>(a.Vertices.size()));
            const double area = beyond(TCutRing(a.Vertices.begin(), a.Vertices.begin() + n));
            if (!(area > 0)) continue;
            adjust += area * Root.FaceLoadAdjs.GetItem(at)->UnitLoad;
            L.FaceAdjustProj.Add(i);
            L.AddAdjustFaceArea(area);
        }
        L.SetAdjustWeight(adjust);
    }

    // Face 3 (Ｘ(+)) and 1 for the X lines, 0 (Ｙ(+)) and 2 for the Y lines.
    int FaceOf(int Sense) const { return Dir == 0 ? (Sense == 0 ? 3 : 1) : (Sense == 0 ? 0 : 2); }

    // Projected area of the face pieces of the storey outside an outermost
    // line (Outer -1: below its position, +1 above it).
    void ElevAreas(const TSearchWallLine& S, int Outer, int Sense, TKeisanStreetData& L) const {
        const TList_WindMitsu* pieces = Faces[static_cast<size_t>(FaceOf(Sense))];
        // Without pieces for this face the line's areas stay as they were, and WindForce works
        // from those.
        if (!pieces) return;
        // The pieces stand on planes along X for the Y lines, along Y for the X lines.
        const int along = Dir == 0 ? 1 : 0;
        const double at = Dir == 0 ? S.Y1 : S.X1;
        for (int32_t i = 0; i < pieces->Count(); ++i) {
            const TWindMitsu& p = *pieces->GetItem(i);
            if (p.Storey != Storey) continue;
            const TCutRing ring = FaceCutRing(p.Outline, along);
            // The ring's first coordinate runs along the face, across the line, so the band keeps
            // what lies outside the line's position. A piece from 0 to 300000 and 200000 high,
            // with the first line at 100000, leaves 100000 × 200000, or 2 m².
            const double a = CutRingArea(Outer < 0 ? ClipToBand(ring, 0, -kInf, at) : ClipToBand(ring, 0, at, kInf)) *
                             kToM2;
            if (!(a > 0)) continue;
            // Tags 0 and 1 count as vertical area and tag 2 as sloping area, because WindForce may
            // give the two different coefficients. A piece with another tag adds nothing.
            if (p.FaceTag == 0 || p.FaceTag == 1) {
                L.SetVertElevArea(Sense, L.GetVertElevArea(Sense) + a);
                L.GetVertElevAreaNo(Sense)->Add(i);
            } else if (p.FaceTag == 2) {
                L.SetSlopeElevArea(Sense, L.GetSlopeElevArea(Sense) + a);
                L.GetSlopeElevAreaNo(Sense)->Add(i);
            }
        }
    }

    void WindForce(int Sense, TKeisanStreetData& L) const {
        // Reads the areas ElevAreas has left on the line, so it must run after it. With WindUseCf
        // the face's coefficient covers both areas, otherwise the sloping area takes the roof's
        // own: for q = 1, cf = 1.2, cr = 0.8, 10 m² vertical and 5 m² sloping the force is 18 or
        // 16.
        const TKeisanWindCa& wind = Root.Wind;
        const double q = wind.VelocityPressure, cr = wind.RoofCf;
        const double cf = wind.GetFaceData(FaceOf(Sense))->GetVerticalCf(Storey);
        const double v = L.GetVertElevArea(Sense), s = L.GetSlopeElevArea(Sense);
        L.SetLineWindForce(Sense, Env.WindUseCf ? q * cf * (v + s) : q * (cf * v + cr * s));
        L.SetLineWind1stMoment(Sense, L.GetLineWindForce(Sense) * L.Position);
    }

    // The walls of the line, each by whether it points along the line's
    // sense (its (+) figures) or against it.
    void Capacity(const TSearchWallLine& S, int Sense, TKeisanStreetData& L) const {
        // The unit of comparison is the line's direction, turned round for sense 1. A wall drawn
        // from right to left on a line running left to right has a negative dot product in sense 0
        // and gives its minus figures, then its plus figures in sense 1.
        const double ux = Sense == 0 ? S.X2 - S.X1 : S.X1 - S.X2, uy = Sense == 0 ? S.Y2 - S.Y1 : S.Y1 - S.Y2;
        double pa = 0, di = 0;
        for (int32_t j = 0; j < S.Walls.Count(); ++j) {
            const int32_t at = Root.Walls.IndexOfId(S.Walls.GetItem(j));
            if (at < 0) continue;
            const TKeisanWall& w = *Root.Walls.GetItem(at);
            // With the line's sense when it runs that way, a millimetre
            // off square or not.
            if ((w.EndX - w.StartX) * ux + (w.EndY - w.StartY) * uy > 0) {
                pa += w.GetEffAllowCapPlus(0), di += w.GetEffShearStiffPlus(0);
            } else {
                pa += w.GetEffAllowCapMinus(0), di += w.GetEffShearStiffMinus(0);
            }
        }
        // These calls replace the line's values, so the oblique shares can be added only after
        // this has run for both senses.
        L.SetLineAllowShearPa(Sense, pa);
        L.SetLineStiffDi(Sense, di);
        L.SetStiff1stMoment(Sense, L.GetLineStiffDi(Sense) * L.Position);
    }
};

double ListSum(const TList_Double& L) {
    double s = 0;
    for (int32_t i = 0; i < L.Count(); ++i) s += L.GetItem(i);
    return s;
}

void BuildDirection(TLineBuild& B, const TList_Point3D& Diaphragm, TList_SearchWallLine& Search) {
    // Lines are added to a copy, which goes back to the caller at the end. If the search found no
    // wall lines, no edge lines are made either and the direction stays empty.
    TList_SearchWallLine lines;
    lines.Assign(&Search);
    if (lines.Count() > 0 && Diaphragm.Count() > 0) {
        double xmin = kInf, ymin = kInf, xmax = -kInf, ymax = -kInf;
        for (int32_t i = 0; i < Diaphragm.Count(); ++i) {
            const TPoint3D& p = Diaphragm.Items()[i];
            xmin = std::min<double>(xmin, p.X), xmax = std::max<double>(xmax, p.X);
            ymin = std::min<double>(ymin, p.Y), ymax = std::max<double>(ymax, p.Y);
        }
        if (B.Dir == 0) {
            // The search's lines are taken to be in ascending order. With lines at Y 91000 and
            // 728000 and a diaphragm from 0 to 728000, an edge line is added at 0 and none at the
            // top. It is appended and then sorted to the front, so that the next test still finds
            // the topmost line last.
            if (LessEps(ymin, lines.GetItem(0)->Y1, kEps)) {
                lines.AddLine(-1, -1, xmin, ymin, xmax, ymin);
                lines.Sort(1);
            }
            if (LessEps(lines.GetItem(lines.Count() - 1)->Y2, ymax, kEps)) lines.AddLine(-1, -1, xmin, ymax, xmax, ymax);
        } else {
            if (LessEps(xmin, lines.GetItem(0)->X1, kEps)) {
                lines.AddLine(-1, -1, xmin, ymin, xmin, ymax);
                lines.Sort(0);
            }
            if (LessEps(lines.GetItem(lines.Count() - 1)->X2, xmax, kEps)) lines.AddLine(-1, -1, xmax, ymin, xmax, ymax);
        }
    }
    TList_KeisanStreetData& out =
        B.Dir == 0 ? *B.Root.StreetCalc.GetLinesX(B.Storey) : *B.Root.StreetCalc.GetLinesY(B.Storey);
    // The list may already hold lines, so the second pass starts here and does not add oblique
    // shares to earlier ones again.
    const int32_t first = out.Count();
    const int32_t n = lines.Count();
    // The positions of all lines, edge lines included, must be known before the first one is
    // built, because an adjustment is matched against the whole set.
    B.At.clear();
    for (int32_t i = 0; i < n; ++i) B.At.push_back(B.Dir == 0 ? lines.GetItem(i)->Y1 : lines.GetItem(i)->X1);
    B.Reach = B.Env.WallLineDist * 100;
    for (int32_t i = 0; i < n; ++i) {
        const TSearchWallLine& s = *lines.GetItem(i);
        auto own = std::make_unique<TKeisanStreetData>(B.Root.RoundingMode);
        TKeisanStreetData& l = *own;
        // The list takes ownership here, yet l is filled afterwards, which relies on the record
        // staying at the same address after the move.
        out.Add(std::move(own));
        l.SetPosition((B.Dir == 0 ? s.Y1 : s.X1) * kToM);
        B.WallsOnLine(s, l);
        B.ObliqueWalls(l);
        B.AdjustsOnLine(i, l);
        // -1 the first line, +1 the last; the cross-product sign of "beyond"
        // runs the other way for the Y lines.
        int side = i == 0 ? -1 : (i == n - 1 ? 1 : 0);
        // Keeps the side in order of position for ElevAreas before it is turned for the Y lines.
        // Seen along +X, larger Y lies to the left and the cross product is positive; seen along
        // +Y, larger X lies to the right and it is negative.
        const int outer = side;
        if (B.Dir == 1) side = -side;
        if (side != 0) B.Projections(s, side, l);
        // Starts from the adjustments beyond the line and adds the weight lists filled by
        // Projections. An inner line skips Projections, so nothing is collected for it there.
        double projection = l.AdjustWeight;
        for (const TList_Double* v : {&l.WallWeightAbove, &l.WallWeightBelow, &l.FloorWeight, &l.FloorBeamWeight,
                                      &l.CeilingWeight, &l.EaveWeight, &l.RoofWeight})
            projection += ListSum(*v);
        l.SetProjectionWeight(projection);
        l.SetLineWeight(l.WeightAbove + l.WeightBelow + l.WeightAdjust + l.ProjectionWeight);
        l.SetLineWeightMoment(l.LineWeight * l.Position);
        for (int k = 0; k < 2; ++k) {
            if (outer != 0) B.ElevAreas(s, outer, k, l);
            B.WindForce(k, l);
            B.Capacity(s, k, l);
        }
    }
    // A separate pass, because CountContaining is right only once every line has its list of
    // oblique walls. A wall found on two lines gives half its capacity and stiffness to each, so a
    // capacity of 6 becomes 3 and 3; on a single line it counts in full.
    const int d = B.Dir == 0 ? 2 : 1;
    for (int32_t i = first; i < out.Count(); ++i) {
        TKeisanStreetData& l = *out.GetItem(i);
        for (int32_t j = 0; j < l.ObliqueWalls.Count(); ++j) {
            const int32_t id = l.ObliqueWalls.GetItem(j);
            const int32_t at = B.Root.Walls.IndexOfId(id);
            if (at < 0) continue;
            const TKeisanWall& w = *B.Root.Walls.GetItem(at);
            const double share = out.CountContaining(id) > 1 ? 0.5 : 1;
            l.SetLineAllowShearPa(0, l.GetLineAllowShearPa(0) + w.GetEffAllowCapPlus(d) * share);
            l.SetLineStiffDi(0, l.GetLineStiffDi(0) + w.GetEffShearStiffPlus(d) * share);
            l.SetLineAllowShearPa(1, l.GetLineAllowShearPa(1) + w.GetEffAllowCapMinus(d) * share);
            l.SetLineStiffDi(1, l.GetLineStiffDi(1) + w.GetEffShearStiffMinus(d) * share);
            // Capacity formed this moment from the stiffness without the oblique walls, so it is
            // formed again after each share.
            for (int k = 0; k < 2; ++k) l.SetStiff1stMoment(k, l.GetLineStiffDi(k) * l.Position);
        }
    }
    Search.Assign(&lines);
}

}  // namespace

// Fills the storey's X and Y line records in Root and hands back LinesX and LinesY with the edge
// lines added. Each direction has its own builder, since the cached oblique walls and the line
// coordinates of one do not fit the other.
void CalcAxisCheck1(const BuildingModel& Building, int32_t Storey, const TList_Point3D& Diaphragm,
                    TList_SearchWallLine& LinesY, TList_SearchWallLine& LinesX, const TWindMitsuFaces& Faces,
                    const TDataWorkFile& Work, TList_KeisanWarning&, TKeisanMain& Root, const TKeisanEnv& Env) {
    // The driver keeps diaphragm outlines up to level 5 and refuses five
    // storeys, so the edge lines of a fifth storey never come up.
    TLineBuild x{Building, Storey, 0, Faces, Work, Root, Env};
    BuildDirection(x, Diaphragm, LinesX);
    TLineBuild y{Building, Storey, 1, Faces, Work, Root, Env};
    BuildDirection(y, Diaphragm, LinesY);
}
