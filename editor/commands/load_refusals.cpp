#include "editor/commands/load_refusals.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/paths/open_project.h"
#include "core/settings/nc_kinds.h"
#include "core/settings/nc_settings.h"
#include "core/settings/project_settings.h"
#include "core/settings/roof_settings.h"
#include "core/paths/program_paths.h"
#include "editor/operations/operation_table.h"
#include "joints/decisions/joint_environment.h"
#include "joints/settings/joint_settings_file.h"
#include "model/access/master_code_check.h"
#include "model/files/joint_data_file.h"
#include "nc/OU005/ou005_writer.h"
#include "nc/common/tostem_records.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/write_guard.h"
#include "project/building_info_file.h"
#include "project/nktn_data_file.h"
#include "project/plan_data_file.h"
#include "project/project_load_save.h"
#include "project/roof_data_file.h"
#include "tally/stock_selection.h"

namespace {


// The file of each column and its name in messages; the settings files
// that 保存 does not write are named as the open names them.
// Command: the settings command whose way out sets a damaged file aside
// for the shipped settings, where the program has one.
struct TPartFile {
    const char* File;
    const char* Name;
    const char* Command = nullptr;
};
const TPartFile& PartFile(int Part) {
    static const TPartFile files[cProjectPartCount] = {
        {cBuildInfoFileName, "建物情報"},
        {"DataWork.ini", "物件の設定"},
        {cPlanDataFileName, "平面データ"},
        {cRoofDataFileName, "屋根データ"},
        {cNktnDataFileName, "軒天データ"},
        {cKanaDataFileName, "金物データ"},
        {"FixID.ini", "識別番号"},
        {cKeisanFileName, "計算結果"},
        {cKeisanIniFileName, "構造計算用設定", "計算環境"},
        {"環境.ini", "環境設定", "環境設定"},
        {"仕口設定.ini", "仕口設定", "仕口設定"},
        {nullptr, nullptr},
    };
    return files[Part];
}

constexpr int Column(TProjectPart Part) { return static_cast<int>(Part); }

// What the load lost, part by part: the lines that name it ("" when whole).
std::array<std::vector<std::string>, cProjectPartCount> LostParts() {
    std::array<std::vector<std::string>, cProjectPartCount> lost;
    if (gDataDir.empty()) return lost;
    // What the load lost, by the file each line names.
    for (const TProjectLoss& l : ProjectLoadState().Lost) lost[size_t(Column(l.Part))].push_back(l.Line);
    // The settings files the open found damaged (it guards them from
    // writers), named with their path as the open named them.
    for (TProjectPart part : {TProjectPart::CalcSettings, TProjectPart::Environment, TProjectPart::JointSettings}) {
        const TPartFile& f = PartFile(Column(part));
        const std::string path = OpenProjectFile(f.File);
        if (WriteRefusalOf(path).empty()) continue;
        lost[size_t(Column(part))].push_back(std::string(f.Name) + " (" + path + ")");
        // Its codes no master row carries, by key: the file alone does not
        // say which value to put right.
        if (part == TProjectPart::JointSettings && FileExists(path))
            for (const std::string& p : JointSettingsCodeProblems(TMemIniFile(path), JointSettingsMastersFromGlobals(), "使えません"))
                lost[size_t(Column(part))].push_back(p.substr(0, p.find('\n')));
    }
    return lost;
}

// The marks declared with Op's row of the operation table; nullptr when none.
const TProjectReads* ReadsOf(TOpeType Op) {
    const TProjectReads& reads = OperationDescriptor(Op).Reads;
    return reads.Declared ? &reads : nullptr;
}

// A command that builds, places or writes and has no marks reads, for all
// the table knows, every file: it refuses whatever the load lost.
constexpr TProjectReads cReadsEverything("x  x  x  x  x  x  x  x  x  x  x  x");

// The command as its refusals name it.
const char* RefusalCaption(TOpeType Op) {
    const TOperationDescriptor& d = OperationDescriptor(Op);
    if (const char* c = d.Reads.Caption) return c;
    // An entry under its object's menu that shows another caption there
    // ("入力(パネル表示)") is named by its title.
    if (d.Title.Text && !d.Title.KindFirst && !d.Menu.Top) return d.Title.Text;
    return d.Menu.Caption ? d.Menu.Caption : d.Title.Text ? d.Title.Text : "";
}

// The edits whose follow-up decides the joints at the members' ends again
// (a new depth) or revises them (a new height: the dovetails' candidates and
// the 兜蟻/茶臼 conditions), reading 仕口設定.ini and the splice base
// 継手基準 at their run. The depth changes have their rows; the others
// are edits with none.
bool RedecidesEndJoints(TOpeType Op) {
    switch (Op) {
        case cOpBase_ChgH: case cOpPull_ChgH: case cOpBeam_ChgH: case cOpMune_ChgH: case cOpMoya_ChgH:
        case cOpSumi_ChgH: case cOpTani_ChgH: case cOpClim_ChgH: case cOpKoro_ChgH: case cOpKeep_ChgH:
        // 詳細変更 and 一括詳細変更 of the horizontal members, their level change
        case cOpBeam_Dtl: case cOpBase_Dtl: case cOpPull_Dtl: case cOpBeam_DtlA: case cOpBeam_DtlB:
        case cOpBeam_ChgZ:
        // a ridge's or purlin's page (its top and depth)
        case cOpMune_Chg: case cOpMoya_Chg:
        // 一括変更 of the members that keep their ends' joints
        case cOpBase_ChgA: case cOpPull_ChgA: case cOpBeam_ChgA: case cOpMoya_ChgA: case cOpMune_ChgA:
        // a horizontal member's end joint chosen again, one or in bulk
        case cOpKako_ChgY: case cOpSikuB_ChgA:
        // the roof faces' height and slope that ridges and purlins follow
        case cOpRosu_HighBz: case cOpRosu_Koubai: return true;
        default: return false;
    }
}

// Commands without a row that read 仕口設定.ini at their run: the edits
// above, and the inputs that take its lengths into what they place
// (羽子板ﾎﾞﾙﾄ's heights, 火打ち's notch depth and steel height, a stud's
// head and foot notches), and the joints' clearing.
bool ReadsJointSettingsAtItsRun(TOpeType Op) {
    switch (Op) {
        case cOpHago_Inp: case cOpHiuchi_Inp: case cOpHiuchi_Inp2: case cOpHiuchi_Dtl: case cOpHiuchi_ChgA:
        case cOpMaba_InpG:
        // 仕口情報クリア pulls the members back by the splice lengths
        case cOpShikuAllDel: return true;
        default: return RedecidesEndJoints(Op);
    }
}

// The inputs that take only the joint settings' lengths into what they
// place, and the joints' clearing: they decide no member's end, and so
// read no splice base.
bool ReadsOnlyJointLengths(TOpeType Op) {
    switch (Op) {
        case cOpHago_Inp: case cOpHiuchi_Inp: case cOpHiuchi_Inp2: case cOpHiuchi_Dtl: case cOpHiuchi_ChgA:
        case cOpMaba_InpG: case cOpShikuAllDel: return true;
        default: return false;
    }
}

// Commands without a row that read the roof setting (TClear.ini) at their
// run: the roof unit's commands find, place and refit their members on
// the roof face layer its 押え gives each kind, and cut and seat them by
// its 条件 and 屋根仕様; 屋根[割付番号] numbers the faces of those layers.
bool ReadsRoofSettingAtItsRun(TOpeType Op) {
    if (Op == cOpRosu_Num) return true;
    const char* family = OperationDescriptor(Op).Family;
    return family && std::string_view(family).starts_with("RoofCmd");
}

// The automatic placements with a joint-settings row that decide no
// member's end: 羽子板ﾎﾞﾙﾄ[自動] takes the strap lengths and its default
// side onto the joints as they stand, アンカー[自動] and 火打ち[座彫り自動]
// place by the sills, the perimeter and the braces. None reads the splice
// base (構造計算[計算] does, through the column hardware it offers after).
bool ReadsNoSpliceBase(TOpeType Op) {
    switch (Op) {
        case cOpHago_Auto: case cOpHago_AutoN: case cOpBolt_Auto: case cOpHiuchi_ZAuto: return true;
        default: return false;
    }
}

// The keys of the project settings (DataWork.ini) whose switches and
// choices a command reads from the file at its run, not as the open took
// them: the calculation the [構造計算] switches (雪止め, １階ＲＣ混構造, the
// margins' 一律), the report the same (多雪地域, 雪止め, １階ＲＣ混構造,
// 構造計算書No.手入力), and the NC data of the kind whose code records mark
// exposed members 化粧仕様.
std::vector<std::string> DataWorkKeysReadAtItsRun(TOpeType Op) {
    switch (Op) {
        case cOpKeisanGo: case cOpHekryo_StaOut: return {"[構造計算] "};
        case cOpNCOut: case cOpNCCheckOne:
            if (NcKindOfMasterFolder(gMastDir) == kNcHidaka) return {"[建物仕様] 化粧仕様="};
            return {};
        default: return {};
    }
}

// The command as these refusals name it: a title that leads with the
// element kind takes its menu's object ("火打ち[詳細変更]").
std::string RunCaption(TOpeType Op) {
    const TOperationDescriptor& d = OperationDescriptor(Op);
    if (!d.Reads.Caption && d.Title.KindFirst && d.Title.Text && d.Menu.Object)
        return std::string(d.Menu.Object) + d.Title.Text;
    return RefusalCaption(Op);
}

// A command without a row that reads 仕口設定.ini at its run reads that of
// what the load lost.
constexpr TProjectReads cReadsJointSettings(".  .  .  .  .  .  .  .  .  .  x  .");

constexpr const char* cSoffitRebuild = "軒裏天井[再生成]";

// True when the soffits are all that Op reads of what the load lost.
bool OnlySoffitsLostFor(TOpeType Op) {
    const TProjectReads* reads = ReadsOf(Op);
    if (!reads) return false;
    const auto lost = LostParts();
    bool soffits = false;
    for (int p = 0; p < cProjectPartCount; ++p) {
        if (!reads->Has(p) || lost[size_t(p)].empty()) continue;
        if (p != Column(TProjectPart::Soffits)) return false;
        soffits = true;
    }
    return soffits;
}

}  // namespace

