/*
 * Places a reinforcement column against one side of an existing column in two clicks, then adds a
 * bolt record to each of the two. The first click picks and marks a column, pointer moves choose
 * the side, and the second click opens the panel and places the member. Between events the
 * progress lives in the command's TInpVar, seen through THokyoStep, and BandShown holds 255 while
 * the side arrow is up. The arrow is taken off by drawing it again, so it must go before the step,
 * side or base point changes.
 */
#include <array>
#include <cmath>

#include "commands/columns/column_edit_commands.h"
#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/operations/step_fields.h"
#include "drawing/params/rubber_bands.h"
#include "model/access/joint_store.h"
#include "model/generation/column_placement.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Byte kReinforcementType = 12;
constexpr Byte kReinforcementBolt = 63;
constexpr Integer kColumnBase = 6000000;

// Built afresh for each event over the same TInpVar; the accessors return references, so what one
// event writes the next one reads.
struct THokyoStep {
    explicit THokyoStep(TInpVar& V) : S(V) {}
    TStepFields S;
    uint8_t& Step() { return S.PointCount; }
    int32_t& Column() { return S.Pick1; }
    int32_t& Side() { return S.Side; }
    TPoint2D& Base() { return S.BasePoint; }
};

std::array<TPoint2D, 5> Outline(const TColmRec& C) {
    std::array<TPoint2D, 5> o{};
    PointMemberOutline(C.Pos, o, C.Width, C.Depth, C.Angle);
    return o;
}

void Select(BuildingModel& Building, int32_t I, bool On) {
    auto& t = Building.Columns;
    if (I < 1 || I > t.Count()) return;
    TColmRec r = t[I];
    r.Mark = On ? 1 : 0;
    t[I] = r;
}

// Pt_Angle gives radians; times 1800 / pi makes tenths of a degree, the unit ReinforcementFace
// takes. A pointer straight towards +y gives 900 and so face 1.
int FaceOfPointer(THokyoStep& U, const TPoint2D& P) {
    double a = Pt_Angle(U.Base().X, U.Base().Y, P.X, P.Y) * 1800 / kPi;
    if (a >= 3600) a -= 3600;
    return ReinforcementFace(a);
}

uint8_t DrawSideBand(TEditorServices& Form, TQPaintBox* Box, THokyoStep& U) {
    if (U.Step() != 1) return 0;
    TCanvas* c = Form.GetCanvas();
    auto& t = Form.Building().Columns;
    if (c && Box && U.Column() >= 1 && U.Column() <= t.Count()) {
        const double len = std::trunc(Form.GridModule() / 4);
        const TPoint2D tip = Pt_Polar(U.Base(), U.Side() * kPi / 2, len);
        DrawWorldLine(*c, *Box, U.Base().X, U.Base().Y, tip.X, tip.Y);
        DrawArrowHead(*c, *Box, U.Base(), tip, false);
        const auto o = Outline(t[U.Column()]);
        const size_t f = static_cast<size_t>(U.Side() & 3);
        DrawWorldLine(*c, *Box, o[f].X, o[f].Y, o[f + 1].X, o[f + 1].Y);
    }
    return 255;
}

// Needs Step, Column, Side and Base as they were when the band was drawn; with Step already 0
// DrawSideBand would draw nothing and the arrow would stay.
void EraseBand(TEditorServices& Form, TQPaintBox* Box, THokyoStep& U) {
    if (U.S.BandShown == 255) DrawSideBand(Form, Box, U);
    U.S.BandShown = 0;
}

