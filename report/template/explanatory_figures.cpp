/*
 * Draws the explanatory figures that a template record asks for by name. DrawExplanatoryFigure
 * looks the name up in a table, works out the figure's box from the record's fields or the storey
 * count, settles how the current line moves, and hands the box to the drawing function. The
 * drawing functions build their pictures from small shared parts, with fixed offsets in
 * millimetres from a base point and y growing upwards. The result is lines, arcs and texts
 * appended to the lists of the current page. Many parts repeat the same offsets, so moving one
 * usually means moving its labels and dimension lines as well.
 */
#include "report/template/explanatory_figures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "core/keisan/keisan_env.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/sysutils.h"
#include "report/composition/tag_expansion.h"
#include "report/template/template_run.h"

namespace {

constexpr double kPi = std::numbers::pi;
// AddFigureText uses this size for every label; only the large brace of the anchor bolt figure
// takes the other one.
constexpr uint8_t cLabelFont = 9;
constexpr uint8_t cBraceFont = 6;
constexpr double cMarkerRadius = 0.4;

// Says how a figure affects the current line. Advance lets PlaceAtCurrentLine find its place,
// Reserve tries to move the line down and puts it back if that fails, and Overlay draws from the
// current line without moving it.
enum class TPlacement { Advance, Reserve, Overlay };

// The figure's area in page coordinates. Top is the larger y, so H is positive for a normal box,
// and subtracting from Top moves down the page.
struct TBox {
    double Left = 0, Right = 0, Top = 0, Bottom = 0;
    double W() const { return Right - Left; }
    double H() const { return Top - Bottom; }
};

using TFigure = void (*)(TemplateRunState&, const TBox&);

// Checks the index before reading, so a record with too few fields raises a template error: with
// five fields, index 4 is the last that works and 5 throws.
const std::string& Field(const TemplateRunState& Run, size_t N) {
    if (N >= Run.Fields.size()) throw ETemplateRecordError("テンプレートの項目が足りません");
    return Run.Fields[N];
}

// Goes through Field, so a missing field is reported before any conversion is tried.
double Number(const TemplateRunState& Run, size_t N) { return TemplateNumber(Field(Run, N)); }

void Line(TemplateRunState& Run, int32_t W, TPoint2D A, TPoint2D B) { AddFigureLine(Run, W, A.X, A.Y, B.X, B.Y); }

// A slanted line to a 3 mm shoulder, the label 0.5 mm beyond the shoulder.
void Leader(TemplateRunState& Run, std::string_view Text, double X, double Y, double SX, double SY, bool Right) {
    // For a shoulder starting at 20, a right-hand leader ends at 23 with its label at 23.5, and a
    // left-hand one ends at 17 with its label at 16.5. The anchor changes with the side, so the
    // text runs away from the line.
    const double ex = Right ? SX + 3 : SX - 3;
    AddFigureLine(Run, 1, X, Y, SX, SY);
    AddFigureLine(Run, 1, SX, SY, ex, SY);
    AddFigureText(Run, Right ? 2 : 8, Text, Right ? ex + 0.5 : ex - 0.5, SY);
}

void GroundLine(TemplateRunState& Run, double X1, double X2, double Y) {
    AddFigureStyledLine(Run, 2, 1, X1, Y, X2, Y);
    AddFigureText(Run, 3, "G.L.", X1, Y + 0.5);
}

// Building elevation ------------------------------------------------------

int StoreyCount(const TemplateRunState& Run) { return Run.Building.Info.FloorCount; }

// Ten for each storey, ten for the gable and three between ground and ground floor. Two storeys
// give 33, which is where ElevationOutline puts the ridge.
double ElevationHeight(const TemplateRunState& Run) { return (StoreyCount(Run) + 1) * 10.0 + 3; }

// The ground line, walls, gable and ground-floor line; the base level b.
void ElevationOutline(TemplateRunState& Run, double C, double B, int N) {
    // With two storeys the eaves are 23 above the ground line. The walls stand 20 to each side of
    // C, and the callers draw their floor lines and arrows against these same offsets.
    const double eaves = B + 3 + 10.0 * N;
    AddFigureLine(Run, 1, C - 65, B, C + 65, B);
    AddFigureLine(Run, 1, C - 20, B, C - 20, eaves);
    AddFigureLine(Run, 1, C + 20, B, C + 20, eaves);
    AddFigureLine(Run, 1, C - 20, eaves, C, eaves + 10);
    AddFigureLine(Run, 1, C + 20, eaves, C, eaves + 10);
    AddFigureLine(Run, 1, C - 20, B + 3, C + 20, B + 3);
}

// Takes the two ends in either order, as it only joins them and marks both.
void VerticalDimension(TemplateRunState& Run, double X, double Y1, double Y2) {
    AddFigureLine(Run, 1, X, Y1, X, Y2);
    AddFigureMarker(Run, X, Y1);
    AddFigureMarker(Run, X, Y2);
}

void DrawWindPressure(TemplateRunState& Run, const TBox& Box) {
    const int n = StoreyCount(Run);
    // The house stands 20 left of the middle, which leaves room for the height dimensions that
    // step outwards on its right.
    const double c = (Box.Left + Box.Right) / 2 - 20, b = Box.Bottom;
    // Level i above the ground-floor line: y(0) is b + 3, and y(n) is the eaves drawn by
    // ElevationOutline.
    auto y = [&](int i) { return b + 3 + 10.0 * i; };
    ElevationOutline(Run, c, b, n);
    for (int i = 1; i <= n; ++i) {
        AddFigureLine(Run, 1, c - 20, y(i), c + 20, y(i));
        AddFigureText(Run, 6, IntToStr(i) + "FL+1350", c, y(i) - 5);
        AddFigureLine(Run, 1, c - 7, y(i) - 5, c + 30, y(i) - 5);
        AddFigureMarker(Run, c + 30, y(i) - 5);
        // The label "1/2" sits midway between two marks. Below the top storey these are at y(i) -
        // 5 and y(i + 1) - 5, so the middle is y(i); at the top they are y(n) - 5 and y(n), so it
        // is y(n) - 2.5. The left-hand label halves the gable.
        if (i == n) {
            AddFigureText(Run, 2, "1/2", c + 30, y(i) - 2.5);
            AddFigureText(Run, 8, "1/2", c - 30, y(i) + 5);
        } else {
            AddFigureText(Run, 2, "1/2", c + 30, y(i));
        }
    }
    AddFigureText(Run, 6, "R階梁天", c, y(n));
    AddFigureLine(Run, 1, c + 23, y(n), c + 30, y(n));
    AddFigureLine(Run, 1, c + 30, y(1) - 5, c + 30, y(n));
    AddFigureLine(Run, 1, c - 23, y(n), c - 30, y(n));
    AddFigureLine(Run, 1, c - 23, y(n) + 10, c - 30, y(n) + 10);
    AddFigureLine(Run, 1, c - 30, y(n), c - 30, y(n) + 10);
    AddFigureMarker(Run, c + 30, y(n));
    AddFigureMarker(Run, c - 30, y(n));
    AddFigureMarker(Run, c - 30, y(n) + 10);
    AddFigureLine(Run, 1, c - 35, y(n) + 5, c - 40, y(n) + 5);
    VerticalDimension(Run, c - 40, y(n) + 5, b);
    // Placed halfway up the mean roof height: for two storeys that height is 28, so the text sits
    // 14 above the ground.
    AddFigureText(Run, 5, "H：軒高と棟高の平均高さ", c - 40, b + (10 * (n + 0.5) + 3) / 2);
    // Each lower storey gets its own dimension line, 5 further right than the last so that they do
    // not overlap. A single storey skips the loop and has only the line drawn after it.
    for (int i = 1; i <= n - 1; ++i) {
        const double x = c + 40 + 5.0 * (i - 1);
        AddFigureLine(Run, 1, c + 35, y(i), x, y(i));
        VerticalDimension(Run, x, y(i), b);
    }
    // Continues the same spacing for the top storey: with three storeys the lines stand at c + 40,
    // c + 45 and c + 50.
    const double xn = c + 40 + 5.0 * (n - 1);
    AddFigureLine(Run, 1, c + 35, y(n) - 2.5, xn, y(n) - 2.5);
    VerticalDimension(Run, xn, y(n) - 2.5, b);
    AddFigureText(Run, 2, "Z：当該部分の地盤面からの高さ", xn, b + 3 + 5.0 * n);
}

// Uses the same elevation and offsets as the wind figure, with an arrow at each level from 1 to n.
// The arrow heads stop at c - 23, 3 short of the wall.
void DrawSeismicForce(TemplateRunState& Run, const TBox& Box) {
    const int n = StoreyCount(Run);
    const double c = (Box.Left + Box.Right) / 2 - 20, b = Box.Bottom;
    auto y = [&](int i) { return b + 3 + 10.0 * i; };
    ElevationOutline(Run, c, b, n);
    for (int i = 1; i <= n; ++i) {
        AddFigureLine(Run, 1, c - 20, y(i), c + 20, y(i));
        AddFigureLine(Run, 1, c - 30, y(i), c - 23, y(i));
        AddFigureLine(Run, 1, c - 24.5, y(i) + 0.5, c - 23, y(i));
        AddFigureLine(Run, 1, c - 24.5, y(i) - 0.5, c - 23, y(i));
        AddFigureText(Run, 9, "Q" + IntToStr(i), c - 33, y(i));
    }
    AddFigureLine(Run, 1, c + 35, y(n) + 5, c + 40, y(n) + 5);
    VerticalDimension(Run, c + 40, y(n) + 5, b);
    AddFigureText(Run, 2, "H：軒高と棟高の平均高さ", c + 43, b + (10 * (n + 0.5) + 3) / 2);
}

// Foundation sections -----------------------------------------------------

void Polyline(TemplateRunState& Run, int32_t W, std::initializer_list<TPoint2D> Points) {
    // Joins neighbouring points only, so an outline is closed by repeating its first point at the
    // end. A list with fewer than two points draws nothing.
    const TPoint2D* p = Points.begin();
    for (size_t i = 1; i < Points.size(); ++i) Line(Run, W, p[i - 1], p[i]);
}

// X is the stem axis and Y the ground line, as in all the section parts. The concrete runs from Y
// + 15 to Y - 25, so the ends at +12 and -22 leave a cover of 3 at each.
void StirrupWithBars(TemplateRunState& Run, double X, double Y) {
    AddFigureLine(Run, 2, X, Y + 12, X, Y - 22);
    AddFigureMarker(Run, X, Y + 12);
    AddFigureMarker(Run, X, Y - 22);
}

// The first two leaders start exactly on the bar markers of StirrupWithBars and the third on its
// line; the offsets have to change together.
void MainBarLeaders(TemplateRunState& Run, double X, double Y) {
    Leader(Run, "上側主筋", X, Y + 12, X + 7, Y + 25, true);
    Leader(Run, "下側主筋", X, Y - 22, X + 7, Y - 9, true);
    Leader(Run, "あばら筋", X, Y - 5, X - 7, Y + 8, false);
}

// The side lines stop at Y + 17, 2 clear of the stem top, and the width of 10 is that of the stem
// in the section outlines.
void StemWidth(TemplateRunState& Run, double X, double Y) {
    AddFigureLine(Run, 1, X - 5, Y + 24, X + 5, Y + 24);
    AddFigureLine(Run, 1, X - 5, Y + 24, X - 5, Y + 17);
    AddFigureLine(Run, 1, X + 5, Y + 24, X + 5, Y + 17);
    AddFigureText(Run, 6, "b", X, Y + 24.5);
}

// Measures a footing 40 wide, centred on X, from just under its base at Y - 25. For the eccentric
// section X must therefore be the middle of the footing and not the stem axis.
void FootingWidth(TemplateRunState& Run, double X, double Y) {
    AddFigureLine(Run, 1, X - 20, Y - 34, X + 20, Y - 34);
    AddFigureLine(Run, 1, X - 20, Y - 34, X - 20, Y - 27);
    AddFigureLine(Run, 1, X + 20, Y - 34, X + 20, Y - 27);
    AddFigureText(Run, 6, "B", X, Y - 33.5);
}

// Both dimensions show the gap of 3 between the concrete faces at +15 and -25 and the bars at +12
// and -22.
void Covers(TemplateRunState& Run, double X, double Y) {
    AddFigureLine(Run, 1, X + 24, Y + 15, X + 24, Y + 12);
    AddFigureLine(Run, 1, X + 22, Y + 12, X + 24, Y + 12);
    AddFigureText(Run, 4, "上側かぶり厚", X + 22, Y + 11.5);
    AddFigureLine(Run, 1, X + 24, Y - 22, X + 24, Y - 25);
    AddFigureLine(Run, 1, X + 22, Y - 22, X + 24, Y - 22);
    AddFigureText(Run, 1, "下側かぶり厚", X + 22, Y - 25.5);
}

// Spans from the footing's upper face at Y - 15 to its base at Y - 25, so only sections with a
// footing use it.
void FootingDepth(TemplateRunState& Run, double X, double Y) {
    AddFigureLine(Run, 1, X + 29, Y - 15, X + 29, Y - 25);
    AddFigureLine(Run, 1, X + 22, Y - 15, X + 29, Y - 15);
    AddFigureText(Run, 2, "d", X + 29.5, Y - 20);
}

void GroundHeights(TemplateRunState& Run, double X, double Y) {
    for (double dy : {15.0, 0.0, -25.0}) AddFigureLine(Run, 1, X + 22, Y + dy, X + 34, Y + dy);
    AddFigureLine(Run, 1, X + 34, Y + 15, X + 34, Y - 25);
    AddFigureText(Run, 2, "Dg", X + 34.5, Y + 7.5);
    AddFigureText(Run, 2, "Df", X + 34.5, Y - 12.5);
}

// Steps 7 to 12 of the strip section, shared with the eccentric one.
void FootingDimensions(TemplateRunState& Run, double X, double Y) {
    FootingWidth(Run, X, Y);
    Covers(Run, X, Y);
    FootingDepth(Run, X, Y);
    GroundHeights(Run, X, Y);
    // Starts on the cross bar at Y - 22, which both callers draw from 17 left to 17 right of this
    // X.
    Leader(Run, "フーチング横筋", X + 15, Y - 22, X + 22, Y - 35, true);
}

void StripSection(TemplateRunState& Run, double x, double y) {
    GroundLine(Run, x - 30, x + 30, y);
    Polyline(Run, 2,
             {{x - 5, y + 15}, {x + 5, y + 15}, {x + 5, y - 15}, {x + 20, y - 15}, {x + 20, y - 25},
              {x - 20, y - 25}, {x - 20, y - 15}, {x - 5, y - 15}, {x - 5, y + 15}});
    StirrupWithBars(Run, x, y);
    AddFigureLine(Run, 2, x - 17, y - 22, x + 17, y - 22);
    MainBarLeaders(Run, x, y);
    StemWidth(Run, x, y);
    FootingDimensions(Run, x, y);
}

void EccentricSection(TemplateRunState& Run, double x, double y) {
    // The stem axis moves 15 left while the footing still runs from s - 5 to s + 35, which is x -
    // 20 to x + 20. Stem parts therefore take s, and the footing dimensions take x.
    const double s = x - 15;
    GroundLine(Run, x - 30, x + 30, y);
    Polyline(Run, 2,
             {{s - 5, y + 15}, {s + 5, y + 15}, {s + 5, y - 15}, {s + 35, y - 15}, {s + 35, y - 25},
              {s - 5, y - 25}, {s - 5, y + 15}});
    StirrupWithBars(Run, s, y);
    AddFigureLine(Run, 2, s - 2, y - 22, s + 32, y - 22);
    MainBarLeaders(Run, s, y);
    StemWidth(Run, s, y);
    FootingDimensions(Run, x, y);
}

// A plain rectangle from +15 to -25. Having no footing, it calls the cover and height parts
// directly and leaves out the footing width, footing depth and cross bar.
void BeamSection(TemplateRunState& Run, double x, double y) {
    GroundLine(Run, x - 30, x + 30, y);
    Polyline(Run, 2, {{x - 5, y + 15}, {x + 5, y + 15}, {x + 5, y - 25}, {x - 5, y - 25}, {x - 5, y + 15}});
    StirrupWithBars(Run, x, y);
    MainBarLeaders(Run, x, y);
    StemWidth(Run, x, y);
    Covers(Run, x, y);
    GroundHeights(Run, x, y);
}

// The base point lies on the ground line, 30 in from the left and 30 below the top. The right-hand
// section keeps 45 from the edge because its height labels reach past x + 34. The third section is
// placed from the bottom, so the box height matters here.
void DrawStripEccentricBeam(TemplateRunState& Run, const TBox& B) {
    StripSection(Run, B.Left + 30, B.Top - 30);
    EccentricSection(Run, B.Right - 45, B.Top - 30);
    BeamSection(Run, B.Left + 30, B.Bottom + 30);
}
void DrawStripEccentric(TemplateRunState& Run, const TBox& B) {
    StripSection(Run, B.Left + 30, B.Top - 30);
    EccentricSection(Run, B.Right - 45, B.Top - 30);
}
// With two sections the first takes the left place and the second the right; both hang from the
// box top, so the bottom has no effect on them.
void DrawStripBeam(TemplateRunState& Run, const TBox& B) {
    StripSection(Run, B.Left + 30, B.Top - 30);
    BeamSection(Run, B.Right - 45, B.Top - 30);
}
void DrawStrip(TemplateRunState& Run, const TBox& B) { StripSection(Run, B.Left + 30, B.Top - 30); }
void DrawEccentricBeam(TemplateRunState& Run, const TBox& B) {
    EccentricSection(Run, B.Left + 30, B.Top - 30);
    BeamSection(Run, B.Right - 45, B.Top - 30);
}
void DrawEccentric(TemplateRunState& Run, const TBox& B) { EccentricSection(Run, B.Left + 30, B.Top - 30); }
void DrawBeam(TemplateRunState& Run, const TBox& B) { BeamSection(Run, B.Left + 30, B.Top - 30); }

void DrawMatSection(TemplateRunState& Run, const TBox& B) {
    // The centre of the box is the middle of the slab, whose faces lie 6 above and below it.
    const double x = B.Left + std::fabs(B.Right - B.Left) / 2, y = B.Bottom + std::fabs(B.Top - B.Bottom) / 2;
    GroundLine(Run, x - 45, x + 35, y);
    AddFigureLine(Run, 2, x - 35, y + 6, x + 35, y + 6);
    AddFigureLine(Run, 2, x - 35, y - 6, x + 35, y - 6);
    for (double dy : {2.75, -2.75, 3.0, -3.0}) AddFigureLine(Run, 1, x - 30, y + dy, x + 30, y + dy);
    // The crossing bars come every 9, six in the upper row from -21 to 24, and their circles touch
    // the underside of the upper bar.
    for (double cx = x - 21; cx <= x + 30 + 1e-4; cx += 9) AddFigureCircle(Run, cx, y + 2.25, 0.5);
    // Starts half a pitch further left than the upper row, so the rows are staggered: seven
    // circles from -25.5 to 28.5, hanging just under the lower bar.
    for (double cx = x - 25.5; cx <= x + 30 + 1e-4; cx += 9) AddFigureCircle(Run, cx, y - 3.5, 0.5);
    Leader(Run, "上側主筋", x - 16.5, y + 3, x - 9.5, y + 16, true);
    Leader(Run, "下側主筋", x - 21, y - 3, x - 14, y - 16, true);
    AddFigureLine(Run, 1, x - 47, y, x - 54, y);
    AddFigureLine(Run, 1, x - 54, y, x - 54, y - 6);
    AddFigureLine(Run, 1, x - 54, y - 6, x - 37, y - 6);
    AddFigureText(Run, 8, "D", x - 54.5, y - 3);
    AddFigureLine(Run, 1, x + 39, y + 6, x + 39, y + 3);
    AddFigureLine(Run, 1, x + 37, y + 3, x + 39, y + 3);
    AddFigureText(Run, 6, "上側かぶり厚", x + 39, y + 6.5);
    AddFigureLine(Run, 1, x + 39, y - 6, x + 39, y - 3);
    AddFigureLine(Run, 1, x + 37, y - 3, x + 39, y - 3);
    AddFigureText(Run, 4, "下側かぶり厚", x + 39, y - 6.5);
    AddFigureLine(Run, 1, x + 37, y + 6, x + 44, y + 6);
    AddFigureLine(Run, 1, x + 37, y - 6, x + 44, y - 6);
    AddFigureLine(Run, 1, x + 44, y + 6, x + 44, y - 6);
    AddFigureText(Run, 2, "d", x + 44.5, y);
}

// Torsion correction ------------------------------------------------------

void DrawTorsion(TemplateRunState& Run, const TBox& B) {
    const double H = B.H(), W = B.W();
    // The plan takes the upper left, leaving a strip below and one on the right for the two
    // charts. In a box 100 wide and 90 high with its corner at 0, yA is 36, xA is 69 and top is
    // 86.
    const double yA = B.Bottom + H / 3 + 6, xA = B.Right - W / 4 - 6, top = B.Top - 4;
    const double mx = (B.Left + xA) / 2, my = (yA + top) / 2;
    // O is the centre of the plan, and G is set up and to the right of it so that both ex and ey
    // are visible. In that example O is (34.5, 61) and G is (47.75, 73.5).
    const TPoint2D O{mx, my}, G{(mx + xA - 8) / 2, (my + top) / 2};
    // Both charts share one scale, taken from the tighter of the two strips so that neither leaves
    // the box: the smaller of 30 and 29 in that example.
    const double d = std::min(yA - 6 - B.Bottom, B.Right - xA - 2);
    const double pl = B.Left + 4, pr = xA - 4;
    // Plan.
    AddFigureLine(Run, 2, B.Left, yA, xA, yA);
    AddFigureLine(Run, 2, xA - 1.5, yA - 0.5, xA, yA);
    AddFigureLine(Run, 2, xA - 1.5, yA + 0.5, xA, yA);
    AddFigureText(Run, 9, "X", xA, yA + 1);
    AddFigureLine(Run, 2, pl, yA - 4, pl, B.Top);
    AddFigureLine(Run, 2, B.Left + 3.5, B.Top - 1.5, pl, B.Top);
    AddFigureLine(Run, 2, B.Left + 4.5, B.Top - 1.5, pl, B.Top);
    AddFigureText(Run, 2, "Y", B.Left + 5, B.Top - 1.5);
    AddFigureStyledLine(Run, 1, 1, pl, top, pr, top);
    AddFigureStyledLine(Run, 1, 1, pr, yA, pr, top);
    AddFigureLine(Run, 3, mx, top, xA - 8, top);
    AddFigureText(Run, 6, "Dx", (mx + xA - 8) / 2, top + 0.5);
    AddFigureLine(Run, 3, pr, yA + 4, pr, B.Top - 10);
    AddFigureText(Run, 6, "Dy", pr - 0.5, (yA + 4 + B.Top - 10) / 2, kPi / 2);
    AddFigureCircle(Run, O.X, O.Y, 0.5);
    AddFigureCircle(Run, G.X, G.Y, 0.5);
    AddFigureText(Run, 6, "重心O", O.X, O.Y + 0.5);
    AddFigureText(Run, 6, "剛心G", G.X, G.Y + 0.5);
    AddFigureLine(Run, 1, O.X - 7, O.Y, O.X - 2, O.Y);
    AddFigureLine(Run, 1, O.X - 7, G.Y, G.X - 2, G.Y);
    AddFigureLine(Run, 1, O.X - 7, O.Y, O.X - 7, G.Y);
    AddFigureText(Run, 6, "ey", O.X - 7.5, (O.Y + G.Y) / 2, kPi / 2);
    AddFigureLine(Run, 1, O.X, O.Y - 7, O.X, O.Y - 2);
    AddFigureLine(Run, 1, G.X, O.Y - 7, G.X, G.Y - 2);
    AddFigureLine(Run, 1, O.X, O.Y - 7, G.X, O.Y - 7);
    AddFigureText(Run, 6, "ex", (O.X + G.X) / 2, O.Y - 6.5);
    // X-direction chart under the plan; the vertical through G meets the
    // slope at G.x.
    const double y1 = yA - 6;
    AddFigureLine(Run, 1, pl, y1, pr, y1);
    AddFigureLine(Run, 1, pl, y1, pl, y1 - d / 2);
    AddFigureLine(Run, 1, pr, y1, pr, y1 - d / 4);
    // The chart is twice as deep at the left edge as at the right, d / 2 against d / 4, which
    // shows the factor falling towards the side where G lies.
    AddFigureLine(Run, 1, pl, y1 - d / 2, pr, y1 - d / 4);
    AddFigureText(Run, 8, "α＝大", pl, y1 - d / 2 - 0.5, kPi / 2);
    AddFigureText(Run, 8, "α＝小", pr, y1 - d / 2 - 0.5, kPi / 2);
    AddFigureText(Run, 8, "α＝1.0", G.X, y1 - d / 2 - 0.5, kPi / 2);
    AddFigureLine(Run, 2, pl, top, pr, top);
    AddFigureLine(Run, 2, pr, yA, pr, top);
    AddFigureCircle(Run, G.X, y1 - d / 8, 0.5);
    {
        // The arrows run at a depth of d / 8, half that of the shallow end, so they stay clear of
        // the slope above which they are drawn.
        const double y = y1 - d / 8;
        AddFigureLine(Run, 2, B.Left + 5.5, y - 0.5, pl, y);
        AddFigureLine(Run, 2, B.Left + 5.5, y + 0.5, pl, y);
        AddFigureLine(Run, 2, xA - 5.5, y - 0.5, pr, y);
        AddFigureLine(Run, 2, xA - 5.5, y + 0.5, pr, y);
        AddFigureText(Run, 6, "X", B.Left + 3.5, y, kPi / 2);
        AddFigureText(Run, 4, "X", xA - 3.5, y, kPi / 2);
    }
    // Y-direction chart right of the plan.
    const double x2 = xA + 2;
    AddFigureLine(Run, 1, x2, yA, x2, top);
    AddFigureLine(Run, 1, x2, yA, x2 + d / 2, yA);
    AddFigureLine(Run, 1, x2, top, x2 + d / 4, top);
    AddFigureLine(Run, 1, x2 + d / 2, yA, x2 + d / 4, top);
    AddFigureText(Run, 2, "α＝大", x2 + d / 2 + 0.5, yA);
    AddFigureText(Run, 2, "α＝小", x2 + d / 2 + 0.5, top);
    AddFigureText(Run, 2, "α＝1.0", x2 + d / 2 + 0.5, G.Y);
    AddFigureLine(Run, 2, pl, top, pr, top);
    AddFigureLine(Run, 2, pr, yA, pr, top);
    AddFigureCircle(Run, x2 + d / 8, G.Y, 0.5);
    {
        const double x = x2 + d / 8;
        AddFigureLine(Run, 2, x - 0.5, yA + 1.5, x, yA);
        AddFigureLine(Run, 2, x + 0.5, yA + 1.5, x, yA);
        AddFigureLine(Run, 2, x - 0.5, B.Top - 5.5, x, top);
        AddFigureLine(Run, 2, x + 0.5, B.Top - 5.5, x, top);
        AddFigureText(Run, 4, "Y", x, yA - 0.5);
        AddFigureText(Run, 6, "Y", x, B.Top - 3.5);
    }
}

// Walls on beams ----------------------------------------------------------

TPoint2D Offset(TPoint2D P, double Angle, double Len) { return Pt_Polar(P, Angle, Len); }
TPoint2D Mid(TPoint2D A, TPoint2D B) { return {(A.X + B.X) / 2, (A.Y + B.Y) / 2}; }
double AngleOf(TPoint2D A, TPoint2D B) { return Pt_Angle(A.X, A.Y, B.X, B.Y); }

// A line through two points, read at verticals.
struct TSlope {
    TPoint2D A, B;
    // Finds the height on the line at X by crossing it with a short vertical. That vertical
    // reaches only 1 above and below A, while a beam falls by 10, so the result relies on
    // Seg_Cross treating both as extended lines. A negative result counts as no crossing and gives
    // A's height.
    TPoint2D operator[](double X) const {
        TPoint2D p{X, A.Y};
        if (Seg_Cross(A, B, {X, A.Y - 1}, {X, A.Y + 1}, p) < 0) p = {X, A.Y};
        return p;
    }
    // Shifts straight down and not at right angles, so the copy has the same slope and the same
    // stations in X as the original.
    TSlope Below(double D) const { return {{A.X, A.Y - D}, {B.X, B.Y - D}}; }
    double Angle() const { return AngleOf(A, B); }
};

void Marker(TemplateRunState& Run, TPoint2D P) { AddFigureMarker(Run, P.X, P.Y); }

// Runs from 2 above the upper point to 0.5 below the lower one, so with the same point twice the
// tick is 2.5 long.
void TickLine(TemplateRunState& Run, TPoint2D Upper, TPoint2D Lower) {
    AddFigureLine(Run, 1, Upper.X, Upper.Y + 2, Lower.X, Lower.Y - 0.5);
}

void Tick(TemplateRunState& Run, TPoint2D P) {
    TickLine(Run, P, P);
    Marker(Run, P);
}

// For stations where both dimension lines end: these are 3.5 apart, so one tick of length 6
// crosses both.
void StackedTick(TemplateRunState& Run, TPoint2D Upper, TPoint2D Lower) {
    Marker(Run, Upper);
    Marker(Run, Lower);
    TickLine(Run, Upper, Lower);
}

void Support(TemplateRunState& Run, TPoint2D P, bool Roller) {
    const TPoint2D a = Offset(P, kPi * 4 / 3, 1.5), b = Offset(P, kPi * 5 / 3, 1.5);
    Line(Run, 1, P, a);
    Line(Run, 1, P, b);
    Line(Run, 1, a, b);
    if (Roller) AddFigureLine(Run, 1, a.X, a.Y - 0.375, b.X, b.Y - 0.375);
}

void LoadArrow(TemplateRunState& Run, TPoint2D P, double Theta) {
    // The head stays 1.5 off P and the tail lies 4 further out along Theta. The barbs open 30
    // degrees to each side of that direction, so the arrow points at P.
    const TPoint2D t = Offset(P, Theta, 1.5), e = Offset(t, Theta, 4);
    Line(Run, 2, t, Offset(t, Theta + kPi / 6, 1.5));
    Line(Run, 2, t, Offset(t, Theta - kPi / 6, 1.5));
    Line(Run, 2, t, e);
    AddFigureText(Run, 2, "P", e.X + 2, e.Y);
}

void Letter(TemplateRunState& Run, std::string_view Text, TPoint2D P) { AddFigureText(Run, 4, Text, P.X, P.Y - 2); }

void WallLabel(TemplateRunState& Run, int N, TPoint2D P, TPoint2D Q) {
    const TPoint2D m = Mid(P, Q);
    // Wraps the number in the same marks as the label "EI$_1$", so wall 2 becomes "壁$_2$".
    const std::string sub = "$_" + IntToStr(N) + "$";
    AddFigureText(Run, 4, "壁" + sub, m.X, m.Y - 2);
    AddFigureText(Run, 4, "K" + sub, m.X, m.Y - 7.5);
}

void Hanger(TemplateRunState& Run, TPoint2D P, std::string_view Text) {
    AddFigureLine(Run, 1, P.X, P.Y, P.X, P.Y - 2);
    AddFigureText(Run, 4, Text, P.X, P.Y - 2);
}

struct TBeamSketch {
    double X0 = 0, XE = 0;
    TSlope Top, Beam, Dim1, Dim2;
    // All four lines fall by 10 from left to right. For a top at 100, Top runs from 98 to 88, Beam
    // from 85 to 75, Dim1 from 76 to 66 and Dim2 from 72.5 to 62.5. The dimension lines are
    // derived from Beam, so it has to be set first.
    TBeamSketch(double Left, double Right, double TopY) : X0(Left), XE(Right) {
        Top = {{X0, TopY - 2}, {XE, TopY - 12}};
        Beam = {{X0, TopY - 15}, {XE, TopY - 25}};
        Dim1 = Beam.Below(9);
        Dim2 = Beam.Below(12.5);
    }
};

void DrawWallOnBeam1(TemplateRunState& Run, const TBox& Box) {
    const TBeamSketch k(Box.Left + 2, Box.Right - 5, Box.Top);
    // The wall stands on the overhang between x0 and the support at A, while the span from A to
    // the roller at B carries none.
    const double x0 = k.X0, xE = k.XE, A = x0 + 7, ei = Box.Right - 25, B = Box.Right - 10;
    const double thT = k.Top.Angle(), thB = k.Beam.Angle();
    Line(Run, 1, k.Top[x0], k.Beam[x0]);
    Line(Run, 1, k.Top[A], k.Beam[A]);
    Line(Run, 1, k.Top[x0], k.Top[A]);
    Line(Run, 2, k.Beam[x0], k.Beam[B]);
    Line(Run, 1, k.Dim1[x0], k.Dim1[B]);
    // The heights 12 and 25 below the top are the right-hand ends of Top and Beam in TBeamSketch,
    // written out again; the label H lies halfway, at 18.5. They must follow any change there.
    AddFigureLine(Run, 1, xE, Box.Top - 12, xE, Box.Top - 25);
    Tick(Run, k.Dim1[x0]);
    TickLine(Run, k.Dim1[A], k.Dim1[A]);
    const TPoint2D a = Mid(k.Dim1[x0], k.Dim1[A]), l = Mid(k.Dim1[B], k.Dim1[A]);
    AddFigureText(Run, 6, "a", a.X, a.Y);
    AddFigureText(Run, 6, "l", l.X, l.Y);
    Marker(Run, k.Dim1[A]);
    Support(Run, k.Beam[A], false);
    Tick(Run, k.Dim1[B]);
    Support(Run, k.Beam[B], true);
    Marker(Run, k.Top[xE]);
    Line(Run, 1, k.Top[ei], Offset(k.Top[xE], thT, 0.5));
    Marker(Run, k.Beam[xE]);
    Line(Run, 1, Offset(k.Beam[xE], thB, -2), Offset(k.Beam[xE], thB, 0.5));
    LoadArrow(Run, k.Top[A], thT);
    Letter(Run, "C", k.Beam[x0]);
    Letter(Run, "A", k.Beam[A]);
    Hanger(Run, k.Beam[ei], "EI");
    Letter(Run, "B", k.Beam[B]);
    AddFigureText(Run, 2, "H", xE + 2, Box.Top - 18.5);
    WallLabel(Run, 1, k.Top[x0], k.Top[A]);
    AddFigureText(Run, 6, "タイプⅠの1次梁", (Box.Left + Box.Right) / 2, Box.Bottom + 2);
}

void SpanLabel(TemplateRunState& Run, std::string_view Text, TPoint2D P, TPoint2D Q) {
    const TPoint2D m = Mid(P, Q);
    AddFigureText(Run, 6, Text, m.X, m.Y);
}

// Types II and III: supports at A and B, the walls between A, C, (D) and B.
void DrawSupportedWalls(TemplateRunState& Run, const TBox& Box, const TBeamSketch& k, bool Three) {
    // Stations are 7 apart. With three walls each is one step wide; with two, the station D is not
    // drawn and the second wall takes both steps from C to B.
    const double x0 = k.X0, A = x0 + 7, C = x0 + 14, D = x0 + 21, B = x0 + 28;
    for (double x : {x0, A, C}) Line(Run, 1, k.Top[x], k.Beam[x]);
    if (Three) Line(Run, 1, k.Top[D], k.Beam[D]);
    Line(Run, 1, k.Top[B], k.Beam[B]);
    Line(Run, 1, k.Top[A], k.Top[B]);
    Line(Run, 2, k.Beam[A], k.Beam[B]);
    Line(Run, 1, k.Dim1[A], k.Dim1[B]);
    Line(Run, 1, k.Dim2[A], k.Dim2[B]);
    // The ends A and B belong to both the partial spans and the full span l, so their ticks cross
    // both dimension lines; C and D divide only the upper one.
    StackedTick(Run, k.Dim1[A], k.Dim2[A]);
    StackedTick(Run, k.Dim1[B], k.Dim2[B]);
    Tick(Run, k.Dim1[C]);
    if (Three) {
        Tick(Run, k.Dim1[D]);
        SpanLabel(Run, "a", k.Dim1[A], k.Dim1[C]);
        SpanLabel(Run, "b", k.Dim1[C], k.Dim1[D]);
        SpanLabel(Run, "c", k.Dim1[D], k.Dim1[B]);
    } else {
        SpanLabel(Run, "a", k.Dim1[A], k.Dim1[C]);
        SpanLabel(Run, "b", k.Dim1[B], k.Dim1[C]);
    }
    SpanLabel(Run, "l", k.Dim2[A], k.Dim2[B]);
    Support(Run, k.Beam[A], false);
    Support(Run, k.Beam[B], true);
    LoadArrow(Run, k.Top[B], AngleOf(k.Top[x0], k.Top[B]));
    const double thT = k.Top.Angle(), thB = k.Beam.Angle();
    Marker(Run, k.Top[x0]);
    Line(Run, 1, Offset(k.Top[x0], thT, -0.5), Offset(k.Top[x0], thT, 2));
    Marker(Run, k.Beam[x0]);
    Line(Run, 1, Offset(k.Beam[x0], thB, -0.5), Offset(k.Beam[x0], thB, 2));
    Letter(Run, "A", k.Beam[A]);
    Letter(Run, "C", k.Beam[C]);
    if (Three) Letter(Run, "D", k.Beam[D]);
    Letter(Run, "B", k.Beam[B]);
    Hanger(Run, Mid(k.Beam[A], k.Beam[C]), "EI");
    // Halfway between the left ends of Top and Beam, which are 2 and 15 below the box top.
    AddFigureText(Run, 2, "H", x0 + 2, Box.Top - 8.5);
    WallLabel(Run, 1, k.Top[A], k.Top[C]);
    if (Three) {
        WallLabel(Run, 2, k.Top[C], k.Top[D]);
        WallLabel(Run, 3, k.Top[D], k.Top[B]);
    } else {
        WallLabel(Run, 2, k.Top[C], k.Top[B]);
    }
}

void DrawWallOnBeam2(TemplateRunState& Run, const TBox& Box) {
    const TBeamSketch k(Box.Left + 2, Box.Right - 5, Box.Top);
    DrawSupportedWalls(Run, Box, k, false);
    AddFigureText(Run, 6, "タイプⅡの1次梁", (Box.Left + Box.Right) / 2, Box.Bottom + 2);
}

// A secondary beam rising 10 over 43 from G, its load coming from the
// primary point Load; stations as offsets from the origin.
struct TSecondary {
    // The left end of the beam's line; the stations below are horizontal distances from it, so 7
    // means Origin.X + 7. The callers fill this struct by position, so the order of the fields
    // matters.
    TPoint2D Origin;
    double G, E, F;           // offsets on S
    double First, Last;       // the beam drawn from .. to
    double Middle;            // middle station of S'
    double HangFrom;          // the EI mark between HangFrom and F
    TPoint2D Load;
    const char* Caption;
};

void DrawSecondary(TemplateRunState& Run, const TSecondary& s) {
    // Fixes the slope shared by both secondary beams; stations are read from it by X, so a beam
    // shorter than 43 simply uses the first part.
    const TSlope S{s.Origin, {s.Origin.X + 43, s.Origin.Y + 10}};
    const TSlope S2 = S.Below(9);
    const double gx = s.Origin.X;
    auto at = [&](double Off) { return S[gx + Off]; };
    auto at2 = [&](double Off) { return S2[gx + Off]; };
    Line(Run, 2, at(s.First), at(s.F));
    Line(Run, 1, at2(0), at2(s.F));
    Tick(Run, at2(0));
    Tick(Run, at2(s.Middle));
    Tick(Run, at2(s.F));
    Support(Run, at(s.E), false);
    Support(Run, at(s.F), true);
    const TPoint2D g = at(s.G);
    // The arrow leaves 1 from the load point and stops 2 short of G, so it touches neither. Its
    // barbs are set around the direction back to the load, which makes it point at G.
    const TPoint2D end = Offset(s.Load, AngleOf(s.Load, g), 1);
    const TPoint2D t = Offset(g, AngleOf(g, s.Load), 2);
    const double back = AngleOf(t, end);
    Line(Run, 1, t, Offset(t, back + kPi / 6, 1.5));
    Line(Run, 1, t, Offset(t, back - kPi / 6, 1.5));
    Line(Run, 1, t, end);
    for (const auto& [name, off] : {std::pair{"G", s.G}, std::pair{"E", s.E}, std::pair{"F", s.F}}) {
        const TPoint2D p = at(off);
        AddFigureText(Run, 6, name, p.X, p.Y);
    }
    Hanger(Run, Mid(at(s.HangFrom), at(s.F)), "EI$_1$");
    SpanLabel(Run, "a$_1$", at2(0), at2(s.Middle));
    SpanLabel(Run, "b$_1$", at2(s.Middle), at2(s.F));
    AddFigureText(Run, 4, s.Caption, (gx + at2(s.F).X) / 2, s.Origin.Y - 11);
}

void DrawWallOnBeam3(TemplateRunState& Run, const TBox& Box) {
    // Sets the sketch near the middle of the box: in one from 0 to 100, x0 is 32.5. The width
    // stays 43 whatever the box, since the secondary beams hang from fixed stations.
    const double x0 = Box.Left + 2 + (Box.Right - Box.Left) / 2 - 19.5;
    const TBeamSketch k(x0, x0 + 43, Box.Top);
    DrawSupportedWalls(Run, Box, k, true);
    const double A = x0 + 7, B = x0 + 28;
    const TPoint2D capt = k.Dim1[B];
    AddFigureText(Run, 3, "タイプⅢの1次梁", capt.X + 2, capt.Y);
    const double y = k.Dim2[B].Y - 11;
    // Starts 17 left of A, so its support F lies directly under A. The load acts on the free end G
    // at 0, outside the supports at 7 and 17.
    DrawSecondary(Run, {{k.Beam[A].X - 17, y}, 0, 7, 17, 0, 17, 7, 7, k.Dim2[A], "タイプ1の2次梁"});
    // Starts under B, with supports at 0 and 24 and the load at G between them, at 10.
    DrawSecondary(Run, {{k.Beam[B].X, y}, 10, 0, 24, 0, 24, 10, 10, k.Dim2[B], "タイプ2の2次梁"});
}

// Joint tension, anchor bolts, rafters ------------------------------------

void DrawJointTension(TemplateRunState& Run, const TBox& B) {
    const double H = B.H();
    // The chosen method changes only the wording of the labels, to A(倍) and L or to Qa(kN/m) and
    // Nw(kN); the frame and all positions are the same.
    const bool nValue = ReportEnv(Run.Window).ColmSetuWay == 1;
    const double l = B.Left + 2, r = B.Right - 2, mid = (B.Left + B.Right) / 2;
    // The first two pairs are also the top and bottom edges of the frame drawn below, so their
    // order matters to the lines as well as to the labels. The fifth pair holds the same centre
    // point twice.
    const TPoint2D s[6][2] = {{{l, B.Top - 2}, {r, B.Top - 2}},
                              {{l, B.Bottom + 2}, {r, B.Bottom + 2}},
                              {{l, B.Top - H / 6}, {r, B.Top - H / 6}},
                              {{l, B.Top - 5 * H / 6}, {r, B.Top - 5 * H / 6}},
                              {{mid, B.Top - 2 * H / 6}, {mid, B.Top - 2 * H / 6}},
                              {{l, B.Top - 3 * H / 6}, {r, B.Top - 3 * H / 6}}};
    Line(Run, 1, s[0][0], s[0][1]);
    Line(Run, 1, s[1][0], s[1][1]);
    Line(Run, 1, s[0][0], s[1][0]);
    Line(Run, 1, s[0][1], s[1][1]);
    // Tensions at one sixth and five sixths of the height are written on both sides of their
    // level. The centre label uses only the first point of its pair, as the two coincide.
    for (int i = 0; i < 6; ++i) {
        const TPoint2D a = s[i][0], b = s[i][1];
        if (i == 2 || i == 3) {
            for (const TPoint2D& p : {a, b}) {
                AddFigureText(Run, 6, "T(kN)", p.X, p.Y);
                AddFigureText(Run, 4, "T(kN)", p.X, p.Y);
            }
        } else if (i == 4) {
            const char* t = nValue ? "A(倍)" : "Qa(kN/m)";
            AddFigureText(Run, 6, t, a.X, a.Y);
            AddFigureText(Run, 4, t, a.X, a.Y);
        } else {
            const char* t = nValue ? "L" : "Nw(kN)";
            AddFigureText(Run, 4, t, a.X, a.Y);
            AddFigureText(Run, 4, t, b.X, b.Y);
        }
    }
}

void DrawAnchorBoltBrace(TemplateRunState& Run, const TBox& B) {
    // Goes to the page's texts directly because AddFigureText would force the label font. Only the
    // left and top of the box are used; its height serves to reserve the space.
    Run.Window.Page.Texts.Add(1, cBraceFont, "{", 0, TPoint2D{B.Left, B.Top});
}

void SupportTriangle(TemplateRunState& Run, double X, double Y) {
    AddFigureLine(Run, 1, X, Y, X - 1, Y - 3);
    AddFigureLine(Run, 1, X, Y, X + 1, Y - 3);
    AddFigureLine(Run, 1, X - 1, Y - 3, X + 1, Y - 3);
}

void ReactionArrow(TemplateRunState& Run, double X, double Y, std::string_view Label) {
    AddFigureLine(Run, 2, X, Y - 1.5, X, Y - 6.5);
    AddFigureLine(Run, 2, X - 0.75, Y - 5.5, X, Y - 6.5);
    AddFigureLine(Run, 2, X + 0.75, Y - 5.5, X, Y - 6.5);
    AddFigureText(Run, 2, Label, X + 0.5, Y - 4);
}

void DrawRafter(TemplateRunState& Run, const TBox& B) {
    const double H = B.H(), W = B.W();
    // The rafter climbs from one third up the left side to the top right corner. With a height of
    // 60 it rises from 20 to 60 above the bottom.
    const TPoint2D r0{B.Left, B.Bottom + H / 3}, r1{B.Right, B.Top};
    const double theta = Pt_Angle(r0.X, r0.Y, r1.X, r1.Y);
    // Slot 0 is filler so that span k runs from station k - 1 to station k. For a width of 100 the
    // stations lie at 0, 20, 50, 80 and 100, with the supports at 20, 50 and 80.
    const double xs[6] = {0, B.Left, B.Left + 0.2 * W, B.Left + 0.5 * W, B.Left + 0.8 * W, B.Right};
    double ys[6] = {};
    for (int k = 1; k <= 5; ++k) {
        TPoint2D p{xs[k], r0.Y};
        // Reads the rafter's height at each station; where no crossing is reported, the height of
        // the left end stands in.
        if (Seg_Cross(r0, r1, {xs[k], B.Bottom}, {xs[k], B.Top}, p) >= 0) ys[k] = p.Y;
        else ys[k] = r0.Y;
    }
    // Valid for k from 2 upwards only: with 1 it would average in the unused slot 0.
    auto spanLabels = [&](int k, const char* Load, const char* Span) {
        AddFigureText(Run, 6, Load, (xs[k - 1] + xs[k]) / 2, (ys[k - 1] + ys[k]) / 2 + 0.5);
        AddFigureText(Run, 6, Span, (xs[k - 1] + xs[k]) / 2, B.Bottom + 0.5);
    };
    for (int k = 1; k <= 5; ++k) {
        const double x = xs[k], y = ys[k];
        // Stops a quarter of the box height below the rafter, which leaves room for the support
        // and its reaction arrow.
        AddFigureLine(Run, 1, x, B.Bottom, x, y - H / 4);
        switch (k) {
            case 1:
                Line(Run, 1, r0, r1);
                AddFigureLine(Run, 1, B.Left, B.Bottom, B.Right, B.Bottom);
                break;
            case 2: {
                spanLabels(k, "ω1", "a");
                SupportTriangle(Run, x, y);
                ReactionArrow(Run, x, y, "Ra");
                // The angle mark is scaled by the distance to the next support: a step of 30 gives
                // a base line of 22.5 and an arc of radius 18.
                const double step = xs[3] - x;
                AddFigureLine(Run, 1, x, y, x + 0.75 * step, y);
                AddFigureArc(Run, x, y, 0.6 * step, 0, theta);
                AddFigureText(Run, 3, "θ", x + 0.6 * step, y + 0.5);
                break;
            }
            case 3:
            case 4:
                spanLabels(k, "ω2", "L");
                SupportTriangle(Run, x, y);
                ReactionArrow(Run, x, y, k == 3 ? "Rb" : "Rc");
                break;
            default: spanLabels(k, "ω3", "b"); break;
        }
    }
    // A roofing arc every 2 mm along the rafter, no further than its length:
    // drawn right to left, a tiny box never reaches its right side.
    const int arcs = static_cast<int>(std::hypot(r1.X - r0.X, r1.Y - r0.Y) / 2) + 2;
    int n = 0;
    // Half circles of radius 1 on centres 2 apart meet end to end and so form an unbroken row
    // along the slope.
    for (TPoint2D p = Pt_Polar(r0, theta, 1); p.X < B.Right && n < arcs; p = Pt_Polar(p, theta, 2), ++n)
        AddFigureArc(Run, p.X, p.Y, 1, theta + kPi, theta + 2 * kPi);
}

// Links a template's figure name to its drawing and its placing. The name has to equal the
// record's field exactly, and the first match is taken.
struct TFigureEntry {
    const char* Name;
    TFigure Draw;
    TPlacement Placement;
    bool Elevation;  // height from the storey count, fields 3 and 5 ignored
};

const TFigureEntry cFigures[] = {
    {"風圧力", DrawWindPressure, TPlacement::Advance, true},
    {"梁上耐力壁の剛性低減係数1", DrawWallOnBeam1, TPlacement::Overlay, false},
    {"梁上耐力壁の剛性低減係数2", DrawWallOnBeam2, TPlacement::Overlay, false},
    {"梁上耐力壁の剛性低減係数3", DrawWallOnBeam3, TPlacement::Overlay, false},
    {"基礎形状等（布・偏・基）", DrawStripEccentricBeam, TPlacement::Advance, false},
    {"基礎形状等（布・偏）", DrawStripEccentric, TPlacement::Advance, false},
    {"基礎形状等（布・基）", DrawStripBeam, TPlacement::Advance, false},
    {"基礎形状等（布）", DrawStrip, TPlacement::Advance, false},
    {"基礎形状等（偏・基）", DrawEccentricBeam, TPlacement::Advance, false},
    {"基礎形状等（偏）", DrawEccentric, TPlacement::Advance, false},
    {"基礎形状等（基）", DrawBeam, TPlacement::Advance, false},
    {"べた基礎形状等", DrawMatSection, TPlacement::Advance, false},
    {"地震力", DrawSeismicForce, TPlacement::Advance, true},
    {"鉛直構面のねじれ補正係数", DrawTorsion, TPlacement::Overlay, false},
    {"柱頭柱脚接合部の引張力架構図", DrawJointTension, TPlacement::Advance, false},
    {"アンカーボルトの引張判定", DrawAnchorBoltBrace, TPlacement::Reserve, false},
    {"垂木＿軒、けらばの局部荷重", DrawRafter, TPlacement::Advance, false},
};

}  // namespace