bool BuildsPlacesOrWrites(TOpeType Op) {
    const TOperationDescriptor& d = OperationDescriptor(Op);
    if (d.Family || !d.Menu.Top) return false;
    return std::strcmp(d.Menu.Top, "自動配置") == 0 || std::strcmp(d.Menu.Top, "出力") == 0;
}

bool HasLoadRefusalRow(TOpeType Op) { return ReadsOf(Op) != nullptr; }

std::string LoadRefusalOf(TOpeType Op) {
    const TProjectReads* found = ReadsOf(Op);
    const bool joints = !found && ReadsJointSettingsAtItsRun(Op);
    if (!found && !joints && !BuildsPlacesOrWrites(Op)) return "";
    const TProjectReads& reads = found ? *found : joints ? cReadsJointSettings : cReadsEverything;
    const std::string caption = RunCaption(Op);
    const auto lost = LostParts();
    std::vector<std::string> lines, setAside;
    bool settings = false, others = false, soffits = false;
    for (int p = 0; p < cProjectPartCount; ++p) {
        if (!reads.Has(p) || lost[size_t(p)].empty()) continue;
        if (p == Column(TProjectPart::Settings)) settings = true;
        else if (const char* command = PartFile(p).Command) setAside.push_back(command);
        else if (p == Column(TProjectPart::Soffits)) soffits = true;
        else others = true;
        for (const std::string& l : lost[size_t(p)])
            if (std::find(lines.begin(), lines.end(), l) == lines.end()) lines.push_back(l);
    }
    if (lines.empty()) return "";
    std::string text = std::string(caption) +
                       "は、この物件を開いたときに読み込めなかった次のデータを使うため、実行できません。\n"
                       "読み込めなかった内容の代わりの既定値や空のデータから作ると、正しくない結果になります。\n";
    for (const std::string& l : lines) text += "\n  " + l;
    text += "\n";
    // The settings file alone has a way out inside the program.
    const bool mend = settings && OnlyProjectSettingsDamaged();
    if (others || soffits || (settings && !mend)) text += "\nファイルを元に戻してから物件を開き直してください。";
    if (mend)
        text += "\n物件の設定 (DataWork.ini) は、建物情報を開いて表示される値を確かめ、確定すると保存し直せます。";
    // Its own settings command sets the damaged file aside and rebuilds it.
    for (const std::string& command : setAside)
        text += "\n設定 → " + command + " で、このファイルを別の名前で残し、標準の設定から作り直せます。";
    // The soffits are built from the roof.
    if (soffits)
        text += "\n軒天データ (" + std::string(cNktnDataFileName) + ") は、自動配置 → " + cSoffitRebuild +
                " で、このファイルを別の名前で残し、軒裏天井を作り直せます。";
    return text;
}

