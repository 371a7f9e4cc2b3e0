/*
 * Draws the members a section mark meets into an elevation by projecting plan points on the mark:
 * the distance along it becomes the horizontal coordinate, level height plus offset the vertical
 * one. One drawer object carries canvas, parameters, building and pick list through a pass, and
 * member shapes go both to the canvas and, tagged, to the pick list. Walls with braces and
 * openings form one pass; columns, tensions and horizontal members form another, where columns
 * must come first because the tension texts use the list they leave. Roof faces are clipped with
 * the mark's line. Lengths are in hundredths of a millimetre.
 */
#include "views/elevation/elevation_members.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/settings/environment_colour_kinds.h"
#include "core/settings/environment_globals.h"
#include "core/keisan/keisan_example.h"
#include "drawing/params/draw_primitives.h"
#include "core/text/numeric_helpers.h"
#include "geometry/ex_canvas.h"
#include "geometry/point_lists.h"
#include "geometry/polygon_cutting.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "geometry/vector_math.h"
#include "model/picking/element_marks.h"
#include "model/tables/building_model.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "views/elevation/elevation_geometry.h"
#include "views/elevation/elevation_member_labels.h"

namespace {

constexpr int cColBrace = 112, cColOpening = 83, cColLabel = 14;
constexpr Byte cFrameBrace = 7;
constexpr double cFreeOpeningThickness = 10500;  // 105 mm

// Lives for one drawing pass and keeps only references to the canvas, parameters, building and
// pick list, so it must not outlive the caller's objects. The mark is read once in the
// constructor; a mark changed later is not noticed.
class TMemberDrawer {
public:
    TMemberDrawer(TExCanvas& C, const TElevDrawParam& P, TList_Line3D& S)
        : Canvas(C), Param(P), Building(ElevBuilding(P)), Segs(S) {
        const TDanmen& m = P.Mark;
        A = {m.X1, m.Y1};
        B = {m.X2, m.Y2};
        Length = std::hypot(B.X - A.X, B.Y - A.Y);
    }

    // Item 0 is no item: its default parameters.
    TDrawPtnParam Item(Word Number) const {
        TDrawPtnParam p;
        if (Param.PatternOf && Number != 0) Param.PatternOf(Number, p);
        return p;
    }
    TColor Colour(int Entry, Cardinal Flags) const {
        return MemberColorDefault(static_cast<Byte>(Entry), Param.ReportMode, 0, Flags);
    }
    // The colour is set after SetPlanPen so that it is the one that stands, whatever the style
    // call does to the pen.
    void Pen(const TDrawPtnParam& It, TColor C) {
        SetPlanPen(Canvas, It.Values[0], It.Values[1]);
        if (TPen* p = Canvas.GetPen()) p->SetColor(C);
    }
    // The colour is touched only for a solid brush: white in report mode 1, otherwise the
    // environment's background entry.
    void Brush(TBrushStyle S) {
        if (TBrush* b = Canvas.GetBrush()) {
            b->SetStyle(S);
            if (S == bsSolid) b->SetColor(Param.ReportMode == 1 ? clWhite : gEnvColors[cColRowBackground]);
        }
    }
    void FontBlack() {
        if (TFont* f = Canvas.GetFont()) f->SetColor(clBlack);
    }

    // Position along the mark and signed distance from its line.
    double Along(const TPoint2D& P) const {
        // A mark without length has no direction to project on; 0 avoids the division by zero.
        if (Length < 1e-9) return 0;
        // Dot product with the mark's unit vector: 0 at A, Length at B, negative before A and
        // larger than Length beyond B. With A (0, 0), B (0, 1000) and P (300, 400) the result is
        // 400000 / 1000 = 400.
        return ((B.X - A.X) * (P.X - A.X) + (B.Y - A.Y) * (P.Y - A.Y)) / Length;
    }
    double Depth(const TPoint2D& P) const { return MarkDepth(Param.Mark, P); }
    // Both limits are inclusive with a tolerance of 1e-4, so a member whose face just touches the
    // mark's line counts as lying on it.
    static bool Within(double D, double Half) { return LessEqEps(-Half, D, 1e-4) && LessEqEps(D, Half, 1e-4); }
    // Parallel to the mark, or meeting its line off the other segment.
    int8_t CrossKind(const TPoint2D& P1, const TPoint2D& P2, TPoint2D* At = nullptr) const {
        double x = 0, y = 0;
        const uint8_t k = IntersectLines2D(x, y, A.X, A.Y, B.X, B.Y, P1.X, P1.Y, P2.X, P2.Y);
        if (At) *At = {x, y};
        // The signed cast turns 255, the result that means no usable crossing, into -1. Callers
        // can then test for "more than 1" alone and have the parallel case fall on the other side.
        return static_cast<int8_t>(k);
    }
    // Levels above 6 are not looked up and give height 0, so a record with such a level is drawn
    // from the zero line.
    double Level(Byte L) const { return L <= 6 ? Building.LevelHeight(L) : 0; }
    // Mark direction in tenths of a degree.
    double MarkAngle() const {
        // atan2 gives -180 to 180 degrees; negative angles are moved up by a full turn. A mark
        // running straight down the plan gives -900 + 3600 = 2700.
        double a = std::atan2(B.Y - A.Y, B.X - A.X) * 1800 / M_PI;
        if (a < 0) a += 3600;
        return static_cast<double>(RoundHalfUp(a));
    }

