/*
 * Fills the tables about tension and shear at column joints: counter weights, border beam shear,
 * required tension, shear passed down from above, and the checks of column head and foot. Each
 * Fill function reads direction, sense and storey through ReadHorizontalForceTable, writes nothing
 * when that fails, and otherwise adds THorizontalForceRow objects to Work. Joints gives the column
 * joints of the storey, DirData and SenseData step down to the record of the load case, and
 * JointOf and ShareOf follow a column into the storeys above. FillCounterWeightColumnRows depends
 * on the HariZone numbers that FillCounterWeightRows adds.
 */
#include "report/filler/members/joint_tension_tables.h"

#include <algorithm>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "geometry/number_lists.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "report/filler/rows/horizontal_force_rows.h"
#include "report/filler/rows/index_sorts.h"
#include "report/filler/rows/member_sorts.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tables/report_work.h"
#include "model/tables/joint_records.h"

namespace {

constexpr double cEps = 1e-4;
// Offset between a column's number and its address: column 12 has address 6000012. Upper-column
// and share lists hold bare numbers, joints hold addresses, so JointOf adds the offset and the
// callers of ShareOf take it off.
constexpr int32_t cColumnBase = 6000000;

const TColmJointData& DirData(const TColmJoint& J, int Dir) { return Dir == 0 ? *J.DataX : *J.DataY; }
const TColmJointDataPM& SenseData(const TColmJointData& D, int Sense) { return Sense == 0 ? *D.Plus : *D.Minus; }

// Indices into ColmJoints of the storey's joints. The vector starts at the largest possible size
// because SelectColumnJoints fills it in place, and is then cut to the count which that call
// returns.
std::vector<int> Joints(const BuildingModel& Building, const TKeisanMain& Main, int Storey) {
    std::vector<int> idx(static_cast<size_t>(Main.ColmJoints.Count()));
    idx.resize(static_cast<size_t>(SelectColumnJoints(Building, Main.ColmJoints, Storey, idx)));
    return idx;
}

const TColmJoint* JointOf(const TKeisanMain& Main, int32_t ColumnNumber, int Storey) {
    // The search takes the storey as a byte, and callers pass the storey plus 1 or plus 2; without
    // this test 256 would wrap to 0 and could find a joint of the wrong storey.
    if (Storey < 0 || Storey > 255) return nullptr;
    const int32_t at = Main.ColmJoints.IndexOfIdAndFlag(ColumnNumber + cColumnBase, static_cast<uint8_t>(Storey));
    return at < 0 ? nullptr : Main.ColmJoints.GetItem(at);
}

// The ratio that the share list (targets, ratios) gives the target, 0 when
// it is not named.
double ShareOf(const TList_Longint& Targets, const TList_Double& Ratios, int32_t Target) {
    // Stops at the end of the shorter list, so a target without a ratio counts as not named; the
    // first match wins. Targets {3, 7} with ratios {0.4, 0.6} give 0.6 for column 7.
    for (int i = 0; i < Targets.Count() && i < Ratios.Count(); ++i)
        if (Targets.GetItem(i) == Target) return Ratios.GetItem(i);
    return 0;
}

// The − side wall always in Value1/Value3 (or the first of a pair), the +
// side in Value2/Value4: with the (-) sense the loaded side is the other.
struct TSideWalls {
    bool HasMinus = false, HasPlus = false;
    double MinusQa = 0, MinusLength = 0, PlusQa = 0, PlusLength = 0;
};

// The sense swaps which side is loaded, not where a side is stored. With load-side Qa 5 and
// opposite Qa 3, sense 0 gives MinusQa 5 and PlusQa 3, the other sense MinusQa 3 and PlusQa 5. A
// side without walls stays 0 whatever the record holds.
TSideWalls SideWalls(const TColmJointData& CD, const TColmJointDataPM& PM, int Sense) {
    TSideWalls w;
    w.HasMinus = CD.WallsMinus.Count() > 0;
    w.HasPlus = CD.WallsPlus.Count() > 0;
    const bool plus = Sense == 0;
    if (w.HasMinus) {
        w.MinusQa = plus ? PM.LoadSideWallQa : PM.OppositeWallQa;
        w.MinusLength = plus ? PM.LoadSideWallLength : PM.OppositeWallLength;
    }
    if (w.HasPlus) {
        w.PlusQa = plus ? PM.OppositeWallQa : PM.LoadSideWallQa;
        w.PlusLength = plus ? PM.OppositeWallLength : PM.LoadSideWallLength;
    }
    return w;
}

}  // namespace

