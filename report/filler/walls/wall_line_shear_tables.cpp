/*
 * Builds the rows of the horizontal-force tables from stored calculation results. The first five
 * fill functions read storey, direction and sense through ReadHorizontalForceTable, add no rows
 * when it fails, and pick seismic or wind getters from the table kind. The last two cover the
 * whole building and loop over four direction and sense blocks instead. Lines and spans are
 * visited through an order list, so a list index is not a row number. Several tables write a row
 * count and row number into each row, and these must match the order in which rows are added.
 */
#include "report/filler/walls/wall_line_shear_tables.h"

#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/text/numeric_helpers.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "report/filler/rows/horizontal_force_rows.h"
#include "report/filler/rows/index_sorts.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tables/report_work.h"

namespace {

constexpr const char* cCaFormulaSeismic =
    "Ca＝(ΣV$_ij$－ΣP$_ij$－Ci’×Σ(α$_ij$×W$_ij-1,j$))／(Ci’×Σ(α$_ij-1$×W$_ij-1,j$)－Ci’×Σ(α$_ij$×W$_ij-1,j$))";
constexpr const char* cCaFormulaWind =
    "Ca＝(ΣV$_ij$－ΣP$_ij$－Σ(α$_ij$×W$_ij-1,j$))／(Σ(α$_ij-1$×W$_ij-1,j$)－Σ(α$_ij$×W$_ij-1,j$))";

// Common start of each row that stands for a line: only the place and its style are set, so
// callers fill texts, flags and values themselves. Rows for spans and totals start from an empty
// row instead.
THorizontalForceRow LineRow(const TKeisanStreetData& L, int Dir) {
    THorizontalForceRow r;
    r.P1 = LinePositionPoint(Dir, L.Position);
    r.PosStyle = LinePositionStyle(Dir);
    return r;
}

// The height is read from entry K + 1 of the level table, so storey 1 uses entry 2 and storey 5
// uses entry 6. From storey 6 on the result is 0 instead of a read beyond entry 6.
double StoreyHeight(const BuildingModel& Building, int K) {
    return K + 1 <= 6 ? Div100(Building.Info.BL[static_cast<size_t>(K + 1)]) : 0;
}

}  // namespace

void FillLineTorsionRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t)) return;
    const bool wind = Context.TableKind == kTableLineTorsionWind;
    const TList_KeisanStreetData& lines = StoreyLines(*Context.KeisanMain, t.Storey, t.Dir);
    for (const int m : LineOrder(lines, t.Dir)) {
        const TKeisanStreetData& l = *lines.GetItem(m);
        THorizontalForceRow r = LineRow(l, t.Dir);
        // A line of direction X (0) is located by its Y coordinate and a line of direction Y by
        // its X coordinate, so the axis letter is the opposite of the direction.
        r.Text(1) = t.Dir == 0 ? "Y" : "X";
        r.SetFlags(7, 12, 1);
        r.Value(1) = l.Position;
        r.Value(2) = l.GetStiffCentreDist(t.Sense);
        r.Value(3) = wind ? l.GetWindTorsionCorrAlpha(t.Sense) : l.GetTorsionCorrAlpha(t.Sense);
        r.Add(*Context.Building, Work);
    }
}

void FillLineShearRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t)) return;
    const bool wind = Context.TableKind == kTableLineShearWind;
    const int s = t.Sense;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_KeisanStreetData& lines = StoreyLines(main, t.Storey, t.Dir);
    for (const int m : LineOrder(lines, t.Dir)) {
        const TKeisanStreetData& l = *lines.GetItem(m);
        THorizontalForceRow r = LineRow(l, t.Dir);
        r.Flag(1) = StoredVerdictCode(wind ? l.GetWindVerdict(s) : l.GetLineVerdict(s));
        r.SetFlags(7, 12, 1);
        r.Value(1) = wind ? l.GetWindIncreaseFactorCe(s) : l.GetIncreaseFactorCe(s);
        r.Value(2) = l.GetLineStiffDi(s);
        r.Value(3) = wind ? l.GetWindShearQ(s) : l.GetLineShearQ(s);
        r.Value(4) = l.GetLineAllowShearPa(s);
        r.Value(5) = wind ? l.GetWindCheckRatio(s) : l.GetLineCheckRatio(s);
        r.Add(*Context.Building, Work);
    }
    const TKeisanEccentData& e = StoreyData(main, t.Storey, t.Dir);
    // The total has no single place, so its point stays unset and style 14 replaces the line
    // style. Values 1 and 2, the factor and stiffness of a line, keep their defaults because no
    // storey figure is given for them.
    THorizontalForceRow total;
    total.PosStyle = 14;
    total.Flag(1) = StoredVerdictCode(wind ? e.GetWindJudgeOk(s) : e.GetSeismicJudgeOk(s));
    total.SetFlags(9, 12, 1);
    total.Value(3) = wind ? e.GetWindLineV(s) : e.GetLineV(s);
    total.Value(4) = e.GetAllowShearCap(s);
    total.Value(5) = wind ? e.GetWindCheckRatio(s) : e.GetSeismicCheckRatio(s);
    total.Add(*Context.Building, Work);
}

// Lines and the spans between them alternate, followed by the storey total and the Ca formula row.
// Flags 7, 8, 9 and 10 tell these apart: line, span, total and formula in that order.
void FillStoreyShearDistributionRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t)) return;
    const bool wind = Context.TableKind == kTableStoreyShearByLinesWind;
    const int s = t.Sense;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_KeisanStreetData& lines = StoreyLines(main, t.Storey, t.Dir);
    const TList_KeisanSectionData& spans = StoreySpans(main, t.Storey, t.Dir);
    // N lines with a span between neighbours give N + (N - 1) rows, and the total and formula rows
    // make it 2N + 1. Three lines give 3 + 2 + 2 = 7. The count is written into each row before
    // the later rows exist, so a new row type must also be added to this sum.
    const int32_t rows = 2 * lines.Count() + 1;
    int r = 0;
    auto add = [&](THorizontalForceRow& Row, bool Count) {
        Row.Int(1) = rows;
        Row.Int(5) = r + 1;
        Row.SetFlags(11, 12, 1);
        Row.Add(*Context.Building, Work);
        if (Count) ++r;
    };
    for (const int m : LineOrder(lines, t.Dir)) {
        const TKeisanStreetData& l = *lines.GetItem(m);
        THorizontalForceRow line = LineRow(l, t.Dir);
        line.Flag(7) = 1;
        line.Value(1) = wind ? l.GetWindIncreaseFactorCe(s) : l.GetIncreaseFactorCe(s);
        line.Value(2) = wind ? l.GetLineWindForce(s) : l.LineWeight;
        line.Value(3) = wind ? l.GetWindShearQ(s) : l.GetLineShearQ(s);
        line.Value(4) = wind ? l.GetWindLineP(s) : l.GetLineP(s);
        add(line, true);
        // A null result means that no span follows, as after the last line, and the loop goes on
        // without a span row.
        const TKeisanSectionData* sp = SpanAfterLine(spans, t.Dir, m);
        if (!sp) continue;
        THorizontalForceRow span;
        span.Flag(8) = 1;
        span.Value(2) = wind ? sp->GetSpanWindForce(s) : sp->Weight;
        span.Value(5) = wind ? sp->GetWindPlusCorrBase(s) : sp->GetSeismicPlusCorrBase(s);
        span.Value(6) = wind ? sp->GetWindMinusCorrBase(s) : sp->GetSeismicMinusCorrBase(s);
        span.Value(7) = wind ? sp->GetWindTorsionCorr(s) : sp->GetTorsionCorrAlpha(s);
        add(span, true);
    }
    const TKeisanEccentData& e = StoreyData(main, t.Storey, t.Dir);
    THorizontalForceRow total;
    total.PosStyle = 14;
    total.Flag(9) = 1;
    total.Value(3) = wind ? e.GetWindLineV(s) : e.GetLineV(s);
    total.Value(4) = wind ? e.GetWindLineP(s) : e.GetLineP(s);
    total.Value(5) = wind ? e.GetWindAlpha1(s) : e.GetAlpha1(s);
    total.Value(6) = wind ? e.GetWindAlpha2(s) : e.GetAlpha2(s);
    add(total, true);
    THorizontalForceRow ca;
    ca.Text(1) = wind ? cCaFormulaWind : cCaFormulaSeismic;
    ca.Flag(10) = 1;
    ca.Value(6) = wind ? e.GetWindCAlpha(s) : e.GetCAlpha(s);
    add(ca, false);
}

