#include "editor/commands/load_refusals.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/nc_settings.h"
#include "core/paths/program_paths.h"
#include "editor/operations/operation_table.h"
#include "model/files/joint_data_file.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/write_guard.h"
#include "project/building_info_file.h"
#include "project/nktn_data_file.h"
#include "project/plan_data_file.h"
#include "project/project_load_save.h"
#include "project/roof_data_file.h"

namespace {

// A row's marks over the columns of TProjectPart: 'x' where the command
// reads that file (and so refuses when the load lost it), '.' where it does
// not. Blanks only line the columns up.
struct TPartMarks {
    uint16_t Bits = 0;
    consteval TPartMarks(const char* Marks) {
        int n = 0;
        for (const char* c = Marks; *c != '\0'; ++c) {
            if (*c == ' ') continue;
            if (*c != 'x' && *c != '.') throw "a mark is x or .";
            if (*c == 'x') Bits = static_cast<uint16_t>(Bits | (1u << n));
            ++n;
        }
        if (n != cProjectPartCount) throw "one mark per column";
    }
    bool Has(int Part) const { return (Bits & (1u << Part)) != 0; }
};

struct TCommandReads {
    TOpeType Op;
    TPartMarks Reads;
    const char* Caption;
};

// Every command that builds, places or writes output, and the files it reads.
// Every command reads the plan and the storeys; a load that stopped at the
// identifiers, or at a step naming no file, left the whole model in doubt.
// Soffits: the calculation's loads, the plan's drawing and their own
// regeneration. Results: the plan's marks, the report and the joints placed
// after a calculation. 構造計算用設定.ini: the calculation, its report and
// the joints that run its column checks again. 環境.ini: the machining
// values of the NC data, the tally's settings, the error search, the
// drawing, the section search, the numbering, and the roof settings
// ([屋根環境]) the roof members and the soffits are built by. 仕口設定.ini: the NC
// settings (machining, tally, error search, calculation) and the joint,
// bolt, anchor and counterbore placements. DataWork.ini: the maker and
// machine the NC data, tally, hardware and error search go by, the roof
// settings, the calculation route and settings.
//
// Columns: BUILD.DAT, DataWork.ini, PlanData.prs, RoofData.prs, Nktn.prs,
// KanaData.prs, FixID.ini, Keisan.dat, 構造計算用設定.ini, 環境.ini,
// 仕口設定.ini, a step naming no file.
//                       BD DW PD RD NK KD FI KS 構 環 仕 他
constexpr TCommandReads kCommandReads[] = {
    {cOpNCOut,          "x  x  x  x  .  x  x  .  .  x  x  x", "NC出力"},
    {cOpNCCheckOne,     "x  x  x  x  .  x  x  .  .  x  x  x", "NCCheck １部材"},
    {cOpSyukei,         "x  x  x  x  .  x  x  .  .  x  x  x", "集計"},
    {cOpSyukei_Jiku,    "x  x  x  x  .  x  x  .  .  x  x  x", "集計(軸組)"},
    {cOpSyukei_Hagara,  "x  x  x  x  .  x  x  .  .  x  x  x", "集計(羽柄)"},
    {cOpSyukei_Gohan,   "x  x  x  x  .  x  x  .  .  x  x  x", "集計(合板)"},
    {cOpZumen_AllErr,   "x  x  x  x  .  x  x  .  .  x  x  x", "加工エラー一覧"},
    {cOpErrorCheck,     "x  x  x  x  .  x  x  .  .  x  x  x", "エラーチェック"},
    {cOpPDFOut,         "x  x  x  x  x  x  x  x  .  x  .  x", "PDF出力"},
    // With its column-end hardware step, which reads what the run read.
    {cOpKeisanGo,       "x  x  x  x  x  x  x  .  x  .  x  x", "構造計算[計算]"},
    {cOpHekryo_StaOut,  "x  x  x  x  x  x  x  x  x  x  .  x", "壁量計算書出力"},
    {cOpKako_AutoAll,   "x  x  x  x  .  x  x  x  x  .  x  x", "仕口[全自動]"},
    {cOpKako_AutoN,     "x  x  x  x  .  x  x  x  x  .  x  x", "仕口[自動]"},
    {cOpHago_Auto,      "x  x  x  x  .  x  x  .  .  .  x  x", "羽子板ﾎﾞﾙﾄ[自動]"},
    {cOpHago_AutoN,     "x  x  x  x  .  x  x  .  .  .  x  x", "羽子板ﾎﾞﾙﾄ[自動(未配置のみ)]"},
    {cOpBolt_Auto,      "x  .  x  .  .  x  x  .  .  .  x  x", "アンカー[自動]"},
    {cOpHiuchi_ZAuto,   "x  .  x  x  .  x  x  .  .  .  x  x", "火打ち[座彫り自動]"},
    {cOpBeam_Auto,      "x  .  x  .  .  .  x  .  .  .  .  x", "梁[自動]"},
    {cOpFund_Auto,      "x  .  x  .  .  .  x  .  .  .  .  x", "布基礎[自動]"},
    // Its dampers are entered with the sizes 環境.ini gives the panel.
    {cOpDamp_Auto,      "x  .  x  .  .  .  x  .  .  x  .  x", "ダンパー[自動]"},
    {cOpOutl_Auto,      "x  .  x  .  .  .  x  .  .  .  .  x", "外周[自動割付]"},
    {cOpKeta_Auto,      "x  x  x  x  .  .  x  .  .  x  .  x", "桁[自動生成]"},
    {cOpMune_Auto,      "x  x  x  x  .  .  x  .  .  x  .  x", "棟木[自動]"},
    {cOpSumi_Auto,      "x  x  x  x  .  .  x  .  .  x  .  x", "隅木[自動]"},
    {cOpTani_Auto,      "x  x  x  x  .  .  x  .  .  x  .  x", "谷木[自動]"},
    {cOpKoro_Auto,      "x  x  x  x  .  .  x  .  .  x  .  x", "転止[自動]"},
    {cOpDanS_AutoDan,   "x  .  x  .  .  .  x  .  .  .  .  x", "柱段[自動]"},
    {cOpDan_Auto,       "x  .  x  x  .  .  x  .  .  x  .  x", "立面図[全生成]"},
    {cOpDanM_Auto,      "x  .  x  x  .  .  x  .  .  x  .  x", "立面図(面材)[全生成]"},
    {cOpDanD_Auto,      "x  .  x  x  .  .  x  .  .  x  .  x", "立面図(断熱)[全生成]"},
    {cOpNktn_Auto,      "x  .  x  x  x  .  x  .  .  x  .  x", "軒裏天井[再生成]"},
    {cOpWariNameAll,    "x  .  x  x  .  .  x  .  .  x  .  x", "割付番号[自動]"},
    {cOpKasagi_Auto,    "x  .  x  .  .  .  x  .  .  .  .  x", "笠木[自動]"},
};

// The commands whose run reads the machine settings (the project's machine
// environment file, 標準.ini, and the maker's NCMaker.ini): the NC data and
// its one-member check, the tally's machining lengths, the error searches
// and the joints placed by the automatic runs (their tables, the housing
// conflicts after them, the column joints re-checked). The calculation
// asks for itself, since only its allowable-stress route reads them.
constexpr TOpeType kMachineSettingsReaders[] = {
    cOpNCOut,       cOpNCCheckOne,    cOpSyukei,      cOpSyukei_Jiku,  cOpSyukei_Hagara,
    cOpSyukei_Gohan, cOpZumen_AllErr, cOpErrorCheck, cOpKako_AutoAll, cOpKako_AutoN,
};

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
        const std::string path = gDataDir + "/" + f.File;
        if (!WriteRefusalOf(path).empty()) lost[size_t(Column(part))].push_back(std::string(f.Name) + " (" + path + ")");
    }
    return lost;
}

