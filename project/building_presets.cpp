/*
 * Keeps the settings of the building information dialog as named presets in one ini file: a
 * section per preset, and the section [設定] that lists the names. PresetKeys walks through the keys
 * once and is run with either a reader or a writer, so loading and saving share key names, order
 * and defaults. cmbEnvMstr is the list of names in memory, and WriteNames rewrites [設定] from it.
 * Registering and deleting change that list, the names section and the preset's own section
 * together.
 */
#include "project/building_presets.h"

#include <array>

#include "core/text/ini_fields.h"
#include "core/paths/program_paths.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/ini_counts.h"
#include "platform/ini_file.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"
#include "project/building_info_dialog_model.h"

namespace {

const char* const cSettings = "設定";

// Slot 0 is a filler so that the index is the one of edtBL, 1 to 6.
const std::array<const char*, 7> cBLKeys = {"", "GL", "土台", "2階梁端", "3階梁端", "4階梁端", "5階梁端"};

// The code combos in the order their keys are written.
const std::vector<std::string>& PresetCodeOrder() {
    // Ten single parts, seven parts for each of three walls and four more make 35 controls. The
    // names must match CalcCodeCombos exactly, since PresetKeyOf and Code throw on an unknown one.
    // The four joint lists are not here because PresetKeys stores them further down, from
    // cHardwareCombos.
    static const std::vector<std::string> order = [] {
        std::vector<std::string> o = {"cmbKeisan_Youto", "cmbKeisan_RosuM", "cmbKeisan_RosuR", "cmbKeisan_RosuK",
                                      "cmbKeisan_RosuF", "cmbKeisan_NktnN", "cmbKeisan_CeilC", "cmbKeisan_FlplB",
                                      "cmbKeisan_FlplF", "cmbKeisan_FlplK"};
        for (const char* wall : {"OutWall", "InWall", "ZatWall"})
            for (const char* part : {"_Jiku", "_W1", "_W2", "_M1", "_M2", "_H1", "_H2"})
                o.push_back(std::string("cmbKeisan_") + wall + part);
        for (const char* n : {"cmbKeisan_TumaWall_Jiku", "cmbKeisan_TumaWall_W1", "cmbKeisan_TumaWall_W2",
                              "cmbKeisan_OpenO"})
            o.push_back(n);
        return o;
    }();
    return order;
}

const std::array<const char*, 4> cHardwareCombos = {"cmbKeisan_OBUnderRosu", "cmbKeisan_OBIn", "cmbKeisan_OBCenter",
                                                    "cmbKeisan_OBEtc"};
const std::array<const char*, 3> cLossPrefixes = {"構造計算_せん断_", "構造計算_曲げ_", "構造計算_たわみ_"};
const std::array<const char*, 4> cLossCells = {"上面", "下面", "側面", "Max"};
// Used for a cell whose key the preset lacks, in the order of cLossCells. They are not the values
// a new TCalcPageModel starts with (15, 15, 20, 50).
const std::array<const char*, 4> cLossDefaults = {"10", "10", "10", "20"};
const std::array<const char*, 4> cStatementKeys = {"構造計算_構造上の特徴", "構造計算_構造計算方針",
                                                   "構造計算_基礎・地盤説明書", "構造計算_特定行政庁で定める規則"};

const char* PresetKeyOf(const std::string& Control) {
    for (const TCalcCodeCombo& c : CalcCodeCombos())
        if (Control == c.Name) return c.PresetKey;
    throw EListError("unknown combo " + Control);
}

// The list of preset names: [設定] 数, then 名称1 .. 名称<数>.
const char* const cCountKey = "数";
const char* const cNameKey = "名称";
const char* const cModuleKey = "モジュール";

std::string NameKey(Int64 i) { return cNameKey + IntToStr(i); }

// The names, bounded by those the section holds: a missing name reads as
// "名称なし" within the most presets the list takes, and a damaged count or
// a far-off name makes no endless list.
std::vector<std::string> PresetNames(const TMemIniFile& Ini) {
    const Integer n =
        HeldRowCount(NumberedKeys(Ini, cSettings, cNameKey), Ini.ReadInteger(cSettings, cCountKey, 0), cMaxBuildPresets);
    std::vector<std::string> names;
    for (Integer i = 1; i <= n; ++i) names.push_back(Ini.ReadString(cSettings, NameKey(i), "名称なし"));
    return names;
}

// Maps whatever the file holds to a radio that exists: 2 stays 2, while -1 or 7 becomes 0, the
// lower left corner.
int CornerFrom(Integer v) { return v >= 1 && v <= 3 ? static_cast<int>(v) : 0; }

// The preset's control shapes besides plain keys: a list chosen by its
// object (a code; the hardware and calculation masters) or by its text, a
// corner radio, and a key whose reading goes through the dialog's own rule.
class TPresetReader : public TIniFieldReader {
public:
    using TIniFieldReader::TIniFieldReader;
    // With the default -1 a missing key selects nothing, so the list is left unchosen rather than
    // set to its first entry.
    void Code(std::string_view s, std::string_view k, TComboValues& c, Integer def) {
        c.SelectObject(Ini().ReadInteger(s, k, def));
    }
    void Choice(std::string_view s, std::string_view k, TComboValues& c) { c.SelectText(Ini().ReadString(s, k, "")); }
    // A list a missing key leaves as it is.
    void ChoiceIfSet(std::string_view s, std::string_view k, TComboValues& c) {
        if (Ini().ValueExists(s, k)) Choice(s, k, c);
    }
    void Corner(std::string_view s, std::string_view k, int& radio) { radio = CornerFrom(Ini().ReadInteger(s, k, 0)); }
    // Reads into a temporary and hands it to set, so that the dialog's own rule runs instead of a
    // bare assignment. The V argument only supplies the type here; the writer takes the value from
    // it and ignores set.
    template <class V, class D, class Set>
    void Via(std::string_view s, std::string_view k, const V&, const D& def, Set set) {
        V v{};
        Key(s, k, v, def);
        set(v);
    }
};

// Has the same method names and parameters as TPresetReader because PresetKeys is compiled against
// both. A method added to one is needed in the other.
class TPresetWriter : public TIniFieldWriter {
public:
    using TIniFieldWriter::TIniFieldWriter;
    void Code(std::string_view s, std::string_view k, const TComboValues& c, Integer) {
        Ini().WriteInteger(s, k, c.Object());
    }
    void Choice(std::string_view s, std::string_view k, const TComboValues& c) { Ini().WriteString(s, k, c.Text()); }
    // Written unconditionally, even for an empty text, so a preset saved here carries the key and
    // sets the list when it is loaded.
    void ChoiceIfSet(std::string_view s, std::string_view k, const TComboValues& c) { Choice(s, k, c); }
    // The dialog uses -1 for "none ticked"; the file has no such value and gets 0.
    void Corner(std::string_view s, std::string_view k, int radio) { Ini().WriteInteger(s, k, radio < 0 ? 0 : radio); }
    template <class V, class D, class Set>
    void Via(std::string_view s, std::string_view k, const V& v, const D& def, Set) {
        Key(s, k, v, def);
    }
};

// Every key of a preset once, in the order the writer stores them; `M` is
// the dialog (const when written), `s` the preset's section.
template <class V, class M>
void PresetKeys(V& v, M& m, std::string_view s) {
    // Const when the writer passes a const dialog, so saving cannot change the page.
    auto& c = m.Calc;
    v.Key(s, cModuleKey, m.cmbModule.EditText, "910");
    // The storey count shows or hides the storeys' edits and lists.
    v.Via(s, "建物階数", m.edtFloor.Text, "2", [&](const auto& text) { m.SetFloorText(text); });
    // All slots are stored whatever the storey count is, so the heights of hidden storeys survive
    // a save and a load.
    for (size_t i = 1; i <= 6; ++i) v.Key(s, cBLKeys[i], m.edtBL[i].Text, "0");
    for (size_t i = 1; i <= 5; ++i) v.Key(s, IntToStr(static_cast<Int64>(i)) + "階FL", m.edtFL[i].Text, "0");
    for (size_t i = 1; i <= 5; ++i) v.Key(s, IntToStr(static_cast<Int64>(i)) + "階天井高", m.edtCL[i].Text, "0");
    v.ChoiceIfSet(s, "仕口", m.cmbShikuchi);
    v.ChoiceIfSet(s, "屋根仕様", m.cmbRoofType);
    v.ChoiceIfSet(s, "基準桁幅", m.cmbCabiH_Gormel);
    v.ChoiceIfSet(s, "パネル", m.cmbPanel);
    v.ChoiceIfSet(s, "エネルギー基準", m.cmbEnergy);
    v.Key(s, "断熱仕様", m.chkAllDannetsu.Checked, false);
    v.Key(s, "サイディング縦割り", m.chkSidingTate.Checked, false);
    v.Corner(s, "割付基準", m.LayoutRadio);
    v.Corner(s, "継手自動基準", m.JointBaseRadio);

    // The key comes from the combo table and the value from the combo of the same name. A code the
    // list no longer holds selects nothing.
    for (const std::string& control : PresetCodeOrder()) v.Code(s, PresetKeyOf(control), c.Code(control), -1);
    v.Key(s, "構造計算_積雪量", c.SekiSetu.Text, "0");
    v.Key(s, "構造計算_多雪地域", c.TaSetu.Checked, false);
    v.Key(s, "構造計算_積雪重量", c.SekiJyu.Text, "0");
    v.Key(s, "構造計算_雪止め", c.YukiStop.Checked, false);
    for (size_t r = 0; r < 3; ++r)
        for (size_t k = 0; k < 4; ++k)
            v.Key(s, std::string(cLossPrefixes[r]) + cLossCells[k], c.Loss[r].Cells[k], cLossDefaults[k]);
    for (size_t r = 0; r < 3; ++r) v.Key(s, std::string(cLossPrefixes[r]) + "chk", c.Loss[r].Uniform, false);
    // Stored by its text, as are the wind speed and the statements, because SaveTo in the
    // calculation page reads these lists by their text too.
    v.Choice(s, "構造計算_地震地域係数Z", c.ZishinZ);
    v.Key(s, "構造計算_標準せん断", c.SenDanCo.Text, "0.2");
    v.Choice(s, "構造計算_風速Vo", c.FuuVo);
    v.Code(s, "構造計算_地表面粗度", c.TihyoSodo, 2);
    v.Code(s, "構造計算_地盤種別", c.ZibanSyu, 0);
    v.Key(s, "構造計算_許容地", c.KyoTaife.Text, "50000");
    v.Key(s, "構造計算_平均自重", c.HeiZizyu.Text, "2000");
    v.Code(s, "構造計算_屋根仕様", c.RoofType, 1);
    v.Code(s, "構造計算_耐震等級", c.TouKyuSin, 0);
    v.Code(s, "構造計算_耐風等級", c.TouKyuFuu, 0);
    v.Code(s, "構造計算_積雪等級", c.TouKyuSnow, 0);
    v.Code(s, "構造計算_計算ルート", c.KeisanRute, 0);
    v.Key(s, "構造計算_RC", c.ChkRC.Checked, false);
    v.Key(s, "構造計算_RC重量", c.RC.Text, "200000");
    v.Key(s, "構造計算_めり込み欠損率上側", c.IntoLossTop.Text, "15");
    v.Key(s, "構造計算_めり込み欠損率下側", c.IntoLossBtm.Text, "15");
    v.Key(s, "構造計算_２階平均梁背", c.AveBeamH2.Text, "150");
    v.Key(s, "構造計算_Ｒ階平均梁背", c.AveBeamHR.Text, "105");
    v.Key(s, "構造計算_２階平均梁幅", c.AveBeamW2.Text, "105");
    v.Key(s, "構造計算_Ｒ階平均梁幅", c.AveBeamWR.Text, "105");
    for (const char* control : cHardwareCombos) v.Code(s, PresetKeyOf(control), c.Code(control), -1);
    // The tick enables the number's edit.
    v.Via(s, "構造計算_構造計算書No.手入力", c.ChkDocNo.Checked, false, [&](auto on) { c.DocNoClick(on); });
    v.Key(s, "構造計算_構造計算書No.", c.DocNo.Text, "");
    for (size_t j = 0; j < 4; ++j) v.Choice(s, cStatementKeys[j], c.Statements[j]);
}

void WriteNames(TMemIniFile& Ini, const TComboValues& List) {
    // The whole section goes first. Otherwise, after shrinking from three names to two, 名称3 would
    // stay behind and could be taken for a listed name.
    Ini.EraseSection(cSettings);
    Ini.WriteInteger(cSettings, cCountKey, static_cast<Integer>(List.Items.size()));
    for (size_t i = 0; i < List.Items.size(); ++i)
        Ini.WriteString(cSettings, NameKey(static_cast<Int64>(i + 1)), List.Items[i].first);
}

void ReportPresetWriteFailure(const Exception& e) {
    MessageDlg("建物情報設定ファイル _BuildInstitute.ini を保存できませんでした。\n" + e.Message(), mtError, {mbOK});
}

}  // namespace

