#pragma once

// The plan's parameter panel (TPF301, 処理[方法]値入力): 117 pages held as
// plain control models, the readers' protocol, placing on the screen, the
// page set-up, the project start values and the shared input behaviour.
// The one panel window (core/ui/panel_window.h) shows the current page.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/keisan/keisan_labels.h"
#include "core/masters/globals_records.h"
#include "core/panels/panel_readers.h"
#include "core/panels/panel_view.h"
#include "editor/panel/parameter_panel_controls.h"
#include "platform/graphics.h"

class TMastGeneral;
class TMastSet;
class TMastSheet;

// Screen rectangles of the panel's window (left, top, right, bottom).
using TPanelRect = TRect;


// The slot table: name and usage position of each of the 70 slots.
struct TInputSizeSlotDef {
    const char* Name;
    int Position;
};
extern const std::array<TInputSizeSlotDef, 70> cInputSizeSlots;

// The horizontal member and joist kinds of the slot table; 5 to 7 are its
// second rows of 根太, 際根太 and 根太掛け.
enum TSizeSlotKind : uint8_t {
    kSlotBeam = 0,         // 梁
    kSlotPairedBeam = 1,   // 合わせ梁
    kSlotJoist = 2,        // 根太
    kSlotEdgeJoist = 3,    // 際根太
    kSlotJoistLedger = 4,  // 根太掛け
    kSlotJoist2 = 5,
    kSlotEdgeJoist2 = 6,
    kSlotJoistLedger2 = 7,
};

// The slot of a horizontal member or joist kind (TSizeSlotKind) on a storey.
uint8_t MemberSizeSlot(uint8_t Kind, uint8_t Storey, int StoreyCount);
// The slot of the column kind selected in the combo (0 when none of 1..11).
uint8_t ColumnSizeSlot(const TComboState& KindCombo);

// The group codes of the opening master as group names, "未設定" first when
// an opening has none.
void FillOpeningGroups(TStringList& Lines);
// The first bar code of the rebar master into every row of a bar grid.
void FillGridDefaultCodes(TPanelControl& Grid);

// The text a page grid's code editor shows for a code line, by the
// editor's tag: 2 and 5 materials ("変更無し" for -1 with 5), 3 widths,
// 4 heights, 6 bars; other tags nothing.
std::string GridCodeName(int Tag, std::string_view CodeText);

// Typed-number filters of the numeric edits: true when the key is taken.
bool EditKeyAccepted(char Key, bool AllowMinus, bool CtrlOrAlt);
// edtExit and edtExitRound: the text re-parsed leniently.
std::string CleanNumberText(std::string_view Text, bool Round4);
// The edits that refuse "-" and those whose exit rounds to 4 decimals.
bool EditRefusesMinus(std::string_view Name);
bool EditRoundsOnExit(std::string_view Name);

class TPF301 : public TPF301Reader, public TPanelPageSet {
public:
    static constexpr int cPageCount = 117;
    static constexpr const char* cFormCaption = "処理[方法]値入力";
    static constexpr const char* cNoInstanceMessage = "TPF301のｲﾝｽﾀﾝｽが無い";
    static constexpr const char* cBadPageMessage = "PanelTypeが不正";
    static constexpr const char* cValidationHeading = "入力制限エラー";
    static constexpr int cDesignWidth = 771, cDesignHeight = 684;
    static constexpr int cBarHeight = 40;
    // The bulk wall change page, whose radios clear on a second click.
    static constexpr uint8_t cBulkWallPage = 107;

    // Runs the creation steps (every page set up, slots created).
    TPF301();
    ~TPF301() override;

    // The page set the panel window shows.
    TPanelWindowStyle WindowStyle() const override;
    int PageCount() const override { return cPageCount; }
    TPanelPage* ControlsOfPage(int Index) override { return PagePanel(Index); }
    void FormShow() override { EnableCalcInputs(); }
    bool EditTakesKey(uint8_t Page, std::string_view Name, char Key, bool CtrlOrAlt) override;
    void EditExited(uint8_t Page, std::string_view Name) override;
    void ComboChanged(uint8_t Page, std::string_view Name) override;
    void ComboDeleteKey(uint8_t Page, std::string_view Name) override {
        ForgetStoredCode(Page, Name);
        cmbKeisanKeyUp(Page, Name);
    }
    void RadioPressed(uint8_t Page, std::string_view Name) override;
    void RadioClicked(uint8_t Page, std::string_view Name, bool ShiftHeld) override;
    void SpeedButtonClicked(uint8_t Page, std::string_view Name, bool Down) override {
        btnBasInpMastClick(Page, Name, Down);
    }
    std::string GridCodeText(int Tag, std::string_view Code) const override { return GridCodeName(Tag, Code); }

