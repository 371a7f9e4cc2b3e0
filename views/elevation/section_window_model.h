#pragma once

// The elevation window's state and rules without a widget: paper, scale
// and offsets, the list of section marks, the three drawing environments
// and the chosen pattern, the redraw onto the window's canvas, fitting the
// view to the paper, the caption, the command menu with its dispatch,
// status texts and undo, and the display list. The Qt window (views/ui)
// shows this state and passes the user's edits back.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/operations/command_handlers.h"
#include "core/shapes/drawing_styles.h"
#include "core/operations/input_state.h"
#include "core/operations/menu_file.h"
#include "geometry/segment_list.h"
#include "geometry/vector_math.h"
#include "platform/menus.h"
#include "platform/string_list.h"
#include "views/elevation/elevation_drawing.h"
#include "views/elevation/section_window_host.h"

// The prompt of a window that has no section mark to show.
constexpr const char* cNoSectionMarksText = "断面記号がありません。平面図の「立面図[全生成]」で作成してください";

class TExCanvas;
class TFigVar;
class TQPaintBox;
class BuildingModel;
class TKeisanMain;
class TSectionWindowModel;

struct TSectionPaper {
    const char* Name;
    int32_t Width, Height;  // paper mm
};
extern const std::array<TSectionPaper, 24> SectionPapers;
extern const std::array<const char*, 16> SectionScaleTexts;
// The paper number taken when a stored one is outside 1..24 (A3横).
constexpr int32_t cSectionDefaultPaperNo = 7;

// An elevation command: the window, its paint box, the event, the preview
// flag and step state (by reference), floor 1, the running code and the
// mouse event's shift state; the result is a TCmdResult.
using TSectionCommandHandler = std::function<uint8_t(TSectionWindowModel& Form, TQPaintBox* PaintBox, uint8_t Event,
                                                     uint8_t& PreviewShown, TInpVar& Inp, uint8_t Floor,
                                                     TOpeType OpCode, TShiftState Shift)>;

// The element kind and the handler family of an elevation command code;
// false for a code outside the command table.
bool SectionCommandOf(TOpeType Code, uint8_t& ElementKind, std::string& Family);
// The handlers of the families ("SecCmd_Delete" ...), installed by the
// folders that bring them.
void InstallSectionCommand(const std::string& Family, TSectionCommandHandler Handler);
void UninstallSectionCommand(const std::string& Family);

// The menu caption of the elevation: "断面" reads "立面", "立面算定" back "断面算定".
std::string SectionMenuCaption(std::string_view Caption);

// One row of the display list.
struct TSectionElementRow {
    Integer Kind = 0, NameKind = -1;
    Byte Group = 0;
    Integer Row = -1;
};

class TSectionWindowModel {
public:
    // Building is the one the window shows and edits and Results its
    // calculation results (its opener's; none: nothing of them is drawn); Box
    // and Canvas are the window's paint box and the world canvas over it.
    TSectionWindowModel(BuildingModel& Building, TKeisanMain* Results, TQPaintBox& Box, TExCanvas& Canvas);
    ~TSectionWindowModel();
    TSectionWindowModel(const TSectionWindowModel&) = delete;
    TSectionWindowModel& operator=(const TSectionWindowModel&) = delete;

    // --- What the window's controls hold ---
    int32_t PaperIndex = cSectionDefaultPaperNo - 1;  // cmbPaper
    std::string ScaleText = "50";                     // cmbCutSize
    std::string OffsetXText = "50", OffsetYText = "50";
    struct TMarkItem {
        std::string Name;
        Integer Id = 0;
    };
    std::vector<TMarkItem> MarkItems;  // cmbTori
    int32_t MarkItemIndex = -1;
    TStringList PatternNames;  // cmbName
    std::string Caption;
    bool ContinuousEnabled = false, ContinuousChecked = true;  // chkEnter
    std::array<std::string, 2> StatusPanels{"", ""};          // sbrMsg
    bool CanUndo = false, CanRedo = false;
    bool Created = false;  // set once the opener initialised the window

    // Called when the model wants the window to show it again.
    std::function<void()> OnChanged;
    // The window shows the drawing through the paint box's own repaint;
    // without it Redraw draws at once.
    std::function<void()> RequestRepaint;
    // A queued drain of posted events (the window's event loop).
    std::function<void()> ScheduleDrain;
    // Closes the window (the close command).
    std::function<void()> CloseWindow;
    // Asks for a new mark name; false on cancel.
    std::function<bool(std::string& Name)> AskRename;

