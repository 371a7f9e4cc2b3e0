/*
 * Computes the N-value of a column in one storey for both plan directions and judges it against
 * the capacity of the joints at its foot and head. CalcColumnNValue drives the work: the
 * difference between the wall multipliers on opposite sides, corrected for braces, is weighted,
 * increased by the shares of the columns above and reduced by a holding-down term. The wall
 * results in Root must exist beforehand, and storeys must be run from the top down, since each
 * storey reads the rows and load shares stored by the one above. TNValueStoreyIndex holds the
 * lookups for one storey, so that its columns can share them. The joint class table here also
 * serves the beam joints.
 */
#include "calc/horizontal/keisan_nvalue_check.h"

#include "calc/horizontal/joint_kind_classes_test_slot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <span>

#include "calc/common/keisan_calc_regions.h"
#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_member_meeting.h"
#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/common/post_side_walls.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/masters/general_masters.h"
#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/post_faces.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/member_plan_index.h"
#include "platform/sysutils.h"
#include "model/access/member_type_codes.h"
#include "core/masters/master_columns.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kNValueUnit = 5300.0;  // N of one N-value unit

bool Eq(double A, double B) { return EqualEps(A, B, kEps); }


// The fifth point repeats the first to close the outline; callers that want corners pass a count
// of 4.
std::array<TPoint2D, 5> ColumnOutline(const TColmRec& C) {
    std::array<TPoint2D, 5> o{};
    const TPoint2D pos{C.Pos.X, C.Pos.Y};
    PointMemberOutline(pos, std::span<TPoint2D>(o), C.Width, C.Depth, C.Angle);
    o[4] = o[0];
    return o;
}

// The column's own joint: a through end, a joint record, or none. A
// hardware joint is judged by its own hardware even with hold-downs beside
// it; only the other joints take the hold-downs' capacity.
void ColumnEndJoint(const BuildingModel& Building, const TNValueStoreyIndex& Index, int K, bool Through,
                    Integer JointNo, int32_t Column, const TKeisanNValue& N, TList_KeisanWarning* Warnings,
                    TKeisanNValueShiku& Joint) {
    const BuildingModel& m = Building;
    TKanaRec rec{};
    // A negative joint number means there is no record to look for, and the kind becomes 0 unless
    // the end is a through one.
    const Integer at = JointNo >= 0 ? FindKanaRec(Building, JointNo) : 0;
    if (at > 0) rec = m.Kana[at];
    // A through end is stored as kind -1, apart from the kinds that have a joint class.
    Joint.SetJointKind(Through ? -1 : (at > 0 ? rec.Code : 0));
    if (!Through) {
        // K is 0 for the foot and 1 for the head, and the index uses the same numbers. The devices
        // are listed for hardware joints too, although they do not add to the capacity there.
        for (const int32_t h : Index.HoldDownsAt(K, OfsAddress(kBaseColumn, Column))) {
            const THoldDownRec& r = m.HoldDowns[h];
            Joint.AuxHardware.Add(OfsAddress(kBaseHoldDown, h));
            Joint.AuxHardwareNames.Add(gMastHoleDown ? gMastHoleDown->GetNameOfCode(r.HardwareCode) : std::string());
        }
    }
    double capacity = 0;
    if (Through) {
        // At a through end the timber itself carries the tension: allowable stress times section,
        // in N-value units. An area of 11025 and a stress of 10 give 110250 / 5300, about 20.8.
        capacity = SafeDivide(N.AllowFt * N.Area, kNValueUnit);
    } else if (Joint.JointKind == kJointHardware) {
        TMetalData metal;
        if (gMastColmMetal && gMastColmMetal->CopyOfCode(metal, rec.Values.get(0))) {
            Joint.SetHardwareName(metal.Name);
            Joint.SetHardwareMark(metal.GetText(TColumnHardwareColumns::Symbol));
            capacity = metal.GetFloat(TColumnHardwareColumns::Multiplier);
        } else if (Warnings) {
            // Says why the NG that follows has no capacity, at the level
            // of the end: the column's lower storey for its foot, its upper
            // one for its head.
            const TColmRec& c = m.Columns[Column];
            Warnings->AddWarning(K == 0 ? TCalcWarning::NoFootHardwareMaster : TCalcWarning::NoHeadHardwareMaster,
                                 OfsAddress(kBaseColumn, Column), K == 0 ? c.FloorLo : c.FloorHi, {}, {}, 0, -1);
        }
    } else if (Joint.AuxHardware.Count() == 0) {
        // Unlike the beam joints, the class alone picks the row; hardware counts are not compared,
        // and the first row of the class is taken.
        const int32_t cls = ColumnEndJointClass(Joint.JointKind);
        if (cls >= 0 && gMastShikuSetu)
            for (int i = 0; i < gMastShikuSetu->Count(); ++i) {
                const TMastGeneral& row = *gMastShikuSetu->Get(i);
                if (row.GetInt(TJointCapacityColumns::JointKind) != cls) continue;
                capacity = row.GetFloat(TJointCapacityColumns::Multiplier);
                break;
            }
    } else {
        // With hold-downs present the joint's class is not consulted; their multipliers are added
        // up, and a device without a master row adds nothing.
        for (int32_t i = 0; i < Joint.AuxHardware.Count(); ++i) {
            // AuxHardware keeps element addresses, so the base is taken off again to get back the
            // index in the hold-down table.
            const int32_t h = Joint.AuxHardware.Items()[i] - OfsAddress(kBaseHoldDown, 0);
            double v = 0;
            if (gMastHoleDown &&
                gMastHoleDown->GetFloatOfCode(m.HoldDowns[h].HardwareCode, THoldDownColumns::Multiplier, v))
                capacity += v;
        }
    }
    Joint.SetJointRatio(capacity);
}