std::vector<std::string> CommandsRefusedFor(TProjectPart Part) {
    std::vector<std::string> captions;
    for (int i = cOpNewData; i < cOpeTypeCount; ++i) {
        const TOpeType op = static_cast<TOpeType>(i);
        const TProjectReads* found = ReadsOf(op);
        // As LoadRefusalOf reads them, row-less joint readers with it.
        const bool joints = !found && ReadsJointSettingsAtItsRun(op);
        if (!found && !joints && !BuildsPlacesOrWrites(op)) continue;
        if (!(found ? *found : joints ? cReadsJointSettings : cReadsEverything).Has(Column(Part))) continue;
        const std::string caption = RunCaption(op);
        if (!caption.empty() && std::find(captions.begin(), captions.end(), caption) == captions.end())
            captions.push_back(caption);
    }
    return captions;
}

// Marked by the NC data and its one-member check, the tally (its machining
// lengths), the error searches and the automatic joint runs (their tables,
// the housing conflicts after them, the column joints re-checked). The
// calculation asks for itself: only its allowable-stress route reads them.
bool ReadsMachineSettings(TOpeType Op) { return OperationDescriptor(Op).Reads.MachineSettings; }

std::string MachineSettingsRefusalOf(TOpeType Op) {
    if (gDataDir.empty()) return "";
    const TProjectReads* reads = ReadsOf(Op);
    // The machine settings read the joint settings file too.
    const bool joints = ReadsMachineSettings(Op) || ReadsJointSettingsAtItsRun(Op) ||
                        (reads ? reads->Has(Column(TProjectPart::JointSettings)) : BuildsPlacesOrWrites(Op));
    if (ReadsMachineSettings(Op))
        if (std::string why = TNCSet(gMastDir, gIniSFile, gIniMFile).MachineEnvRefusal(RefusalCaption(Op)); !why.empty())
            return why;
    // The joint decision at the members' ends reads the machine settings'
    // size tables and なぶり rows (標準.ini) too; its maker's file not.
    if (!ReadsMachineSettings(Op) && RedecidesEndJoints(Op) && !gIniMFile.empty()) {
        TNCSet set(std::string(), gIniSFile, gIniMFile);
        set.MakerName.clear();
        set.MakerFile.clear();
        set.MakerUnfit.clear();
        if (std::string why = set.MachineEnvRefusal(RunCaption(Op)); !why.empty()) return why;
    }
    // Edited since the open, it is read at the run by its digits.
    if (!joints) return "";
    // Every reader of the joint settings but the inputs of their lengths
    // and the placements above decides or machines the members' ends by
    // the splice base too: the joint runs and edits, NC出力, NCCheck and
    // the tally among them.
    if (!ReadsOnlyJointLengths(Op) && !ReadsNoSpliceBase(Op))
        if (std::string why = JointReferenceRefusal(RunCaption(Op) + "を実行できません"); !why.empty())
            return why;
    return JointSettingsRefusal(Op == cOpNCOut ? std::string("NCデータを出力") : RunCaption(Op) + "を実行");
}

