/*
 * Draws the elevation of one section mark and collects the drawn segments in a list. TFrameDrawer
 * goes first: it gathers axis and level labels, derives the extent from them and the mark, then
 * draws lines, names and dimensions around that extent. DrawElevation then passes the same canvas
 * and list to the drawers of walls, members, annotations and the rest, so their order decides what
 * covers what. DrawElevationForMark fills the parameters from a mark and a paint box and ends in
 * the same path. Horizontal positions run along the mark from its first point, and lengths are in
 * hundredths of a millimetre.
 */
#include "views/elevation/elevation_drawing.h"
#include "views/elevation/elevation_temp_lines.h"
#include "views/elevation/elevation_vent_layers.h"
#include "views/elevation/elevation_wall_panels.h"
#include "views/elevation/elevation_wall_underlays.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/settings/environment_globals.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "drawing/params/draw_primitives.h"
#include "drawing/params/styled_lines.h"
#include "geometry/ex_canvas.h"
#include "geometry/paint_box.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/element_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/plan_core_lists.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"
#include "views/elevation/elevation_annotations.h"
#include "views/elevation/elevation_geometry.h"
#include "views/elevation/elevation_member_labels.h"
#include "views/elevation/elevation_members.h"
#include "views/elevation/elevation_outline.h"

namespace {

constexpr int cColAxisLine = 11, cColAxisName = 10, cColDimension = 185;

// One frame line with its name. Position is the distance along the mark for an axis and the height
// for a level.
struct TElevLabel {
    double Position = 0;
    Word Kind = 0;
    TColor Colour = clBlack;
    int32_t Style = 0, Width = 1;
    std::string Text;
};

// Cut to 15 characters, never inside a double-byte one.
std::string CutLabel(const std::string& S) {
    // Characters are counted, not bytes, so the result can hold up to 30 bytes. The lead byte
    // ranges are those of Shift_JIS; a lead byte at the very end counts as a single byte, which
    // keeps p within the string.
    size_t p = 0;
    for (int n = 0; p < S.size() && n < 15; ++n) {
        const unsigned char c = static_cast<unsigned char>(S[p]);
        const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        p += lead && p + 1 < S.size() ? 2 : 1;
    }
    return S.substr(0, p);
}

void AddLevelLabel(std::vector<TElevLabel>& Labels, Word Kind, TColor Colour, int32_t Style, int32_t Width,
                   const std::string& Text, double Position) {
    // Lines less than 10 units (0.1 mm) apart count as one and the first added stays, so the order
    // of the calls decides which name is shown.
    for (const TElevLabel& l : Labels)
        if (std::fabs(l.Position - Position) < 10) return;
    if (Labels.size() == Labels.capacity()) Labels.reserve(Labels.size() + 100);
    Labels.push_back({Position, Kind, Colour, Style, Width, CutLabel(Text)});
}

// The setting is in millimetres and the result in model units, so 2000 becomes 200000. A missing
// file, a missing key and text that is no number all give that same default.
double ReadLeg(const TMemIniFile* Ini, const char* Key) {
    const std::string v = Ini ? Ini->ReadString("共通", Key, "2000") : std::string("2000");
    Extended x;
    if (!TryStrToFloat(Trim(v), x)) x = 2000;
    return static_cast<double>(x) * 100;
}

void SortAscending(std::vector<double>& V) {
    // Values that differ by no more than 1e-4 are left in their order.
    for (size_t i = 0; i < V.size(); ++i)
        for (size_t j = i + 1; j < V.size(); ++j)
            if (GreaterEps(V[i], V[j], 1e-4)) std::swap(V[i], V[j]);
}

// The grid axes crossing the mark (the table its kind chooses) with the
// position of the crossing along it, in table order.
template <typename F>
void ForEachAxisCrossing(const BuildingModel& m, const TDanmen& Mark, F&& Visit) {
    // A mark at a fixed X runs along Y and therefore meets the Y axes, and the other way round.
    // Any other kind of mark has no crossings and leaves the frame without axes.
    const TRecordTable<TAxisPosRec>* table = Mark.Kind == kSectionAtX   ? &m.AxisPosY
                                             : Mark.Kind == kSectionAtY ? &m.AxisPosX
                                                                        : nullptr;
    if (!table) return;
    const TPoint2D A{Mark.X1, Mark.Y1}, B{Mark.X2, Mark.Y2};
    const double dx = B.X - A.X, dy = B.Y - A.Y, L = std::hypot(dx, dy);
    // A mark without length has no direction, and L is a divisor below.
    if (L < 1e-9) return;
    for (int32_t i = 1; i <= table->Count(); ++i) {
        const TAxisPosRec a = (*table)[i];
        if (a.Status == 1) continue;
        TSegment2D guide;
        if (table == &m.AxisPosY) GridLineY(guide, a.Coord);
        else GridLineX(guide, a.Coord);
        TPoint2D cross;
        if (Seg_Cross(A, B, guide.P1, guide.P2, cross) == -1) continue;
        // Projects the crossing onto the mark and rounds to whole units. For a mark from (0,
        // 10000) to (0, 0) and an axis at Y = 3000 this is (-10000 * -7000) / 10000 = 7000,
        // counted from the mark's first point.
        Visit(a, static_cast<double>(RoundHalfUp((dx * (cross.X - A.X) + dy * (cross.Y - A.Y)) / L)));
    }
}

// The text side of DrawElevDimension that puts the text above a dimension
// drawn left to right and left of one drawn upwards.
constexpr int32_t cAwayFromNames = -1;

// Lives for one drawing and keeps references to the canvas, the parameters and the segment list,
// which must outlive it. The line methods read the labels, legs and extents that Draw fills
// beforehand, so they cannot be called on their own.
class TFrameDrawer {
public:
    TFrameDrawer(TExCanvas& C, const TElevDrawParam& P, TList_Line3D& S) : Canvas(C), Param(P), Segs(S) {}

