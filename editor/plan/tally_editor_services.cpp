#include "editor/plan/tally_editor_services.h"

#include "editor/plan/member_info_refresh.h"
#include "model/services/edit_services.h"
#include "platform/progress.h"

std::string TEditorTallyServices::GetMemberNumberText(Integer OfsId) {
    try {
        return ModelMachining().MachiningNameOf(OfsId);
    } catch (const EServiceNotAvailable&) {
        return "";
    }
}

void TEditorTallyServices::UpdateMemberInfo() {
    std::unique_ptr<TProgressWindow> win = NewCommandProgressWindow();
    TProgressScope scope(*win, "部材情報更新中...", MemberInfoCount());
    // Lengths the machining cannot give stay as they are; the tally reads them.
    RefreshMemberInfo(win.get());
}
