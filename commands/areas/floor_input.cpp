// Floor panels over rectangles and rectangular floor openings.

#include "commands/areas/floor_input.h"

#include <cmath>
#include <vector>

#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/shapes/point_helpers.h"
#include "core/operations/step_fields.h"
#include "drawing/params/rubber_bands.h"
#include "drawing/params/shape_input.h"
#include "geometry/tolerance.h"
#include "model/generation/floor_boards.h"
#include "model/generation/floor_openings.h"
#include "model/outlines/floor_panel_tongues.h"
#include "model/outlines/member_line_helpers.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"

namespace {

// Turns mouse events into floor boards laid over dragged rectangles, and into rectangular floor
// openings placed by one point or by two corners. Each command is called once per event and keeps
// its progress in TInpVar through TStepFields, where PointCount selects the current step and
// BandShown says whether the preview is on screen. Previews are drawn in XOR, so the same drawing
// call both shows and erases them. Once the geometry is complete, a panel page supplies the
// remaining values, the model is changed and crModelChanged is returned; other events, and a page
// that is not accepted, return crNothing.
constexpr double kEps = 1e-4;

// ------------------------------------------------------------ floor panels

class TFloorPanelInput {
public:
    TFloorPanelInput(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, uint8_t Floor, TInpVar& V)
        : F(Form), B(Box), Op(Op), Floor(Floor), V(V), S(V) {}
    uint8_t Run(uint8_t Event);

private:
    // A horizontal and a vertical line through the base point across the view.
    void BaseLines() {
        TCanvas* c = F.GetCanvas();
        // Only Rect3 has a base point to show, so callers may call this for Rect2 too and nothing
        // is drawn.
        if (!c || !B || Op != cOpFlpl_Rect3) return;
        const double x0 = B->PixelToWorldX(0), x1 = B->PixelToWorldX(B->Width());
        const double y0 = B->PixelToWorldY(0), y1 = B->PixelToWorldY(B->Height());
        // A second call with the same BasePoint and view erases the lines, so BasePoint must not
        // change between drawing and erasing.
        DrawXorLine(*c, *B, TColor(0), x0, S.BasePoint.Y, x1, S.BasePoint.Y);
        DrawXorLine(*c, *B, TColor(0), S.BasePoint.X, y0, S.BasePoint.X, y1);
    }
    uint8_t Confirm();