    void Draw();

private:
    // Without a pattern callback the defaults of TDrawPtnParam apply.
    TDrawPtnParam Item(Word Kind) const {
        TDrawPtnParam p;
        if (Param.PatternOf) Param.PatternOf(Kind, p);
        return p;
    }
    TColor Colour(int Entry) const { return MemberColorDefault(static_cast<Byte>(Entry), Param.ReportMode, 0, 0); }
    void PenColour(TColor C) {
        if (TPen* p = Canvas.GetPen()) p->SetColor(C);
    }
    // Draws and records in one go, so that the segment list matches what is on the canvas.
    void Line(double E1, double H1, double E2, double H2) {
        Canvas.Line(E1, H1, E2, H2);
        Segs.AddSegment(E1, H1, 0, E2, H2, 0, cElevFrameTag);
    }
    // Texts go on the side away from the names: above a dimension drawn
    // left to right, left of one drawn upwards.
    void Dimension(Word Kind, const TPoint2D& A, const TPoint2D& B) {
        const TDrawPtnParam it = Item(Kind);
        if (!it.Visible) return;
        // DrawElevDimension takes its colour from the pen, so the pen has to be set before the
        // call.
        PenColour(Colour(cColDimension));
        DrawElevDimension(Canvas, Param.Scale, it, A, B, cAwayFromNames, 0, &Segs);
    }
    // The distance from the pitch dimensions to their total, so the total's
    // text keeps clear of the pitch texts.
    double TotalGap(Word PitchKind) const {
        const TDrawPtnParam it = Item(PitchKind);
        // With Values[2] = 3 and a Scale of 10000 the gap is 45000 units, or 450 mm. Hidden pitch
        // dimensions need no room, so the total then moves into their place.
        return it.Visible ? 1.5 * it.Values[2] * Param.Scale : 0;
    }
    void Name(const TDrawPtnParam& It, const TPoint2D& At, int32_t Horz, int32_t Vert, const std::string& Text) {
        DrawFramedText(Canvas, At, It.Values[0], Param.Scale, It.Values[1], It.Values[4], It.Values[3],
                       Colour(cColAxisName), It.Values[2], Horz, Vert, Text);
    }

    void CollectAxes();
    void CollectLevels();
    void AxisLines();
    void LevelLines();
    void StoreyLines();