std::string JointCodeNameOf(const BuildingModel& Building, int32_t Code) {
    const IModelJointNames* names = Building.JointNames;
    // Just the low seven bits are looked up, so 130 is searched as 2. Without a name provider the
    // text is empty.
    return names ? names->JointCodeName(Code & 127) : std::string();
}

std::string ColumnEndCheckText(const BuildingModel& Building, const TColmJointTopBtm& End) {
    std::string s;
    // The through test compares the whole JointKind, before the low byte is taken; that byte alone
    // then picks between metal symbol (1), nothing (0) and a joint name.
    if (End.JointKind == kJointThrough) {
        s = "通し";
    } else {
        const int32_t low = End.JointKind & 0xFF;
        if (low == 1) s = End.MetalSymbol;
        else if (low != 0) s = JointCodeNameOf(Building, low);
    }
    for (int i = 0; i < End.HoldDownNames.Count(); ++i) {
        const std::string& name = End.HoldDownNames[i];
        if (name.empty()) continue;
        s += s.empty() ? name : "　" + name;
    }
    return s;
}

// One block of rows per counter weight: the lists run down the rows side by side, and the single
// values sit in the first four rows.
void FillCounterWeightRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t)) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_CounterWeight& list = main.CounterWeights;
    std::vector<int> idx(static_cast<size_t>(list.Count()));
    // Counter weights are selected with the table's storey plus 1, while the lines for the stress
    // centre height come from the table's storey itself.
    const int c = SelectCounterWeights(*Context.Building, list, Context.TableParam2, t.Storey + 1, idx);
    const TList_KeisanStreetData& below = StoreyLines(main, t.Storey, t.Dir);
    for (int i = 0; i < c; ++i) {
        const TCounterWeight& w = *list.GetItem(idx[static_cast<size_t>(i)]);
        const TCounterWeightData& d = t.Sense == 0 ? *w.Plus : *w.Minus;
        TList_Longint ids;
        for (int z = 0; z < w.BeamZones.Count(); ++z) ids.Add(w.BeamZones.GetItem(z)->ColumnOfsIndex);
        // Notes which columns belong to beam number i + 1, under the three table parameters.
        // FillCounterWeightColumnRows asks for these numbers with the same parameters, so a change
        // of the key here must be made there too.
        Work.HariZone.AddRow(Context.TableParam1, Context.TableParam2, Context.TableParam3, i + 1, ids);
        TBuzaiInfoRec beam{};
        FillMemberInfo(*Context.Building, w.OfsIndex, beam);
        TPoint2D a = beam.P1, b = beam.P2;
        // X and Y are ordered separately, so a ends up with the larger of each and b with the
        // smaller: ends (1, 5) and (4, 2) become (4, 5) and (1, 2).
        if (LessEps(a.X, b.X, cEps)) std::swap(a.X, b.X);
        if (LessEps(a.Y, b.Y, cEps)) std::swap(a.Y, b.Y);
        // At least four rows, because the single values in the switch below are spread over rows 0
        // to 3. Two lower columns and six zones, with no longer list, make six rows.
        const int m = std::max({4, w.LowerColumns.Count(), w.BeamZones.Count(), d.LiL.Count(), d.LiR.Count()});
        for (int j = 0; j < m; ++j) {
            THorizontalForceRow r;
            r.Text(1) = std::to_string(i + 1);
            r.P1 = a, r.P2 = b;
            if (j < w.LowerColumns.Count()) r.P3 = MemberPlanPoint(*Context.Building, w.LowerColumns.GetItem(j));
            if (j < w.BeamZones.Count())
                r.P4 = MemberPlanPoint(*Context.Building, w.BeamZones.GetItem(j)->ColumnOfsIndex);
            r.PosStyle = 16;
            r.Ints = {c, m, 1, 1, i + 1, j + 1, 1, 1};
            r.Flag(7) = B01(j == 0);
            r.Flag(8) = B01(j < w.LowerColumns.Count());
            r.Flag(9) = B01(j < w.BeamZones.Count());
            r.Flag(10) = B01(j < d.LiL.Count());
            r.Flag(11) = B01(j < d.LiR.Count());
            r.Flag(12) = 1;
            if (j < w.BeamZones.Count()) r.Value(1) = w.BeamZones.GetItem(j)->Weight;
            if (j < d.LiL.Count()) r.Value(2) = d.LiL.GetItem(j);
            if (j < d.LiR.Count()) r.Value(3) = d.LiR.GetItem(j);
            switch (j) {
                case 0:
                    r.Value(4) = w.CounterWeightW;
                    r.Value(8) = d.Alpha;
                    r.Value(11) = d.SumQa;
                    break;
                case 1:
                    r.Value(5) = w.CounterWeightCentre;
                    r.Value(9) = d.Beta;
                    // The index may name no line; slot 12 is then left unset instead of reading
                    // outside the list.
                    if (d.StreetIndex >= 0 && d.StreetIndex < below.Count())
                        r.Value(12) = below.GetItem(d.StreetIndex)->GetStressCentreHeight(t.Sense);
                    break;
                case 2:
                    r.Value(6) = d.LwL;
                    r.Value(10) = d.Gamma;
                    break;
                case 3: r.Value(7) = d.LwR; break;
                default: break;
            }
            r.Add(*Context.Building, Work);
        }
    }
}

void FillCounterWeightColumnRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t)) return;
    const TKeisanMain& main = *Context.KeisanMain;
    for (const int k : Joints(*Context.Building, main, t.Storey)) {
        const TColmJoint& j = *main.ColmJoints.GetItem(k);
        const std::string text =
            Work.HariZone.JoinNumbers(Context.TableParam1, Context.TableParam2, Context.TableParam3, j.OfsIndex);
        // No number means that the column belongs to none of the noted beams, and it gets no row.
        if (text.empty()) continue;
        const TColmJointData& cd = DirData(j, t.Dir);
        const TColmJointDataPM& pm = SenseData(cd, t.Sense);
        const TSideWalls w = SideWalls(cd, pm, t.Sense);
        const TColmJointNeedTSyouWayXY& old = t.Dir == 0 ? *j.NeedTSyou->DirX : *j.NeedTSyou->DirY;
        THorizontalForceRow r;
        r.Text(1) = text;
        r.P1 = MemberPlanPoint(*Context.Building, j.OfsIndex);
        r.PosStyle = 17;
        r.Flag(7) = B01(w.HasMinus);
        r.Flag(8) = B01(w.HasPlus);
        r.SetFlags(9, 12, 1);
        r.Value(1) = w.MinusQa;
        r.Value(2) = w.PlusQa;
        r.Value(3) = w.MinusLength;
        r.Value(4) = w.PlusLength;
        r.Value(5) = pm.GetRequiredT(1);
        // Index 1 is the column head and 0 the foot in the joint records, and the head comes first
        // in the row.
        r.Value(6) = pm.GetRequiredT(0);
        r.Value(7) = old.OrthoHeadN;
        r.Value(8) = old.OrthoFootN;
        r.Add(*Context.Building, Work);
    }
}

