#include "editor/commands/load_refusals.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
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

// A command that builds, places or writes and has no marks reads, for all
// the table knows, every file and everything at its run: it refuses
// whatever the load lost or a settings file holds unfit.
constexpr TProjectReads cReadsEverything("x  x  x  x  x  x  x  x  x  x  x  x   m c e j s r k N g z b f p t");

// What Op reads, as its row of the operation table marks it; a row without
// marks (the table lets only what is no command go without) reads
// everything when it builds, places or writes, else nothing.
const TProjectReads& ReadsOf(TOpeType Op) {
    static constexpr TProjectReads nothing("-   . . . . . . . . . . . . . .");
    const TProjectReads& reads = OperationDescriptor(Op).Reads;
    if (reads.Stated) return reads;
    return BuildsPlacesOrWrites(Op) ? cReadsEverything : nothing;
}

bool RunReads(TOpeType Op, TRunRead R) { return ReadsOf(Op).Reads(R); }

// The command as its refusals name it.
const char* RefusalCaption(TOpeType Op) {
    const TOperationDescriptor& d = OperationDescriptor(Op);
    if (const char* c = d.Reads.Caption) return c;
    // An entry under its object's menu that shows another caption there
    // ("入力(パネル表示)") is named by its title.
    if (d.Title.Text && !d.Title.KindFirst && !d.Menu.Top) return d.Title.Text;
    return d.Menu.Caption ? d.Menu.Caption : d.Title.Text ? d.Title.Text : "";
}

// The keys of the project settings (DataWork.ini) whose switches and
// choices a command reads from the file at its run, not as the open took
// them: the calculation the [構造計算] switches (雪止め, １階ＲＣ混構造, the
// margins' 一律), the report the same (多雪地域, 雪止め, １階ＲＣ混構造,
// 構造計算書No.手入力), and the NC data of the kind whose code records mark
// exposed members 化粧仕様.
std::vector<std::string> DataWorkKeysReadAtItsRun(TOpeType Op) {
    std::vector<std::string> keys;
    if (RunReads(Op, rrCalcSwitches)) keys.push_back("[構造計算] ");
    if ((RunReads(Op, rrNcData) || RunReads(Op, rrNcOneMember)) && NcKindOfMasterFolder(gMastDir) == kNcHidaka)
        keys.push_back("[建物仕様] 化粧仕様=");
    return keys;
}

// The command as these refusals name it: a title that leads with the
// element kind takes its menu's object ("火打ち[詳細変更]").
std::string RunCaption(TOpeType Op) {
    const TOperationDescriptor& d = OperationDescriptor(Op);
    if (!d.Reads.Caption && d.Title.KindFirst && d.Title.Text && d.Menu.Object)
        return std::string(d.Menu.Object) + d.Title.Text;
    return RefusalCaption(Op);
}

constexpr const char* cSoffitRebuild = "軒裏天井[再生成]";

// True when the soffits are all that Op reads of what the load lost.
bool OnlySoffitsLostFor(TOpeType Op) {
    const TProjectReads& reads = ReadsOf(Op);
    if (!reads.Declared) return false;
    const auto lost = LostParts();
    bool soffits = false;
    for (int p = 0; p < cProjectPartCount; ++p) {
        if (!reads.Has(p) || lost[size_t(p)].empty()) continue;
        if (p != Column(TProjectPart::Soffits)) return false;
        soffits = true;
    }
    return soffits;
}

}  // namespace

bool BuildsPlacesOrWrites(TOpeType Op) { return OperationBuildsPlacesOrWrites(OperationDescriptor(Op)); }

bool HasLoadRefusalRow(TOpeType Op) { return OperationDescriptor(Op).Reads.Declared; }

