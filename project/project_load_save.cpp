#include "project/project_load_save.h"

#include <algorithm>
#include <set>

#include "core/text/data_file_header.h"
#include "core/paths/open_project.h"
#include "core/paths/program_paths.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/environment_settings.h"
#include "core/settings/nc_settings.h"
#include "core/settings/project_settings.h"
#include "core/text/settings_file_damage.h"
#include "core/masters/roof_sheathing_patterns.h"
#include "model/edits/roof_upkeep.h"
#include "model/files/joint_data_file.h"
#include "model/generation/derived_refresh.h"
#include "model/generation/plan_settings.h"
#include "model/access/element_address.h"
#include "model/tables/id_counter_rebuild.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/fix_id.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_cache.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "platform/write_guard.h"
#include "project/building_info_file.h"
#include "project/load_conversion.h"
#include "project/nktn_data_file.h"
#include "project/plan_data_file.h"
#include "project/plan_data_values.h"
#include "project/roof_data_file.h"
#include "platform/service_seams.h"

const char* const cUnopenableValueSaveText = "図面に、次に開くときに読み込めない値があります（";
const char* const cSaveFinishedAtOpenMessage =
    "前回の保存が途中で止まっていました。\n"
    "保存するファイルはすべて書き終えてあったため、保存を最後まで行い、その保存のデータを開きます。";
const char* const cSaveUndoneAtOpenMessage =
    "前回の保存が途中で止まっていました。\n"
    "その保存は取り消し、その前に保存したデータを開きます。";
const char* const cStoppedSaveRefusedText = "前回の保存が途中で止まっています。";
const char* const cSaveBlockedMessage =
    "読み込めなかったデータがあるため、この物件は保存できません。\n"
    "保存するとディスク上の正しいファイルが壊れたデータで上書きされます。\n"
    "物件を開き直してください。";