std::string BuildPresetFileName() { return IncludeTrailingPathDelimiter(gEnviDir) + "_BuildInstitute.ini"; }

bool IsPresetNameValid(std::string_view Name) {
    // Steps by whole CP932 characters because the second byte of a two-byte character can equal
    // "[", "]" or "_". The long vowel mark "ー" is 81 5B, and 5B alone is "[". Brackets are barred
    // since the name becomes an ini section header.
    for (size_t i = 0; i < Name.size(); i += Cp932CharSize(Name, i)) {
        const char c = Name[i];
        if (Cp932CharSize(Name, i) == 1 && (c == '[' || c == ']' || c == '_')) return false;
    }
    return true;
}

void LoadPresetNames(TBuildingInfoDialogModel& M) {
    // Cleared before the folder test, so without an environment folder the list ends up empty
    // instead of keeping old names.
    M.cmbEnvMstr.Clear();
    if (gEnviDir.empty()) return;
    for (const std::string& name : PresetNames(TMemIniFile(BuildPresetFileName()))) M.cmbEnvMstr.Add(name, 0);
}

std::vector<Integer> PresetModules() {
    std::vector<Integer> modules;
    if (gEnviDir.empty()) return modules;
    const TMemIniFile ini(BuildPresetFileName());
    // One entry per listed name, so the result may hold duplicates and zeros, which the caller has
    // to expect.
    for (const std::string& name : PresetNames(ini)) modules.push_back(ini.ReadInteger(name, cModuleKey, 0));
    return modules;
}