    void SetView(TPanelView* View) override { fView = View; }
    void SetModalGate(TPanelModalGate* Gate) { fGate = Gate; }
    // The storey count of the open project (building information).
    void SetStoreyCount(int N) { fStoreyCount = N; }
    int StoreyCount() const { return fStoreyCount; }
    // The environment file of the open project (empty: none).
    void SetEnvironmentPath(std::string Path) { fEnvPath = std::move(Path); }
    void SetModule(double Module) { fModule = Module; }
    void SetCalcKind(uint8_t Kind) override { fCalcKind = Kind; }
    // Opens the member list window (TMF002); until it exists the panel
    // shows the not-available message.
    std::function<void(int Position)> OpenMemberList;
    // Closes it when its button comes up.
    std::function<void()> CloseMemberList;
    // Moves the side windows opened from the panel (member list, text
    // master), when they exist, to the point given.
    std::function<void(int32_t X, int32_t Y)> MoveSideWindows;
    // Posts an event to the running command (the editor's follow-up queue).
    std::function<void(uint8_t Event)> PostCommandEvent;
    // The user applies or drops the values of a page shown without waiting:
    // the events it was handed when filled go to the running command.
    void ApplyShownPage();
    void DropShownPage();
    // The window moved: the side windows follow its right edge; the
    // remembered place stays.
    void PanelMoved(int32_t Left, int32_t Top, int32_t Width) override;

    TPanelPage& Page(int Index) override;
    const TPanelPage& Page(int Index) const;
    int CurrentPage() const override { return fCurrent; }
    // Raises on an index above 116; page 0 has none (nullptr).
    TPanelPage* PagePanel(int Index);

    void ShowPage(uint8_t Index, const std::vector<std::string>* PropertyLines, uint8_t Mode);
    void PlacePanel(int32_t X, int32_t Y, uint8_t Anchor);
    void FillPropertyList(const std::vector<std::string>* Lines);
    // True when something is wrong (the user has been told).
    bool ValidatePage(uint8_t Index);
    // A page read again without showing (Continuous) or read back: what its
    // OK checks, and a species list a master change emptied; said and true.
    bool RereadRefused(uint8_t Index, bool Continuous);
    void RegisterTypedSizes();
    void ReloadMasters();
    void SetupPage(uint8_t Index);
    void LoadProjectDefaults();
    void LoadWallFramingDefaults(int32_t = 0, int32_t = 0);
    void LoadOpeningFramingDefaults(bool BeamMaterials, int32_t = 0, int32_t = 0);
    // On every showing: the calculation inputs follow the calculation kind
    // handed in (2, wall quantities only, has none of them).
    void EnableCalcInputs();
    // Every calculation combo of the page shows its own line or, with none
    // selected, the project default greyed (ShowAutoHint of each combo).
    void ShowProjectDefaultHints(uint8_t Page);
    // The Delete key on a calculation combo: back to the project default.
    void cmbKeisanKeyUp(uint8_t Page, std::string_view ComboName);
    // The level combo of a page from the first Count level records.
    void FillLevelCombo(uint8_t Page, int32_t Count);
    // The column kind of page 5 changed.
    void cmbClmInpTypChange();
    // A region name was chosen: it becomes the shown name.
    void cmbRomInpChange();
    // Leaving a bar count edit of the foundation page: false (the user has
    // been told) when the count is above 5.
    bool edtKisoInp_EdgeTopKinExit(std::string_view EditName);
    // Leaving the wall factor: the brace rows become usable.
    void edtWallInp_BaiExit();
    // Enabled of every control inside a container of a page (any depth).
    void SetChildrenEnabled(uint8_t Page, std::string_view Container, bool Enabled);
    // Every control inside the container but the box follows the box.
    void EnableByCheckBox(uint8_t Page, std::string_view Container, std::string_view CheckBox);
    // 屋根まで伸ばす checked: the column head wins too.
    void chkClmInpERofClick(uint8_t Page, std::string_view CheckName);
    // Bulk change pages: a checked radio clicked again is unchecked.
    void RdoChgAMouseDown(uint8_t Page, std::string_view RadioName);
    void RdoChgAMouseUp(uint8_t Page, std::string_view RadioName);
    // The pictures of the pages from the program's Image folder.
    void LoadPictures();
    // Grade combos shown beside narrowed material combos, or hidden.
    void ShowGradeCombos(bool Visible);
    // The opening selected in the name combo into the opening page.
    void ApplyOpeningMaster();
    // A group was chosen: the name combo lists that group's openings.
    void cmbOpenInp_GroupChange();
    // A stored opening name into the page, its group listed; a code no
    // row carries shows blank, is said and is read back unchanged.
    void ShowStoredOpeningName(int32_t Code);

