#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/operations/command_handlers.h"
#include "core/shapes/drawing_styles.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "core/operations/step_fields.h"

class TCanvas;
class TQPaintBox;
class TMenuItem;
class TInpVar;
class TList_KeisanWarning;
class TCoreModelServices;
class IModelEditorServices;

// The steps of the model-changed tail and the lifecycle work that belong to
// other parts of the editor (derived members, undo, command states, the
// calculation results, member line lists, roof work tables ...). The core
// decides which run and in what order; the installed hooks do them.
enum class TEditorTask : uint8_t {
    ClearTempLineMarks,       // selection marks of the grid lines
    PurgeMarkedJoints,        // joint and hardware records marked for deletion
    NormaliseAxesAndLines,    // grid axes normalised, axis-line list rebuilt
    CheckMembersAfterEdit,    // 短冊 hardware list and moved labels
    ClearCalcResults,         // results emptied (delete operations)
    MarkCalcResultsStale,     // results need recalculation
    ClearCalcSecondFlag,      // results left alone, element kind 116
    RemovePlanesOfKind6,
    RefreshDerivedMembers,
    MarkModifiedAndPushUndo,
    RefreshCommandStates,
    RebuildRoofInputTable,
    BuildMemberLineList,
    ReleaseMemberLineList,
    OpenSectionWindow,
    ClearSelectionMarks,
    PrepareRoofSheathing,
    ReleaseRoofSheathing,
    EndOperationCleanup,      // flag bits of members cleared at the end
    TakeBackUnfinishedChange, // a command refused half way: the model as before it
};

class TEditorModelHooks {
public:
    virtual ~TEditorModelHooks() = default;
    virtual void Run(TEditorTask Task, TOpeType Op, uint8_t ElementKind) = 0;
};

// What the core needs of the window that shows it.
class TEditorView {
public:
    virtual ~TEditorView() = default;
    virtual void StatusTextChanged(int Panel, const std::string& Text) = 0;
    virtual void RedrawPlan() = 0;
    // Pops the candidate menu up at the cursor; the window calls
    // PickCandidate with the chosen entry.
    virtual void PopupCandidates(const std::vector<TCandidate>& Entries) = 0;
    virtual void ContinuousStateChanged() = 0;
    virtual void EtcMenuStateChanged() = 0;
    virtual void CursorChanged(int32_t Cursor) = 0;
    // The operation started: the confirm button takes the focus.
    virtual void FocusConfirm() {}
    // Asks for DrainPosted to run from the event loop.
    virtual void ScheduleDrain() = 0;
    // A command ended (the parameter panel forgets its pinned place).
    virtual void CommandEnded() {}
    // The sheet offset changed (the X and Y boxes show it again).
    virtual void SheetOffsetChanged() {}
    // The drawing pattern the plan is drawn in (the commands' drawing
    // parameters carry it); a view without patterns leaves it as it is.
    virtual void GetCurrentPatternData(TDrawPtnData&) const {}
};

// The immediate commands (file, masters, settings, outputs ...), installed
// by the layer that brings them: true when the operation was run.
using TImmediateCommandRunner = std::function<bool(TOpeType Op)>;

// The Qt-free plan editor: the current and suspended operation with their
// step states, the dispatcher, the posted-event queue, the snap switches,
// the continuous-input box and the status texts.
class TPlanEditorCore : public TEditorServices {
public:
    TPlanEditorCore(TCanvas* Canvas, TQPaintBox* PaintBox, TCommandHandlerTable& Handlers);
    ~TPlanEditorCore() override;
    TPlanEditorCore(const TPlanEditorCore&) = delete;
    TPlanEditorCore& operator=(const TPlanEditorCore&) = delete;

