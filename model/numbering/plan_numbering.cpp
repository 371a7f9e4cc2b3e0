/*
 * Names plan members storey by storey. NumberPlanMembers loads the settings, sets up the counters
 * of all storeys, then walks the storeys and passes the chosen kinds to helpers. Columns, sills,
 * sleepers and beams are described to NumberKindOnStorey by a set of callbacks; it collects,
 * orders and names them and returns how many it named. The helper adds that count to the counter
 * from which the next serials follow, so naming and counter update must stay paired. The perimeter
 * loops are shared by the kinds of a storey and steer their order.
 */
#include "model/numbering/plan_numbering.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/tolerance.h"
#include "model/numbering/joist_names.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/sysutils.h"

namespace {

bool NoNumber(Cardinal flags) { return (flags & kFlagsNoNumber) != 0; }

// The sum is formed in 64 bits and capped, so a counter of 2147483600 raised by 100 is stored as
// 2147483647 instead of wrapping to a negative number.
void AddToCounter(BuildingModel& Building, int slot, int level, Int64 n) {
    const Int64 v = static_cast<Int64>(NumberCounter(Building, slot, level)) + n;
    SetNumberCounter(Building, slot, level, static_cast<Integer>(std::min<Int64>(v, INT32_MAX)));
}

// Column kinds 0..3 take letter slots 2..5, and a larger kind falls back to slot 0: kind 3 gives
// 5, kind 4 gives 0.
int ColumnLetterSlot(Byte kind) { return kind <= 3 ? kind + 2 : 0; }

// The storeys a run walks: 1 .. FloorCount + 1, at most the six counter levels.
int FloorCountForRun(const BuildingModel& m) { return std::min<int>(m.Info.FloorCount, cMaxFloorCount); }

template <class Rec>
void LineReference(const Rec& r, TNumberingItem& it) {
    const TSegment2D line = r.Line;
    const TPoint2D mid = Pt_Mid(line.P1, line.P2);
    it.DirClass = DirectionClassOfLine(line.P1, line.P2);
    it.X = mid.X;
    it.Y = mid.Y;
}

// Fills the callbacks that tables of line members have in common. Emptied, Eligible and Letter
// stay unset, and calling an unset std::function throws, so the caller must supply them before
// NumberKindOnStorey. The callbacks hold the table by reference, so it must outlive the result.
template <class Table>
TKindNumbering LineKind(Table& t) {
    TKindNumbering k;
    k.Count = t.Count();
    k.Name = [&t](int32_t i) { return t[i].Name.str(); };
    k.SetName = [&t](int32_t i, const std::string& s) { t[i].Name.set(s); };
    k.Reference = [&t](int32_t i, TNumberingItem& it) { LineReference(t[i], it); };
    return k;
}

void NumberColumns(BuildingModel& Building, int s, Byte mode, const TPerimeterLoops& loops) {
    auto& t = Building.Columns;
    TKindNumbering k;
    k.Count = t.Count();
    // The storey test keeps a pass from emptying flagged columns of other storeys.
    k.Emptied = [&](int32_t i) { return t[i].FloorLo == s && NoNumber(t[i].Flags); };
    k.Eligible = [&](int32_t i) { return t[i].FloorLo == s; };
    k.Name = [&](int32_t i) { return t[i].Name.str(); };
    k.SetName = [&](int32_t i, const std::string& v) { t[i].Name.set(v); };
    k.Reference = [&](int32_t i, TNumberingItem& it) {
        const TPoint2D p = t[i].Pos;
        it.DirClass = 0;
        it.X = p.X;
        it.Y = p.Y;
    };
    k.Letter = [&](int32_t i) {
        return gNumberingSettings.KindLetters[static_cast<size_t>(ColumnLetterSlot(t[i].ColmType))];
    };
    AddToCounter(Building, cCounterColumn, s,
                 NumberKindOnStorey(k, mode, s, NumberCounter(Building, cCounterColumn, s), loops));
}

// Serves both sills and sleepers. No storey is tested: the whole table counts as storey 1 and uses
// level 1 of its counter.
void NumberSills(BuildingModel& Building, TRecordTable<TSillRec>& t, int letter, int slot, Byte mode,
                 const TPerimeterLoops& loops) {
    TKindNumbering k = LineKind(t);
    k.Emptied = [&](int32_t i) { return NoNumber(t[i].Flags); };
    k.Eligible = [](int32_t) { return true; };
    k.Letter = [letter](int32_t) { return gNumberingSettings.KindLetters[static_cast<size_t>(letter)]; };
    AddToCounter(Building, slot, 1, NumberKindOnStorey(k, mode, 1, NumberCounter(Building, slot, 1), loops));
}

// With split numbering the main beams come first and the rest continue their series. From a
// counter of 4 with 3 main and 5 other beams, the main beams get 5..7, the others 8..12, and the
// counter ends at 12.
void NumberBeams(BuildingModel& Building, int s, Byte mode, const std::vector<Byte>& mains,
                 const TPerimeterLoops& loops) {
    auto& t = Building.Beams;
    TKindNumbering k = LineKind(t);
    k.Emptied = [&](int32_t i) { return NoNumber(t[i].Flags); };
    k.Letter = [](int32_t) { return gNumberingSettings.KindLetters[cLetterBeam]; };
    const Int64 base = NumberCounter(Building, cCounterBeam, s);
    Integer m = 0;
    if (gNumberingSettings.SplitMainBeams) {
        k.Eligible = [&](int32_t i) { return t[i].Floor == s && mains[static_cast<size_t>(i)] == 1; };
        m = NumberKindOnStorey(k, mode, s, base, loops);
    }
    // Without the split the marks are all 0, so this pass alone takes every beam of the storey.
    k.Eligible = [&](int32_t i) { return t[i].Floor == s && mains[static_cast<size_t>(i)] == 0; };
    const Integer n = NumberKindOnStorey(k, mode, s, base + m, loops);
    // The counter is raised once for both passes; base was read before them, so the second pass
    // needs m added by hand.
    AddToCounter(Building, cCounterBeam, s, static_cast<Int64>(m) + n);
}

// Panels are named with the bare serial, without letter or storey, so they do not go through
// NumberKindOnStorey, whose names are composed from all three.
void NumberFloorPanels(BuildingModel& Building, int s, Byte mode, const TPerimeterLoops& loops) {
    auto& t = Building.Floors;
    TNumberingItems items;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        if (t[i].Floor != s || !NeedsNumber(mode, t[i].Name.str())) continue;
        const TFlplShapeRec& shape = t.Par(i);
        // The stored ring repeats its first point.
        const int32_t n = std::clamp<int32_t>(shape.PointCount - 1, 0, static_cast<int32_t>(shape.Outline.size()));
        std::vector<TPoint2D> pts;
        for (int32_t k = 0; k < n; ++k) pts.push_back(shape.Outline[static_cast<size_t>(k)]);
        // A panel without usable outline points is still numbered, with the origin as its
        // reference point.
        const TPoint2D p = n > 0 ? Poly_LabelPoint(n, pts.data(), 0) : TPoint2D{};
        items.push_back({i, 0, p.X, p.Y});
    }
    OrderForNumbering(loops, items);
    const Int64 base = NumberCounter(Building, cCounterFloor, s);
    for (size_t k = 0; k < items.size(); ++k) t[items[k].Index].Name.set(IntToStr(base + static_cast<Int64>(k) + 1));
    AddToCounter(Building, cCounterFloor, s, static_cast<Int64>(items.size()));
}

