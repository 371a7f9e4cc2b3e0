#pragma once

// The roof option panel (TTF301, 処理[方法]値入力[屋根１]): fifty pages held
// as plain control models, the page switch and placement, the lazy fill
// of the section combos, the remembered input sizes, the project's roof
// defaults, the field handlers and the page readers. The Qt window
// (core/ui/panel_window.h) shows the current page.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/keisan/keisan_labels.h"
#include "core/masters/globals_records.h"
#include "core/panels/panel_controls.h"
#include "core/panels/panel_view.h"
#include "core/panels/roof_panel_readers.h"
#include "platform/graphics.h"

// Screen rectangles of the panel's window (left, top, right, bottom).
using TRoofPanelRect = TRect;


// Name and member kind of each of the 29 input-size slots.
struct TRoofSizeSlotDef {
    const char* Name;
    int Kind;
};
extern const std::array<TRoofSizeSlotDef, 29> cRoofSizeSlots;

// A member section of a page: its combos and the member kind whose
// materials fill them (empty names: the page has no such combo).
struct TRoofSectionDef {
    const char* Zai;
    const char* Tou;
    const char* W;
    const char* H;
    const char* T;
    int Kind;
    const char* Label = "";  // the member it is of: "垂木"
};
const std::vector<TRoofSectionDef>& RoofPageSections(int Page);

// 屋根厚 上端 from the hip depth S, the slope n / d and the rafter depth T:
// S·√((√2·d)² + n²) / (√2·√(d² + n²)); 下端 is T minus it.
Extended RoofThicknessTop(Extended S, Extended n, Extended d);

// edtKeyPress: digits, "-", "." and the editing keys; any key with Ctrl or
// Alt held; never return.
bool RoofEditKeyAccepted(char Key, bool CtrlOrAlt);

class TTF301 : public TTF301Reader, public TPanelPageSet {
public:
    static constexpr int cPageCount = 50;
    static constexpr const char* cFormCaption = "処理[方法]値入力[屋根１]";
    static constexpr const char* cNoInstanceMessage = "TTF301のｲﾝｽﾀﾝｽが無い";
    static constexpr const char* cBadPageMessage = "PanelTypeが不正";
    static constexpr int cDesignWidth = 615, cDesignHeight = 680;
    static constexpr int cBarHeight = 41;
    static constexpr int cPropertyRowHeight = 18;

    // The creation steps: pages, slots, the roof defaults (Module: the grid
    // module of the open project, x100), the pictures.
    explicit TTF301(double Module = 91000);
    ~TTF301() override;

    void SetView(TPanelView* View) override { fView = View; }

    // The page set the panel window shows.
    TPanelWindowStyle WindowStyle() const override;
    int PageCount() const override { return cPageCount; }
    TPanelPage* ControlsOfPage(int Index) override { return PanelOfPage(Index); }
    std::pair<std::string, std::string> PropertyCells(const std::string& Row) const override;
    bool EditTakesKey(uint8_t Page, std::string_view Name, char Key, bool CtrlOrAlt) override;
    void ComboChanged(uint8_t Page, std::string_view Name) override {
        // A line chosen in the window: the stored code gives way.
        fStoredCodes.Forget(fPages[Page], Page, Name);
        fShownNames.Forget(Page, Name);
        ControlChanged(Page, Name, false);
    }
    void ComboDeleteKey(uint8_t Page, std::string_view Name) override {
        fStoredCodes.Forget(fPages[Page], Page, Name);
        fShownNames.Forget(Page, Name);
        cmbKeisanKeyUp(Page, Name);
    }
    void RadioClicked(uint8_t Page, std::string_view Name, bool ShiftHeld) override {
        // A radio chosen: the stored value it replaces is no longer said.
        ForgetStoredTag(fPages[Page], Name);
        ControlChanged(Page, Name, ShiftHeld);
    }
    void SpeedButtonClicked(uint8_t Page, std::string_view Name, bool Down) override;
    void SetModalGate(TPanelModalGate* Gate) { fGate = Gate; }
    // The grid module of the open project (x100).
    void SetModule(double Module) { fModule = Module; }
    double Module() const { return fModule; }
    void SetCalcKind(uint8_t Kind) override { fCalcKind = Kind; }
    // Opens the member list window (TMF002) for a member kind; until it
    // exists the button says the not-available message.
    std::function<void(int Kind, int32_t X, int32_t Y)> OpenMemberList;
    std::function<void()> CloseMemberList;
    std::function<void(int32_t X, int32_t Y)> MoveMemberList;
    // The window moved: the member list follows its right edge.
    void PanelMoved(int32_t Left, int32_t Top, int32_t Width) override;