    // The 確定 button: false keeps the window open.
    bool btnOkClick() override;
    // A species combo changed (the grade cascade).
    void cmbZaiChange(uint8_t Page, std::string_view ComboName);
    // The floor panel page: サネ 有り when the stock holds the chosen panel
    // as tongued (only with species, width, height and thickness chosen).
    void FlplInpTongueMatch();
    // The width combo of the beam page changed.
    void cmbWidthChange(std::string_view ComboName);
    // A member list speed button went down or up.
    void btnBasInpMastClick(uint8_t Page, std::string_view ButtonName, bool Down);

    // A control of the current page changed in the window (a list choice,
    // a box or radio clicked, an edit left): its page handler runs.
    void ControlChanged(uint8_t Page, std::string_view Name, bool ShiftHeld) override;
    // The text master window (TMF003) beside the panel; until it exists the
    // button says the not-available message.
    std::function<void(int32_t X, int32_t Y)> OpenTextMaster;
    std::function<void()> CloseTextMaster;
    void btnMojiInp_MojiMastClick(bool Down);
    // Region page handlers.
    void cmbRoomInp_dtypeChange();
    void cmbRoomInp_FlplKouMChange();
    // Clicked 実データを使用 (Tag 0) or この情報を使用 (Tag 1).
    void rdoRoomInp_JFalseClick(int32_t Tag, bool ShiftHeld);
    int32_t FloorDiaphragmCode(bool None);
    void LoadDivisionDefault(uint8_t Kind, bool KeepEdit, std::string_view Caption);
    // Foundation pages.
    void FitMatFoundationPage();
    void SetDamperBasis(bool Centre);
    void edtKisoInp_FuchiWExit();
    void edtKisoInp_Exit();
    void edtFnbInp_Exit();
    // The area line of the load adjustment page for the value shown.
    void ShowAdjustArea();
    void cmbKisoInp_SelectChange();
    void cmbFnbInp_SelectChange();
    void chkFnbInp_LoadClick();
    // Joist and floor panel pages.
    void rdoJstAutH1Click(int32_t Tag);
    void rdoJstAutHonClick(int32_t Tag);
    void imgFlplInpPtn1Click(int32_t Tag);
    void rdbFlplSane1_OsuClick(int32_t Tag);
    // Horizontal member pages.
    void cmbBemInpTypChange();
    // Text and annotation pages.
    void rbHojoLineMen0Click(int32_t Tag);
    void rdoDxfInp_SyukuZuClick(int32_t Tag);
    void chkDanNet_T2Click();

    // Column, opening, wall and stud page handlers.
    void cmbClmChgTypChange();
    void chkClmChgEClick();
    void btnClmInpArwClick();
    void cmbDamyInp_NameChange();
    void lblClmSyakClick(int32_t Tag);
    void ShowGrooveMarks();
    void rdoOpenInp_Kijun1Click(int32_t Tag);
    void rdoOpenInp_S1Click(int32_t Tag);
    void chkOpenInp_MaguClick(std::string_view Box);
    void chkOpenInp_KazyuClick();
    void chkOpenInp_Hikikomi1Click(int32_t Tag);
    void cbOpenInp_BoxClick();
    void chkWakuDtl_EzClick();
    void chkWakuDtl_SzClick();
    void rbOpnFm0Click(int32_t Tag);
    void rbStormClick(int32_t Tag);
    void cmbStormPtnChange();
    // The stud method radios of pages 37, 38 and 51.
    void StudMethodClick(int Page, int32_t Tag);
    void rdoWallInp_FSClick(std::string_view Name);
    void cmbWallInp_Codelick();
    // The wall master's row of the code the wall page shows; null for 手入力.
    const TMastGeneral* PickedWallMaster() const;
    // The stud method of the picked master row, with the buttons it leaves.
    void ShowMasterStudMethod();
    void rdoWallInp1_syuClick();
    void chkWallInp_MC1Click(int32_t Tag);
    void chkWallInp_BeamTeiClick(int32_t Tag);
    void rdoWallInp2_PP1Click(int32_t Tag);
    int PartialWallKindIndex() const;
    int BulkPartialWallKindIndex() const;
    void cmbWallChgA1_CodeClick();
    void RdoWallChgA2_SyuClick();
    // 作成 of the grid pages 44, 52 and 55.
    void btnNukiInpClick(int Page);
    // The codes the grid cell editor offers in a column (2 materials, 3
    // widths, 4 heights) of a grid page.
    // The codes a grid cell's editor offers (Row: the cell's row, for pages
    // whose rows differ).
    std::vector<std::string> GridEditorCodes(int Page, int Column, int Row = -1) const override;
    void chkMabaUkInp_UClick();
    void chkMabaUk_TopClick();
    // The edit the window focuses after a refused 確定; empty: none.
    std::string FocusRequest() const override { return fFocusRequest; }
    // The controls of page 37 hidden while only its calculation inputs show.
    static constexpr std::array<const char*, 14> cWallPageControls = {
        "lblWallInp_Bai", "lblWallInp_BaiU", "lblWallInp_Atu", "lblWallInp_AtuU", "bvlWallInp_Code",
        "edtWallInp_Bai", "edtWallInp_Atu", "grpWallInp_M", "grpWallInp_S", "cmbWallInp_Code",
        "grpWallInp_SG", "grpWallInp_P", "chkWallInp_Bai", "chkWallInp_Shihou"};
    int32_t HeightLayer() const { return fHeightLayer; }
    uint8_t CurrentLevel() const { return fCurrentLevel; }