void BuildLoops(BuildingModel& Building, int s, TPerimeterLoops& loops) {
    BuildPerimeterLoops(Building, static_cast<Byte>(s), loops);
    SimplifyPerimeterLoops(loops);
}

}  // namespace

// Works in two phases, because a serial is a member's place in the order and not its record index:
// first collect, then order and name. With First = 4 and three members the serials are 5, 6 and 7
// and the result is 3. Counters are not touched here; the caller must add the result.
Integer NumberKindOnStorey(const TKindNumbering& Kind, Byte Mode, int Storey, Int64 First,
                           const TPerimeterLoops& Loops) {
    TNumberingItems items;
    for (int32_t i = 1; i <= Kind.Count; ++i) {
        // Emptying comes before the mode and storey tests, so an excluded member loses an existing
        // name in any mode and uses up no serial.
        if (Kind.Emptied(i)) {
            Kind.SetName(i, "");
            continue;
        }
        if (!Kind.Eligible(i) || !NeedsNumber(Mode, Kind.Name(i))) continue;
        TNumberingItem it;
        it.Index = i;
        Kind.Reference(i, it);
        items.push_back(it);
    }
    OrderForNumbering(Loops, items);
    for (size_t k = 0; k < items.size(); ++k) {
        const int32_t i = items[k].Index;
        Kind.SetName(i, ComposeMemberName(Kind.Letter(i), Storey, First + static_cast<Int64>(k) + 1));
    }
    return static_cast<Integer>(items.size());
}