// Goes through the axes in sorted order and, on each, through the storeys from the top down. A
// storey of an axis forms one block: first the walls of storey k + 1, then those of storey k.
void FillBorderBeamShearRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t)) return;
    const TList_BorderBeamQJiku& axes =
        t.Dir == 0 ? Context.KeisanMain->BorderBeamQ.DirX.Frames : Context.KeisanMain->BorderBeamQ.DirY.Frames;
    std::vector<int> order(static_cast<size_t>(axes.Count()));
    SortBorderBeamAxes(axes, t.Dir == 1, order);
    const int n = ResultStoreyCount(*Context.Building);
    const int s = t.Sense;
    auto pmOf = [s](const TBorderBeamQJikuData& D) -> const TBorderBeamQJikuDataPM& { return s == 0 ? *D.Plus : *D.Minus; };
    auto wallPm = [s](const TBorderBeamQJikuWall& W) -> const TBorderBeamQJikuWallPM& { return s == 0 ? *W.Plus : *W.Minus; };
    for (size_t i = 0; i < order.size(); ++i) {
        const TBorderBeamQJiku& axis = *axes.GetItem(order[i]);
        for (int k = n; k >= 1; --k) {
            // Storey 5 is the highest one asked for, so k = 5 has no upper data and is treated as
            // having no upper walls.
            const TBorderBeamQJikuData* up = k < 5 ? axis.GetStoreyData(k + 1) : nullptr;
            const TBorderBeamQJikuData& lo = *axis.GetStoreyData(k);
            const int u = up ? up->Walls.Count() : 0, l = lo.Walls.Count();
            // A part without walls still takes one row: 0 walls above and 3 below make 1 + 3 = 4.
            // The loops below must write exactly this number.
            const int32_t rows = std::max(u, 1) + std::max(l, 1);
            int q = 0;
            // Captures q by reference, so the row number is right as long as row() runs before the
            // ++q that closes the row.
            auto row = [&]() {
                THorizontalForceRow r;
                r.Text(1) = std::to_string(k);
                r.P1 = LinePositionPoint(t.Dir, axis.Position);
                r.PosStyle = LinePositionStyle(t.Dir);
                r.Int(1) = axes.Count();
                r.Int(2) = rows;
                r.Int(5) = static_cast<int32_t>(i) + 1;
                r.Int(6) = q + 1;
                r.SetFlags(10, 12, 1);
                return r;
            };
            const uint8_t top = B01(k == n);
            if (u == 0) {
                THorizontalForceRow r = row();
                r.Flag(7) = top;
                r.Flag(9) = 1;
                r.Add(*Context.Building, Work);
                ++q;
            }
            for (int j = 0; j < u; ++j) {
                const TBorderBeamQJikuWall& w = *up->Walls.GetItem(j);
                THorizontalForceRow r = row();
                r.Flag(1) = 1;
                r.Flag(7) = B01(top && q == 0);
                r.Flag(9) = B01(j == 0);
                // Walls of storey k + 1 are read with index 1, those of storey k further down with
                // index 0.
                r.Value(1) = wallPm(w).GetAllowableShearDQa(1);
                r.Value(2) = w.WallLength;
                r.Value(3) = w.GetHeightH(1);
                r.Value(4) = w.GetInflectionRatioB(1);
                if (j == 0) r.Value(5) = pmOf(*up).GetSumMG(1);
                r.Add(*Context.Building, Work);
                ++q;
            }
            // Runs once even without walls, since SumL and QG must still be shown; the l > 0 test
            // then keeps GetItem away from an empty list.
            for (int j = 0; j < std::max(l, 1); ++j) {
                THorizontalForceRow r = row();
                r.Flag(8) = B01(j == 0);
                if (j == 0) {
                    r.Value(6) = lo.SumL;
                    r.Value(7) = pmOf(lo).QG;
                }
                if (l > 0) {
                    const TBorderBeamQJikuWall& w = *lo.Walls.GetItem(j);
                    r.Flag(1) = 1;
                    r.Value(1) = wallPm(w).GetAllowableShearDQa(0);
                    r.Value(2) = w.WallLength;
                    r.Value(3) = w.GetHeightH(0);
                    r.Value(4) = w.GetInflectionRatioB(0);
                    if (j == 0) r.Value(5) = pmOf(lo).GetSumMG(0);
                }
                r.Add(*Context.Building, Work);
                ++q;
            }
        }
    }
}