    void SetView(TEditorView* View) { fView = View; }
    void SetModelHooks(TEditorModelHooks* Hooks) { fHooks = Hooks; }
    void SetImmediateCommandRunner(TImmediateCommandRunner Runner) { fImmediate = std::move(Runner); }
    // The element kind a menu command edits (set by the immediate-command
    // layer); 0 until one is installed.
    void SetElementKindOf(std::function<uint8_t(TOpeType)> F) { fElementKindOf = std::move(F); }
    // The frame around every menu command (TSubMenuClick); without one the
    // core arms interactive commands itself and hands the rest to the
    // immediate-command runner.
    void SetMenuCommandFrame(std::function<void(int32_t Tag)> F) { fMenuFrame = std::move(F); }
    // The current operation and element kind, without ending or starting
    // anything (the frame runs the lifecycle itself).
    void SetOperation(TOpeType Op, uint8_t ElementKind) {
        fCurOp = Op;
        fCurKind = ElementKind;
    }
    void SetOperationCode(TOpeType Op) { fCurOp = Op; }
    bool HasHandler(TOpeType Op) const;
    // One step of the model-changed tail or the lifecycle, through the hooks.
    void RunTask(TEditorTask T) { Task(T, fCurOp); }
    // The last mouse point on the paint box, in screen pixels.
    TPoint MouseScreenPoint() const { return CursorScreenPoint(); }
    // The environment setting "根太と大引" read at every prompt refresh.
    void SetJoistWithSleeperSetting(std::function<bool()> F) { fJoistWithSleeper = std::move(F); }

    // Entries from the window (each catches and shows a handler's
    // exception, then runs the posted events).
    void CanvasEvent(uint8_t EventKind, TShiftState Shift, int32_t X, int32_t Y);
    void ConfirmClicked() { CanvasEvent(ceConfirm, 0, 0, 0); }
    void EscapeKey();
    void DeleteKey() { CanvasEvent(ceDeleteKey, 0, 0, 0); }
    void FloorChanged(uint8_t Floor);
    void PlanRepainted();
    void PickCandidate(int32_t Tag, const std::string& Hint);
    // A member picked in another window: the single-member commands take
    // its OfsID as their pick (event 11); any other command ignores it.
    void HandOverPickedMember(int32_t OfsID);
    // The menu's click: posted, so the command starts after the menu closed.
    void PostMenuCommand(const TMenuItem* Item);
    // Ends the running operation and starts Op (cOpNone: no operation).
    void StartCommand(TOpeType Op, uint8_t ElementKind);
    void ReturnToNoOperation();
    // The 仮芯・グリッド・寸法 pop-up: parks the running command and runs Tag's.
    void SuspendAndStart(int32_t Tag);
    // Restores the parked command (no event is sent to either command).
    void ResumeSuspended();
    bool EtcCommandRunning() const { return fEtcRunning; }
    std::string EtcMenuCaption() const;
    void CloseWindow();  // ends the current operation and frees the parked step state

    // The posted queue: run when no handler call and no modal loop runs.
    void DrainPosted();
    void BeginModal() { ++fModalDepth; }
    void EndModal();
    size_t PostedCount() const { return fPosted.size(); }

    // Lifecycle (callers set the current operation first). A command that
    // answers its start event with "finished" refuses to run: it ends at
    // once and the command ended last comes back.
    void OperationStart(bool Redraw);
    void OperationReset(bool Redraw);
    void OperationEnd();
    void OperationRestart();
    void ShowOperationTitle();
    void ShowStepPrompt(uint8_t EventKind);

    // Snap buttons 1..8.
    void SetSnapDown(int Button, bool Down);
    bool SnapDown(int Button) const { return fSnapDown[Button - 1]; }
    bool SnapEnabled(int Button) const { return fSnapEnabled[Button - 1]; }
    void SetContinuousChecked(bool Checked);
    bool ContinuousChecked() const { return fContChecked; }
    bool ContinuousEnabled() const { return fContEnabled; }

