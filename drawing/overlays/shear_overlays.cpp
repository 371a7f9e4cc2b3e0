/*
 * Draws shear capacities, shear forces, check ratios, zone boundaries and centres around the plan,
 * plus N-value, joint and floor diaphragm texts. Most public overlays ask one helper for the
 * results, which yields nothing outside the allowable-stress route or without a storey, then read
 * their text size from a drawing item and place texts relative to the plan extent. Direction index
 * 0 means positions along X, with upright text above or below the plan; index 1 means positions
 * along Y, with level text at the sides. Where zones are shown, they belong to the storey below
 * the current one.
 */
#include "drawing/overlays/shear_overlays.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/keisan/keisan_example.h"
#include "core/keisan/keisan_labels.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "drawing/params/calc_overlay_results.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/params/styled_lines.h"
#include "drawing/overlays/wall_quantity_overlays.h"
#include "geometry/ex_canvas.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/level_heights.h"
#include "platform/exceptions.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int32_t kEntryText = 14;

int32_t TextSize(const TDrawParam& P, int32_t Item) { return DrawItem(P, Item).Values[0]; }

// Results of the allowable-stress route for the current storey.
const TCalcOverlayResults* StressResults(const TDrawParam& P) {
    const TCalcOverlayResults* r = CalculatedOverlayResults();
    // All conditions are folded into the pointer, so a caller that finds it non-null may use
    // CalcStorey as a valid storey other than 0.
    return r && DrawnBuilding(P).CalcKind == cCalcKindAllowable && CalcStorey(P) != 0 ? r : nullptr;
}

// The storey below, whose zones the zone overlays show; 0 on storey 1.
int32_t ZoneStorey(const TDrawParam& P) {
    const int32_t s = CalcStorey(P);
    return s >= 2 ? s - 1 : 0;
}

// Whole newtons, rounded half up; a value beyond 32 bits (a damaged result
// file) is written rather than stopping the redraw.
std::string RoundedNewtons(double V) {
    // The limit 2e9 stays under the 32-bit maximum of 2147483647 even after rounding. NaN and
    // infinities fail the first test and take the other path.
    if (std::isfinite(V) && std::fabs(V) < 2e9) return FloatToStrTrim(RoundHalfUpInt(V));
    return FloatToStrTrim(std::floor(static_cast<long double>(V) + 0.5L));
}

void ClearBrush(TExCanvas& Canvas) {
    // With a clear brush the canvas puts no filled box behind texts, so the plan stays visible
    // between the letters.
    if (TBrush* b = Canvas.GetBrush()) b->SetStyle(bsClear);
}

// The columns of the table drawn on this plan, with their 1-based index.
template <typename F>
void ForDrawnColumns(const BuildingModel& m, F&& Each) {
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec c = m.Columns[i];
        // The position is a reference into the local copy of the record, so the callback must not
        // keep it after returning.
        if (c.Flags & cFlagDrawn) Each(i, c.Pos);
    }
}

void Leader(TExCanvas& Canvas, const TDrawParam& P, const TPoint2D& From, const TPoint2D& To) {
    SetPenColour(Canvas, CalcTextColour(P));
    DrawStyledLine(Canvas, From, To, nullptr, 0, 1);
}

void CircleMark(TExCanvas& Canvas, const TDrawParam& P, const TPoint2D& At, const char* Letter, int32_t Size) {
    SetPenColour(Canvas, CalcTextColour(P));
    DrawArcWithPen2(Canvas, nullptr, At.X, At.Y, 10000, 0, 2 * kPi, 0, 1);
    // Alignment 0, 0 centres the letter on the same point as the circle.
    DrawCalcText(Canvas, P, Letter, CalcTextColour(P), Size, At, 0, 0, 0);
}

// Half-up rounding to four decimals: 0.12346 gives floor(1234.6 + 0.5) = 1235 and so 0.1235. The
// long double keeps the scaled value from losing digits before floor.
double RoundHalfUp4(double V) { return static_cast<double>(std::floor(static_cast<long double>(V) * 10000 + 0.5L) / 10000); }