void MarkMainBeams(BuildingModel& Building, std::vector<Byte>& Marks) {
    // Records count from 1, so one extra byte is needed and index 0 stays unused.
    Marks.assign(static_cast<size_t>(Building.Beams.Count()) + 1, 0);
    auto onColumn = [&Building](const TPoint2D& p, Byte storey) {
        const Integer c = FindNearest_Columns(Building, p, storey, 1, 2147483647.0, 0);
        if (c == 0) return false;
        const TColmRec col = Building.Columns[c];
        // An end stands on the column when it lies within a circle about the column's position,
        // not within its outline. A Pt_DistRound result of 14849 gives a radius of 7424, and only
        // the nearest column is tried.
        const Double h = std::trunc(Pt_DistRound(col.Width, col.Depth) / 2);
        return LessEqEps(Pt_Dist(col.Pos.X, col.Pos.Y, p.X, p.Y), h, 1e-4L);
    };
    for (int32_t i = 1; i <= Building.Beams.Count(); ++i) {
        const TBeamRec b = Building.Beams[i];
        if (onColumn(b.Line.P1, b.Floor) && onColumn(b.Line.P2, b.Floor)) Marks[static_cast<size_t>(i)] = 1;
    }
}

void NumberPlanMembers(BuildingModel& Building, const TNumberingKinds& Kinds, const TNumberingModes& Modes) {
    // Must come first: the split setting read just below decides whether beams are marked.
    LoadNumberingSettings(Building);
    std::vector<Byte> mains;
    if (gNumberingSettings.SplitMainBeams) MarkMainBeams(Building, mains);
    else mains.assign(static_cast<size_t>(Building.Beams.Count()) + 1, 0);

    const int floors = FloorCountForRun(Building);
    // Counters are set up for all storeys before this run writes its first name. With 2 floors,
    // columns cover storeys 1 and 2, while beams and floor panels also cover 3.
    for (int s = 1; s <= floors + 1; ++s) {
        const Byte lv = static_cast<Byte>(s);
        if (s <= floors && Kinds[1]) InitNumberCounter(Building, Modes[1], cCounterColumn, lv);
        if (s == 1) {
            if (Kinds[88]) InitNumberCounter(Building, Modes[88], cCounterSill, 1);
            if (Kinds[89]) InitNumberCounter(Building, Modes[89], cCounterSleeper, 1);
        }
        if (Kinds[2]) InitNumberCounter(Building, Modes[2], cCounterBeam, lv);
        if (Kinds[98]) InitNumberCounter(Building, Modes[98], cCounterFloor, lv);
    }

    TPerimeterLoops loops;
    for (int s = 1; s <= floors + 1; ++s) {
        if (s <= floors) {
            BuildLoops(Building, s, loops);
            if (Kinds[1]) NumberColumns(Building, s, Modes[1], loops);
        }
        if (Kinds[98]) NumberFloorPanels(Building, s, Modes[98], loops);
        if (s == 1) {
            if (Kinds[88]) NumberSills(Building, Building.Sills, cLetterSill, cCounterSill, Modes[88], loops);
            if (Kinds[89]) NumberSills(Building, Building.Sleepers, cLetterSleeper, cCounterSleeper, Modes[89], loops);
        }
        // The top pass, s = floors + 1, skips the build for columns, so the beams, ledgers and
        // joists of that level depend on this one.
        BuildLoops(Building, s, loops);
        if (Kinds[2]) NumberBeams(Building, s, Modes[2], mains, loops);
        if (Kinds[97]) NameStoreyLedgers(Building, static_cast<Byte>(s), loops);
        if (Kinds[96]) NameStoreyJoists(Building, static_cast<Byte>(s), loops);
    }
    FreePerimeterLoops(loops);
    // The beams' mark bytes are left alone: they hold the user's selection.
}

void ClearMemberNumbers(BuildingModel& Building) {
    Building.Lists.WariNameCnt.ClearAll();
    for (int32_t i = 1; i <= Building.Columns.Count(); ++i) Building.Columns[i].Name.set("");
    for (int32_t i = 1; i <= Building.Beams.Count(); ++i) Building.Beams[i].Name.set("");
    for (int32_t i = 1; i <= Building.Sills.Count(); ++i) Building.Sills[i].Name.set("");
    for (int32_t i = 1; i <= Building.Sleepers.Count(); ++i) Building.Sleepers[i].Name.set("");
    for (int32_t i = 1; i <= Building.Tuka.Count(); ++i) Building.Tuka[i].Name.set("");
    // Other kinds in this table keep their names.
    for (int32_t i = 1; i <= Building.Rosu.Count(); ++i)
        if (Building.Rosu[i].Kind >= 17 && Building.Rosu[i].Kind <= 21) Building.Rosu[i].Name.set("");
}

// Touches no counter, unlike ClearMemberNumbers.
void ClearWallNames(BuildingModel& Building) {
    auto& t = Building.Walls;
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Name.set("");
}