    // Every label of this drawer passes here with alignment 0, which anchors it at the midpoint of
    // P1-P2, and with recording on, so the hit test can find it. Angle is in radians, unlike
    // MarkAngle. The leader flag and the three points handed back are not needed here.
    void Label(TColor C, Word LabelItem, const TPoint2D& P1, const TPoint2D& P2, double Angle, Integer Member) {
        Byte leader = 0;
        TPoint2D a, b, c;
        DrawElevMemberLabel(Building, Canvas, Param.PaintBox, C, true, leader, a, b, c, Param.PatternOf, 0, Angle, P1,
                            P2, Member, LabelItem, Param.PatternId, Param.Scale);
    }
    static double Direction(const TPoint2D& P1, const TPoint2D& P2) { return std::atan2(P2.Y - P1.Y, P2.X - P1.X); }

    // Both ends must lie within half the thickness of the mark's line. A wall 10500 thick passes
    // with depths up to 5250 on either side; one that merely crosses the mark fails on its ends.
    bool OnMark(const TWallRec& W) const {
        const double h = W.Thickness / 2;
        return Within(Depth(W.P1), h) && Within(Depth(W.P2), h);
    }

    bool DrawBrace(const THagaraRec& R, Integer Index, bool Outline);
    void DrawOpening(const TOpeningRec& R, Integer Index);
    bool OpeningHeights(const TOpeningRec& R, double& Bottom, double& Top) const;
    Byte Walls();
    void Columns();
    void ColumnTensions();
    // Table rows, not IDs, of the columns that Columns drew; ColumnTensions writes its texts for
    // these alone.
    std::vector<Integer> DrawnColumns;
    void Horizontal(const TRecordTable<TSillRec>* Sills, Word Switch, int32_t Base);
    void Beams();