void DrawCalc_EccentricityEffic(TExCanvas& Canvas, const TDrawParam& P, const TCalcOverlayResults& R, int32_t Size) {
    const int32_t s = CalcStorey(P);
    double zx = 0, zy = 0;
    if (!R.CumCentroid(s, zx, zy)) return;
    TOverlayWallQty q;
    const bool effic = R.EccentWallCompEffic();
    // The efficiency setting decides which of the two wall quantity results fills q; without that
    // result neither the marks nor the ratios are drawn.
    if (!(effic ? R.WallCompEffic(s, q) : R.WallComp(s, q))) return;
    const TPoint2D z{CalcMetresToWorld(zx), CalcMetresToWorld(zy)};
    const TPoint2D g{CalcMetresToWorld(q.XY[0].StiffCentre), CalcMetresToWorld(q.XY[1].StiffCentre)};
    CircleMark(Canvas, P, z, "Ｚ", Size);
    CircleMark(Canvas, P, g, "Ｇ", Size);
    // The ratios start right of whichever mark lies further right, halfway between the two in
    // height, so they do not run across the letters.
    const TPoint2D at{std::max(z.X, g.X) + 10000, (z.Y + g.Y) / 2};
    const TColor c = CalcTextColour(P);
    // Centres and ratios use the indices crosswise: entry 0 holds the X coordinate of the centre
    // but the ratio Rey, entry 1 the Y coordinate but Rex. Making them match would swap the two
    // labels.
    DrawCalcText(Canvas, P, "Rex＝" + FloatToStrTrim(RoundHalfUp4(q.XY[1].EccentRatio)), c, Size, at, 0, 1, 1);
    DrawCalcText(Canvas, P, "Rey＝" + FloatToStrTrim(RoundHalfUp4(q.XY[0].EccentRatio)), c, Size, at, 0, 1, -1);
}

void DrawCalc_CentresStress(TExCanvas& Canvas, const TDrawParam& P, const TCalcOverlayResults& R, int32_t Size) {
    const int32_t s = CalcStorey(P);
    TOverlayEccent y, x;
    // Both directions are needed before anything is drawn, because each point takes its X from the
    // direction 0 record and its Y from the direction 1 record.
    if (!R.Eccent(s, 0, y) || !R.Eccent(s, 1, x)) return;
    auto at = [](double px, double py) { return TPoint2D{CalcMetresToWorld(px), CalcMetresToWorld(py)}; };
    CircleMark(Canvas, P, at(y.Gravity, x.Gravity), "Ｇ", Size);
    for (int k = 0; k < 2; ++k) CircleMark(Canvas, P, at(y.WindCentroid[k], x.WindCentroid[k]), "Ｗ", Size);
    for (int k = 0; k < 2; ++k) CircleMark(Canvas, P, at(y.StiffCentre[k], x.StiffCentre[k]), "Ｋ", Size);
}

// Anchor of a line or zone text of load sense Sense: outside the plan at the
// minimum side for sense 0, the maximum side for sense 1.
TPoint2D CheckAnchor(int32_t XY, int32_t Sense, double Position) {
    const TCalcPlanExtent e = CalcPlanExtent();
    const double p = CalcMetresToWorld(Position);
    if (XY == 0) return {p, Sense == 0 ? e.MinY - 50000 : e.MaxY + 50000};
    return {Sense == 0 ? e.MinX - 50000 : e.MaxX + 50000, p};
}

void DrawCalc_LineInfoTexts(TExCanvas& Canvas, const TDrawParam& P, const TCalcOverlayResults& R, int32_t Direction,
                            int32_t Size) {
    // A load direction is checked on the lines that run along it, so direction 0 reads the lines
    // placed by their Y position, index 1.
    const int32_t xy = Direction == 0 ? 1 : 0;
    const double angle = xy == 0 ? kPi / 2 : 0;
    for (const TOverlayStreetLine& l : R.StreetLines(CalcStorey(P), xy))
        for (int32_t k = 0; k < 2; ++k) {
            const TPoint2D at = CheckAnchor(xy, k, l.Position);
            // Sense 0 texts end at the anchor and sense 1 texts begin there, so both run away from
            // the plan.
            const int32_t h = k == 0 ? -1 : 1;
            // The capacity does not depend on the load case, so one string serves the seismic line
            // above the anchor and the wind line below it.
            const std::string pa = " 通りせん断許容耐力Pa=" + RoundedNewtons(l.AllowPa[k]) + "Ｎ";
            DrawCalcText(Canvas, P,
                         "地震時通り水平力Ｑ=" + RoundedNewtons(l.ShearQ[k]) + "Ｎ" + pa + " 検定比" +
                             FloatToStrTrim(l.CheckRatio[k]),
                         CalcCheckColor(kEntryText, P.Monochrome, l.Verdict[k]), Size, at, angle, h, 1);
            DrawCalcText(Canvas, P,
                         "風圧時通り水平力Ｑ=" + RoundedNewtons(l.WindShearQ[k]) + "Ｎ" + pa + " 検定比" +
                             FloatToStrTrim(l.WindCheckRatio[k]),
                         CalcCheckColor(kEntryText, P.Monochrome, l.WindVerdict[k]), Size, at, angle, h, -1);
        }
}

