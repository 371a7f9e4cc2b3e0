/*
 * Links the calculation's warning list and check list windows to the plan. Both windows are opened
 * on data owned by the editor core, and this object is registered as the target of their jumps. A
 * jump selects the storey first, then shows a single point on the plan.
 */
#include "editor/ui/keisan_result_binding.h"

#include "calc/check_list/check_list_model.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/ui/check_list_window.h"
#include "calc/ui/warning_list_window.h"
#include "calc/views/keisan_warning_list.h"
#include "editor/view/member_locate.h"
#include "editor/plan/plan_editor_core.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/key_guard.h"
#include "model/access/member_info.h"
#include "model/outlines/member_utilities.h"
#include "model/tables/element_kinds.h"
#include "platform/exceptions.h"

TEditorKeisanResults::TEditorKeisanResults(TPF900& Window) : fWindow(Window) {
    BindCoreResults();
    SetKeisanPlanJump(this);
}

void TEditorKeisanResults::BindCoreResults() {
    OpenWarningListForm(&fWindow, &fWindow.Core().Warnings());
    OpenCheckListForm(&fWindow, &fWindow.Core().Results());
}

TEditorKeisanResults::~TEditorKeisanResults() {
    // Withdrawn first, so no jump can reach this object while it is being destroyed.
    SetKeisanPlanJump(nullptr);
    DetachWarningList();
    DetachCheckListResults();
}

void TEditorKeisanResults::ProjectLoaded() {
    HideWarningListForm(1);
    HideCheckListForm(1);
}

void TEditorKeisanResults::ShowPlanPoint(uint8_t Storey, double X, double Y) {
    // Storey 0 keeps the storey now shown.
    if (Storey != 0) fWindow.SelectStorey(Storey);
    fWindow.ShowLocation(PlanPointLocation({X, Y}), IsKeyDown(VK_SHIFT));
}

void TEditorKeisanResults::ShowWarningOnPlan(const TKeisanWarning& W) {
    if (W.Storey != 0) fWindow.SelectStorey(W.Storey);
    // A warning without an element still switches the storey above, but marks no point.
    if (W.ElementId == -1) return;
    // LocateId wins when set: ElementId 12 with LocateId 40 locates 40, with LocateId -1 it
    // locates 12.
    const int32_t element = W.LocateId != -1 ? W.LocateId : W.ElementId;
    TBuzaiInfoRec info;
    try {
        FillMemberInfo(fWindow.Core().Building(), element, info);
    } catch (const Exception&) {
        return;  // the element is no longer in the model
    }
    if (info.Kind == kKindNoElement) return;
    // The middle of the member: ends (0, 0) and (364000, 0) give (182000, 0).
    TPoint2D centre{(info.P1.X + info.P2.X) / 2, (info.P1.Y + info.P2.Y) / 2};
    // Roof faces and soffits have an outline, not a line: its reference point.
    if (info.P1.X == 0 && info.P1.Y == 0 && info.P2.X == 0 && info.P2.Y == 0) centre = info.RefPoint;
    fWindow.ShowLocation(PlanPointLocation(centre), IsKeyDown(VK_SHIFT));
}