    // Default size slots.
    void FillSizeDefaults(uint8_t Slot, TComboState* Material, TComboState* Thickness, TComboState* Height,
                          TComboState* Width, TComboState* Grade);
    void StoreSizeDefaults(int32_t Material, int32_t Width, int32_t Thickness, int32_t Height);
    TInputSize& Slot(int Index) { return *fSlots[static_cast<size_t>(Index)]; }
    uint8_t CurrentSlot() const { return fCurSlot; }
    uint8_t DisplayDefaultMode() const { return fDisplayDefault; }

    // Remembered place.
    bool Pinned() const { return fPinned; }
    void SetPinned(bool P) override { fPinned = P; }
    void SetRememberedPlace(int32_t Left, int32_t Top) { fLeft = Left; fTop = Top; }
    int32_t Left() const { return fLeft; }
    int32_t Top() const { return fTop; }
    uint8_t StudMethodDefault() const { return fStudBase; }
    const std::vector<std::string>& PropertyRows() const override { return fProperties; }
    bool BarShown() const override { return fBarShown; }
    int32_t ClientWidth() const { return fClientW; }
    int32_t ClientHeight() const { return fClientH; }
    const std::string& Caption() const { return fCaption; }

    // TPF301Reader.
    bool ReadBeamInput(const TPanelCall& Call, TBeamInputValues& Values) override;
    bool ReadWallInp(const TPanelCall& Call, TWallInputValues& Values) override;
    // Regions, temporary lines, moves and loads.
    bool ReadRomInp(const TPanelCall& Call, TRegionValues& Values) override;
    bool ReadTmpOfs(const TPanelCall& Call, TTempOffsetValues& Values) override;
    bool ReadTmpGtoG(const TPanelCall& Call, TTempAngleValues& Values) override;
    bool ReadGneMov(const TPanelCall& Call, TMoveAmountValues& Values) override;
    bool ReadZaisyuChg(const TPanelCall& Call, TZaisyuChgValues& Values) override;
    bool ReadTaruChgEdg(const TPanelCall& Call, TTaruChgEdgValues& Values) override;
    bool ReadFlopPoly(const TPanelCall& Call, THeightValue& Values) override;
    bool ReadAdjstInp(const TPanelCall& Call, TLoadAdjustValues& Values) override;
    bool ReadLoadSetChg(const TPanelCall& Call, TLoadChangeValues& Values) override;
    bool ReadLoadSetChgR(const TPanelCall& Call, TLoadChangeRegionValues& Values) override;
    bool ReadFlplBeamInp(const TPanelCall& Call, TFloorBeamLoadValues& Values) override;
    bool ReadKouzouBlock_Houkou(const TPanelCall& Call, TBlockDirectionValues& Values) override;
    // Foundations.
    bool ReadFndInp(const TPanelCall& Call, TStripFoundationValues& Values) override;
    bool ReadBlkInp(const TPanelCall& Call, TBlockValues& Values) override;
    bool ReadGbmInp(const TPanelCall& Call, TGroundBeamValues& Values) override;
    bool ReadFnbInp(const TPanelCall& Call, TMatFoundationValues& Values) override;
    bool ReadDmpInp(const TPanelCall& Call, TDamperValues& Values) override;
    bool ReadKisoInp(const TPanelCall& Call, TStripSpecValues& Values) override;
    bool ReadHiuchiInp(const TPanelCall& Call, THiuchiValues& Values) override;
    bool ReadPage99(const TPanelCall& Call, TPage99Values& Values) override;
    bool ReadHdwnInpNew(const TPanelCall& Call, THdwnInpNewValues& Values) override;
    bool ReadClplSitaji(const TPanelCall& Call, TClplSitajiValues& Values) override;
    bool ReadZaisyu_Hg(const TPanelCall& Call, TSpeciesChangeList& Values) override;
    bool ReadPage105(const TPanelCall& Call, TPage105Values& Values) override;
    bool ReadPage106(const TPanelCall& Call, TPage106Values& Values) override;
    bool ReadBBoltInp(const TPanelCall& Call, TBBoltInpValues& Values) override;
    bool ReadPage112(const TPanelCall& Call, TBBoltInpValues& Values) override;
    bool ReadHdwnChgNew(const TPanelCall& Call, THdwnChgNewValues& Values) override;
    bool ReadPage109(const TPanelCall& Call, TVentLayerValues& Values) override;
    bool ReadPage110(const TPanelCall& Call, TVentLayerValues& Values) override;
    // The vent layer batten kind (0..5), and with it the offset distance.
    bool ReadPage109(const TPanelCall& Call, uint8_t& Kind);
    bool ReadPage110(const TPanelCall& Call, double& Distance, uint8_t& Kind);
    // Handlers of the older hold-down, hold-down change, bulk hiuchi and
    // material change pages.
    void chkHdwnInp_BtmClick(int32_t Tag);
    void chkHdwnChgNew_Z2Click();
    void cmbHiuchiChgAChange();
    void RdoHiuchiChgA_Z1Click(int32_t Tag);
    void ShowZaisyuChgGrade(bool Visible);
    void cmbZaisyuChgChange();
    bool RefuseZaisyuChgUnchosen();
    // 火打ち's pages: a chosen brace row whose width or depth row is no size.
    bool RefuseHiuchiSizeRows(uint8_t Index);
    void ChangeControlChanged(uint8_t Page, std::string_view Name);
    // The usage position the species handler uses on pages 36 and 105.
    int32_t SpeciesUsage(uint8_t Page) const { return Page == 36 ? fZaisyuChgUsage : fBulkUsage; }
    // Hardware, hold-down, hiuchi and ceiling page handlers.
    void KanaCmbBox2Change();
    void rdoHiuchiZ1Click(int32_t Tag);
    void chkHdwnInpNew_TClick(int32_t Tag);
    void chkHdwnInpNew_Bz2Click();
    void cmbHdwnInp_NameChange(int32_t Tag);
    void chkClplSitaji_KbaiClick();
    void HardwareControlChanged(uint8_t Page, std::string_view Name);
    // Page 66's rows: member kind and species code text ("-1" unchanged).
    void FillZaisyuHgGrid();
    // Page 66's editor lines for a row: "-1" and the species usable in the
    // row's member kind.
    std::vector<std::string> SpeciesRowCodes(int Column, int Row) const;
    // Joists and floor panels.
    bool ReadJstAut(const TPanelCall& Call, TJoistAreaValues& Values) override;
    bool ReadJstOfs(const TPanelCall& Call, TJoistOffsetValues& Values) override;
    bool ReadJstInp(const TPanelCall& Call, TJoistInputValues& Values) override;
    bool ReadHngInp(const TPanelCall& Call, TJoistInputValues& Values) override;
    bool ReadHngEdg(const TPanelCall& Call, THangerEdgeValues& Values) override;
    bool ReadHngChg(const TPanelCall& Call, THangerHeightValues& Values) override;
    bool ReadStadHonsu(const TPanelCall& Call, TCountValue& Values) override;
    bool ReadFlplRect3(const TPanelCall& Call, TFloorPanelValues& Values) override;
    bool ReadFlopGrid1(const TPanelCall& Call, TFloorOpeningValues& Values) override;
    bool ReadJstHAut(const TPanelCall& Call, TCeilingJoistAreaValues& Values) override;
    bool ReadJstHInp(const TPanelCall& Call, TJoistInputValues& Values) override;
    bool ReadJstHOfs(const TPanelCall& Call, TJoistOffsetValues& Values) override;
    bool ReadGohanSEWN(const TPanelCall& Call, TFaceDirectionValues& Values) override;
    bool ReadGeneFpEdit(const TPanelCall& Call, TGenericValue& Values) override;
    bool ReadPage101(const TPanelCall& Call, TTongueValues& Values) override;
    // Horizontal members (the beam page above).
    bool ReadBemOfs(const TPanelCall& Call, TMemberOffsetValues& Values) override;
    bool ReadBmdInp(const TPanelCall& Call, TBelowBeamValues& Values) override;
    bool ReadBasInp(const TPanelCall& Call, TSillInputValues& Values) override;
    bool ReadBasOfs(const TPanelCall& Call, TMemberOffsetValues& Values) override;
    bool ReadPulInp(const TPanelCall& Call, TSillInputValues& Values) override;
    bool ReadPulOfs(const TPanelCall& Call, TMemberOffsetValues& Values) override;
    bool ReadBeam_ChgZ(const TPanelCall& Call, TBeamLevelValues& Values) override;
    bool ReadBesePull(const TPanelCall& Call, TSillSleeperValues& Values) override;
    bool ReadYokoChg(const TPanelCall& Call, TYokoChgValues& Values) override;
    bool ReadHisashiInp(const TPanelCall& Call, TCanopyValues& Values) override;
    bool ReadPage103(const TPanelCall& Call, TCopingValues& Values) override;
    // Texts, annotations, DXF and names.
    bool ReadMojiInp(const TPanelCall& Call, TTextValues& Values) override;
    bool ReadDtldInp(const TPanelCall& Call, TDimTextValues& Values) override;
    bool ReadDtldInp2(const TPanelCall& Call, TDimTextValues& Values) override;
    bool SetupHojoDataInp(const TPanelCall& Call, TAnnotationStyleValues& Values) override;
    bool ReadPage113(const TPanelCall& Call, TChamferValues& Values) override;
    bool ReadDxfInp(const TPanelCall& Call, TDxfUnderlayValues& Values) override;
    bool ReadGneNam(const TPanelCall& Call, TNumberValues& Values) override;
    bool ReadGneNam2(const TPanelCall& Call, TNameValues& Values) override;
    bool ReadWariName(const TPanelCall& Call, TNumberingChoices& Values) override;
    bool ReadDanDel(const TPanelCall& Call, TSectionDeleteValues& Values) override;
    // 全選択 of the section deletion page: every line checked, or none when
    // all were.
    void btnSelectClick();
    // Columns, posts, openings, walls and studs.
    bool ReadClmInp(const TPanelCall& Call, TColumnInputValues& Values) override;
    bool ReadClmOfs(const TPanelCall& Call, TColumnOffsetValues& Values) override;
    bool ReadClmChg(const TPanelCall& Call, TColumnChangeValues& Values) override;
    bool ReadPstInp(const TPanelCall& Call, TPostInputValues& Values) override;
    bool ReadPstMov(const TPanelCall& Call, TPostMoveValues& Values) override;
    bool ReadColmMove(const TPanelCall& Call, TColumnMoveValues& Values) override;
    bool ReadDamyInp(const TPanelCall& Call, TDummyValues& Values) override;
    bool ReadSyakuInp(const TPanelCall& Call, TGrooveValues& Values) override;
    bool ReadInTyo(const TPanelCall& Call, TInsideCornerValues& Values) override;
    bool ReadDaboInp(const TPanelCall& Call, TDowelValues& Values) override;
    bool ReadColmDeFlg(const TPanelCall& Call, TCornerFlagValues& Values) override;
    bool ReadClmSyaInp(const TPanelCall& Call, TColumnGrooveValues& Values) override;
    bool ReadHokyoColm(const TPanelCall& Call, TReinforcementColumnValues& Values) override;
    bool ReadOpenInp(const TPanelCall& Call, TOpeningValues& Values) override;
    bool OpeningFramingDefaults(TOpeningValues& Values) override;
    void ReadOpeningFramingRows(TOpeningValues& Values) const;
    bool ReadWakuDtl(const TPanelCall& Call, TStudDetailValues& Values) override;
    bool ReadPage116(const TPanelCall& Call, TOpeningFrameValues& Values) override;
    bool ReadWallInp1(const TPanelCall& Call, TPartialWallValues& Values) override;
    bool ReadWallInp2(const TPanelCall& Call, TGableWallValues& Values) override;
    bool ReadNukiInp(const TPanelCall& Call, TMemberSetValues& Values) override;
    bool ReadBordInp(const TPanelCall& Call, TMemberSetValues& Values) override;
    bool ReadDouB(const TPanelCall& Call, TMemberSetValues& Values) override;
    bool ReadMabaUk(const TPanelCall& Call, TStudReceiverValues& Values) override;
    bool ReadMabaInp(const TPanelCall& Call, TStudValues& Values) override;
    bool ReadWallInp3(const TPanelCall& Call, TPanelWallValues& Values) override;
    bool ReadPage107(const TPanelCall& Call, TBulkWallValues& Values) override;
    void HidePanel() override;