namespace {

IProjectCalcResults* gCalcResults = nullptr;
TProjectLoadServices gServices;
Integer gSoffitVersion = 0;  // the version Nktn.prs was read as by the last roof load
std::function<void()> gSettingsMended;

// The load state is the open project's: it moves with the project.
TProjectLoadState& State() { return OpenProjectLoadState(); }

// The project's settings file among the files that did not load.
const char* const cDataWorkName = "DataWork.ini";
const char* const cSettingsProblem = "物件の設定 (DataWork.ini)";
const std::string cSettingsLine = std::string(cSettingsProblem) + "\n";

bool SettingsDamaged() { return State().Problems.find(cSettingsLine) != std::string::npos; }

void ErrorBox(const std::string& msg) { MessageDlg(msg, mtError, {mbOK}, 0); }

std::string SaveRefusalText() {
    std::string text = std::string(cSaveBlockedMessage) + "\n\n" + State().Problems;
    if (SettingsDamaged())
        text += "\n物件の設定 (DataWork.ini) は、建物情報を開いて表示される値を確かめ、確定すると保存し直せます。";
    if (SoffitFileLostAtOpen())
        text += "\n軒天データ (" + std::string(cNktnDataFileName) +
                ") は、自動配置 → 軒裏天井[再生成] で、このファイルを別の名前で残し、軒裏天井を作り直せます。";
    return text;
}

// Every writer of the damaged settings file gives the save's refusal.
void GuardSettings() {
    if (SettingsDamaged())
        RefuseOpenProjectWrites(cDataWorkName, [](const std::string&) { return SaveRefusalText(); });
}

// A file that is on disk but did not load: saving would overwrite it. One
// line per file, each ending in a line break.
void Block(TProjectPart Part, const std::string& why) {
    State().Problems += why + "\n";
    State().Lost.push_back({Part, why});
    State().SaveBlocked = true;
    GuardSettings();
}

// Settings files that 保存 does not write, found damaged at the open.
std::set<std::string> gDamagedOwnSettings;

// A settings file that 保存 does not write, found damaged: said at the open,
// and no writer stores defaults over it until it is put back or set aside
// through its own settings command (Command, as the menu names it).
void RefuseSettingsFile(TProjectPart Part, const char* What, const char* FileName, const char* Command,
                        const std::string& Why) {
    const std::string wayOut = std::string("設定 → ") + Command + " で、このファイルを別の名前で残し、標準の設定から作り直せます。";
    // The commands that read the file refuse it, each in its own words:
    // none of them runs on defaults in place of what the file lost.
    std::string refused;
    if (gServices.CommandsRefusedFor) {
        const std::vector<std::string> commands = gServices.CommandsRefusedFor(Part);
        for (size_t i = 0; i < commands.size(); ++i) refused += (i % 6 == 0 ? "\n  " : "、") + commands[i];
        if (!refused.empty())
            refused = "\nこの設定を読む次のコマンドは、ファイルを元に戻して物件を開き直すか、作り直すまで実行できません。" +
                      refused;
    }
    ErrorBox(std::string(What) + "のファイルが読み込めません\n" + gDataDir + "/" + FileName + "\n" + Why + refused +
             "\nこのファイルは書き換えません。\n" + wayOut);
    RefuseOpenProjectWrites(FileName, [What = std::string(What), Why, wayOut](const std::string& Path) {
        return What + "のファイルが読み込めなかったため、書き換えると正しい設定が既定値で上書きされます。\n" + Path +
               "\n" + Why + "\nファイルを元に戻してから物件を開き直してください。または、" + wayOut;
    });
    gDamagedOwnSettings.insert(FileName);
}

void Run(const std::function<void()>& f) {
    if (f) f();
}

template <class Fn>
void Run(const std::function<void(const std::string&)>& f, const Fn& arg) {
    if (f) f(arg);
}


// Also empties the soffit and incline-ceiling lists (their counters stay).
void ClearRoofModel() { ClearRoofData(); }

std::string PlanPath() { return gDataDir + "/" + cPlanDataFileName; }

// The file's line and the reason's: the file named once, also when the
// reason names it already (a file error, or a reader that puts it first).
std::string PathAndReason(const std::string& Path, std::string Reason) {
    if (Reason == Path) Reason.clear();
    else if (Reason.starts_with(Path + "\n")) Reason.erase(0, Path.size() + 1);
    if (Reason.find(Path) != std::string::npos) return "\n" + Reason;
    return "\n" + Path + (Reason.empty() ? "" : "\n" + Reason);
}

std::string VersionDigits(Integer Version) {
    std::string d = IntToStr(Version);
    return std::string(d.size() < 6 ? 6 - d.size() : 0, '0') + d;
}

// A file of a newer version than this one writes: said on open, and kept
// beside at the first save so that what this version drops is not lost.
void NoteNewer(const char* What, const char* FileName, Integer Version, Integer Ours, std::string& Lines) {
    if (Version <= Ours) return;
    State().NewerFiles.push_back({FileName, Version});
    Lines += std::string("\n  ") + What + " (" + FileName + ")  版 " + VersionDigits(Version) + "（このバージョンは " +
             VersionDigits(Ours) + "）";
}

// Copies every newer file about to be written to its keep name; false (with
// a message) when a copy fails. Kept lists the copies, Left the newer files
// that stay to be kept at a later save.
bool KeepNewerFiles(bool Plan, bool Roof, bool Joints, std::vector<std::string>& Kept,
                    std::vector<TProjectLoadState::TNewerFile>& Left) {
    for (const TProjectLoadState::TNewerFile& file : State().NewerFiles) {
        const std::string& name = file.Name;
        // The soffit file is written with the roof.
        const bool written = (name == cPlanDataFileName && Plan) ||
                             ((name == cRoofDataFileName || name == cNktnDataFileName) && Roof) ||
                             (name == cKanaDataFileName && Joints);
        const std::string from = gDataDir + "/" + name;
        if (!written || !FileExists(from)) {
            if (written) continue;  // gone meanwhile: nothing to keep
            Left.push_back(file);
            continue;
        }
        // An earlier copy of the same name stays: a fresh name beside it.
        std::string to = gDataDir + "/" + NewerVersionKeepName(name, file.Version);
        for (int n = 2; FileExists(to) || DirectoryExists(to); ++n)
            to = gDataDir + "/" + NewerVersionKeepName(name, file.Version) + "-" + IntToStr(n);
        TakeCopyFailure();
        if (!CopyFile(from, to, true)) {
            const std::string why = TakeCopyFailure();
            ErrorBox("新しいバージョンのデータ " + from + " を " + to + " として残せなかったため、保存しませんでした。" +
                     (why.empty() ? std::string() : "\n" + why));
            return false;
        }
        Kept.push_back(to);
    }
    return true;
}

// The data of the project file a write failure names.
std::string WhatFailed(const std::string& Message) {
    const std::pair<const char*, const char*> files[] = {
        {cPlanDataFileName, "平面データ"}, {cRoofDataFileName, "屋根データ"},  {cNktnDataFileName, "軒天データ"},
        {cKanaDataFileName, "金物データ"}, {"FixID.ini", "識別番号ファイル"}, {"Keisan.dat", "計算結果ファイル"},
        {"DataWork.ini", "物件の設定ファイル"},
    };
    for (const auto& [name, what] : files)
        if (Message.find(gDataDir + "/" + name + " ") != std::string::npos) return what;
    return "物件のデータ";
}

// Writes the chosen files, the identifier counters and the results as one
// set; false (with the writer's message) at the first that fails.
bool WriteProjectFiles(bool Plan, bool Roof, bool Joints) {
    if (Plan && !SavePlanData()) return false;
    if (Roof && !SaveRoofData()) return false;
    BuildingModel& building = Model();
    // The joints go with a plan or a roof.
    if (Joints && (Plan || Roof)) {
        try {
            SaveKanaData(building);
        } catch (const Exception& e) {
            ErrorBox("金物データがファイルに書き込めません\n" + e.Message());
            return false;
        }
    }
    try {
        building.FixID.SaveToIni(gDataDir, "");
    } catch (const Exception& e) {
        ErrorBox("識別番号ファイル (FixID.ini) が書き込めません\n" + e.Message());
        return false;
    }
    if (gCalcResults) {
        try {
            gCalcResults->SaveToProject(gDataDir);
        } catch (const Exception& e) {
            ErrorBox("計算結果ファイル (Keisan.dat) が書き込めません\n" + e.Message());
            return false;
        }
    }
    return true;
}

}  // namespace