// One row for each upper column listed for the joint, or a single row when there is none. The two
// methods share the loop but read separate records, NeedTNVal or NeedTNomal.
void FillColumnTensionNValueRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t)) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const bool nvalue = Context.TableKind == kTableTensionByNValue;
    const int s = t.Sense;
    for (const int k : Joints(*Context.Building, main, t.Storey)) {
        const TColmJoint& j = *main.ColmJoints.GetItem(k);
        const TColmJointData& cd = DirData(j, t.Dir);
        const TColmJointDataPM& pm = SenseData(cd, s);
        const TSideWalls w = SideWalls(cd, pm, s);
        const TList_Longint& upper = nvalue ? j.NeedTNVal->UpperColumns : j.NeedTNomal->UpperColumns;
        const int m = std::max(upper.Count(), 1);
        for (int sub = 0; sub < m; ++sub) {
            double upperT = 0, ratio = 0;
            if (sub < upper.Count())
                if (const TColmJoint* u = JointOf(main, upper.GetItem(sub), t.Storey + 1)) {
                    if (nvalue) {
                        const TColmJointNeedTNValWayXY& dir = t.Dir == 0 ? *u->NeedTNVal->DirX : *u->NeedTNVal->DirY;
                        // The upper column's tension and the ratio it passes to this joint go out
                        // as two separate values; they are not multiplied here.
                        upperT = (s == 0 ? *dir.Plus : *dir.Minus).TensionT;
                        ratio = ShareOf(u->NeedTNVal->ShareColumns, u->NeedTNVal->ShareRatios, j.OfsIndex - cColumnBase);
                    } else {
                        const TColmJointNeedTNomalWayXY& dir =
                            t.Dir == 0 ? *u->NeedTNomal->DirX : *u->NeedTNomal->DirY;
                        upperT = (s == 0 ? *dir.Plus : *dir.Minus).TensionT;
                        ratio =
                            ShareOf(u->NeedTNomal->ShareColumns, u->NeedTNomal->ShareRatios, j.OfsIndex - cColumnBase);
                    }
                }
            THorizontalForceRow r;
            r.P1 = MemberPlanPoint(*Context.Building, j.OfsIndex);
            r.PosStyle = 17;
            r.Int(2) = upper.Count();
            r.Int(6) = sub + 1;
            r.Flag(7) = B01(sub == 0);
            r.Flag(8) = B01(w.HasMinus);
            r.Flag(9) = B01(w.HasPlus);
            r.SetFlags(10, 12, 1);
            if (nvalue) {
                const TColmJointNeedTNValWay& mw = *j.NeedTNVal;
                const TColmJointNeedTNValWayXY& dir = t.Dir == 0 ? *mw.DirX : *mw.DirY;
                const TColmJointNeedTNValWayPM& p = s == 0 ? *dir.Plus : *dir.Minus;
                // Filled by position, so the order is the slot numbering. The same quantity can
                // sit elsewhere in the other method: StoreyT is value 5 here and value 8 there.
                r.Values = {w.HasMinus ? pm.NWallRatioMinus : 0,
                            w.HasPlus ? pm.NWallRatioPlus : 0,
                            p.WallRatioDiffA,
                            mw.PressEffectB,
                            p.StoreyT,
                            upperT,
                            ratio,
                            mw.PressForceL,
                            dir.BeamTopGap,
                            pm.GetRequiredT(1),
                            pm.GetRequiredT(0)};
            } else {
                const TColmJointNeedTNomalWay& mw = *j.NeedTNomal;
                const TColmJointNeedTNomalWayXY& dir = t.Dir == 0 ? *mw.DirX : *mw.DirY;
                const TColmJointNeedTNomalWayPM& p = s == 0 ? *dir.Plus : *dir.Minus;
                r.Values = {w.MinusQa,    w.MinusLength, w.PlusQa, w.PlusLength,      p.DQa,
                            dir.BeamTopGap, mw.PressEffectB, p.StoreyT, upperT, ratio,
                            j.HoldDownN,  pm.GetRequiredT(1), pm.GetRequiredT(0)};
            }
            r.Add(*Context.Building, Work);
        }
    }
}

namespace {

const TColmJointNeedTRMenWayXY& FrameDir(const TColmJoint& J, int Dir) {
    return Dir == 0 ? *J.NeedTRMen->DirX : *J.NeedTRMen->DirY;
}
const TColmJointNeedTRMenWayPM& FramePm(const TColmJoint& J, int Dir, int Sense) {
    const TColmJointNeedTRMenWayXY& d = FrameDir(J, Dir);
    return Sense == 0 ? *d.Plus : *d.Minus;
}

}  // namespace