    TExCanvas& Canvas;
    const TElevDrawParam& Param;
    TList_Line3D& Segs;
    std::vector<TElevLabel> Axes, Levels;
    // How far the frame lines run past the extent on each side, in model units.
    double LegTop = 0, LegBottom = 0, LegLeft = 0, LegRight = 0;
    // The extent in elevation coordinates, E along the mark and H in height.
    double EMin = 0, EMax = 0, HMin = 0, HMax = 0;
};

void TFrameDrawer::CollectAxes() {
    const TDrawPtnParam it = Item(cElevAxis);
    // Hiding the axis lines leaves the list empty, which also removes their names, pitches and
    // total, whatever those kinds say themselves.
    if (!it.Visible) return;
    ForEachAxisCrossing(ElevBuilding(Param), Param.Mark, [&](const TAxisPosRec& a, double E) {
        AddLevelLabel(Axes, cElevAxis, Colour(cColAxisLine), it.Values[0], it.Values[1], a.Label.str(), E);
    });
}

void TFrameDrawer::CollectLevels() {
    const TDrawPtnParam it = Item(cElevLevel);
    if (!it.Visible) return;
    const BuildingModel& m = ElevBuilding(Param);
    // GL comes first so that it keeps its name when a level lies within 10 units of height 0.
    AddLevelLabel(Levels, cElevLevel, Colour(cColAxisLine), 0, 1, "GL", 0);
    const Byte storeys = m.Info.FloorCount;
    for (int32_t i = 1; i <= m.Grids.Count(); ++i) {
        const TGridRec g = m.Grids[i];
        if (g.Floor > 6) continue;
        // Several grid records can share a level. Those at the same height merge into one line,
        // while a different g.Z gives a line of its own with the same name.
        const double H = m.LevelHeight(g.Floor) + g.Z;
        AddLevelLabel(Levels, cElevLevel, Colour(cColAxisLine), it.Values[0], it.Values[1],
                      ElevLevelName(g.Floor, storeys), H);
    }
}

void TFrameDrawer::AxisLines() {
    const TDrawPtnParam name = Item(cElevAxisName);
    std::vector<double> positions;
    const double bottom = HMin - LegBottom, top = HMax + LegTop;
    for (const TElevLabel& l : Axes) {
        PenColour(l.Colour);
        SetPlanPen(Canvas, l.Style, l.Width);
        if (TPen* p = Canvas.GetPen()) p->SetColor(l.Colour);
        Line(l.Position, bottom, l.Position, top);
        if (name.Visible) {
            const int32_t kind = name.Values[4];
            const double r = name.Values[3] * Param.Scale;
            const double E = l.Position;
            if (name.Values[3] > 0 && (kind == 1 || kind == 2)) {
                // The name's frame is recorded as segments too. Kind 1 is represented by its
                // vertical and horizontal diameters, each 2 * r long, kind 2 by its four sides;
                // both hang below the end of the axis line.
                if (kind == 1) {
                    Segs.AddSegment(E, bottom, 0, E, bottom - 2 * r, 0, cElevFrameTag);
                    Segs.AddSegment(E - r, bottom - r, 0, E + r, bottom - r, 0, cElevFrameTag);
                } else {
                    const TPoint2D c[5] = {{E - r, bottom}, {E + r, bottom}, {E + r, bottom - 2 * r},
                                           {E - r, bottom - 2 * r}, {E - r, bottom}};
                    for (int k = 0; k < 4; ++k) Segs.AddSegment(c[k].X, c[k].Y, 0, c[k + 1].X, c[k + 1].Y, 0, cElevFrameTag);
                }
                Name(name, {E, bottom - r}, 0, 0, l.Text);
            } else {
                Name(name, {E, bottom}, 0, -1, l.Text);
            }
        }
        positions.push_back(l.Position);
    }
    // A single axis has no neighbour to measure to.
    if (positions.size() < 2) return;
    // The labels come in table order, but each pitch must join neighbours.
    SortAscending(positions);
    for (size_t i = 0; i + 1 < positions.size(); ++i)
        Dimension(cElevAxisPitch, {positions[i], bottom}, {positions[i + 1], bottom});
    // Inside the legs: below them hang the axis names.
    const double total = bottom + TotalGap(cElevAxisPitch);
    Dimension(cElevAxisTotal, {positions.front(), total}, {positions.back(), total});
}

void TFrameDrawer::LevelLines() {
    const TDrawPtnParam name = Item(cElevLevelName);
    std::vector<double> positions;
    const double left = EMin - LegLeft, right = EMax + LegRight;
    for (const TElevLabel& l : Levels) {
        SetPlanPen(Canvas, l.Style, l.Width);
        PenColour(l.Colour);
        Line(left, l.Position, right, l.Position);
        if (name.Visible) Name(name, {left, l.Position}, 1, 1, l.Text);
        positions.push_back(l.Position);
    }
    if (positions.size() < 2) return;
    SortAscending(positions);
    // The points run upwards, as the side of the text expects. Levels at 0, 50000 and 320000 give
    // pitches of 500 and 2700 and a total of 3200.
    for (size_t i = 0; i + 1 < positions.size(); ++i)
        Dimension(cElevLevelPitch, {left, positions[i]}, {left, positions[i + 1]});
    // Outside the legs: right of them stand the level names.
    const double total = left - TotalGap(cElevLevelPitch);
    Dimension(cElevLevelTotal, {total, positions.front()}, {total, positions.back()});
}

void TFrameDrawer::StoreyLines() {
    const BuildingModel& m = ElevBuilding(Param);
    // These lines stop 20 mm on paper short of the level lines at both ends. At a Scale of 10000
    // that is 200000 units, so with the default legs they start exactly at EMin.
    const double m20 = static_cast<double>(RoundHalfUp(20 * Param.Scale));
    const double left = EMin - LegLeft + m20, right = EMax + LegRight - m20;
    // The limit keeps n inside the per-storey arrays, which are indexed from 1.
    const int storeys = std::min<int>(m.Info.FloorCount, cMaxFloorCount);
    auto storeyLine = [&](Word Kind, Word NameKind, Word PitchKind, double H, double From, const std::string& Text) {
        const TDrawPtnParam it = Item(Kind);
        if (it.Visible) {
            PenColour(Colour(cColAxisLine));
            SetPlanPen(Canvas, it.Values[0], it.Values[1]);
            PenColour(Colour(cColAxisLine));
            Line(left, H, right, H);
            const TDrawPtnParam name = Item(NameKind);
            if (name.Visible) Name(name, {left, H}, 1, 1, Text);
        }
        // The pitch has its own visibility and is drawn even where the line itself is hidden.
        Dimension(PitchKind, {left, From}, {left, H});
    };
    for (int n = 1; n <= storeys; ++n) {
        const double FL = m.FloorLevels[static_cast<size_t>(n)];
        // The FL dimension starts at the storey's level height; in the next loop the ceiling
        // dimension starts at the FL, so it shows the ceiling height itself.
        storeyLine(cElevFL, cElevFLName, cElevFLPitch, FL, m.LevelHeight(n), std::to_string(n) + "FL");
    }
    for (int n = 1; n <= storeys; ++n) {
        const double FL = m.FloorLevels[static_cast<size_t>(n)];
        const double CH = FL + m.Info.CL[static_cast<size_t>(n)];
        storeyLine(cElevCeiling, cElevCeilingName, cElevCeilingPitch, CH, FL, std::to_string(n) + "天井高");
    }
    if (!Param.Results || !Param.Results->Calculated) return;
    // From metres to model units: 8.5 becomes 850000.
    const double Hmax = Param.Results->Build.MaxHeight * 1000 * 100;
    const double m10 = static_cast<double>(RoundHalfUp(10 * Param.Scale));
    // This line reaches 10 mm on paper beyond the level lines on both sides, which keeps its
    // dimension apart from theirs.
    const double l2 = EMin - LegLeft - m10, r2 = EMax + LegRight + m10;
    const TDrawPtnParam it = Item(cElevMaxHeight);
    if (it.Visible) {
        SetPlanPen(Canvas, it.Values[0], it.Values[1]);
        PenColour(Colour(cColAxisLine));
        Line(l2, Hmax, r2, Hmax);
        const TDrawPtnParam name = Item(cElevMaxHeightName);
        // Ending where the line starts: the level names begin 10 mm further
        // in, and one by this height would be overprinted.
        if (name.Visible) Name(name, {l2, Hmax}, -1, 1, "最高高さ");
    }
    Dimension(cElevMaxHeightPitch, {l2, 0}, {l2, Hmax});
}

// The order is fixed: the labels must exist before the extents are widened, and the legs and
// extents before any line is drawn.
void TFrameDrawer::Draw() {
    if (TFont* f = Canvas.GetFont()) f->SetColor(clBlack);
    if (TPen* p = Canvas.GetPen()) {
        p->SetMode(pmCopy);
        p->SetStyle(psSolid);
        p->SetWidth(1);
    }
    Axes.reserve(100);
    Levels.reserve(100);
    CollectAxes();
    CollectLevels();

    std::unique_ptr<TMemIniFile> ini;
    // Without a settings file ini stays null and ReadLeg falls back to its default.
    if (!gIniFile.empty() && FileExists(gIniFile)) ini = std::make_unique<TMemIniFile>(gIniFile);
    LegTop = ReadLeg(ini.get(), "断面通り脚上");
    LegBottom = ReadLeg(ini.get(), "断面通り脚下");
    LegLeft = ReadLeg(ini.get(), "断面通り脚左");
    LegRight = ReadLeg(ini.get(), "断面通り脚右");

    const TDanmen& mark = Param.Mark;
    EMin = 0;
    EMax = std::hypot(mark.X2 - mark.X1, mark.Y2 - mark.Y1);
    HMin = 0;
    const BuildingModel& building = ElevBuilding(Param);
    // The roof level is one above the storey count, capped at 6 like the levels taken from the
    // grid records.
    const int top = std::min<int>(building.Info.FloorCount + 1, 6);
    HMax = building.LevelHeight(top);
    // Labels can widen the extent but never shrink it below the mark's length and the building's
    // height.
    for (const TElevLabel& l : Axes) {
        if (LessEps(l.Position, EMin, 1e-4)) EMin = l.Position;
        if (GreaterEps(l.Position, EMax, 1e-4)) EMax = l.Position;
    }
    for (const TElevLabel& l : Levels) {
        if (LessEps(l.Position, HMin, 1e-4)) HMin = l.Position;
        if (GreaterEps(l.Position, HMax, 1e-4)) HMax = l.Position;
    }
    AxisLines();
    LevelLines();
    StoreyLines();

    // The members follow on a solid brush of the fill colour.
    if (TBrush* b = Canvas.GetBrush()) {
        b->SetStyle(bsSolid);
        b->SetColor(Param.ReportMode == 1 ? clWhite : gEnvColors[cColRowBackground]);
    }
}

}  // namespace

