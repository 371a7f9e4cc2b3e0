/*
 * Draws the report figures of an elevation and gathers the edge positions that its dimensions
 * need. Points are (distance along the mark from its start, height), in units of 0.01 mm, so 100
 * is one millimetre and 100000 one metre. The two area steps send each outline through Region,
 * which draws and labels it and records its upright and level edges. The dimension steps read
 * those shared lists afterwards, so they must run after both area steps. MoveLabelPoint and
 * AddAxisOffsetPosition are free functions that keep no state between calls.
 */
#include "views/elevation/elevation_report_figures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/settings/environment_globals.h"
#include "core/keisan/keisan_env_globals.h"
#include "core/text/numeric_helpers.h"
#include "core/settings/section_view_settings.h"
#include "drawing/params/draw_primitives.h"
#include "drawing/texts/member_texts.h"
#include "geometry/ex_canvas.h"
#include "geometry/face_list.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "model/outlines/bearing_wall_lines.h"
#include "model/outlines/projected_faces.h"
#include "model/picking/element_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/sysutils.h"
#include "views/elevation/elevation_drawing.h"
#include "views/elevation/elevation_members.h"
#include "views/elevation/elevation_outline.h"

namespace {

// Entries for Colour, which casts them to Byte, so values must stay within 0 to 255.
constexpr int cColFigure = 14, cColLabel = 14, cColDimensionLine = 185, cColLevelLine = 11;
constexpr int cLabelMoveSteps = 20;

class TReportFigures {
public:
    TReportFigures(TExCanvas& C, const TElevDrawParam& P, TList_Line3D& S) : Canvas(C), Param(P), Segs(S) {}

    void Draw();

private:
    // Without a PatternOf callback the defaults of TDrawPtnParam stand, so every caller tests
    // Visible on what it gets.
    TDrawPtnParam Item(Word Kind) const {
        TDrawPtnParam p;
        if (Param.PatternOf) Param.PatternOf(Kind, p);
        return p;
    }
    TColor Colour(int Entry) const { return MemberColorDefault(static_cast<Byte>(Entry), Param.ReportMode, 0, 0); }
    // The colour is set after SetPlanPen, so the one passed in is the one that holds.
    void Pen(const TDrawPtnParam& It, TColor C) {
        SetPlanPen(Canvas, It.Values[0], It.Values[1]);
        if (TPen* p = Canvas.GetPen()) p->SetColor(C);
    }
    // Signed distance of a plan point along the mark, by projecting it on the mark's direction;
    // points before the start come out negative. For a mark from (0, 0) to (0, 500), the point
    // (30, 200) gives 500 * 200 / 500 = 200. A mark of no length gives 0 instead of dividing by
    // zero.
    double Along(double X, double Y) const {
        const TDanmen& m = Param.Mark;
        const double dx = m.X2 - m.X1, dy = m.Y2 - m.Y1, L = std::hypot(dx, dy);
        return L < 1e-9 ? 0 : (dx * (X - m.X1) + dy * (Y - m.Y1)) / L;
    }
    // A sloping mark is not along Y, so it takes the X side's regions.
    bool AlongY() const { return EqualEps(Param.Mark.X1, Param.Mark.X2, 1e-4); }

    void Region(const std::vector<TPoint2D>& Ring, const TDrawPtnParam& Line, const TDrawPtnParam& LabelItem,
                const TDrawSize& Texts, Byte Group);
    void ProjectedAreas();
    void WindAreas();
    void StoreyLines();
    void ShapeDimensions();
    void AxisOffsets();
    // Keeps the first of several values that agree within 1e-4, so an edge shared by two regions
    // is recorded once.
    void AddPosition(std::vector<double>& List, double V) {
        for (double p : List)
            if (EqualEps(p, V, 1e-4)) return;
        List.push_back(V);
    }