// Each joint gets 2 * m rows, head rows before foot rows, with the walls of both sides paired by
// position. Two walls on one side and one on the other give m = 2 and so 4 rows; the shorter side
// leaves its cells unset in the second row of each end.
void FillColumnTensionFrameRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t)) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const std::vector<int> joints = Joints(*Context.Building, main, t.Storey);
    const int32_t c = static_cast<int32_t>(joints.size());
    const uint8_t orthogonal = B01(Context.Env && Context.Env->ColmJointCrossWall);
    for (size_t i = 0; i < joints.size(); ++i) {
        const TColmJoint& j = *main.ColmJoints.GetItem(joints[i]);
        const TColmJointNeedTRMenWayXY& dir = FrameDir(j, t.Dir);
        const TColmJointNeedTRMenWayPM& pm = FramePm(j, t.Dir, t.Sense);
        // a is the − side and b the + side in either sense, as in SideWalls, so a wall's cells do
        // not move when the sense changes.
        const TList_ColmJointNeedTRMenWayWall& a = t.Sense == 0 ? pm.LoadSideWalls : pm.OppositeWalls;
        const TList_ColmJointNeedTRMenWayWall& b = t.Sense == 0 ? pm.OppositeWalls : pm.LoadSideWalls;
        const int m = std::max({a.Count(), b.Count(), 1});
        int q = 0;
        for (const int e : {1, 0})
            for (int k = 0; k < m; ++k) {
                THorizontalForceRow r;
                if (k < a.Count()) {
                    const TColmJointNeedTRMenWayWall& w = *a.GetItem(k);
                    r.Value(1) = w.GetDQa(e), r.Value(3) = w.GetHeightH(e), r.Value(5) = w.GetInflectionRatioB(e);
                }
                if (k < b.Count()) {
                    const TColmJointNeedTRMenWayWall& w = *b.GetItem(k);
                    r.Value(2) = w.GetDQa(e), r.Value(4) = w.GetHeightH(e), r.Value(6) = w.GetInflectionRatioB(e);
                }
                // These two values belong to the column end, not to a wall, so they stand in the
                // first row of that end. The three values after them belong to the whole joint and
                // stand in its first row.
                if (k == 0) {
                    r.Value(7) = pm.GetNA(e);
                    r.Value(11) = pm.GetRequiredPullOutT(e);
                }
                if (e == 1 && k == 0) {
                    r.Value(8) = j.NeedTRMen->VerticalLoadNw;
                    r.Value(9) = pm.AddedAxialNM;
                    r.Value(10) = dir.OrthoWallShare;
                }
                r.P1 = MemberPlanPoint(*Context.Building, j.OfsIndex);
                r.PosStyle = 17;
                r.Int(1) = c;
                r.Int(2) = 2 * m;
                r.Int(5) = static_cast<int32_t>(i) + 1;
                r.Int(6) = ++q;
                r.Flag(7) = B01(e == 1 && k == 0);
                r.Flag(8) = B01(e == 0 && k == 0);
                r.Flag(9) = B01(k < a.Count());
                r.Flag(10) = B01(k < b.Count());
                r.Flag(11) = orthogonal;
                r.Flag(12) = 1;
                r.Add(*Context.Building, Work);
            }
    }
}

