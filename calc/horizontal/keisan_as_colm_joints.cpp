/*
 * Builds a joint record for a column in one storey, works out the tension its two ends must hold
 * and compares tension and shear with the capacity of those ends. CalcColumnJoints appends the
 * record with its loads, end capacities and adjoining walls; CalcColumnJoints2 later finds it by
 * member and storey, fills the tension by the chosen method and has CheckColumnJointDirection
 * store values and warnings. The passes share the ColmJoints list of TKeisanMain, so the first
 * must be complete for a storey before the second starts on it. The second has to go from the top
 * storey down, because three of its methods read shares and forces left in the records above.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_member_meeting.h"
#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/horizontal/keisan_as_joints.h"
#include "calc/common/post_side_walls.h"
#include "calc/horizontal/keisan_nvalue_check.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/masters/general_masters.h"
#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/geometry_routines.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/post_faces.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "core/masters/master_columns.h"

namespace {

// One tolerance serves forces, lengths, coordinates and check ratios alike, so what it allows
// depends on the unit of the values compared.
constexpr double kEps = 1e-4;
// Added to a wall's number to form the wall id of a joint record, and taken off again before
// CalcWall. The targets of the section checks are decoded with OfsAddress(kBaseWall, 0) instead.
constexpr int32_t kWallBase = 19000000;
// A hold-down's id is this plus its position counted from 1, so the third one is 22000003.
constexpr int32_t kHoldDownBase = 22000000;
// Stands in for a result that is not finite. CalcTensionCounterweight compares with it exactly, so
// it must be stored unaltered.
constexpr double kFloatError = 9999999;

bool Eq(double A, double B) { return EqualEps(A, B, kEps); }

// Holds only for a column's address; ColumnAt tests the base before it relies on the number.
int32_t ColumnNumber(int32_t OfsIndex) { return OfsIndex - OfsAddress(kBaseColumn, 0); }

// Looks the wall up by its model number, as not every wall needs a calculation record. The answer
// is null when there is none, and callers have to allow for that.
const TKeisanWall* CalcWall(const TKeisanMain& Root, int32_t Wall) {
    const int32_t at = Root.Walls.IndexOfId(Wall);
    return at < 0 ? nullptr : Root.Walls.GetItem(at);
}

// Throughout, direction 0 is X and 1 is Y, while sense 0 is plus and 1 is minus. The references
// point into the joint and are valid only as long as it is.
TColmJointData& DirData(TColmJoint& J, int D) { return D == 0 ? *J.DataX : *J.DataY; }
TColmJointDataPM& SensePM(TColmJointData& D, int J) { return J == 0 ? *D.Plus : *D.Minus; }
// Direction index of the calculation walls: X → 2, Y → 1.
int WallDirIndex(int D) { return D == 0 ? 2 : 1; }

// The column's height span within one storey, against which the heights of the walls are tested.
struct TColumnRange {
    double Bottom = 0, Top = 0;
};

// Makes one wall's record for both load senses and gives it to the list of its side. G is 0
// without a brace, 3 with both, and 1 or 2 for a single one. Followed through kind and connection,
// G 1 puts the reduction at the head in both senses and on either side of the column, and G 2 puts
// it at the foot. G 3 on the plus side gives cmu at the head in the plus sense and at the foot in
// the minus sense.
void AddColumnWall(TCalcRun& Run, int D, bool PlusSide, int32_t Wall, const TKeisanWall& CW, uint8_t G,
                   TColmJointData& Data) {
    auto rec = std::make_unique<TColmJointWall>(Run.Root.RoundingMode);
    TColmJointWall& w = *rec;
    const int dir = WallDirIndex(D);
    w.SetWallOfsIndex(Wall + kWallBase);
    w.SetShareRatio(CW.GetApportionRatio(dir));
    const double hl = SafeDivide(CW.CentreHeight, CW.Length);
    // Falls as the wall gets taller for its length: a ratio of 1 gives 0.6, a ratio of 2 gives
    // 0.2. From 2.5 on it is held at 0, since a negative factor would take shear away from the
    // joint's sum.
    const double cmu = std::max(0.0, 1 - 0.4 * hl);
    for (int j = 0; j < 2; ++j) {
        uint8_t kind = 0;
        if (G == 1) kind = PlusSide ? (j == 0 ? 1 : 2) : (j == 0 ? 2 : 1);
        else if (G == 2) kind = PlusSide ? (j == 0 ? 2 : 1) : (j == 0 ? 1 : 2);
        else if (G == 3) kind = 3;
        // The connection mirrors between the sides and between the senses, so a load reversed on
        // one side looks like the same load on the other.
        uint8_t connection = 0;
        if (G != 0) connection = PlusSide ? (j == 0 ? 2 : 1) : (j == 0 ? 1 : 2);
        w.SetBraceKind(j, kind);
        w.SetBraceConnection(j, connection);
        double foot = 0, head = 0;
        // With this setting on, both factors stay 0, the walls add no required shear and the shear
        // value cannot rise above 0.
        if (!Run.Env.SujiMetalBeam) {
            if (kind == 1 || kind == 3) {
                if (connection == 1) foot = cmu;
                else if (connection == 2) head = cmu;
            } else if (kind == 2) {
                if (connection == 1) head = 1;
                else if (connection == 2) foot = 1;
            }
        }
        w.SetReductionCmuFoot(j, foot);
        w.SetReductionCmuHead(j, head);
        w.SetShearQ(j, j == 0 ? CW.GetAllowCapPlus(dir) : CW.GetAllowCapMinus(dir));
        w.SetWallRatio(j, j == 0 ? CW.GetWallMultPlus(dir) : CW.GetWallMultMinus(dir));
        // Multiplies the record's own stored figures, so the share and the wall ratio must be set
        // before this.
        w.SetEffectiveWallRatio(j, w.GetWallRatio(j) * w.ShareRatio);
    }
    (PlusSide ? Data.WallsPlus : Data.WallsMinus).Add(std::move(rec));
}

// Sums the walls of each side per sense and overwrites the earlier totals, so it has to follow the
// last AddColumnWall of the direction.
void SumColumnJointWalls(const TKeisanMain& Root, TColmJointData& Data) {
    for (int j = 0; j < 2; ++j) {
        struct TSums {
            double Eff = 0, Q = 0, QPerL = 0, L = 0, QFoot = 0, QHead = 0;
        };
        auto sum = [&](const TList_ColmJointWall& List) {
            TSums s;
            for (int32_t i = 0; i < List.Count(); ++i) {
                const TColmJointWall& w = *List.GetItem(i);
                const TKeisanWall* cw = CalcWall(Root, w.WallOfsIndex - kWallBase);
                // Wall lengths are in millimetres and the sums in metres. A wall without a
                // calculation record counts with length 0.
                const double lw = cw ? cw->Length / 1000 : 0;
                const double q = w.GetShearQ(j);
                s.Eff += w.GetEffectiveWallRatio(j);
                s.Q += q;
                // Summed wall by wall, because the length stored below is derived from this and
                // not from the plain total of lengths.
                s.QPerL += SafeDivide(q, lw);
                s.L += lw;
                // Only walls with a brace load the joint in shear; the others count for tension
                // alone.
                if (w.GetBraceKind(j) != 0) {
                    s.QFoot += q * w.GetReductionCmuFoot(j);
                    s.QHead += q * w.GetReductionCmuHead(j);
                }
            }
            return s;
        };
        const TSums minus = sum(Data.WallsMinus), plus = sum(Data.WallsPlus);
        TColmJointDataPM& pm = SensePM(Data, j);
        pm.SetNWallRatioMinus(minus.Eff);
        pm.SetNWallRatioPlus(plus.Eff);
        // In the plus sense the minus side is the load side and the plus side the opposite one;
        // the minus sense swaps them. CalcTensionFrameModel sorts its walls the same way.
        const TSums& load = j == 0 ? minus : plus;
        const TSums& opposite = j == 0 ? plus : minus;
        pm.SetLoadSideWallQa(load.Q);
        pm.SetOppositeWallQa(opposite.Q);
        // The length that makes total shear over length equal the sum of the walls' own shear per
        // metre. Shear 4 over 1 m and 4 over 2 m gives 8 / (4 + 2) = 1.33 m, not 3 m. Without
        // shear there is nothing to weight by, so the plain sum of lengths is taken.
        auto length = [](const TSums& s) { return Eq(s.Q, 0) ? s.L : SafeDivide(s.Q, s.QPerL); };
        pm.SetLoadSideWallLength(length(load));
        pm.SetOppositeWallLength(length(opposite));
        // Index 0 is the foot and 1 the head, the order in which CheckColumnJointDirection goes
        // through the ends.
        pm.SetRequiredQN(0, minus.QFoot + plus.QFoot);
        pm.SetRequiredQN(1, minus.QHead + plus.QHead);
    }
}

// Tests the candidate walls against each side of the column, files those that meet it by direction
// and side, and then sums them. The index only shortens the list of candidates; with or without it
// the same tests decide.
void CollectColumnJointWalls(TCalcRun& Run, int32_t Storey, const TColmRec& C, const TBuzaiInfoRec& Info,
                             bool FootThrough, bool HeadThrough, TColmJoint& Joint, const TColumnWallIndex* Index) {
    const BuildingModel& m = Run.Building;
    TColumnRange range;
    // Where the column passes through a level its span is cut at that floor; at a real end the
    // member's own height counts.
    range.Bottom = FootThrough ? CalcFloorLevel(m, Storey) : static_cast<double>(Info.ZTopS);
    range.Top = HeadThrough ? CalcFloorLevel(m, Storey + 1) : static_cast<double>(Info.ZTopE);
    // The sides by the plan's compass on the outline square to it: the
    // walls meet the post by their own directions at any angle.
    const auto o = PostSideOutline(C);
    const TPoint2D centre{C.Pos.X, C.Pos.Y};
    std::vector<int32_t> walls;
    if (Index) {
        double x0 = o[0].X, x1 = x0, y0 = o[0].Y, y1 = y0;
        // The index takes an upright box, so a turned outline is widened to the box around it.
        for (const TPoint2D& p : o) x0 = std::min(x0, p.X), x1 = std::max(x1, p.X), y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
        Index->WallsNear(x0, y0, x1, y1, walls);
    } else {
        for (int32_t i = 1; i <= m.Walls.Count(); ++i) walls.push_back(i);
    }
    for (int d = 0; d < 2; ++d) {
        TColmJointData& data = DirData(Joint, d);
        for (int f = 0; f < 2; ++f) {
            const bool plusSide = f == 0;
            const TPostFace face = PostFaceOfSense(d, plusSide);
            for (const int32_t i : walls) {
                const TKeisanWall* cw = CalcWall(Run.Root, i);
                if (!cw) continue;
                const TWallRec r = m.Walls[i];
                // The wall's levels come from its floors, each shifted by the wall's own offset.
                const double bottom = CalcLevelHeight(Run.Building, r.FloorLo) + r.Z1,
                             top = CalcLevelHeight(Run.Building, r.FloorHi) + r.Z2;
                if (!Val_Range(8, top, bottom, range.Top, range.Bottom, 0)) continue;
                // Calculation walls are in millimetres and the model in hundredths of one, hence
                // the factor.
                const TPoint2D s{cw->StartX * 100, cw->StartY * 100}, e{cw->EndX * 100, cw->EndY * 100};
                const TWallAtPost at = WallAtPostSide(o, centre, face, s, e, Run.Env.WallSlant, r.Thickness / 2);
                bool startFlag = at == TWallAtPost::Start, endFlag = at == TWallAtPost::End;
                if (!startFlag && !endFlag) continue;
                // The flags below are told apart by the wall's start and end, so a wall running
                // backward needs its two ends exchanged first.
                if (IsBackwardDirection(r.P1.X, r.P1.Y, r.P2.X, r.P2.Y)) std::swap(startFlag, endFlag);
                const Cardinal flags = r.Flags;
                const bool s1 = (flags & (2048u | 8192u)) != 0, s2 = (flags & (4096u | 16384u)) != 0;
                // With one flag pair set, g is 2 when that pair belongs to the end at this column
                // and 1 when it belongs to the far end. A wall with only s1 set gives 2 to the
                // column at its start, which AddColumnWall turns into shear at the foot, and 1 to
                // the column at its end, which becomes shear at the head.
                uint8_t g = 0;
                if (s1 && s2) g = 3;
                else if (s1) g = startFlag ? 2 : 1;
                else if (s2) g = endFlag ? 2 : 1;
                AddColumnWall(Run, d, plusSide, i, *cw, g, data);
            }
        }
        SumColumnJointWalls(Run.Root, data);
    }
}

}  // namespace

// A wall gets a flag at a column only when its start projects strictly onto
// a face edge with its ends on both sides of that edge's line (so the start
// lies within the wall's length of the edge), or when one of its ends lies
// in the footprint by the angle sum, which answers 0 beyond 1,000 units of
// the footprint's box. So the walls are found by their starts, within the
// longest wall's length and those 1,000 units of the footprint.
TColumnWallIndex::TColumnWallIndex(const TCalcRun& Run) {
    double longest = 0;
    fGrid.Reserve(Run.Building.Walls.Count());
    for (int32_t i = 1; i <= Run.Building.Walls.Count(); ++i) {
        const TKeisanWall* cw = CalcWall(Run.Root, i);
        if (!cw) continue;
        const double sx = cw->StartX * 100, sy = cw->StartY * 100, ex = cw->EndX * 100, ey = cw->EndY * 100;
        const double length = std::hypot(ex - sx, ey - sy);
        // WallsNear turns the grid's item numbers back into walls through this list, so each wall
        // pushed here needs exactly one Add below, even one without a finite length.
        fWalls.push_back(i);
        if (!std::isfinite(length)) {
            // The grid answers an inverted box to every query.
            fGrid.Add({1, 1}, {0, 0});
            // Left before the maximum is taken, because one infinite length would make the reach
            // infinite for every query.
            continue;
        }
        longest = std::max(longest, length);
        fGrid.Add({sx, sy}, {sx, sy});
    }
    // In model units: a longest wall of 3,640 mm is 364,000, which gives a reach of 365,001.
    fReach = longest + 1001;
    fGrid.Build();
}

// Answers with every wall that could meet the box and usually some that do not, so the caller
// still has to test each one. Walls is emptied first and can be reused between calls. The hits
// pass through fNear, which belongs to the index although the method is const, so calls on one
// index must not overlap.
void TColumnWallIndex::WallsNear(double X0, double Y0, double X1, double Y1, std::vector<int32_t>& Walls) const {
    // Rounding of the coordinates, far inside the reach's own 1,001 units.
    const double r = fReach + 1e-9 * (std::fabs(X0) + std::fabs(X1) + std::fabs(Y0) + std::fabs(Y1));
    fGrid.Query({X0 - r, Y0 - r}, {X1 + r, Y1 + r}, fNear);
    Walls.clear();
    for (const int32_t k : fNear) Walls.push_back(fWalls[static_cast<size_t>(k)]);
}

namespace {

// Column numbers run from 1 to Count. C is written only on success, so a caller must not read it
// after false.
bool ColumnAt(const BuildingModel& Building, int32_t OfsIndex, TColmRec& C) {
    const int32_t n = ColumnNumber(OfsIndex);
    if (OfsBaseOf(OfsIndex) != kBaseColumn || n < 1 || n > Building.Columns.Count()) return false;
    C = Building.Columns[n];
    return true;
}

// ---- required tension ----

// The upper columns of a method record: the joints of the storey above
// whose targets take this column.
template <class TShare>
void CollectUpperColumns(const TKeisanMain& Root, int32_t Storey, int32_t Column,
                         TShare* (*Record)(TColmJoint&), TShare& Own, const std::vector<int32_t>* Indexed) {
    // Emptied first, so calculating a column again does not list its upper columns twice.
    Own.UpperColumns.Clear();
    // A TUpperShareIndex has already done the search below for all columns at once. Both ways name
    // an upper joint once, however often its shares repeat the column.
    if (Indexed) {
        for (const int32_t c : *Indexed) Own.UpperColumns.Add(c);
        return;
    }
    for (int32_t i = 0; i < Root.ColmJoints.Count(); ++i) {
        TColmJoint& j = *Root.ColmJoints.GetItem(i);
        // The shares of the storey above are read here, so that storey must have been calculated
        // already.
        if (j.Storey != Storey + 1) continue;
        if (Record(j)->ShareColumns.IndexOf(Column) >= 0) Own.UpperColumns.Add(ColumnNumber(j.OfsIndex));
    }
}

// The ratio with which an upper record passes its tension to the column:
// the last matching target, 1 when none.
template <class TShare>
double UpperRatio(const TShare& Upper, int32_t Column) {
    double ratio = 1;
    for (int32_t i = 0; i < Upper.ShareColumns.Count(); ++i)
        if (Upper.ShareColumns.GetItem(i) == Column) ratio = Upper.ShareRatios.GetItem(i);
    return ratio;
}

// The height in metres that turns shear per metre into an axial force: the tallest wall on either
// side, or the storey height when there is no wall. A storey height of 280,000 model units becomes
// 2.8. Walls without a calculation record count as 0.
double DirectionHeight(const BuildingModel& Building, const TKeisanMain& Root, int32_t Storey, TColmJointData& Data) {
    const int32_t count = Data.WallsMinus.Count() + Data.WallsPlus.Count();
    if (count == 0) return CalcStoreyHeight(Building, Storey) / 100 / 1000;
    double h = 0;
    for (const TList_ColmJointWall* list : {&Data.WallsMinus, &Data.WallsPlus})
        for (int32_t i = 0; i < list->Count(); ++i) {
            const TKeisanWall* cw = CalcWall(Root, list->GetItem(i)->WallOfsIndex - kWallBase);
            h = std::max(h, cw ? cw->TopToTopHeight : 0.0);
        }
    return h / 1000;
}

// Passed as function pointers, these let CollectUpperColumns and UpperTension serve the records of
// both methods.
TColmJointNeedTNomalWay* NomalOf(TColmJoint& J) { return J.NeedTNomal.get(); }
TColmJointNeedTNValWay* NValOf(TColmJoint& J) { return J.NeedTNVal.get(); }

// Adds up what the upper columns hand down in the same direction and sense, each tension times its
// ratio to this column. An upper tension of 3.0 shared at 0.6 and one of 1.0 passed on whole give
// 2.8. The stored tension above already contains what came from higher up, so reading one storey
// is enough.
template <class TWay>
double UpperTension(const TKeisanMain& Root, int32_t Storey, int32_t Column, const TWay& Own,
                    TWay* (*Record)(TColmJoint&), int D, int J) {
    double sum = 0;
    for (int32_t i = 0; i < Own.UpperColumns.Count(); ++i) {
        const int32_t at = Root.ColmJoints.IndexOfIdAndFlag(OfsAddress(kBaseColumn, Own.UpperColumns.GetItem(i)),
                                                            static_cast<uint8_t>(Storey + 1));
        // An upper column without a joint record hands nothing down.
        if (at < 0) continue;
        TWay& upper = *Record(*Root.ColmJoints.GetItem(at));
        const auto& xy = D == 0 ? *upper.DirX : *upper.DirY;
        const auto& pm = J == 0 ? *xy.Plus : *xy.Minus;
        sum += UpperRatio(upper, Column) * pm.TensionT;
    }
    return sum;
}

// Tension from the difference in wall shear per metre: difference times height times the factor B,
// plus the tension from above, less the held-down load. With 5.0 per metre on the opposite side
// only, a height of 2.8 and B of 0.5, the storey gives 7.0; a load of 4.0 and nothing from above
// leaves 3.0 required. Upper may be null, at the cost of a search through all joints.
void CalcTensionNValueBased(TCalcRun& Run, int32_t Storey, int32_t Column, bool FootThrough, TColmJoint& Joint,
                            const TUpperShareIndex* Upper) {
    TColmJointNeedTNomalWay& way = *Joint.NeedTNomal;
    way.SetPressEffectB(Joint.OutCorner ? 0.8 : 0.5);
    TList_Longint targets;
    TList_Double ratios;
    // Where this column's own tension goes in the storey below, kept in the record for the columns
    // there to find.
    DistributeColumnTension(Run.Building, Column, FootThrough, targets, ratios);
    way.ShareColumns.Clear(), way.ShareRatios.Clear();
    for (int32_t i = 0; i < targets.Count(); ++i) way.AddShare(targets.GetItem(i), ratios.GetItem(i));
    CollectUpperColumns(Run.Root, Storey, Column, &NomalOf, way, Upper ? &Upper->Nomal(Column) : nullptr);
    for (int d = 0; d < 2; ++d) {
        TColmJointData& data = DirData(Joint, d);
        TColmJointNeedTNomalWayXY& xy = d == 0 ? *way.DirX : *way.DirY;
        xy.SetBeamTopGap(DirectionHeight(Run.Building, Run.Root, Storey, data));
        for (int j = 0; j < 2; ++j) {
            const TColmJointDataPM& pm = SensePM(data, j);
            TColmJointNeedTNomalWayPM& out = j == 0 ? *xy.Plus : *xy.Minus;
            // Equal shear per metre on both sides cancels out, so a column between like walls gets
            // no tension from its own storey.
            out.SetDQa(SafeDivide(pm.OppositeWallQa, pm.OppositeWallLength) -
                       SafeDivide(pm.LoadSideWallQa, pm.LoadSideWallLength));
            out.SetStoreyT(out.DQa * xy.BeamTopGap * way.PressEffectB);
            out.SetUpperT(UpperTension(Run.Root, Storey, Column, way, &NomalOf, d, j));
            out.SetTensionT(out.StoreyT + out.UpperT);
            // The load comes off only in the required value. The tension handed down stays whole,
            // and the storey below takes off its own load.
            out.SetRequiredTN(out.TensionT - Joint.HoldDownN);
        }
    }
}

// Tension by N values: wall ratio difference times B, plus the upper tension, less L, then scaled
// by height and 1960. With a difference of 4, B of 0.5, nothing from above and L of 0.6, N is 1.4;
// a height of 2.8 makes the required tension 1.4 * 2.8 * 1960 = 7683.2.
void CalcTensionNValue(TCalcRun& Run, int32_t Storey, int32_t Column, bool FootThrough, const TColmRec& C,
                       const TList_Point3D& FloorAbove, TColmJoint& Joint,
                       const TUpperShareIndex* Upper) {
    TColmJointNeedTNValWay& way = *Joint.NeedTNVal;
    const bool corner = Joint.OutCorner != 0;
    way.SetPressEffectB(corner ? 0.8 : 0.5);
    const int32_t top = Run.StoreyCount();
    // The class grows with the storeys above: in a building of three, storey 3 gives 1, storey 2
    // gives 2 and storey 1 gives 3. A post that is not under the floor above drops one class.
    // Class 1 is never lowered, which keeps the table index below at 0 or more.
    int cls = Storey >= top ? 1 : Storey == top - 1 ? 2 : 3;
    if (cls > 1) {
        if (!PostUnderOutline(C, FloorAbove)) --cls;
    }
    static constexpr double kL[2][3] = {{0.6, 1.6, 2.6}, {0.4, 1.0, 1.6}};
    // The first row is for ordinary columns, the second for corners, where less load holds the
    // column down.
    way.SetPressForceL(kL[corner ? 1 : 0][cls - 1]);
    TList_Longint targets;
    TList_Double ratios;
    DistributeColumnTension(Run.Building, Column, FootThrough, targets, ratios);
    way.ShareColumns.Clear(), way.ShareRatios.Clear();
    for (int32_t i = 0; i < targets.Count(); ++i) way.AddShare(targets.GetItem(i), ratios.GetItem(i));
    CollectUpperColumns(Run.Root, Storey, Column, &NValOf, way, Upper ? &Upper->NVal(Column) : nullptr);
    for (int d = 0; d < 2; ++d) {
        TColmJointData& data = DirData(Joint, d);
        TColmJointNeedTNValWayXY& xy = d == 0 ? *way.DirX : *way.DirY;
        xy.SetBeamTopGap(DirectionHeight(Run.Building, Run.Root, Storey, data));
        for (int j = 0; j < 2; ++j) {
            const TColmJointDataPM& pm = SensePM(data, j);
            TColmJointNeedTNValWayPM& out = j == 0 ? *xy.Plus : *xy.Minus;
            // The two senses are mirror images: ratios of 4 on the plus side and 1 on the minus
            // side give 3 and -3. A negative value lowers what comes from above.
            out.SetWallRatioDiffA(j == 0 ? pm.NWallRatioPlus - pm.NWallRatioMinus
                                         : pm.NWallRatioMinus - pm.NWallRatioPlus);
            out.SetStoreyT(out.WallRatioDiffA * way.PressEffectB);
            out.SetUpperT(UpperTension(Run.Root, Storey, Column, way, &NValOf, d, j));
            out.SetTensionT(out.StoreyT + out.UpperT);
            // L is taken off for this storey only; the tension passed down is the one before it.
            out.SetNValue(out.TensionT - way.PressForceL);
            out.SetRequiredTN(out.NValue * xy.BeamTopGap * 1960);
        }
    }
}

// ---- 旧詳細計算法 ----

// Faces of a column: 7 側面0, 8 側面90, 9 側面180, 10 側面270.
uint8_t OppositeFace(uint8_t F) { return F == 7 ? 9 : F == 9 ? 7 : F == 8 ? 10 : F == 10 ? 8 : 0; }

// The distance in millimetres. Both numbers must be valid columns, as nothing is tested here.
double ColumnDistance(const BuildingModel& Building, int32_t A, int32_t B) {
    const BuildingModel& m = Building;
    const TColmRec a = m.Columns[A], b = m.Columns[B];
    return Pt_Dist(a.Pos.X, a.Pos.Y, b.Pos.X, b.Pos.Y) / 100;
}

// The first wall connected on the face of a checked column.
int32_t FaceWall(const TKeisanMain& Root, int32_t ColumnOfs, uint8_t Face) {
    // The answer is the wall's address, not its number, or -1 when the column has no section check
    // or no wall on that face.
    const int32_t at = Root.SectionChecks.IndexOfId(ColumnOfs);
    if (at < 0) return -1;
    const TDSantei& s = *Root.SectionChecks.GetItem(at);
    for (int32_t i = 0; i < s.Connects.Count(); ++i) {
        const TDSanteiConnect& c = *s.Connects.GetItem(i);
        if (c.OwnFace == Face && OfsBaseOf(c.TargetOfsIndex) == kBaseWall) return c.TargetOfsIndex;
    }
    return -1;
}

// From a column over its orthogonal wall on the face: the column at the
// wall's other end and the distance [mm], when within half the wall's
// effective panel height.
int32_t OrthoColumn(const BuildingModel& Building, const TKeisanMain& Root, int32_t Column, uint8_t Face,
                    double& Distance) {
    // Set before any exit, because CalcTensionCounterweight uses the distance without looking at
    // the result when it asks for the second column.
    Distance = 0;
    const int32_t wallOfs = FaceWall(Root, OfsAddress(kBaseColumn, Column), Face);
    if (wallOfs < 0) return -1;
    const TKeisanWall* cw = CalcWall(Root, wallOfs - OfsAddress(kBaseWall, 0));
    // Panel type 2, which CalcTensionCounterweight counts as a brace, does not serve as an
    // orthogonal wall, nor does a wall without bearing strength.
    if (!cw || cw->StrengthKind1 == kStrengthNonBearing || cw->PanelWallType1 == 2) return -1;
    const double half = std::max(cw->PanelEffHeight1, cw->PanelEffHeight2) / 2;
    // Written as a negation so that a height that is not a number is turned away too.
    if (!(half > 0)) return -1;
    const uint8_t opposite = OppositeFace(Face);
    for (int32_t i = 0; i < Root.SectionChecks.Count(); ++i) {
        const TDSantei& s = *Root.SectionChecks.GetItem(i);
        if (OfsBaseOf(s.OfsIndex) != kBaseColumn || s.OfsIndex == OfsAddress(kBaseColumn, Column)) continue;
        bool found = false;
        for (int32_t k = 0; k < s.Connects.Count() && !found; ++k) {
            const TDSanteiConnect& c = *s.Connects.GetItem(k);
            // The column at the other end has the same wall on its opposite face; a wall on face 7
            // here is on face 9 there.
            found = c.OwnFace == opposite && c.TargetOfsIndex == wallOfs;
        }
        if (!found) continue;
        const int32_t other = ColumnNumber(s.OfsIndex);
        const double d = ColumnDistance(Building, Column, other);
        // A panel height of 2,700 mm sets the limit at 1,350 mm: a column 910 mm away is taken,
        // one 1,820 mm away is not.
        if (LessEps(d, half, kEps)) {
            Distance = d;
            return other;
        }
        // The first column found at the other end settles the matter; one that is too far away
        // ends the search.
        return -1;
    }
    return -1;
}

// The counterweight formulas can overflow on extreme input; such a value is
// stored as the error mark instead of an infinity.
double Finite(double V) { return std::isfinite(V) ? V : kFloatError; }

// Tension from the counterweights whose lower columns include this one, with separate figures for
// foot and head. For each direction it also records the side walls, whether they are braced and
// the columns across orthogonal walls. The joint capacities of those neighbours come from the
// first pass, so their records must exist by now.
void CalcTensionCounterweight(TCalcRun& Run, int32_t Storey, int32_t Column, TColmJoint& Joint) {
    const BuildingModel& m = Run.Building;
    const TKeisanMain& root = Run.Root;
    TColmJointNeedTSyouWay& way = *Joint.NeedTSyou;
    const int32_t ofs = OfsAddress(kBaseColumn, Column);
    const int32_t checked = root.SectionChecks.IndexOfId(ofs);
    const TColmRec col = m.Columns[Column];
    for (int d = 0; d < 2; ++d) {
        TColmJointNeedTSyouWayXY& xy = d == 0 ? *way.DirX : *way.DirY;
        TColmJointData& data = DirData(Joint, d);
        xy.CounterWeights.Clear();
        for (int32_t i = 0; i < root.CounterWeights.Count(); ++i) {
            const TCounterWeight& cw = *root.CounterWeights.GetItem(i);
            TBuzaiInfoRec b{};
            FillMemberInfo(m, cw.OfsIndex, b);
            // As the counterweight took the beam's direction.
            const bool along = RunsAlongAxis({b.P1.X, b.P1.Y}, {b.P2.X, b.P2.Y}, d == 0, AlongAxisReach(b.W));
            // Stored as a position in root.CounterWeights, so that list must not change order
            // while these records are in use.
            if (along && cw.LowerColumns.IndexOf(ofs) >= 0) xy.CounterWeights.Add(i);
        }
        int32_t sides[2] = {-1, -1};
        if (checked >= 0) {
            const TDSantei& s = *root.SectionChecks.GetItem(checked);
            for (int32_t i = 0; i < s.Connects.Count(); ++i) {
                const TDSanteiConnect& c = *s.Connects.GetItem(i);
                if (OfsBaseOf(c.TargetOfsIndex) != kBaseWall) continue;
                const int32_t w = c.TargetOfsIndex - OfsAddress(kBaseWall, 0);
                // A wall that starts on another storey is no side wall here, even when it touches
                // the column.
                if (w < 1 || w > m.Walls.Count() || m.Walls[w].FloorLo != Storey) continue;
                const uint8_t minusFace = d == 0 ? 10 : 7, plusFace = d == 0 ? 8 : 9;
                if (c.OwnFace == minusFace) sides[0] = w;
                else if (c.OwnFace == plusFace) sides[1] = w;
            }
        }
        // Here -1 means no wall, unlike the orthogonal columns below, where 0 stands for none.
        xy.SetWallMinus(sides[0] < 0 ? -1 : sides[0] + kWallBase);
        xy.SetWallPlus(sides[1] < 0 ? -1 : sides[1] + kWallBase);
        bool brace[2] = {false, false};
        for (int k = 0; k < 2; ++k) {
            if (sides[k] < 0) continue;
            const TKeisanWall* cw = CalcWall(root, sides[k]);
            // A panel of this type counts as a brace at once, without looking at the flags.
            if (cw && (cw->PanelWallType1 == 2 || cw->PanelWallType2 == 2)) {
                brace[k] = true;
                continue;
            }
            const TWallRec r = m.Walls[sides[k]];
            const Cardinal flags = r.Flags;
            bool startBits = (flags & (2048u | 8192u)) != 0, endBits = (flags & (4096u | 16384u)) != 0;
            double toStart = Pt_Dist(col.Pos.X, col.Pos.Y, r.P1.X, r.P1.Y);
            double toEnd = Pt_Dist(col.Pos.X, col.Pos.Y, r.P2.X, r.P2.Y);
            if (IsBackwardDirection(r.P1.X, r.P1.Y, r.P2.X, r.P2.Y)) {
                std::swap(toStart, toEnd);
                std::swap(startBits, endBits);
            }
            // A flag counts only when it sits at the wall's end farther from this column. With the
            // start flagged and the column standing at the wall's end, toEnd is 0 and the wall is
            // braced.
            brace[k] = (startBits && toEnd < toStart) || (endBits && toStart < toEnd);
        }
        xy.SetBraceMinus(brace[0] ? 255 : 0);
        xy.SetBracePlus(brace[1] ? 255 : 0);
        // Orthogonal walls: faces 側面0 / 側面180 for X, 側面90 / 側面270 for Y.
        const uint8_t faces[2] = {static_cast<uint8_t>(d == 0 ? 7 : 8), static_cast<uint8_t>(d == 0 ? 9 : 10)};
        int32_t found[2] = {-1, -1};
        double ratio[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            double d1 = 0;
            found[k] = OrthoColumn(m, root, Column, faces[k], d1);
            if (found[k] < 0) continue;
            double d2 = 0;
            // Steps on from the neighbour over the next wall in the same line. With 910 mm to the
            // first column and 455 mm to the second, the ratio is 910 / 1,365 = 0.67. Without a
            // second column d2 is 0 and the ratio 1.
            OrthoColumn(m, root, found[k], faces[k], d2);
            ratio[k] = SafeDivide(d1, d1 + d2);
        }
        int32_t count = 0;
        if (found[0] >= 0 && found[1] >= 0) {
            count = 2;
        } else if (found[1] >= 0) {
            // A single neighbour is moved to the first place, because the loop and the setters
            // below read the first count entries.
            found[0] = found[1], ratio[0] = ratio[1];
            found[1] = -1, ratio[1] = 0;
            count = 1;
        } else if (found[0] >= 0) {
            count = 1;
        }
        xy.SetOrthoColumnCount(count);
        xy.SetOrthoColumn1(count >= 1 ? found[0] : 0);
        xy.SetOrthoColumn2(count >= 2 ? found[1] : 0);
        xy.SetOrthoRatio1(count >= 1 ? ratio[0] : 0);
        xy.SetOrthoRatio2(count >= 2 ? ratio[1] : 0);
        double footN = 0, headN = 0;
        // With the setting off the added capacities stay 0, while the neighbours are still
        // recorded.
        if (Run.Env.ColmJointCrossWall)
            for (int k = 0; k < count; ++k) {
                const int32_t at =
                    root.ColmJoints.IndexOfIdAndFlag(OfsAddress(kBaseColumn, found[k]), static_cast<uint8_t>(Storey));
                if (at < 0) continue;
                const TColmJoint& other = *root.ColmJoints.GetItem(at);
                // An end where the neighbour passes through holds its section strength as Ta, not
                // that of a joint, so it is left out.
                if (other.Bottom->JointKind != kJointThrough) footN += ratio[k] * other.Bottom->Ta;
                if (other.Top->JointKind != kJointThrough) headN += ratio[k] * other.Top->Ta;
            }
        xy.SetOrthoFootN(footN);
        xy.SetOrthoHeadN(headN);

        const double h = CalcStoreyHeight(m, Storey) / 100 / 1000;
        for (int j = 0; j < 2; ++j) {
            TColmJointNeedTSyouWayPM& out = j == 0 ? *xy.Plus : *xy.Minus;
            // AddTd and AddTu append, so a second calculation would otherwise double the lists.
            out.TdList.Clear(), out.TuList.Clear();
            const TColmJointDataPM& pm = SensePM(data, j);
            double sumD = 0, sumU = 0;
            for (int32_t c = 0; c < xy.CounterWeights.Count(); ++c) {
                const TCounterWeight& cw = *root.CounterWeights.GetItem(xy.CounterWeights.GetItem(c));
                const TCounterWeightData& cd = j == 0 ? *cw.Plus : *cw.Minus;
                const int32_t n = cw.LowerColumns.Count();
                const int32_t t = std::max<int32_t>(0, cw.LowerColumns.IndexOf(ofs));
                // A lone lower column is both first and last, and then both wall terms below are 0
                // in either sense.
                const bool last = t == n - 1, first = t == 0;
                double u = 0;
                // Without a street line u stays 0 and only half the storey height counts in the
                // moment.
                if (cd.StreetIndex >= 0) {
                    TBuzaiInfoRec b{};
                    FillMemberInfo(m, cw.OfsIndex, b);
                    const int32_t s = b.FloorS;
                    if (s >= 1 && s <= TKeisanStreetCa::cStoreys) {
                        const TList_KeisanStreetData& lines =
                            d == 0 ? *root.StreetCalc.GetLinesX(s) : *root.StreetCalc.GetLinesY(s);
                        if (cd.StreetIndex < lines.Count()) u = lines.GetItem(cd.StreetIndex)->GetStressCentreHeight(j);
                    }
                }
                // The outermost columns have no wall of this counterweight beyond them: in the
                // plus sense the last lacks the opposite wall and the first the load side one. The
                // minus sense is the reverse.
                const double w = (j == 0 && last) || (j == 1 && first) ? 0 : pm.OppositeWallQa;
                const double cc = (j == 0 && first) || (j == 1 && last) ? 0 : pm.LoadSideWallQa;
                const double lir = t < cd.LiR.Count() ? cd.LiR.GetItem(t) : 0;
                const double lo = pm.OppositeWallLength, ll = pm.LoadSideWallLength;
                const double W = cw.CounterWeightW;
                const double num = W * ((cd.LwL * cd.Beta - cd.Gamma) - lir * (cd.Beta - n * cd.LwR)) +
                                   (cd.Beta - n * lir) * (h / 2 + u) * cd.SumQa;
                // The opposite wall pulls, the load side wall presses, and the counterweight's
                // share comes off. For a wall term of 5, no load side wall and a share of 1, td is
                // 4.
                const double td = Finite(SafeDivide(w * h, 2 * lo) - SafeDivide(cc * h, 2 * ll) -
                                         SafeDivide(num, cd.Alpha * cd.Beta - n * cd.Gamma));
                // Twice the wall terms come off, which turns their signs for the other end: the 4
                // from above becomes 4 - 10 = -6. The error mark is passed on as it is, since
                // calculating with it would give a number that no longer shows the failure.
                const double tu = td == kFloatError
                                      ? kFloatError
                                      : Finite(td - SafeDivide(w * h, lo) + SafeDivide(cc * h, ll));
                // If either figure failed both show the mark, so a half valid pair is never
                // stored.
                out.AddTd(td == kFloatError || tu == kFloatError ? kFloatError : td);
                out.AddTu(tu);
                sumD += out.TdList.GetItem(out.TdList.Count() - 1);
                sumU += tu;
            }
            out.SetRequiredTD(Finite(sumD));
            out.SetRequiredTU(Finite(sumU));
        }
    }
}

// ---- ラーメン置換 ----

TBorderBeamQXY& FramesOf(TKeisanMain& Root, int D) { return D == 0 ? Root.BorderBeamQ.DirX : Root.BorderBeamQ.DirY; }

double ColumnCoord(const BuildingModel& Building, int32_t Column, int D) {
    const TColmRec c = Building.Columns[Column];
    return D == 0 ? c.Pos.X : c.Pos.Y;
}

// The share the orthogonal walls take of the added axial force.
double OrthoWallShare(const BuildingModel& Building, TKeisanMain& Root, int32_t Storey, int32_t Column, int D,
                      bool Outer, uint8_t Position) {
    // Only a column at either end of an inner frame gets a share; outer frames and columns between
    // the ends get 0.
    if (Outer || Position > 1) return 0;
    const TList_BorderBeamQJiku& other = FramesOf(Root, 1 - D).Frames;
    for (int32_t a = 0; a < other.Count(); ++a) {
        const TList_Longint& cols = other.GetItem(a)->GetStoreyData(Storey)->Columns;
        const int32_t h = cols.IndexOf(Column);
        if (h < 0) continue;
        // The neighbour must stand within 1,000 mm on the crossing axis for the wall between to
        // help.
        const bool nearPrev = h > 0 && LessEqEps(ColumnDistance(Building, Column, cols.GetItem(h - 1)), 1000, kEps);
        const bool nearNext =
            h < cols.Count() - 1 && LessEqEps(ColumnDistance(Building, Column, cols.GetItem(h + 1)), 1000, kEps);
        // The first crossing axis that holds the column decides, and later ones are not searched.
        if (!nearPrev && !nearNext) return 0;
        // The first face goes with the previous column of the axis and the second with the next,
        // so the result depends on the order of that list.
        const uint8_t faceE = D == 0 ? 7 : 8, faceF = D == 0 ? 9 : 10;
        bool e = false, f = false;
        const int32_t at = Root.SectionChecks.IndexOfId(OfsAddress(kBaseColumn, Column));
        if (at >= 0) {
            const TDSantei& s = *Root.SectionChecks.GetItem(at);
            for (int32_t i = 0; i < s.Connects.Count(); ++i) {
                const TDSanteiConnect& c = *s.Connects.GetItem(i);
                if ((c.OwnFace != faceE && c.OwnFace != faceF) || OfsBaseOf(c.TargetOfsIndex) != kBaseWall) continue;
                const TKeisanWall* cw = CalcWall(Root, c.TargetOfsIndex - OfsAddress(kBaseWall, 0));
                const bool weak1 = cw && cw->StrengthKind1 >= 2, weak2 = cw && cw->StrengthKind2 >= 2;
                // Both panels must be of type 1 and at least one strength kind below 2. When a
                // face has several walls, the last one decides.
                const bool ok = cw && !(weak1 && weak2) && cw->PanelWallType1 == 1 && cw->PanelWallType2 == 1;
                (c.OwnFace == faceE ? e : f) = ok;
            }
        }
        // Help from both sides takes half of the added axial force, from one side a quarter: a
        // force of 8 is counted as 4 or as 6.
        if (nearPrev && e && nearNext && f) return 0.5;
        if ((nearPrev && e) || (nearNext && f)) return 0.25;
        return 0;
    }
    return 0;
}

TColmJointNeedTRMenWayXY& RMenXY(TColmJoint& J, int D) { return D == 0 ? *J.NeedTRMen->DirX : *J.NeedTRMen->DirY; }

// The rule of UpperRatio for the frame method, whose shares are kept per direction.
double ShareRatioIn(const TColmJointNeedTRMenWayXY& X, int32_t Column) {
    double r = 1;
    for (int32_t i = 0; i < X.ShareColumns.Count(); ++i)
        if (X.ShareColumns.GetItem(i) == Column) r = X.ShareRatios.GetItem(i);
    return r;
}

// Null when the column has no joint in that storey, so callers must test the result.
TColmJoint* JointOf(TKeisanMain& Root, int32_t Column, int32_t Storey) {
    const int32_t at = Root.ColmJoints.IndexOfIdAndFlag(OfsAddress(kBaseColumn, Column), static_cast<uint8_t>(Storey));
    return at < 0 ? nullptr : Root.ColmJoints.GetItem(at);
}

// The QG distribution of a column over the columns of its axis in the storey
// below: the one exactly under it, else the nearest on each side by the
// lever rule.
void DistributeQG(const BuildingModel& Building, const TList_Longint& Below, int32_t Column, int D,
                  TColmJointNeedTRMenWayXY& XY) {
    const double own = ColumnCoord(Building, Column, D);
    int32_t sideA = -1, sideB = -1;
    double dA = 2147483647, dB = 2147483647;
    for (int32_t i = 0; i < Below.Count(); ++i) {
        const int32_t other = Below.GetItem(i);
        const double delta = own - ColumnCoord(Building, other, D);
        // A column straight below takes everything. Returning here leaves it as the only share,
        // since nothing is added before the loop ends.
        if (Eq(delta, 0)) {
            XY.AddShare(other, 1.0);
            return;
        }
        // Negative means the lower column lies further along the axis. Each side keeps only its
        // nearest one.
        if (delta < 0 && std::fabs(delta) < dA) sideA = other, dA = std::fabs(delta);
        else if (delta > 0 && std::fabs(delta) < dB) sideB = other, dB = std::fabs(delta);
    }
    if (sideA >= 0 && sideB >= 0) {
        // Each side gets the other side's distance over the span, so the nearer column takes more:
        // at 1,000 and 3,000 away the shares are 0.75 and 0.25.
        XY.AddShare(sideA, dB / (dA + dB));
        XY.AddShare(sideB, dA / (dA + dB));
    } else if (sideA >= 0) {
        XY.AddShare(sideA, 1.0);
    } else if (sideB >= 0) {
        XY.AddShare(sideB, 1.0);
    }
}

// Describes a wall as a force per metre, a height and an inflection ratio at foot and head. A
// missing wall leaves the record as it was made.
void FrameWallRecord(const TKeisanWall* CW, int Sense, int Dir, double StoreyH, TColmJointNeedTRMenWayWall& Rec) {
    if (!CW) return;
    const double pa = Sense == 0 ? CW->GetAllowCapPlus(Dir) : CW->GetAllowCapMinus(Dir);
    const double q = SafeDivide(pa, CW->Length) * 1000;
    const double up = CW->UpperH, lo = CW->LowerH;
    // With neither an upper nor a lower part, the wall acts over the full storey height and bends
    // back at mid-height, so foot and head each take half.
    if (Eq(up, 0) && Eq(lo, 0)) {
        for (int k = 0; k < 2; ++k) {
            Rec.SetDQa(k, q);
            Rec.SetHeightH(k, StoreyH);
            Rec.SetInflectionRatioB(k, 0.5);
        }
        return;
    }
    // The parts share q by their heights. For q of 5, a lower part of 900 and an upper one of 600,
    // the foot gets 3 and the head 2.
    Rec.SetDQa(0, SafeDivide(q * lo, up + lo));
    Rec.SetDQa(1, SafeDivide(q * up, up + lo));
    Rec.SetHeightH(0, lo / 1000);
    Rec.SetHeightH(1, up / 1000);
    // The caller multiplies by the ratio at the foot and by one minus it at the head, so 1 and 0
    // let each part count with its whole height: 3 * 0.9 = 2.7 and 2 * 0.6 = 1.2.
    Rec.SetInflectionRatioB(0, 1);
    Rec.SetInflectionRatioB(1, 0);
}

// Tension from a frame model: the column's own walls, less the held-down load, plus the axial
// force that frame beams bring from this storey and the two above. It reads the shares and QG of
// those upper records, which is why the storeys must come from the top down.
void CalcTensionFrameModel(TCalcRun& Run, int32_t Storey, int32_t Column, TColmJoint& Joint) {
    TKeisanMain& root = Run.Root;
    TColmJointNeedTRMenWay& way = *Joint.NeedTRMen;
    way.SetVerticalLoadNw(Joint.HoldDownN);
    const int32_t top = Run.StoreyCount();
    const double storeyH = CalcStoreyHeight(Run.Building, Storey) / 100 / 1000;
    for (int d = 0; d < 2; ++d) {
        TColmJointNeedTRMenWayXY& xy = RMenXY(Joint, d);
        TColmJointData& data = DirData(Joint, d);
        const TList_BorderBeamQJiku& axes = FramesOf(root, d).Frames;
        // Reset before the exits below, so a column that lies in no frame is told by index -1.
        xy.SetFrameIndex(-1);
        xy.SetFramePosition(2);
        xy.ShareColumns.Clear(), xy.ShareRatios.Clear(), xy.UpperColumns.Clear();
        if (Storey < 1 || Storey > TBorderBeamQJiku::cStoreys) continue;
        for (int32_t a = 0; a < axes.Count(); ++a) {
            const TList_Longint& cols = axes.GetItem(a)->GetStoreyData(Storey)->Columns;
            const int32_t h = cols.IndexOf(Column);
            if (h < 0) continue;
            xy.SetFrameIndex(a);
            // 0 is the first column of the axis, 1 the last and 2 one in between. A column alone
            // on its axis counts as first.
            xy.SetFramePosition(h == 0 ? 0 : h == cols.Count() - 1 ? 1 : 2);
            break;
        }
        const bool outer = xy.FrameIndex == 0 || xy.FrameIndex == axes.Count() - 1;
        xy.SetOrthoWallShare(Run.Env.ColmJointCrossWall
                                 ? OrthoWallShare(Run.Building, root, Storey, Column, d, outer, xy.FramePosition)
                                 : 0);
        if (xy.FrameIndex < 0) continue;
        const TBorderBeamQJiku& axis = *axes.GetItem(xy.FrameIndex);
        // The lowest storey has no columns under it to share with.
        if (Storey >= 2) DistributeQG(Run.Building, axis.GetStoreyData(Storey - 1)->Columns, Column, d, xy);
        for (int32_t i = 0; i < root.ColmJoints.Count(); ++i) {
            TColmJoint& j = *root.ColmJoints.GetItem(i);
            if (j.Storey == Storey + 1 && RMenXY(j, d).ShareColumns.IndexOf(Column) >= 0)
                xy.UpperColumns.Add(ColumnNumber(j.OfsIndex));
        }
        const int dir = WallDirIndex(d);
        for (int s = 0; s < 2; ++s) {
            TColmJointNeedTRMenWayPM& pm = s == 0 ? *xy.Plus : *xy.Minus;
            pm.LoadSideWalls.Clear(), pm.OppositeWalls.Clear();
            double na[2] = {0, 0};
            for (int side = 0; side < 2; ++side) {
                const bool loaded = side == 0;
                const TList_ColmJointWall& list = (s == 0) == loaded ? data.WallsMinus : data.WallsPlus;
                for (int32_t i = 0; i < list.Count(); ++i) {
                    auto rec = std::make_unique<TColmJointNeedTRMenWayWall>(root.RoundingMode);
                    FrameWallRecord(CalcWall(root, list.GetItem(i)->WallOfsIndex - kWallBase), s, dir, storeyH, *rec);
                    const double foot = rec->GetDQa(0) * rec->GetHeightH(0) * rec->GetInflectionRatioB(0);
                    const double head = rec->GetDQa(1) * rec->GetHeightH(1) * (1 - rec->GetInflectionRatioB(1));
                    // At the foot the opposite walls pull and the load side walls press; at the
                    // head the signs are reversed.
                    na[0] += loaded ? -foot : foot;
                    na[1] += loaded ? head : -head;
                    (loaded ? pm.LoadSideWalls : pm.OppositeWalls).Add(std::move(rec));
                }
            }
            pm.SetNA(0, na[0]);
            pm.SetNA(1, na[1]);
            const TBorderBeamQJikuData& here = *axis.GetStoreyData(Storey);
            const double qg = (s == 0 ? *here.Plus : *here.Minus).QG;
            const uint8_t pos = xy.FramePosition;
            // Beam forces reach only the ends of the frame. In the plus sense the first column
            // gets qg and the last -qg, the minus sense swaps them, and columns between get 0.
            pm.SetStoreyQG(pos == 0 ? (s == 0 ? qg : -qg) : pos == 1 ? (s == 0 ? -qg : qg) : 0);
            double upper = 0;
            if (Storey < top) {
                // Factors for the first and second storey above, left at 1 unless the setting asks
                // for the reduction.
                double e = 1, f = 1;
                if (Run.Env.LevePowerDec && Storey <= TKeisanEccentEtc::cStoreys) {
                    const TKeisanEccentData& ecc =
                        d == 0 ? *root.Eccent.GetDataX(Storey) : *root.Eccent.GetDataY(Storey);
                    const TKeisanEccentBearQDec& dec = *ecc.GetFinalBearQDec(s);
                    if (Storey + 1 <= 5) e = dec.GetValue(Storey + 1);
                    if (Storey < top - 1 && Storey + 2 <= 5) f = dec.GetValue(Storey + 2);
                }
                for (int32_t u = 0; u < xy.UpperColumns.Count(); ++u) {
                    const int32_t uc = xy.UpperColumns.GetItem(u);
                    TColmJoint* uj = JointOf(root, uc, Storey + 1);
                    if (!uj) continue;
                    const TColmJointNeedTRMenWayXY& uxy = RMenXY(*uj, d);
                    // Uses each storey's own force and not its accumulated one, because the two
                    // storeys carry different factors.
                    upper += (s == 0 ? *uxy.Plus : *uxy.Minus).StoreyQG * ShareRatioIn(uxy, Column) * e;
                    for (int32_t v = 0; v < uxy.UpperColumns.Count(); ++v) {
                        TColmJoint* vj = JointOf(root, uxy.UpperColumns.GetItem(v), Storey + 2);
                        if (!vj) continue;
                        const TColmJointNeedTRMenWayXY& vxy = RMenXY(*vj, d);
                        upper += (s == 0 ? *vxy.Plus : *vxy.Minus).StoreyQG * ShareRatioIn(vxy, uc) * f;
                    }
                }
            }
            pm.SetUpperQG(upper);
            pm.SetAddedAxialNM(pm.StoreyQG + pm.UpperQG);
            // Foot and head differ only in NA. With NA 6, a load of 4, a share of 0.25 and an
            // added force of 8, the pull is 6 - 4 + 0.75 * 8 = 8.
            for (int k = 0; k < 2; ++k)
                pm.SetRequiredPullOutT(k, pm.GetNA(k) - way.VerticalLoadNw + (1 - xy.OrthoWallShare) * pm.AddedAxialNM);
        }
    }
}

// A head that carries nothing: the column stops at the storey's top, its
// head flag is set and only walls, hips, valleys or load adjustments meet
// its top face.
bool UnloadedHead(const BuildingModel& Building, const TKeisanMain& Root, int32_t Storey, const TColmRec& C,
                  int32_t Ofs) {
    // The result spares such a head from failing for want of a joint: CheckColumnJointDirection
    // then stores -1 where the capacity is 0.
    if (C.FloorHi != Storey + 1 || C.HeadFlag == 0) return false;
    const int32_t at = Root.SectionChecks.IndexOfId(Ofs);
    // Without a section check nothing is known to rest on the head, so it counts as unloaded.
    if (at < 0) return true;
    const TDSantei& s = *Root.SectionChecks.GetItem(at);
    for (int32_t i = 0; i < s.Connects.Count(); ++i) {
        const TDSanteiConnect& c = *s.Connects.GetItem(i);
        if (c.OwnFace != 1) continue;
        if (c.IsVirtual()) return false;
        const Byte kind = GetMemberKindOfIndex(Building, c.TargetOfsIndex);
        if (!(kind == kKindWall || kind == kKindSumigi || kind == kKindTanigi || (kind >= 144 && kind <= 146))) return false;
    }
    return true;
}

}  // namespace

int FillColmMetalWork(const TMetalData& Row, TColmMetalWork& Work) {
    // Cleared first, so nothing of an earlier row survives in a reused record.
    Work = TColmMetalWork{};
    Work.MetalName = Row.Name;
    using C = TColumnHardwareColumns;
    Work.MetalSymbol = Row.GetText(C::Symbol);
    Work.MetalTa = Row.GetInt2(C::ShortTension);
    Work.MetalQa = Row.GetInt2(C::ShortShear);
    Work.Independent = Row.GetInt2(C::Independent) == 1;
    Work.ExponentN = Row.GetInt2(C::Exponent);
    Work.FoundationLink = Row.GetInt2(C::FoundationJoint) == 1;
    Work.Value0 = Row.GetFloat(C::Multiplier);
    return 0;
}

// One term of the combined check, value to the power of the hardware's exponent: 0.6 and 0.8 with
// exponent 2 give 0.36 + 0.64 = 1. An exponent of 0 makes each term 1, which sums to 2. A negative
// base with a fractional exponent has no real power and counts as 0 instead of spoiling the sum.
double JointPowerTerm(double Base, double Exponent) {
    if (Exponent == 0) return 1;
    if (Base < 0 && Exponent != std::floor(Exponent)) return 0;
    return std::pow(Base, Exponent);
}

// Targets and Ratios run in parallel and are emptied first. A column that passes through hands
// everything to itself; otherwise the supports under its foot share it. A number outside the model
// leaves both empty.
void DistributeColumnTension(const BuildingModel& Building, int32_t Column, bool Through, TList_Longint& Targets,
                             TList_Double& Ratios) {
    Targets.Clear();
    Ratios.Clear();
    if (Through) {
        Targets.Add(Column);
        Ratios.Add(1.0);
        return;
    }
    if (Column < 1 || Column > Building.Columns.Count()) return;
    TBuzaiInfoRec self{};
    FillMemberInfo(Building, OfsAddress(kBaseColumn, Column), self);
    FindLoadSupports(Building, self, false, Targets, Ratios);
}

// Fills the capacities of one end, 0 for the foot and 1 for the head. Foundation is cleared on
// every call, so when two calls share the variable the later one decides.
void FillColumnEndHardware(const BuildingModel& Building, const TDSantei& Member, int End, bool& Foundation,
                           TColmJointTopBtm& R, Integer ColumnId, Integer JointNo, bool Through) {
    const BuildingModel& m = Building;
    Foundation = false;
    TKanaRec rec{};
    // Without a joint number, or when none is found, the record stays zeroed and the kind becomes
    // 0 unless the column passes through.
    const Integer at = JointNo >= 0 ? FindKanaRec(Building, JointNo) : 0;
    if (at > 0) rec = m.Kana[at];
    const Byte code = rec.Code;
    R.SetJointKind(Through ? -1 : code);
    const TDSanteiEdge& edge = End == 0 ? *Member.EdgeMinus : *Member.EdgePlus;
    R.SetJointQa(edge.GetJointAllowableShearQa(1));
    R.HoldDownIds.Clear();
    R.HoldDownNames.Clear();
    R.HoldDownTa.Clear();
    double holdDownSum = 0;
    for (int32_t i = 1; i <= m.HoldDowns.Count(); ++i) {
        const THoldDownRec h = m.HoldDowns[i];
        // A hold-down joins two columns across a floor: it belongs to the foot of its upper column
        // and to the head of its lower one.
        if ((End == 0 ? h.UpperColumnID : h.LowerColumnID) != ColumnId) continue;
        Integer ta = 0;
        // A hold-down missing from the master is still listed, with a capacity of 0, so the three
        // lists stay in step.
        if (!gMastHoleDown || !gMastHoleDown->GetValueOfCode(THoldDownColumns::ShortTermTension, ta, h.HardwareCode)) ta = 0;
        R.HoldDownIds.Add(kHoldDownBase + i);
        R.HoldDownNames.Add(gMastHoleDown ? gMastHoleDown->GetNameOfCode(h.HardwareCode) : std::string());
        R.HoldDownTa.Add(ta);
        holdDownSum += ta;
    }
    R.SetMetalName({});
    R.SetMetalSymbol({});
    R.SetMetalTa(0);
    R.SetMetalQa(0);
    if (R.JointKind == kJointThrough) {
        // No joint here, so the section itself is the limit: allowable stress times area.
        R.SetTa(Member.GetAllowableTensionFt(1) * Member.Area);
        R.SetQa(Member.GetAllowableShearFs(1) * Member.Area);
        R.SetIndependentFlag(0);
        R.SetExponentN(1.0);
    } else if (R.JointKind == kJointHardware) {
        TMetalData row;
        // When the master has no such row, capacities, flag and exponent keep the values the
        // record already had.
        if (gMastColmMetal && gMastColmMetal->CopyOfCode(row, rec.Values.get(0))) {
            TColmMetalWork w;
            FillColmMetalWork(row, w);
            R.SetMetalName(w.MetalName);
            R.SetMetalSymbol(w.MetalSymbol);
            R.SetMetalTa(w.MetalTa);
            R.SetMetalQa(w.MetalQa);
            R.SetTa(w.MetalTa);
            R.SetQa(w.MetalQa);
            R.SetIndependentFlag(w.Independent ? 255 : 0);
            R.SetExponentN(w.ExponentN);
            Foundation = w.FoundationLink;
        }
    } else {
        // Hold-downs take the place of the joint's own tension capacity and add up: 15 and 20 give
        // 35. Only without them is the capacity table consulted.
        if (R.HoldDownIds.Count() > 0) {
            R.SetTa(holdDownSum);
        } else {
            const int32_t cls = ColumnEndJointClass(R.JointKind);
            if (cls >= 0 && gMastShikuSetu)
                for (int i = 0; i < gMastShikuSetu->Count(); ++i) {
                    const TMastGeneral& row = *gMastShikuSetu->Get(i);
                    if (row.GetInt(TJointCapacityColumns::JointKind) != cls) continue;
                    R.SetTa(row.GetInt(TJointCapacityColumns::ShortTermTension));
                    break;
                }
        }
        // Tension and shear are judged separately for these joints, as the combined check passes
        // whenever this flag is set.
        R.SetIndependentFlag(255);
        R.SetExponentN(1.0);
        R.SetQa(edge.GetJointAllowableShearQa(1));
    }
}

// Appends a new record on each call, so it must run once per column and storey; CalcColumnJoints2
// relies on finding it. Members that are not columns, and storeys the column does not reach, add
// nothing. Walls may be null, and then all walls of the model are tried.
void CalcColumnJoints(TCalcRun& Run, int32_t Storey, const TList_Point3D& CornerOutline, const TDSantei& Member,
                      const TColumnWallIndex* Walls) {
    TBuzaiInfoRec info{};
    FillMemberInfo(Run.Building, Member.OfsIndex, info);
    const Byte kind = info.Kind, b = info.FloorS, e = info.FloorE;
    TColmRec c{};
    if (kind != kKindColumn || !ColumnAt(Run.Building, Member.OfsIndex, c)) return;
    if (!(b <= Storey && Storey < e)) return;
    // For a column from floor 1 to 3, storey 1 has a real foot and a head that passes through;
    // storey 2 has the reverse.
    const bool footThrough = b < Storey && Storey < e;
    const bool headThrough = b < Storey + 1 && Storey + 1 < e;
    TKeisanMain& root = Run.Root;
    auto made = std::make_unique<TColmJoint>(root.RoundingMode);
    TColmJoint& joint = *made;
    // The list owns the joint from here on. The reference stays good, since it points to the
    // object and not to the pointer that was moved.
    root.ColmJoints.Add(std::move(made));
    joint.SetOfsIndex(Member.OfsIndex);
    joint.SetStorey(static_cast<uint8_t>(Storey));
    const Byte setting = Storey >= 1 && Storey <= 6 ? c.Attr152[Storey - 1] : 0;
    // A setting of 1 or 2 for the storey overrides the geometry. Otherwise the outline decides,
    // and it needs at least three points.
    const bool corner = setting == 1   ? true
                        : setting == 2 ? false
                                       : CornerOutline.Count() > 2 &&
                                             IsCornerColumn(Run.Building, info, CornerOutline, Run.Env);
    joint.SetOutCorner(corner ? 255 : 0);

    // The members that bring load from above: those reaching the next floor or higher, and kinds
    // 144 to 146. Loads from other sources are left out of the held-down load.
    std::vector<int32_t> above;
    for (int32_t i = 0; i < Member.Connects.Count(); ++i) {
        const TDSanteiConnect& con = *Member.Connects.GetItem(i);
        if (con.IsVirtual()) continue;
        TBuzaiInfoRec p{};
        FillMemberInfo(Run.Building, con.TargetOfsIndex, p);
        const Byte pk = GetMemberKindOfIndex(Run.Building, con.TargetOfsIndex), pe = p.FloorE;
        if (pe >= Storey + 1 || (pk >= 144 && pk <= 146)) above.push_back(con.TargetOfsIndex);
    }
    double g = 0, pl = 0;
    for (int32_t s = 0; s < Member.Sections.Count(); ++s) {
        const TDSanteiSection& sec = *Member.Sections.GetItem(s);
        for (int32_t l = 0; l < sec.Loads.Count(); ++l) {
            const TDSanteiLoadInfo& load = *sec.Loads.GetItem(l);
            if (std::find(above.begin(), above.end(), load.SourceId) == above.end()) continue;
            g += load.DeadLoadG;
            pl += load.SeismicLiveLoadP;
        }
    }
    joint.SetDeadLoadG(g);
    joint.SetLiveLoadP(pl);
    // Methods 0 and 2 take this off the tension, so it must be set before the second pass.
    joint.SetHoldDownN(joint.DeadLoadG + joint.LiveLoadP);

    const Integer id = info.OfsID, jointS = info.JointNoS, jointE = info.JointNoE;
    bool foundation = false;
    // The head goes first on purpose of order: both calls write the same foundation variable, and
    // the foot's answer has to be the one left for the link below.
    FillColumnEndHardware(Run.Building, Member, 1, foundation, *joint.Top, id, jointE, headThrough);
    FillColumnEndHardware(Run.Building, Member, 0, foundation, *joint.Bottom, id, jointS, footThrough);
    joint.SetFoundationLink(Storey == 1 && foundation ? 255 : 0);
    CollectColumnJointWalls(Run, Storey, c, info, footThrough, headThrough, joint, Walls);
}

// Takes the upper storey itself, so to serve the columns of storey 1 it is built with 2. It copies
// the shares as they are now and must be built after that storey's tension has been calculated.
TUpperShareIndex::TUpperShareIndex(const TKeisanMain& Root, int32_t Storey) {
    for (int32_t i = 0; i < Root.ColmJoints.Count(); ++i) {
        TColmJoint& j = *Root.ColmJoints.GetItem(i);
        if (j.Storey != Storey) continue;
        const int32_t column = ColumnNumber(j.OfsIndex);
        const auto take = [&](const auto& Share, TMap& Into) {
            for (int32_t k = 0; k < Share.ShareColumns.Count(); ++k) {
                const int32_t below = Share.ShareColumns.GetItem(k);
                // A joint is one upper column, however often its shares name the column below.
                bool seen = false;
                for (int32_t e = 0; e < k && !seen; ++e) seen = Share.ShareColumns.GetItem(e) == below;
                if (!seen) Into[below].push_back(column);
            }
        };
        take(*NomalOf(j), fNomal);
        take(*NValOf(j), fNVal);
    }
}

// The shared empty list lets a column with nothing above it get a valid reference. Other answers
// live only as long as the index.
const std::vector<int32_t>& TUpperShareIndex::Of(const TMap& M, int32_t Column) {
    static const std::vector<int32_t> none;
    const auto it = M.find(Column);
    return it == M.end() ? none : it->second;
}

// Calculates the tension by the method chosen for the building and then checks both directions. A
// column without a record from CalcColumnJoints is passed over. Upper may be null; when given, it
// must belong to the storey above this one.
void CalcColumnJoints2(TCalcRun& Run, int32_t Storey, const TList_Point3D& FloorAbove, const TDSantei& Member,
                       const TUpperShareIndex* Upper) {
    TKeisanMain& root = Run.Root;
    const int32_t at = root.ColmJoints.IndexOfIdAndFlag(Member.OfsIndex, static_cast<uint8_t>(Storey));
    TColmRec c{};
    if (at < 0 || !ColumnAt(Run.Building, Member.OfsIndex, c)) return;
    TColmJoint& joint = *root.ColmJoints.GetItem(at);
    const int32_t column = ColumnNumber(Member.OfsIndex);
    const bool footThrough = c.FloorLo < Storey && Storey < c.FloorHi;
    switch (root.Build.ColmJointMethod) {
        case 0: CalcTensionNValueBased(Run, Storey, column, footThrough, joint, Upper); break;
        case 1: CalcTensionNValue(Run, Storey, column, footThrough, c, FloorAbove, joint, Upper); break;
        case 2: CalcTensionFrameModel(Run, Storey, column, joint); break;
        case 3:
            // Nothing of the shear-panel model is defined: its joints are
            // left unchecked rather than shown as passing.
            if (Run.Warnings.IndexOfCode(TCalcWarning::ShearPanelNotComputed) < 0)
                Run.Warn(TCalcWarning::ShearPanelNotComputed, -1, 0);
            return;
        case 4: CalcTensionCounterweight(Run, Storey, column, joint); break;
        // No tension is calculated for other methods; it counts as 0 and the shear is still
        // checked.
        default: break;
    }
    CheckColumnJointDirection(Run, Storey, 0, joint);
    CheckColumnJointDirection(Run, Storey, 1, joint);
}

// Compares demand and capacity at foot and head for both senses, stores the ratios and verdicts
// and adds the warnings. It needs the tension of the chosen method and the shear from
// SumColumnJointWalls already in the joint.
void CheckColumnJointDirection(TCalcRun& Run, int32_t Storey, int Direction, TColmJoint& Joint) {
    TColmRec c{};
    if (!ColumnAt(Run.Building, Joint.OfsIndex, c)) return;
    const int32_t method = Run.Root.Build.ColmJointMethod;
    TColmJointData& data = DirData(Joint, Direction);
    const bool unloaded = UnloadedHead(Run.Building, Run.Root, Storey, c, Joint.OfsIndex);
    for (int j = 0; j < 2; ++j) {
        TColmJointDataPM& pm = SensePM(data, j);
        bool tensionOk[2], shearOk[2], combinedOk[2];
        for (int k = 0; k < 2; ++k) {
            const TColmJointTopBtm& end = k == 0 ? *Joint.Bottom : *Joint.Top;
            double t = 0, ta = 0;
            switch (method) {
                case 0: {
                    const auto& xy = Direction == 0 ? *Joint.NeedTNomal->DirX : *Joint.NeedTNomal->DirY;
                    t = (j == 0 ? *xy.Plus : *xy.Minus).RequiredTN;
                    ta = end.Ta;
                    break;
                }
                case 1: {
                    const auto& xy = Direction == 0 ? *Joint.NeedTNVal->DirX : *Joint.NeedTNVal->DirY;
                    t = (j == 0 ? *xy.Plus : *xy.Minus).RequiredTN;
                    ta = end.Ta;
                    break;
                }
                case 2: {
                    const auto& xy = Direction == 0 ? *Joint.NeedTRMen->DirX : *Joint.NeedTRMen->DirY;
                    t = (j == 0 ? *xy.Plus : *xy.Minus).GetRequiredPullOutT(k);
                    ta = end.Ta;
                    break;
                }
                case 4: {
                    const auto& xy = Direction == 0 ? *Joint.NeedTSyou->DirX : *Joint.NeedTSyou->DirY;
                    const auto& p = j == 0 ? *xy.Plus : *xy.Minus;
                    const bool braced = (j == 0 ? xy.BraceMinus : xy.BracePlus) != 0;
                    // A brace on the load side makes both ends answer for the larger figure. With
                    // 4 and -6 both take 4; without a brace the foot takes 4 and the head -6.
                    t = braced ? std::max(p.RequiredTD, p.RequiredTU) : (k == 0 ? p.RequiredTD : p.RequiredTU);
                    // Neighbours across orthogonal walls lend part of their joints' capacity; no
                    // other method adds this.
                    ta = end.Ta + (k == 0 ? xy.OrthoFootN : xy.OrthoHeadN);
                    break;
                }
                default: break;
            }
            const bool free = k == 1 && unloaded;
            double tv = 0;
            // The order of the cases matters: -1 marks an unloaded head without a joint, 0 means
            // no pull, 9999 is a pull with nothing to resist it. Only then is the division
            // reached, with a capacity that is not 0. A pull of 7 against 10 gives 0.7.
            if (Eq(ta, 0) && free) tv = -1;
            else if (LessEqEps(t, 0, kEps)) tv = 0;
            else if (Eq(ta, 0)) tv = 9999;
            else tv = t / ta;
            pm.SetRequiredT(k, t);
            pm.SetTa(k, ta);
            pm.SetTensionValue(k, tv);
            // Judged on the stored value, so the verdict cannot disagree with the figure kept
            // beside it.
            tensionOk[k] = LessEqEps(pm.GetTensionValue(k), 1, kEps);
            pm.SetTensionOk(k, tensionOk[k] ? 255 : 0);
            const double qa = end.Qa, qn = pm.GetRequiredQN(k);
            double sv = 0;
            // The same order of cases as for tension, for the same reasons.
            if (Eq(qa, 0) && free) sv = -1;
            else if (LessEqEps(qn, 0, kEps)) sv = 0;
            else if (Eq(qa, 0)) sv = 9999;
            else sv = qn / qa;
            pm.SetShearValue(k, sv);
            shearOk[k] = LessEqEps(pm.GetShearValue(k), 1, kEps);
            pm.SetShearOk(k, shearOk[k] ? 255 : 0);
            pm.SetTensionShearValue(k, JointPowerTerm(pm.GetTensionValue(k), end.ExponentN) +
                                           JointPowerTerm(pm.GetShearValue(k), end.ExponentN));
            combinedOk[k] = end.IndependentFlag != 0 || LessEqEps(pm.GetTensionShearValue(k), 1, kEps);
            pm.SetTensionShearOk(k, combinedOk[k] ? 255 : 0);
        }
        const std::string detail = std::string(Direction == 0 ? "Ｘ方向" : "Ｙ方向") + (j == 0 ? "＋方向" : "－方向");
        const uint8_t storey = static_cast<uint8_t>(Storey);
        auto warn = [&](TCalcWarning W) { Run.Warnings.AddWarning(W, Joint.OfsIndex, storey, {}, detail, 0, -1); };
        // One warning per sense covers both ends; the stored flags tell which of them failed.
        if (!tensionOk[0] || !tensionOk[1]) warn(TCalcWarning::ColumnJointTension);
        // Hardware that treats tension and shear independently gives no shear warning, though its
        // shear flag still shows the result.
        auto separate = [](const TColmJointTopBtm& e) { return e.JointKind == kJointHardware && e.IndependentFlag != 0; };
        if ((!shearOk[0] && !separate(*Joint.Bottom)) || (!shearOk[1] && !separate(*Joint.Top)))
            warn(TCalcWarning::ColumnJointShear);
        // Warned of only at an end that passes both single checks, so one failure is not reported
        // a second time as a combined one.
        if ((tensionOk[0] && shearOk[0] && !combinedOk[0]) || (tensionOk[1] && shearOk[1] && !combinedOk[1]))
            warn(TCalcWarning::ColumnJointTensionShear);
    }
}