// A column whose head runs on with nothing standing on it.
bool ColumnHeadFree(const BuildingModel& Building, int32_t Column) {
    const BuildingModel& m = Building;
    const TColmRec& c = m.Columns[Column];
    // A head that does not run on is not called free here, so a joint without capacity at it is
    // judged like other joints.
    if (c.HeadFlag == 0) return false;
    TBuzaiInfoRec self{};
    FillMemberInfo(Building, OfsAddress(kBaseColumn, Column), self);
    const auto own = ColumnOutline(c);
    // Only a column whose outline meets the box of this one's can overlap
    // it; an outline not finite asks for every column.
    TPoint2D lo = own[0], hi = own[0];
    for (const TPoint2D& p : own) {
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) lo = hi = {NAN, NAN};
        // The running value must stay the first argument. std::min and std::max return their first
        // argument when a comparison with NaN is false, so a box once set to NaN stays NaN through
        // the remaining points.
        lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y)};
        hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y)};
    }
    std::vector<int32_t> near;
    m.PlanIndex().Near(TPlanTable::Columns, lo, hi, near);
    for (const int32_t i : near) {
        if (i == Column) continue;
        TBuzaiInfoRec o{};
        FillMemberInfo(Building, OfsAddress(kBaseColumn, i), o);
        // Only a column whose foot is level with this one's top can stand on it.
        if (!Eq(o.ZTopS, self.ZTopE)) continue;
        const auto other = ColumnOutline(m.Columns[i]);
        if (RectOrPolygonOverlap(own.data(), 4, other.data(), 4)) return false;
    }
    return true;
}

// The heights between which the column stands in the storey at hand; SideWallMultiplier tests the
// walls against them.
struct TColumnRange {
    double Bottom = 0, Top = 0;
};

// The walls of one side of the column with their effective multipliers.
// A wall of one side as the brace correction needs it.
struct TSideWall {
    TPoint2D P1{}, P2{};
    // 0 without a brace, 1 when the brace is marked at the wall end away from the column, 2 at the
    // end touching it, 3 at both.
    uint8_t Connection = 0;
    // The size class of BraceSizeClass; the default 4 stands for no brace.
    int Size = 4;
};

// 0 up to 15 mm thick, 1 up to 30, 2 up to 45, else 3; 4 without a brace.
int BraceSizeClass(const BuildingModel& Building, const TNValueStoreyIndex& Index, int32_t Wall, uint8_t Connection) {
    if (Connection == 0) return 4;
    const BuildingModel& m = Building;
    if (const int32_t i = Index.FirstBrace(m.Walls[Wall].ID); i > 0) {
        const THagaraRec& h = m.Hagara[i];
        const double width = h.Width, depth = h.Depth;
        // The thinner dimension counts, turned from hundredths of a millimetre into millimetres. A
        // brace of 4500 by 9000 gives 45 and falls in class 2.
        const double t = std::min(width, depth) / 100;
        if (LessEqEps(t, 15, kEps)) return 0;
        if (LessEqEps(t, 30, kEps)) return 1;
        if (LessEqEps(t, 45, kEps)) return 2;
        return 3;
    }
    // A wall marked as braced but without a brace record is handled as one without a brace.
    return 4;
}