    TExCanvas& Canvas;
    const TElevDrawParam& Param;
    const BuildingModel& Building;
    TList_Line3D& Segs;
    TPoint2D A, B;
    double Length = 0;
};

// Returns false without drawing when the brace has no slope in this view, and Walls then does not
// count it for the example figure. The label is laid on the axis from foot to head, whichever
// shape was drawn.
bool TMemberDrawer::DrawBrace(const THagaraRec& R, Integer Index, bool Outline) {
    const double E1 = Along(R.P1), E2 = Along(R.P2);
    const double H1 = Level(R.FloorLo) + R.Z1, H2 = Level(R.FloorHi) + R.Z2;
    // An upright or level brace has no slope to lay its width along.
    if (EqualEps(E1, E2, 1e-4) || EqualEps(H1, H2, 1e-4)) return false;
    const int32_t tag = cElevBraceBase + Index;
    if (Outline) {
        // The slope angle splits half the width into its reach along the floor (a) and up the side
        // (b). A brace 9000 wide at 45 degrees gives 4500 / 0.7071 = 6364 for both. The return
        // above keeps sine and cosine away from zero.
        const double th = std::atan(std::fabs(H1 - H2) / std::fabs(E1 - E2));
        double a = R.Width / 2 / std::sin(th), b = R.Width / 2 / std::cos(th);
        // The signs make a point from the first end towards the second, and b likewise in height,
        // so the corners are cut inwards whichever way the brace leans.
        if (GreaterEps(E1, E2, 1e-4)) a = -a;
        if (GreaterEps(H1, H2, 1e-4)) b = -b;
        // A hexagon with its two tips in the corners of the frame: each end is cut along the
        // horizontal and the vertical there. The seventh point repeats the first, which closes the
        // outline and gives the pick loop its sixth edge.
        const TPoint2D p[7] = {{E1, H1}, {E1 + a, H1}, {E2, H2 - b}, {E2, H2}, {E2 - a, H2}, {E1, H1 + b}, {E1, H1}};
        Canvas.MoveTo(p[0].X, p[0].Y);
        for (int i = 1; i < 7; ++i) Canvas.LineTo(p[i].X, p[i].Y);
        for (int i = 0; i < 6; ++i) AddElevPickLine(Segs, p[i].X, p[i].Y, p[i + 1].X, p[i + 1].Y, tag);
    } else {
        Canvas.Line(E1, H1, E2, H2);
        AddElevPickLine(Segs, E1, H1, E2, H2, tag);
    }
    const TDrawPtnParam lab = Item(cElevBraceLabel);
    if (lab.Visible)
        Label(Colour(cColLabel, R.Flags | (1u << 24)), cElevBraceLabel, {E1, H1}, {E2, H2},
              Direction({E1, H1}, {E2, H2}), tag);
    return true;
}

bool TMemberDrawer::OpeningHeights(const TOpeningRec& R, double& Bottom, double& Top) const {
    // Bottom and Top stay untouched when this returns false, so callers must test the result
    // before using them.
    if (R.Level > 6) return false;
    Double lo = 0, hi = 0;
    OpeningHeightRange(Building, R, lo, hi);
    Bottom = lo;
    Top = hi;
    return true;
}

// Writes only the opening's label; the outline and its cross are drawn by the last loop of Walls,
// which makes its own test of position.
void TMemberDrawer::DrawOpening(const TOpeningRec& R, Integer Index) {
    double bottom = 0, top = 0;
    if (!OpeningHeights(R, bottom, top)) return;
    const double E1 = Along(R.P1), E2 = Along(R.P2);
    const Integer element = cElevOpeningBase + Index;
    Byte entry = 0;
    int16_t kind = 0, label = 0;
    MemberStyleByOfsID(Building, 1, element, entry, kind, label);
    if (label <= 0 || !Item(static_cast<Word>(label)).Visible) return;
    // The segment is the opening's diagonal, so its midpoint is the centre of the opening; angle 0
    // keeps the text level although the diagonal slopes.
    Label(Colour(cColLabel, R.Flags), static_cast<Word>(label), {E1, bottom}, {E2, top}, 0, element);
}

// Works in the order braces and opening labels wall by wall, labels of free openings, wall labels,
// opening outlines. The result collects the brace patterns met, and the example figures are
// recorded on the way.
Byte TMemberDrawer::Walls() {
    const BuildingModel& m = Building;
    Byte flags = 0;
    const TDrawPtnParam brace = Item(cElevBrace);
    const TDrawPtnParam opening = Item(cElevOpening);
    for (Integer w = 1; w <= m.Walls.Count(); ++w) {
        const TWallRec wall = m.Walls[w];
        if (!OnMark(wall)) continue;
        bool braced = false;
        // Two passes over the brace table for each wall: braces at positive depth first, those at
        // negative depth after them, so the latter are painted over the former.
        for (int side = 0; side < 2 && brace.Visible; ++side)
            for (Integer h = 1; h <= m.Hagara.Count(); ++h) {
                const THagaraRec r = m.Hagara[h];
                if (r.WallID != wall.ID || r.FrameKind != cFrameBrace) continue;
                const double d = Depth(r.P1);
                if (side == 0 ? !(d > 0) : !LessEps(d, 0, 1e-4)) continue;
                Pen(brace, Colour(cColBrace, r.Flags));
                // The third value of the brace item chooses between the full outline and a single
                // axis line.
                if (DrawBrace(r, h, brace.Values[2] != 0)) braced = true;
            }
        Brush(bsClear);
        FontBlack();
        if (opening.Visible)
            for (Integer o = 1; o <= m.Openings.Count(); ++o)
                if (m.Openings[o].WallID == wall.ID) DrawOpening(m.Openings[o], o);
        // The pattern is read from the wall's flags, not from the braces drawn; they only decide
        // whether the wall counts. A drawing with both sorts of wall ends with both flags set.
        if (braced) flags |= WallIsXBraced(WallAttributeSet(wall)) ? cElevBracedX : cElevBracedSingle;
        Brush(bsSolid);
    }
    if (flags != 0 && brace.Visible) AddBraceExampleFigure(flags, brace.Values[0], brace.Values[1]);

    // Openings of no wall within the mark's depth band.
    Brush(bsClear);
    FontBlack();
    if (opening.Visible)
        for (Integer o = 1; o <= m.Openings.Count(); ++o) {
            const TOpeningRec r = m.Openings[o];
            // Openings with a wall were handled in the loop above; taking them again would write
            // their labels twice.
            if (r.WallID >= 1) continue;
            if (InMarkDepthBand(Param.Mark, r.P1) && InMarkDepthBand(Param.Mark, r.P2)) DrawOpening(r, o);
        }

    // Wall labels.
    const TDrawPtnParam wallItem = Item(cElevWall), wallLabel = Item(cElevWallLabel);
    // The wall item switches its labels too: with walls hidden no label is written, even if the
    // label item is visible.
    if (wallItem.Visible && wallLabel.Visible)
        for (Integer w = 1; w <= m.Walls.Count(); ++w) {
            const TWallRec wall = m.Walls[w];
            // More than 1 means that the wall itself meets the mark's line; only walls running
            // along the mark get a label.
            if (CrossKind(wall.P1, wall.P2) > 1 || !OnMark(wall)) continue;
            // The label lies on the line from the foot of one end to the top of the other, and
            // takes that line's slope as its angle.
            const TPoint2D p1{Along(wall.P1), Level(wall.FloorLo) + wall.Z1};
            const TPoint2D p2{Along(wall.P2), Level(wall.FloorHi) + wall.Z2};
            Label(Colour(cColLabel, wall.Flags), cElevWallLabel, p1, p2, Direction(p1, p2),
                  cElevWallLabelBase + wall.ID);
        }

    // Opening outlines.
    Brush(bsSolid);
    Brush(bsClear);
    if (opening.Visible) {
        bool any = false;
        for (Integer o = 1; o <= m.Openings.Count(); ++o) {
            const TOpeningRec r = m.Openings[o];
            SetPlanPen(Canvas, opening.Values[0], opening.Values[1]);
            if (CrossKind(r.P1, r.P2) > 1) continue;
            double t = cFreeOpeningThickness;
            if (r.WallID >= 1) {
                // The opening takes the thickness of its wall. If no wall has the ID, the
                // thickness stays 0 and only an opening exactly on the mark's line, within the
                // tolerance, is drawn.
                t = 0;
                for (Integer w = 1; w <= m.Walls.Count(); ++w)
                    if (m.Walls[w].ID == r.WallID) {
                        t = m.Walls[w].Thickness;
                        break;
                    }
            }
            if (!Within(Depth(r.P1), t / 2) || !Within(Depth(r.P2), t / 2)) continue;
            double bottom = 0, top = 0;
            if (!OpeningHeights(r, bottom, top)) continue;
            const double E1 = Along(r.P1), E2 = Along(r.P2);
            if (TPen* p = Canvas.GetPen()) p->SetColor(Colour(cColOpening, r.Flags));
            Canvas.Rectangle(E1, bottom, E2, top);
            Canvas.Line(E1, bottom, E2, top);
            Canvas.Line(E1, top, E2, bottom);
            // Only the four edges can be picked, not the diagonals; the tag carries the table row,
            // as the opening's label does.
            AddElevPickRect(Segs, E1, bottom, E2, top, cElevOpeningBase + o);
            any = true;
        }
        // The example figure belongs to the symbol really used, so a drawing without an opening
        // outline adds none.
        if (any) AddOpeningExampleFigure(opening.Values[0], opening.Values[1]);
    }
    return flags;
}

// Draws columns that stand square to the mark and are cut by it, and appends their rows to
// DrawnColumns for the tension texts.
void TMemberDrawer::Columns() {
    const BuildingModel& m = Building;
    const double a = MarkAngle();
    for (Integer i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec c = m.Columns[i];
        Byte entry = 0;
        int16_t kind = 0, label = 0;
        MemberStyleByOfsID(Building, 1, cElevColumnBase + c.ID, entry, kind, label);
        if (kind <= 0) continue;
        const TDrawPtnParam it = Item(static_cast<Word>(kind));
        if (!it.Visible) continue;
        const double diff = a - c.Angle;
        // Only multiples of a quarter turn show a plain face of the column; one turned by any
        // other angle is left out.
        if (!EqualEps(std::fmod(diff, 900.0), 0, 1e-7)) continue;
        double W = c.Width;
        // An odd number of quarter turns shows the other side. With the mark at 900 and the column
        // at 0 the difference is 900, so Depth is used; at 1800 the remainder is 0 and Width
        // stays.
        if (EqualEps(std::fabs(std::fmod(diff, 1800.0)), 900, 1e-7)) W = c.Depth;
        if (!Within(Depth(c.Pos), W / 2)) continue;
        Pen(it, MemberColorDefault(entry, Param.ReportMode, c.Mark, c.Flags));
        const double E = Along(c.Pos);
        const double bottom = Level(c.FloorLo) + c.Z1, top = Level(c.FloorHi) + c.Z2;
        DrawDimensionBox(Canvas, TSegment2D{{E, bottom}, {E, top}}, W / 2, W / 2, 0, 0);
        // Picks carry the table row i, while the style lookup and the label use the column's ID;
        // the two numbers need not be equal. The axis is added as a pick line besides the four
        // edges.
        AddElevPickRect(Segs, E - W / 2, bottom, E + W / 2, top, cElevColumnBase + i);
        AddElevPickLine(Segs, E, top, E, bottom, cElevColumnBase + i);
        if (label > 0 && Item(static_cast<Word>(label)).Visible) {
            // Both ends of the label's segment are the centre of the column, so the anchor is that
            // point and the angle has to be given: upright.
            const TPoint2D mid{E, (bottom + top) / 2};
            Label(Colour(cColLabel, c.Flags), static_cast<Word>(label), mid, mid, M_PI / 2, cElevColumnBase + c.ID);
        }
        DrawnColumns.push_back(i);
    }
}

std::string Fixed(double V, int Decimals) {
    char buf[64];
    const double f = std::pow(10.0, Decimals);
    // Rounding first makes halves go up, which printf does not promise: 0.0625 with 3 decimals
    // becomes 62.5, then 63, and prints 0.063, where printing it directly can give 0.062.
    std::snprintf(buf, sizeof buf, "%.*f", Decimals, static_cast<double>(RoundHalfUp(V * f)) / f);
    return buf;
}

// Hold-down force and required tensions of the drawn columns, storey by
// storey, between that storey's level lines.
void TMemberDrawer::ColumnTensions() {
    if (!Param.Results || !Param.Results->Calculated) return;
    TKeisanMain& k = *Param.Results;
    const BuildingModel& m = Building;
    if (TFont* f = Canvas.GetFont()) f->SetColor(Colour(cColLabel, 0));
    const TDrawPtnParam hold = Item(cElevHoldDownText), need = Item(cElevRequiredTensionText);
    // A mark running along Y takes the joint data for Y; any other, a slanting one included, takes
    // the data for X.
    const bool alongY = EqualEps(A.X, B.X, 1e-4);
    const int storeys = std::min<int>(m.Info.FloorCount, cMaxFloorCount);
    for (int s = 1; s <= storeys; ++s)
        for (Integer i : DrawnColumns) {
            const int32_t j = k.ColmJoints.IndexOfIdAndFlag(cElevColumnBase + i, static_cast<uint8_t>(s));
            // The column has no joint in this storey, as when it starts above or ends below it.
            if (j < 0) continue;
            const TColmJoint& joint = *k.ColmJoints.GetItem(j);
            const TColmRec c = m.Columns[i];
            // Inside a column that passes through, the texts stop at the level lines; at its ends
            // they follow the column itself. For levels 1 to 3, storey 1 runs from the column's
            // foot to level 2, and storey 2 from level 2 to its head.
            const double lower = c.FloorLo < s ? Level(static_cast<Byte>(s)) : Level(c.FloorLo) + c.Z1;
            const double upper = s + 1 < c.FloorHi ? Level(static_cast<Byte>(s + 1)) : Level(c.FloorHi) + c.Z2;
            const double E = Along(c.Pos);
            if (hold.Visible)
                Canvas.TextOut(Fixed(joint.HoldDownN / 1000, 4), 5, E, (lower + upper) / 2, 0,
                               hold.Values[0] * Param.Scale, 0);
            const TColmJointData* data = alongY ? joint.DataY.get() : joint.DataX.get();
            if (!need.Visible || !data || !data->Plus || !data->Minus) continue;
            // Two lines, the Plus case over the Minus case; End 1 is written at the upper limit
            // and End 0 at the lower one.
            auto text = [&](int64_t End) {
                return Fixed(data->Plus->GetRequiredT(End) / 1000, 3) + "\r\n" +
                       Fixed(data->Minus->GetRequiredT(End) / 1000, 3);
            };
            const double h = need.Values[0] * Param.Scale;
            Canvas.TextOut(text(1), 4, E, upper, 0, h, 1);
            Canvas.TextOut(text(0), 6, E, lower, 0, h, 1);
        }
}

// Beams (Sills null), sills or sleepers.
void TMemberDrawer::Horizontal(const TRecordTable<TSillRec>* Sills, Word Switch, int32_t Base) {
    const BuildingModel& m = Building;
    // With a Switch, one item shows or hides the whole table; with 0, used for beams, the item is
    // chosen for each member in the loop.
    if (Switch != 0 && !Item(Switch).Visible) return;
    const double a = MarkAngle();
    const Integer n = Sills ? Sills->Count() : m.Beams.Count();
    for (Integer i = 1; i <= n; ++i) {
        TSegment2D line;
        double width = 0, depth = 0, top = 0;
        Cardinal flags = 0;
        Byte mark = 0;
        Integer id = 0;
        if (Sills) {
            const TSillRec r = (*Sills)[i];
            line = r.Line, width = r.Width, depth = r.Depth, flags = r.Flags, mark = r.Mark, id = r.ID;
            // Sills and sleepers carry no floor here: their offset is measured from level 1, that
            // of a beam from its own floor.
            top = Level(1) + r.Z;
        } else {
            const TBeamRec r = m.Beams[i];
            line = r.Line, width = r.Width, depth = r.Depth, flags = r.Flags, mark = r.Mark, id = r.ID;
            top = Level(r.Floor) + r.Z;
        }
        Byte entry = 0;
        int16_t kind = 0, label = 0;
        MemberStyleByOfsID(Building, 1, Base + id, entry, kind, label);
        // A negative kind would wrap to a large item number in a Word, so it is lowered to 0,
        // which is no item.
        const Word drawKind = Switch != 0 ? Switch : static_cast<Word>(std::max<int16_t>(kind, 0));
        const TDrawPtnParam it = Item(drawKind);
        if (!Sills && !it.Visible) continue;
        Pen(it, MemberColorDefault(entry, Param.ReportMode, mark, flags));
        const double alpha = std::atan2(line.P2.Y - line.P1.Y, line.P2.X - line.P1.X) * 1800 / M_PI;
        double r = std::fmod(a - alpha, 900.0);
        // The remainder of an exact quarter turn can come out just under 900 instead of 0, so both
        // count as square to the mark.
        if (EqualEps(r, 0, 1e-4) || EqualEps(std::fabs(r), 900, 1e-4)) r = 0;
        const double bottom = top - depth;
        TPoint2D at;
        const int8_t k = CrossKind(line.P1, line.P2, &at);
        const int32_t tag = Base + i;
        if (k <= 1 && r == 0) {
            // A remainder of 0 also fits members at right angles to the mark, so both ends must
            // lie within half the width before a side view is drawn.
            if (!Within(Depth(line.P1), width / 2) || !Within(Depth(line.P2), width / 2)) continue;
            const double E1 = Along(line.P1), E2 = Along(line.P2);
            Canvas.Rectangle(E1, bottom, E2, top);
            AddElevPickRect(Segs, E1, bottom, E2, top, tag);
            if (label > 0 && Item(static_cast<Word>(label)).Visible)
                Label(Colour(cColLabel, flags), static_cast<Word>(label), {E1, bottom}, {E2, top},
                      Direction({E1, top}, {E2, top}), Base + id);
        } else if (k > 1) {
            const double E = Along(at);
            // A member cut at right angles shows half its width on each side of the crossing.
            double h = width / 2;
            if (r != 0) {
                double x1, y1, x2, y2;
                // Cut at a slant, the section is wider. The side of the member, half a width off
                // its axis, is met with the mark's line, and the distance between the two
                // crossings is the half width seen: 5250 at 45 degrees gives about 7425.
                OffsetSegment2D(line.P1.X, line.P1.Y, line.P2.X, line.P2.Y, width / 2, x1, y1, x2, y2);
                double x = 0, y = 0;
                if (IntersectLines2D(x, y, A.X, A.Y, B.X, B.Y, x1, y1, x2, y2) != 255)
                    h = std::fabs(Along({x, y}) - E);
            }
            Canvas.Rectangle(E - h, bottom, E + h, top);
            Canvas.Line(E - h, bottom, E + h, top);
            Canvas.Line(E - h, top, E + h, bottom);
            AddElevPickRect(Segs, E - h, bottom, E + h, top, tag);
        }
    }
}

// Builds the figure completely, moves it to the origin and only then calls DropDuplicate, after
// which f is not used again. Nothing is added when the new entry cannot be fetched.
void AddFigure(uint8_t Kind, const std::string& Name, const std::vector<TSegment2D>& Lines, int32_t Style,
               int32_t Width) {
    const int32_t idx = gKeisanExample.AddNew();
    TKeisanExample* f = gKeisanExample.GetItem(idx);
    if (!f) return;
    f->SetKind(Kind);
    f->SetNumber(0);
    for (const TSegment2D& s : Lines) f->Items.AddLine(Style, Width, s.P1.X, s.P1.Y, s.P2.X, s.P2.Y);
    f->SetName(Name);
    f->Items.NormalizeToOrigin();
    gKeisanExample.DropDuplicate(idx);
}

// The four edges of a rectangle and its diagonals (mm x 100).
void RectWithDiagonals(std::vector<TSegment2D>& L, double X1, double Y1, double X2, double Y2, bool Both) {
    L.push_back({{X1, Y1}, {X2, Y1}});
    L.push_back({{X2, Y1}, {X2, Y2}});
    L.push_back({{X2, Y2}, {X1, Y2}});
    L.push_back({{X1, Y2}, {X1, Y1}});
    L.push_back({{X1, Y1}, {X2, Y2}});
    // Without Both the figure keeps one diagonal, from the first corner to the opposite one, five
    // lines instead of six.
    if (Both) L.push_back({{X1, Y2}, {X2, Y1}});
}

}  // namespace