// Param.Building must be set, as it is dereferenced without a test.
BuildingModel& ElevBuilding(const TElevDrawParam& Param) { return *Param.Building; }

void ElevAxisPositions(const BuildingModel& Building, const TDanmen& Mark, std::vector<double>& Positions) {
    // Earlier contents are dropped. Axes that nearly coincide all stay in the result, unlike in
    // the frame, where the label list merges them.
    Positions.clear();
    ForEachAxisCrossing(Building, Mark, [&]
(const TAxisPosRec&, double E) { Positions.push_back(E); });
}

// With two storeys, level 2 is named as a storey beam and level 3 as the roof. Level 1 is tested
// first, so it keeps its own name even for a storey count of 0.
std::string ElevLevelName(Byte Level, Byte StoreyCount) {
    if (Level == 1) return "土台天";
    if (Level == StoreyCount + 1) return "R階梁天";
    return std::to_string(Level) + "階梁天";
}

std::string ElevDimensionText(double Length) {
    // Rounding to whole model units gives two decimals in millimetres: 123456.4 becomes 1234.56. A
    // length of 0.3 rounds to zero and gives an empty text, which makes DrawElevDimension draw
    // nothing.
    const Extended mm = static_cast<Extended>(RoundHalfUp(static_cast<Extended>(Length) / 100 * 100)) / 100;
    if (EqualEps(mm, 0, 1e-4)) return {};
    return FloatToStrTrim(mm);
}

