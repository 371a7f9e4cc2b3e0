#pragma once

// The values of the page "構造計算" of the building information dialog and
// its route combo on the first page: the lists, the transfer to and from
// [構造計算] of DataWork.ini, which controls a route shows and the OK checks.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/project_settings.h"
#include "project/dialog_values.h"

class TKeisanEnv;
class TList_MastGeneral;

// Where the combos of a code list take their entries from.
enum class TCalcListSource { YoutoKajyu, EtcKajyu, BaiFlplKoumen, BaiWallMen, RosuFuki, PasteHeight, BeamMetal };

// One combo whose value is the code (object) of its entry.
struct TCalcCodeCombo {
    const char* Name;       // control name, e.g. "cmbKeisan_Youto"
    TCalcListSource Source;
    Integer Filter;         // the integer field's value; -1: every record
    Integer TDataWorkKouzou::*Field;
    const char* PresetKey;  // key in _BuildInstitute.ini
    const char* Group;      // the page's group, e.g. "構面"
    const char* Row;        // the row within the group, e.g. "外壁"
    int Slot;               // 0, or 1 for the second of a pair (終, ②)
    const char* Caption;    // what the combo is, e.g. "外壁 壁面材倍率①"
};

// All code combos, in the order of the page's table.
const std::vector<TCalcCodeCombo>& CalcCodeCombos();

// One row of the section-loss grid (一律, 上面, 下面, 側面, Max).
struct TLossRowValues {
    std::array<std::string, 4> Cells;
    bool Uniform = false;
};
struct LossRec {
    Byte Uniform = 0;
    Integer Top = 0, Bottom = 0, Side = 0, Max = 0;
};

// The shipped masters the page lists (the program-wide lists by default).
struct TCalcMasters {
    const TList_MastGeneral* YoutoKajyu = nullptr;
    const TList_MastGeneral* EtcKajyu = nullptr;
    const TList_MastGeneral* BaiFlplKoumen = nullptr;
    const TList_MastGeneral* BaiWallMen = nullptr;
    const TList_MastGeneral* RosuFuki = nullptr;
    std::string StatementFolder;  // KouzouKeisan/Gaiyou_Statement
    static TCalcMasters ProgramWide();
};

class TCalcPageModel {
public:
    TCalcPageModel();

    bool PageVisible = false;  // the tab "構造計算"
    std::vector<TComboValues> CodeCombos;  // as CalcCodeCombos()
    std::array<std::string, 4> JointLabels;  // "継手・仕口(A)" ..

    TComboValues ZishinZ, FuuVo, TihyoSodo, ZibanSyu, RoofType, TouKyuSin, TouKyuFuu, TouKyuSnow, KeisanRute;
    // 構造上の特徴, 構造計算方針, 基礎・地盤説明書, 特定行政庁で定める規則
    std::array<TComboValues, 4> Statements;
    TEditValues SekiSetu, SekiJyu, SenDanCo, KyoTaife, HeiZizyu, RC, IntoLossTop, IntoLossBtm;
    TEditValues AveBeamH2, AveBeamHR, AveBeamW2, AveBeamWR, DocNo;
    TCheckValues TaSetu, YukiStop, ChkRC, ChkDocNo;
    std::array<TLossRowValues, 3> Loss;  // せん断, 曲げ, たわみ
    bool LossVisible = true;

    TComboValues& Code(std::string_view Name);
    const TComboValues& Code(std::string_view Name) const;

    // Once, when the dialog is created.
    void FillFixedLists(const TCalcMasters& Masters);
    // From the project's calculation settings and DataWork.ini; Storeys as
    // read from BUILD.DAT; MetalFolder is gMetalDir + the chosen maker.
    void LoadFromProject(const TKeisanEnv& Env, const TDataWorkFile& Work, std::string_view MetalFolder,
                         int Storeys, bool Showing);
    // Route list and visibility; Showing: the dialog is on the screen.
    void UpdateCalcControls(int Storeys, bool Showing);

    // Handlers.
    void GradeChanged(int Storeys);
    void SnowDepthExit();  // 積雪量 left
    void HeavySnowClick(bool Checked);
    void DocNoClick(bool Checked);

    Integer Route() const { return KeisanRute.Object() < 0 ? 0 : KeisanRute.Object(); }
    // The OK checks: false after the error box (dialog stays open), which
    // names the first control missing its value; Missing receives that
    // control's name. The Co warning does not refuse.
    // A refusal for a list whose master has no rows names that master and,
    // when the master editor is installed and the designer agrees, gives the
    // editor page that enters its rows in OpenPage (-1 otherwise).
    bool CheckOk(int Storeys, std::string* Missing = nullptr, int* OpenPage = nullptr) const;
    // False after the refusal when no calculation kind is chosen and the
    // storey count lists one; Missing receives the route combo's name.
    bool KindChosen(int Storeys, std::string* Missing = nullptr) const;
    static constexpr const char* cNoCalcKindMessage =
        "構造計算の種類が選ばれていません。\n「構造計算」で計算の種類を選んでください。"
        "選ぶまで 構造計算[計算] と 壁量計算書出力 は使えません。";
    // Opens the calculation master editor on Page; after a save the lists
    // are filled anew from Masters, keeping what was chosen. True then.
    bool EditEmptyMaster(int Page, const TCalcMasters& Masters);
    // Into the [構造計算] fields. Raises EConvertError for a cell or an
    // integer field that is not a whole number (nothing is changed then).
    void SaveTo(TDataWorkKouzou& K, int Storeys) const;
    LossRec ReadLossRow(int Row) const;

private:
    void LoadValues(const TDataWorkKouzou& K);
    // The refusal of an empty master list (true when it was shown).
    bool RefuseEmptyMaster(std::string_view Name, int* OpenPage) const;
};

// The calculation master editor opened on a page (true when it saved);
// the program installs it, tests their own.
using TCalcMasterEditor = std::function<bool(int Page)>;
void SetCalcMasterEditor(TCalcMasterEditor Editor);

// How the refusal names a control of the OK checks: "構面：外壁 壁面材倍率①".
std::string CalcControlCaption(std::string_view Name);

// The text combos' captions and folders, in order.
extern const std::array<const char*, 4> cCalcStatementFolders;