// Writes four lines per zone and sense, stacked across the text direction: two seismic ones above
// the anchor and two wind ones below. Each line takes the colour of its own verdict, so one failed
// check does not colour the others. Storey is the storey of the zones, which the caller has
// already lowered by one.
void DrawCalc_ZoneInfoTexts(TExCanvas& Canvas, const TDrawParam& P, const TCalcOverlayResults& R, int32_t Direction,
                            int32_t Storey, int32_t Size) {
    const int32_t xy = Direction == 0 ? 1 : 0;
    const double angle = xy == 0 ? kPi / 2 : 0;
    const double h = Size * P.Scale;
    const std::string plusPa = " 区間＋側せん断許容耐力Pa=", minusPa = " 区間－側せん断許容耐力Pa=";
    for (const TOverlaySection& z : R.Sections(Storey, xy))
        for (int32_t k = 0; k < 2; ++k) {
            const TPoint2D at = CheckAnchor(xy, k, z.Centre);
            const int32_t hs = k == 0 ? -1 : 1;
            auto text = [&](const char* prefix, double q, const std::string& paPrefix, double pa) {
                return prefix + RoundedNewtons(q) + "Ｎ" + paPrefix + RoundedNewtons(pa) + "Ｎ";
            };
            struct TLine {
                std::string Text;
                Byte Ok;
            };
            const TLine seismicPlus{text("地震時区間＋側せん断力Ｑ=", z.PlusQ[k], plusPa, z.PlusPa), z.PlusOk[k]};
            const TLine seismicMinus{text("地震時区間－側せん断力Ｑ=", z.MinusQ[k], minusPa, z.MinusPa), z.MinusOk[k]};
            const TLine windPlus{text("風圧時区間＋側せん断力Ｑ=", z.WindPlusQ[k], plusPa, z.PlusPa), z.WindPlusOk[k]};
            const TLine windMinus{text("風圧時区間－側せん断力Ｑ=", z.WindMinusQ[k], minusPa, z.MinusPa),
                                  z.WindMinusOk[k]};
            // X zones put the plus end outermost, Y zones the minus end.
            const TLine& s1 = xy == 1 ? seismicPlus : seismicMinus;
            const TLine& s2 = xy == 1 ? seismicMinus : seismicPlus;
            const TLine& w1 = xy == 1 ? windPlus : windMinus;
            const TLine& w2 = xy == 1 ? windMinus : windPlus;
            auto put = [&](const TLine& l, const TPoint2D& p, int32_t vs) {
                DrawCalcText(Canvas, P, l.Text, CalcCheckColor(kEntryText, P.Monochrome, l.Ok), Size, p, angle, hs, vs);
            };
            // The outer lines are moved one text height at right angles to the text, which leaves
            // room for the inner pair that touches the anchor.
            put(s1, Pt_Polar(at, angle + kPi / 2, h), 1);
            put(s2, at, 1);
            put(w1, at, -1);
            put(w2, Pt_Polar(at, angle - kPi / 2, h), -1);
        }
}

