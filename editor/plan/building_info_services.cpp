/*
 * Carries out two requests of the building information dialog. A change of maker swaps the global
 * metal path and reloads the hardware lists around the making of the joint settings; a change of
 * heights is renumbered and passed to ApplyLevelChanges.
 */
#include "editor/plan/building_info_services.h"

#include "core/masters/master_catalogue.h"
#include "core/paths/maker_paths.h"
#include "core/paths/program_paths.h"
#include "project/level_changes.h"
#include "project/new_project.h"

namespace {

// With an empty path the lists keep their contents; lists that do not exist are passed over.
void ReloadHardwareMasters() {
    if (gMetalPath.empty()) return;
    for (auto* l : {gMastBeamMetal.get(), gMastColmMetal.get(), gMastApplMetal.get()})
        if (l) l->LoadFromFolder(gMetalPath);
}

}  // namespace

void TEditorBuildingInfoServices::ChangeMetalMaker(bool IsNew, const std::string& ProjectFolder,
                                                   const std::string& ProjectName, const std::string& MakerName) {
    std::string keptMetal = gMetalPath;
    gMetalPath = MetalMakerFolder(MakerName);
    ReloadHardwareMasters();
    // Runs while the path and the lists belong to the new maker.
    MakeProjectJointSettings(IsNew, ProjectFolder, ProjectName, MakerName);
    if (!IsNew) {
        gMetalPath = keptMetal;
        // The lists have to follow the path back, or they would still hold the new maker's
        // hardware.
        ReloadHardwareMasters();
    }
}

bool TEditorBuildingInfoServices::ApplyBuildingLevels(const std::string& ProjectName,
                                                      const std::array<Double, 7>& OldBL,
                                                      const std::array<Double, 7>& NewBL,
                                                      const std::array<Double, 6>& OldFL,
                                                      const std::array<Double, 6>& NewFL, const TBuildInfoRec& NewInfo,
                                                      const std::function<void()>& WriteAlongside) {
    // The dialog numbers the heights from 1, the stored-project correction from 0.
    std::array<Double, 6> oldBL{}, newBL{};
    std::array<Double, 5> oldFL{}, newFL{};
    // Slot 0 of the dialog's arrays is dropped: OldBL[1] to OldBL[6] become oldBL[0] to oldBL[5].
    for (size_t i = 0; i < oldBL.size(); ++i) {
        oldBL[i] = OldBL[i + 1];
        newBL[i] = NewBL[i + 1];
    }
    for (size_t i = 0; i < oldFL.size(); ++i) {
        oldFL[i] = OldFL[i + 1];
        newFL[i] = NewFL[i + 1];
    }
    return ApplyLevelChanges(ProjectName, oldBL, newBL, oldFL, newFL, &NewInfo, WriteAlongside);
}