void AddElevPickLine(TList_Line3D& Segs, double E1, double H1, double E2, double H2, int32_t Tag) {
    Segs.AddSegment(E1, H1, 0, E2, H2, 0, Tag);
}

void AddElevPickRect(TList_Line3D& Segs, double E1, double H1, double E2, double H2, int32_t Tag) {
    AddElevPickLine(Segs, E1, H1, E2, H1, Tag);
    AddElevPickLine(Segs, E2, H1, E2, H2, Tag);
    AddElevPickLine(Segs, E2, H2, E1, H2, Tag);
    AddElevPickLine(Segs, E1, H2, E1, H1, Tag);
}

// The brace pattern (bits 11 .. 14) lives in the flags word; +65 is the wall
// master code.
Cardinal WallAttributeSet(const TWallRec& Wall) { return static_cast<Cardinal>(Wall.Flags); }

bool WallIsXBraced(Cardinal S) {
    // The shift binds before the mask, so n is a bit number from 0 to 31. Bits 11 and 14 alone
    // (0x4800) give true, bits 11 and 12 (0x1800) false.
    auto has = [S](int n) { return (S >> n & 1u) != 0; };
    return (has(11) && has(14)) || (has(12) && has(13));
}

void AddBraceExampleFigure(Byte Flags, int32_t Style, int32_t Width) {
    if ((Flags & (cElevBracedX | cElevBracedSingle)) == 0) return;
    std::vector<TSegment2D> lines;
    // The crossed square starts at 15000, which leaves a gap of 5000 beside the single one when
    // both flags put them into the same figure.
    if (Flags & cElevBracedX) RectWithDiagonals(lines, 15000, 0, 25000, 10000, true);
    if (Flags & cElevBracedSingle) RectWithDiagonals(lines, 0, 0, 10000, 10000, false);
    AddFigure(24, "筋かい", lines, Style, Width);
}