    // --- Services of the window ---
    // The building the elevation shows and its commands edit: the one handed
    // in, the one place the window and its handlers take it from.
    BuildingModel& Building() const { return fBuilding; }
    TKeisanMain* Results() const { return fResults; }
    double GetScale() const;
    double GetOffsetX() const;
    double GetOffsetY() const;
    int32_t GetPaperNo() const { return PaperIndex + 1; }
    Integer GetPatternId() const;
    bool GetChosenMark(int32_t& Index) const;
    int32_t GetMarkIndex() const;
    double GetMarkAngle() const;
    Byte GetDirClass() const;
    bool IsContinuous() const { return ContinuousEnabled && ContinuousChecked; }
    void SetContinuousEnabled(bool Enabled);
    bool SnapToDrawing(const TPoint2D& P, double& X, double& Y, double Dist) const;
    bool PickDrawnSegment(const TPoint2D& P, TSegment2D& Seg, double Dist) const;
    void FillDrawParam(TElevDrawParam& Param) const;
    void GetDrawPattern(Word Kind, TDrawPtnParam& Param) const;
    void SetScale(double X);
    void SetOffsetX(double X);
    void SetOffsetY(double X);
    void SetPaperNo(int32_t N);
    TQPaintBox& PaintBox() { return fBox; }
    TExCanvas& Canvas() { return fCanvas; }
    TInpVar& Inp() { return *fInp; }
    TOpeType CurrentOp() const { return fCurrentOp; }
    uint8_t OpElementKind() const { return fOpElementKind; }

    // --- Operations ---
    void Initialise(int32_t StructMode);  // first opening (ShowSectionWindow)
    void SelectMarkByIndex(int32_t MarkIndex);
    void LoadSettings(bool Fit);
    void Redraw();          // a repaint: through the window when it has one
    void DrawNow();         // the drawing itself (the paint box's paint)
    void FitPaper(bool Centre);
    void AfterModelChange();
    void SelectEnvironment();
    void LoadPatternEnvironments(bool Initial);
    void ReloadPatterns();
    std::string BuildCaption() const;
    void PrepareTitleBlock();
    // The window lost the focus: the paper settings are kept for the next save.
    void Deactivated();
    void Activated();
    void SwapMarkEnds();    // btnSwichi
    void OffsetsEdited();   // paper, scale or offset edits
    void CentreDrawing();   // btnCenter
    void MarkChosen(int32_t ItemIndex);
    void ChoosePattern(int32_t Index);  // cmbName
    void DrawForReport(TExCanvas& Canvas, TQPaintBox& PaintBox, Byte StructMode, Byte PatternIndex, Byte ReportMode,
                       int32_t MarkIndex);
    // A wheel turn of Delta at pixel (X, Y); false when outside the box.
    bool MouseWheel(int32_t Delta, int32_t X, int32_t Y);
    // The cursor position texts "X:%10.2f", "Y:%10.2f".
    std::array<std::string, 2> CursorTexts() const;

    TPoint2D ExtentMin{0, 0}, ExtentMax{0, 0};
    TList_Line3D ElevDrawnLines, ElevPickLines;
    TDrawPtnListD& Patterns() { return *fPatterns; }
    int32_t PatternIndex() const { return fPatternIndex; }
    int32_t StructMode() const { return fStructMode; }
    TDrawPtnListD& EnvPatterns(int i) { return *fEnv[static_cast<size_t>(i)]; }
    const TStringList& TitleVars() const { return fTitleVars; }

    // --- Menu and commands ---
    TMenu MainMenu1;
    std::vector<TMenuItem*> SecToolItems;
    // Builds the menu from the lines of DMainMenu.dat (lines with fewer than
    // six fields are left out and reported once).
    void BuildSectionMenu(const TStringList& Lines);
    void LoadSectionMenu(const std::string& FileName);
    TMenuItem* GetOpeTypeMenuAll(Word Code) const;
    TMenuItem* ActiveItem() const { return fActiveItem; }
    TMenuItem* ShownMenu() const { return fShownMenu; }
    // The button panel shows this group.
    std::function<void(TMenuItem* Item)> OnSelectMenuItem;