    TExCanvas& Canvas;
    // Must stay declared before Building, whose initialiser reads it; members are initialised in
    // the order of declaration.
    const TElevDrawParam& Param;
    TList_Line3D& Segs;
    // The building drawn: its storeys and floor levels place the figures.
    const BuildingModel& Building = ElevBuilding(Param);
    // Filled by Region in drawing order and sorted only in ShapeDimensions.
    std::vector<double> EPositions, HPositions;
    TElevAxisOffsets Offsets;
};

// The ring of a region in elevation points: a rectangle, or the right
// triangle whose sloped edge starts at the recorded corner.
std::vector<TPoint2D> RegionRing(double E0, double H0, double W, double H, uint8_t Shape) {
    // The corners run a lower left, b lower right, c upper right, d upper left. Each triangle
    // lists its sloped edge first: with W 4 and H 3 from (0, 0), shape 1 is (0, 0), (4, 3), (0,
    // 3), with the right angle at the upper left. All rings repeat their first point, as Region
    // needs.
    const TPoint2D a{E0, H0}, b{E0 + W, H0}, c{E0 + W, H0 + H}, d{E0, H0 + H};
    switch (Shape) {
        case 1: return {a, c, d, a};
        case 2: return {b, d, a, b};
        case 3: return {d, b, c, d};
        case 4: return {c, a, b, c};
        default: return {a, b, c, d, a};
    }
}

// Ring must end on its first point, because edges are taken only between neighbours and an open
// ring would lose its last side.
void TReportFigures::Region(const std::vector<TPoint2D>& Ring, const TDrawPtnParam& Line,
                            const TDrawPtnParam& LabelItem, const TDrawSize& Texts, Byte Group) {
    Pen(Line, Colour(cColFigure));
    for (size_t k = 0; k + 1 < Ring.size(); ++k) {
        Canvas.Line(Ring[k].X, Ring[k].Y, Ring[k + 1].X, Ring[k + 1].Y);
        AddElevPickLine(Segs, Ring[k].X, Ring[k].Y, Ring[k + 1].X, Ring[k + 1].Y, cElevFrameTag);
    }
    for (size_t k = 0; k + 1 < Ring.size(); ++k) {
        const TPoint2D p = Ring[k], q = Ring[k + 1];
        // Only upright edges give an E position and an axis offset, and only level edges a height;
        // a slope gives neither. This comes before the label test below, so hiding the labels does
        // not remove the dimensions.
        if (EqualEps(p.X, q.X, 1e-4)) {
            AddPosition(EPositions, p.X);
            AddAxisOffsetPosition(ElevBuilding(Param), Offsets, Param.Mark, Group, p.X);
        }
        if (EqualEps(p.Y, q.Y, 1e-4)) AddPosition(HPositions, p.Y);
    }
    if (!LabelItem.Visible || Ring.size() < 2) return;
    const TPoint2D at = MoveLabelPoint(Ring, LabelItem.Values[3] * Param.Scale);
    TPoint2D used, e1, e2;
    bool leader = false;
    if (DrawMemberLabel(Canvas, Param.PaintBox, Colour(cColLabel), Param.Scale, LabelItem, at, 0, Texts, used, e1, e2,
                        leader, true, false, at, 0, false))
        return;
    // A pattern without a label layout still numbers the region.
    if (TFont* f = Canvas.GetFont()) f->SetColor(Colour(cColLabel));
    Canvas.TextOut(Texts.Texts[0], 5, at.X, at.Y, 0, LabelItem.Values[0] * Param.Scale, 0);
}

void TReportFigures::ProjectedAreas() {
    const TDrawPtnParam area = Item(cElevAreaFigure), label = Item(cElevAreaLabel);
    if (!area.Visible || !Param.Results || !Param.Results->Calculated) return;
    const int storeys = std::min<int>(Building.Info.FloorCount, cMaxFloorCount);
    const bool alongY = AlongY();
    // The number runs on through the storeys: after two regions on storey 1, the first on storey 2
    // is number 3.
    int number = 0;
    for (int s = 1; s <= storeys; ++s) {
        TKeisanBuild& b = Param.Results->Build;
        TList_FlplWHData* regions = alongY ? b.GetElevRegionsY(s) : b.GetElevRegionsX(s);
        if (!regions) continue;
        for (int32_t i = 0; i < regions->Count(); ++i) {
            const TFlplWHData& r = *regions->GetItem(i);
            // Corners in mm; widths in m along the side's reference line
            // (+X for the X side, +Y for the Y side).
            const double w = r.WidthW * 100000, h = r.HeightH * 100000;
            // The recorded corner is the right one for shapes 2 and 4 and the upper one for 3 and
            // 4. Taking off the width or height leads back to the lower left: shape 2 with its
            // corner at 5000 mm and a width of 2 m starts at 500000 - 200000 = 300000.
            const bool right = r.Shape == 2 || r.Shape == 4, top = r.Shape == 3 || r.Shape == 4;
            const double c0 = (alongY ? r.Y : r.X) * 100 - (right ? w : 0);
            // The other coordinate is held at the mark's start, so it adds nothing to the
            // projection.
            auto along = [&](double C) { return alongY ? Along(Param.Mark.X1, C) : Along(C, Param.Mark.Y1); };
            const double e0 = along(c0), e1 = along(c0 + w);
            const double H0 = r.Z * 100 - (top ? h : 0);
            uint8_t shape = r.Shape;
            // Seen from the other side the triangle turns round.
            if (e1 < e0) {
                // Mirroring swaps 1 with 3 and 2 with 4: the right angle of shape 1 at the upper
                // left goes to the upper right, which is shape 3. The range test keeps the index
                // inside the table, and other values become rectangles.
                static constexpr uint8_t kMirror[5] = {0, 3, 4, 1, 2};
                shape = r.Shape <= 4 ? kMirror[r.Shape] : 0;
            }
            ++number;
            TDrawSize texts;
            texts.Texts[0] = std::to_string(number);
            // Metres become millimetres rounded to six decimals, which drops binary noise: 1.2345
            // is shown as 1234.5.
            texts.Texts[1] = FloatToStrTrim(static_cast<Extended>(RoundHalfUp(r.WidthW * 1000 * 1e6)) / 1e6);
            texts.Texts[2] = FloatToStrTrim(static_cast<Extended>(RoundHalfUp(r.HeightH * 1000 * 1e6)) / 1e6);
            // The smaller end and the absolute width are passed because RegionRing builds to the
            // right from its lower left corner, whichever way the mark runs.
            Region(RegionRing(std::min(e0, e1), H0, std::fabs(e1 - e0), h, shape), area, label, texts,
                   static_cast<Byte>(s - 1));
        }
    }
}

void TReportFigures::WindAreas() {
    const TDrawPtnParam area = Item(cElevWindArea), label = Item(cElevWindLabel);
    if (!area.Visible || !Param.Results || !Param.Results->Calculated) return;
    const Byte dir = ElevViewDirection(Param.Mark);
    TSegment2D line;
    const BuildingModel& building = Building;
    // Without a base line there is nothing to split the faces against, so no area is drawn.
    if (!ElevationBaseLine(building, dir, line)) return;
    TList_Face3D faces;
    ElevationFaces(building, gMitsu, 0, dir, gMitsuDist * 100, &faces, cNoLowerLimit, cNoUpperLimit);
    const int storeys = std::min<int>(building.Info.FloorCount, cMaxFloorCount);
    // Indexed by storey number, so entry 0 stays empty.
    std::vector<TWallLineList> lines(6);
    for (int s = 1; s <= storeys; ++s) {
        TWallLineList x, y;
        SearchWallLines(building, 0, static_cast<Byte>(s), &x, &y, gWallLineDist * 100);
        // Directions 0 and 2 look along X and take the first list; 1 and 3 take the second.
        lines[static_cast<size_t>(s)] = dir % 2 == 0 ? x : y;
    }
    const double base[4] = {line.P1.X, line.P1.Y, line.P2.X, line.P2.Y};
    TWindAreaPieceList pieces;
    WindAreaFaces(building, base, faces, lines, &pieces);
    int number = 0;
    for (const TWindAreaPiece& p : pieces) {
        std::vector<TPoint2D> ring;
        for (int32_t k = 0; k < p.Points.Count(); ++k) {
            // The height becomes the ring's Y, while the plan position is reduced to a distance
            // along the mark.
            const TPoint3D q = p.Points.Items()[k];
            ring.push_back({Along(q.X, q.Y), q.Z});
        }
        // Pieces may come open or closed; an open one is closed here so that Region draws its last
        // side too.
        if (ring.size() >= 2 && (!EqualEps(ring.front().X, ring.back().X, 1e-4) ||
                                 !EqualEps(ring.front().Y, ring.back().Y, 1e-4)))
            ring.push_back(ring.front());
        TDrawSize texts;
        texts.Texts[0] = std::to_string(++number);
        // Storey 0 is held at group 0, since 0 - 1 would wrap to 255 in a Byte.
        Region(ring, area, label, texts, static_cast<Byte>(p.Storey > 0 ? p.Storey - 1 : 0));
    }
}

void TReportFigures::StoreyLines() {
    const TDrawPtnParam pitch = Item(cElevAreaPitch);
    if (!pitch.Visible) return;
    const TDrawPtnParam levelPen = Item(cElevLevel);
    const int storeys = std::min<int>(Building.Info.FloorCount, cMaxFloorCount);
    const double width = std::hypot(Param.Mark.X2 - Param.Mark.X1, Param.Mark.Y2 - Param.Mark.Y1);
    // Left of the frame, whose edge is the mark's start or an axis crossing
    // before it, by one text height: an axis line may run along the edge.
    double left = 0;
    // Only axes before the mark's start matter, as left begins at 0: crossings at -5000 and 3000
    // give -5000.
    if (Item(cElevAxis).Visible) {
        std::vector<double> axes;
        ElevAxisPositions(Building, Param.Mark, axes);
        for (const double e : axes) left = std::min(left, e);
    }
    left -= pitch.Values[2] * Param.Scale;
    for (int n = 1; n <= storeys; ++n) {
        // The line lies 1.35 m above the storey's own level, so a level of 60000 gives 195000.
        const double base = Building.FloorLevels[static_cast<size_t>(n)], H = base + 135000;
        // Needed on every pass, because the level line below leaves the pen in its own colour.
        if (TPen* p = Canvas.GetPen()) p->SetColor(Colour(cColDimensionLine));
        // Drawn downwards, so that its distance and its text (side 1 is left
        // of a downward dimension) go away from the frame.
        DrawElevDimension(Canvas, Param.Scale, pitch, {left, H}, {left, base}, 1, 0, &Segs);
        Pen(levelPen, Colour(cColLevelLine));
        Canvas.Line(0, H, width, H);
        AddElevPickLine(Segs, 0, H, width, H, cElevFrameTag);
    }
}

void TReportFigures::ShapeDimensions() {
    const TDrawPtnParam it = Item(cElevShapeDimension);
    if (!it.Visible) return;
    // The chains need sorted values: neighbours become the single dimensions, and the first and
    // last the whole extent.
    SortUniquePositions(-1, EPositions);
    SortUniquePositions(-1, HPositions);
    auto chain = [&](const std::vector<double>& V, bool Horizontal, double At) {
        if (V.size() < 2) return;
        for (size_t i = 0; i + 1 < V.size(); ++i) {
            if (TPen* p = Canvas.GetPen()) p->SetColor(Colour(cColDimensionLine));
            // Heights run from the upper value to the lower one; turning the ends round would put
            // the distance and text on the other side.
            if (Horizontal) DrawElevDimension(Canvas, Param.Scale, it, {V[i], At}, {V[i + 1], At}, 0, 0, &Segs);
            else DrawElevDimension(Canvas, Param.Scale, it, {At, V[i + 1]}, {At, V[i]}, 0, 0, &Segs);
        }
        // Values 0, 3 and 8 give dimensions of 3 and 5 and then a total of 8. With two values the
        // total would only repeat the single dimension.
        if (V.size() > 2) {
            // The whole extent one step further out.
            const double out = it.Values[5] * Param.Scale;
            if (TPen* p = Canvas.GetPen()) p->SetColor(Colour(cColDimensionLine));
            if (Horizontal)
                DrawElevDimension(Canvas, Param.Scale, it, {V.front(), At - out}, {V.back(), At - out}, 0, 0, &Segs);
            else
                DrawElevDimension(Canvas, Param.Scale, it, {At + out, V.back()}, {At + out, V.front()}, 0, 0, &Segs);
        }
    };
    // Widths below the figures, heights to their right.
    if (!HPositions.empty()) chain(EPositions, true, HPositions.front());
    // Each guard tests the list that gives the chain its place, as front and back of an empty
    // vector are undefined; the chain itself returns on fewer than two values.
    if (!EPositions.empty()) chain(HPositions, false, EPositions.back());
}

void TReportFigures::AxisOffsets() {
    const TDrawPtnParam it = Item(cElevShapeDimension);
    if (!it.Visible) return;
    const int storeys = std::min<int>(Building.Info.FloorCount, cMaxFloorCount);
    const int top = std::min<int>(Building.Info.FloorCount + 1, 6);
    for (const TElevAxisOffsetGroup& g : Offsets.Groups) {
        // The axis joins its edges before sorting, so dimensions run between neighbours on both
        // sides of it. An axis at 1000 with edges at 700 and 1200 gives 300 and 200.
        std::vector<double> v{g.AxisPosition};
        v.insert(v.end(), g.Positions.begin(), g.Positions.end());
        SortUniquePositions(-1, v);
        // Group is the storey minus one. A group with a storey is placed 0.2 m above its 1.35 m
        // line, so group 0 lies at FloorLevels[1] + 155000; any other goes 2 m above the top
        // level.
        const double H = g.Group < storeys ? Building.FloorLevels[static_cast<size_t>(g.Group + 1)] + 135000 + 20000
                                           : Building.LevelHeight(top) + 200000;
        int32_t side = -1;
        for (size_t i = 0; i + 1 < v.size(); ++i) {
            if (TPen* p = Canvas.GetPen()) p->SetColor(Colour(cColDimensionLine));
            // The side changes only after a call that returns true, and starts again at -1 for
            // each group.
            if (DrawElevDimension(Canvas, Param.Scale, it, {v[i], H}, {v[i + 1], H}, side, 0, &Segs)) side = -side;
        }
    }
}

// StoreyLines records no positions, so its lines never enter the dimension chains.
void TReportFigures::Draw() {
    ProjectedAreas();
    WindAreas();
    StoreyLines();
    ShapeDimensions();
    AxisOffsets();
}

}  // namespace