void AddFigureLine(TemplateRunState& Run, int32_t Width, double X1, double Y1, double X2, double Y2) {
    Run.Window.Page.Lines.Add(X1, Y1, X2, Y2, 0, Width, 0);
}

// AddFigureLine is the same call with pen style 0; the ground lines and the plan edges of the
// torsion figure need another style.
void AddFigureStyledLine(TemplateRunState& Run, uint8_t PenStyle, int32_t Width, double X1, double Y1, double X2,
                         double Y2) {
    Run.Window.Page.Lines.Add(X1, Y1, X2, Y2, PenStyle, Width, 0);
}

// The angle is in radians: upright labels pass half of pi.
void AddFigureText(TemplateRunState& Run, uint8_t Anchor, std::string_view Text, double X, double Y, double Angle) {
    Run.Window.Page.Texts.Add(Anchor, cLabelFont, Text, Angle, TPoint2D{X, Y});
}

// Markers are small circles, slightly smaller than the 0.5 ones used for bars and centres.
void AddFigureMarker(TemplateRunState& Run, double X, double Y) { AddFigureCircle(Run, X, Y, cMarkerRadius); }

void AddFigureCircle(TemplateRunState& Run, double X, double Y, double R) {
    AddFigureArc(Run, X, Y, R, 0, 2 * kPi);
}