// Shared by the overlays that write one text per line and load sense. Text is a plain function
// pointer, so the lambdas passed in cannot capture anything and must work from the line and the
// sense alone.
void DrawLineTexts(TExCanvas& Canvas, const TDrawParam& P, int32_t Item,
                   std::string (*Text)(const TOverlayStreetLine&, int32_t Sense)) {
    const TCalcOverlayResults* r = StressResults(P);
    if (!r) return;
    const int32_t size = TextSize(P, Item);
    const TColor c = CalcTextColour(P);
    const TCalcPlanExtent e = CalcPlanExtent();
    for (const TOverlayStreetLine& l : r->StreetLines(CalcStorey(P), 0)) {
        const TPoint2D at{CalcMetresToWorld(l.Position), e.MaxY + 10000};
        // Upright text has its upper side on the left, so sense 0 stands left of the line and
        // sense 1 right of it. For the level texts below, sense 0 is above and sense 1 underneath.
        DrawCalcText(Canvas, P, Text(l, 1), c, size, at, kPi / 2, 1, -1);
        DrawCalcText(Canvas, P, Text(l, 0), c, size, at, kPi / 2, 1, 1);
    }
    for (const TOverlayStreetLine& l : r->StreetLines(CalcStorey(P), 1)) {
        const TPoint2D at{e.MaxX + 10000, CalcMetresToWorld(l.Position)};
        DrawCalcText(Canvas, P, Text(l, 0), c, size, at, 0, 1, 1);
        DrawCalcText(Canvas, P, Text(l, 1), c, size, at, 0, 1, -1);
    }
}

}  // namespace

// Rounds after the conversion to kilonewtons, always to four decimals: 12345.67 N becomes 12.3457.
std::string CalcKiloNewtonText(double Newtons) { return FloatToStrTrim(RoundHalfUp4(Newtons * 0.001)); }

void DrawCalc_LineAllowShear(TExCanvas& Canvas, const TDrawParam& P) {
    const TCalcOverlayResults* r = StressResults(P);
    if (!r) return;
    const int32_t size = TextSize(P, 156);
    const double h = size * P.Scale;
    const TColor c = CalcTextColour(P);
    const TCalcPlanExtent e = CalcPlanExtent();
    for (const TOverlayStreetLine& l : r->StreetLines(CalcStorey(P), 0)) {
        TPoint2D at{CalcMetresToWorld(l.Position), e.MaxY + e.Top};
        // The text ends at the anchor and so runs back towards the plan.
        DrawCalcText(Canvas, P, CalcKiloNewtonText(l.AllowPa[1]) + "kN", c, size, at, kPi / 2, -1, 1);
        // The second sense moves one text height to the left. As in DrawLineTexts, sense 0 ends up
        // on the left here and on top for the level texts, where the order of the two calls is
        // reversed.
        at.X -= h;
        DrawCalcText(Canvas, P, CalcKiloNewtonText(l.AllowPa[0]) + "kN", c, size, at, kPi / 2, -1, 1);
    }
    for (const TOverlayStreetLine& l : r->StreetLines(CalcStorey(P), 1)) {
        TPoint2D at{e.MaxX + e.Right, CalcMetresToWorld(l.Position)};
        DrawCalcText(Canvas, P, CalcKiloNewtonText(l.AllowPa[0]) + "kN", c, size, at, 0, -1, -1);
        at.Y -= h;
        DrawCalcText(Canvas, P, CalcKiloNewtonText(l.AllowPa[1]) + "kN", c, size, at, 0, -1, -1);
    }
}

void DrawCalc_ZoneAllowShear(TExCanvas& Canvas, const TDrawParam& P) {
    const TCalcOverlayResults* r = StressResults(P);
    const int32_t s = ZoneStorey(P);
    if (!r || s == 0) return;
    const int32_t size = TextSize(P, 157);
    const TColor c = CalcTextColour(P);
    const TCalcPlanExtent e = CalcPlanExtent();
    for (int32_t xy = 0; xy < 2; ++xy)
        for (const TOverlaySection& z : r->Sections(s, xy)) {
            // This is the same distance from the plan as in DrawCalc_LineAllowShear, but the texts
            // begin here and run outwards, so line and zone capacities do not share the same
            // strip.
            const TPoint2D at = xy == 0 ? TPoint2D{CalcMetresToWorld(z.Centre), e.MaxY + e.Top}
                                        : TPoint2D{e.MaxX + e.Right, CalcMetresToWorld(z.Centre)};
            const double angle = xy == 0 ? kPi / 2 : 0;
            DrawCalcText(Canvas, P, CalcKiloNewtonText(z.PlusPa) + "kN", c, size, at, angle, 1, 1);
            DrawCalcText(Canvas, P, CalcKiloNewtonText(z.MinusPa) + "kN", c, size, at, angle, 1, -1);
        }
}

