/*
 * Turns a drawn outline and a base point into a layout of ceiling joists and hangers. The command
 * runs in two stages kept in TInpVar, because each event arrives as a separate call: first the
 * shared polygon input collects the outline, then the base point follows the cursor until a click.
 * That click looks up the room under the outline for a starting height, reads the page, translates
 * its answer into TPlaneFramingInput and runs the generation. Only a successful generation or a
 * step back returns the command to the outline stage.
 */
#include "commands/ceiling_underlay_commands.h"

#include <algorithm>

#include "commands/command_support.h"
#include "core/input_state.h"
#include "core/point_helpers.h"
#include "core/polygon_measures.h"
#include "core/step_fields.h"
#include "drawing/shape_input.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_record_fields.h"
#include "model/tables/level_heights.h"

namespace {

// The layout stage beside the polygon input's own counters: 0 outline,
// 1 base point.
uint8_t& Stage(TInpVar& V) { return V.Flag7; }
TPoint2D& BasePoint(TInpVar& V) { return V.Pt4; }

// Copies PolygonCount + 1 points, the last being the one that closes the outline, so a count of 4
// gives five points. The clamp leaves room for that extra point at the top of the array, and a
// negative count still yields one point.
std::vector<TPoint2D> Ring(TStepFields& S) {
    const int32_t n = std::clamp(S.PolygonCount, 0, TInpVar::cPointArraySize - 1);
    return std::vector<TPoint2D>(S.Vertices2.begin(), S.Vertices2.begin() + n + 1);
}

// Draws one line for P.X and one for P.Y, crossing at P. To move the guides, the caller draws them
// again at the old point before drawing the new ones, so it must still know the old point.
void DrawBaseGuides(TEditorServices& Form, TQPaintBox* Box, const TPoint2D& P) {
    auto guide = CommandGuide(Form, Box);
    TSegment2D s{};
    GridLineX(s, P.X);
    guide->Line(s.P1, s.P2);
    GridLineY(s, P.Y);
    guide->Line(s.P1, s.P2);
}

}  // namespace

// The first match in table order wins: an outline lying across two rooms gets the one with the
// lower index. Rooms of another storey or with fewer than three points are passed over.
int32_t FindRoomOverlapping(uint8_t Storey, const std::vector<TPoint2D>& Ring) {
    const auto& rooms = Model().Rooms;
    for (int32_t i = 1; i <= rooms.Count(); ++i) {
        const TRoomRec r = rooms[i];
        if (r.Floor != Storey || r.PointCount < 3) continue;
        std::vector<TPoint2D> pts;
        // At most 39 corners are taken, and the first is then repeated so that both outlines reach
        // Poly_Overlap closed.
        for (int32_t k = 0; k < r.PointCount && k < 39; ++k) pts.push_back(r.Outline[k]);
        pts.push_back(pts.front());
        if (Poly_Overlap(pts.data(), static_cast<int32_t>(pts.size()), Ring.data(),
                         static_cast<int32_t>(Ring.size())) != 0)
            return i;
    }
    return 0;
}

// Only translates values and neither reads nor changes the model; the caller supplies the base
// point and the grid module.
TPlaneFramingInput PlaneFramingInputOf(TOpeType Op, uint8_t Storey, const std::vector<TPoint2D>& Ring,
                                       const TPoint2D& Base, const TClplSitajiValues& V, double Module) {
    TPlaneFramingInput in;
    // The two exclusions leave both parts on for cOpClplSitaji_Inp, while _Inp1 drops the hangers
    // and _Inp2 the joists.
    in.Joists = Op != cOpClplSitaji_Inp2;
    in.Hangers = Op != cOpClplSitaji_Inp1;
    in.Storey = Storey;
    in.Polygon = Ring;
    in.Dir = V.Direction;
    // A slope ticked with both terms zero counts as level, and the slope fields then keep their
    // defaults. A slope of 3 over 10 gives D1 = 1000 and D2 = 300.
    if (V.Sloped && (V.Numerator != 0 || V.Denominator != 0)) {
        in.Oblique = 1;
        in.D1 = V.Denominator * 100;
        in.D2 = V.Numerator * 100;
        in.DirB = V.SlopeDirection;
    }
    auto section = [](const TMemberSizeRec& M) {
        return TFramingSection{M.Material, M.WidthCode, M.HeightCode, M.Width, M.Height};
    };
    in.EdgeJoist = section(V.EdgeJoist);
    in.Joist = section(V.Joist);
    in.Bearer = section(V.JoistBearer);
    in.Hanger = section(V.Hanger);
    in.SupportBeam = section(V.SupportBeam);
    in.HangerBearer = section(V.HangerBearer);
    in.JoistPitch = V.JoistPitch, in.BearerPitch = V.BearerPitch;
    in.HangerPitch = V.HangerPitch, in.HangerBearerPitch = V.HangerBearerPitch;
    in.Height = V.Height;
    in.BasePoint = Base;
    in.Inset = V.EndClearance;
    // The hanger-only layout takes the ceiling-or-soffit switch the other way.
    in.Byte1 = Op == cOpClplSitaji_Inp2 ? static_cast<Byte>(V.UnderlayKind == 0 ? 1 : 0) : V.UnderlayKind;
    in.Module = Module;
    return in;
}