std::string NewerVersionKeepName(const std::string& FileName, Integer Version) {
    return FileName + ".ver" + VersionDigits(Version);
}

void InstallProjectCalcResults(IProjectCalcResults* Results) {
    NoteSeam("ProjectCalcResults", Results != nullptr);
    gCalcResults = Results;
}
IProjectCalcResults* ProjectCalcResults() { return gCalcResults; }
void InstallProjectLoadServices(const TProjectLoadServices& Services) {
    NoteSeam("ProjectLoadServices",
             Services.SortAxisPositions && Services.ReadPlanPatterns && Services.JointSettingsDamage);
    gServices = Services;
}
const TProjectLoadState& ProjectLoadState() { return OpenProjectLoadState(); }
void ClearProjectLoadState() {
    ClearOpenProjectRefusals();
    gDamagedOwnSettings.clear();
}

void SetProjectSettingsMendedHook(std::function<void()> Hook) { gSettingsMended = std::move(Hook); }

// Named by file: the open project's refusals move with it to another folder.
bool SettingsFileDamagedAtOpen(const std::string& Path) {
    return ExtractFilePath(Path) == IncludeTrailingPathDelimiter(gDataDir) &&
           gDamagedOwnSettings.count(ExtractFileName(Path)) > 0 && !WriteRefusalOf(Path).empty();
}

std::string DamagedSettingsKeepName(const std::string& Path) {
    std::string to = Path + ".damaged";
    for (int n = 2; FileExists(to) || DirectoryExists(to); ++n) to = Path + ".damaged-" + IntToStr(n);
    return to;
}