void DrawCalc_VerticalPlanes(TExCanvas& Canvas, const TDrawParam& P) {
    const TCalcOverlayResults* r = StressResults(P);
    const int32_t s = ZoneStorey(P);
    if (!r || s == 0) return;
    const int32_t style = ItemStyle(P, 158), width = ItemWidth(P, 158);
    const TCalcPlanExtent e = CalcPlanExtent();
    SetPenColour(Canvas, CalcTextColour(P));
    for (int32_t xy = 0; xy < 2; ++xy) {
        const std::vector<TOverlaySection> zones = r->Sections(s, xy);
        auto mark = [&](double metres) {
            const double v = CalcMetresToWorld(metres);
            if (xy == 0)
                DrawCalc_TriangleMark(Canvas, {v, e.MaxY + e.Top}, kPi / 2, style, width);
            else
                DrawCalc_TriangleMark(Canvas, {e.MaxX + e.Right, v}, 0, style, width);
        };
        // Each zone contributes its lower boundary and the last one also its upper end, so n zones
        // give n + 1 marks: centres 1 and 3 with length 2 are marked at 0, 2 and 4. This relies on
        // zones that adjoin and come in ascending order.
        for (const TOverlaySection& z : zones) mark(z.Centre - z.Length / 2);
        if (!zones.empty()) mark(zones.back().Centre + zones.back().Length / 2);
    }
    AddCalcFigure(28, 0, "鉛直構面位置", [&](TList_KeisanExampleZumen& z) {
        // Draws an equilateral triangle with side 10000 from a start point and the directions of
        // its first two sides; the third line closes it.
        auto triangle = [&](TPoint2D a, double a1, double a2) {
            const TPoint2D b = Pt_Polar(a, a1, 10000), c = Pt_Polar(b, a2, 10000);
            z.AddLine(style, width, a.X, a.Y, b.X, b.Y);
            z.AddLine(style, width, b.X, b.Y, c.X, c.Y);
            z.AddLine(style, width, c.X, c.Y, a.X, a.Y);
        };
        // The first triangle points down, with corners at (0, 0), (5000, 8660) and (-5000, 8660).
        // The second points left, and its start at X 20000 keeps the two apart.
        triangle({0, 0}, kPi / 3, kPi);
        triangle({20000, 0}, kPi / 2, 7 * kPi / 6);
    });
}

void DrawCalc_LineShearForce(TExCanvas& Canvas, const TDrawParam& P) {
    // The seismic value stands before the comma and the wind value after it; the check ratio
    // overlay keeps the same order.
    DrawLineTexts(Canvas, P, 159, [](const TOverlayStreetLine& l, int32_t k) {
        return CalcKiloNewtonText(l.ShearQ[k]) + "kN" + ",  " + CalcKiloNewtonText(l.WindShearQ[k]) + "kN";
    });
}

void DrawCalc_LineCheckRatio(TExCanvas& Canvas, const TDrawParam& P) {
    DrawLineTexts(Canvas, P, 160, [](const TOverlayStreetLine& l, int32_t k) {
        return FloatToStrTrim(l.CheckRatio[k]) + ",  " + FloatToStrTrim(l.WindCheckRatio[k]);
    });
}

void DrawCalc_Centres(TExCanvas& Canvas, const TDrawParam& P) {
    const TCalcOverlayResults* r = CalculatedOverlayResults();
    if (!r) return;
    ClearBrush(Canvas);
    const int32_t size = TextSize(P, 164);
    const int32_t s = CalcStorey(P);
    if (s == 0 || s > DrawnBuilding(P).Info.FloorCount) return;
    // The two calculation routes store different centres, so each has its own drawing routine; any
    // other kind of calculation shows nothing.
    if (DrawnBuilding(P).CalcKind == cCalcKindWall) DrawCalc_EccentricityEffic(Canvas, P, *r, size);
    if (DrawnBuilding(P).CalcKind == cCalcKindAllowable) DrawCalc_CentresStress(Canvas, P, *r, size);
}

