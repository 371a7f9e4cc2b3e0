#pragma once

// A new project, and the per-project settings files an opened project needs.
// The dialogs belong to the ui layers and to folders above this one; they are
// reached through TNewProjectDialogs, which the program installs.

#include <functional>
#include <string>
#include <string_view>

#include "platform/sysutils.h"

class TNewProjectDialogs {
public:
    virtual ~TNewProjectDialogs() = default;
    // Owner information in new mode (TPF102); its OK has made gDataPath +
    // name with its marker file. False when not confirmed.
    virtual bool AskOwner(std::string& ProjectName) = 0;
    // Building information for a new project (TPF105, lock level 0).
    virtual bool AskBuildingInfo(const std::string& ProjectName) = 0;
    // The opening maker (TPF106), when it has any maker to offer.
    virtual void AskOpeningMaker() = 0;
    // Machine settings (TKF003), which cannot be cancelled here.
    virtual void AskMachineSettings() = 0;
    // Environment settings (TKF001) writing IniFile.
    virtual void AskEnvironmentSettings(const std::string& IniFile) = 0;
    // Grid axes (TPF306); the default axes when not confirmed.
    virtual void AskGridAxes() = 0;
    // Joint settings (TKF002), which cannot be cancelled here; OK writes gIniSFile.
    virtual void AskJointSettings() = 0;
};
void InstallNewProjectDialogs(TNewProjectDialogs* Dialogs);  // not owned

// The whole new-project flow; true when the new project is the open one.
// NoProject is called when the flow is abandoned after the folder was made.
// Without installed dialogs nothing is made and the result is false.
bool CreateNewProject(const std::function<void()>& NoProject);

// Creates the open project's missing 環境.ini (environment dialog; then,
// without a plan file, the grid axes and an empty plan file) and copies the
// master folder's 構造計算用設定.ini when the project has none.
void EnsureProjectIniFiles();
// The shipped 構造計算用設定.ini (of the master folder, else of the
// calculation's settings folder); empty when there is none.
std::string ShippedKeisanSettingsFile();
// Writes the open project's 構造計算用設定.ini whole from the shipped
// settings, the defaults for what they lack. Raises when it cannot be written.
void WriteShippedKeisanSettings();
// Asks for the joint settings when the open project has no 仕口設定.ini.
void EnsureJointSettings();
// Also reloads the beam, column and appliance hardware masters: from the
// maker being set up while the dialog is open, afterwards from gMetalPath.
void MakeProjectJointSettings(bool IsNew, const std::string& Folder, const std::string& Name,
                              const std::string& MakerFolder);
// The opening master of gOpenMaker from the master folder's Open folder
// (empty without a maker).
void ReloadOpeningMaster();
// Why the project's opening maker Name (DataWork.ini [開口] メーカー) gives
// no master: not one file name, or no such file in the Open folder; "" for
// the empty name (no maker chosen) and for a master that is there. The
// openings' names are rows of that master and would read as empty.
std::string OpeningMakerMissingText(const std::string& Name);

// The newest of BUILD.DAT, PlanData.prs, KanaData.prs, RoofData.prs and
// 環境.ini; now when the folder is empty or holds none of them.
TDateTime GetProjectLastModified(std::string_view Folder);
// As "2024/03/05 14:07".
std::string FormatProjectDate(std::string_view Folder);