double BraceCorrection(const std::vector<TSideWall>& Plus, const std::vector<TSideWall>& Minus,
                       const TKeisanEnv& Env) {
    // Each wall on the plus side takes the first unused wall on the minus side for which Seg_Cross
    // returns -1. The used flags keep a minus wall from entering two pairs.
    std::vector<std::pair<const TSideWall*, const TSideWall*>> pairs;
    std::vector<bool> used(Minus.size(), false);
    for (const TSideWall& p : Plus) {
        const TSideWall* other = nullptr;
        for (size_t j = 0; j < Minus.size() && !other; ++j) {
            TPoint2D x;
            if (used[j] || Seg_Cross(p.P1, p.P2, Minus[j].P1, Minus[j].P2, x) != -1) continue;
            used[j] = true;
            other = &Minus[j];
        }
        pairs.emplace_back(&p, other);
    }
    // Minus walls left without a partner are still looked at, each on its own, so that a brace on
    // that side alone gets its correction.
    for (size_t j = 0; j < Minus.size(); ++j)
        if (!used[j]) pairs.emplace_back(&Minus[j], nullptr);
    // The partner of a lone wall: size 4 and connection 0. It outlives the loop below, which keeps
    // a pointer to it.
    const TSideWall none;
    double best = 0;
    bool any = false;
    for (auto [a, b] : pairs) {
        const TSideWall* first = a;
        const TSideWall* second = b ? b : &none;
        if (first->Size == 4 && second->Size == 4) continue;
        // After this the second wall is the one sure to have a brace, while the first may have
        // none. The table's first index can therefore be 4 and needs five entries.
        if (second->Size == 4) std::swap(first, second);
        // The column index below subtracts 1 from the connection, so 0 must not get there.
        if (second->Connection == 0) continue;
        // Connections 1 and 2 choose rows 0 and 1; both 3 and 0 choose row 2. With a first wall of
        // size 1 and connection 2, and a second of size 2 and connection 1, the entry read is
        // [1][1][6].
        const int row = first->Connection == 1 ? 0 : first->Connection == 2 ? 1 : 2;
        const int col = second->Size * 3 + (second->Connection - 1);
        const double v = Env.NValueSuji[static_cast<size_t>(first->Size)][static_cast<size_t>(row)][static_cast<size_t>(col)];
        // The first value is taken whatever its sign, so a negative correction is not replaced by
        // 0 when it is the largest found.
        if (!any || v > best) best = v;
        any = true;
    }
    return any ? best : 0;
}

// The walls of the storey with a calculation wall that may touch a side
// of the column, in table order, by the calculation wall's ends. A wall
// whose plan box stays more than 10 mm off the column's box touches no
// side: a slanted wall needs an end inside the outline, and an axis wall
// must cross a side's line where an end projects onto the side, which for
// the outline square to the axes is on the side itself.
std::vector<int32_t> WallsNearColumn(const TNValueStoreyIndex& Index, const TColmRec& C) {
    const auto o = PostSideOutline(C);
    double lx = o[0].X, hx = o[0].X, ly = o[0].Y, hy = o[0].Y;
    for (size_t k = 0; k < 4; ++k) {
        lx = std::min(lx, o[k].X), hx = std::max(hx, o[k].X);
        ly = std::min(ly, o[k].Y), hy = std::max(hy, o[k].Y);
    }
    constexpr double cMargin = 1000;
    const auto& walls = Index.Walls();
    std::vector<int32_t> places;
    // The grid answers with positions in Index.Walls(), not with wall numbers; the wall number is
    // taken from the entry below.
    Index.WallsMeeting({lx - cMargin, ly - cMargin}, {hx + cMargin, hy + cMargin}, places);
    std::vector<int32_t> near;
    for (const int32_t k : places) {
        const TNValueStoreyIndex::TWall& w = walls[static_cast<size_t>(k)];
        const double x1 = w.X1, y1 = w.Y1, x2 = w.X2, y2 = w.Y2;
        // Comparisons with a value that is not finite are false: kept.
        const bool apart = std::min(x1, x2) > hx + cMargin || std::max(x1, x2) < lx - cMargin ||
                           std::min(y1, y2) > hy + cMargin || std::max(y1, y2) < ly - cMargin;
        if (apart) continue;
        near.push_back(w.Wall);
    }
    return near;
}

