#pragma once

// The dialogs of the new-project flow as the editor shows them: owner,
// building information and opening maker here; the machine, environment,
// grid-axis and joint settings dialogs belong to the settings windows above
// the editor, which the program installs into the slots.

#include <functional>
#include <string>

#include "project/new_project.h"

class QWidget;

class TEditorNewProjectDialogs : public TNewProjectDialogs {
public:
    explicit TEditorNewProjectDialogs(QWidget* Owner) : fOwner(Owner) {}

    std::function<void()> MachineSettings;
    std::function<void(const std::string& IniFile)> EnvironmentSettings;
    std::function<void()> GridAxes;
    std::function<void()> JointSettings;

    bool AskOwner(std::string& ProjectName) override;
    bool AskBuildingInfo(const std::string& ProjectName) override;
    void AskOpeningMaker() override;
    void AskMachineSettings() override;
    void AskEnvironmentSettings(const std::string& IniFile) override;
    void AskGridAxes() override;
    void AskJointSettings() override;

private:
    QWidget* fOwner;
};
