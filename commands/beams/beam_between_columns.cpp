// A beam picked from column to column, its side chosen with the cursor.

#include <array>
#include <cmath>

#include "commands/beams/beam_foundation_commands.h"
#include "commands/lines/horizontal_member_input.h"
#include "core/operations/input_state.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/operations/step_fields.h"
#include "drawing/params/rubber_bands.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/generation/beam_placement.h"
#include "model/outlines/member_pair.h"
#include "model/picking/element_marks.h"
#include "model/picking/roof_face_at_point.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "platform/dialogs.h"
#include "commands/support/wall_column_support.h"

namespace {

// Lengths closer than this count as equal when the cursor's distance is compared with the centring
// zone.
constexpr double kEps = 1e-4;
// Half-width, in screen pixels, of the zone along the column line where the cursor means a centred
// beam. It is converted to a world length on each move, so the zone looks the same at every zoom.
constexpr double kSideBandPixels = 20;
const char* const kFloorRefused = "この階には入力できません";

// An address is the column table's base plus the record's own ID, not its index, so the two must
// not be exchanged.
Integer ColumnOfsID(BuildingModel& Building, Integer Index) {
    return OfsBaseValue(kBaseColumn) + Building.Columns[Index].ID;
}

// Index 0 or one past the table is ignored, so a pick that was never made can be passed here.
void MarkColumn(BuildingModel& Building, Integer Index, bool On) {
    if (Index > 0 && Index <= Building.Columns.Count())
        MarkElementNoRedraw(Building, ColumnOfsID(Building, Index), On ? 1 : 0);
}

// Slot 1 receives the line between the column centres before the call. Slots 0 and 2 are read
// afterwards as the lines of side -1 and +1, so a side maps to slot Side + 1. False when an index
// is out of range or the pair yields no lines.
bool PairLines(BuildingModel& Building, Integer C1, Integer C2, std::array<TSegment2D, 3>& Lines) {
    const BuildingModel& m = Building;
    if (C1 < 1 || C2 < 1 || C1 > m.Columns.Count() || C2 > m.Columns.Count()) return false;
    Lines[1] = {m.Columns[C1].Pos, m.Columns[C2].Pos};
    return MemberPairPolygon(Building, ColumnOfsID(Building, C1), ColumnOfsID(Building, C2), Lines, 2);
}

// The sign of the cross product AB x AP. With A (0,0) and B (10,0), P (5,3) gives 10 * 3 = 30, so
// 1; P (5,-3) gives -1; a point exactly on the line gives 0.
int SideOf(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    const double c = (B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X);
    if (c == 0) return 0;
    return c > 0 ? 1 : -1;
}

// The first storey level record of the floor wins; without one the answer falls back to record 1.
int32_t LevelRecordOf(BuildingModel& Building, uint8_t Floor) {
    const auto& grids = Building.Grids;
    for (int32_t i = 1; i <= grids.Count(); ++i) {
        const TGridRec g = grids[i];
        if (g.Kind == kLevelKindStorey && g.Floor == Floor) return i;
    }
    return 1;
}

// Answers 255 when the band was drawn and 0 when it was not, which is what BandShown stores.
// Erasing repeats this same drawing, so the points and the side must still hold the values it was
// drawn with.
uint8_t DrawBeamBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& InpVar) {
    TStepFields s(InpVar);
    TCanvas* c = Form.GetCanvas();
    if (s.PointCount != 2 || !c || !Box) return 0;
    DrawCrossMark(*c, *Box, s.Pt1.X, s.Pt1.Y);
    DrawCrossMark(*c, *Box, s.Pt2.X, s.Pt2.Y);
    const int side = s.Side < -1 ? -1 : (s.Side > 1 ? 1 : s.Side);
    const TSegment2D l = s.SideLine(side);
    DrawWorldLine(*c, *Box, l.P1.X, l.P1.Y, l.P2.X, l.P2.Y);
    return 255;
}

}  // namespace

Integer PlaceBeamBetweenColumns(BuildingModel& Building, Integer Column1, Integer Column2, int Side,
                                const TBeamInputValues& Values, uint8_t Floor) {
    // Checked first because Side + 1 indexes the three lines below.
    if (Side < -1 || Side > 1) return 0;
    std::array<TSegment2D, 3> lines{};
    if (!PairLines(Building, Column1, Column2, lines)) return 0;
    TSegment2D l = lines[static_cast<size_t>(Side + 1)];
    if (Side != 0) {
        // The beam's outer face on the columns' face line.
        const double half = DivTol(Values.Width, 2, 1e-11);
        const double len = std::hypot(l.P2.X - l.P1.X, l.P2.Y - l.P1.Y);
        // A line of no length has no normal; it stays where it is instead of dividing by zero.
        if (len > 0) {
            // Moves the line half a width along its normal, to the right of P1-P2 for side +1 and
            // to the left for -1. For a line along +X, width 120 and side +1 the shift is (0,
            // -60).
            const double nx = -(l.P2.Y - l.P1.Y) / len * (-Side * half), ny = (l.P2.X - l.P1.X) / len * (-Side * half);
            l = {{l.P1.X + nx, l.P1.Y + ny}, {l.P2.X + nx, l.P2.Y + ny}};
        }
    }
    const BuildingModel& m = Building;
    // The shifted line and the two column centres are both handed over, as the beam's own line and
    // its second pair of points.
    return PlaceBeam(Building, kKindBeam, TElementKindSet{1, 2, 15, 88, 89}, l.P1, l.P2, m.Columns[Column1].Pos,
                     m.Columns[Column2].Pos, Values.Material, Values.WidthCode, Values.HeightCode, Values.Kind, Floor,
                     Values.Width, Values.Height, Values.TopHeight, 0, 0, 0);
}