const TCommandReads* ReadsOf(TOpeType Op) {
    for (const TCommandReads& row : kCommandReads)
        if (row.Op == Op) return &row;
    return nullptr;
}

// A command that builds, places or writes and has no row reads, for all the
// table knows, every file: it refuses whatever the load lost.
constexpr TPartMarks cReadsEverything("x  x  x  x  x  x  x  x  x  x  x  x");

constexpr const char* cSoffitRebuild = "軒裏天井[再生成]";

// True when the soffits are all that Op reads of what the load lost.
bool OnlySoffitsLostFor(TOpeType Op) {
    const TCommandReads* row = ReadsOf(Op);
    if (!row) return false;
    const auto lost = LostParts();
    bool soffits = false;
    for (int p = 0; p < cProjectPartCount; ++p) {
        if (!row->Reads.Has(p) || lost[size_t(p)].empty()) continue;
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
    const TCommandReads* found = ReadsOf(Op);
    if (!found && !BuildsPlacesOrWrites(Op)) return "";
    const TOperationDescriptor& d = OperationDescriptor(Op);
    const char* caption = d.Menu.Caption ? d.Menu.Caption : d.Title.Text ? d.Title.Text : "";
    const TCommandReads unlisted{Op, cReadsEverything, caption};
    const TCommandReads* row = found ? found : &unlisted;
    const auto lost = LostParts();
    std::vector<std::string> lines, setAside;
    bool settings = false, others = false, soffits = false;
    for (int p = 0; p < cProjectPartCount; ++p) {
        if (!row->Reads.Has(p) || lost[size_t(p)].empty()) continue;
        if (p == Column(TProjectPart::Settings)) settings = true;
        else if (const char* command = PartFile(p).Command) setAside.push_back(command);
        else if (p == Column(TProjectPart::Soffits)) soffits = true;
        else others = true;
        for (const std::string& l : lost[size_t(p)])
            if (std::find(lines.begin(), lines.end(), l) == lines.end()) lines.push_back(l);
    }
    if (lines.empty()) return "";
    std::string text = std::string(row->Caption) +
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

bool ReadsMachineSettings(TOpeType Op) {
    return std::find(std::begin(kMachineSettingsReaders), std::end(kMachineSettingsReaders), Op) !=
           std::end(kMachineSettingsReaders);
}

std::string MachineSettingsRefusalOf(TOpeType Op) {
    if (gDataDir.empty() || !ReadsMachineSettings(Op)) return "";
    // Named as its load refusal names it.
    const TOperationDescriptor& d = OperationDescriptor(Op);
    const TCommandReads* row = ReadsOf(Op);
    const char* caption = row ? row->Caption : d.Menu.Caption ? d.Menu.Caption : d.Title.Text ? d.Title.Text : "";
    return TNCSet(gMastDir, gIniSFile, gIniMFile).MachineEnvRefusal(caption);
}

bool MayRunOnProjectAsLoaded(TOpeType Op) {
    const std::string why = LoadRefusalOf(Op);
    if (why.empty()) {
        // Read afresh at every run: a value no field holds would go into
        // what the command builds as its default.
        if (const std::string m = MachineSettingsRefusalOf(Op); !m.empty()) {
            MessageDlg(m, mtError, {mbOK});
            return false;
        }
        return true;
    }
    // The soffits' own rebuild, when they are all it reads that was lost:
    // the cut file is set aside and the command builds them anew.
    if (Op == cOpNktn_Auto && OnlySoffitsLostFor(Op)) {
        const std::string path = gDataDir + "/" + cNktnDataFileName;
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