    TPanelPage& Page(int Index) override;
    const TPanelPage& Page(int Index) const;
    int CurrentPage() const override { return fCurrent; }
    // Raises "PanelTypeが不正" above 49; page 0 has none (nullptr).
    TPanelPage* PanelOfPage(int Index);

    void ShowPage(uint8_t Index, const std::vector<std::string>* PropertyLines, uint8_t Mode);
    void PlacePanel(int32_t X, int32_t Y, uint8_t Anchor);
    void FillPageCombos(uint8_t Index);
    // Registers typed sizes of the current page; false (told) when a typed
    // name cannot become a master row.
    bool RegisterTypedSizes();
    // A width, height or thickness row chosen (or shown for a change) on a
    // section the page's reader reads, whose name is no size or whose row
    // is gone: said, naming Caption's command, and true.
    bool SizeRowsRefused(uint8_t Page, const std::string& Caption);
    // A re-read after a master change emptied a read section's species list
    // (its kind has materials): said, naming Caption's command, and true.
    bool EmptiedMaterialRefused(uint8_t Page, const std::string& Caption);
    // Whether the page's reader reads section N of Page (page 24's fascia
    // and barge board only when ticked, page 37's by the command).
    bool SectionRead(uint8_t Page, size_t N) const;
    // 確定: false keeps the panel open.
    bool btnOkClick() override;
    void StoreRosuInp2Height(std::initializer_list<int> Kinds, uint8_t Slot);
    void RecallRosuInp2Height(std::initializer_list<int> Kinds, uint8_t Slot);
    void ShowGradeCombos(bool Visible);
    void EnableCalcCombos();
    void ShowCalcDefaults(uint8_t Index);
    // Reads the project's 環境.ini (gIniFile) into the pages.
    void LoadRoofEnv();
    // Empties the section lists after a master change.
    void ClearRoofMaterialLists();

    // Field handlers: an edit was left, a control changed in the window.
    void EditExited(uint8_t Index, std::string_view Name) override;
    void ControlChanged(uint8_t Index, std::string_view Name, bool ShiftHeld) override;
    // The Delete key on a calculation combo.
    void cmbKeisanKeyUp(uint8_t Index, std::string_view Name);
    // A member list button went down or up.
    void btnMastDataAddClick(uint8_t Index, std::string_view Name, bool Down);
    // A width combo changed: the top height from the roof height probe.
    void cmbWidthChange(uint8_t Index, std::string_view Name);
    // The strut page's top levels: records 1..Count of kind 1.
    void FillStrutLevels(const BuildingModel& Building, int Kind, int32_t Count);
    // Every showing (FormShow).
    void FormShow() override;

    // Input sizes.
    TInputSize& Slot(int Index) { return *fSlots[static_cast<size_t>(Index)]; }
    uint8_t RememberSwitch() const { return fRemember; }
    void RecallSection(uint8_t Slot, TComboState& Zai, TComboState* Tou, TComboState& W, TComboState& H,
                       TComboState* T);
    void RememberSection(uint8_t Slot, int32_t Material, int32_t W, int32_t H, int32_t T);
    void SelectMaterialAndGrade(int Kind, int32_t Code, TComboState& Species, TComboState* Grade, bool KeepSpecies);

    bool Pinned() const { return fPinned; }
    void SetPinned(bool P) override { fPinned = P; }
    void HidePanel() override {
        if (fView && fView->OnScreen()) fView->Hide();
    }
    int32_t Left() const { return fLeft; }
    int32_t Top() const { return fTop; }
    bool BarShown() const override { return fBarShown; }
    const std::vector<std::string>& PropertyRows() const override { return fProperties; }
    int32_t ClientWidth() const { return fClientW; }
    int32_t ClientHeight() const { return fClientH; }
    const std::string& Caption() const { return fCaption; }