void LoadPreset(TBuildingInfoDialogModel& M, std::string_view File, std::string_view Name) {
    // A name without a section is no error: its plain keys read as their defaults, for example
    // module "910" and two storeys.
    const TMemIniFile ini(File);
    TPresetReader reader(ini);
    PresetKeys(reader, M, Name);
    // Has to come last. The keys set the route, ticks and grades directly, without the click
    // handlers, so what is visible on the page does not match them until this call.
    M.Calc.UpdateCalcControls(M.spnFloor, M.Showing);
}

void SavePreset(const TBuildingInfoDialogModel& M, std::string_view File, std::string_view Name) {
    TMemIniFile ini(File);
    // Emptied first so that no key from an earlier save of this name stays in the section. Nothing
    // reaches the disk before UpdateFile.
    ini.EraseSection(Name);
    TPresetWriter writer(ini);
    PresetKeys(writer, M, Name);
    ini.UpdateFile();
}

void RegisterPreset(TBuildingInfoDialogModel& M, std::string_view Name) {
    const std::string file = BuildPresetFileName();
    try {
        // A name already listed keeps its place, and just its section is replaced.
        const int listed = M.cmbEnvMstr.IndexOfText(Name);
        if (listed >= 0) {
            M.cmbEnvMstr.ItemIndex = listed;
        } else if (static_cast<int>(M.cmbEnvMstr.Items.size()) < cMaxBuildPresets) {
            M.cmbEnvMstr.Add(Name, 0);
            TMemIniFile ini(file);
            WriteNames(ini, M.cmbEnvMstr);
            // The list must be on disk before SavePreset runs. SavePreset loads its own copy of
            // the file and writes it back whole; if this copy were written after it, the new
            // section would be lost.
            ini.UpdateFile();
            M.cmbEnvMstr.ItemIndex = static_cast<int>(M.cmbEnvMstr.Items.size()) - 1;
        }
        SavePreset(M, file, Name);
    } catch (const Exception& e) {
        ReportPresetWriteFailure(e);
    }
}