void AddOpeningExampleFigure(int32_t Style, int32_t Width) {
    std::vector<TSegment2D> lines;
    RectWithDiagonals(lines, 0, 0, 10000, 15000, true);
    AddFigure(25, "開口", lines, Style, Width);
}

Byte DrawElevWallsAndOpenings(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& Segs) {
    return TMemberDrawer(Canvas, Param, Segs).Walls();
}

void DrawElevMembers(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& Segs) {
    TMemberDrawer d(Canvas, Param, Segs);
    // Columns fills the list that ColumnTensions reads, so this order must stay; the beams, sills
    // and sleepers follow and are painted over both.
    d.Columns();
    d.ColumnTensions();
    d.Horizontal(nullptr, 0, cElevBeamBase);
    d.Horizontal(&d.Building.Sills, cElevSill, cElevSillBase);
    d.Horizontal(&d.Building.Sleepers, cElevSleeper, cElevSleeperBase);
}

void SortUniquePositions(int Order, std::vector<double>& V) {
    // Order below 0 sorts ascending, any other value descending. The exchange takes quadratic
    // time, which suits short lists only.
    for (size_t i = 0; i < V.size(); ++i)
        for (size_t j = i + 1; j < V.size(); ++j)
            if (Order < 0 ? GreaterEps(V[i], V[j], 1e-4) : LessEps(V[i], V[j], 1e-4)) std::swap(V[i], V[j]);
    // Equal entries are neighbours only after the sort. Going from the back keeps the indexes
    // still to be visited valid after an erase. Neighbours closer than half a unit count as equal:
    // of 100 and 100.3 the first stays, while 100 and 101 both stay.
    for (size_t i = V.size(); i-- > 1;)
        if (RoundHalfUp(std::fabs(V[i] - V[i - 1]) / 100 * 100) == 0) V.erase(V.begin() + static_cast<long>(i));
}

