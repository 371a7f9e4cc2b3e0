#include "dialogs/environment_dialog_model.h"

#include <algorithm>
#include <utility>

#include "core/settings/environment_globals.h"
#include "core/masters/material_masters.h"
#include "core/settings/nc_settings.h"
#include "core/text/settings_file_damage.h"
#include "core/paths/program_paths.h"
#include "core/masters/roof_sheathing_patterns.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace {

const char* const kCommon = "共通";

std::string Prefix(int d) { return d == 0 ? "X" : "Y"; }

// Splits a sheet-0 name "species?grade" at the first "?" (never inside a
// double-byte character: '?' is no trail byte).
void SplitMaterial(const std::string& name, std::string& species, std::string& grade) {
    size_t q = name.find('?');
    species = Trim(name.substr(0, q));
    grade = q == std::string::npos ? "" : Trim(name.substr(q + 1));
}

}  // namespace

TEnvironmentDialogModel::TEnvironmentDialogModel(std::string IniPath, std::string MetalPath, bool SkipGlobals,
                                                 bool NoCancel, double GridModule, int StoreyCount,
                                                 const TMastSet* MastSet)
    : Settings(GridModule, StoreyCount),
      fIniPath(std::move(IniPath)),
      fMetalPath(std::move(MetalPath)),
      fSkipGlobals(SkipGlobals),
      fNoCancel(NoCancel),
      fMastSet(MastSet),
      fEnvList(std::make_unique<TEnvNameList>(TEnvNameList::EnvMasters())),
      fColourList(std::make_unique<TEnvNameList>(TEnvNameList::ColourSets())) {
    Settings.LoadFromFile(fIniPath, false);
    // The roof model's pattern sets follow the file being edited.
    ReadRoplPatterns(fIniPath, gRoplPatterns);
    ReadKerabaCutPatterns(fIniPath, gKerabaCutPatterns);
    {
        TNCSet nc(gMastDir, gIniSFile, gIniMFile);
        for (int i = 0; i < nc.MakerList.Count(); ++i)
            PanelMachines.push_back({nc.MakerList[i], static_cast<Integer>(nc.MakerList.Objects(i))});
    }
    NormaliseShownCodes();
    {
        TMemIniFile ini(fIniPath);
        ApplyMakerToErrorEnv(&ini, &ErrorEnv, fMetalPath);
    }
    // A value naming no button leaves all released, and a button that is
    // not offered cannot stay down: either way "-1" is saved.
    for (int d : {0, 1}) {
        int b = PressedScheme(d);
        if (b < 0 || !SchemeEnabled(d, b)) Settings.SetInt(kCommon, Prefix(d) + "方向ボタン", -1);
    }
}

// ------------------------------------------------------------ schemes

int TEnvironmentDialogModel::PressedScheme(int D) const {
    Integer v = Settings.Int(kCommon, Prefix(D) + "方向ボタン");
    for (int b = 0; b < 10; ++b)
        if ((b >= 5 ? 100 : 0) + D * 10 + b % 5 == v) return b;
    return -1;
}

bool TEnvironmentDialogModel::SchemeEnabled(int D, int Button) const {
    return Settings.Bool(kCommon, Prefix(D) + "表示_" + IntToStr(Button + 1));
}

void TEnvironmentDialogModel::PressScheme(int D, int Button, bool Down) {
    if (Button < 0 || Button > 9) return;
    if (Down) {
        if (!SchemeEnabled(D, Button)) return;
        Settings.SetInt(kCommon, Prefix(D) + "方向ボタン", (Button >= 5 ? 100 : 0) + D * 10 + Button % 5);
    } else if (PressedScheme(D) == Button) {
        Settings.SetInt(kCommon, Prefix(D) + "方向ボタン", -1);
    }
}

void TEnvironmentDialogModel::SetSchemeEnabled(int D, int Button, bool Enabled) {
    if (Button < 0 || Button > 9) return;
    Settings.SetBool(kCommon, Prefix(D) + "表示_" + IntToStr(Button + 1), Enabled);
    if (!Enabled && PressedScheme(D) == Button) PressScheme(D, Button, false);
}

// ------------------------------------------------------------ colours

std::vector<int> TEnvironmentDialogModel::GridRows(int Grid) {
    std::vector<int> rows;
    for (int i = 0; i < cColTypeCount; ++i)
        if (cColTypes[i].Grid == Grid && IsOfferedColourKey(cColTypes[i].KeyNo)) rows.push_back(i);
    return rows;
}

void TEnvironmentDialogModel::SetColourByHand(int Row, TColor Colour) {
    if (Row < 0 || Row >= cColTypeCount || Settings.Colours[Row] == Colour) return;
    Settings.Colours[Row] = Colour;
    Settings.ColoursChangedByHand = true;
}

void TEnvironmentDialogModel::DragColour(int FromRow, int ToRow) {
    if (FromRow < 0 || FromRow >= cColTypeCount || ToRow < 0 || ToRow >= cColTypeCount) return;
    Settings.Colours[ToRow] = Settings.Colours[FromRow];
}