void DeletePreset(TBuildingInfoDialogModel& M, std::string_view Name) {
    // Removes the selected entry, while the section erased below is the one called Name. The
    // caller must therefore pass the selected entry's name, as PresetDeleteClick does.
    if (M.cmbEnvMstr.Selected())
        M.cmbEnvMstr.Items.erase(M.cmbEnvMstr.Items.begin() + M.cmbEnvMstr.ItemIndex);
    // Without this the index would point at the entry that moved up into the gap.
    M.cmbEnvMstr.ItemIndex = -1;
    try {
        TMemIniFile ini(BuildPresetFileName());
        // Renumbers the remaining names from 1. One UpdateFile writes the shortened list and the
        // removed section in the same step.
        WriteNames(ini, M.cmbEnvMstr);
        ini.EraseSection(Name);
        ini.UpdateFile();
    } catch (const Exception& e) {
        ReportPresetWriteFailure(e);
    }
}

void PresetChosen(TBuildingInfoDialogModel& M) {
    if (M.cmbEnvMstr.Text().empty()) return;
    LoadPreset(M, BuildPresetFileName(), M.cmbEnvMstr.Text());
}

bool PresetRegisterClick(TBuildingInfoDialogModel& M, std::string_view Name) {
    if (Name.empty()) return false;
    if (!IsPresetNameValid(Name)) {
        MessageDlg("[]_ は使用できません", mtError, {mbOK});
        // True although nothing was registered: false is kept for the empty name, and the user has
        // already seen a message here.
        return true;
    }
    RegisterPreset(M, Name);
    return true;
}

void PresetDeleteClick(TBuildingInfoDialogModel& M) {
    // Must be a copy. DeletePreset takes a view and still uses the name after erasing the list
    // entry it came from.
    const std::string name = M.cmbEnvMstr.Text();
    if (name.empty()) {
        MessageDlg("削除する環境を選んでください", mtInformation, {mbOK});
        return;
    }
    if (MessageDlg("環境 " + name + " を削除しますか", mtConfirmation, mbOKCancel) == mrOk) DeletePreset(M, name);
}