TPoint2D MoveLabelPoint(const std::vector<TPoint2D>& Ring, double Clearance) {
    TPoint2D at{0, 0};
    // A repeated closing point is left out, or its corner would count twice in the mean. The
    // closed rectangle (0, 0), (4, 0), (4, 2), (0, 2) has n = 4 and the mean (2, 1).
    const size_t n = Ring.size() > 1 && EqualEps(Ring.front().X, Ring.back().X, 1e-4) &&
                             EqualEps(Ring.front().Y, Ring.back().Y, 1e-4)
                         ? Ring.size() - 1
                         : Ring.size();
    // An empty ring gives the origin, before any division by n.
    if (n == 0) return at;
    for (size_t k = 0; k < n; ++k) at = {at.X + Ring[k].X / n, at.Y + Ring[k].Y / n};
    if (!(Clearance > 0)) return at;
    // Leaving one corner can bring the point close to another, so the passes repeat until one
    // moves nothing. In a ring too small for the clearance this may never settle; after
    // cLabelMoveSteps passes the point is returned as it is.
    for (int step = 0; step < cLabelMoveSteps; ++step) {
        bool moved = false;
        for (size_t k = 0; k < n; ++k) {
            const double dx = at.X - Ring[k].X, dy = at.Y - Ring[k].Y, d = std::hypot(dx, dy);
            if (!LessEps(d, Clearance, 1e-4)) continue;
            // On the corner itself the label goes straight up.
            const double ux = d < 1e-9 ? 0 : dx / d, uy = d < 1e-9 ? 1 : dy / d;
            // The point moves along the ray from the corner to exactly Clearance: from (3, 4) with
            // the corner at (0, 0) and a clearance of 10, it goes to (6, 8).
            at = {Ring[k].X + ux * Clearance, Ring[k].Y + uy * Clearance};
            moved = true;
        }
        if (!moved) break;
    }
    return at;
}