// Each line row is followed by three rows for the span after it: plus end, centre and minus end,
// each with its own verdict, shear and allowable value. Of the four kinds, weight and area take
// seismic shears, wind and elevation take wind shears.
void FillSpanShearRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t)) return;
    const int kind = Context.TableKind;
    const bool wind = kind == kTableSpanShearByWind || kind == kTableSpanShearByElevation;
    const int s = t.Sense;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_KeisanStreetData& lines = StoreyLines(main, t.Storey, t.Dir);
    const TList_KeisanSectionData& spans = StoreySpans(main, t.Storey, t.Dir);
    // N line rows and three rows for each of the N - 1 spans give 4N - 3. With three lines that is
    // 9: lines at 1, 5 and 9, span rows at 2 to 4 and 6 to 8.
    const int32_t rows = 4 * lines.Count() - 3;
    int r = 0;
    auto add = [&](THorizontalForceRow& Row) {
        Row.Int(1) = rows;
        Row.Int(5) = r + 1;
        Row.Add(*Context.Building, Work);
        ++r;
    };
    for (const int m : LineOrder(lines, t.Dir)) {
        const TKeisanStreetData& l = *lines.GetItem(m);
        THorizontalForceRow line = LineRow(l, t.Dir);
        line.Flag(8) = 1;
        line.SetFlags(10, 12, 1);
        line.Value(4) = wind ? l.GetWindShearQ(s) : l.GetLineShearQ(s);
        line.Value(5) = wind ? l.GetWindLineP(s) : l.GetLineP(s);
        add(line);
        const TKeisanSectionData* sp = SpanAfterLine(spans, t.Dir, m);
        if (!sp) continue;
        for (int sub = 1; sub <= 3; ++sub) {
            THorizontalForceRow row;
            row.Int(2) = 3;
            row.Int(6) = sub;
            row.Flag(7) = B01(sub == 2);
            row.SetFlags(9, 12, 1);
            switch (sub) {
                case 1:
                    row.Flag(1) = StoredVerdictCode(wind ? sp->GetWindPlusEndVerdict(s) : sp->GetPlusEndVerdict(s));
                    row.Value(6) = wind ? sp->GetWindPlusEndShearQ(s) : sp->GetPlusEndShearQ(s);
                    row.Value(7) = sp->PlusAllowPa;
                    break;
                case 2:
                    row.Flag(1) = StoredVerdictCode(wind ? sp->GetWindCentreVerdict(s) : sp->GetCentreVerdict(s));
                    row.Value(6) = wind ? sp->GetWindCentreShearQ(s) : sp->GetCentreShearQ(s);
                    row.Value(7) = sp->CentreAllowPa;
                    // Only the load columns of the centre row depend on the exact kind. Weight and
                    // wind give factor, load and resulting force; area and elevation give an area
                    // and the force and leave value 2 at its default.
                    switch (kind) {
                        case kTableSpanShearByWeight:
                            row.Value(1) = sp->GetTorsionCorrAlpha(s);
                            row.Value(2) = sp->Weight;
                            row.Value(3) = sp->GetSpanForceW(s);
                            break;
                        case kTableSpanShearByArea:
                            row.Value(1) = sp->Area;
                            row.Value(3) = sp->GetSpanForceW(s);
                            break;
                        case kTableSpanShearByWind:
                            row.Value(1) = sp->GetWindTorsionCorr(s);
                            row.Value(2) = sp->GetSpanWindForce(s);
                            row.Value(3) = sp->GetWindSpanForceW(s);
                            break;
                        // Meant for the elevation kind. A new seismic kind needs a case of its
                        // own, because here it would get wind forces beside the seismic shears
                        // chosen above.
                        default:
                            row.Value(1) = sp->GetSpanElevArea(s);
                            row.Value(3) = sp->GetWindSpanForceW(s);
                            break;
                    }
                    break;
                default:
                    row.Flag(1) = StoredVerdictCode(wind ? sp->GetWindMinusEndVerdict(s) : sp->GetMinusEndVerdict(s));
                    row.Value(6) = wind ? sp->GetWindMinusEndShearQ(s) : sp->GetMinusEndShearQ(s);
                    row.Value(7) = sp->MinusAllowPa;
                    break;
            }
            add(row);
        }
    }
}

void FillCorrectedSpanShearRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t)) return;
    const bool wind = Context.TableKind == kTableCorrectedSpanShearWind;
    const int s = t.Sense;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_KeisanSectionData& spans = StoreySpans(main, t.Storey, t.Dir);
    const int32_t c = spans.Count();
    const std::vector<int> order = SpanOrder(spans, t.Dir);
    for (size_t i = 0; i < order.size(); ++i) {
        const TKeisanSectionData& sp = *spans.GetItem(order[i]);
        THorizontalForceRow r;
        // The storey total closes the table, hence one row more than there are spans; it takes
        // number c + 1 after the loop.
        r.Int(1) = c + 1;
        r.Int(5) = static_cast<int32_t>(i) + 1;
        r.SetFlags(7, 12, 1);
        const double plus = Mul100(sp.PlusPosition * 1000), minus = Mul100(sp.MinusPosition * 1000);
        // Span ends are points on the axis across the direction, with the other coordinate 0.
        // Direction X puts the plus end first and direction Y the minus end, and style 19 or 20
        // goes with that order.
        if (t.Dir == 0) {
            r.P1 = {0, plus}, r.P2 = {0, minus}, r.PosStyle = 19;
        } else {
            r.P1 = {minus, 0}, r.P2 = {plus, 0}, r.PosStyle = 20;
        }
        r.Value(1) = sp.Span;
        r.Value(2) = wind ? sp.GetWindPlusEndShearQ(s) : sp.GetPlusEndShearQ(s);
        r.Value(3) = wind ? sp.GetWindMinusEndShearQ(s) : sp.GetMinusEndShearQ(s);
        r.Value(4) = wind ? sp.GetWindCorrPlusEndShearQ(s) : sp.GetCorrPlusEndShearQ(s);
        r.Value(5) = wind ? sp.GetWindCorrMinusEndShearQ(s) : sp.GetCorrMinusEndShearQ(s);
        r.Value(6) = wind ? sp.GetWindShearDistrib(s) : sp.GetShearDistrib(s);
        r.Value(7) = wind ? sp.GetWindCorrShearDistrib(s) : sp.GetCorrShearDistrib(s);
        r.Value(8) = wind ? sp.GetWindCorrPlusEndMoment(s) : sp.GetCorrPlusEndMoment(s);
        r.Value(9) = wind ? sp.GetWindCorrMinusEndMoment(s) : sp.GetCorrMinusEndMoment(s);
        r.Add(*Context.Building, Work);
    }
    const TKeisanEccentData& e = StoreyData(main, t.Storey, t.Dir);
    THorizontalForceRow total;
    total.Int(1) = total.Int(5) = c + 1;
    total.SetFlags(8, 12, 1);
    total.Value(1) = e.GetSpan(s);
    // Values 10 and 11 are filled only in this total row, since the torsional moment and the shear
    // correction are storey figures; span rows stop at value 9.
    total.Value(10) = wind ? e.GetWindTorsionMe(s) : e.GetSeismicTorsionMe(s);
    total.Value(11) = wind ? e.GetWindCorrectionDQ(s) : e.GetSeismicCorrectionDQ(s);
    total.Add(*Context.Building, Work);
}