    // State read by the window and tests.
    TOpeType CurrentOperation() const override { return fCurOp; }
    uint8_t CurrentElementKind() const { return fCurKind; }
    uint8_t OpElementKind() const override { return fCurKind; }
    TOpeType SuspendedOperation() const { return fSusOp; }
    TInpVar& CurrentStep() { return *fCurStep; }
    TInpVar* SuspendedStep() { return fSusStep.get(); }
    const std::string& StatusText(int Panel) const { return fStatus[Panel]; }
    void SetStatusText(int Panel, const std::string& Text);
    bool Modified() const { return fModified; }
    void SetModified(bool M) { fModified = M; }
    uint8_t CurrentFloor() const override { return fFloor; }
    void SetGridDivision(int32_t D) { fGridDiv = D; }
    int32_t GridDivision() const override { return fGridDiv; }
    void SetBasicModule(double M) { fModule = M; }
    double GridModule() const override { return fModule; }
    uint8_t GetCurrentPattern() const override;
    void SetScaleDenominator(double D) { fScaleDenominator = D; }
    double ScaleDenominator() const override { return fScaleDenominator; }
    void GetSheetOffset(int32_t& X, int32_t& Y) const override;
    void SetSheetOffset(int32_t X, int32_t Y) override;
    int32_t DrawingScale() const override;
    bool GetDrawingExtent(TPoint2D& Min, TPoint2D& Max) const override;
    // The larger of the environment's search distances in millimetres and in
    // pixels at the current zoom, as of the last full redraw.
    double PickDistance() const override { return fPickDistance; }
    // Paint-box pixels to screen pixels (the window's mapping).
    void SetScreenPointOf(std::function<TPoint(int32_t X, int32_t Y)> F) { fScreenPointOf = std::move(F); }
    TPoint CursorScreenPoint() const override;
    TPoint ScreenPointOf(int32_t X, int32_t Y) const override {
        return fScreenPointOf ? fScreenPointOf(X, Y) : TPoint{X, Y};
    }
    void SetFitScale(double S) { fFitScale = S; }
    // The parameter panels handed to the handlers (owned by the window);
    // each is handed the building's calculation kind as it comes.
    void SetPanel(TPF301Reader* Panel);
    TPF301Reader* Panel() const override { return fPanel; }
    void SetRoofPanel(TTF301Reader* Panel);
    TTF301Reader* RoofPanel() const override { return fRoofPanel; }
    // The building's calculation kind was set: the panels follow it.
    void HandPanelsCalcKind();
    int32_t CurrentLevelRecord() const override;
    bool UsesMemberLineList(TOpeType Op) const;

    // The building, results and calculation warnings the handlers are
    // handed. Until set, the building is the open document's, and the
    // results and warnings are the core's own, empty until a calculation.
    void SetBuilding(BuildingModel* Building) { fBuilding = Building; }
    void SetResults(TKeisanMain* Results) { fResults = Results; }
    void SetWarnings(TList_KeisanWarning* Warnings) { fWarnings = Warnings; }
    TList_KeisanWarning& Warnings() const;

    // TEditorServices.
    BuildingModel& Building() const override;
    TKeisanMain& Results() const override;
    int32_t PaintBoxBandRect(TQPaintBox* PaintBox, uint8_t EventKind, int32_t BandMode, TPoint2D& Point) override;
    bool IsZoomUnchanged() const override;
    std::array<bool, 8> GetSnapFlags() const override;
    void GetDrawParams(TDrawParam& Params) const override;
    TCanvas* GetCanvas() const override { return fCanvas; }
    bool IsContinuous() const override { return fContEnabled && fContChecked; }
    void SetContinuousEnabled(bool Enabled) override;
    void ShowCandidateMenu(const std::vector<TCandidate>& Candidates, bool AlwaysShow) override;
    double SnapX(int32_t Division, double X) const override;
    double SnapY(int32_t Division, double Y) const override;
    TPoint2D SnapPoint(int32_t Division, const TPoint2D& P) const override;
    void PostCommandEvent(uint8_t EventKind) override;
    void DispatchNow(uint8_t EventKind) override;
    uint8_t RunOperation(TOpeType Op, uint8_t ElementKind, uint8_t EventKind, uint8_t Shift, TInpVar& Step,
                         uint8_t& GuideShown) override;
    // The window's stress diagram and check list (none in a headless core).
    void SetMemberCheckShower(std::function<bool(int32_t OfsIndex, bool StressDiagram)> F) {
        fMemberCheckShower = std::move(F);
    }
    bool ShowMemberCheck(int32_t OfsIndex, bool StressDiagram) override {
        return fMemberCheckShower && fMemberCheckShower(OfsIndex, StressDiagram);
    }

    // The dispatcher itself: Step and Op both absent mean the current pair.
    void Dispatch(uint8_t EventKind, TShiftState Shift, int32_t X, int32_t Y, TInpVar* Step = nullptr,
                  TOpeType Op = cOpNone);