uint8_t Cmd_CeilingUnderlayInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                                 uint8_t Floor, TInpVar& V, uint8_t& Shown) {
    if (Op != cOpClplSitaji_Inp && Op != cOpClplSitaji_Inp1 && Op != cOpClplSitaji_Inp2) return crNothing;
    TStepFields S(V);
    const TCommandPoint pt = CommandPointOf(Form, Box, Event);
    const TPoint2D p = SnapBySwitches(pt.Raw, pt.Snapped);
    if (Event == ceStart) S.VertexMax = 40;
    if (Stage(V) == 0) {
        auto guide = CommandGuide(Form, Box);
        const uint8_t r = PolygonVertexInput(*guide, Event, pt.Code, true, Shown, V, p);
        // Only result 1 means the outline is complete. The point that completed it serves as the
        // first base point, so the guides appear without waiting for a cursor move.
        if (r != 1) return crNothing;
        BasePoint(V) = p;
        Stage(V) = 1;
        DrawBaseGuides(Form, Box, p);
        return crNothing;
    }
    // The guides are drawn once here, not as an old and new pair, because the repainted plan no
    // longer shows the earlier ones.
    if (Event == ceRestart || Event == ceRepainted) {
        DrawBaseGuides(Form, Box, BasePoint(V));
        return crNothing;
    }
    switch (pt.Code) {
        case 0:
            // An unmoved cursor is skipped. Otherwise the first call must run before BasePoint
            // changes, since it has to hit the old guides exactly.
            if (!Pt_Near(p, BasePoint(V))) {
                DrawBaseGuides(Form, Box, BasePoint(V));
                BasePoint(V) = p;
                DrawBaseGuides(Form, Box, p);
            }
            return crNothing;
        case 1:
        case 9: {
            const std::vector<TPoint2D> ring = Ring(S);
            const int32_t room = FindRoomOverlapping(Floor, ring);
            TClplSitajiValues page;
            page.WithJoists = Op != cOpClplSitaji_Inp2;
            page.WithHangers = Op != cOpClplSitaji_Inp1;
            // The page opens with the ceiling height of the room found, else with the storey's CL
            // value. Outside storeys 1 to 5 there is no such value and it opens with 0.
            page.Height = room > 0 ? RoomCeilingHeight(Model().Rooms[room])
                                   : (Floor >= 1 && Floor <= 5 ? gBuildInfo.CL[Floor] : 0);
            const char* title = Op == cOpClplSitaji_Inp    ? "天井下地割付"
                                : Op == cOpClplSitaji_Inp1 ? "天井下地野縁割付"
                                                           : "天井下地吊木割付";
            // A cancelled page, like a failed generation below, leaves the stage at 1, so the
            // outline is kept and the base point can be clicked again.
            if (!CommandPanel(Form).ReadClplSitaji(PanelCallAtCursor(Form, title, false), page)) return crNothing;
            const TPlaneFramingInput in = PlaneFramingInputOf(Op, Floor, ring, BasePoint(V), page, Form.GridModule());
            if (!GeneratePlaneFraming(in)) return crNothing;
            Stage(V) = 0;
            return crModelChanged;
        }
        // Steps back to the outline. The guides are drawn over while BasePoint still holds their
        // place, and the stage is reset so that later events reach the polygon input again.
        case 3: {
            DrawBaseGuides(Form, Box, BasePoint(V));
            Shown = 0;
            Stage(V) = 0;
            // The outline opens again without its last point.
            auto guide = CommandGuide(Form, Box);
            PolygonVertexInput(*guide, 10, 128, true, Shown, V, p);
            return crNothing;
        }
        default: return crNothing;
    }
}

void InstallCeilingUnderlayCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_CeilingUnderlayInput", Cmd_CeilingUnderlayInput);
}