bool DrawElevDimension(TExCanvas& Canvas, double Scale, const TDrawPtnParam& Param, const TPoint2D& P1,
                       const TPoint2D& P2, int32_t Side, double Offset, TList_Line3D* Segments) {
    const std::string text = ElevDimensionText(std::hypot(P2.X - P1.X, P2.Y - P1.Y));
    if (text.empty()) return false;
    // The caller's pen colour is used for the dimension; without a pen it is black.
    const TColor c = Canvas.GetPen() ? Canvas.GetPen()->Color() : clBlack;
    DrawLineTextMarks(Canvas, P1, P2, Scale, Param.Values[0], Param.Values[1], Param.Values[3], Param.Values[4],
                      Param.Values[5], c, Param.Values[2], text, Segments, Side, true, Offset);
    return true;
}

void DrawElevation(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D* OutLines, TList_Line3D* ClearList) {
    if (ClearList) ClearList->Clear();
    // This list is shared between drawings, so entries of the previous one must go before anything
    // is drawn.
    ElevLabelSegments().clear();
    TList_Line3D segments;
    TFrameDrawer(Canvas, Param, segments).Draw();
    DrawElevWallsAndOpenings(Canvas, Param, segments);
    DrawElevMembers(Canvas, Param, segments);
    DrawElevWallUnderlays(Canvas, Param, segments);
    DrawElevVentLayers(Canvas, Param, segments);
    DrawElevWallPanels(Canvas, Param, segments);
    DrawElevRoofFaces(Canvas, Param, segments);
    DrawElevAnnotationLayers(Canvas, Param, segments);
    DrawElevOutline(Canvas, Param, segments);
    DrawElevReportFigures(Canvas, Param, segments);
    // Copied before the temporary lines are added, so a caller can take the drawing's extent from
    // it.
    if (OutLines) OutLines->Assign(segments);
    // The drawn segments are what the offset commands pick, the temporary
    // lines among them; the lines run across the view, so they stay out of
    // the drawing's extent.
    TList_Line3D picks;
    picks.Assign(segments);
    DrawElevTempLines(Canvas, Param, picks);
    if (ClearList) ClearList->Assign(picks);
}