    // The edits that take any text (the text to write, a drawing name, page
    // 57 asking a name); every other edit is numeric.
    bool EditTakesText(uint8_t Page, std::string_view Name) const;

    // A stored code into a combo filled from its master. A code no line
    // carries shows blank and is kept: read back with StoredCodeOf it comes
    // back unchanged until a line is chosen or the combo cleared, instead
    // of -1 over the stored code. StoredCodeOf is the chosen line's object,
    // -1 with none, for a combo the showing did not fill this way.
    // Lines before FirstLine (a "手入力" line 0 whose object is 0) carry no code.
    void ShowStoredCode(uint8_t Page, std::string_view Combo, int32_t Code, int FirstLine = 0);
    int32_t StoredCodeOf(uint8_t Page, std::string_view Combo) const;

private:
    bool RunReader(const TPanelCall& Call, uint8_t Page, bool ToolWindow, const std::function<void()>& Fill);
    // The combos showing a stored code no line carries, by page and name.
    TStoredCodes fStoredCodes;
    void ForgetStoredCode(uint8_t Page, std::string_view Combo);
    // The size combos showing a stored row's name their kind lists no line
    // for, by page and combo: the name shown, which OK does not count as typed.
    TShownNames fShownNames;
    void NoteShownName(const TComboState& Combo);
    bool ShowsStoredName(uint8_t Page, std::string_view Combo) const;
    void SetCaption(const std::string& Caption);
    void MaterialCombos(TPanelPage& P, int Position, std::string_view Zai, std::string_view Tou,
                        std::string_view W, std::string_view H, std::string_view T = {});
    void SelectMaterialPair(int Position, int32_t Code, TComboState& Species, bool Keep, TComboState& Grade);
    void PanelSelectCode(TComboState& Combo, bool FallBack, int Sheet, double Code);
    // A framing row (Prefix + Zai, Tou, W, H) from the project's codes; a
    // code the project leaves open keeps the designer's last choice, else
    // shows the list's first line.
    void ShowFramingRow(TPanelPage& P, const std::string& Prefix, int Position, int32_t Material, int32_t Width,
                        int32_t Height);
    void FillWallCodeCombo(TPanelPage& P);
    void FillOpeningLists(bool Always);
    void LoadFixedStartValues();
    void SetBarRows(int Tag, int Count);
    TPanelMember ReadMemberCombos(const TPanelPage& P, std::string_view Prefix) const;
    void SelectMember(TPanelPage& P, std::string_view Prefix, int Position, const TPanelMember& M, bool Keep);
    void FillMemberSlot(TPanelPage& P, std::string_view Prefix, uint8_t Slot, bool Thickness = false);
    void FillClearanceLines(TPanelPage& P, std::string_view Start, std::string_view End);
    void FillBarGrid(std::string_view EditName, const std::vector<int32_t>& Codes);
    void ReadBarGrid(std::string_view EditName, std::vector<int32_t>& Codes) const;
    bool KisoMatchesRecord(int Row) const;
    bool FnbMatchesRecord(int Row) const;
    std::string LevelName(int32_t Record) const;
    double LevelRecordHeight(int32_t Record) const;
    // A page whose number edit holds no whole number: told, kept open.
    bool ValidateWholeNumbers(uint8_t Index);
    void SetupMemberPage(uint8_t Index);
    bool ReadSingleJoistPage(const TPanelCall& Call, TJoistInputValues& V, bool Hanger);
    bool ReadMemberOffsetPage(const TPanelCall& Call, uint8_t Page, TMemberOffsetValues& V);
    bool ReadSillPage(const TPanelCall& Call, bool Sleeper, TSillInputValues& V);

