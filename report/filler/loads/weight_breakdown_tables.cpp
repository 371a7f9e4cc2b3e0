/*
 * Breaks storey weights down into report rows that refer back to the assumed-load tables. For
 * lines and spans, a head row is prepared per line or span, a shared helper adds one element after
 * another to it, and the number of rows is written back at the end. The wall load table works
 * differently: it selects the walls of one storey and direction, groups and sorts them by
 * position, then prints a row per wall or per opening. All three need the rows in Work.Katei2, and
 * the element rows also need Katei5, so the assumed loads must be filled earlier.
 */
#include "report/filler/loads/weight_breakdown_tables.h"

#include <functional>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/text/numeric_helpers.h"
#include "geometry/number_lists.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "platform/sysutils.h"
#include "report/filler/rows/horizontal_force_rows.h"
#include "report/filler/rows/row_helpers.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_work.h"

namespace {

constexpr double cEps = 1e-4;

double ItemOr0(const TList_Double& L, int I) { return I < L.Count() ? L.GetItem(I) : 0; }

// The rows of one line or span: the counter, the merge take-back and the
// row count written back when the line or span is done.
class TBreakdown {
public:
    TBreakdown(const BuildingModel& Building, TStatement_Work& Work, const TKeisanMain& Main)
        : fBuilding(Building), fWork(Work), fMain(Main) {}

    // Starts a line or span: Head is copied into each row that follows, and the row count
    // restarts. Call it before the first element and close with End before the next Begin, or the
    // count of the previous line is lost.
    void Begin(const THorizontalForceRow& Head) {
        fHead = Head;
        fRows = 0;
    }

    // An element loading the line or span; no composition (an element the
    // results do not hold) counts as one without an assumed load.
    void Element(const char* Part, const TLoadComposition* C, double Area, double Weight) {
        std::string number;
        double unit = 0;
        const int k = C ? C->Find(fWork, number, unit) : -1;
        if (k < 0) {
            if (EqualEps(Area, 0, cEps) && EqualEps(Weight, 0, cEps)) return;
            Add(Part, "", 0, Area, Weight, false, true);
            return;
        }
        // Find gives the index of a dead-load row in Katei2; the number in that row, not the
        // index, links it to Katei5.
        const int32_t dead = fWork.Katei2.GetItem(k)->Int(1);
        // A Katei5 row must agree in code, label and dead-load number. The loop does not stop at
        // the first match, so two matching rows print the element twice with the same area and
        // weight, and no match prints nothing.
        for (int i = 0; i < fWork.Katei5.Count(); ++i) {
            const TStatement_Work_Katei& r = *fWork.Katei5.GetItem(i);
            if (r.Flag(1) != C->Code || r.Text(1) != C->Label || r.Int(2) != dead) continue;
            Add(Part, IntToStr(r.Int(1)), r.Value(5), Area, Weight, true, true);
        }
    }

    // An extra load has no area and no assumed-load number, so its weight alone decides whether a
    // row is added.
    void Added(const char* Part, double Weight) {
        if (EqualEps(Weight, 0, cEps)) return;
        Add(Part, "", 0, 0, Weight, false, false);
    }

    // The number of rows is known only now, so it is written into Int(2) of the last fRows rows of
    // Suihei82: with 12 rows in the table and 5 counted, rows 7 to 11 get a 5. Nothing else may
    // append to Suihei82 between Begin and End, or the count lands on the wrong rows.
    void End() {
        const int n = fWork.Suihei82.Count();
        for (int i = n - fRows; i < n; ++i) fWork.Suihei82.GetItem(i)->Int(2) = fRows;
    }