std::string LoadRefusalOf(TOpeType Op) {
    const TProjectReads& reads = ReadsOf(Op);
    if (reads.Bits == 0) return "";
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
        if (!ReadsOf(op).Has(Column(Part))) continue;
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
bool ReadsMachineSettings(TOpeType Op) { return RunReads(Op, rrMachineSettings); }

std::string MachineSettingsRefusalOf(TOpeType Op) {
    if (gDataDir.empty()) return "";
    // The machine settings read the joint settings file too (the row says j).
    const bool joints = RunReads(Op, rrJointSettings);
    if (ReadsMachineSettings(Op))
        if (std::string why = TNCSet(gMastDir, gIniSFile, gIniMFile).MachineEnvRefusal(RefusalCaption(Op)); !why.empty())
            return why;
    // The joint decision at the members' ends reads the machine settings'
    // size tables and なぶり rows (標準.ini) too; its maker's file not.
    if (!ReadsMachineSettings(Op) && RunReads(Op, rrEndJoints) && !gIniMFile.empty()) {
        TNCSet set(std::string(), gIniSFile, gIniMFile);
        set.MakerName.clear();
        set.MakerFile.clear();
        set.MakerUnfit.clear();
        if (std::string why = set.MachineEnvRefusal(RunCaption(Op)); !why.empty()) return why;
    }
    // Edited since the open, it is read at the run by its digits.
    if (!joints) return "";
    // Every reader of the joint settings whose row marks s decides or
    // machines the members' ends by the splice base too: the joint runs and
    // edits, NC出力, NCCheck and the tally among them; the inputs of their
    // lengths and the placements that decide no member's end do not.
    if (RunReads(Op, rrSpliceBase))
        if (std::string why = JointReferenceRefusal(RunCaption(Op) + "を実行できません"); !why.empty())
            return why;
    return JointSettingsRefusal(RunReads(Op, rrNcData) ? std::string("NCデータを出力") : RunCaption(Op) + "を実行");
}

bool ReadsMasterCodes(TOpeType Op) { return RunReads(Op, rrMasterCodes); }

// The tally keys its stock by all three and names them; the NC data names
// each member's material, a brace's from its master row; the report its
// grades (the braces' table, the timber summary and its strengths), with
// the rafters a roof face gives and the foundation posts; the plan's
// rafter text in the PDF the rafters'.
unsigned MaterialCodesReadBy(TOpeType Op) {
    unsigned parts = 0;
    if (RunReads(Op, rrGrades)) parts |= cCodeGrades;
    if (RunReads(Op, rrSizes)) parts |= cCodeSizes;
    if (RunReads(Op, rrBraceMaterials)) parts |= cCodeBraceMaterials;
    if (RunReads(Op, rrRafterGrades)) parts |= cCodeRafterGrades;
    if (RunReads(Op, rrFoundationPostGrades)) parts |= cCodeFoundationPostGrades;
    return parts;
}

std::string MasterCodeRefusalOf(TOpeType Op, const BuildingModel& Building) {
    if (gDataDir.empty() || !ReadsMasterCodes(Op)) return "";
    const bool nc = RunReads(Op, rrNcData);
    const int kind = nc || RunReads(Op, rrNcOneMember) ? NcKindOfMasterFolder(gMastDir) : -1;
    // The NC kind whose building summary names every opening reads their names too.
    unsigned parts = nc && kind == kNcTostem ? cCodeAll | cCodeOpenings : cCodeAll;
    parts |= MaterialCodesReadBy(Op);
    // The NC kind that runs the tally keys its stock by the sizes too.
    const bool tallyNc = nc && kind == kNcTostemTS;
    if (tallyNc) parts |= cCodeSizes;
    const std::string cannot = std::string(RefusalCaption(Op)) + "を実行できません";
    if (std::string p = ModelMasterCodeProblem(Building, cannot, parts); !p.empty()) return p;
    // The size rows read as millimetres beside the members' own: the
    // tally's stock lengths and that NC kind's roof boards.
    if (RunReads(Op, rrStockLengths) || tallyNc)
        if (std::string p = StockLengthProblem(Building, cannot); !p.empty()) return p;
    // The two kinds whose panel records carry the floor panels' numbers.
    if (nc && (kind == kNcTostem || kind == kNcTostemTS))
        if (std::string p = nc_tostem::FloorPanelNumberProblem(Building, cannot); !p.empty()) return p;
    if (kind == kNcTostemTS) return nc_ou005::BoardNominalSizeProblem(Building, cannot);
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
        if (RunReads(Op, rrRoofSetting))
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