void DrawRoofPitchMark(TExCanvas& Canvas, const TDrawPtnParam& Item, double Scale, double E1, double H1, double E2,
                       double H2) {
    const double th = std::atan2(H2 - H1, E2 - E1);
    // Angles are rounded to tenths of a degree, so a slope below 0.05 degrees counts as level.
    // Upright lines leave here too, which keeps the run below from being zero.
    if (RoundHalfUp(th * 1800 / M_PI) % 900 == 0) return;
    TPen* pen = Canvas.GetPen();
    // The caller goes on drawing its outline with the same pen between marks, so style and width
    // are kept here and put back at the end.
    const TPenStyle style = pen ? pen->Style() : psSolid;
    const int32_t width = pen ? pen->Width() : 1;
    SetPlanPen(Canvas, Item.Values[0], Item.Values[1]);
    const TPoint2D C{(E1 + E2) / 2, (H1 + H2) / 2 + 20000};
    // The long side follows the slope through C with 20000 on each side, so it is 400 mm long
    // whatever the length of the roof line.
    TPoint2D a{C.X + 20000 * std::cos(th), C.Y + 20000 * std::sin(th)};
    TPoint2D b{C.X - 20000 * std::cos(th), C.Y - 20000 * std::sin(th)};
    if (b.Y < a.Y) std::swap(a, b);
    // After the swap a is the lower end and b the upper one; k, above a at the height of b, is the
    // right angle. The run thus lies on top and the rise hangs from k.
    const TPoint2D k{a.X, b.Y};
    const double rise = std::fabs(b.Y - a.Y), run = std::fabs(b.X - a.X);
    Canvas.Line(a.X, a.Y, b.X, b.Y);
    Canvas.Line(b.X, b.Y, k.X, k.Y);
    Canvas.Line(k.X, k.Y, a.X, a.Y);
    if (TFont* f = Canvas.GetFont()) f->SetColor(pen ? pen->Color() : clBlack);
    const double h = Item.Values[2] * Scale;
    Canvas.TextOut("10", 6, (b.X + k.X) / 2, k.Y, 0, h, 0);
    // The rise is written on the side of KA away from B.
    const double away = b.X > k.X ? -500 : 500;
    // Rounding to six decimals removes the noise of sine and cosine before trimming: a rise of 3
    // in a run of 10 is written as 3, not 2.999999999.
    const std::string value = FloatToStrTrim(static_cast<Extended>(RoundHalfUp(rise * 10 / run * 1e6)) / 1e6);
    Canvas.TextOut(value, away < 0 ? 2 : 8, k.X + away, (k.Y + a.Y) / 2, 0, h, 0);
    if (pen) {
        pen->SetStyle(style);
        pen->SetWidth(width);
    }
}