// PointCount is the state: 0 waits for the first column, 1 for the second, and at 2 the cursor
// chooses the side until a click reads the panel and places the beam.
uint8_t Cmd_BeamCentreToCentre(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                               uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    auto erase = [&] {
        if (s.BandShown == 255) DrawBeamBand(Form, Box, InpVar);
        s.BandShown = 0;
    };
    auto draw = [&] { s.BandShown = DrawBeamBand(Form, Box, InpVar); };
    if (Event == ceRestart) {
        s.BandShown = DrawBeamBand(Form, Box, InpVar);
        return crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
    if (code == 0) {
        if (Event != ceMove || s.PointCount != 2) return crNothing;
        const double band = Box ? Box->PixelToWorldLen(kSideBandPixels) : 0;
        const double d = DistancePointSegment(s.Pt1.X, s.Pt1.Y, s.Pt2.X, s.Pt2.Y, p.X, p.Y);
        // Inside the pixel zone the beam is centred (0); outside it the cross product decides
        // between -1 and +1.
        const int side = GreaterEps(d, band, kEps) ? SideOf(s.Pt1, s.Pt2, p) : 0;
        if (side != s.Side) {
            // The old band must go before Side changes, or the second drawing would follow another
            // line and leave the first on screen.
            erase();
            s.Side = side;
            draw();
        }
        return crNothing;
    }
    // Each step back gives up one pick, the latest first.
    if (code == 3) {
        if (s.PointCount == 1) {
            MarkColumn(Form.Building(), s.Pick1, false);
            s.PointCount = 0;
            return crRedraw;
        }
        if (s.PointCount == 2) {
            // Erased while PointCount is still 2, since DrawBeamBand draws nothing at any other
            // count.
            erase();
            MarkColumn(Form.Building(), s.Pick2, false);
            s.PointCount = 1;
            return crRedraw;
        }
        return crNothing;
    }
    if (code != 1 && code != 9) return crNothing;
    if (s.PointCount < 2 && Floor == 1) {
        MessageDlg(kFloorRefused, mtInformation, {mbOK});
        return crNothing;
    }
    const BuildingModel& m = Form.Building();
    if (s.PointCount == 0 || s.PointCount == 1) {
        const Integer c = FindNearest_Columns(m, p, Floor, 2, Form.PickDistance(), 0);
        if (c <= 0) return crNothing;
        if (s.PointCount == 0) {
            s.Pick1 = c;
            s.Pt1 = m.Columns[c].Pos;
            MarkColumn(Form.Building(), c, true);
            s.BandShown = 0;
            s.PointCount = 1;
            return crRedraw;
        }
        std::array<TSegment2D, 3> lines{};
        // A pair without lines leaves the first pick standing, so another second column can be
        // tried.
        if (!PairLines(Form.Building(), s.Pick1, c, lines)) return crNothing;
        // The three lines are kept in the step fields, so a cursor move only has to choose among
        // them.
        for (int i = -1; i <= 1; ++i) s.SetSideLine(i, lines[static_cast<size_t>(i + 1)]);
        s.Pick2 = c;
        s.Pt2 = m.Columns[c].Pos;
        MarkColumn(Form.Building(), c, true);
        s.Side = -1;
        s.PointCount = 2;
        // The redraw that shows the marks clears the band; event 7 draws it.
        return crRedraw;
    }
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
        return crNothing;
    }
    TBeamInputValues v;
    v.Level = Floor;
    v.MemberLevelRecord = LevelRecordOf(Form.Building(), Floor);
    Double roof = 0;
    // The roof is looked up at the first column only. The function given to the panel ignores its
    // argument and answers that one height.
    if (FindRoofFaceAtPoint(m, Floor, s.Pt1, 0, roof, 0) != 0) {
        v.WithRoofHeight = true;
        v.RoofHeight = [roof](double) { return roof; };
    }
    TPanelCall call;
    call.Caption = "梁の入力";
    call.Silent = Form.IsContinuous();
    const TPoint at = Form.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    // A panel that answers false keeps both picks and the side, so the next click can ask again.
    if (!panel->ReadBeamInput(call, v)) return crNothing;
    if (SectionSizesRefused(v.WidthCode, v.HeightCode, "梁", "梁の入力")) {
        erase();
        MarkColumn(Form.Building(), s.Pick1, false);
        MarkColumn(Form.Building(), s.Pick2, false);
        return crRedraw;
    }
    erase();
    const Integer n = PlaceBeamBetweenColumns(Form.Building(), s.Pick1, s.Pick2, s.Side, v, Floor);
    MarkColumn(Form.Building(), s.Pick1, false);
    MarkColumn(Form.Building(), s.Pick2, false);
    if (n <= 0) {
        MessageDlg(cNotPlacedMessage, mtInformation, {mbOK});
        return crStepReset;
    }
    // Continuous input becomes available only after a beam was placed; from then on IsContinuous
    // may make the panel call silent.
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}