void SetDamagedSettingsFileAside(const std::string& Path, const std::string& KeepName) {
    if (!SettingsFileDamagedAtOpen(Path)) throw EInOutError("読み込めなかった設定ファイルではありません。\n" + Path);
    // Renamed, never deleted: what the file still holds stays for the designer.
    if (!RenameFile(Path, KeepName))
        throw EInOutError("読み込めなかった設定ファイルを別の名前にできませんでした。\n" + Path + "\n→ " + KeepName);
    ForgetCachedIniFile(Path);
    const std::string name = ExtractFileName(Path);
    gDamagedOwnSettings.erase(name);
    AllowOpenProjectWrites(name);
}

bool SoffitFileLostAtOpen() {
    const std::vector<TProjectLoss>& lost = State().Lost;
    return std::any_of(lost.begin(), lost.end(), [](const TProjectLoss& l) { return l.Part == TProjectPart::Soffits; });
}

void SetLostSoffitFileAside(const std::string& KeepName) {
    if (!SoffitFileLostAtOpen()) throw EInOutError("読み込めなかった軒天データではありません。");
    const std::string path = gDataDir + "/" + cNktnDataFileName;
    // Renamed, never deleted: what the file still holds stays for the designer.
    if (FileExists(path) && !RenameFile(path, KeepName))
        throw EInOutError("読み込めなかった軒天データを別の名前にできませんでした。\n" + path + "\n→ " + KeepName);
    TProjectLoadState& state = State();
    std::erase_if(state.Lost, [](const TProjectLoss& l) { return l.Part == TProjectPart::Soffits; });
    state.Problems.clear();
    for (const TProjectLoss& l : state.Lost) state.Problems += l.Line + "\n";
    state.SaveBlocked = !state.Problems.empty();
}

std::string ProjectCopyRefusal() {
    if (!State().SaveBlocked) return "";
    return "読み込めなかったデータがあるため、この物件は名前を付けて保存できません。\n"
           "複写すると、読み込めなかったデータの代わりの既定値で新しい物件が作られます。\n\n" +
           State().Problems +
           (OnlyProjectSettingsDamaged()
                ? "\n建物情報を開いて表示される値を確かめ、確定すると物件の設定 (DataWork.ini) を保存し直せます。"
                  "そのあと名前を付けて保存できます。"
                : "\nファイルを元に戻してから物件を開き直してください。");
}

bool OnlyProjectSettingsDamaged() { return State().Problems == cSettingsLine; }

bool MendsProjectSettings(const std::string& Folder) {
    return SettingsDamaged() && !WriteRefusalOf(TDataWorkFile::FileNameIn(Folder)).empty();
}

void WriteProjectSettingsWhole(const std::string& Folder, const std::function<void()>& Write) {
    // Another folder (the work copy) is written as it always is.
    const bool mending = MendsProjectSettings(Folder);
    if (!mending) return Write();
    AllowOpenProjectWrites(cDataWorkName);
    try {
        // The writer stores its keys into the file as it stands: the part of a
        // line the cut left would stay beside them.
        const std::string path = TDataWorkFile::FileNameIn(Folder);
        const std::string text = LoadFileBytes(path);
        if (const std::string kept = IniTextWithoutCutLine(text); kept != text) {
            SaveFileBytes(path, kept);
            ForgetCachedIniFile(path);
        }
        Write();
    } catch (...) {
        GuardSettings();
        throw;
    }
    TProjectLoadState& state = State();
    state.Problems.erase(state.Problems.find(cSettingsLine), cSettingsLine.size());
    std::erase_if(state.Lost, [](const TProjectLoss& l) { return l.Part == TProjectPart::Settings; });
    state.SaveBlocked = !state.Problems.empty();
    if (gSettingsMended) gSettingsMended();
}