void DrawElevRoofFaces(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& Segs) {
    TMemberDrawer d(Canvas, Param, Segs);
    const TDrawPtnParam face = d.Item(cElevRoofFace), pitch = d.Item(cElevRoofPitch);
    if (!face.Visible && !pitch.Visible) return;
    if (d.Length < 1e-9) return;
    // The mark's line is lengthened by far at both ends, so faces beyond the mark's own ends are
    // cut as well; their positions along it may be negative.
    const double ux = (d.B.X - d.A.X) / d.Length, uy = (d.B.Y - d.A.Y) / d.Length, far = 1e9;
    const TPoint3D from{d.A.X - far * ux, d.A.Y - far * uy, 0}, to{d.B.X + far * ux, d.B.Y + far * uy, 0};
    const auto& faces = d.Building.RoofFaces;
    for (Integer i = 1; i <= faces.Count(); ++i) {
        const TRoofFaceRec f = faces[i];
        if (f.Layer != 1) continue;
        const int32_t count = f.PointCount;
        // At most 51 outline points are read, whatever the record's count says, and fewer than
        // three make no face.
        const int32_t n = std::min<int32_t>(count, 51);
        if (n < 3) continue;
        TList_Point3D outline;
        for (int32_t k = 0; k < n; ++k) outline.AddPoint(f.Outline[k].X, f.Outline[k].Y, 0, 0);
        // The clipping takes a closed ring.
        const TPoint2D first = f.Outline[0], last = f.Outline[static_cast<size_t>(n - 1)];
        if (!EqualEps(first.X, last.X, 1e-4) || !EqualEps(first.Y, last.Y, 1e-4))
            outline.AddPoint(first.X, first.Y, 0, 0);
        TList_Line3D parts;
        if (!ClipLineToPolygon(from, to, outline, true, true, parts)) continue;
        // Set even when only the pitch item is visible, because DrawRoofPitchMark takes its text
        // colour from the pen.
        d.Pen(face, MemberColorDefault(142, Param.ReportMode, f.Mark, f.Flags));
        for (int32_t k = 0; k < parts.Count(); ++k) {
            const TLine3D l = parts.Items()[k];
            const double E1 = d.Along({l.P1.X, l.P1.Y}), E2 = d.Along({l.P2.X, l.P2.Y});
            // The plane is evaluated at the plan point divided by 100, and its result is added
            // unchanged to the height of the face's floor. A face is flat, so the two ends of a
            // part are enough for its line.
            const double H1 = d.Level(f.Floor) + PlaneHeightAt(l.P1.X / 100, l.P1.Y / 100, f.PlaneA, f.PlaneB,
                                                               f.PlaneC, f.PlaneD);
            const double H2 = d.Level(f.Floor) + PlaneHeightAt(l.P2.X / 100, l.P2.Y / 100, f.PlaneA, f.PlaneB,
                                                               f.PlaneC, f.PlaneD);
            if (face.Visible) {
                Canvas.Line(E1, H1, E2, H2);
                AddElevPickLine(Segs, E1, H1, E2, H2, cElevRoofFaceBase + i);
            }
            if (pitch.Visible) DrawRoofPitchMark(Canvas, pitch, Param.Scale, E1, H1, E2, H2);
        }
    }
}