bool ReadsMasterCodes(TOpeType Op) { return OperationDescriptor(Op).Reads.MasterCodes; }

unsigned MaterialCodesReadBy(TOpeType Op) {
    switch (Op) {
        // The tally keys its stock by all three and names them.
        case cOpSyukei:
        case cOpSyukei_Jiku:
        case cOpSyukei_Hagara:
        case cOpSyukei_Gohan: return cCodeGrades | cCodeSizes | cCodeBraceMaterials;
        // The NC data names each member's material, a brace's from its
        // master row.
        case cOpNCOut:
        case cOpNCCheckOne: return cCodeGrades | cCodeBraceMaterials;
        // The report its grades (the braces' table, the timber summary and
        // its strengths), with the rafters a roof face gives and the
        // foundation posts; the plan's rafter text in the PDF the rafters'.
        case cOpHekryo_StaOut: return cCodeGrades | cCodeRafterGrades | cCodeFoundationPostGrades;
        case cOpPDFOut: return cCodeRafterGrades;
        default: return 0;
    }
}

std::string MasterCodeRefusalOf(TOpeType Op, const BuildingModel& Building) {
    if (gDataDir.empty() || !ReadsMasterCodes(Op)) return "";
    // The NC kind whose building summary names every opening reads their names too.
    unsigned parts =
        Op == cOpNCOut && NcKindOfMasterFolder(gMastDir) == kNcTostem ? cCodeAll | cCodeOpenings : cCodeAll;
    parts |= MaterialCodesReadBy(Op);
    // The NC kind that runs the tally keys its stock by the sizes too.
    const bool tallyNc = Op == cOpNCOut && NcKindOfMasterFolder(gMastDir) == kNcTostemTS;
    if (tallyNc) parts |= cCodeSizes;
    const std::string cannot = std::string(RefusalCaption(Op)) + "を実行できません";
    if (std::string p = ModelMasterCodeProblem(Building, cannot, parts); !p.empty()) return p;
    // The size rows read as millimetres beside the members' own: the
    // tally's stock lengths and that NC kind's roof boards.
    const bool tally = Op == cOpSyukei || Op == cOpSyukei_Jiku || Op == cOpSyukei_Hagara || Op == cOpSyukei_Gohan;
    if (tally || tallyNc)
        if (std::string p = StockLengthProblem(Building, cannot); !p.empty()) return p;
    // The two kinds whose panel records carry the floor panels' numbers.
    if (Op == cOpNCOut && (NcKindOfMasterFolder(gMastDir) == kNcTostem || NcKindOfMasterFolder(gMastDir) == kNcTostemTS))
        if (std::string p = nc_tostem::FloorPanelNumberProblem(Building, cannot); !p.empty()) return p;
    if ((Op == cOpNCOut || Op == cOpNCCheckOne) && NcKindOfMasterFolder(gMastDir) == kNcTostemTS)
        return nc_ou005::BoardNominalSizeProblem(Building, cannot);
    return "";
}