double SideWallMultiplier(const BuildingModel& Building, const TNValueStoreyIndex& Index, uint8_t Dir, uint8_t Side,
                          int32_t Column, const TColumnRange& Range, const TKeisanMain& Root, const TKeisanEnv& Env,
                          TKeisanNValuePlusMnus& Out, std::vector<TSideWall>& Braces,
                          const std::vector<int32_t>& NearWalls) {
    const int32_t Storey = Index.Storey();
    const BuildingModel& m = Building;
    const TColmRec& c = m.Columns[Column];
    // The side by the plan's compass on the outline square to it, so that
    // the walls meet the post by their own directions at any angle: side 0
    // the east or north face, side 1 the west or south one.
    const auto o = PostSideOutline(c);
    const TPostFace face = PostFaceOfSense(Dir, Side == 0);
    double sum = 0;
    for (const int32_t w : NearWalls) {
        const TWallRec& r = m.Walls[w];
        if (r.FloorLo != Storey) continue;
        // A wall without a calculation result has no multiplier to give and is left out.
        const int32_t at = Root.Walls.IndexOfId(w);
        if (at < 0) continue;
        const TKeisanWall& cw = *Root.Walls.GetItem(at);
        // The ends the wall quantity counted: an end that stops at a
        // crossing wall's face, just short of the column, was moved onto
        // the column's centre. They run in the wall's positive sense.
        const TPoint2D p1{cw.StartX * 100, cw.StartY * 100}, p2{cw.EndX * 100, cw.EndY * 100};
        const double bottom = CalcLevelHeight(Building, r.FloorLo) + r.Z1,
                     top = CalcLevelHeight(Building, r.FloorHi) + r.Z2;
        // The wall must also meet the column in height, not just in plan, as judged by Val_Range
        // on the two height ranges.
        if (!Val_Range(8, top, bottom, Range.Top, Range.Bottom, 0)) continue;
        const TWallAtPost meets = WallAtPostSide(o, {c.Pos.X, c.Pos.Y}, face, p1, p2, Env.WallSlant, r.Thickness / 2);
        const bool touches = meets != TWallAtPost::None, startTouches = meets == TWallAtPost::Start;
        if (!touches) continue;
        // Braces by the wall's attribute bits: 11 or 13 at the record's
        // start, 12 or 14 at its end, turned to the positive sense.
        bool braceStart = (r.Flags & (2048u | 8192u)) != 0, braceEnd = (r.Flags & (4096u | 16384u)) != 0;
        // The brace marks follow the record's direction, while p1 and p2 run in the positive
        // sense. For a record drawn backward, a mark at its start becomes one at the end; if the
        // column touches p1, the connection is then 1. Without the swap it would come out as 2.
        if (IsBackwardDirection(r.P1.X, r.P1.Y, r.P2.X, r.P2.Y)) std::swap(braceStart, braceEnd);
        uint8_t connection = 0;
        if (braceStart && braceEnd) connection = 3;
        else if (braceStart) connection = startTouches ? 2 : 1;
        else if (braceEnd) connection = startTouches ? 1 : 2;
        // Walls without a brace are kept as well, since BraceCorrection may pair them with a
        // braced wall on the other side.
        Braces.push_back(TSideWall{p1, p2, connection, BraceSizeClass(Building, Index, w, connection)});
        auto entry = std::make_unique<TKeisanNValuePlusMnusWall>(Root.RoundingMode);
        entry->SetWallIndex(w);
        entry->SetBraceConnection(connection);
        entry->SetWallRatio(cw.WallMultN);
        // Direction 0 reads apportion ratio 2 and direction 1 reads ratio 1.
        entry->SetShareRatio(cw.GetApportionRatio(Dir == 0 ? 2 : 1));
        // A wall of multiplier 2.5 with a share of 0.5 counts as 1.25 on this side.
        entry->SetEffectiveWallRatio(entry->WallRatio * entry->ShareRatio);
        sum += entry->EffectiveWallRatio;
        Out.Walls.Add(std::move(entry));
    }
    return sum;
}

void LowerColumnShares(const BuildingModel& Building, int32_t Storey, int32_t Column, bool ThroughBelow,
                       const TKeisanEnv& Env, TKeisanNValueData& Data) {
    const BuildingModel& m = Building;
    // When the column itself continues below, it is its own support and takes the full share.
    if (ThroughBelow) {
        Data.AddLowerTarget(Column, 1.0);
        return;
    }
    TBuzaiInfoRec self{};
    FillMemberInfo(Building, OfsAddress(kBaseColumn, Column), self);
    TList_Longint ids;
    TList_Double shares;
    // Supports found from the model come first; the search by distance below is used only when
    // there are none. The two lists run in parallel.
    FindLoadSupports(Building, self, false, ids, shares);
    if (ids.Count() > 0) {
        for (int32_t i = 0; i < ids.Count(); ++i) Data.AddLowerTarget(ids.Items()[i], shares.Items()[i]);
        return;
    }
    (void)Storey;
    const TPoint2D p{m.Columns[Column].Pos.X, m.Columns[Column].Pos.Y};
    // The setting is in millimetres and the plan in hundredths of one.
    const double limit = Env.NValueDist * 100;
    struct TCand {
        int32_t Column;
        TPoint2D Pos;
        double Dist, Angle;
    };
    std::vector<TCand> found;
    std::vector<int32_t> near;
    // The margin of 1 equals the one in the test below, so the search box does not cut off a
    // column that test would let through.
    const double reach = limit + 1;
    m.PlanIndex().Near(TPlanTable::Columns, {p.X - reach, p.Y - reach}, {p.X + reach, p.Y + reach}, near);
    for (const int32_t i : near) {
        if (i == Column) continue;
        // A column farther than the limit along either axis is passed by below
        // whatever its heights; one with storeys out of range is still read, so
        // that its error is raised as before.
        const TColmRec& r = m.Columns[i];
        const double dx = r.Pos.X - p.X, dy = r.Pos.Y - p.Y;
        if (r.FloorLo <= 6 && r.FloorHi <= 6 && (std::fabs(dx) > limit + 1 || std::fabs(dy) > limit + 1)) continue;
        TBuzaiInfoRec o{};
        FillMemberInfo(Building, OfsAddress(kBaseColumn, i), o);
        // A candidate must start below this column's foot and reach at least up to it.
        if (!(LessEps(o.ZTopS, self.ZTopS, kEps) && LessEqEps(self.ZTopS, o.ZTopE, kEps))) continue;
        const TPoint2D q{m.Columns[i].Pos.X, m.Columns[i].Pos.Y};
        const double d = Pt_Dist(p.X, p.Y, q.X, q.Y);
        // A column directly underneath takes everything: the candidates collected so far are
        // dropped and the search ends, leaving a single entry with the full share.
        if (Eq(d, 0)) {
            found.assign(1, TCand{i, q, 0, 0});
            break;
        }
        if (!LessEqEps(d, limit, kEps)) continue;
        const double ang = Pt_Angle(p.X, p.Y, q.X, q.Y);
        bool replaced = false;
        // Of several columns in the same direction the nearest is kept, so one standing behind
        // another gets no share. A farther one is also marked as replaced, which keeps it from
        // being added.
        for (TCand& f : found)
            if (std::fabs(f.Angle - ang) < kEps) {
                if (LessEps(d, f.Dist, kEps)) f = TCand{i, q, d, ang};
                replaced = true;
                break;
            }
        if (!replaced) found.push_back(TCand{i, q, d, ang});
    }
    if (found.size() == 1) {
        Data.AddLowerTarget(found[0].Column, 1.0);
        return;
    }
    // With no candidate at all the lists stay empty and no target is added, so the storey below
    // receives nothing from this column.
    std::vector<TPoint2D> pts;
    for (const TCand& f : found) pts.push_back(f.Pos);
    std::vector<double> s;
    SharesByWeight(Env.NValueUnderColmWay, p, pts, s);
    for (size_t i = 0; i < found.size(); ++i) Data.AddLowerTarget(found[i].Column, s[i]);
}

