/*
 * Runs three of the dialogs over the owner window and turns their results into answers for the
 * flow. The other four steps only call an installed slot, and an empty slot makes its step do
 * nothing.
 */
#include "editor/ui/new_project_dialogs.h"

#include "project/ui/building_info_dialog.h"
#include "project/ui/opening_maker_dialog.h"
#include "project/ui/owner_dialog.h"

// ProjectName is written only when the dialog answers 1; otherwise it keeps the caller's value.
bool TEditorNewProjectDialogs::AskOwner(std::string& ProjectName) {
    TPF102 owner(fOwner);
    owner.LoadOwnerInfo();
    if (owner.Execute(0) != 1) return false;
    ProjectName = owner.ProjectName();
    return true;
}

bool TEditorNewProjectDialogs::AskBuildingInfo(const std::string& ProjectName) {
    TPF105 info(fOwner);
    return info.Execute(true, 0, ProjectName) == 1;
}

void TEditorNewProjectDialogs::AskOpeningMaker() {
    // With no entries to choose from, the dialog is not run.
    TPF106 maker(fOwner);
    if (maker.HasEntries()) maker.Execute();
}

void TEditorNewProjectDialogs::AskMachineSettings() {
    if (MachineSettings) MachineSettings();
}

void TEditorNewProjectDialogs::AskEnvironmentSettings(const std::string& IniFile) {
    if (EnvironmentSettings) EnvironmentSettings(IniFile);
}

void TEditorNewProjectDialogs::AskGridAxes() {
    if (GridAxes) GridAxes();
}

void TEditorNewProjectDialogs::AskJointSettings() {
    if (JointSettings) JointSettings();
}