bool MayRunOnProjectAsLoaded(TOpeType Op, const BuildingModel& Building) {
    const std::string why = LoadRefusalOf(Op);
    if (why.empty()) {
        // Read afresh at every run: a value no field holds would go into
        // what the command builds as its default.
        if (const std::string m = MachineSettingsRefusalOf(Op); !m.empty()) {
            MessageDlg(m, mtError, {mbOK});
            return false;
        }
        // Edited since the open, the project settings a command reads at
        // its run would go into it as their defaults.
        if (const std::string m =
                TDataWorkFile::UnfitRefusalIn(gDataDir, RunCaption(Op), DataWorkKeysReadAtItsRun(Op));
            !m.empty()) {
            MessageDlg(m, mtError, {mbOK});
            return false;
        }
        // The roof setting the open took, a value of it read as 0: what
        // reads the roof reads it (the NC data its roof cuts).
        const TProjectReads* reads = ReadsOf(Op);
        if (reads ? reads->Has(Column(TProjectPart::Roof)) || ReadsMachineSettings(Op)
                  : BuildsPlacesOrWrites(Op) || ReadsRoofSettingAtItsRun(Op))
            if (const std::string m = RoofClearanceRefusal(RunCaption(Op)); !m.empty()) {
                MessageDlg(m, mtError, {mbOK});
                return false;
            }
        // A code no master row carries would be read as none.
        if (const std::string m = MasterCodeRefusalOf(Op, Building); !m.empty()) {
            MessageDlg(m, mtError, {mbOK});
            return false;
        }
        return true;
    }
    // The soffits' own rebuild, when they are all it reads that was lost:
    // the cut file is set aside and the command builds them anew.
    if (Op == cOpNktn_Auto && OnlySoffitsLostFor(Op)) {
        const std::string path = OpenProjectFile(cNktnDataFileName);
        const std::string keep = DamagedSettingsKeepName(path);
        if (MessageDlg(why + "\n\n読み込めなかった軒天データを\n" + keep +
                           "\nとして同じフォルダに残し、屋根から軒裏天井を作り直しますか。",
                       mtConfirmation, {mbOK, mbCancel}) != mrOk)
            return false;
        try {
            SetLostSoffitFileAside(keep);
        } catch (const Exception& e) {
            MessageDlg(e.Message(), mtError, {mbOK});
            return false;
        }
        return LoadRefusalOf(Op).empty();
    }
    MessageDlg(why, mtError, {mbOK});
    return false;
}