    // Column, opening, wall and stud pages.
    void SetupColumnWallPage(uint8_t Index);
    void ColumnWallControlChanged(uint8_t Index, std::string_view Name);
    bool ValidateStrictNumbers(uint8_t Index);
    bool ShowModalGated();
    TPanelMember ReadMemberRow(const TPanelPage& P, std::string_view Zai, std::string_view Tou, std::string_view W,
                            std::string_view H) const;
    // The codes of the row whose combos are named Prefix + Zai/Tou/W/H.
    void ReadMemberCodes(const TPanelPage& P, std::string_view Prefix, int32_t& Material, int32_t& WidthCode,
                         int32_t& HeightCode) const;
    void ShowMemberRow(TPanelPage& P, int Position, int32_t Material, int32_t WidthCode, int32_t HeightCode,
                    std::string_view Zai, std::string_view Tou, std::string_view W, std::string_view H,
                    bool FallBack);
    void StoreMember(const TPanelMember& M);
    void SelectSizeCode(TComboState& Combo, bool FallBack, int Sheet, int32_t Code);
    void FillSizeCodes(TPanelPage& P, int Position, int32_t Material, int32_t WidthCode, int32_t HeightCode,
                       const std::string& Prefix, bool FallBack);
    template <class V>
    void ShowStudRows(int Page, const V& Values);
    template <class V>
    void ReadStudRows(int Page, V& Values) const;
    template <class V>
    void ShowWallFaces(int Page, const std::string& Pre, const V& Values);
    template <class V>
    void ReadWallFaces(int Page, V& Values) const;
    void SaveWallPageVisibility();
    void RestoreWallPageVisibility();
    double CeilingAboveLayer(int32_t Layer) const;
    void ReadBulkWall(TBulkWallValues& V) const;
    bool ReadMemberSet(const TPanelCall& Call, int Page, TMemberSetValues& V);
    std::string fHeadWinsText = "0";
    double fOpeningFromStart = 0, fOpeningFromEnd = 0;
    bool fOpeningFilled = false;
    std::array<bool, 14> fWallPageVisibility{};
    std::pair<int, int> fWallPanelSize{0, 0};
    int32_t fHeightLayer = 1;
    uint8_t fCurrentLevel = 0;
    std::string fFocusRequest;

