#include "project/new_project.h"

#include <exception>
#include <optional>

#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/maker_paths.h"
#include "core/paths/open_project.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "model/generation/derived_refresh.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/exceptions.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "project/building_info_file.h"
#include "project/owner_dialog_model.h"
#include "project/plan_data_file.h"
#include "project/project_load_save.h"
#include "project/roof_data_file.h"
#include "project/work_copy.h"
#include "platform/service_seams.h"

namespace {

TNewProjectDialogs* gDialogs = nullptr;

const char* const cKeisanIniName = "構造計算用設定.ini";

// The metal maker's masters from gMetalPath; a project without a maker has
// none (never a path from an empty folder).
template <class List>
void ReloadFromMaker(List* list) {
    if (!list) return;
    if (gMetalPath.empty()) list->Clear();
    else list->LoadFromFolder(gMetalPath);
}

void ReloadJointMetalMasters() {
    ReloadFromMaker(gMastBeamMetal.get());
    ReloadFromMaker(gMastColmMetal.get());
    ReloadFromMaker(gMastApplMetal.get());
}

// The maker's folders and the temporary folder as found, put back when the
// scope ends; the masters of the maker put back are read again when an
// exception ends it (the caller reads them otherwise).
class TKeptMakerPaths {
public:
    TKeptMakerPaths()
        : fIniSDir(gIniSDir), fMetalPath(gMetalPath), fTmpPath(gTmpPath), fUncaught(std::uncaught_exceptions()) {}
    ~TKeptMakerPaths() {
        if (!fKeep) {
            gIniSDir = std::move(fIniSDir);
            gMetalPath = std::move(fMetalPath);
            gTmpPath = std::move(fTmpPath);
        }
        if (std::uncaught_exceptions() > fUncaught) {
            try {
                ReloadJointMetalMasters();
            } catch (...) {  // the first failure is the one said
            }
        }
    }
    TKeptMakerPaths(const TKeptMakerPaths&) = delete;
    TKeptMakerPaths& operator=(const TKeptMakerPaths&) = delete;
    void Keep() { fKeep = true; }

private:
    std::string fIniSDir, fMetalPath, fTmpPath;
    int fUncaught;
    bool fKeep = false;
};

}  // namespace

void InstallNewProjectDialogs(TNewProjectDialogs* Dialogs) {
    NoteSeam("NewProjectDialogs", Dialogs != nullptr);
    gDialogs = Dialogs;
}

bool CreateNewProject(const std::function<void()>& NoProject) {
    if (!gDialogs || gDataPath.empty()) return false;
    std::string name;
    if (!gDialogs->AskOwner(name)) return false;
    // The name becomes a folder: one path component below the data root.
    if (!ProjectNameProblem(name).empty()) return false;
    std::string folder = gDataPath + name;
    if (!DirectoryExists(folder)) return false;

    OpenProjectFolder(folder);
    TFileControl fc(gDataDir, gDataTmp);
    if (fc.OpenWorkCopy(gTmpPath, name)) gDataTmp = fc.FDataTmp;
    else gDataTmp.clear();
    ClearProjectLoadState();

    if (!gDialogs->AskBuildingInfo(name)) {
        try {
            DeletePermanently(folder, gDataPath);
        } catch (const EInOutError&) {
        }
        if (!gDataTmp.empty()) TFileControl("", gDataTmp).DeleteWorkCopy();
        OpenProjectFolder("");
        if (NoProject) NoProject();
        gDataTmp.clear();
        return false;
    }

    gDialogs->AskOpeningMaker();
    ReloadOpeningMaster();
    TDataWorkFile settings;
    settings.Read(gDataDir);
    SetOpenProjectMakerPaths(settings.MetalMakerName, settings.MachineEnvName);
    ReloadMetalMasters();
    TMetalMaker maker;
    if (!gMetalPath.empty()) maker.Load(gMetalPath + "/MetalMaker.ini");
    if (maker.Zairai && FileExists(gIniMDir + "/_List.dat")) gDialogs->AskMachineSettings();
    return true;
}