    static constexpr const char* cNotAvailableMessage = cCommandNotAvailableMessage;
    static constexpr const char* cEtcMenuCaption = "仮芯・グリッド・寸法【入力】";

private:
    struct TPosted {
        bool Menu = false;
        int32_t Tag = 0;  // menu: the entry's operation code
        uint8_t EventKind = 0;
    };
    void Guarded(const std::function<void()>& Action);
    void RunMenuCommand(int32_t Tag);
    void ActOnResult(uint8_t Result, TOpeType Op, TInpVar& Step, bool IsCurrent);
    // What a completed change of Op does to the calculation results.
    void MarkResultsAfterChange(TOpeType Op);
    void ClearStepAfterChange(TInpVar& Step, bool ClearCounter);
    void Task(TEditorTask T, TOpeType Op);
    // The step counters a command waits for its first input with; Escape
    // ends the command when nothing has moved them since.
    struct TRestingStep {
        uint8_t Step = 0;
        int32_t Count1 = 0, Count2 = 0, Lines = 0, Points = 0;
        bool operator==(const TRestingStep&) const = default;
    };
    TRestingStep StepCounters() const;
    // The reset of OperationReset; false when the command refused to start.
    bool ResetStep(bool Redraw);
    void EndRefusedOperation(bool Redraw);
    double SnapAxis(int32_t Division, double V, bool XAxis) const;
    void Redraw();

    TCanvas* fCanvas;
    TQPaintBox* fPaintBox;
    TCommandHandlerTable& fHandlers;
    TEditorView* fView = nullptr;
    TEditorModelHooks* fHooks = nullptr;
    TImmediateCommandRunner fImmediate;
    std::function<uint8_t(TOpeType)> fElementKindOf;
    std::function<void(int32_t)> fMenuFrame;
    std::function<bool()> fJoistWithSleeper;

    TOpeType fCurOp = cOpNone;
    uint8_t fCurKind = 0;
    std::unique_ptr<TInpVar> fCurStep;
    TRestingStep fRestingStep;
    // The operation OperationEnd ended last, which a refused start gives back.
    TOpeType fEndedOp = cOpNone;
    uint8_t fEndedKind = 0;
    bool fStartRefused = false;
    bool fGivingBack = false;
    TOpeType fSusOp = cOpNone;
    uint8_t fSusKind = 0;
    std::unique_ptr<TInpVar> fSusStep;
    bool fEtcRunning = false;
    int32_t fEtcTag = 0;
    uint8_t fFloor = 1;
    bool fModified = false;
    int32_t fGridDiv = 2;
    double fModule = 91000;  // 910 mm in model units
    double fFitScale = 0;
    double fScaleDenominator = 10000;  // 1/100
    double fPickDistance = 15000;
    BuildingModel* fBuilding = nullptr;
    TKeisanMain* fResults = nullptr;
    TList_KeisanWarning* fWarnings = nullptr;
    std::unique_ptr<TKeisanMain> fOwnResults;
    std::unique_ptr<TList_KeisanWarning> fOwnWarnings;
    TPF301Reader* fPanel = nullptr;
    TTF301Reader* fRoofPanel = nullptr;
    int32_t fMouseX = 0, fMouseY = 0;
    std::function<TPoint(int32_t, int32_t)> fScreenPointOf;
    std::function<bool(int32_t, bool)> fMemberCheckShower;
    std::unique_ptr<TCoreModelServices> fModelServices;
    IModelEditorServices* fPrevModelServices = nullptr;

    std::array<bool, 8> fSnapDown{};
    std::array<bool, 8> fSnapEnabled{true, true, true, true, true, true, true, true};
    bool fContChecked = false;
    bool fContEnabled = false;
    std::string fStatus[2] = {"処理名", "説明"};

    std::deque<TPosted> fPosted;
    int fCallDepth = 0;
    int fModalDepth = 0;
    bool fDraining = false;
};

// Holds the core's modal count up for as long as a menu or dialog loop runs,
// and lets it down however the loop ends (a throw included), so posted
// events never stay blocked.
class TModalScope {
public:
    explicit TModalScope(TPlanEditorCore& Core) : fCore(Core) { fCore.BeginModal(); }
    ~TModalScope() { fCore.EndModal(); }
    TModalScope(const TModalScope&) = delete;
    TModalScope& operator=(const TModalScope&) = delete;

private:
    TPlanEditorCore& fCore;
};