    TPanelView* fView = nullptr;
    TPanelModalGate* fGate = nullptr;
    std::array<TPanelPage, cPageCount> fPages;
    // Pages whose filled lists a master reload emptied since their showing.
    std::array<bool, cPageCount> fListsReloaded{};
    // Pages a reader has shown: a silent read of one is a re-read.
    std::array<bool, cPageCount> fPageShown{};
    int fCurrent = 0;
    bool fPinned = false;
    int32_t fLeft = 0, fTop = 0;
    uint8_t fDisplayDefault = 1;
    uint8_t fCurSlot = 0;
    double fAdjustArea = 0;  // ㎡ of the load adjustment's outline, 0 none
    std::array<std::unique_ptr<TInputSize>, 70> fSlots;
    uint8_t fReaderFlag = 0;
    std::function<double(double)> fRoofHeight;
    // The beam page's member level record and the first storey record of its level.
    int32_t fBeamLevelA = 1, fBeamLevelB = 1;
    bool fGneNamNumeric = true;  // page 57 reads a number, not a name
    uint8_t fStudBase = 1;
    int fStoreyCount = 1;
    uint8_t fApplyEvent = 0, fDropEvent = 0;
    double fModule = 91000;
    uint8_t fCalcKind = cCalcKindNone;
    uint8_t fHiuchiStorey = 0;     // the storey of the last hiuchi reader call
    uint8_t fHdwnCalcAllowed = 1;  // of the last hold-down reader call
    uint8_t fHdwnSide = 0;         // of the last hold-down change call: 1 head
    int32_t fZaisyuChgUsage = -1;  // page 36's usage position for the species handler
    int32_t fBulkUsage = -1;       // page 105's
    std::string fEnvPath;
    std::string fCaption = cFormCaption;
    std::vector<std::string> fProperties;
    bool fBarShown = false;
    std::string fPressedRadio;  // checked when the mouse went down on it
    int32_t fClientW = 0, fClientH = 0;
};

// The one instance and its flag.
extern TPF301* PF301;
extern bool gPF301Exists;
// The pages with their controls (declared as data).
void DeclarePanelPages(std::array<TPanelPage, TPF301::cPageCount>& Pages);
// Those of the region, foundation, joist, horizontal member and text pages.
void DeclareMemberPages(std::array<TPanelPage, TPF301::cPageCount>& Pages);
// Those of the column, post, opening, wall, stud and bulk wall pages.
void DeclareColumnWallPages(std::array<TPanelPage, TPF301::cPageCount>& Pages);
void DeclareHardwarePages(std::array<TPanelPage, TPF301::cPageCount>& Pages);
// Those of the change, doubled-beam bolt and older hold-down pages, and the
// unshown panel-frame pages.
void DeclareChangePages(std::array<TPanelPage, TPF301::cPageCount>& Pages);