// Follows the shear over three storeys: this joint, its source columns one storey higher, and
// their own sources two storeys higher. Each row is one such path, and a value that several rows
// would share stands in the first of them.
void FillColumnShearTransferRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t)) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const std::vector<int> joints = Joints(*Context.Building, main, t.Storey);
    const int32_t c = static_cast<int32_t>(joints.size());
    for (size_t i = 0; i < joints.size(); ++i) {
        const TColmJoint& j = *main.ColmJoints.GetItem(joints[i]);
        const TColmJointNeedTRMenWayXY& dir = FrameDir(j, t.Dir);
        const TColmJointNeedTRMenWayPM& pm = FramePm(j, t.Dir, t.Sense);
        const TList_Longint& sources = dir.UpperColumns;
        std::vector<const TColmJoint*> ups;
        int32_t rows = 0;
        for (int k = 0; k < sources.Count(); ++k) {
            const TColmJoint* u = JointOf(main, sources.GetItem(k), t.Storey + 1);
            // A source without a joint is kept as nullptr, so that ups stays in step with sources
            // and the source still gets a row.
            ups.push_back(u);
            // Rows are counted before the first is written, because each row carries the total.
            // One source with 3 upper columns and one without a joint give 3 + 1 = 4; subRows
            // below uses the same rule and must stay equal to it.
            rows += u ? std::max(FrameDir(*u, t.Dir).UpperColumns.Count(), 1) : 1;
        }
        rows = std::max(rows, 1);
        const int passes = std::max(sources.Count(), 1);
        int q = 0;
        for (int p = 0; p < passes; ++p) {
            // With no sources ups is empty, but one pass still runs to show the joint's own
            // values.
            const TColmJoint* u = p < static_cast<int>(ups.size()) ? ups[static_cast<size_t>(p)] : nullptr;
            const int subRows = u ? std::max(FrameDir(*u, t.Dir).UpperColumns.Count(), 1) : 1;
            for (int k = 0; k < subRows; ++k) {
                THorizontalForceRow r;
                if (k == 0) {
                    r.Flag(10) = 1;
                    if (u) {
                        const TColmJointNeedTRMenWayXY& ud = FrameDir(*u, t.Dir);
                        r.P2 = MemberPlanPoint(*Context.Building, u->OfsIndex);
                        r.Flag(8) = 1;
                        r.Value(2) = FramePm(*u, t.Dir, t.Sense).StoreyQG;
                        // A share is looked up in the upper joint's list under the lower column's
                        // number: here u names this joint, further down w names u.
                        r.Value(5) = ShareOf(ud.ShareColumns, ud.ShareRatios, j.OfsIndex - cColumnBase);
                    }
                }
                if (u && k < FrameDir(*u, t.Dir).UpperColumns.Count()) {
                    const TColmJointNeedTRMenWayXY& ud = FrameDir(*u, t.Dir);
                    if (const TColmJoint* w = JointOf(main, ud.UpperColumns.GetItem(k), t.Storey + 2)) {
                        const TColmJointNeedTRMenWayXY& wd = FrameDir(*w, t.Dir);
                        r.P3 = MemberPlanPoint(*Context.Building, w->OfsIndex);
                        r.Flag(9) = 1;
                        r.Value(3) = FramePm(*w, t.Dir, t.Sense).StoreyQG;
                        r.Value(6) = ShareOf(wd.ShareColumns, wd.ShareRatios, u->OfsIndex - cColumnBase);
                    }
                }
                if (q == 0) {
                    r.Value(1) = pm.StoreyQG;
                    r.Value(4) = pm.UpperQG;
                    r.Value(7) = pm.AddedAxialNM;
                }
                r.P1 = MemberPlanPoint(*Context.Building, j.OfsIndex);
                r.PosStyle = 18;
                r.Int(1) = c;
                r.Int(2) = rows;
                r.Int(5) = static_cast<int32_t>(i) + 1;
                r.Int(6) = q + 1;
                r.Flag(7) = B01(q == 0);
                r.SetFlags(11, 12, 1);
                r.Add(*Context.Building, Work);
                ++q;
            }
        }
    }
}

void FillColumnJointTensionRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t)) return;
    const TKeisanMain& main = *Context.KeisanMain;
    for (const int k : Joints(*Context.Building, main, t.Storey)) {
        const TColmJoint& j = *main.ColmJoints.GetItem(k);
        const TColmJointDataPM& pm = SenseData(DirData(j, t.Dir), t.Sense);
        THorizontalForceRow r;
        r.Text(1) = ColumnEndCheckText(*Context.Building, *j.Top);
        r.Text(2) = ColumnEndCheckText(*Context.Building, *j.Bottom);
        r.P1 = MemberPlanPoint(*Context.Building, j.OfsIndex);
        r.PosStyle = 17;
        r.SetFlags(7, 12, 1);
        for (const int e : {1, 0}) {
            // Head and foot stand side by side in one row. For the foot a is 1, which puts its
            // values in slots 2, 4 and 6 and its flags in 2 and 4.
            const int a = e == 1 ? 0 : 1;  // head first
            r.Value(1 + a) = pm.GetTa(e);
            r.Value(3 + a) = pm.GetRequiredT(e);
            // A column end in compression has no tension to check.
            const bool tension = !LessEps(pm.GetRequiredT(e), 0, cEps);
            r.Value(5 + a) = tension ? pm.GetTensionValue(e) : 0;
            r.Flag(3 + a) = B01(tension);
            // Depends on the check value, not on the required tension: a negative value gives code
            // 0, otherwise the stored verdict is used.
            r.Flag(1 + a) = LessEps(pm.GetTensionValue(e), 0, cEps) ? 0 : StoredVerdictCode(pm.GetTensionOk(e));
        }
        r.Add(*Context.Building, Work);
    }
}

