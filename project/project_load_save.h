#pragma once

// Load and save of a whole project: plan, roof, joint data, identifier
// counters and calculation results of gDataDir.
//
// A load that fails or is only partial marks the project so that saving
// cannot write the damaged model over the good files on disk; saving then
// refuses with a message until another project is loaded or made.

#include <functional>
#include <string>
#include <vector>

#include "core/paths/open_project.h"
#include "platform/types.h"

class BuildingModel;

class TStringList;

// The calculation results (Keisan.dat) belong to calc/, which lies above
// this folder: calc installs this at start-up. Without it the results are
// neither read nor written and the file on disk is left alone.
class IProjectCalcResults {
public:
    virtual ~IProjectCalcResults() = default;
    virtual void Clear() = 0;
    // False when the folder's file exists but could not be read (the
    // results then count as not calculated). Results calculated on another
    // plan than Plan are said and count as not calculated too.
    virtual bool LoadFromProject(const std::string& Folder, const BuildingModel& Plan) = 0;
    // Raises on a write failure.
    virtual void SaveToProject(const std::string& Folder) = 0;
};
void InstallProjectCalcResults(IProjectCalcResults* Results);
IProjectCalcResults* ProjectCalcResults();  // null when none is installed

// Steps of the load that belong to folders above this one (the editor's
// axis sort, the plan pattern sets of 環境.ini); each runs when
// installed. The storey level records follow the building information's
// storey count after every plan load, read or not.
struct TProjectLoadServices {
    std::function<void()> SortAxisPositions;
    std::function<void(const std::string& IniFile)> ReadPlanPatterns;
    // Why the joint settings file cannot be read whole (its keys belong to
    // joints/), empty when it can or is missing.
    std::function<std::string(const std::string& Path)> JointSettingsDamage;
    // The commands that refuse to run while the file of Part is damaged
    // (the menu's refusals are the editor's), as their refusals name them.
    std::function<std::vector<std::string>(TProjectPart Part)> CommandsRefusedFor;
};
void InstallProjectLoadServices(const TProjectLoadServices& Services);

// What the last load left behind (the open project keeps it: core/paths/open_project.h).
const TProjectLoadState& ProjectLoadState();
// A new or freshly loaded project may be saved again, and its files written.
void ClearProjectLoadState();

// The open project's DataWork.ini did not read whole, and it is the only
// file that did not load. Every writer of that file is refused with the
// save's message (platform/write_guard.h) until the designer confirms its
// values in 建物情報.
bool OnlyProjectSettingsDamaged();
// 確定 of 建物情報: Write stores the whole DataWork.ini of Folder from the
// values the dialog showed. For the open project's damaged file the refusal
// is lifted for Write, and once it wrote the file counts as read whole
// (the project may be saved again when nothing else failed to load).
void WriteProjectSettingsWhole(const std::string& Folder, const std::function<void()>& Write);
// Whether WriteProjectSettingsWhole of Folder mends the open project's
// damaged file: what reads the project after it needs the file on disk.
bool MendsProjectSettings(const std::string& Folder);
// Runs once WriteProjectSettingsWhole has stored the damaged file whole,
// before the rest of 確定 works on the files on disk: the editor saves the
// edits it holds then. Empty for none.
void SetProjectSettingsMendedHook(std::function<void()> Hook);

// The soffits (Nktn.prs) alone among what the load lost: they are built
// from the roof, so the cut file may be set aside, renamed to KeepName
// beside it (never deleted), and 軒裏天井[再生成] rebuilds them. The load
// then no longer counts it as lost. Raises EInOutError when the file cannot
// be renamed (it is then kept as it was, and still counts as lost).
bool SoffitFileLostAtOpen();
void SetLostSoffitFileAside(const std::string& KeepName);

// Why the open project may not be copied to another name, empty when it may:
// a copy of a project that did not load whole would go on with the defaults
// standing in for what it lost. Names the files and the way out.
std::string ProjectCopyRefusal();

// 構造計算用設定.ini, 環境.ini and 仕口設定.ini are not written by 保存: one
// the open found damaged (Path as gDataDir + "/" + its name) is said with
// its way out, refused to every writer, and may be set aside, renamed to
// KeepName beside it (never deleted). It then counts as missing, and the
// program takes the shipped settings in its place as for any missing file.
bool SettingsFileDamagedAtOpen(const std::string& Path);
// A free name beside Path: Path + ".damaged", then ".damaged-2", ...
std::string DamagedSettingsKeepName(const std::string& Path);
// Raises EInOutError when the file cannot be renamed (it is then kept as it was).
void SetDamagedSettingsFileAside(const std::string& Path, const std::string& KeepName);

// One rule for every step of a project load (a read, a conversion, a derived
// refresh): Step runs, and when it raises the project stays open with its
// save blocked, and a message names the file (What) and the reason. False
// when the step raised. Part is the file the load then counts as lost; a
// step without one (a conversion, a derived refresh) leaves the whole
// model in doubt.
bool RunProjectLoadStep(TProjectPart Part, const std::string& What, const std::function<void()>& Step);
bool RunProjectLoadStep(const std::string& What, const std::function<void()>& Step);

// The message shown when a save is refused.
extern const char* const cSaveBlockedMessage;
// What the load says of a save it found stopped between its files: the
// save finished (its files are opened), or undone (the last whole save's).
extern const char* const cSaveFinishedAtOpenMessage;
extern const char* const cSaveUndoneAtOpenMessage;
// The head of what the open says of a stopped save it can neither finish
// nor undo (a journal it did not write, a folder it cannot rename in).
extern const char* const cStoppedSaveRefusedText;
// A save of Folder stopped between its files is finished or undone, and
// said, before anything of the folder is read or written. False, said with
// the journal named, where it can be neither: the project is not to be
// opened, and its files stay as they are.
bool SettleStoppedSave(const std::string& Folder);
// The head of a save's refusal of a value its open would refuse; the
// open's words for the value follow.
extern const char* const cUnopenableValueSaveText;

// The name under which the first save keeps a file of a newer version:
// "PlanData.prs" of version 10100 is kept as "PlanData.prs.ver010100".
std::string NewerVersionKeepName(const std::string& FileName, Integer Version);

// The settings files read with a default for every key (DataWork.ini,
// 構造計算用設定.ini, 環境.ini, 仕口設定.ini) are checked first: one that did
// not read whole is said with its name and reason, and no writer may store
// over it while the project is open; a damaged DataWork.ini also blocks the
// save, as its keys are written with every save.
void LoadProjectData(TStringList& RenumberedList);
bool LoadPlanData(TStringList& RenumberedList, Integer& PlanVersion);
bool LoadRoofData(Integer& RoofVersion);

// Writes the chosen files, then the identifier counters and the calculation
// results. True only when every file that was to be written was written
// (false with plan and roof both unset). WriteAlongside writes the
// project's further files of the save (the view settings) into the same
// set: one it cannot write stops the save as a data file does.
bool SaveProjectData(bool Plan, bool Roof, bool Joints, const std::function<void()>& WriteAlongside = {});
bool SavePlanData();
bool SaveRoofData();
