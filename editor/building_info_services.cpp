/*
 * Switches the hardware masters to another metal maker while a project's joint settings are
 * written, and warns when changed storey heights leave placed members where they were.
 */
#include "editor/building_info_services.h"

#include "core/master_catalogue.h"
#include "core/program_paths.h"
#include "platform/dialogs.h"
#include "project/new_project.h"

namespace {

void ReloadHardwareMasters() {
    // With an empty path the masters keep what they last loaded.
    if (gMetalPath.empty()) return;
    for (auto* l : {gMastBeamMetal.get(), gMastColmMetal.get(), gMastApplMetal.get()})
        if (l) l->LoadFromFolder(gMetalPath);
}

}  // namespace

void TEditorBuildingInfoServices::ChangeMetalMaker(bool IsNew, const std::string& ProjectFolder,
                                                   const std::string& ProjectName, const std::string& MakerName) {
    // MakeProjectJointSettings runs while the path and masters are the new maker's. A new project
    // stays on them; for an existing one the kept path and its masters come back afterwards.
    std::string keptMetal = gMetalPath;
    gMetalPath = MakerName.empty() ? std::string() : gMetalDir + MakerName;
    ReloadHardwareMasters();
    MakeProjectJointSettings(IsNew, ProjectFolder, ProjectName, MakerName);
    if (!IsNew) {
        gMetalPath = keptMetal;
        ReloadHardwareMasters();
    }
}

void TEditorBuildingInfoServices::ApplyBuildingLevels(const std::string&, const std::array<Double, 7>& OldBL,
                                                      const std::array<Double, 7>& NewBL,
                                                      const std::array<Double, 6>& OldFL,
                                                      const std::array<Double, 6>& NewFL) {
    // Exact comparison: the slightest difference in any level brings the warning.
    if (OldBL == NewBL && OldFL == NewFL) return;
    MessageDlg("建物情報は保存しましたが、入力済みの部材の高さはまだ新しい階高に合わせて移動できません。\n"
               "部材の高さを確認してください。",
               mtWarning, {mbOK});
}