void EnsureProjectIniFiles() {
    if (gDataDir.empty()) return;
    const std::string environment = ProjectEnvironmentFile();
    if (!FileExists(environment)) {
        if (gDialogs) gDialogs->AskEnvironmentSettings(environment);
        // A building file that could not be read whole gives no storeys to
        // build a first plan on: nothing is written until it is mended.
        if (!PlanDataExists(gDataDir) && !BuildingInfoFileDamaged(gDataDir)) {
            ClearBuildingModel();
            ClearRoofData();
            // The first plan file already holds the floors of the building.
            EnsureStoreyLevelRecords(Model(), OpenBuildInfo().FloorCount);
            if (gDialogs) gDialogs->AskGridAxes();
            SaveProjectData(true, false, false);
        }
    }
    std::string own = ProjectCalcSettingsFile();
    std::string master = gMastDir + "/" + cKeisanIniName;
    if (!FileExists(own) && FileExists(master)) CopyFile(master, own, true);
}

std::string ShippedKeisanSettingsFile() {
    // The start-up moves the master folder's copy to the calculation's
    // settings folder, where the calculation settings without a project live.
    for (const std::string& folder : {gMastDir, gEstablishmentDir}) {
        const std::string file = folder + "/" + cKeisanIniName;
        if (!folder.empty() && FileExists(file)) return file;
    }
    return "";
}

void WriteShippedKeisanSettings() {
    if (gDataDir.empty()) return;
    // Read as the calculation reads a project without its own copy, and
    // written by the calculation's own writer: every section, also those the
    // shipped copy lacks, so that the next open finds the file whole.
    const std::string shipped = ShippedKeisanSettingsFile();
    TKeisanEnv env;
    env.LoadFromIni(gMastDir, "", shipped.empty() ? std::string() : ExtractFileDir(shipped));
    env.SaveToIni(gDataDir);
}

void EnsureJointSettings() {
    if (gDataDir.empty() || FileExists(ProjectJointSettingsFile())) return;
    TDataWorkFile settings;
    settings.Read(gDataDir);
    MakeProjectJointSettings(true, gDataDir, ExtractFileName(gDataDir), settings.MetalMakerName);
}

void MakeProjectJointSettings(bool IsNew, const std::string& Folder, const std::string& /*Name*/,
                              const std::string& MakerFolder) {
    {
        // A project not open is set up in its own folder and the open one's
        // names come back, also when the dialog fails; a new project stays.
        TOpenProjectSwitch project(Folder);
        TKeptMakerPaths maker;
        gMetalPath = MetalMakerFolder(MakerFolder);
        gIniSDir = gMetalPath.empty() ? std::string() : gMetalPath + "/Shikuchi";
        // The joint settings offer the hardware of the maker being set up.
        ReloadJointMetalMasters();
        if (gDialogs) gDialogs->AskJointSettings();
        if (IsNew) {
            project.Keep();
            maker.Keep();
        }
    }
    ReloadJointMetalMasters();
}

std::string OpeningMakerMissingText(const std::string& Name) {
    if (Name.empty() || gMastDir.empty()) return "";
    if (IsPlainFileName(Name) && FileExists(gMastDir + "/Open/" + Name + ".CSV")) return "";
    return "物件の設定（DataWork.ini）の [開口] メーカー「" + Name + "」の開口マスター（" + gMastDir + "/Open/" + Name +
           ".CSV）がないため、開口の名前と枠のクリアを読めません。\n"
           "開口の名前を書くNC出力は実行できません。\n"
           "設定 → 開口メーカー変更 で選び直してください（既存の開口は削除されます）。";
}

void ReloadOpeningMaster() {
    if (!gMastOpen) return;
    gMastOpen->SetFileName(gOpenMaker + ".CSV");
    // The maker comes from the project's settings file: one file name only.
    if (!IsPlainFileName(gOpenMaker) || gMastDir.empty()) gMastOpen->Clear();
    else gMastOpen->LoadFromFolder(gMastDir + "/Open");
}

TDateTime GetProjectLastModified(std::string_view Folder) {
    std::optional<TDateTime> newest;
    if (!Folder.empty()) {
        for (const char* f : {"BUILD.DAT", "PlanData.prs", "KanaData.prs", "RoofData.prs", "環境.ini"}) {
            TDateTime age = 0;
            if (FileAge(std::string(Folder) + "/" + f, age) && (!newest || age > *newest)) newest = age;
        }
    }
    return newest ? *newest : Now();
}

std::string FormatProjectDate(std::string_view Folder) {
    return FormatDateTime("yyyy\"/\"mm\"/\"dd\" \"hh\":\"nn", GetProjectLastModified(Folder));
}