// Adds up what the columns above hand down in one direction, and records each contribution. It
// reads rows finished for the next storey up, and those rows name this column among their lower
// targets.
void UpperColumnShares(const TNValueStoreyIndex& Index, int32_t Column, uint8_t Dir, const TKeisanMain& Root,
                       TKeisanNValueXY& XY, double& Sum) {
    Sum = 0;
    for (const TNValueStoreyIndex::TUpperRow& u : Index.RowsAbove(Column)) {
        const TKeisanNValueData& d = *u.Row;
        const TKeisanNValueXY& other = Dir == 0 ? *d.DirX : *d.DirY;
        auto top = std::make_unique<TKeisanNValueXYTopColm>(Root.RoundingMode);
        top->SetColumnIndex(u.Column->ColumnIndex);
        top->SetWallRatioDiffA2(other.WallRatioDiffA);
        top->SetHoldEffectB2(d.HoldEffectB);
        // At is the position of this column in the upper row's target list; the ratios are stored
        // in the same order.
        top->SetShareRatio(d.LowerRatios.Items()[u.At]);
        // An upper difference of 2.0 with a hold effect of 0.5 and a share of 0.5 adds 0.5. The
        // upper row's holding-down term is not part of the product.
        Sum += top->ShareRatio * top->HoldEffectB2 * top->WallRatioDiffA2;
        XY.TopColumns.Add(std::move(top));
    }
}

}  // namespace

TNValueStoreyIndex::TNValueStoreyIndex(const BuildingModel& Building, int32_t Storey, const TKeisanMain& Root)
    : fStorey(Storey) {
    const BuildingModel& m = Building;
    for (int32_t w = 1; w <= m.Walls.Count(); ++w) {
        if (m.Walls[w].FloorLo != Storey) continue;
        const int32_t at = Root.Walls.IndexOfId(w);
        if (at < 0) continue;
        const TKeisanWall& cw = *Root.Walls.GetItem(at);
        const TWall e{w, cw.StartX * 100, cw.StartY * 100, cw.EndX * 100, cw.EndY * 100};
        // Walls enter the list and the grid in the same order, which is what lets a grid position
        // serve as an index into the list.
        fWalls.push_back(e);
        // The ends are sorted per axis, since a wall may run downward in one coordinate while it
        // runs upward in the other.
        fGrid.Add({std::min(e.X1, e.X2), std::min(e.Y1, e.Y2)}, {std::max(e.X1, e.X2), std::max(e.Y1, e.Y2)});
    }
    fGrid.Build();
    // The packed records' fields are copied out: they are not aligned.
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
        const THagaraRec& h = m.Hagara[i];
        const Integer wall = h.WallID;
        // emplace leaves an existing entry alone, so the brace with the lowest table index stays
        // the one found for its wall.
        if (h.FrameKind == kFrameSujikai) fFirstBrace.emplace(wall, i);
    }
    for (int32_t h = 1; h <= m.HoldDowns.Count(); ++h) {
        const Integer upper = m.HoldDowns[h].UpperColumnID, lower = m.HoldDowns[h].LowerColumnID;
        // One device serves two columns: list 0 holds it as the foot device of its upper column,
        // list 1 as the head device of its lower one.
        fHoldDowns[0][upper].push_back(h);
        fHoldDowns[1][lower].push_back(h);
    }
    // Takes a picture of the rows stored for the storey above, so the index must be built after
    // they are complete. It keeps pointers to the row objects themselves; rows added later for
    // this storey do not disturb them, but the objects must outlive the index.
    for (const auto& n : Root.NValues)
        for (const auto& d : n->Storeys) {
            if (d->Storey != Storey + 1) continue;
            const int32_t count = d->LowerTargets.Count();
            for (int32_t i = 0; i < count; ++i) {
                auto& rows = fRowsAbove[d->LowerTargets.Items()[i]];
                // A column listed twice in a row takes its first share once.
                if (rows.empty() || rows.back().Row != d.get()) rows.push_back({n.get(), d.get(), i});
            }
        }
}