void DrawCalc_LineInfo(TExCanvas& Canvas, const TDrawParam& P) {
    const TCalcOverlayResults* r = StressResults(P);
    if (!r) return;
    ClearBrush(Canvas);
    const int32_t size = TextSize(P, 165);
    // Only the upper limit needs a test, since StressResults has already ruled out storey 0.
    if (CalcStorey(P) > DrawnBuilding(P).Info.FloorCount) return;
    DrawCalc_LineInfoTexts(Canvas, P, *r, 0, size);
    DrawCalc_LineInfoTexts(Canvas, P, *r, 1, size);
}

void DrawCalc_ZoneInfo(TExCanvas& Canvas, const TDrawParam& P) {
    const TCalcOverlayResults* r = StressResults(P);
    if (!r) return;
    ClearBrush(Canvas);
    const int32_t size = TextSize(P, 166);
    const int32_t s = CalcStorey(P);
    // Storeys 2 to FloorCount + 1 pass, which become zone storeys 1 to FloorCount after the
    // subtraction.
    if (s < 2 || s > DrawnBuilding(P).Info.FloorCount + 1) return;
    DrawCalc_ZoneInfoTexts(Canvas, P, *r, 0, s - 1, size);
    DrawCalc_ZoneInfoTexts(Canvas, P, *r, 1, s - 1, size);
}

void DrawCalc_NValueTexts(TExCanvas& Canvas, const TDrawParam& P, const TCalcOverlayResults& R, int32_t Size) {
    const int32_t s = CalcStorey(P);
    if (s == 0) return;
    const BuildingModel& m = DrawnBuilding(P);
    for (const TOverlayNValue& v : R.NValues(s)) {
        // The column number comes from the results, so it is checked against the table before the
        // record is read.
        if (v.Column < 1 || v.Column > m.Columns.Count()) continue;
        const TColmRec col = m.Columns[v.Column];
        if (!(col.Flags & cFlagDrawn)) continue;
        // The direction with the larger N is shown; within the tolerance of 1e-4 direction 0 is
        // kept. The verdicts below have to come from this same direction.
        const TOverlayNValueXY& xy = LessEps(v.XY[0].N, v.XY[1].N, 1e-4) ? v.XY[1] : v.XY[0];
        const std::string t0 = "[" + FloatToStrTrim(xy.N);
        // As many blanks as the first text has characters move both limits behind it: "[2.5" gives
        // four. The value sits at mid height, with one limit above and one below.
        const std::string blanks(t0.size(), ' ');
        const TPoint2D at{col.Pos.X + 20000, col.Pos.Y + 30000};
        DrawCalcText(Canvas, P, t0, CalcTextColour(P), Size, at, 0, 1, 0);
        DrawCalcText(Canvas, P, blanks + "/" + FloatToStrTrim(v.ShikuN[0]) + "]",
                     CalcCheckColor(kEntryText, P.Monochrome, xy.JudgeOk[0]), Size, at, 0, 1, 1);
        DrawCalcText(Canvas, P, blanks + "/" + FloatToStrTrim(v.ShikuN[1]) + "]",
                     CalcCheckColor(kEntryText, P.Monochrome, xy.JudgeOk[1]), Size, at, 0, 1, -1);
        Leader(Canvas, P, col.Pos, at);
    }
}