bool LoadPlanData(TStringList& RenumberedList, Integer& PlanVersion) {
    PlanVersion = 0;
    BuildingModel& building = Model();
    ClearBuildingModel();
    Run(gServices.ReadPlanPatterns, gIniFile);
    Byte code = 252;
    TPlanLoadState detail;
    std::string message, why;
    if (PlanDataExists(gDataDir)) {
        try {
            code = ReadPlanData(TElementKindSet::All(), RenumberedList, PlanVersion, &detail);
            // A position or angle no drawing holds damages the file as a cut does.
            if (code >= 1 && code <= 127) {
                detail.Detail = PlanDataValueRefusal(building, building.CoreLists);
                if (!detail.Detail.empty()) code = cPlanReadDamaged;
            }
            // A refused file is named with what the reader found wrong in it.
            message = PlanReadMessage(code);
            if (code >= cPlanReadDamaged) why = detail.Detail;
        } catch (const Exception& e) {
            code = cPlanReadDamaged;
            message = "平面データがファイルから読み込めません";
            why = UserReasonOf(e);
        }
    }
    bool ok = code >= 1 && code <= 127;
    if (code == cPlanReadGrooveNotice) MessageDlg(message, mtConfirmation, {mbOK}, 0);
    else if (!ok && code != 252 && code != cPlanReadNoFile) ErrorBox(message + PathAndReason(PlanPath(), why));
    if (ok) {
        Run(gServices.SortAxisPositions);
        EnsureStoreyLevelRecords(building, building.Info.FloorCount);
        ClearAllSelections(building);
        return true;
    }
    if (code != 252 && code != cPlanReadNoFile) Block(TProjectPart::Plan, "平面データ (" + std::string(cPlanDataFileName) + ")");
    PlanVersion = 0;
    ClearBuildingModel();
    // Even an empty plan lists the building's floors.
    EnsureStoreyLevelRecords(building, building.Info.FloorCount);
    return false;
}

bool LoadRoofData(Integer& RoofVersion) {
    RoofVersion = 0;
    Run(gServices.SortAxisPositions);
    // The pattern sets come first; without a project they take their defaults.
    const std::string ini = ProjectEnvironmentFile();
    ReadRoplPatterns(ini, gRoplPatterns);
    ReadKerabaCutPatterns(ini, gKerabaCutPatterns);
    ClearRoofModel();
    if (!RoofDataExists(gDataDir)) return false;
    std::string detail;
    Byte code = ReadRoofData(RoofVersion, &detail);
    if (code == cRoofReadOk) {
        BuildingModel& m = Model();
        ClearAllRoofMarks(m);
        RecountRoofTableKinds(m);
        // A damaged soffit file would be saved over as an empty list.
        if (ReadSoffitFile(m.Lists.Nktn, gDataDir, "", &gSoffitVersion) < 0) {
            ErrorBox("軒天データがファイルから読み込めません\n" + gDataDir + "/" + cNktnDataFileName +
                     "\nファイルが途中で切れているか、軒天データのファイルではありません");
            Block(TProjectPart::Soffits, "軒天データ (" + std::string(cNktnDataFileName) + ")");
        }
        return true;
    }
    // Also a file of another kind: what it holds is not ours to overwrite,
    // and the open says so rather than the refused save.
    const std::string where = PathAndReason(gDataDir + "/" + cRoofDataFileName, detail);
    if (code == cRoofReadCannotOpen) ErrorBox("屋根データファイルが開けません" + where);
    else ErrorBox("屋根データがファイルから読み込めません" + where);
    Block(TProjectPart::Roof, "屋根データ (" + std::string(cRoofDataFileName) + ")");
    RoofVersion = 0;
    ClearRoofModel();
    return false;
}

bool RunProjectLoadStep(TProjectPart Part, const std::string& What, const std::function<void()>& Step) {
    std::string why;
    try {
        Step();
        return true;
    } catch (const std::exception& e) {
        why = UserReasonOf(e);
    }
    ErrorBox("物件のデータを読み込めませんでした。\n" + What + "\n" + why + "\nこの物件はこのままでは保存できません。");
    Block(Part, What);
    return false;
}