    TEditorServices& F;
    TQPaintBox* B;
    TOpeType Op;
    uint8_t Floor;
    TInpVar& V;
    // Works on V, so the step state outlives this object, which is built anew for every event.
    TStepFields S;
};

uint8_t TFloorPanelInput::Run(uint8_t Event) {
    const TCommandPoint pt = CommandPointOf(F, B, Event);
    const TPoint2D snapped = SnapBySwitches(F.Building(), pt.Raw, pt.Snapped);
    // Rect2 has no base point step and goes straight to the rectangles.
    if (Op == cOpFlpl_Rect2 && S.PointCount == 0) S.PointCount = 1;
    if (S.PointCount == 0) {
        if (Event == ceRestart) {
            // Erases the old lines if they are shown, then draws them, so they end up visible in
            // both cases.
            if (S.BandShown) BaseLines();
            BaseLines();
            S.BandShown = 255;
        } else if (pt.Code == 0 && Event == ceMove) {
            if (!EqualEps(snapped.X, S.BasePoint.X, kEps) || !EqualEps(snapped.Y, S.BasePoint.Y, kEps) ||
                S.BandShown == 0) {
                // The old lines must be erased before BasePoint moves; afterwards they would be
                // drawn at the new place and the old ones would remain.
                if (S.BandShown) BaseLines();
                S.BasePoint = snapped;
                BaseLines();
                S.BandShown = 255;
            }
        } else if (pt.Code == 1) {
            // From here BandShown belongs to the rectangle band of MultiRectInput. The click takes
            // no position of its own: BasePoint stays where the last move put it.
            S.BandShown = 0;  // the lines stay on screen
            S.PointCount = 1;
        }
        return crNothing;
    }
    auto guide = CommandGuide(F, B);
    if (Event == ceRestart) {
        BaseLines();
        MultiRectInput(*guide, Event, 128, S.BandShown, V, snapped);
        return crNothing;
    }
    TPoint2D corner = pt.Snapped;
    if (pt.Code != 128) SnapCornerToMemberLines(pt.Raw, snapped, corner);
    const uint8_t r = MultiRectInput(*guide, Event, pt.Code, S.BandShown, V, corner);
    if (r == 3 && Op == cOpFlpl_Rect3) {
        // Back to the base point step. The base lines are still on screen, so BandShown is set
        // again to let the next move erase them.
        S.PointCount = 0;
        S.BandShown = 255;
    }
    return r == 128 ? Confirm() : uint8_t{crNothing};
}

uint8_t TFloorPanelInput::Confirm() {
    TFloorPanelValues v;
    v.LevelLabel = Floor == 1 ? "土台天から下端" : "梁天から下端";
    v.Panel.Material = v.Panel.WidthCode = v.Panel.HeightCode = -1;
    if (!CommandPanel(F).ReadFlplRect3(PanelCallAtCursor(F, "床の入力"), v)) return crNothing;
    // Patterns up to 3 give direction 1, higher ones direction 2. The layout is chosen separately
    // below: pattern 5, for example, gives direction 2 and rows with a last argument of 2, while
    // pattern 6 gives direction 2 and columns.
    const uint8_t direction = v.Pattern <= 3 ? 1 : 2;
    TFloorBoardSpec spec;
    spec.Floor = Floor;
    spec.Z = v.Height;
    spec.Width = v.Panel.Width;
    // The page's panel height is the board's length in plan, and HeightCode likewise becomes
    // LengthCode.
    spec.Length = v.Panel.Height;
    spec.Thickness = v.Thickness;
    spec.Material = v.Panel.Material;
    spec.WidthCode = v.Panel.WidthCode;
    spec.LengthCode = v.Panel.HeightCode;
    spec.ThicknessCode = v.ThicknessCode;
    spec.Tongue = v.Tongue ? 1 : 0;
    spec.South = v.Clearances[0];
    spec.East = v.Clearances[1];
    spec.North = v.Clearances[2];
    spec.West = v.Clearances[3];
    spec.UseBase = Op == cOpFlpl_Rect3;
    spec.Base = S.BasePoint;
    spec.Direction = direction;
    std::vector<TBoardRect> rects;
    for (const TSegment2D& r : InputRectangles(V)) rects.push_back({r.P1, r.P2});

    BuildingModel& m = F.Building();
    // Floors is indexed from 1, so the boards added by the layout are before + 1 up to the new
    // Count.
    const int32_t before = m.Floors.Count();
    if (v.Pattern == 2 || v.Pattern == 6) LayFloorPanelsByColumns(m, rects, spec);
    else LayFloorPanelsByRows(m, rects, spec, v.Pattern == 3 || v.Pattern == 5 ? 2 : 1);
    if (v.Tongue) {
        for (int32_t i = before + 1; i <= m.Floors.Count(); ++i) {
            // This is a copy for reading; the new TongueState has to be written through
            // m.Floors[i].
            const TFlplRec p = m.Floors[i];
            if (p.Direction > 3) continue;
            const int code =
                CheckFlplMaterial(m, i, p.Layout1, p.Layout2, p.Attr222, p.Attr238, m.LevelHeight(p.Floor) + p.Z,
                                  p.Direction, static_cast<Byte>(FlplAheadSide(p.Direction)), p.TongueState, 1);
            if (code == 3 || code == 6) m.Floors[i].TongueState = 1;
        }
    }
    if (m.Floors.Count() > before) {
        // Older panels touching the new area in its level range update their edges.
        const TFlplRec last = m.Floors[m.Floors.Count()];
        // The last board stands for the whole batch, since one spec supplied height and thickness.
        // With a level height of 500, Z 0 and thickness 12, the range is 500 to 512.
        const double bottom = m.LevelHeight(last.Floor) + last.Z, top = bottom + last.Thickness;
        if (last.Direction <= 3)
            for (const TBoardRect& r : rects)
                RecheckTonguesAroundRect(m, before, last.Direction, last.TongueState, r.C1, r.C2, bottom, top);
    }
    // Reached only after the page was accepted; when it is not, Confirm returns earlier and leaves
    // these fields as they are.
    S.PointCount = 0;
    S.PickFlag = 0;
    S.VertexCount = 0;
    return crModelChanged;
}

// ------------------------------------------------------------ floor openings

void PlaceOpeningFromPage(BuildingModel& Building, uint8_t Floor, const TPoint2D& Point, const TFloorOpeningValues& V) {
    const TPoint2D lo = FloorOpeningOrigin(Point, V.MoveX, V.MoveY, V.Corner, V.Width, V.Depth);
    TPoint2D outline[5];
    // The outline array has five slots, but the opening is placed with a count of four corners.
    RectOutline(lo, {lo.X + V.Width, lo.Y + V.Depth}, outline, true);
    PlaceFloorOpening(Building, lo, Floor, 0, outline, 4, "", V.Height, V.Depth, V.Width);
}

void Cross(TEditorServices& F, TQPaintBox* B, const TPoint2D& P) {
    if (TCanvas* c = F.GetCanvas(); c && B) DrawCrossMark(*c, *B, P.X, P.Y);
}

// Grid2's band: crosses at both corners and, once they span, the rectangle.
void Grid2Band(TEditorServices& F, TQPaintBox* B, TStepFields& S) {
    Cross(F, B, S.Pt1);
    // Before the first corner is fixed the band is a single cross. What is drawn depends on
    // PointCount, so a band must be erased before PointCount changes.
    if (S.PointCount == 0) return;
    Cross(F, B, S.Pt2);
    if (TCanvas* c = F.GetCanvas(); c && B) DrawXorRect(*c, *B, S.Pt1.X, S.Pt1.Y, S.Pt2.X, S.Pt2.Y);
}

}  // namespace