// ------------------------------------------------------------ materials

std::vector<TEnvChoice> TEnvironmentDialogModel::Choices(int Sheet, int Position) const {
    std::vector<TEnvChoice> v;
    if (!fMastSet || Sheet < 0 || Sheet > 3 || Position < 0 || Position >= TMastRec::cUsages) return v;
    TStringList lines;
    fMastSet->GetSheet(Sheet).FillStrings(Position, lines, 0);
    for (int i = 0; i < lines.Count(); ++i) v.push_back({lines[i], static_cast<Integer>(lines.Objects(i))});
    return v;
}

void TEnvironmentDialogModel::NormaliseShownCodes() {
    // The brace and stud material boxes are shown: a code no line carries
    // selects the first line. Hidden boxes pass their codes through
    // unchanged. A size left open (-1) stays open: written as the first
    // line, every new wall page would be set back to it instead of the
    // designer's last choice.
    for (const auto& [prefix, position] : {std::pair{"筋違", 21}, std::pair{"間柱", 18}}) {
        const char* suffixes[3] = {"_材種", "_横幅", "_高幅"};
        for (int sheet = 0; sheet < 3; ++sheet) {
            const std::string key = std::string(prefix) + suffixes[sheet];
            std::vector<TEnvChoice> c = Choices(sheet, position);
            Integer code = Settings.Int("平面環境", key);
            if (code < 0) continue;
            bool found = std::any_of(c.begin(), c.end(), [&](const TEnvChoice& x) { return x.Code == code; });
            if (!found) Settings.SetInt("平面環境", key, c.empty() ? -1 : c.front().Code);
        }
    }
}

std::vector<std::string> TEnvironmentDialogModel::SpeciesList(int Row) const {
    std::vector<std::string> v;
    if (Row < 0 || Row >= static_cast<int>(Settings.InputSizes.size())) return v;
    for (const TEnvChoice& c : Choices(0, Settings.InputSizes[Row].Position)) {
        std::string s, g;
        SplitMaterial(c.Name, s, g);
        if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
    }
    return v;
}

std::vector<std::string> TEnvironmentDialogModel::GradeList(int Row, std::string_view Species) const {
    std::vector<std::string> v;
    if (Row < 0 || Row >= static_cast<int>(Settings.InputSizes.size())) return v;
    bool emptyGrade = false;
    for (const TEnvChoice& c : Choices(0, Settings.InputSizes[Row].Position)) {
        std::string s, g;
        SplitMaterial(c.Name, s, g);
        if (s != Species) continue;
        if (g.empty()) emptyGrade = true;
        else if (std::find(v.begin(), v.end(), g) == v.end()) v.push_back(g);
    }
    if (emptyGrade) v.insert(v.begin(), "");
    return v;
}

TEnvironmentDialogModel::TInputSizeCells TEnvironmentDialogModel::InputSizeCells(int Row) const {
    TInputSizeCells cells;
    if (Row < 0 || Row >= static_cast<int>(Settings.InputSizes.size())) return cells;
    const TEnvInputSizeRow& r = Settings.InputSizes[Row];
    auto nameOf = [&](int sheet, Integer code) {
        std::vector<TEnvChoice> c = Choices(sheet, r.Position);
        for (const TEnvChoice& x : c)
            if (x.Code == code) return x.Name;
        return c.empty() ? std::string() : c.front().Name;
    };
    std::vector<TEnvChoice> species = Choices(0, r.Position);
    std::string name;
    for (const TEnvChoice& x : species)
        if (x.Code == r.Codes[0]) name = x.Name;
    SplitMaterial(name, cells.Species, cells.Grade);
    if (cells.Species.empty() && !species.empty()) {
        std::string g;
        SplitMaterial(species.front().Name, cells.Species, g);
        std::vector<std::string> grades = GradeList(Row, cells.Species);
        cells.Grade = grades.empty() ? "" : grades.front();
    }
    cells.Width = nameOf(1, r.Codes[1]);
    cells.Height = nameOf(2, r.Codes[2]);
    cells.ThicknessEditable = r.Position == 17 || r.Position == 25;
    if (cells.ThicknessEditable) cells.Thickness = nameOf(3, r.Codes[3]);
    return cells;
}

void TEnvironmentDialogModel::SetInputSizeCells(int Row, const TInputSizeCells& Cells) {
    if (Row < 0 || Row >= static_cast<int>(Settings.InputSizes.size())) return;
    TEnvInputSizeRow& r = Settings.InputSizes[Row];
    auto codeOf = [&](int sheet, const std::string& name) -> Integer {
        for (const TEnvChoice& x : Choices(sheet, r.Position))
            if (Trim(x.Name) == Trim(name)) return x.Code;
        return -1;
    };
    std::string want = Trim(Cells.Species) + "?" + Trim(Cells.Grade);
    r.Codes[0] = -1;
    for (const TEnvChoice& x : Choices(0, r.Position)) {
        std::string s, g;
        SplitMaterial(x.Name, s, g);
        if (s + "?" + g == want || (g.empty() && Cells.Grade.empty() && s == Trim(Cells.Species))) {
            r.Codes[0] = x.Code;
            break;
        }
    }
    r.Codes[1] = codeOf(1, Cells.Width);
    r.Codes[2] = codeOf(2, Cells.Height);
    r.Codes[3] = Cells.ThicknessEditable ? codeOf(3, Cells.Thickness) : -1;
}

