/*
 * Copies storey results of the calculation into horizontal-force rows and adds them to the report
 * work tables. The line, span and eccentricity tables first read the storey, direction and sense
 * they are for, and add no rows when that read fails; the Ai table instead walks through the
 * storeys itself. Weight and wind tables share one routine, so their row order and numbering stay
 * the same. Both eccentricity tables use the same judgement and measure centres from the same grid
 * origin.
 */
#include "report/filler/loads/storey_force_tables.h"

#include <cstdint>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "model/access/grid_address_names.h"
#include "model/tables/level_heights.h"
#include "report/filler/rows/horizontal_force_rows.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_work.h"

namespace {

constexpr double cEps = 1e-4;

// The common row of these tables: every flag 7..14 set.
THorizontalForceRow StoreyRow() {
    THorizontalForceRow r;
    r.SetFlags(7, 12, 1);
    return r;
}

// Walks the wall lines in print order, puts the span that follows a line right after it, and
// closes with the storey's own total and the total accumulated from the storeys above. Wind
// selects which figures fill the value columns; the row structure does not depend on it.
void FillLineTable(TStatement_Work& Work, const TReportFillContext& Context, bool Wind) {
    THorizontalForceTable t;
    // KeisanMain and Building are dereferenced from here on without a further test, so a true
    // result has to mean that both are set.
    if (!ReadHorizontalForceTable(Context, t)) return;
    const int s = t.Sense;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_KeisanStreetData& lines = StoreyLines(main, t.Storey, t.Dir);
    const TList_KeisanSectionData& spans = StoreySpans(main, t.Storey, t.Dir);
    const TKeisanEccentData& e = StoreyData(main, t.Storey, t.Dir);
    // For n lines this counts n line rows, n - 1 spans between them and the two totals: 4 lines
    // give 4 + 3 + 2 = 9. The count is needed before the first row is added because each row
    // carries it in Int(1), so a new kind of row must be counted here too.
    const int32_t rows = 2 * lines.Count() + 1;
    int32_t no = 0;
    auto add = [&](THorizontalForceRow& R) {
        R.Int(1) = rows;
        R.Int(5) = ++no;
        R.Add(*Context.Building, Work);
    };
    for (const int m : LineOrder(lines, t.Dir)) {
        const TKeisanStreetData& l = *lines.GetItem(m);
        THorizontalForceRow line = StoreyRow();
        line.P1 = LinePositionPoint(t.Dir, l.Position);
        line.PosStyle = LinePositionStyle(t.Dir);
        line.Value(1) = l.Position;
        if (Wind) {
            line.Text(1) = l.GetIdListText(s, "，");
            line.Value(2) = l.GetVertElevArea(s);
            line.Value(3) = l.GetSlopeElevArea(s);
            line.Value(4) = l.GetLineWindForce(s);
            line.Value(5) = l.GetLineWind1stMoment(s);
        } else {
            line.Value(2) = l.LineWeight;
            line.Value(3) = l.LineWeightMoment;
        }
        add(line);
        // m is the line's index in the result list, not its place in the print order.
        if (const TKeisanSectionData* sp = SpanAfterLine(spans, t.Dir, m)) {
            THorizontalForceRow span = StoreyRow();
            if (Wind) {
                span.Text(1) = sp->GetIdListText(s, "，");
                span.Value(2) = sp->GetVertElevArea(s);
                span.Value(3) = sp->GetSlopeElevArea(s);
                span.Value(4) = sp->GetSpanWindForce(s);
                span.Value(5) = sp->GetSpanWind1stMoment(s);
            } else {
                span.Value(2) = sp->Weight;
                span.Value(3) = sp->WeightMoment;
            }
            add(span);
        }
    }
    THorizontalForceRow sum = StoreyRow();
    THorizontalForceRow cum = StoreyRow();
    if (Wind) {
        sum.Text(1) = "Σ";
        sum.Value(2) = e.GetVertElevArea(s);
        sum.Value(3) = e.GetSlopeElevArea(s);
        sum.Value(4) = e.GetWindForce(s);
        sum.Value(5) = e.GetWind1stMoment(s);
        cum.Text(1) = "階累積";
        // The accumulated areas are summed here from this storey up to the top one; for storey 2
        // of 3 that is storeys 2 and 3. The accumulated force and moment come ready from the
        // results of this storey.
        for (int k = t.Storey; k <= ResultStoreyCount(*Context.Building); ++k) {
            const TKeisanEccentData& above = StoreyData(main, k, t.Dir);
            cum.Value(2) += above.GetVertElevArea(s);
            cum.Value(3) += above.GetSlopeElevArea(s);
        }
        cum.Value(4) = e.GetCumWindForce(s);
        cum.Value(5) = e.GetCumWind1stMoment(s);
    } else {
        sum.Value(2) = e.SeismicWeight;
        sum.Value(3) = e.SeismicWeightMoment;
        cum.Value(2) = e.CumSeismicWeight;
        cum.Value(3) = e.CumSeismicWeightMoment;
    }
    add(sum);
    add(cum);
}

}  // namespace

