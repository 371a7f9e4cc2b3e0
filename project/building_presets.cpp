#include "project/building_presets.h"

#include <array>

#include "core/program_paths.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/ini_counts.h"
#include "platform/ini_file.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"
#include "project/building_info_dialog_model.h"

namespace {

const char* const cSettings = "設定";

const std::array<const char*, 7> cBLKeys = {"", "GL", "土台", "2階梁端", "3階梁端", "4階梁端", "5階梁端"};

// The code combos in the order their keys are written.
const std::vector<std::string>& PresetCodeOrder() {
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
const std::array<const char*, 4> cLossDefaults = {"10", "10", "10", "20"};
const std::array<const char*, 4> cStatementKeys = {"構造計算_構造上の特徴", "構造計算_構造計算方針",
                                                   "構造計算_基礎・地盤説明書", "構造計算_特定行政庁で定める規則"};

const char* PresetKeyOf(const std::string& Control) {
    for (const TCalcCodeCombo& c : CalcCodeCombos())
        if (Control == c.Name) return c.PresetKey;
    throw EListError("unknown combo " + Control);
}

// The presets [設定] 数 names, bounded by the names the section holds: a
// missing name reads as "名称なし" within the most presets the list takes,
// and a damaged count or a far-off name makes no endless list.
Integer PresetCount(const TMemIniFile& Ini) {
    return HeldRowCount(NumberedKeys(Ini, cSettings, "名称"), Ini.ReadInteger(cSettings, "数", 0), cMaxBuildPresets);
}

int CornerFrom(Integer v) { return v >= 1 && v <= 3 ? static_cast<int>(v) : 0; }

void WriteNames(TMemIniFile& Ini, const TComboValues& List) {
    Ini.EraseSection(cSettings);
    Ini.WriteInteger(cSettings, "数", static_cast<Integer>(List.Items.size()));
    for (size_t i = 0; i < List.Items.size(); ++i)
        Ini.WriteString(cSettings, "名称" + IntToStr(static_cast<Int64>(i + 1)), List.Items[i].first);
}

void ReportPresetWriteFailure(const Exception& e) {
    MessageDlg("建物情報設定ファイル _BuildInstitute.ini を保存できませんでした。\n" + e.Message(), mtError, {mbOK});
}

}  // namespace

std::string BuildPresetFileName() { return IncludeTrailingPathDelimiter(gEnviDir) + "_BuildInstitute.ini"; }

bool IsPresetNameValid(std::string_view Name) {
    for (size_t i = 0; i < Name.size(); i += Cp932CharSize(Name, i)) {
        const char c = Name[i];
        if (Cp932CharSize(Name, i) == 1 && (c == '[' || c == ']' || c == '_')) return false;
    }
    return true;
}

void LoadPresetNames(TBuildingInfoDialogModel& M) {
    M.cmbEnvMstr.Clear();
    if (gEnviDir.empty()) return;
    TMemIniFile ini(BuildPresetFileName());
    const Integer n = PresetCount(ini);
    for (Integer i = 1; i <= n; ++i) M.cmbEnvMstr.Add(ini.ReadString(cSettings, "名称" + IntToStr(i), "名称なし"), 0);
}

std::vector<Integer> PresetModules() {
    std::vector<Integer> modules;
    if (gEnviDir.empty()) return modules;
    TMemIniFile ini(BuildPresetFileName());
    const Integer n = PresetCount(ini);
    for (Integer i = 1; i <= n; ++i)
        modules.push_back(ini.ReadInteger(ini.ReadString(cSettings, "名称" + IntToStr(i), "名称なし"), "モジュール", 0));
    return modules;
}

void LoadPreset(TBuildingInfoDialogModel& M, std::string_view File, std::string_view Name) {
    TMemIniFile ini(File);
    auto text = [&](const char* key, const char* def) { return ini.ReadString(Name, key, def); };
    TCalcPageModel& c = M.Calc;

    M.cmbModule.EditText = text("モジュール", "910");
    M.SetFloorText(text("建物階数", "2"));
    for (size_t i = 1; i <= 6; ++i) M.edtBL[i].Text = text(cBLKeys[i], "0");
    for (size_t i = 1; i <= 5; ++i) {
        M.edtFL[i].Text = ini.ReadString(Name, IntToStr(static_cast<Int64>(i)) + "階FL", "0");
        M.edtCL[i].Text = ini.ReadString(Name, IntToStr(static_cast<Int64>(i)) + "階天井高", "0");
    }
    const std::pair<const char*, TComboValues*> byText[] = {{"仕口", &M.cmbShikuchi},
                                                          {"屋根仕様", &M.cmbRoofType},
                                                          {"基準桁幅", &M.cmbCabiH_Gormel},
                                                          {"パネル", &M.cmbPanel},
                                                          {"エネルギー基準", &M.cmbEnergy}};
    for (const auto& [key, combo] : byText)
        if (ini.ValueExists(Name, key)) combo->SelectText(ini.ReadString(Name, key, ""));
    M.chkAllDannetsu.Checked = ini.ReadBool(Name, "断熱仕様", false);
    M.chkSidingTate.Checked = ini.ReadBool(Name, "サイディング縦割り", false);
    M.LayoutRadio = CornerFrom(ini.ReadInteger(Name, "割付基準", 0));
    M.JointBaseRadio = CornerFrom(ini.ReadInteger(Name, "継手自動基準", 0));

    for (const std::string& control : PresetCodeOrder())
        c.Code(control).SelectObject(ini.ReadInteger(Name, PresetKeyOf(control), -1));
    c.SekiSetu.Text = text("構造計算_積雪量", "0");
    c.TaSetu.Checked = ini.ReadBool(Name, "構造計算_多雪地域", false);
    c.SekiJyu.Text = text("構造計算_積雪重量", "0");
    c.YukiStop.Checked = ini.ReadBool(Name, "構造計算_雪止め", false);
    for (size_t r = 0; r < 3; ++r) {
        for (size_t k = 0; k < 4; ++k)
            c.Loss[r].Cells[k] = ini.ReadString(Name, std::string(cLossPrefixes[r]) + cLossCells[k], cLossDefaults[k]);
        c.Loss[r].Uniform = ini.ReadBool(Name, std::string(cLossPrefixes[r]) + "chk", false);
    }
    c.ZishinZ.SelectText(text("構造計算_地震地域係数Z", ""));
    c.SenDanCo.Text = text("構造計算_標準せん断", "0.2");
    c.FuuVo.SelectText(text("構造計算_風速Vo", ""));
    c.TihyoSodo.SelectObject(ini.ReadInteger(Name, "構造計算_地表面粗度", 2));
    c.ZibanSyu.SelectObject(ini.ReadInteger(Name, "構造計算_地盤種別", 0));
    c.KyoTaife.Text = text("構造計算_許容地", "50000");
    c.HeiZizyu.Text = text("構造計算_平均自重", "2000");
    c.RoofType.SelectObject(ini.ReadInteger(Name, "構造計算_屋根仕様", 1));
    c.TouKyuSin.SelectObject(ini.ReadInteger(Name, "構造計算_耐震等級", 0));
    c.TouKyuFuu.SelectObject(ini.ReadInteger(Name, "構造計算_耐風等級", 0));
    c.TouKyuSnow.SelectObject(ini.ReadInteger(Name, "構造計算_積雪等級", 0));
    c.KeisanRute.SelectObject(ini.ReadInteger(Name, "構造計算_計算ルート", 0));
    c.ChkRC.Checked = ini.ReadBool(Name, "構造計算_RC", false);
    c.RC.Text = text("構造計算_RC重量", "200000");
    c.IntoLossTop.Text = text("構造計算_めり込み欠損率上側", "15");
    c.IntoLossBtm.Text = text("構造計算_めり込み欠損率下側", "15");
    c.AveBeamH2.Text = text("構造計算_２階平均梁背", "150");
    c.AveBeamHR.Text = text("構造計算_Ｒ階平均梁背", "105");
    c.AveBeamW2.Text = text("構造計算_２階平均梁幅", "105");
    c.AveBeamWR.Text = text("構造計算_Ｒ階平均梁幅", "105");
    for (const char* control : cHardwareCombos)
        c.Code(control).SelectObject(ini.ReadInteger(Name, PresetKeyOf(control), -1));
    c.DocNoClick(ini.ReadBool(Name, "構造計算_構造計算書No.手入力", false));
    c.DocNo.Text = text("構造計算_構造計算書No.", "");
    for (size_t j = 0; j < 4; ++j) c.Statements[j].SelectText(text(cStatementKeys[j], ""));
    c.UpdateCalcControls(M.spnFloor, M.Showing);
}

void SavePreset(const TBuildingInfoDialogModel& M, std::string_view File, std::string_view Name) {
    TMemIniFile ini(File);
    ini.EraseSection(Name);
    auto put = [&](std::string_view key, std::string_view value) { ini.WriteString(Name, key, value); };
    auto flag = [&](std::string_view key, bool value) { ini.WriteBool(Name, key, value); };
    auto code = [&](std::string_view key, Integer value) { ini.WriteInteger(Name, key, value); };
    const TCalcPageModel& c = M.Calc;

    put("モジュール", M.cmbModule.EditText);
    put("建物階数", M.edtFloor.Text);
    for (size_t i = 1; i <= 6; ++i) put(cBLKeys[i], M.edtBL[i].Text);
    for (size_t i = 1; i <= 5; ++i) put(IntToStr(static_cast<Int64>(i)) + "階FL", M.edtFL[i].Text);
    for (size_t i = 1; i <= 5; ++i) put(IntToStr(static_cast<Int64>(i)) + "階天井高", M.edtCL[i].Text);
    put("仕口", M.cmbShikuchi.Text());
    put("屋根仕様", M.cmbRoofType.Text());
    put("基準桁幅", M.cmbCabiH_Gormel.Text());
    put("パネル", M.cmbPanel.Text());
    put("エネルギー基準", M.cmbEnergy.Text());
    flag("断熱仕様", M.chkAllDannetsu.Checked);
    flag("サイディング縦割り", M.chkSidingTate.Checked);
    code("割付基準", M.LayoutRadio < 0 ? 0 : M.LayoutRadio);
    code("継手自動基準", M.JointBaseRadio < 0 ? 0 : M.JointBaseRadio);
    for (const std::string& control : PresetCodeOrder()) code(PresetKeyOf(control), c.Code(control).Object());
    put("構造計算_積雪量", c.SekiSetu.Text);
    flag("構造計算_多雪地域", c.TaSetu.Checked);
    put("構造計算_積雪重量", c.SekiJyu.Text);
    flag("構造計算_雪止め", c.YukiStop.Checked);
    for (size_t r = 0; r < 3; ++r)
        for (size_t k = 0; k < 4; ++k) put(std::string(cLossPrefixes[r]) + cLossCells[k], c.Loss[r].Cells[k]);
    for (size_t r = 0; r < 3; ++r) flag(std::string(cLossPrefixes[r]) + "chk", c.Loss[r].Uniform);
    put("構造計算_地震地域係数Z", c.ZishinZ.Text());
    put("構造計算_標準せん断", c.SenDanCo.Text);
    put("構造計算_風速Vo", c.FuuVo.Text());
    code("構造計算_地表面粗度", c.TihyoSodo.Object());
    code("構造計算_地盤種別", c.ZibanSyu.Object());
    put("構造計算_許容地", c.KyoTaife.Text);
    put("構造計算_平均自重", c.HeiZizyu.Text);
    code("構造計算_屋根仕様", c.RoofType.Object());
    code("構造計算_耐震等級", c.TouKyuSin.Object());
    code("構造計算_耐風等級", c.TouKyuFuu.Object());
    code("構造計算_積雪等級", c.TouKyuSnow.Object());
    code("構造計算_計算ルート", c.KeisanRute.Object());
    flag("構造計算_RC", c.ChkRC.Checked);
    put("構造計算_RC重量", c.RC.Text);
    put("構造計算_めり込み欠損率上側", c.IntoLossTop.Text);
    put("構造計算_めり込み欠損率下側", c.IntoLossBtm.Text);
    put("構造計算_２階平均梁背", c.AveBeamH2.Text);
    put("構造計算_Ｒ階平均梁背", c.AveBeamHR.Text);
    put("構造計算_２階平均梁幅", c.AveBeamW2.Text);
    put("構造計算_Ｒ階平均梁幅", c.AveBeamWR.Text);
    for (const char* control : cHardwareCombos) code(PresetKeyOf(control), c.Code(control).Object());
    flag("構造計算_構造計算書No.手入力", c.ChkDocNo.Checked);
    put("構造計算_構造計算書No.", c.DocNo.Text);
    for (size_t j = 0; j < 4; ++j) put(cStatementKeys[j], c.Statements[j].Text());
    ini.UpdateFile();
}

void RegisterPreset(TBuildingInfoDialogModel& M, std::string_view Name) {
    const std::string file = BuildPresetFileName();
    try {
        const int listed = M.cmbEnvMstr.IndexOfText(Name);
        if (listed >= 0) {
            M.cmbEnvMstr.ItemIndex = listed;
        } else if (static_cast<int>(M.cmbEnvMstr.Items.size()) < cMaxBuildPresets) {
            M.cmbEnvMstr.Add(Name, 0);
            TMemIniFile ini(file);
            WriteNames(ini, M.cmbEnvMstr);
            ini.UpdateFile();
            M.cmbEnvMstr.ItemIndex = static_cast<int>(M.cmbEnvMstr.Items.size()) - 1;
        }
        SavePreset(M, file, Name);
    } catch (const Exception& e) {
        ReportPresetWriteFailure(e);
    }
}

void DeletePreset(TBuildingInfoDialogModel& M, std::string_view Name) {
    if (M.cmbEnvMstr.Selected())
        M.cmbEnvMstr.Items.erase(M.cmbEnvMstr.Items.begin() + M.cmbEnvMstr.ItemIndex);
    M.cmbEnvMstr.ItemIndex = -1;
    try {
        TMemIniFile ini(BuildPresetFileName());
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
        return true;
    }
    RegisterPreset(M, Name);
    return true;
}

void PresetDeleteClick(TBuildingInfoDialogModel& M) {
    const std::string name = M.cmbEnvMstr.Text();
    if (name.empty()) {
        MessageDlg("削除する環境を選んでください", mtInformation, {mbOK});
        return;
    }
    if (MessageDlg("環境 " + name + " を削除しますか", mtConfirmation, mbOKCancel) == mrOk) DeletePreset(M, name);
}