void DrawElevationForMark(BuildingModel& Building, TKeisanMain* Results, TExCanvas& Canvas, TQPaintBox& PaintBox,
                          const TDanmen& Mark, double Scale, Integer PatternId, bool ReportMode, TList_Line3D* OutLines,
                          const TElevPatternOf& PatternOf, TList_Line3D* ClearList) {
    // Holds pointers to the caller's objects, which have to live until DrawElevation returns.
    TElevDrawParam p;
    p.Building = &Building;
    p.Results = Results;
    p.PaintBox = &PaintBox;
    p.Scale = Scale;
    p.ReportMode = ReportMode ? 1 : 0;
    p.PatternId = PatternId;
    TElevViewRects r;
    GetPaintBoxViewRects(PaintBox, r);
    for (int i = 0; i < 4; ++i) p.WorldRect[i] = r.World[i];
    p.PixelRight = r.Pixels[0];
    p.PixelBottom = r.Pixels[1];
    // The index is looked up by ID, while the geometry comes from the mark passed in, which may
    // differ from the stored one with that ID.
    p.MarkIndex = Building.CoreLists.Danmen->IndexOfID(Mark.ID);
    p.DirClass = DirectionClass(Mark);
    p.AngleForward = Pt_Angle(Mark.X1, Mark.Y1, Mark.X2, Mark.Y2);
    p.AngleBackward = Pt_Angle(Mark.X2, Mark.Y2, Mark.X1, Mark.Y1);
    // The mark is copied field by field. A field not listed here keeps its default, so one that a
    // drawer starts to need must be added.
    p.Mark.ID = Mark.ID;
    p.Mark.Kind = Mark.Kind;
    p.Mark.X1 = Mark.X1;
    p.Mark.Y1 = Mark.Y1;
    p.Mark.X2 = Mark.X2;
    p.Mark.Y2 = Mark.Y2;
    p.Mark.Lower = Mark.Lower;
    p.Mark.Upper = Mark.Upper;
    p.Mark.Name = Mark.Name;
    p.Mark.Side = Mark.Side;
    p.PatternOf = PatternOf;
    DrawElevation(Canvas, p, OutLines, ClearList);
}