// Writes a joint when at least one of its ends takes part, with one row per wall beside it or a
// single row without walls. The rows are copies of base and differ in the wall values and the row
// marks.
void FillColumnJointTensionShearRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t)) return;
    const TKeisanMain& main = *Context.KeisanMain;
    auto takesPart = [](const TColmJointTopBtm& E) {
        // An end takes part when it is not a through column, its low byte is 1, the kind that
        // ColumnEndCheckText shows by its metal symbol, and it is not flagged independent.
        return E.JointKind != kJointThrough && (E.JointKind & 0xFF) == 1 && E.IndependentFlag == 0;
    };
    for (const int k : Joints(*Context.Building, main, t.Storey)) {
        const TColmJoint& j = *main.ColmJoints.GetItem(k);
        const bool headOn = takesPart(*j.Top), footOn = takesPart(*j.Bottom);
        if (!headOn && !footOn) continue;
        const TColmJointData& cd = DirData(j, t.Dir);
        const TColmJointDataPM& pm = SenseData(cd, t.Sense);
        THorizontalForceRow base;
        base.Text(1) = ColumnEndCheckText(*Context.Building, *j.Top);
        base.Text(2) = ColumnEndCheckText(*Context.Building, *j.Bottom);
        base.P1 = MemberPlanPoint(*Context.Building, j.OfsIndex);
        base.PosStyle = 17;
        // Head and foot values are neighbours in slots 4 to 11, but the foot partner of slot 3 is
        // 12, and that of the wall value in slot 2 is 13.
        base.Value(3) = pm.GetRequiredQN(1);
        base.Value(12) = pm.GetRequiredQN(0);
        base.Value(4) = pm.GetTensionValue(1);
        base.Value(5) = pm.GetTensionValue(0);
        if (headOn) {
            base.Value(6) = j.Top->Qa;
            base.Value(8) = j.Top->ExponentN;
            base.Value(10) = pm.GetTensionShearValue(1);
        }
        if (footOn) {
            base.Value(7) = j.Bottom->Qa;
            base.Value(9) = j.Bottom->ExponentN;
            base.Value(11) = pm.GetTensionShearValue(0);
        }
        // 3 is the code for an end that takes no part; its own values were left unset above.
        base.Flag(1) = headOn ? StoredVerdictCode(pm.GetTensionShearOk(1)) : 3;
        base.Flag(2) = footOn ? StoredVerdictCode(pm.GetTensionShearOk(0)) : 3;
        base.Flag(8) = B01(headOn);
        base.Flag(9) = B01(footOn);
        base.SetFlags(10, 12, 1);
        std::vector<const TColmJointWall*> walls;
        // Walls of the − side come first, then those of the + side, and the rows are numbered in
        // that order.
        for (const TList_ColmJointWall* l : {&cd.WallsMinus, &cd.WallsPlus})
            for (int w = 0; w < l->Count(); ++w) walls.push_back(l->GetItem(w));
        const int m = std::max(static_cast<int>(walls.size()), 1);
        for (int w = 0; w < m; ++w) {
            THorizontalForceRow r = base;
            if (w < static_cast<int>(walls.size())) {
                const TColmJointWall& wall = *walls[static_cast<size_t>(w)];
                r.Value(1) = wall.GetShearQ(t.Sense);
                r.Value(2) = wall.GetReductionCmuHead(t.Sense);
                r.Value(13) = wall.GetReductionCmuFoot(t.Sense);
            }
            r.Int(2) = m;
            r.Int(6) = w + 1;
            r.Flag(7) = B01(w == 0);
            r.Add(*Context.Building, Work);
        }
    }
}
