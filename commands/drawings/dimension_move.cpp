/*
 * Moves a dimension line and its group sideways. A click at step 0 searches for the nearest line
 * and posts ceIndexPicked; that event marks the group, holds its indexes as texts in V.Names and
 * goes to step 1. Pointer moves then only update the offset in V.Len1, and the next click applies
 * it to the held lines in one go, while the right button lets them go unchanged.
 */
#include "commands/drawings/dimension_move.h"

#include <string>
#include <vector>

#include "commands/support/command_support.h"
#include "core/shapes/dimension_lines.h"
#include "core/operations/input_state.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/edits/annotation_edits.h"
#include "model/tables/building_model.h"
#include "model/tables/plan_core_lists.h"
#include "platform/string_list.h"

namespace {

int32_t& PickIdx(TInpVar& V) { return V.Pick1; }
double& OfsDist(TInpVar& V) { return V.Len1; }
TPoint2D& CurPt(TInpVar& V) { return V.Pt1; }
TPoint2D& CurPt2(TInpVar& V) { return V.Pt2; }
// The indexes of the held lines, as texts.
TStringList& PickList(TInpVar& V) { return *V.Names; }

TList_Dimensions& Dimensions(BuildingModel& Building) { return *Building.CoreLists.Dimensions; }

std::vector<int32_t> HeldLines(TInpVar& V) {
    std::vector<int32_t> held;
    if (!V.Names) return held;
    // std::stoi throws on text that is no number, so the list may hold nothing but the indexes
    // written by the pick event.
    for (int i = 0; i < PickList(V).Count(); ++i) held.push_back(std::stoi(PickList(V).Strings(i)));
    return held;
}

// The signed distance of P from the picked line as drawn (left of start->end
// positive); 0 for a line of no length.
double PointerOffset(TEditorServices& Form, TInpVar& V, const TPoint2D& P) {
    const int32_t i = PickIdx(V);
    // Indexes count from 0 here, so a negative one means no line.
    if (i < 0 || i >= Dimensions(Form.Building()).Count()) return 0;
    TPoint2D a, b;
    Dimensions(Form.Building()).GetItem(i)->OffsetLine(Form.ScaleDenominator(), a, b);
    double side = 0, before = 0, after = 0;
    if (!Pt_LineRelPos(a.X, a.Y, b.X, b.Y, P.X, P.Y, side, before, after)) return 0;
    return side;
}

void ReleaseHeld(BuildingModel& Building, TInpVar& V) {
    for (int32_t i : HeldLines(V))
        if (i >= 0 && i < Dimensions(Building).Count()) Dimensions(Building).GetItem(i)->Mark = 0;
    if (V.Names) PickList(V).Clear();
}

}  // namespace

uint8_t Cmd_DimensionMove(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                          TInpVar& V, uint8_t& RubberShown) {
    // PickList dereferences Names, so the list must exist before any event is treated.
    if (!V.Names) V.Names = std::make_unique<TStringList>();
    if (Event == ceIndexPicked) {
        const int32_t picked = PickIdx(V);
        // The event counts only at step 0, so a pick arriving while lines are held cannot replace
        // them.
        if (V.Step != 0 || picked < 0 || picked >= Dimensions(Form.Building()).Count()) return crNothing;
        PickList(V).Clear();
        for (int32_t i : DimensionMoveGroup(Dimensions(Form.Building()), picked)) {
            PickList(V).Add(std::to_string(i));
            Dimensions(Form.Building()).GetItem(i)->Mark = 1;
        }
        CurPt(V) = Dimensions(Form.Building()).GetItem(picked)->P1;
        CurPt2(V) = Dimensions(Form.Building()).GetItem(picked)->P2;
        // The first offset is measured from the click point that was saved in Pt3 with the pick.
        OfsDist(V) = PointerOffset(Form, V, V.Pt3);
        RubberShown = 255;
        V.Step = 1;
        return crRedraw;
    }
    // Relies on the order of the event codes: those after ceRelease are not treated as pointer
    // events.
    if (Event > ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    if (V.Step == 0) {
        if (p.Code != 1) return crNothing;
        double distance = 0;
        const TPoint2D none{0, 0};
        BuildingModel& m = Form.Building();
        PickIdx(V) = Dimensions(m).FindNearest(m.LevelHeights, p.Raw, 0, 0, none, none, 0, distance,
                                               Form.ScaleDenominator(), Form.PickDistance(), Form.GetCurrentPattern());
        if (PickIdx(V) >= 0) {
            // Pt3 has to be set before the event is posted, because its handling reads it.
            V.Pt3 = p.Raw;
            Form.PostCommandEvent(ceIndexPicked);
        }
        return crNothing;
    }
    switch (p.Code) {
        case 0: {
            const double d = PointerOffset(Form, V, SnapBySwitches(Form.Building(), p.Raw, p.Snapped));
            if (!EqualEps(d, OfsDist(V), 1e-4)) OfsDist(V) = d;
            return crNothing;
        }
        case 1: {
            RubberShown = 0;
            const std::vector<int32_t> held = HeldLines(V);
            DimensionMoveApply(Dimensions(Form.Building()), held, OfsDist(V));
            PickList(V).Clear();
            return crModelChanged;
        }
        case 3:
            RubberShown = 0;
            V.Step = 0;
            // No line has been moved yet, so dropping the marks and the indexes is enough to
            // cancel.
            ReleaseHeld(Form.Building(), V);
            return crRedraw;
        default: return crNothing;
    }
}

void InstallDimensionMoveCommands(TCommandHandlerTable& Table) { Table.Install("Cmd_DimensionMove", Cmd_DimensionMove); }
