/*
 * Ties the error check to the plan editor in both directions. The constructor registers a roof
 * kind query, a settings reload and this object as plan services, then opens the list window on
 * the lists held here; the destructor undoes this. Commands from the main window reach the list
 * through ErrorListForm() and do nothing while it returns null. A picked error comes back to be
 * turned into a plan location, with member geometry read from the editor's building through two
 * callbacks.
 */
#include "editor/ui/error_list_binding.h"

#include <array>
#include <span>
#include <vector>

#include "core/settings/environment_globals.h"
#include "core/shapes/point_helpers.h"
#include "editor/plan/editor_settings.h"
#include "editor/plan/member_info_refresh.h"
#include "editor/view/member_locate.h"
#include "editor/plan/plan_editor_core.h"
#include "editor/ui/plan_editor_window.h"
#include "errorcheck/error_data.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_list.h"
#include "errorcheck/ui/error_list_window.h"
#include "geometry/key_guard.h"
#include "model/access/element_address.h"
#include "model/access/member_access.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/member_utilities.h"
#include "model/services/edit_services.h"
#include "platform/dialogs.h"
#include "platform/progress.h"

namespace {

// On false, for an id of zero or below or one that does not resolve, Line is left as it was.
bool MemberLine(const BuildingModel& Building, int32_t OfsId, TSegment2D& Line) {
    if (OfsId <= 0 || ResolveMemberId(Building, OfsId) == 0) return false;
    GetMemberLine(Building, OfsId, Line);
    return true;
}

bool MemberOutlineEdges(const BuildingModel& Building, int32_t OfsId, std::vector<TSegment2D>& Edges) {
    TSegment2D line;
    if (!MemberLine(Building, OfsId, line)) return false;
    Double w = 0, d = 0, angle = 0;
    GetMemberSectionAngle(Building, OfsId, w, d, angle);
    // Five points make four edges, ring[0]-ring[1] to ring[3]-ring[4], so the outline closes only
    // when the fifth point repeats the first.
    std::array<TPoint2D, 5> ring{};
    // Coinciding ends give no direction, so the outline is then built around the point from w, d
    // and angle; otherwise the line and w are enough.
    if (Pt_IsNear(line.P1, line.P2)) PointMemberOutline(line.P1, std::span<TPoint2D>(ring), w, d, angle);
    else MemberOutline(line.P1, line.P2, w, std::span<TPoint2D>(ring), 0, 0);
    Edges.clear();
    for (int i = 0; i < 4; ++i) Edges.push_back({ring[i], ring[i + 1]});
    return true;
}

Integer RoofSpecInUse() { return gRoofClearance.RoofSpec; }

}  // namespace

TEditorErrorCheck::TEditorErrorCheck(TPF900& Window)
    : fWindow(Window), fLists(std::make_unique<TList_ErrorData>()) {
    SetErrorRoofSpecQuery(RoofSpecInUse);
    SetEnvErrorReload(ReloadErrorEnv);
    SetErrorPlanServices(this);
    // Comes last, so the hooks are in place before the window opens.
    ShowErrorListForm(&Window, fLists.get());
}

TEditorErrorCheck::~TEditorErrorCheck() {
    DetachErrorList();
    SetErrorPlanServices(nullptr);
    SetEnvErrorReload(nullptr);
    SetErrorRoofSpecQuery(nullptr);
}

void TEditorErrorCheck::ProjectLoaded() {
    // Empties the list object but keeps it, because the window holds its raw pointer.
    fLists->ClearAll();
    HideErrorListForm();
}

void TEditorErrorCheck::ShowList() {
    TEF000* form = ErrorListForm();
    if (!form) return;
    // 全加工図 stays hidden: the machining drawings are not part of the
    // program yet.
    form->ShowPage(false, cJikuErrorPage);
    form->show();
    form->raise();
    form->activateWindow();
}

void TEditorErrorCheck::SearchAndShowList() {
    TEF000* form = ErrorListForm();
    if (!form) return;
    form->ShowPage(false, cJikuErrorPage);
    form->btnReAutoJiku1Click(0);
    ShowList();
}

const BuildingModel& TEditorErrorCheck::Building() const { return fWindow.Core().Building(); }

void TEditorErrorCheck::RefreshSearchedPlan() {
    std::unique_ptr<TProgressWindow> win = NewCommandProgressWindow();
    TProgressScope scope(*win, "部材情報更新中...", MemberInfoCount());
    // A non-empty text is what the refresh could not find, shown as a warning.
    if (const std::string missing = RefreshMemberInfo(win.get()); !missing.empty())
        MessageDlg(missing, mtWarning, {mbOK});
}

void TEditorErrorCheck::ShowErrorOnPlan(const TErrorData& E) {
    // The storey is switched first, so the location is shown on the error's own storey.
    fWindow.SelectStorey(E.Floor);
    TLocateError e;
    e.Kind = E.Kind;
    e.MemberId = E.Member;
    e.Point = E.Point;
    e.Tag = E.Floor;
    e.Value = E.Value;
    for (int i = 0; i < E.Items.Count(); ++i) e.References.push_back(E.Items[i]);
    // The list was checked on the editor's building.
    const BuildingModel& building = Building();
    auto line = [&](int32_t Id, TSegment2D& Line) { return MemberLine(building, Id, Line); };
    auto outline = [&](int32_t Id, std::vector<TSegment2D>& Edges) { return MemberOutlineEdges(building, Id, Edges); };
    fWindow.ShowLocation(PlanErrorLocation(e, line, outline), IsKeyDown(VK_SHIFT));
}

void TEditorErrorCheck::ShowAllMachiningDrawings() {
    throw EServiceNotAvailable("加工図はまだ組み込まれていないため、全加工図を表示できません。");
}
