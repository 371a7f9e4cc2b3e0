/*
 * Writes the horizontal resistance tables of the one storey, direction and load sense that
 * ReadHorizontalForceTable takes from the context; when that read fails, the filler leaves without
 * a row. Each filler picks the matching results, puts them in report order and copies them into
 * the numbered slots of a THorizontalForceRow, which then adds itself to the work tables. Wall
 * rows and line rows both number their lines through LineOrder, so for the same storey and
 * direction a line has the same number in both tables.
 */
#include "report/filler/walls/line_span_force_tables.h"

#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/text/numeric_helpers.h"
#include "geometry/number_lists.h"
#include "geometry/tolerance.h"
#include "report/filler/rows/horizontal_force_rows.h"
#include "report/filler/rows/index_sorts.h"
#include "report/filler/walls/line_wall_tables.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_work.h"

namespace {

constexpr double cEps = 1e-4;

}  // namespace

void FillLineForceWallRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t)) return;
    const TKeisanMain& main = *Context.KeisanMain;
    // The wall getters number directions differently from t.Dir: 0, the X direction, becomes 2 and
    // the other becomes 1. Sense 0 is the (+) load sense.
    const int s = t.Sense, dirIndex = t.Dir == 0 ? 2 : 1;
    const bool plus = s == 0;
    const TList_KeisanStreetData& lines = StoreyLines(main, t.Storey, t.Dir);
    const std::vector<int> order = LineOrder(lines, t.Dir);
    for (size_t li = 0; li < order.size(); ++li) {
        const TKeisanStreetData& l = *lines.GetItem(order[li]);
        TList_Longint ids(l.WallsBelow);
        // The oblique walls join the list before the sort array is sized, because the sorted
        // positions index this combined list and not WallsBelow alone.
        for (int i = 0; i < l.ObliqueWalls.Count(); ++i) ids.Add(l.ObliqueWalls.GetItem(i));
        std::vector<int> walls(static_cast<size_t>(ids.Count()));
        SortLineWalls(ids, main.Walls, t.Dir, walls);
        for (size_t wi = 0; wi < walls.size(); ++wi) {
            const int32_t id = ids.GetItem(walls[wi]);
            const int32_t at = main.Walls.IndexOfId(id);
            // A wall without a result is skipped, but its place still counts in the numbering: if
            // the second of three is absent, the rows are 1 and 3 of 3.
            if (at < 0) continue;
            const TKeisanWall& w = *main.Walls.GetItem(at);
            // With true, a wall whose multiplier is set directly keeps its facing and brace flags;
            // flag 11 is what marks it.
            const TLineWallText d = DescribeLineWall(*Context.Building, w, true);
            // Oblique means that both coordinates differ between the ends; a wall along X or Y has
            // one of them equal within the tolerance.
            const bool oblique = !EqualEps(w.StartX, w.EndX, cEps) && !EqualEps(w.StartY, w.EndY, cEps);
            // These three are held in variables because a shared oblique wall halves them: a
            // quantity of 3.0 is written as 1.5 on each of two lines, so adding up the lines
            // counts the wall once. The multiplier and the apportion ratio are written unhalved.
            double qty = plus ? w.GetWallQtyPlus(dirIndex) : w.GetWallQtyMinus(dirIndex);
            double pa = plus ? w.GetEffAllowCapPlus(dirIndex) : w.GetEffAllowCapMinus(dirIndex);
            double k = plus ? w.GetEffShearStiffPlus(dirIndex) : w.GetEffShearStiffMinus(dirIndex);
            // An oblique wall that two lines share counts half on each.
            if (oblique && lines.CountContaining(id) > 1) qty /= 2, pa /= 2, k /= 2;
            THorizontalForceRow r;
            r.Text(1) = d.Facing1.Label;
            r.Text(2) = d.Facing2.Label;
            r.Text(3) = d.BracePresent ? d.BraceLabel : "";
            r.P1 = LinePositionPoint(t.Dir, l.Position);
            r.P2 = {Mul100(w.StartX), Mul100(w.StartY)};
            r.P3 = {Mul100(w.EndX), Mul100(w.EndY)};
            r.PosStyle = t.Dir == 0 ? 1 : 2;
            // Holds the line count, the wall count of this line, then the 1-based line and wall
            // numbers; the rest is constant. The third of 5 walls on the second of 4 lines gives
            // 4, 5, 1, 1, 2, 3, 1, 1.
            r.Ints = {lines.Count(), ids.Count(), 1, 1, static_cast<int32_t>(li) + 1, static_cast<int32_t>(wi) + 1, 1, 1};
            r.Flag(7) = B01(d.Facing1.Present);
            r.Flag(8) = B01(d.Facing2.Present);
            r.Flag(9) = B01(d.BracePresent);
            r.Flag(10) = B01(d.HasOpening);
            r.Flag(11) = B01(d.Fixed);
            r.Flag(12) = B01(oblique);
            // Position in this list decides the column, so an insertion shifts everything after
            // it. Quantity, strength and stiffness of the wall are values 17, 19 and 21; values 20
            // and 22 belong to the whole line and repeat on each of its wall rows.
            r.Values = {w.TopToTopHeight,
                        w.ClearHeight,
                        w.Length,
                        d.OpeningSum,
                        d.Facing1.EffHeight,
                        d.Facing2.EffHeight,
                        d.Facing1.Ratio,
                        d.Facing2.Ratio,
                        d.Facing1.NailFactor,
                        d.Facing2.NailFactor,
                        d.Facing1.EffRatio,
                        d.Facing2.EffRatio,
                        d.BraceAspect,
                        d.BracePresent ? (plus ? w.GetBraceEqMultPlus(dirIndex) : w.GetBraceEqMultMinus(dirIndex)) : 0,
                        w.GetApportionRatio(dirIndex),
                        plus ? w.GetWallMultPlus(dirIndex) : w.GetWallMultMinus(dirIndex),
                        qty,
                        plus ? w.BeamStiffRedPlus : w.BeamStiffRedMinus,
                        pa,
                        l.GetLineAllowShearPa(s),
                        k,
                        l.GetLineStiffDi(s)};
            r.Add(*Context.Building, Work);
        }
    }
}

void FillLineForceRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t)) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const int s = t.Sense;
    const TList_KeisanStreetData& lines = StoreyLines(main, t.Storey, t.Dir);
    const int32_t n = lines.Count();
    const std::vector<int> order = LineOrder(lines, t.Dir);
    for (size_t i = 0; i < order.size(); ++i) {
        const TKeisanStreetData& l = *lines.GetItem(order[i]);
        THorizontalForceRow r;
        r.P1 = LinePositionPoint(t.Dir, l.Position);
        r.PosStyle = t.Dir == 0 ? 3 : 4;
        // The total row is counted in: three lines are numbered 1 to 3 of 4, and the total is 4 of
        // 4.
        r.Int(1) = n + 1;
        r.Int(5) = static_cast<int32_t>(i) + 1;
        r.SetFlags(7, 12, 1);
        r.Value(1) = l.Position;
        r.Value(2) = l.GetLineAllowShearPa(s);
        r.Value(3) = l.GetLineStiffDi(s);
        r.Value(4) = l.GetStiff1stMoment(s);
        r.Value(5) = l.GetStiffCentreDist(s);
        r.Value(6) = l.GetStiff2ndMoment(s);
        r.Add(*Context.Building, Work);
    }
    // Without wall lines there is no total row either.
    if (n == 0) return;
    const TKeisanEccentData& e = StoreyData(main, t.Storey, t.Dir);
    THorizontalForceRow total;
    total.Int(1) = total.Int(5) = n + 1;
    total.SetFlags(7, 12, 1);
    // Values 1 and 5, the line position and its distance from the centre, are not set here because
    // they describe a single line.
    total.Value(2) = e.GetAllowShearCap(s);
    total.Value(3) = e.GetStiffness(s);
    total.Value(4) = e.GetStiff1stMoment(s);
    total.Value(6) = e.GetStiff2ndMoment(s);
    total.Add(*Context.Building, Work);
}

void FillRigidityCentreRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t)) return;
    // The centre belongs to the storey as a whole, so one row is written without looking at the
    // lines.
    const TKeisanEccentData& e = StoreyData(*Context.KeisanMain, t.Storey, t.Dir);
    THorizontalForceRow r;
    r.SetFlags(7, 12, 1);
    r.Value(1) = e.GetStiffnessCentre(t.Sense);
    r.Value(2) = e.GetTorsionalStiffness(t.Sense);
    r.Value(3) = e.GetElasticRadius(t.Sense);
    r.Add(*Context.Building, Work);
}

namespace {

// One item of a span's diaphragm: its symbol, multiplier and the three
// depth lists of its kind.
struct TDiaphragmItem {
    std::string Symbol;
    double Ratio = 0;
    // Borrowed from the span's results and not owned, so the item must not outlive them.
    const TList_Double* Depths[3] = {};  // (+) side, centre, (-) side
    // The same index reads the depth lists, so it has to be the item's place among all ids of its
    // kind, including those passed over.
    int Index = 0;                        // in its own list
    int Count = 0;                        // of its own list
};

// A missing or too short depth list reads as depth 0.
double DepthAt(const TList_Double* L, int I) { return L && I < L->Count() ? L->GetItem(I) : 0; }

}  // namespace