uint8_t Place(TEditorServices& Form, TQPaintBox* Box, THokyoStep& U, uint8_t Floor) {
    auto& t = Form.Building().Columns;
    if (U.Column() < 1 || U.Column() > t.Count()) return crNothing;
    TPF301Reader* panel = Form.Panel();
    if (!panel) return crNothing;
    TReinforcementColumnValues v;
    v.Layer = Floor;
    v.HeadLayer = Floor + 1;
    if (!panel->ReadHokyoColm(PanelCallAtCursor(Form, "補強柱の入力"), v)) return crNothing;
    // Up to here a cancelled panel leaves step, mark and band as they are, so another click can
    // try again.
    EraseBand(Form, Box, U);
    const TColmRec picked = t[U.Column()];
    const auto o = Outline(picked);
    const double w = v.Member.Width;
    TPoint2D at = picked.Pos;
    double angle = picked.Angle;
    switch (U.Side()) {
        // The centre goes half the new width beyond the outline: with the picked edge at X 1052.5
        // and a width of 105 it lands at X 1105. Sides 1 and 3 do the same in Y and turn the
        // member to 900 tenths of a degree.
        case 0: at = {o[1].X + w / 2, picked.Pos.Y}; angle = 0; break;
        case 1: at = {picked.Pos.X, o[2].Y + w / 2}; angle = 900; break;
        case 2: at = {o[0].X - w / 2, picked.Pos.Y}; angle = 0; break;
        case 3: at = {picked.Pos.X, o[0].Y - w / 2}; angle = 900; break;
        default: break;
    }
    // The head must lie above the foot's floor: on floor 2 a head level of 2 or less becomes 3.
    const Byte head = v.HeadLevel > Floor ? v.HeadLevel : static_cast<Byte>(Floor + 1);
    const Integer placed =
        PlaceColumnOrStrut(Form.Building(), t.Count(), at, at, v.Member.Material, v.Member.WidthCode,
                           v.Member.HeightCode, v.Member.Width, v.Member.Height, angle, kReinforcementType, Floor, head,
                           v.FootWins, v.HeadWins, v.FootHeight, v.HeadHeight, 0, 0, 0, 0, 0, 0, false);
    // The picked column may have moved in the table when members were cut.
    Integer pickedIndex = 0;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].ID == picked.ID) pickedIndex = i;
    Select(Form.Building(), pickedIndex, false);
    if (placed == 0) return crNothing;
    static constexpr Byte kNewFace[] = {1, 2, 3, 0}, kPickedFace[] = {3, 0, 1, 2};
    const size_t side = static_cast<size_t>(U.Side() & 3);
    const std::array<Double, 4> values{v.BoltStart, v.BoltPitch, static_cast<Double>(v.BoltCount),
                                       static_cast<Double>(v.BoltCode)};
    const Integer number = NextFreeBoltNo(Form.Building());
    const TColmRec added = t[placed];
    // Both records carry one bolt number and the same values, one on each column. The picked
    // column is taken from the copy made before placement, since table indices may have shifted.
    AddBolt(Form.Building(), number, added.ID + kColumnBase, kNewFace[side], kReinforcementBolt, values, added.Pos);
    AddBolt(Form.Building(), number, picked.ID + kColumnBase, kPickedFace[side], kReinforcementBolt, values,
            picked.Pos);
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

// Adding 450 centres each face on its axis: 449 gives 0, 450 gives 1, and 3150 reaches 4, which
// the remainder turns back to 0.
int ReinforcementFace(double Angle10) { return static_cast<int>(std::floor((Angle10 + 450) / 900)) % 4; }

uint8_t Cmd_ReinforcementColumnInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                                     uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    if (Op != cOpHokyoColm_Inp) return crNothing;
    THokyoStep u(InpVar);
    if (Event == ceRestart) {
        u.S.BandShown = DrawSideBand(Form, Box, u);
        return crNothing;
    }
    if (Event == ceEnd) {
        EraseBand(Form, Box, u);
        if (u.Step() == 1) Select(Form.Building(), u.Column(), false);
        return crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int code = Form.PaintBoxBandRect(Box, Event, 0, p);
    auto& t = Form.Building().Columns;
    if (code == 1 && u.Step() == 0) {
        const Integer i = FindNearest_Columns(Form.Building(), p, Floor, 0, Form.PickDistance(), 0);
        if (i <= 0) return crNothing;
        const TColmRec c = t[i];
        Select(Form.Building(), i, true);
        u.Column() = i;
        u.Base() = c.Pos;
        u.Step() = 1;
        // Base must be set before the face is worked out and Step before the band is drawn, as
        // those calls read them.
        u.Side() = FaceOfPointer(u, p);
        u.S.BandShown = DrawSideBand(Form, Box, u);
        return crRedraw;
    }
    if (code == 0 && u.Step() == 1) {
        const int f = FaceOfPointer(u, p);
        // Nothing is redrawn while the pointer stays within the same quarter turn.
        if (f == u.Side()) return crNothing;
        EraseBand(Form, Box, u);
        u.Side() = f;
        u.S.BandShown = DrawSideBand(Form, Box, u);
        return crNothing;
    }
    if (code == 1 && u.Step() == 1) return Place(Form, Box, u, Floor);
    if (code == 3 && u.Step() == 1) {
        Select(Form.Building(), u.Column(), false);
        EraseBand(Form, Box, u);
        u.Step() = 0;
        return crRedraw;
    }
    return crNothing;
}