// Shifts the point, then steps back from the given corner to the one with the lowest X and Y.
// Corner 0 is that corner itself, 1 has the high X, 2 both high, 3 the high Y. Point (1000, 2000)
// without shift, corner 2, width 600 and depth 900 gives (400, 1100).
TPoint2D FloorOpeningOrigin(const TPoint2D& Point, double ShiftX, double ShiftY, uint8_t Corner, double Width,
                            double Depth) {
    TPoint2D p{Point.X + ShiftX, Point.Y + ShiftY};
    if (Corner == 1 || Corner == 2) p.X -= Width;
    if (Corner == 2 || Corner == 3) p.Y -= Depth;
    return p;
}

// Tells which corner of the rectangle First is, in the numbering of FloorOpeningOrigin. First
// (1000, 2000) and Second (400, 1100) give 2. Equal coordinates count as First being on the high
// side.
uint8_t DraggedOpeningCorner(const TPoint2D& First, const TPoint2D& Second) {
    const bool left = First.X < Second.X, below = First.Y < Second.Y;
    if (left) return below ? 0 : 3;
    return below ? 1 : 2;
}

uint8_t Cmd_FloorPanelRectInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                                uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    TFloorPanelInput input(Form, Box, Op, Floor, InpVar);
    return input.Run(Event);
}