bool RunProjectLoadStep(const std::string& What, const std::function<void()>& Step) {
    return RunProjectLoadStep(TProjectPart::OtherStep, What, Step);
}

bool SettleStoppedSave(const std::string& Folder) {
    if (Folder.empty()) return true;
    try {
        switch (FinishInterruptedSave(Folder)) {
            case TInterruptedSave::Finished: MessageDlg(cSaveFinishedAtOpenMessage, mtInformation, {mbOK}, 0); break;
            case TInterruptedSave::Undone: MessageDlg(cSaveUndoneAtOpenMessage, mtInformation, {mbOK}, 0); break;
            case TInterruptedSave::None: break;
        }
        return true;
    } catch (const EWriteError& e) {
        ErrorBox(std::string(cStoppedSaveRefusedText) + "その保存を最後まで行えませんでした。\n" + e.Message() +
                 "\nこの物件は開きません。書き込めるようにしてから開き直すと、残りを行います。");
    } catch (const Exception& e) {
        ErrorBox(std::string(cStoppedSaveRefusedText) + e.Message() +
                 "\nこの物件は開きません。物件フォルダのファイルは何も変更していません。");
    }
    return false;
}

void LoadProjectData(TStringList& RenumberedList) {
    BuildingModel& building = Model();
    ClearProjectLoadState();
    gSoffitVersion = 0;
    // A save stopped between its files (a kill, a crash, a power cut) is
    // finished or undone before any of them is read: the files read are
    // one save's. Where it can be neither nothing of the folder is taken.
    if (!gDataDir.empty() && !SettleStoppedSave(gDataDir)) {
        Block(TProjectPart::OtherStep, "前回の保存の続き");
        ClearBuildingModel();
        ClearRoofModel();
        EnsureStoreyLevelRecords(building, building.Info.FloorCount);
        return;
    }
    // Its loader has said so; with the defaults in its place the plan would
    // be saved as another building.
    if (BuildingInfoFileDamaged(gDataDir)) Block(TProjectPart::BuildingInfo, "建物情報 (" + std::string(cBuildInfoFileName) + ")");
    // Its keys are read with defaults: the save would store the defaults
    // over what the file lost.
    if (const std::string why = TDataWorkFile::DamageIn(gDataDir); !why.empty()) {
        ErrorBox("物件の設定ファイルが読み込めません\n" + TDataWorkFile::FileNameIn(gDataDir) + "\n" + why +
                 "\n読み込めなかった設定は既定値で表示します。この物件はこのままでは保存できません。"
                 "\n建物情報を開いて表示される値を確かめ、確定すると設定ファイルを保存し直せます。");
        Block(TProjectPart::Settings, cSettingsProblem);
    }
    if (!gDataDir.empty()) {
        if (const std::string why = TKeisanEnv::DamageIn(gDataDir); !why.empty())
            RefuseSettingsFile(TProjectPart::CalcSettings, "構造計算用設定", cKeisanIniFileName, "計算環境", why);
        // The environment dialog stores every section of the settings.
        TEnvironmentSettings defaults;
        TMemIniFile written("");
        defaults.SaveToIni(written, false);
        // The plan's storm-shutter patterns and opening frames are read
        // from it too, at every load.
        const auto read = [](const TMemIniFile& File) {
            TEnvironmentSettings().LoadFromIni(File, false);
            TAmadoPatterns patterns;
            TOpeningFrameDefaults frames;
            try {
                ReadAmadoPatterns(File, patterns);
            } catch (const ERangeError&) {
                // Said by the load's own reading of them.
            }
            ReadOpeningFrameDefaults(File, frames);
        };
        if (const std::string why = IniSettingsDamage(ProjectEnvironmentFile(), written, false, {}, read); !why.empty())
            RefuseSettingsFile(TProjectPart::Environment, "環境設定", "環境.ini", "環境設定", why);
        const std::string joints = ProjectJointSettingsFile();
        const std::string why = gServices.JointSettingsDamage ? gServices.JointSettingsDamage(joints)
                                                              : IniSettingsDamage(joints);
        if (!why.empty()) RefuseSettingsFile(TProjectPart::JointSettings, "仕口設定", "仕口設定.ini", "仕口設定", why);
        // The machine settings the project names: a cut file reads the rows
        // it lost as built in, so the commands that read it refuse.
        const std::string maker = gMastDir.empty() ? std::string() : gMastDir + "/NCMaker.ini";
        for (const auto& [file, cut] : {std::pair{gIniMFile, MachineEnvFileDamage(gIniMFile)},
                                        std::pair{maker, NcMakerFileDamage(gMastDir)}})
            if (!cut.empty())
                ErrorBox("機械設定のファイルが読み込めません\n" + file + "\n" + cut +
                         "\n機械設定を読むコマンド（NC出力、仕口[全自動]、集計など）は、ファイルを元に戻すまで実行できません。");
    }
    const std::string plan = "平面データ (" + std::string(cPlanDataFileName) + ")";
    const std::string roof = "屋根データ (" + std::string(cRoofDataFileName) + ")";
    Integer planVersion = 0, roofVersion = 0, kanaVersion = 0;
    // A step that raises ends the load: what follows would work on a model
    // the file did not give.
    bool going = RunProjectLoadStep(TProjectPart::Plan, plan, [&] { LoadPlanData(RenumberedList, planVersion); }) &&
                 RunProjectLoadStep(TProjectPart::Roof, roof, [&] { LoadRoofData(roofVersion); });

    const std::string joints = "金物データ (" + std::string(cKanaDataFileName) + ")";
    if (going)
        going = RunProjectLoadStep(TProjectPart::Joints, joints, [&] {
            try {
                LoadKanaData(building, kanaVersion);
            } catch (const Exception& e) {
                ErrorBox("金物データがファイルから読み込めません\n" + UserReasonOf(e));
                Block(TProjectPart::Joints, joints);
            }
        });

    std::string newer;
    NoteNewer("平面データ", cPlanDataFileName, planVersion, DataFileKindInfo(TDataFileKind::Plan).version, newer);
    NoteNewer("屋根データ", cRoofDataFileName, roofVersion, cRoofDataVersion, newer);
    NoteNewer("軒天データ", cNktnDataFileName, gSoffitVersion, cNktnDataVersion, newer);
    NoteNewer("金物データ", cKanaDataFileName, kanaVersion, cKanaDataVersion, newer);
    if (!newer.empty())
        MessageDlg("この物件のデータは新しいバージョンで作られています。" + newer +
                       "\n保存するとこのバージョンの形式に変換され、このバージョンが扱えない内容は失われます。"
                       "\n元のファイルは最初の保存のときに、同じフォルダに版の番号を付けた名前で残します。",
                   mtWarning, {mbOK}, 0);

    if (going && PlanDataExists(gDataDir)) {
        // A missing, stale, empty or broken counter file: the counters never
        // fall below the identifiers the tables hold.
        going = RunProjectLoadStep(TProjectPart::Identifiers, "識別番号 (FixID.ini)", [&m = building] {
            TDateTime planAge = 0;
            if (FileAge(PlanPath(), planAge))
                RestoreFixIDs(m, gDataDir, planAge);
            else
                RebuildFixIdCounters(m, TElementKindSet::All());
        });
    }

    if (going && gCalcResults)
        going = RunProjectLoadStep(TProjectPart::CalcResults, "計算結果 (Keisan.dat)", [&building] {
            bool read = false;
            try {
                read = gCalcResults->LoadFromProject(gDataDir, building);
            } catch (const Exception& e) {
                ErrorBox("計算結果がファイルから読み込めません\n" + UserReasonOf(e));
            }
            // Results can be calculated again: a broken result file does not
            // keep the project from being saved (its loader has reported it).
            (void)read;
        });

    State().PlanVersion = planVersion;
    State().RoofVersion = roofVersion;
    if (!going) return;
    // The files an older version wrote are the ones being converted.
    std::string converted;
    if (planVersion != 0 && planVersion < DataFileKindInfo(TDataFileKind::Plan).version) converted = cPlanDataFileName;
    if (roofVersion != 0 && roofVersion < cRoofDataVersion)
        converted += (converted.empty() ? "" : ", ") + std::string(cRoofDataFileName);
    RunProjectLoadStep(TProjectPart::OtherStep, "旧バージョンのデータの変換" + (converted.empty() ? std::string() : " (" + converted + ")"),
                       [&] { ConvertLoadedData(planVersion, roofVersion); });
}