// Circles and markers end here too, so a change to the pen or fill arguments affects all of them.
// A full circle is the arc from 0 to 2 pi.
void AddFigureArc(TemplateRunState& Run, double X, double Y, double R, double A0, double A1) {
    Run.Window.Page.Circles.Add(TPoint2D{X, Y}, 0, 1, 0, 0, 1, R, A0, A1);
}

void DrawExplanatoryFigure(TemplateRunState& Run) {
    const std::string& name = Field(Run, 1);
    const TFigureEntry* entry = nullptr;
    for (const TFigureEntry& e : cFigures)
        if (name == e.Name) {
            entry = &e;
            break;
        }
    // An unknown name draws nothing and raises no error, and it leaves the current line where it
    // was. The size fields are not read in that case.
    if (!entry) return;
    // The figure's box lies on the page: a size past the sheet would draw
    // its repeated marks without end.
    const auto length = [&](size_t N) { return PageLength(Run, Number(Run, N), Field(Run, N), "説明図の寸法"); };
    // An elevation figure does not even read fields 3 and 5, so they may hold anything; its box
    // starts at the line itself.
    const double left = length(2), up = entry->Elevation ? 0 : length(3), right = length(4);
    const double height = entry->Elevation ? ElevationHeight(Run) : length(5);
    // Only the part below the line takes up space: a height of 45 with 5 above the line moves the
    // text by 40.
    const double h = height - up;
    double y0 = Run.CurY;
    switch (entry->Placement) {
        case TPlacement::Advance: y0 = PlaceAtCurrentLine(Run, h); break;
        case TPlacement::Reserve:
            // AdvanceLine may have changed the line before failing, so the saved position is
            // written back. The figure is drawn in both cases, at the new line or at the old one.
            if (AdvanceLine(Run, h)) y0 = Run.CurY;
            else Run.CurY = y0;
            break;
        case TPlacement::Overlay: break;
    }
    // With y0 at 200, 5 above the line and a height of 45, the box runs from 205 down to 160. Left
    // and right are measured from the left margin of the run.
    const TBox box{Run.LeftX + left, Run.LeftX + right, y0 + up, y0 + up - height};
    entry->Draw(Run, box);
}