// ------------------------------------------------------------ examples

std::string TEnvironmentDialogModel::SectionNameExample() const {
    return Settings.Text("断面", "前文字") + "い" + Settings.Text("断面", "後文字");
}

std::string TEnvironmentDialogModel::NumberDigitsExample() const {
    Integer n = Settings.Int("割付番号", "番号桁数");
    return "1" + std::string(n > 1 ? static_cast<size_t>(n - 1) : 0, '0') + "1";
}

bool TEnvironmentDialogModel::RafterValueEnabled() const { return Settings.Int("屋根環境", "垂木架け位置") != 0; }

// ------------------------------------------------------------ masters

int TEnvironmentDialogModel::SelectedEnvMaster() const {
    return fEnvList->IndexOf(Settings.Text(kCommon, "環境名称"));
}

void TEnvironmentDialogModel::SelectEnvMaster(int Index) {
    std::vector<std::string> names = fEnvList->Names();
    if (Index < 0 || Index >= static_cast<int>(names.size())) return;
    ApplyEnvMaster(Settings, names[Index]);
    Settings.SetText(kCommon, "環境名称", names[Index]);
    NormaliseShownCodes();
}

void TEnvironmentDialogModel::SelectColourSet(int Index) { ApplyColorSet(*fColourList, Settings, Index); }

bool TEnvironmentDialogModel::RegisterEnvMaster(std::string_view Name) {
    if (Name.empty()) return false;
    std::string why = CheckEnvMasterName(Name);
    if (!why.empty()) {
        MessageDlg(why, mtError, {mbOK});
        return false;
    }
    Settings.SetText(kCommon, "環境名称", Name);
    ::RegisterEnvMaster(*fEnvList, Settings, Name);
    SaveErrorEnv(EnvMasterFileName(Name));
    return true;
}

bool TEnvironmentDialogModel::RegisterColourSet(std::string_view Name) {
    if (Name.empty()) return false;
    std::string why = CheckEnvMasterName(Name);
    if (!why.empty()) {
        MessageDlg(why, mtError, {mbOK});
        return false;
    }
    int i = RegisterColorSet(*fColourList, Settings, Name);
    if (i >= 0) Settings.ColourSetIndex = i;
    return true;
}

bool TEnvironmentDialogModel::DeleteEnvMaster() {
    int i = SelectedEnvMaster();
    if (i < 0) {
        MessageDlg("削除する環境を選んでください", mtInformation, {mbOK});
        return false;
    }
    std::string name = fEnvList->Names()[i];
    if (MessageDlg("環境 " + name + " を削除しますか", mtConfirmation, mbOKCancel) != mrOk) return false;
    ::DeleteEnvMaster(*fEnvList, i);
    Settings.SetText(kCommon, "環境名称", "");
    return true;
}

bool TEnvironmentDialogModel::DeleteColourSet() {
    int i = Settings.ColourSetIndex;
    std::vector<std::string> names = fColourList->Names();
    if (i < 0 || i >= static_cast<int>(names.size())) {
        MessageDlg("削除する配色を選んでください", mtInformation, {mbOK});
        return false;
    }
    if (MessageDlg("配色 " + names[i] + " を削除しますか", mtConfirmation, mbOKCancel) != mrOk) return false;
    DeleteColorSet(*fColourList, i);
    Settings.ColourSetIndex = -1;
    return true;
}

std::vector<int> TEnvironmentDialogModel::ErrorKindsOfCategory(int Category) const {
    std::vector<int> kinds;
    for (int i = 0; i < cErrorKindCount; ++i)
        if (gErrorKindTable[i].Category == Category && ErrorEnv.GetEnv(i).Available) kinds.push_back(i);
    return kinds;
}

void TEnvironmentDialogModel::SaveErrorEnv(const std::string& Path) const {
    TMemIniFile ini(Path);
    ErrorEnv.SaveToIni(&ini);
    ini.UpdateFile();
}

void TEnvironmentDialogModel::Confirm() {
    // Nothing is written that the next load would refuse or read otherwise.
    if (const TEnvKeyDef* d = Settings.FirstValueItsReaderRefuses())
        throw Exception(ValueItsReaderRefusesText(d->Key, Settings.Text(d->Section, d->Key), "環境設定"));
    if (Settings.ColoursChangedByHand) Settings.ColourSetIndex = -1;
    Settings.SaveToFile(fIniPath, false);
    SaveErrorEnv(fIniPath);
    WriteRoplPatterns(fIniPath, gRoplPatterns);
    if (!fSkipGlobals) LoadEnvGlobals(fIniPath);
}