namespace {

struct TBlock {
    const char* Label;
    int Dir, Sense;
};
constexpr TBlock cBlocks[4] = {{"X(＋)", 0, 0}, {"X(－)", 0, 1}, {"Y(＋)", 1, 0}, {"Y(－)", 1, 1}};

}  // namespace

void FillStoreyDriftRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const int n = ResultStoreyCount(*Context.Building);
    for (int b = 0; b < 4; ++b) {
        const TBlock& block = cBlocks[b];
        // Reset per block, not per storey: the label goes on the block's first row even when the
        // top storey has no lines and that row belongs to a lower one.
        bool first = true;
        for (int k = n; k >= 1; --k) {
            const TList_KeisanStreetData& lines = StoreyLines(main, k, block.Dir);
            const TKeisanEccentData& e = StoreyData(main, k, block.Dir);
            const std::vector<int> order = LineOrder(lines, block.Dir);
            for (size_t i = 0; i < order.size(); ++i) {
                const TKeisanStreetData& l = *lines.GetItem(order[i]);
                THorizontalForceRow r = LineRow(l, block.Dir);
                if (first) r.Text(1) = block.Label;
                first = false;
                if (i == 0) r.Text(2) = std::to_string(k);
                // The first four numbers are group sizes (blocks, storeys, lines, 1) and the last
                // four the position within them. With n = 2, the first line of storey 1 in block
                // Y(＋) gets {4, 2, lines, 1, 3, 2, 1, 1}: third block, second storey from the top,
                // first line.
                r.Ints = {4, n, lines.Count(), 1, b + 1, n - k + 1, static_cast<int32_t>(i) + 1, 1};
                r.Flag(7) = B01(i == 0);
                r.SetFlags(8, 12, 1);
                r.Value(1) = l.GetLineShearQ(block.Sense);
                r.Value(2) = l.GetLineStiffDi(block.Sense);
                // Height and drift figures belong to the storey, so each of its lines repeats
                // them; only shear and stiffness differ between lines.
                r.Value(3) = StoreyHeight(*Context.Building, k);
                r.Value(4) = e.GetDriftAngle(block.Sense);
                r.Value(5) = e.GetInverseDrift(block.Sense);
                r.Add(*Context.Building, Work);
            }
        }
    }
}

void FillStiffnessRatioRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const int n = ResultStoreyCount(*Context.Building);
    for (const TBlock& block : cBlocks) {
        for (int k = n; k >= 1; --k) {
            const TKeisanEccentData& e = StoreyData(main, k, block.Dir);
            THorizontalForceRow r;
            // There is one row per storey and no inner loop, so the top storey is always the first
            // row of a block and the label needs no separate first-row variable.
            if (k == n) r.Text(1) = block.Label;
            r.Text(2) = std::to_string(k);
            r.Ints = {4, n, 1, 1, 1, n - k + 1, 1, 1};
            r.Flag(7) = B01(k == n);
            r.SetFlags(8, 12, 1);
            r.Value(1) = main.Ai.GetQi(k);
            r.Value(2) = StoreyHeight(*Context.Building, k);
            r.Value(3) = e.GetStiffness(block.Sense);
            r.Value(4) = e.GetDriftForStiffness(block.Sense);
            r.Value(5) = e.GetRs(block.Sense);
            r.Value(6) = e.GetMeanRs(block.Sense);
            r.Value(7) = e.GetStiffRatioRs(block.Sense);
            r.Add(*Context.Building, Work);
        }
    }
}