void TNValueStoreyIndex::WallsMeeting(const TPoint2D& Lo, const TPoint2D& Hi, std::vector<int32_t>& Out) const {
    fGrid.Query(Lo, Hi, Out);
}

const std::vector<TNValueStoreyIndex::TUpperRow>& TNValueStoreyIndex::RowsAbove(int32_t Column) const {
    // A static empty list lets the function return a reference even for a column with nothing
    // above it.
    static const std::vector<TUpperRow> kNone;
    const auto it = fRowsAbove.find(Column);
    return it == fRowsAbove.end() ? kNone : it->second;
}

int32_t TNValueStoreyIndex::FirstBrace(Integer WallID) const {
    const auto it = fFirstBrace.find(WallID);
    // 0 can mean no brace because table indexes start at 1.
    return it == fFirstBrace.end() ? 0 : it->second;
}

const std::vector<int32_t>& TNValueStoreyIndex::HoldDownsAt(int End, Integer Column) const {
    static const std::vector<int32_t> kNone;
    const auto& at = fHoldDowns[End == 0 ? 0 : 1];
    const auto it = at.find(Column);
    return it == at.end() ? kNone : it->second;
}

TJointKindClassTable DefaultJointKindClasses() {
    struct TRange {
        int32_t From, To, Class;
    };
    static constexpr TRange kRanges[] = {
        {0, 1, 0},   {27, 28, 0}, {31, 32, 0}, {40, 40, 0}, {44, 45, 0}, {47, 50, 0},  {61, 64, 0},
        {2, 2, 1},   {33, 33, 1}, {41, 42, 1}, {51, 52, 1}, {3, 3, 2},   {4, 4, 3},    {5, 6, 4},
        {36, 37, 4}, {7, 8, 5},   {34, 35, 5}, {9, 13, 6},  {53, 56, 6}, {14, 18, 7},  {46, 46, 7},
        {59, 60, 7}, {19, 19, 8}, {20, 26, 9}, {43, 43, 9}, {29, 30, 10}, {38, 39, 11}, {57, 58, 12},
    };
    // Has a place for kinds 0 to 64. The ranges above cover them without gap or overlap, so -1 is
    // left for numbers outside the table. A further kind needs a larger size here, since the loop
    // writes without a bounds check.
    TJointKindClassTable t(65, -1);
    // Both ends of a range are included: {9, 13, 6} puts kinds 9 to 13 in class 6.
    for (const TRange& r : kRanges)
        for (int32_t k = r.From; k <= r.To; ++k) t[static_cast<size_t>(k)] = r.Class;
    return t;
}

namespace joint_kind_classes {
TJointKindClassTable sTable = DefaultJointKindClasses();
}  // namespace joint_kind_classes

int32_t JointKindClass(int32_t Kind) {
    const TJointKindClassTable& t = joint_kind_classes::sTable;
    // Kind -1 of a through end and numbers past the table give -1, which callers take as no class.
    if (Kind < 0 || Kind >= static_cast<int32_t>(t.size())) return -1;
    return t[static_cast<size_t>(Kind)];
}

int32_t ColumnEndJointClass(int32_t Kind) {
    // The column joint master's classes are the notice's (い) to (ぬ); a
    // post end cut to a tenon (平ホゾ, 角ホゾ, ２枚ホゾ, 短ホゾ) is a short
    // tenon, class (い), and holds no tension: never the class its number
    // has in the beams' joint table.
    switch (Kind) {
        case kJointHiraHozo:
        case kJointHiraHozoLow:
        case kJointHiraHozoHigh:
        case kJointHiraHozo2:
        case kJointHiraHozoRight:
        case kJointHiraHozoLeft:
        case kJointKakuHozo:
        case kJointNimaiHozo:
        case kJointTanHozo1:
        case kJointTanHozo2: return 0;
        default: break;
    }
    return JointKindClass(Kind);
}

