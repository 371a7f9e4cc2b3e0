#pragma once

// The open project: its folder (gDataDir), the settings files named after it
// (gIniFile, gIniSFile), what its load left behind and the files of it that
// no writer may replace (platform/write_guard.h). Only these calls change
// them, so they always name one folder: a save under another name and a
// rename carry every one of them to the new folder. The project's files are
// named here too, never put together from gDataDir by hand.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/types.h"

// The files of a project that a load can lose.
enum class TProjectPart : uint8_t {
    BuildingInfo,   // BUILD.DAT: the storeys and their heights
    Settings,       // DataWork.ini: makers, machine, calculation route and settings
    Plan,           // PlanData.prs
    Roof,           // RoofData.prs
    Soffits,        // Nktn.prs
    Joints,         // KanaData.prs: joints, hardware, bolts
    Identifiers,    // FixID.ini: the load stops there, results and conversion unread
    CalcResults,    // Keisan.dat
    CalcSettings,   // 構造計算用設定.ini
    Environment,    // 環境.ini
    JointSettings,  // 仕口設定.ini
    OtherStep,      // a step of the load that names no file (conversion, derived members)
};
inline constexpr int cProjectPartCount = 12;

// One file (or step) the load did not take in whole, and its line.
struct TProjectLoss {
    TProjectPart Part = TProjectPart::OtherStep;
    std::string Line;  // CP932, as Problems holds it
};

// What the last load left behind.
struct TProjectLoadState {
    Integer PlanVersion = 0;
    Integer RoofVersion = 0;
    // Some file of the folder exists but was not loaded (or only in part).
    bool SaveBlocked = false;
    std::string Problems;  // one line per file that failed (CP932)
    std::vector<TProjectLoss> Lost;  // the same, by the file each names
    // Files written by a newer version, read as far as this one knows them:
    // the first save keeps each original beside it (NewerVersionKeepName).
    struct TNewerFile {
        std::string Name;  // file name in gDataDir
        Integer Version = 0;
    };
    std::vector<TNewerFile> NewerFiles;
};

// Another project taken in, or none with an empty folder: nothing of it is
// refused yet.
void OpenProjectFolder(const std::string& Folder);
// The same project, now in Folder: its settings files, its load state and
// every refused file go with it.
void MoveOpenProject(const std::string& Folder);
// Which project is open: it changes when another project (or none) is
// taken in, and a move to another folder keeps it, so what is kept for the
// open project outlives a save under another name.
uint64_t OpenProjectIdentity();

// Another project's folder, with its settings files, in place of the open
// one's while the switch lives (a level change or the joint settings of a
// project not open); the open one's names come back also when an exception
// leaves the scope. What the load left behind and the refused files stay.
class TOpenProjectSwitch {
public:
    explicit TOpenProjectSwitch(const std::string& Folder);
    ~TOpenProjectSwitch();
    TOpenProjectSwitch(const TOpenProjectSwitch&) = delete;
    TOpenProjectSwitch& operator=(const TOpenProjectSwitch&) = delete;
    // The folder switched to stays named when the switch ends.
    void Keep() { fKeep = true; }

private:
    std::string fDataDir, fIniFile, fIniSFile;
    bool fKeep = false;
};

// The file Name of the open project's folder; "" while none is open.
std::string OpenProjectFile(const std::string& Name);
// Its settings files, by what each holds.
std::string ProjectSettingsFile();       // DataWork.ini
std::string ProjectEnvironmentFile();    // 環境.ini
std::string ProjectJointSettingsFile();  // 仕口設定.ini
std::string ProjectCalcSettingsFile();   // 構造計算用設定.ini
std::string ProjectPanelSettingsFile();  // PanelSet.ini

TProjectLoadState& OpenProjectLoadState();
// The message a refused write of the file at Path gives (CP932).
using TRefusalText = std::function<std::string(const std::string& Path)>;
// Name is a file of the open project's folder.
void RefuseOpenProjectWrites(const std::string& Name, TRefusalText Message);
void AllowOpenProjectWrites(const std::string& Name);
// Forgets what the load left behind: its state and every refused file.
void ClearOpenProjectRefusals();