    // The walls, rooms, roof faces, eave ceilings and floor-beam loads of a
    // number list, each with item i of its area and weight lists (or its
    // own figures).
    void Walls(const char* Part, const TList_Longint& Ids, const std::function<double(const TKeisanWall&, int)>& Area,
               const std::function<double(const TKeisanWall&, int)>& Weight) {
        // i stays the position in Ids even when an id has no result entry and is skipped, so the
        // callbacks still read the area and weight that belong to that wall.
        for (int i = 0; i < Ids.Count(); ++i) {
            const TKeisanWall* w = ResultEntryOf(fMain.Walls, Ids.GetItem(i));
            if (!w) continue;
            const TLoadComposition c = WallLoadComposition(*w);
            Element(Part, &c, Area(*w, i), Weight(*w, i));
        }
    }
    void Rooms(const char* Part, const TList_Longint& Ids, bool Floor, const TList_Double& Area,
               const TList_Double& Weight) {
        for (int i = 0; i < Ids.Count(); ++i) {
            const TKeisanRoom* r = ResultEntryOf(fMain.Rooms, Ids.GetItem(i));
            if (!r) continue;
            const TLoadComposition c = RoomLoadComposition(fBuilding, *r, r->RoomIndex, Floor);
            Element(Part, &c, ItemOr0(Area, i), ItemOr0(Weight, i));
        }
    }
    // Does for roof faces, eave ceilings and floor-beam loads what Rooms does for rooms; Make
    // turns a result entry into its load composition, which is the one step that differs between
    // these types.
    template <class TList, class TMake>
    void Items(const char* Part, const TList_Longint& Ids, const TList& List, TMake Make, const TList_Double& Area,
               const TList_Double& Weight) {
        for (int i = 0; i < Ids.Count(); ++i) {
            const auto* e = ResultEntryOf(List, Ids.GetItem(i));
            if (!e) continue;
            const TLoadComposition c = Make(*e);
            Element(Part, &c, ItemOr0(Area, i), ItemOr0(Weight, i));
        }
    }

private:
    void Add(const char* Part, const std::string& Number, double Unit, double Area, double Weight, bool FromKatei5,
             bool Flag11) {
        THorizontalForceRow r = fHead;
        // Counted before the row is stored because the row itself needs its number, starting at 1,
        // and the mark for the first row.
        ++fRows;
        r.Text(1) = Part;
        r.Text(2) = Number;
        r.Int(6) = fRows;
        r.Flag(7) = r.Flag(8) = B01(fRows == 1);
        r.Flag(10) = B01(FromKatei5);
        r.Flag(11) = B01(Flag11);
        r.Value(1) = Unit;
        r.Value(2) = Area;
        r.Value(3) = Weight;
        // A negative result means the row was not stored, so its number is taken back and the next
        // row uses it again. Without this, End would reach back into rows of the previous line.
        if (r.Add(fBuilding, fWork) < 0) --fRows;
    }

    const BuildingModel& fBuilding;
    TStatement_Work& fWork;
    const TKeisanMain& fMain;
    THorizontalForceRow fHead;
    int fRows = 0;
};

THorizontalForceRow BreakdownHead() {
    THorizontalForceRow r;
    r.Flag(9) = 1;
    r.Flag(12) = 1;
    return r;
}

}  // namespace

void FillLineWeightBreakdownRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t) || Work.Katei2.Count() == 0) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_KeisanStreetData& lines = StoreyLines(main, t.Storey, t.Dir);
    TBreakdown b(*Context.Building, Work, main);
    const std::vector<int> order = LineOrder(lines, t.Dir);
    for (size_t n = 0; n < order.size(); ++n) {
        const TKeisanStreetData& l = *lines.GetItem(order[n]);
        THorizontalForceRow head = BreakdownHead();
        head.P1 = LinePositionPoint(t.Dir, l.Position);
        head.PosStyle = t.Dir == 0 ? 8 : 9;
        head.Int(1) = lines.Count();
        head.Int(5) = static_cast<int32_t>(n) + 1;
        // The total weight of the line sits in the head, so each row of the breakdown repeats it.
        head.Value(4) = l.LineWeight;
        b.Begin(head);
        // A wall's load is split between two levels: a wall standing above the line gives its
        // lower part, one below it its upper part. With UpperLoad 400 and LowerLoad 600, the wall
        // adds 600 where it is listed in WallsAbove and 400 where it is listed in WallsBelow.
        b.Walls("壁(上)", l.WallsAbove, [](const TKeisanWall& W, int) { return W.LowerArea; },
                [](const TKeisanWall& W, int) { return W.LowerLoad; });
        b.Walls("壁(下)", l.WallsBelow, [](const TKeisanWall& W, int) { return W.UpperArea; },
                [](const TKeisanWall& W, int) { return W.UpperLoad; });
        // WeightAdjust is the line's own extra load; AdjustWeight, added last, is the one of the
        // projecting part. The names are easily swapped.
        b.Added("追加荷重", l.WeightAdjust);
        // Projecting walls take their figures from the line's own lists by position, not from the
        // wall, so the id, area and weight lists must keep the same order.
        b.Walls("突出部(壁)(上)", l.WallProjAbove, [&](const TKeisanWall&, int I) { return ItemOr0(l.WallAreaAbove, I); },
                [&](const TKeisanWall&, int I) { return ItemOr0(l.WallWeightAbove, I); });
        b.Walls("突出部(壁)(下)", l.WallProjBelow, [&](const TKeisanWall&, int I) { return ItemOr0(l.WallAreaBelow, I); },
                [&](const TKeisanWall&, int I) { return ItemOr0(l.WallWeightBelow, I); });
        b.Rooms("突出部(床)", l.FloorProj, true, l.FloorArea, l.FloorWeight);
        b.Items("突出部(床ばり)", l.FloorBeamProj, main.FloorBeamLoads, FloorBeamLoadComposition, l.FloorBeamArea,
                l.FloorBeamWeight);
        b.Rooms("突出部(天井)", l.CeilingProj, false, l.CeilingArea, l.CeilingWeight);
        b.Items("突出部(屋根)", l.RoofProj, main.RoofFaces, RoofLoadComposition, l.RoofArea, l.RoofWeight);
        b.Items("突出部(軒裏)", l.EaveProj, main.EaveCeilings, EaveLoadComposition, l.EaveArea, l.EaveWeight);
        b.Added("突出部(追加荷重)", l.AdjustWeight);
        b.End();
    }
}

void FillSpanWeightBreakdownRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t) || Work.Katei2.Count() == 0) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_KeisanSectionData& spans = StoreySpans(main, t.Storey, t.Dir);
    TBreakdown b(*Context.Building, Work, main);
    const std::vector<int> order = SpanOrder(spans, t.Dir);
    for (size_t n = 0; n < order.size(); ++n) {
        const TKeisanSectionData& s = *spans.GetItem(order[n]);
        THorizontalForceRow head = BreakdownHead();
        // Positions are multiplied by 1000 before Mul100, so 2.73 goes in as 2730. The wall table
        // below passes its coordinates to Mul100 without that factor.
        const double plus = Mul100(s.PlusPosition * 1000), minus = Mul100(s.MinusPosition * 1000);
        head.P1 = t.Dir == 0 ? TPoint2D{0, plus} : TPoint2D{plus, 0};
        head.P2 = t.Dir == 0 ? TPoint2D{0, minus} : TPoint2D{minus, 0};
        head.PosStyle = t.Dir == 0 ? 10 : 11;
        head.Int(1) = spans.Count();
        head.Int(5) = static_cast<int32_t>(n) + 1;
        head.Value(4) = s.Weight;
        b.Begin(head);
        b.Items("屋根", s.Roofs, main.RoofFaces, RoofLoadComposition, s.RoofArea, s.RoofWeight);
        b.Items("軒裏", s.Eaves, main.EaveCeilings, EaveLoadComposition, s.EaveArea, s.EaveWeight);
        b.Rooms("天井", s.RoomsBelow, false, s.CeilingArea, s.CeilingWeight);
        b.Rooms("床", s.RoomsAbove, true, s.FloorArea, s.FloorWeight);
        b.Items("床ばり", s.FloorBeams, main.FloorBeamLoads, FloorBeamLoadComposition, s.FloorBeamArea,
                s.FloorBeamWeight);
        // Both wall calls read the span's area and weight lists, unlike the plain wall rows of a
        // line, which use the figures stored in the wall.
        b.Walls("壁(上)", s.WallsAbove, [&](const TKeisanWall&, int I) { return ItemOr0(s.WallAreaAbove, I); },
                [&](const TKeisanWall&, int I) { return ItemOr0(s.WallWeightAbove, I); });
        b.Walls("壁(下)", s.WallsBelow, [&](const TKeisanWall&, int I) { return ItemOr0(s.WallAreaBelow, I); },
                [&](const TKeisanWall&, int I) { return ItemOr0(s.WallWeightBelow, I); });
        b.Added("追加荷重", s.AdjustWeight);
        b.End();
    }
}