// Shares a load among the candidates in inverse proportion to a weight: their distance for mode 0,
// an area around them for other modes. Shares comes back in the order of Candidates.
void SharesByWeight(int32_t Mode, const TPoint2D& Centre, const std::vector<TPoint2D>& Candidates,
                    std::vector<double>& Shares) {
    const size_t n = Candidates.size();
    Shares.assign(n, 0.0);
    if (n == 0) return;
    std::vector<double> w(n, 0.0);
    if (Mode == 0) {
        for (size_t i = 0; i < n; ++i) w[i] = Pt_Dist(Centre.X, Centre.Y, Candidates[i].X, Candidates[i].Y);
    } else {
        // Sorting an index list instead of the points keeps the weights in the callers' order
        // while giving neighbours by angle.
        std::vector<size_t> order(n);
        for (size_t i = 0; i < n; ++i) order[i] = i;
        auto angle = [&](size_t i) { return Pt_Angle(Centre.X, Centre.Y, Candidates[i].X, Candidates[i].Y); };
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return angle(a) < angle(b); });
        const double full = 2 * std::numbers::pi;
        for (size_t k = 0; k < n; ++k) {
            const size_t i = order[k];
            const double a = angle(i);
            // The neighbours wrap around, so the first and last points by angle are next to each
            // other.
            double prev = angle(order[(k + n - 1) % n]), next = angle(order[(k + 1) % n]);
            double gapPrev = a - prev, gapNext = next - a;
            // A gap across the start of the circle comes out negative and gets a full turn. With
            // points at angles 0 and pi/2, the first has a gap to its previous neighbour of -pi/2,
            // which becomes 3pi/2.
            if (gapPrev <= 0) gapPrev += full;
            if (gapNext <= 0) gapNext += full;
            // The area is the quadrilateral of the centre, the candidate and two points at a fixed
            // distance, halfway in angle towards each neighbour.
            const TPoint2D q1 = Pt_Polar(Centre, a - gapPrev / 2, 10000);
            const TPoint2D q2 = Pt_Polar(Centre, a + gapNext / 2, 10000);
            const TPoint2D quad[4] = {Centre, q1, Candidates[i], q2};
            w[i] = PlanPointsArea(quad, 4);
        }
    }
    double total = 0;
    for (double v : w) total += v;
    double inverse = 0;
    for (double v : w) inverse += SafeDivide(total, v);
    // Dividing by the sum of the inverses makes the shares add up to 1. Distances of 1000 and 3000
    // give 4 and 1.333, together 5.333, hence shares of 0.75 and 0.25.
    for (size_t i = 0; i < n; ++i) Shares[i] = SafeDivide(SafeDivide(total, w[i]), inverse);
}