// For each span the items are gathered first, roofs, then rooms, then brace regions, and the whole
// set is written once per position. Two items give six rows; a span without items gives none.
void FillSpanDiaphragmRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t)) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_KeisanSectionData& spans = StoreySpans(main, t.Storey, t.Dir);
    const std::vector<int> order = SpanOrder(spans, t.Dir);
    const bool x = t.Dir == 0;
    for (size_t si = 0; si < order.size(); ++si) {
        const TKeisanSectionData& sp = *spans.GetItem(order[si]);
        const double plus = Mul100(sp.PlusPosition * 1000), minus = Mul100(sp.MinusPosition * 1000);
        // X spans go from their (+) end to their (-) end along Y, the others from (-) to (+) along
        // X. The position loop below depends on this order.
        const TPoint2D p1 = x ? TPoint2D{0, plus} : TPoint2D{minus, 0};
        const TPoint2D p2 = x ? TPoint2D{0, minus} : TPoint2D{plus, 0};
        // Items the results do not hold are passed over.
        std::vector<TDiaphragmItem> items;
        for (int k = 0; k < sp.Roofs.Count(); ++k) {
            const int at = main.RoofFaces.IndexOfId(sp.Roofs.GetItem(k));
            if (at < 0) continue;
            const TKeisanRosu& f = *main.RoofFaces.GetItem(at);
            items.push_back({f.DiaphragmSymbol, f.DiaphragmMultiplier,
                             {&sp.RoofDepthPlus, &sp.RoofDepthCentre, &sp.RoofDepthMinus}, k, sp.Roofs.Count()});
        }
        for (int k = 0; k < sp.RoomsAbove.Count(); ++k) {
            const int at = main.Rooms.IndexOfId(sp.RoomsAbove.GetItem(k));
            if (at < 0) continue;
            const TKeisanRoom& r = *main.Rooms.GetItem(at);
            items.push_back({r.DiaphragmSymbol, r.DiaphragmMultiplier,
                             {&sp.RoomDepthPlus, &sp.RoomDepthCentre, &sp.RoomDepthMinus}, k, sp.RoomsAbove.Count()});
        }
        for (int k = 0; k < sp.BraceRegions.Count(); ++k) {
            // A brace region is looked up by its number together with the storey, unlike roofs and
            // rooms, whose id is enough.
            const int at = main.BraceRegions.IndexOfRegion(sp.BraceRegions.GetItem(k), static_cast<uint8_t>(t.Storey));
            if (at < 0) continue;
            const TKeisanHiucKouM& g = *main.BraceRegions.GetItem(at);
            items.push_back({g.RegionSymbol, g.RegionMultiplier,
                             {&sp.BraceDepthPlus, &sp.BraceDepthCentre, &sp.BraceDepthMinus}, k,
                             sp.BraceRegions.Count()});
        }
        const int32_t total = sp.Roofs.Count() + sp.RoomsAbove.Count() + sp.BraceRegions.Count();
        for (int pos = 0; pos < 3; ++pos) {
            // Y spans run from the (-) side: their first position is (-).
            const int side = x ? pos : 2 - pos;
            // Side is 0 for (+), 1 for the centre and 2 for (-), and picks both the strength and
            // the depth list. The first position of a Y span is side 2, so it takes MinusAllowPa
            // and Depths[2].
            const double pa = side == 0 ? sp.PlusAllowPa : side == 1 ? sp.CentreAllowPa : sp.MinusAllowPa;
            // The centre row carries the (+) end as its point in both directions: p1 for X, p2 for
            // Y.
            const TPoint2D at = pos == 0 ? p1 : pos == 1 ? (x ? p1 : p2) : p2;
            int c = 0;
            for (const TDiaphragmItem& item : items) {
                THorizontalForceRow r;
                r.Text(1) = item.Symbol;
                r.P1 = p1, r.P2 = p2, r.P3 = at;
                r.PosStyle = x ? 6 : 7;
                r.Ints = {spans.Count(), 3, total, item.Count, static_cast<int32_t>(si) + 1, pos + 1, c + 1,
                          item.Index + 1};
                // Flag 7 marks the first row of the span, flag 8 the first row of each position.
                r.Flag(7) = B01(pos == 0 && c == 0);
                r.Flag(8) = B01(c == 0);
                r.Flag(9) = B01(c + 1 == total);
                r.SetFlags(10, 12, 1);
                r.Value(1) = sp.Depth;
                r.Value(2) = item.Ratio;
                r.Value(3) = DepthAt(item.Depths[side], item.Index);
                r.Value(4) = pa;
                r.Add(*Context.Building, Work);
                ++c;
            }
        }
    }
}