namespace {

// Walls on one grid line. Key is the StartY of the first wall found when the table is for
// direction 0, otherwise its StartX; later walls join when they match it within cEps.
struct TWallGroup {
    double Key = 0;
    std::vector<int> Walls;  // 0-based indexes into the calculation walls
};

}  // namespace

void FillWallLoadRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t) || Work.Katei2.Count() == 0) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const BuildingModel& m = *Context.Building;
    const bool x = t.Dir == 0;
    std::vector<TWallGroup> groups;
    for (int i = 0; i < main.Walls.Count(); ++i) {
        const TKeisanWall& w = *main.Walls.GetItem(i);
        // WallIndex is 1-based. This test also covers the lookup of the wall's ID further down,
        // which relies on the walls kept here.
        if (w.WallIndex < 1 || w.WallIndex > m.Walls.Count()) continue;
        const TWallRec rec = m.Walls[w.WallIndex];
        if (rec.FloorLo != t.Storey) continue;
        // Direction 0 takes any wall whose ends differ in X, slanted ones included; the other
        // direction takes walls with equal X and different Y. A wall from (0, 0) to (910, 910) is
        // therefore listed for direction 0 only, and one of zero length in neither.
        const bool take = x ? !EqualEps(w.StartX, w.EndX, cEps)
                            : EqualEps(w.StartX, w.EndX, cEps) && !EqualEps(w.StartY, w.EndY, cEps);
        if (!take) continue;
        const double key = x ? w.StartY : w.StartX;
        auto g = groups.begin();
        while (g != groups.end() && !EqualEps(g->Key, key, cEps)) ++g;
        if (g == groups.end()) groups.push_back({key, {i}});
        else g->Walls.push_back(i);
    }
    // Swap tells whether a pair must change places; it is not a less-than test. Some callers pass
    // a greater-or-equal test, which also exchanges ties and is not a valid ordering for
    // std::sort, so replacing this loop would change the order of equal items.
    auto exchangeSort = [](auto& V, auto Swap) {
        for (size_t i = 0; i + 1 < V.size(); ++i)
            for (size_t j = i + 1; j < V.size(); ++j)
                if (Swap(V[i], V[j])) std::swap(V[i], V[j]);
    };
    // Direction 0 lists groups by falling Y, the other by rising X: keys 0, 3640, 1820 become
    // 3640, 1820, 0 for direction 0.
    exchangeSort(groups, [x](const TWallGroup& A, const TWallGroup& B) {
        return x ? LessEps(A.Key, B.Key, cEps) : GreaterEqEps(A.Key, B.Key, cEps);
    });
    auto mid = [&](int I) {
        const TKeisanWall& w = *main.Walls.GetItem(I);
        return x ? (w.StartX + w.EndX) / 2 : (w.StartY + w.EndY) / 2;
    };
    // Within a group the walls run by their midpoints, by rising X for direction 0 and by falling
    // Y otherwise.
    for (TWallGroup& g : groups)
        exchangeSort(g.Walls, [&](int A, int B) { return x ? GreaterEqEps(mid(A), mid(B), cEps) : LessEps(mid(A), mid(B), cEps); });

    const bool openingLoads = Context.Env && Context.Env->OpenKazyu;
    const int32_t groupCount = static_cast<int32_t>(groups.size());
    for (size_t gi = 0; gi < groups.size(); ++gi) {
        const TWallGroup& g = groups[gi];
        // Sums for one group, collected wall by wall and printed on its last row: upper loads of
        // 500, 300 and 200 show as 1000 there.
        double upper = 0, lower = 0;
        const int32_t wallCount = static_cast<int32_t>(g.Walls.size());
        for (size_t wi = 0; wi < g.Walls.size(); ++wi) {
            const TKeisanWall& w = *main.Walls.GetItem(g.Walls[wi]);
            const bool lastWall = wi + 1 == g.Walls.size();
            std::string number;
            double unit = 0;
            WallLoadComposition(w).Find(Work, number, unit);
            upper += w.UpperLoad;
            lower += w.LowerLoad;
            const int32_t wallId = m.Walls[w.WallIndex].ID;
            std::vector<int32_t> openings;
            // Openings are tied to a wall by its ID, but what is kept is their 1-based record
            // number, which later finds both the model record and the result entry.
            for (int32_t o = 1; o <= m.Openings.Count(); ++o)
                if (m.Openings[o].WallID == wallId) openings.push_back(o);

            THorizontalForceRow r;
            r.Text(1) = number;
            r.P1 = r.P2 = {Mul100(w.StartX), Mul100(w.StartY)};
            r.P3 = {Mul100(w.EndX), Mul100(w.EndY)};
            r.PosStyle = x ? 1 : 2;
            r.Int(1) = groupCount;
            r.Int(2) = wallCount;
            r.Int(5) = static_cast<int32_t>(gi) + 1;
            r.Int(6) = static_cast<int32_t>(wi) + 1;
            r.Flag(7) = B01(wi == 0);
            r.Flag(8) = 1;
            r.Value(1) = unit;
            r.Value(2) = w.UpperArea;
            r.Value(3) = w.LowerArea;
            r.Value(7) = w.UpperLoad;
            r.Value(8) = w.LowerLoad;
            // A wall without openings takes a single row, which also carries the group sums if the
            // wall is the last one.
            if (openings.empty()) {
                r.Flag(9) = 1;
                r.Flag(12) = B01(lastWall);
                if (lastWall) r.Value(9) = upper, r.Value(10) = lower;
                r.Add(*Context.Building, Work);
                continue;
            }
            // Otherwise each opening gets a copy of the wall's row, so 3 openings give 3 rows.
            // Flags 8 and 9 are set on the first of them, and the group sums wait for the last
            // opening of the last wall.
            for (size_t k = 0; k < openings.size(); ++k) {
                const TOpeningRec rec = m.Openings[openings[k]];
                const TKeisanOpen* o = ResultEntryOf(main.Openings, openings[k]);
                THorizontalForceRow row = r;
                double openingUnit = 0;
                row.Text(2) = "-";
                // The dash and a unit load of 0 stay when opening loads are switched off, the
                // opening has its load off, or it has no result entry.
                if (o && openingLoads && rec.LoadOn)
                    OpeningLoadComposition(o->LoadName, o->Load).Find(Work, row.Text(2), openingUnit);
                const bool last = lastWall && k + 1 == openings.size();
                row.Int(3) = static_cast<int32_t>(openings.size());
                row.Int(7) = static_cast<int32_t>(k) + 1;
                row.Flag(8) = row.Flag(9) = B01(k == 0);
                row.Flag(10) = 1;
                row.Flag(11) = B01(!EqualEps(openingUnit, 0, cEps));
                row.Flag(12) = B01(last);
                row.Value(4) = openingUnit;
                if (o) row.Value(5) = o->UpperArea, row.Value(6) = o->LowerArea;
                if (last) row.Value(9) = upper, row.Value(10) = lower;
                row.Add(*Context.Building, Work);
            }
        }
    }
}