void CalcColumnNValue(const BuildingModel& Building, int32_t Storey, int32_t Column, const TList_Point3D& Diaphragm,
                      const TDataWorkFile& Work, TList_KeisanWarning* Warnings, TKeisanMain& Root,
                      const TList_Point3D& FloorOutline, const TKeisanEnv& Env, const TNValueStoreyIndex* Index) {
    (void)Work;
    const BuildingModel& m = Building;
    if (Column < 1 || Column > m.Columns.Count()) return;
    const TColmRec& c = m.Columns[Column];
    const int32_t lower = c.FloorLo, upper = c.FloorHi;
    // The lower floor is included and the upper one is not: a column from 1 to 3 has rows for
    // storeys 1 and 2.
    if (Storey < lower || Storey >= upper) return;
    TBuzaiInfoRec info{};
    FillMemberInfo(Building, OfsAddress(kBaseColumn, Column), info);
    int32_t at = Root.NValues.IndexOfId(Column);
    // Section and strength are set once per column, when its first storey is calculated, and
    // reused by the others.
    if (at < 0) {
        auto made = std::make_unique<TKeisanNValue>(Root.RoundingMode);
        made->SetColumnIndex(Column);
        made->SetArea(c.Width / 100 * (c.Depth / 100));
        TBuzaiKyoudo k;
        if (gMastSet) gMastSet->GetSheet(0).GetStrengthByCode(c.MatCode1, k);
        made->SetBaseFt(k.Ft);
        // Two thirds of the base strength; 15 gives 10. ColumnEndJoint uses it for through ends,
        // so it must be set before that call.
        made->SetAllowFt(2.0 / 3.0 * made->BaseFt);
        at = Root.NValues.Add(std::move(made));
    }
    TKeisanNValue& nv = *Root.NValues.GetItem(at);
    auto row = std::make_unique<TKeisanNValueData>(Root.RoundingMode);
    TKeisanNValueData& d = *row;
    nv.Storeys.Add(std::move(row));
    d.SetStorey(static_cast<uint8_t>(Storey));
    std::unique_ptr<TNValueStoreyIndex> own;
    // An index for another storey would give the wrong walls and upper rows, so a fitting one is
    // built instead. The local owner keeps it alive until the end of the call.
    if (!Index || Index->Storey() != Storey) {
        own = std::make_unique<TNValueStoreyIndex>(Building, Storey, Root);
        Index = own.get();
    }
    const bool headFree = ColumnHeadFree(Building, Column);
    // For a column from 1 to 3, storey 1 is through at its head only and storey 2 at its foot
    // only.
    const bool throughBelow = lower < Storey, throughAbove = Storey + 1 < upper;
    ColumnEndJoint(Building, *Index, 0, throughBelow, c.JointNo1, Column, nv, Warnings, *d.GetShiku(0));
    ColumnEndJoint(Building, *Index, 1, throughAbove, c.JointNo2, Column, nv, Warnings, *d.GetShiku(1));
    // A setting per storey: 1 forces a corner and 2 forbids it, while other values leave the
    // decision to the diaphragm outline.
    const Byte setting = Storey >= 1 && Storey <= 6 ? c.Attr152[Storey - 1] : 0;
    // Without an outline there is nothing to be a corner of.
    const bool corner = setting == 1   ? true
                        : setting == 2 ? false
                                       : Diaphragm.Count() > 2 && IsCornerColumn(Building, info, Diaphragm, Env);
    d.SetIsCorner(corner ? 255 : 0);
    d.SetHoldEffectB(corner ? 0.8 : 0.5);
    const int32_t n = Building.Info.FloorCount;
    const bool under = Storey < n && PostUnderOutline(c, FloorOutline);
    // A post under the outline, below the top floor, gets the larger deduction: 1.0 at a corner or
    // 1.6 elsewhere, against 0.4 or 0.6.
    d.SetHoldDownForceL(under ? (corner ? 1.0 : 1.6) : (corner ? 0.4 : 0.6));
    // The targets stored here are not used in this storey; the index for the storey below reads
    // them.
    LowerColumnShares(Building, Storey, Column, throughBelow, Env, d);
    TColumnRange range;
    // A through end is cut at the floor level of the storey, while a real end uses the column's
    // own height.
    range.Bottom = throughBelow ? CalcFloorLevel(Building, Storey) : info.ZTopS;
    range.Top = throughAbove ? CalcFloorLevel(Building, Storey + 1) : info.ZTopE;
    // Found once, as the same nearby walls serve both directions and both sides.
    const std::vector<int32_t> nearWalls = WallsNearColumn(*Index, c);
    for (uint8_t dir = 0; dir < 2; ++dir) {
        TKeisanNValueXY& xy = dir == 0 ? *d.DirX : *d.DirY;
        std::vector<TSideWall> plus, minus;
        xy.PlusSide->SetNWallRatio(
            SideWallMultiplier(Building, *Index, dir, 0, Column, range, Root, Env, *xy.PlusSide, plus, nearWalls));
        xy.MinusSide->SetNWallRatio(
            SideWallMultiplier(Building, *Index, dir, 1, Column, range, Root, Env, *xy.MinusSide, minus, nearWalls));
        // Needs both wall lists, so it must follow the two side calculations above.
        xy.SetBraceCorrection(BraceCorrection(plus, minus, Env));
        xy.SetWallRatioDiffA(std::fabs(xy.MinusSide->NWallRatio - xy.PlusSide->NWallRatio) + xy.BraceCorrection);
        double upperSum = 0;
        UpperColumnShares(*Index, Column, dir, Root, xy, upperSum);
        // With side sums of 4.0 and 1.5 and a correction of 0.5, A is 3.0. At a corner with B 0.8
        // and L 0.4, and nothing from above, N is 3.0 * 0.8 - 0.4 = 2.0.
        xy.SetNValue(xy.WallRatioDiffA * d.HoldEffectB + upperSum - d.HoldDownForceL);
        for (int k = 0; k < 2; ++k) {
            const double capacity = d.GetShiku(k)->JointRatio;
            double judge = 0;
            // The order of the cases matters. A free head without capacity gets -1 and passes
            // whatever N is; an N of 0 or less needs no capacity; only then does a capacity of 0
            // give 9999 and fail. Otherwise N 2.0 against 2.5 gives 0.8.
            if (k == 1 && Eq(capacity, 0) && headFree) judge = -1;
            else if (LessEqEps(xy.NValue, 0, kEps)) judge = 0;
            else if (Eq(capacity, 0)) judge = 9999;
            else judge = xy.NValue / capacity;
            xy.SetJudgeValue(k, judge);
            const bool ok = LessEqEps(xy.GetJudgeValue(k), 1.0, kEps);
            xy.SetJudgeOk(k, ok ? 255 : 0);
            // Warnings may be null; the judgement is stored all the same.
            if (!ok && Warnings) {
                static constexpr TCalcWarning kWarnings[2][2] = {
                    {TCalcWarning::NValueXFoot, TCalcWarning::NValueXHead},
                    {TCalcWarning::NValueYFoot, TCalcWarning::NValueYHead}};
                Warnings->AddWarning(kWarnings[dir][k], OfsAddress(kBaseColumn, Column), static_cast<uint8_t>(Storey),
                                     {}, {}, 0, -1);
            }
        }
    }
}