    // TTF301Reader.
    bool ReadKetaInp(const TPanelCall& Call, TKetaInpValues& Values) override;
    bool ReadKetaInp1(const TPanelCall& Call, TKetaInp1Values& Values) override;
    bool ReadKetaChg(const TPanelCall& Call, TKetaChgValues& Values) override;
    bool ReadKetaMov(const TPanelCall& Call, TKetaMovValues& Values) override;
    bool ReadRosuInp1(const TPanelCall& Call, TRosuInp1Values& Values) override;
    bool ReadRoliChg(const TPanelCall& Call, TRoliChgValues& Values) override;
    bool ReadRosuInp2(const TPanelCall& Call, TRosuInp2Values& Values) override;
    bool ReadKoubaiChg(const TPanelCall& Call, TKoubaiChgValues& Values) override;
    bool ReadMoveLine(const TPanelCall& Call, TMoveLineValues& Values) override;
    bool ReadRpnlMov1(const TPanelCall& Call, TRpnlMov1Values& Values) override;
    bool ReadSumiAut(const TPanelCall& Call, TRoofAutoMemberValues& Values) override;
    bool ReadTaniAut(const TPanelCall& Call, TRoofAutoMemberValues& Values) override;
    bool ReadSumiInp(const TPanelCall& Call, TRoofMemberInputValues& Values) override;
    bool ReadTaniInp(const TPanelCall& Call, TRoofMemberInputValues& Values) override;
    bool ReadMuneInp(const BuildingModel& Building, const TPanelCall& Call, TRidgeInputValues& Values) override;
    bool ReadMoyaInp(const BuildingModel& Building, const TPanelCall& Call, TRidgeInputValues& Values) override;
    bool ReadClimInp(const BuildingModel& Building, const TPanelCall& Call, TClimInputValues& Values) override;
    bool ReadClimChg(const BuildingModel& Building, const TPanelCall& Call, TClimInputValues& Values) override;
    bool ShowRoofPanelPage(const BuildingModel& Building, const TPanelCall& Call, TStrutInputValues& Values) override;
    bool ReadSumiChg(const TPanelCall& Call, TRoofMemberInputValues& Values) override;
    bool ReadTaniChg(const TPanelCall& Call, TRoofMemberInputValues& Values) override;
    bool ReadMneAut(const TPanelCall& Call, TMneAutValues& Values) override;
    bool ReadClimAut(const TPanelCall& Call, TClimAutValues& Values) override;
    bool ReadKeepAut(const TPanelCall& Call, TKeepAutValues& Values) override;
    bool ReadKoroAut(const TPanelCall& Call, TKoroAutValues& Values) override;
    bool ReadKoroInp(const TPanelCall& Call, TKoroInpValues& Values) override;
    bool ReadKoroChg(const TPanelCall& Call, TKoroInpValues& Values) override;
    bool ReadKeepInp(const TPanelCall& Call, TKeepInpValues& Values) override;
    bool ReadKeepChg(const TPanelCall& Call, TKeepInpValues& Values) override;
    bool ReadBuzaiAuto(const TPanelCall& Call, TBuzaiAutoValues& Values) override;
    bool ReadRikuRosu(const TPanelCall& Call, TRikuRosuValues& Values) override;
    bool ReadKeepOfs(const TPanelCall& Call, TKeepOfsValues& Values) override;
    bool ReadNoseInp(const TPanelCall& Call, TRoofBoardInputValues& Values) override;
    bool ReadGablInp(const TPanelCall& Call, TRoofBoardInputValues& Values) override;
    bool ReadTaruAut(const TPanelCall& Call, TTaruAutValues& Values) override;
    bool ReadTaruInp(const TPanelCall& Call, TTaruInpValues& Values) override;
    bool ReadTaruChg(const TPanelCall& Call, TTaruInpValues& Values) override;
    bool ReadTaruOfs(const TPanelCall& Call, TTaruOfsValues& Values) override;
    bool ReadTaruEdge(const TPanelCall& Call, TTaruEdgeValues& Values) override;
    bool ReadRoplAut1(const TPanelCall& Call, TRoplAutValues& Values) override;
    bool ReadRoplAut2(const TPanelCall& Call, TRoplAutValues& Values) override;
    bool ReadKerabaCut(const TPanelCall& Call, TKerabaCutValues& Values) override;

private:
    // The modal page protocol: guard, re-read, show, place, caption, fill,
    // modal OK. True when the page is to be read back.
    bool RunPage(const TPanelCall& Call, uint8_t Index, const std::function<void()>& Fill, bool Rereadable = true);
    // The member-input protocol: modes 1 (modal), 2 (shown, false) and 3
    // (read back when showing).
    bool RunMemberPage(const TPanelCall& Call, uint8_t Index, const std::function<void()>& Fill);
    bool ReadMemberInput(const TPanelCall& Call, uint8_t Index, uint8_t Slot, TRoofMemberInputValues& V);
    bool ReadRidgePage(const BuildingModel& Building, const TPanelCall& Call, uint8_t Index, TRidgeInputValues& V);
    bool ReadClimPage(const BuildingModel& Building, const TPanelCall& Call, TClimInputValues& V, bool Change);
    bool ReadMemberChange(const TPanelCall& Call, uint8_t Index, TRoofMemberInputValues& V);
    bool ReadKoroPage(const TPanelCall& Call, TKoroInpValues& V, bool Change);
    bool ReadKeepPage(const TPanelCall& Call, TKeepInpValues& V, bool Change);
    // A page read again without showing: what its OK checks, and a species
    // list a master change emptied.
    bool RereadRefused(uint8_t Page, const std::string& Caption) {
        return SizeRowsRefused(Page, Caption) || EmptiedMaterialRefused(Page, Caption);
    }
    // A showing's start: the stored codes and shown names of the last go.
    void ForgetShowing(uint8_t Index);
    // A change page shows this stored row's name (its kind lists no such
    // line): the text is not typed.
    bool ShowsStoredName(uint8_t Page, std::string_view Name) const;
    void EnableMoves(TPanelPage& P, const std::string& Name, bool On);
    void SetCaption(const std::string& Caption);
    void FillPropertyList(const std::vector<std::string>* Lines);
    void SelectSectionCode(TComboState& Combo, bool FallBack, int Sheet, int32_t Code);
    TRoofSection ReadSection(const TPanelPage& P, const TRoofSectionDef& S) const;
    // Which of fPages P is.
    uint8_t PageIndexOf(const TPanelPage& P) const;
    // The width (x100) a height shown on the page is taken for.
    Double ShownWidth(const TPanelPage& P, const TRoofSectionDef& S) const;
    void ShowSection(TPanelPage& P, const TRoofSectionDef& S, const TRoofSection& Codes, bool FallBack, bool Keep);
    void RecallSection(uint8_t Slot, TPanelPage& P, const TRoofSectionDef& S);
    void RememberSection(uint8_t Slot, const TRoofSection& S);
    std::string FirstCheckedOf(const TPanelPage& P, std::initializer_list<const char*> Names) const;
    uint8_t RadioIndex(const TPanelPage& P, std::initializer_list<const char*> Names) const;
    void SetPositionButton(uint8_t Index, int Button);
    void ReadPosition(const TPanelPage& P, bool Riku, uint8_t& Type, double& X, double& Y) const;
    void ReadCalc(const TPanelPage& P, bool Riku, TRoofCalcValues& V) const;
    void RosuKouMChange(bool Riku);
    void RafterChoiceClick(bool Riku, int Tag, bool ShiftHeld, bool Showing);
    void EnableDeep(TPanelPage& P, std::string_view Container, bool Enabled);
    bool ReadEaveMemberAuto(const TPanelCall& Call, uint8_t Index, uint8_t Slot, const char* EndRadio,
                            TRoofAutoMemberValues& V);
    bool ReadBoardInput(const TPanelCall& Call, uint8_t Index, uint8_t Slot, TRoofBoardInputValues& V);
    bool ReadTaruInpPage(const TPanelCall& Call, TTaruInpValues& V, bool Change);
    bool ReadRoplAut(const TPanelCall& Call, uint8_t Index, uint8_t Slot, TRoplAutValues& V);