    void MenuClick(TMenuItem& Item);       // posts the click (0x463)
    void PostEvent(uint8_t Event);         // 0x464
    void DrainPosted();
    size_t PostedCount() const { return fPosted.size(); }
    void SubMenuClick(TMenuItem* Item);
    void SelectMenuItem(TMenuItem* Item);
    void CommandDispatch(uint8_t Event, TShiftState Shift);
    void StartOperation(bool WithRedraw);
    void EndOperation();
    void RedrawPreview() { CommandDispatch(ceRestart, 0); }
    void ShowStatusText();
    void ShowPromptText();
    void PushUndo();
    void UpdateUndoButtons();
    void UndoClick();
    void RedoClick();
    void PickCandidate(int32_t Tag, const std::string& Hint);
    void SelectButton(bool Down);  // btnSelect
    // A modal dialog or menu runs: posted events wait.
    int32_t ModalDepth = 0;

    // --- Display list ---
    std::vector<TSectionElementRow> SecElementRows;
    void FillSectionElementRows();
    void FillElementList();
    bool ListVisible() const { return fListRows > 0; }
    int32_t ListRowCount() const { return fListRows; }
    // The row's entry; nullptr when none shows there.
    const TSectionElementRow* EntryOfRow(int32_t Row) const;
    bool ItemShown(Integer Kind) const;
    // A left click on a cell with the shift state; a middle click.
    void ListClick(int32_t Column, int32_t Row, TShiftState Shift);
    void ListMiddleClick();
    void ListPopup(int32_t Tag, int32_t Row);  // popgrdList entries 1..4
    // Cell text: the kind's name ("通し柱" for 通り柱), "名称", "属性".
    static std::string ListCellText(Integer Kind);
    std::array<bool, 3> SecEnvEnabled{false, true, true};
    // The other offered environments with their pattern names.
    struct TEnvColumn {
        int32_t Env;
        std::vector<std::string> Names;
    };
    std::vector<TEnvColumn> FillPatternGrid(int32_t Exclude) const;
    void PatternGridClick(int32_t Row, int32_t Env);

private:
    struct TPosted {
        TMenuItem* Item = nullptr;
        uint8_t Event = 0;
    };
    void Changed() {
        if (OnChanged) OnChanged();
    }
    void ClearMarks();
    void ResetStep(bool Full);
    void SetItemShown(Integer Kind, bool Shown);
    void ListChanged();
    void MarkAnnotations();
    void RunDrawingSettings();
    void RenameMark();
    void GenerateVentLayers();
    TSectionViewSettings CurrentViewSettings() const;

    BuildingModel& fBuilding;
    TKeisanMain* fResults;
    TQPaintBox& fBox;
    TExCanvas& fCanvas;
    std::unique_ptr<TInpVar> fInp;
    std::unique_ptr<TFigVar> fTitleFig;
    TStringList fTitleVars;
    std::unique_ptr<TDrawPtnListD> fPatterns;
    std::array<std::unique_ptr<TDrawPtnListD>, 3> fEnv;
    int32_t fPatternIndex = 0;
    int32_t fStructMode = 2;
    TOpeType fCurrentOp = cOpNone;
    uint8_t fOpElementKind = 0;
    TMenuItem* fActiveItem = nullptr;
    TMenuItem* fShownMenu = nullptr;
    std::deque<TPosted> fPosted;
    bool fInHandler = false;
    int32_t fListRows = 0;
    bool fSelectDown = false;
};

// The window's model while the window exists (registered by it); nullptr
// otherwise.
TSectionWindowModel* SectionWindowModel();
void RegisterSectionWindowModel(TSectionWindowModel* Model);

// The elevation of mark MarkIndex of Building, with its Results, drawn onto a
// report's canvas and paint box, fitted to it, with that environment and
// pattern. Without an elevation window on that building a hidden model of its
// own does the drawing.
void DrawSectionForReport(BuildingModel& Building, TKeisanMain* Results, TExCanvas& Canvas, TQPaintBox& PaintBox,
                          Byte StructMode, Byte PatternIndex, Byte ReportMode, int32_t MarkIndex);
// Frees the hidden model of the report drawings.
void ReleaseSectionReportModel();