uint8_t EccentricityJudgement(double Ratio, double MaxHeight, double EaveHeight) {
    const bool strict = GreaterEps(MaxHeight, 13, cEps) || GreaterEps(EaveHeight, 9, cEps);
    const double limit = strict ? 0.15 : 0.3;
    const uint8_t base = strict ? 2 : 0;
    return static_cast<uint8_t>(base + (LessEqEps(Ratio, limit, cEps) ? 1 : 2));
}

void FillLineWeightRows(TStatement_Work& Work, const TReportFillContext& Context) {
    FillLineTable(Work, Context, false);
}

void FillLineWindRows(TStatement_Work& Work, const TReportFillContext& Context) {
    FillLineTable(Work, Context, true);
}

void FillAiDistributionRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const bool rc = Context.DataWork && Context.DataWork->Kouzou.FirstStoreyRC;
    // Index is the storey number for the timber storeys and 0 for the RC storey below them.
    auto ai = [&](THorizontalForceRow& R, int Index) {
        R.Value(3) = main.Ai.GetAlphaI(Index);
        R.Value(4) = main.Ai.GetAi(Index);
        R.Value(5) = main.Ai.GetCi(Index);
        R.Value(6) = main.Ai.GetQi(Index);
        R.Value(7) = main.Ai.GetPi(Index);
        R.Value(8) = main.Ai.GetCiDash(Index);
    };
    // Storeys are added from the top down, which leaves the RC storey to follow as the lowest row.
    for (int s = ResultStoreyCount(*Context.Building); s >= 1; --s) {
        const TKeisanEccentData& e = *main.Eccent.GetDataY(s);
        THorizontalForceRow r = StoreyRow();
        r.Text(1) = (rc ? std::string("木造") : std::string()) + std::to_string(s);
        r.Value(1) = e.SeismicWeight;
        r.Value(2) = e.CumSeismicWeight;
        ai(r, s);
        r.Add(*Context.Building, Work);
    }
    if (rc) {
        // rc can be true only when DataWork is set, so the pointer needs no second test here.
        const double weight = Context.DataWork->Kouzou.RCWeight;
        THorizontalForceRow r = StoreyRow();
        r.Text(1) = "RC1";
        r.Value(1) = weight;
        // The RC storey carries the whole timber part as well: 300 accumulated at storey 1 and an
        // RC weight of 500 give 800.
        r.Value(2) = main.Eccent.GetDataY(1)->CumSeismicWeight + weight;
        ai(r, 0);
        r.Add(*Context.Building, Work);
    }
}

namespace {

// Where a centre is printed from (m): the grid's origin, along the
// coordinate a direction's centres measure (its lines lie across it), so
// the same house drawn anywhere on the sheet prints the same places.
double CentreFrom(const TReportFillContext& Context, int Dir) {
    if (!Context.Building) return 0;
    const TPoint2D o = GridOrigin(*Context.Building);
    // Grid coordinates are in hundredths of a millimetre: 455000 becomes 4550 mm and then 4.55 m.
    return (Dir == 0 ? o.Y : o.X) / 100 * 0.001;
}

}  // namespace

void FillSeismicEccentricityRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t)) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TKeisanEccentData& e = StoreyData(main, t.Storey, t.Dir);
    const double h = main.Build.MaxHeight, eave = main.Build.EaveHeight;
    THorizontalForceRow r = StoreyRow();
    r.Flag(1) = EccentricityJudgement(e.GetSeismicEccentRatio(0), h, eave);
    r.Flag(2) = EccentricityJudgement(e.GetSeismicEccentRatio(1), h, eave);
    const double from = CentreFrom(Context, t.Dir);
    r.Value(1) = e.SeismicWeightCentroid - from;
    // Both senses share one row, in adjacent columns: sense 0 fills values 2, 4, 6 and 8, sense 1
    // fills 3, 5, 7 and 9. The origin is taken off the centres alone, since distances, radii and
    // ratios do not change when the house is moved.
    for (int i = 0; i < 2; ++i) {
        r.Value(2 + i) = e.GetStiffnessCentre(i) - from;
        r.Value(4 + i) = e.GetSeismicEccentDistance(i);
        r.Value(6 + i) = e.GetElasticRadius(i);
        r.Value(8 + i) = e.GetSeismicEccentRatio(i);
    }
    r.Add(*Context.Building, Work);
}

void FillWindEccentricityRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t)) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TKeisanEccentData& e = StoreyData(main, t.Storey, t.Dir);
    // Unlike the seismic row, this one shows a single sense, and the same index must be used for
    // the centroid, stiffness centre, distance, radius and ratio.
    const int i = t.Sense;
    THorizontalForceRow r = StoreyRow();
    r.Text(1) = r.Text(2) = i == 0 ? "＋" : "－";
    r.Flag(1) = EccentricityJudgement(e.GetWindEccentRatio(i), main.Build.MaxHeight, main.Build.EaveHeight);
    const double from = CentreFrom(Context, t.Dir);
    r.Value(1) = e.GetWindCentroid(i) - from;
    r.Value(2) = e.GetStiffnessCentre(i) - from;
    r.Value(3) = e.GetWindEccentDistance(i);
    r.Value(4) = e.GetElasticRadius(i);
    r.Value(5) = e.GetWindEccentRatio(i);
    r.Add(*Context.Building, Work);
}