void DrawCalc_FloorDiaphragm(TExCanvas& Canvas, const TDrawParam& P, const TCalcOverlayResults& R, int32_t Direction,
                             int32_t Storey, int32_t Size, const TDataWorkFile& Settings, double Angle) {
    // Angle is left to the caller, but texts are moved on along Y for direction 1 and along X for
    // direction 0, so it has to match that axis for them to follow one another.
    if (Storey < 1 || Storey > cMaxFloorCount || (Direction != 0 && Direction != 1)) return;
    const bool seismic = Settings.Kouzou.SeismicGrade != 0, wind = Settings.Kouzou.WindGrade != 0;
    const double h = Size * P.Scale;
    const TColor c = CalcTextColour(P);
    const TCalcPlanExtent e = CalcPlanExtent();
    // An interval lies between two neighbouring wall lines, so n intervals need n + 1 lines; the
    // second condition stops before a missing line. Lines at 0, 4 and 7 give texts at 2 and 5.5.
    for (const TOverlayFlplArea& area : R.FloorDiaphragms(Storey, Direction == 1 ? 0 : 1))
        for (size_t j = 0; j < area.Intervals.size() && j + 1 < area.WallLines.size(); ++j) {
            const TOverlayFlplInterval& iv = area.Intervals[j];
            const double middle = CalcMetresToWorld((area.WallLines[j] + area.WallLines[j + 1]) / 2);
            TPoint2D at = Direction == 1 ? TPoint2D{middle, e.MaxY + 50000} : TPoint2D{e.MaxX + 100000, middle};
            size_t len = 0;
            if (seismic) {
                const std::string t = "耐震必要床倍率=" + FloatToStrTrim(iv.ReqSeismic);
                DrawCalcText(Canvas, P, t, c, Size, at, Angle, 1, 1);
                len = t.size();
            }
            if (wind) {
                const std::string t = "耐風必要床倍率=" + FloatToStrTrim(iv.ReqWind);
                DrawCalcText(Canvas, P, t, c, Size, at, Angle, 1, -1);
                len = std::max(len, t.size());
            }
            for (const TOverlayFlplDivision& d : iv.Divisions) {
                // Moves past the texts written last, allowing half a text height for each byte of
                // the longer one and one height as a gap. Size 3, 20 bytes and Scale 100 give 3 *
                // 22 / 2 * 100 = 3300. The shift adds up in at, so every division starts after the
                // one before it.
                const double shift = Size * (static_cast<double>(len) + 2) / 2 * P.Scale;
                (Direction == 1 ? at.Y : at.X) += shift;
                DrawCalcText(Canvas, P, "平均存在床倍率=" + FloatToStrTrim(d.AverageExist), c, Size,
                             Pt_Polar(at, Angle + kPi / 2, h), Angle, 1, 1);
                // Starts again from zero so that the next shift measures this division's texts;
                // with both checks off, only the one-height gap remains.
                len = 0;
                if (seismic) {
                    const std::string t = "地震力検定比=" + FloatToStrTrim(d.SeismicRatio);
                    DrawCalcText(Canvas, P, t, CalcCheckColor(kEntryText, P.Monochrome, d.SeismicOk), Size, at, Angle,
                                 1, 1);
                    len = t.size();
                }
                if (wind) {
                    const std::string t = "風圧力検定比=" + FloatToStrTrim(d.WindRatio);
                    DrawCalcText(Canvas, P, t, CalcCheckColor(kEntryText, P.Monochrome, d.WindOk), Size, at, Angle, 1,
                                 -1);
                    len = std::max(len, t.size());
                }
            }
        }
}

void DrawCalc_ColumnJointTexts(TExCanvas& Canvas, const TDrawParam& P, const TCalcOverlayResults& R, int32_t Size) {
    ForDrawnColumns(DrawnBuilding(P), [&](int32_t i, const TPoint2D& pos) {
        TOverlayColmJoint j;
        // A column without a joint result is passed over without a leader; the return leaves only
        // the callback, and the loop goes on.
        if (!R.ColumnJoint(OfsBaseValue(kBaseColumn) + i, P.Floor, j)) return;
        const TPoint2D at{pos.X + 20000, pos.Y + 30000};
        for (int32_t k = 0; k < 2; ++k) {
            // The search starts from the first sub-record and visits the other three as [0][1],
            // [1][0] and [1][1]. The verdict is carried along with the value, so the colour
            // belongs to the tension that is shown; a tie within 1e-4 keeps the earlier one.
            double t = j.Data[0][0].RequiredT[k];
            Byte ok = j.Data[0][0].TensionOk[k];
            for (int32_t c = 1; c < 4; ++c) {
                const TOverlayColmJointPM& pm = j.Data[c / 2][c % 2];
                if (LessEps(t, pm.RequiredT[k], 1e-4)) {
                    t = pm.RequiredT[k];
                    ok = pm.TensionOk[k];
                }
            }
            const double ta = j.AllowT[k == 0 ? 1 : 0];
            DrawCalcText(Canvas, P, "[" + RoundedNewtons(t) + "/" + RoundedNewtons(ta) + "]",
                         CalcCheckColor(kEntryText, P.Monochrome, ok), Size, at, 0, 1, k == 0 ? 1 : -1);
        }
        // Drawn once after both texts, because they share the same anchor.
        Leader(Canvas, P, pos, at);
    });
}