void AddAxisOffsetPosition(const BuildingModel& Building, TElevAxisOffsets& Offsets, const TDanmen& Mark, Byte Group,
                           double E) {
    std::vector<double> axes;
    ElevAxisPositions(Building, Mark, axes);
    // Stays -1 when no axis crosses the mark, and then nothing is recorded.
    int best = -1;
    double bestDist = 0;
    for (size_t i = 0; i < axes.size(); ++i) {
        const double d = std::fabs(axes[i] - E);
        if (best < 0 || LessEps(d, bestDist, 1e-4)) {
            best = static_cast<int>(i);
            bestDist = d;
        }
    }
    if (best < 0 || EqualEps(bestDist, 0, 1e-4)) return;
    for (TElevAxisOffsetGroup& g : Offsets.Groups) {
        // A storey group and axis pair has one entry at most, since a new one is added only when
        // this search finds none. A full entry returns and does not start a second.
        if (g.Group != Group || g.AxisIndex != best) continue;
        if (g.Positions.size() >= cElevAxisOffsetMax) return;
        for (double p : g.Positions)
            if (EqualEps(p, E, 1e-4)) return;
        g.Positions.push_back(E);
        return;
    }
    if (Offsets.Groups.size() == Offsets.Groups.capacity()) Offsets.Groups.reserve(Offsets.Groups.size() + 100);
    // The axis position is kept with the entry, so AxisOffsets need not look up the axes again.
    Offsets.Groups.push_back({Group, best, axes[static_cast<size_t>(best)], {E}});
}

void DrawElevReportFigures(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& Segs) {
    // The object lives for this one call, so positions from an earlier drawing cannot carry over.
    TReportFigures(Canvas, Param, Segs).Draw();
}