    TPanelView* fView = nullptr;
    TPanelModalGate* fGate = nullptr;
    std::array<TPanelPage, cPageCount> fPages;
    // The combos showing a stored code no line carries, by page and name.
    TStoredCodes fStoredCodes;
    // The size combos of a change page showing a stored row's name, by page
    // and combo: the name shown.
    TShownNames fShownNames;
    // The sections of page 37 the running command places.
    std::array<bool, 5> fBuzaiPlaces{true, true, true, true, true};
    int fCurrent = 0;
    bool fPinned = false;
    int32_t fLeft = 0, fTop = 0;
    std::array<std::unique_ptr<TInputSize>, 29> fSlots;
    uint8_t fRemember = 1;
    double fRosuInp2Z[2] = {0, 0};
    double fModule = 91000;
    uint8_t fCalcKind = cCalcKindNone;
    std::string fCaption = cFormCaption;
    std::vector<std::string> fProperties;
    bool fBarShown = false;
    int32_t fClientW = 0, fClientH = 0;
    bool fMemberListOpen = false;
    RoofHeightProbeRec fProbe;
    const BuildingModel* fProbeBuilding = nullptr;  // the building fProbe was read from
};

// The names of the sheathing clearance patterns (gRoplPatterns, at most
// ten, in stored order), built on the first call of a panel's life.
const TStringList& BuildRoplPatternNames();

// The one instance and its flag.
extern TTF301* TF301;
extern bool gTF301Exists;
// The pages with their controls (declared as data).
void DeclareRoofPanelPages(std::array<TPanelPage, TTF301::cPageCount>& Pages);