bool SavePlanData() {
    Run(gServices.SortAxisPositions);
    ClearAllSelections(Model());
    try {
        WritePlanData();
    } catch (const EFCreateError& e) {
        ErrorBox("平面データファイルが開けません\n" + e.Message());
        return false;
    } catch (const Exception& e) {
        ErrorBox("平面データがファイルに書き込めません\n" + e.Message());
        return false;
    }
    return true;
}

bool SaveRoofData() {
    std::string detail;
    ShortInt code = WriteRoofData(&detail);
    const std::string why = detail.empty() ? std::string() : "\n" + detail;
    if (code == cRoofWriteCannotOpen) ErrorBox("屋根データファイルが開けません" + why);
    else if (code == cRoofWriteFailed) ErrorBox("屋根データがファイルに書き込めません" + why);
    if (code < 0) return false;
    std::string soffit;
    if (WriteSoffitFile(Model().Lists.Nktn, gDataDir, "", &soffit) < 0) {
        ErrorBox("軒天データがファイルに書き込めません" + (soffit.empty() ? std::string() : "\n" + soffit));
        return false;
    }
    return true;
}

bool SaveProjectData(bool Plan, bool Roof, bool Joints, const std::function<void()>& WriteAlongside) {
    if (State().SaveBlocked) {
        ErrorBox(SaveRefusalText());
        return false;
    }
    if (gDataDir.empty()) return false;  // no project: never a path from an empty root
    if (!ForceDirectories(gDataDir)) {
        ErrorBox("物件フォルダを作成できません");
        return false;
    }
    // A value the next open would refuse is never written: that open would
    // refuse the whole plan, and the files it replaced are gone.
    if (const std::string why = SavedValueRefusal(Model(), Plan, Roof); !why.empty()) {
        ErrorBox(cUnopenableValueSaveText + why + "）。\n保存しませんでした。物件フォルダのファイルは保存する前のままです。"
                 "\nこの要素を削除するか直してから、もう一度保存してください。");
        return false;
    }
    std::vector<std::string> kept;
    std::vector<TProjectLoadState::TNewerFile> left;
    bool ok = KeepNewerFiles(Plan, Roof, Joints, kept, left);
    if (ok) {
        // One file that cannot be written leaves every other as it was: the
        // files on disk stay one project.
        TSafeWriteSet set;
        ok = WriteProjectFiles(Plan, Roof, Joints);
        if (ok) {
            try {
                if (WriteAlongside) WriteAlongside();
                set.Commit();
            } catch (const Exception& e) {
                ErrorBox(WhatFailed(e.Message()) + "がファイルに書き込めません\n" + e.Message() +
                         "\n保存しませんでした。物件フォルダのファイルは保存する前のままです。"
                         "\n書き込めるようにしてから（空き容量、同じ名前のフォルダなど）もう一度保存してください。");
                ok = false;
            }
        }
    }
    if (!ok) {
        // The copies of the newer files are made again at the next save.
        for (const std::string& k : kept) DeleteFile(k);
        return false;
    }
    State().NewerFiles = left;
    if (!kept.empty()) {
        std::string list;
        for (const std::string& k : kept) list += "\n  " + k;
        MessageDlg("新しいバージョンのデータをこのバージョンの形式に変換して保存しました。元のファイルは次の名前で残してあります。" +
                       list,
                   mtInformation, {mbOK}, 0);
    }
    return Plan || Roof;
}