uint8_t Cmd_FloorOpeningGrid1(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                              uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    if (Event == ceRestart) {
        // PointCount is 1 here only while the page is being read, so the cross is redrawn only
        // during that time.
        if (s.PointCount != 0) {
            if (s.BandShown) Cross(Form, Box, s.Pt1);
            Cross(Form, Box, s.Pt1);
            s.BandShown = 255;
        }
        return crNothing;
    }
    const TCommandPoint pt = CommandPointOf(Form, Box, Event);
    if (pt.Code != 1) return crNothing;
    s.Pt1 = s.Pt3 = pt.Snapped;
    s.PointCount = 1;
    Cross(Form, Box, s.Pt1);
    s.BandShown = 255;
    TFloorOpeningValues v;
    v.ReferenceX = s.Pt1.X;
    v.ReferenceY = s.Pt1.Y;
    v.Fill = false;
    const bool ok = CommandPanel(Form).ReadFlopGrid1(PanelCallAtCursor(Form, "床開口の入力", false), v);
    // Reset before the result is checked, so a page that is not accepted also returns to waiting
    // for a point.
    s.PointCount = 0;
    if (!ok) return crNothing;
    PlaceOpeningFromPage(Form.Building(), Floor, s.Pt1, v);
    return crModelChanged;
}

uint8_t Cmd_FloorOpeningGrid2(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                              uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    if (Event == ceRestart) {
        if (s.BandShown) Grid2Band(Form, Box, s);
        Grid2Band(Form, Box, s);
        s.BandShown = 255;
        return crNothing;
    }
    const TCommandPoint pt = CommandPointOf(Form, Box, Event);
    const TPoint2D p = pt.Snapped;
    auto erase = [&] {
        if (s.BandShown) Grid2Band(Form, Box, s);
        s.BandShown = 0;
    };
    if (s.PointCount == 0) {
        if (pt.Code == 0 && Event == ceMove) {
            if (!Pt_IsNear(p, s.Pt1) || s.BandShown == 0) {
                erase();
                s.Pt1 = s.Pt2 = p;
                Grid2Band(Form, Box, s);
                s.BandShown = 255;
            }
        } else if (pt.Code == 1) {
            // Erase while PointCount is still 0, matching the single cross that was drawn. Pt1
            // keeps the position of the last move.
            erase();
            s.PointCount = 1;
        }
        return crNothing;
    }
    if (pt.Code == 0 && Event == ceMove) {
        // The corners must differ in both X and Y; otherwise Pt2 and the previous band stay as
        // they were.
        const bool spans = !EqualEps(p.X, s.Pt1.X, kEps) && !EqualEps(p.Y, s.Pt1.Y, kEps);
        if (spans && (!Pt_IsNear(p, s.Pt2) || s.BandShown == 0)) {
            erase();
            s.Pt2 = p;
            Grid2Band(Form, Box, s);
            s.BandShown = 255;
        }
        return crNothing;
    }
    if (pt.Code == 3) {
        erase();
        s.PointCount = 0;
        return crNothing;
    }
    // Pt2 equals Pt1 until a move has spanned a rectangle, so a second click without such a move
    // is ignored.
    if (pt.Code != 1 || Pt_Near(s.Pt2, s.Pt1)) return crNothing;
    TFloorOpeningValues v;
    v.ReferenceX = s.Pt1.X;
    v.ReferenceY = s.Pt1.Y;
    // Unlike the one-point command, the page is given the size and corner taken from the drag.
    v.Fill = true;
    v.Width = std::fabs(s.Pt2.X - s.Pt1.X);
    v.Depth = std::fabs(s.Pt2.Y - s.Pt1.Y);
    v.Corner = DraggedOpeningCorner(s.Pt1, s.Pt2);
    // If the page is not accepted, PointCount stays 1 and the second corner can be chosen again.
    if (!CommandPanel(Form).ReadFlopGrid1(PanelCallAtCursor(Form, "床開口の入力", false), v)) return crNothing;
    PlaceOpeningFromPage(Form.Building(), Floor, s.Pt1, v);
    s.PointCount = 0;
    return crModelChanged;
}
