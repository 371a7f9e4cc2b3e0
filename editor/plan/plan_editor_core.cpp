// The plan editor's dispatcher, operation lifecycle, posted events and the
// services that command handlers use.

#include "editor/plan/plan_editor_core.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/settings/environment_globals.h"
#include "core/operations/input_state.h"
#include "core/panels/roof_panel_readers.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "drawing/params/draw_params.h"
#include "editor/operations/command_families.h"
#include "editor/view/drawing_pattern_sets.h"
#include "editor/operations/operation_table.h"
#include "editor/operations/operation_texts.h"
#include "editor/view/plan_view_state.h"
#include "geometry/paint_box.h"
#include "geometry/point_lists.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/fix_id.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/menus.h"
#include "roof/geometry/post_snapshot.h"

namespace {

struct TEtcEntry {
    int32_t Tag;
    TOpeType Op;
    uint8_t Kind;
    const char* Hint;
};

constexpr TEtcEntry kEtcEntries[] = {
    {1, cOpTmpl_Ofs, 0, "仮芯【オフセット】 解除"},      {2, cOpTmpl_GtoG, 0, "仮芯【グリッド間】 解除"},
    {3, cOpTmpl_Grid, 0, "仮芯【グリッド】 解除"},        {4, cOpTmpl_FlrC, 0, "仮芯【階数変更】 解除"},
    {5, cOpTmpl_Edge, 0, "仮芯【端部伸縮】 解除"},        {6, cOpTmpl_Dst, 0, "仮芯【仮芯距離】 解除"},
    {7, cOpTmpl_Del, 0, "仮芯【削除】 解除"},             {8, cOpTmpl_Inp, 0, "仮芯【入力】 解除"},
    {9, cOpTmpl_OfsB, 0, "仮芯【オフセット(部材)】 解除"}, {11, cOpGrid_Add, 83, "グリッド【仮グリッド追加】 解除"},
    {12, cOpGrid_Del, 83, "グリッド【仮グリッド削除】 解除"}, {21, cOpDtld_Inp, 0, "寸法【入力】 解除"},
    {22, cOpDtld_Inp1, 0, "寸法【連続入力】 解除"},       {23, cOpDtldR_Inp, 0, "寸法【入力(屋根)】 解除"},
    {24, cOpDtld_Del, 0, "寸法【削除】 解除"},            {25, cOpDtld_Chg, 0, "寸法【変更】 解除"},
    {26, cOpDtld_Move, 0, "寸法【移動】 解除"},           {27, cOpDtld_Inp2, 0, "寸法【入力(片追)】 解除"},
    {28, cOpDtld_DistChg, 0, "寸法【足長変更】 解除"},
};

// The tags have gaps (9 is followed by 11, 12 by 21), so the entry is searched for and not
// indexed. A null result is normal for an unknown tag; the callers then fall back to adding a
// temporary grid.
const TEtcEntry* FindEtcEntry(int32_t Tag) {
    for (const TEtcEntry& e : kEtcEntries)
        if (e.Tag == Tag) return &e;
    return nullptr;
}

// Half up, as the snapping rounds its step counts.
double RoundHalfUp(double V) { return std::floor(V + 0.5); }

}  // namespace

// The editor's snapping and drawing state as the model's picking and
// snapping ask for it.
class TCoreModelServices : public IModelEditorServices {
public:
    explicit TCoreModelServices(const TPlanEditorCore& Core) : fCore(Core) {}
    TPoint2D SnapPoint(int32_t divisions, const TPoint2D& p) override { return fCore.SnapPoint(divisions, p); }
    // Division -1 asks SnapAxis for the editor's current grid division.
    Double GridSnapX(Double x) override { return fCore.SnapX(-1, x); }
    Double GridSnapY(Double y) override { return fCore.SnapY(-1, y); }
    TSnapSwitches GetSnapFlags() override {
        TSnapSwitches s;
        const std::array<bool, 8> f = fCore.GetSnapFlags();
        for (int i = 0; i < 8; ++i) s.On[i] = f[static_cast<size_t>(i)];
        return s;
    }
    bool IsZoomUnchanged() override { return fCore.IsZoomUnchanged(); }
    Double SearchDistance() override { return fCore.PickDistance(); }
    const TDrawParam* GetDrawParams() override {
        // The block is reset before each filling, since GetDrawParams leaves some fields alone
        // when there is no paint box or view. The pointer handed out refers to this one member, so
        // the next call overwrites what an earlier caller still holds.
        fParams = TDrawParam{};
        fCore.GetDrawParams(fParams);
        return &fParams;
    }

private:
    const TPlanEditorCore& fCore;
    TDrawParam fParams;
};

TPlanEditorCore::TPlanEditorCore(TCanvas* Canvas, TQPaintBox* PaintBox, TCommandHandlerTable& Handlers)
    : fCanvas(Canvas),
      fPaintBox(PaintBox),
      fHandlers(Handlers),
      fCurStep(std::make_unique<TInpVar>(Canvas, PaintBox)),
      fSusStep(std::make_unique<TInpVar>(Canvas, PaintBox)),
      fModelServices(std::make_unique<TCoreModelServices>(*this)) {
    // The main window is made before any project is loaded: from here on
    // every compare to zero takes the editing tolerance.
    UseEditingZeroEps();
    fOwnResults = std::make_unique<TKeisanMain>();
    fOwnWarnings = std::make_unique<TList_KeisanWarning>();
    fPrevModelServices = SetModelEditorServices(fModelServices.get());
}

// The services are a single global pointer, and the object behind it dies with this editor, so the
// pointer found by the constructor is put back. With several editors this works like a stack: the
// last one made has to go first.
TPlanEditorCore::~TPlanEditorCore() { SetModelEditorServices(fPrevModelServices); }

// ---------------------------------------------------------------- guard and queue

void TPlanEditorCore::Guarded(const std::function<void()>& Action) {
    // A nested call runs bare. Its exception travels up to the outermost guard, which alone
    // reports it and drains the queue, so a failure deep inside abandons the whole outer action
    // and not just the inner part.
    if (fCallDepth > 0) {
        Action();
        return;
    }
    ++fCallDepth;
    try {
        Action();
    } catch (const EAbort&) {
        // A silent cancel.
    } catch (const EIdentifierCounterFull& E) {
        // The elements added before the refusal go with the rest of the
        // command: nothing of it is kept half done.
        std::string said = E.Message();
        // Taking the change back can fail as well, hence its own try block. Its message is then
        // added to the first one, and the line saying that the drawing is unchanged is left out.
        try {
            Task(TEditorTask::TakeBackUnfinishedChange, fCurOp);
            Redraw();
            said += "\n図面はこの操作の前のままです。";
        } catch (const Exception& Again) {
            said += "\n" + Again.Message();
        }
        // The depth goes down to 0 while the message is open, so that an editor entry called in
        // that time counts as outermost and gets a guard of its own. It is raised again afterwards
        // to balance the decrement below.
        --fCallDepth;
        MessageDlg(said, mtError, {mbOK});
        ++fCallDepth;
    } catch (const std::exception& E) {
        // The program's own messages as they are; the English words of a
        // range or list check said in Japanese, as the load steps say them.
        const auto* own = dynamic_cast<const Exception*>(&E);
        // When UserReasonOf gives back the program's own message unchanged, that is shown alone;
        // in other cases the reason follows a general line saying that an error occurred.
        const std::string why = UserReasonOf(E);
        --fCallDepth;
        MessageDlg(own && why == own->Message() ? why : "処理中にエラーが発生しました。\n" + why, mtError, {mbOK});
        ++fCallDepth;
    }
    --fCallDepth;
    DrainPosted();
}

void TPlanEditorCore::EndModal() {
    if (fModalDepth > 0) --fModalDepth;
    // The drain is scheduled through the view and not run here, so the code that closed the dialog
    // can return first. While an outer dialog is still open the depth stays above 0 and the queue
    // keeps waiting.
    if (fModalDepth == 0 && !fPosted.empty() && fView) fView->ScheduleDrain();
}

void TPlanEditorCore::DrainPosted() {
    // Each posted step runs in Guarded, which calls this method again at its end. fDraining makes
    // that inner call return at once, so the loop below stays the one place that takes entries and
    // they run in posting order.
    if (fCallDepth > 0 || fModalDepth > 0 || fDraining) return;
    fDraining = true;
    bool ran = false;
    while (!fPosted.empty() && fCallDepth == 0 && fModalDepth == 0) {
        // The entry is copied and removed before it runs. The step may post further entries, and
        // one that fails is not tried again.
        TPosted p = fPosted.front();
        fPosted.pop_front();
        if (p.Menu) Guarded([&] { RunMenuCommand(p.Tag); });
        else Guarded([&] { Dispatch(p.EventKind, 0, 0, 0); });
        ran = true;
    }
    fDraining = false;
    // A posted step draws into the back buffer outside any mouse event: the
    // window is told now, not at the next move.
    if (ran && fPaintBox) fPaintBox->BufferChanged();
}

// The event is queued and reaches the handler when no guarded call and no dialog is under way,
// that is, after the posting handler has returned. DispatchNow is the counterpart that runs inside
// the caller. Without a view nothing is scheduled, and the entry waits for the end of the next
// outermost guarded call.
void TPlanEditorCore::PostCommandEvent(uint8_t EventKind) {
    fPosted.push_back({false, 0, EventKind});
    if (fView) fView->ScheduleDrain();
}

void TPlanEditorCore::PostMenuCommand(const TMenuItem* Item) {
    if (!Item) return;
    fPosted.push_back({true, Item->Tag, 0});
    if (fView) fView->ScheduleDrain();
}

void TPlanEditorCore::DispatchNow(uint8_t EventKind) { Dispatch(EventKind, 0, 0, 0); }

// Lets one handler borrow another. Unlike Dispatch it shows no prompt and does not act on the
// result: the caller gets the code and has to deal with it, including cRunNotAvailable when the
// operation has no handler. The current operation stays as it is; the element kind is swapped for
// the call and put back on both the normal and the throwing path.
uint8_t TPlanEditorCore::RunOperation(TOpeType Op, uint8_t ElementKind, uint8_t EventKind, uint8_t Shift,
                                      TInpVar& Step, uint8_t& GuideShown) {
    const TCommandHandler* handler = FindCommandHandler(fHandlers, Op);
    if (!handler) return cRunNotAvailable;
    // The called handler reads its element kind as the running operation's.
    const uint8_t kind = fCurKind;
    fCurKind = ElementKind;
    ++fCallDepth;
    uint8_t result = crNothing;
    try {
        result = (*handler)(*this, fPaintBox, EventKind, Shift, Op, fFloor, Step, GuideShown);
    } catch (...) {
        --fCallDepth;
        fCurKind = kind;
        throw;
    }
    --fCallDepth;
    fCurKind = kind;
    return result;
}

// ---------------------------------------------------------------- entries

void TPlanEditorCore::CanvasEvent(uint8_t EventKind, TShiftState Shift, int32_t X, int32_t Y) {
    // The mouse position is taken from mouse events alone. Others, such as the floor change below,
    // pass 0, 0, which would otherwise move the stored cursor to the corner.
    if (EventKind >= cePress && EventKind <= ceRelease) {
        fMouseX = X;
        fMouseY = Y;
    }
    Guarded([&] { Dispatch(EventKind, Shift, X, Y); });
    // Handlers draw their bands straight into the back buffer; the window
    // copies it on screen only when told.
    if (fPaintBox) fPaintBox->BufferChanged();
}

void TPlanEditorCore::EscapeKey() {
    Guarded([&] {
        // Escape works from the inside out: a drag mode of the paint box is cancelled first and
        // the command stays untouched. The next press either leaves the command or takes it back
        // to its first step.
        if (fPaintBox && fPaintBox->DragMode() != cQzNone) {
            fPaintBox->SetDragMode(cQzNone);
            return;
        }
        // With no step under way there is nothing to go back to: Escape
        // leaves the command.
        if (OperationHas(fCurOp, ofEscapeEnds) || (fCurOp != cOpNone && StepCounters() == fRestingStep)) {
            // The title is saved before the restart replaces it, and the message is set last,
            // because starting the empty operation writes its own prompt into the same panel.
            const std::string title = fStatus[0];
            OperationEnd();
            fCurOp = cOpNone;
            OperationStart(true);
            SetStatusText(1, "Escで「" + title + "」を終了しました。");
        } else {
            OperationReset(true);
        }
    });
}

void TPlanEditorCore::FloorChanged(uint8_t Floor) {
    // The floor is stored before the event goes out, since Dispatch passes fFloor to the handler.
    fFloor = Floor;
    // The member placements read the posts standing on the storey shown.
    BuildPostSnapshot(Building(), Floor);
    if (OperationHas(fCurOp, ofFloorStopsContinuous)) SetContinuousEnabled(false);
    CanvasEvent(ceFloorChanged, 0, 0, 0);
}

uint8_t TPlanEditorCore::GetCurrentPattern() const { return static_cast<uint8_t>(gPatternNo); }

void TPlanEditorCore::GetSheetOffset(int32_t& X, int32_t& Y) const {
    X = gOffsetX;
    Y = gOffsetY;
}

void TPlanEditorCore::SetSheetOffset(int32_t X, int32_t Y) {
    gOffsetX = X;
    gOffsetY = Y;
    if (fView) fView->SheetOffsetChanged();
}

void TPlanEditorCore::SetPanel(TPF301Reader* Panel) {
    fPanel = Panel;
    if (fPanel) fPanel->SetCalcKind(Building().CalcKind);
}

void TPlanEditorCore::SetRoofPanel(TTF301Reader* Panel) {
    fRoofPanel = Panel;
    if (fRoofPanel) fRoofPanel->SetCalcKind(Building().CalcKind);
}

// Both panels keep the calculation kind they were given when attached. After the model's kind
// changes, this has to be called for them to follow.
void TPlanEditorCore::HandPanelsCalcKind() {
    if (fPanel) fPanel->SetCalcKind(Building().CalcKind);
    if (fRoofPanel) fRoofPanel->SetCalcKind(Building().CalcKind);
}

// Integer division, held at 1 or more: a gScale of 5000 gives 50, and 40 gives 1 and not 0, so
// callers can divide by the result.
int32_t TPlanEditorCore::DrawingScale() const { return std::max(1, gScale / 100); }

BuildingModel& TPlanEditorCore::Building() const { return fBuilding ? *fBuilding : Model(); }
// The objects made in the constructor stand in when no others are set, so the reference returned
// here and by Warnings is valid even then.
TKeisanMain& TPlanEditorCore::Results() const { return fResults ? *fResults : *fOwnResults; }
TList_KeisanWarning& TPlanEditorCore::Warnings() const { return fWarnings ? *fWarnings : *fOwnWarnings; }

bool TPlanEditorCore::GetDrawingExtent(TPoint2D& Min, TPoint2D& Max) const {
    TRect2D box;
    if (!ComputePlanExtent(Building(), box)) return false;
    // The corners may come in either order, so they are sorted here. On failure Min and Max keep
    // the caller's values.
    Min = {std::min(box.X1, box.X2), std::min(box.Y1, box.Y2)};
    Max = {std::max(box.X1, box.X2), std::max(box.Y1, box.Y2)};
    return true;
}

TPoint TPlanEditorCore::CursorScreenPoint() const {
    return fScreenPointOf ? fScreenPointOf(fMouseX, fMouseY) : TPoint{fMouseX, fMouseY};
}

void TPlanEditorCore::PlanRepainted() {
    // The pick distance follows the zoom: pixels times the scale, not below the fixed minimum.
    const double fixed = gEnvSettings.PickDistMm;
    // With a minimum of 50 and 5 pixels, a scale of 20 gives 100, while a scale of 2 would give 10
    // and is raised to 50.
    fPickDistance = fPaintBox ? std::max(fixed, gEnvSettings.PickDistPx * fPaintBox->Scale()) : fixed;
    Guarded([&] {
        // The bands went with the old picture.
        StepGuideShown(*fCurStep) = 0;
        Dispatch(ceRepainted, 0, 0, 0);
        // The suspended command's flag is cleared before OperationRestart sends that command its
        // restart event. Left set, it would claim that a guide is still on a picture that has just
        // been replaced.
        StepGuideShown(*fSusStep) = 0;
        OperationRestart();
    });
}

void TPlanEditorCore::PickCandidate(int32_t Tag, const std::string& Hint) {
    Guarded([&] {
        StepPickedCandidate(*fCurStep) = Tag;
        // The hint is "KVpopHint,<tag>,<option>,...": the option flag is the third part.
        std::vector<std::string> parts;
        size_t start = 0;
        for (;;) {
            size_t comma = Hint.find(',', start);
            parts.push_back(Hint.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        // "KVpopHint,12,1" splits into three parts and sets the flag; "KVpopHint,12" has no third
        // part and clears it. The flag must be set before the dispatch, which hands this step to
        // the handler.
        fCurStep->Flag3 = parts.size() > 2 && parts[2] == "1" ? 1 : 0;
        Dispatch(ceCandidatePicked, 0, 0, 0);
    });
}

void TPlanEditorCore::HandOverPickedMember(int32_t OfsID) {
    // Just these commands accept a member picked elsewhere. For the rest the call does nothing, so
    // it can be made without asking which command is running.
    switch (fCurOp) {
        case cOpZumen_SingleT:
        case cOpZumen_SingleY:
        case cOpZumen_SingleH:
        case cOpZumen_SingleG:
        case cOpNCCheckOne:
        case cOpMaba_Dtl:
        case cOpDanmen_BeamCSV: break;
        default: return;
    }
    Guarded([&] {
        // From here on the pick takes the same road as a choice from the candidate menu, except
        // that Flag3 is left as it was.
        StepPickedCandidate(*fCurStep) = OfsID;
        Dispatch(ceCandidatePicked, 0, 0, 0);
    });
}

void TPlanEditorCore::StartCommand(TOpeType Op, uint8_t ElementKind) {
    Guarded([&] {
        // Ending comes before the kind and operation change: OperationEnd sends the end event and
        // runs its tasks for whatever fCurOp and fCurKind name at that moment. The same order
        // holds wherever a command is replaced.
        OperationEnd();
        fCurKind = ElementKind;
        fCurOp = Op;
        OperationStart(false);
    });
}

void TPlanEditorCore::ReturnToNoOperation() { StartCommand(cOpNone, 0); }

bool TPlanEditorCore::HasHandler(TOpeType Op) const { return FindCommandHandler(fHandlers, Op) != nullptr; }

void TPlanEditorCore::RunMenuCommand(int32_t Tag) {
    // A menu frame, when set, takes over completely and nothing below runs. Otherwise the tag is
    // tried as a tag outside the operation range, then as an interactive command, then as an
    // immediate one.
    if (fMenuFrame) {
        fMenuFrame(Tag);
        return;
    }
    if (Tag < 0 || Tag >= cOpeTypeCount) {
        // A name that is no operation: the running one starts again.
        OperationEnd();
        OperationStart(false);
        return;
    }
    TOpeType op = static_cast<TOpeType>(Tag);
    if (HasInteractiveCommand(op)) {
        // The handler is looked up before OperationEnd, so choosing a command that has none shows
        // the message and leaves the running command undisturbed.
        if (!FindCommandHandler(fHandlers, op)) {
            MessageDlg(cNotAvailableMessage, mtInformation, {mbOK});
            return;
        }
        OperationEnd();
        fCurKind = fElementKindOf ? fElementKindOf(op) : 0;
        fCurOp = op;
        OperationStart(false);
        return;
    }
    if (fImmediate && fImmediate(op)) return;
    MessageDlg(cNotAvailableMessage, mtInformation, {mbOK});
}

// Sets the running command aside and starts a side command from the etc menu. There is one slot
// for the suspended operation, its kind and its step, so one command can be held at a time;
// ResumeSuspended empties the slot.
void TPlanEditorCore::SuspendAndStart(int32_t Tag) {
    Guarded([&] {
        fSusKind = fCurKind;
        fSusOp = fCurOp;
        // The step and both states of the continuous box are copied before the lines below change
        // them. As fSusOp is already set, the restart at the end of OperationEnd also reaches the
        // suspended step.
        fSusStep->Assign(*fCurStep);
        fSusStep->ContinuousSaved = fContChecked;
        fSusStep->ContinuousEnabledSaved = fContEnabled;
        SetContinuousChecked(true);
        OperationEnd();
        const TEtcEntry* e = FindEtcEntry(Tag);
        fCurKind = e ? e->Kind : 83;
        fCurOp = e ? e->Op : cOpGrid_Add;
        fEtcRunning = true;
        fEtcTag = Tag;
        OperationStart(false);
        if (fView) fView->EtcMenuStateChanged();
    });
}

// Puts the saved state back without ending the side command or sending a start event, so the
// resumed command goes on at the step where it was left. Clearing fSusOp stops further restart
// events to the saved copy. Without a running side command the call does nothing.
void TPlanEditorCore::ResumeSuspended() {
    if (!fEtcRunning) return;
    fEtcRunning = false;
    fCurKind = fSusKind;
    fCurOp = fSusOp;
    fCurStep->Assign(*fSusStep);
    fContChecked = fSusStep->ContinuousSaved;
    fContEnabled = fSusStep->ContinuousEnabledSaved;
    fSusOp = cOpNone;
    if (fView) {
        fView->ContinuousStateChanged();
        fView->EtcMenuStateChanged();
    }
}

std::string TPlanEditorCore::EtcMenuCaption() const {
    if (!fEtcRunning) return cEtcMenuCaption;
    const TEtcEntry* e = FindEtcEntry(fEtcTag);
    return e ? e->Hint : "グリッド【仮グリッド追加】 解除";
}

void TPlanEditorCore::CloseWindow() {
    Guarded([&] { OperationEnd(); });
    // The suspended step is cleared last, because OperationEnd may still send a restart event to
    // it.
    fSusStep->Clear();
}

// ---------------------------------------------------------------- dispatcher

void TPlanEditorCore::Dispatch(uint8_t EventKind, TShiftState Shift, int32_t X, int32_t Y, TInpVar* Step,
                               TOpeType Op) {
    (void)X;
    (void)Y;
    // With neither Step nor Op the event goes to the running command. A caller that names another
    // operation must pass its step as well, since Step is dereferenced in that case.
    bool current = Step == nullptr && Op == cOpNone;
    TInpVar& step = current ? *fCurStep : *Step;
    TOpeType op = current ? fCurOp : Op;
    // ShowStepPrompt may itself dispatch a prompt request; showing the prompt for that event too
    // would recurse without end.
    if (EventKind != cePromptRequest) ShowStepPrompt(EventKind);

    const TCommandHandler* handler = FindCommandHandler(fHandlers, op);
    if (!handler) return;
    ++fCallDepth;
    uint8_t result;
    try {
        result = (*handler)(*this, fPaintBox, EventKind, Shift, op, fFloor, step, StepGuideShown(step));
    } catch (...) {
        --fCallDepth;
        throw;
    }
    --fCallDepth;
    // "Finished" in answer to the start: the command refused to run.
    if (current && EventKind == ceStart && result == crFinished && !OperationHas(op, ofFinishReturnsToNone))
        fStartRefused = true;
    if (result != crNothing && (op == cOpClim_Inp || op == cOpClim_Inp2) && StepHighlightedFace(step) >= 0) {
        // The roof face highlight belongs to the roof tables; the redraw shows it cleared.
    }
    // The side a move chose is said at once, not at the next event.
    if (current && EventKind == ceMove && !WallSideNote(op, step.Step, step.IntB).empty())
        ShowStepPrompt(EventKind);
    ActOnResult(result, op, step, current);
}

// Takes the step back to its beginning after a result was handled. With ClearCounter false, as for
// a step reset, Count1 and Flag3 survive, so a command can carry them over into its next round.
void TPlanEditorCore::ClearStepAfterChange(TInpVar& Step, bool ClearCounter) {
    StepHighlightedFace(Step) = -1;
    Step.Step = 0;
    if (ClearCounter) {
        Step.Count1 = 0;
        Step.Flag3 = 0;
    }
    Step.InputPoint->Reset();
    Step.Lines->Clear();
    Step.Points->Clear();
}

void TPlanEditorCore::Task(TEditorTask T, TOpeType Op) {
    // The hook is given the running command's element kind, even where T is run for another
    // operation. Without hooks the task is silently skipped.
    if (fHooks) fHooks->Run(T, Op, fCurKind);
}

void TPlanEditorCore::Redraw() {
    if (fView) fView->RedrawPlan();
}

void TPlanEditorCore::ActOnResult(uint8_t Result, TOpeType Op, TInpVar& Step, bool IsCurrent) {
    switch (Result) {
        case crFinished:
            if (OperationHas(Op, ofFinishReturnsToNone) && IsCurrent) {
                // This path does not go through OperationEnd, which releases the sheathing in the
                // normal case.
                if (OperationHas(Op, ofRoofSheathing)) Task(TEditorTask::ReleaseRoofSheathing, Op);
                fCurOp = cOpNone;
                OperationStart(false);
            }
            break;
        case crModelChanged: {
            const TOperationDescriptor& d = OperationDescriptor(Op);
            if (d.Has(ofOpensSectionWindow)) {
                // A pick that opens a view: nothing of the project changed.
                Task(TEditorTask::OpenSectionWindow, Op);
                ClearStepAfterChange(Step, true);
                Redraw();
                break;
            }
            // The clean-up tasks the descriptor asks for run before the members are checked, so
            // the check sees the model without the marked joints and with the axes in order.
            if (d.Has(ofClearsTempLineMarks)) Task(TEditorTask::ClearTempLineMarks, Op);
            if (d.Has(ofPurgesMarkedJoints)) Task(TEditorTask::PurgeMarkedJoints, Op);
            if (d.Has(ofNormalisesAxesFirst)) Task(TEditorTask::NormaliseAxesAndLines, Op);
            Task(TEditorTask::CheckMembersAfterEdit, Op);
            MarkResultsAfterChange(Op);
            ClearStepAfterChange(Step, true);
            Task(TEditorTask::RefreshDerivedMembers, Op);
            // The undo push comes after the member check and the refresh of derived members, so it
            // sees the outcome of both.
            fModified = true;
            Task(TEditorTask::MarkModifiedAndPushUndo, Op);
            Task(TEditorTask::RefreshCommandStates, Op);
            Redraw();
            // The list was built when the command started and still describes the model before the
            // change, so it is dropped and built again.
            if (UsesMemberLineList(Op)) {
                Task(TEditorTask::ReleaseMemberLineList, Op);
                Task(TEditorTask::BuildMemberLineList, Op);
            }
            if (d.Has(ofNormalisesAxesAfter)) Task(TEditorTask::NormaliseAxesAndLines, Op);
            if (d.Has(ofRebuildsRoofInput)) Task(TEditorTask::RebuildRoofInputTable, Op);
            if (IsCurrent && d.Has(ofChangeReturnsToNone)) {
                // The command ends here without its end event.
                if (d.Has(ofRoofSheathing)) Task(TEditorTask::ReleaseRoofSheathing, Op);
                fCurOp = cOpNone;
                OperationStart(false);
            }
            break;
        }
        case crStepReset:
            ClearStepAfterChange(Step, false);
            Redraw();
            break;
        case crRedraw:
            Redraw();
            break;
        case crChangedNoRefresh:
            // A change without the redraw's tasks is a change all the same.
            MarkResultsAfterChange(Op);
            ClearStepAfterChange(Step, true);
            fModified = true;
            Task(TEditorTask::MarkModifiedAndPushUndo, Op);
            Redraw();
            break;
        default:
            break;
    }
    // The state after a completed change counts as nothing under way. Escape compares against it,
    // so pressing Escape straight after placing an element leaves the command and does not just
    // reset the step.
    if ((Result == crModelChanged || Result == crStepReset || Result == crChangedNoRefresh) && IsCurrent &&
        &Step == fCurStep.get())
        fRestingStep = StepCounters();
    // The suspended command is told as well, since the side command may have changed the model or
    // the picture under it.
    if ((Result == crModelChanged || Result == crStepReset) && IsCurrent && fSusOp != cOpNone)
        Dispatch(ceRestart, 0, 0, 0, fSusStep.get(), fSusOp);
}

// A change the calculation reads leaves the results stale (a delete clears
// them), unless the command keeps them or the grid or elevation changed.
void TPlanEditorCore::MarkResultsAfterChange(TOpeType Op) {
    const TOperationDescriptor& d = OperationDescriptor(Op);
    // The kind tested is that of the running command. Deleting a beam, for instance, clears the
    // results and adding one marks them stale; an edit of kind kKindElevation leaves them and
    // clears just the second flag.
    const bool leaveResults = d.Has(ofKeepsResults) || fCurKind == kKindGrid || fCurKind == kKindElevation;
    if (!leaveResults) {
        Task(d.Has(ofDelete) ? TEditorTask::ClearCalcResults : TEditorTask::MarkCalcResultsStale, Op);
        Task(TEditorTask::RemovePlanesOfKind6, Op);
    } else if (fCurKind == kKindElevation) {
        Task(TEditorTask::ClearCalcSecondFlag, Op);
    }
}

// ---------------------------------------------------------------- lifecycle

int32_t TPlanEditorCore::CurrentLevelRecord() const { return gCurLevelIndex > 0 ? gCurLevelIndex : 1; }

bool TPlanEditorCore::UsesMemberLineList(TOpeType Op) const { return OperationHas(Op, ofMemberLines); }

void TPlanEditorCore::OperationStart(bool Redraw) {
    fContChecked = !OperationHas(fCurOp, ofStartsUnchecked);
    fContEnabled = false;
    if (fView) fView->ContinuousStateChanged();
    // On a refusal ResetStep has already ended this command and started another through a nested
    // OperationStart. Going on would run the tasks below a second time for that other command.
    if (!ResetStep(Redraw)) return;
    Task(TEditorTask::RebuildRoofInputTable, fCurOp);
    if (OperationHas(fCurOp, ofRoofSheathing)) Task(TEditorTask::PrepareRoofSheathing, fCurOp);
    if (UsesMemberLineList(fCurOp)) Task(TEditorTask::BuildMemberLineList, fCurOp);
    ShowOperationTitle();
    if (fView) fView->FocusConfirm();
}

// Starts the step over within the same command: the title, the continuous box and the member line
// list stay as they are.
void TPlanEditorCore::OperationReset(bool Redraw) { ResetStep(Redraw); }

bool TPlanEditorCore::ResetStep(bool Redraw) {
    fCurStep->Clear();
    Task(TEditorTask::ClearSelectionMarks, fCurOp);
    // 0 stands for a command that works on a roof body and -1 for the others. It has to follow
    // Clear, and GetDrawParams passes it on as the roof body filter.
    StepRoofBody(*fCurStep) = OperationHas(fCurOp, ofRoofBody) ? 0 : -1;
    int32_t cursor = OperationHas(fCurOp, ofHandCursor) ? crHandPoint : crDefault;
    if (fView) fView->CursorChanged(cursor);
    fStartRefused = false;
    Dispatch(ceStart, 0, 0, 0);
    if (fStartRefused) {
        fStartRefused = false;
        EndRefusedOperation(Redraw);
        return false;
    }
    // Taken after the start event, because a handler may already move its counters there; Escape
    // then still finds the command at rest.
    fRestingStep = StepCounters();
    if (Redraw) this->Redraw();
    return true;
}

void TPlanEditorCore::EndRefusedOperation(bool Redraw) {
    // The command ended before this one comes back, with its title and first
    // prompt; when that was this command, or it refuses in turn, none does.
    const bool back = !fGivingBack && fEndedOp != fCurOp;
    // Both values are read before OperationEnd, which overwrites them with the refused command.
    const TOpeType op = back ? fEndedOp : cOpNone;
    const uint8_t kind = back ? fEndedKind : 0;
    OperationEnd();
    fCurOp = op;
    fCurKind = kind;
    fGivingBack = true;
    OperationStart(Redraw);
    fGivingBack = false;
}

// A snapshot of how far the input has got: two equal snapshots mean that the step number, the
// counters and the list sizes match. Missing lists count as 0.
TPlanEditorCore::TRestingStep TPlanEditorCore::StepCounters() const {
    const TInpVar& s = *fCurStep;
    return {s.Step, s.Count1, s.Count2, s.Lines ? s.Lines->Count() : 0, s.Points ? s.Points->Count() : 0};
}

// Winds the running command down but leaves fCurOp and fCurKind in place; the caller sets the next
// operation and starts it. The restart at the end therefore still goes to the command that has
// just ended, after its end event.
void TPlanEditorCore::OperationEnd() {
    fEndedOp = fCurOp;
    fEndedKind = fCurKind;
    Dispatch(ceEnd, 0, 0, 0);
    // A handler that ends with its guide still drawn (rubber band, side
    // lengths, area) would leave it on the plan: the plan is drawn anew.
    if (StepGuideShown(*fCurStep) != 0) {
        StepGuideShown(*fCurStep) = 0;
        Redraw();
    }
    Task(TEditorTask::ClearSelectionMarks, fCurOp);
    if (UsesMemberLineList(fCurOp)) Task(TEditorTask::ReleaseMemberLineList, fCurOp);
    if (OperationHas(fCurOp, ofNormalisesAxesAtEnd)) Task(TEditorTask::NormaliseAxesAndLines, fCurOp);
    Task(TEditorTask::EndOperationCleanup, fCurOp);
    if (OperationHas(fCurOp, ofRoofBody)) StepRoofBody(*fCurStep) = -1;
    if (OperationHas(fCurOp, ofRoofSheathing)) Task(TEditorTask::ReleaseRoofSheathing, fCurOp);
    if (fView) fView->CursorChanged(crDefault);
    if (fView) fView->CommandEnded();
    OperationRestart();
}

void TPlanEditorCore::OperationRestart() {
    if (fSusOp != cOpNone) Dispatch(ceRestart, 0, 0, 0, fSusStep.get(), fSusOp);
    Dispatch(ceRestart, 0, 0, 0);
}

// ---------------------------------------------------------------- status texts

void TPlanEditorCore::SetStatusText(int Panel, const std::string& Text) {
    // An unchanged text is not reported, which matters because Dispatch sets the prompt on nearly
    // each event, mouse moves included.
    if (fStatus[Panel] == Text) return;
    fStatus[Panel] = Text;
    if (fView) fView->StatusTextChanged(Panel, Text);
}

void TPlanEditorCore::ShowOperationTitle() {
    std::string title = cGeneralTitle;
    if (!LookupOperationTitle(fCurOp, fCurKind, title)) {
        // Without a title in the table the handler is asked. The field is emptied first so that an
        // old answer is not mistaken for a new one, and an empty answer leaves the general title.
        StepTitleText(*fCurStep).clear();
        Dispatch(ceTitleRequest, 0, 0, 0);
        std::string answer = CutStatusText(StepTitleText(*fCurStep));
        if (!answer.empty()) title = answer;
    }
    if (title != fStatus[0]) {
        SetStatusText(0, title);
        SetStatusText(1, " ");
    }
}

void TPlanEditorCore::ShowStepPrompt(uint8_t EventKind) {
    std::string prompt = cGeneralPrompt;
    std::string text;
    bool joist = fJoistWithSleeper ? fJoistWithSleeper() : false;
    // Text gives the prompt directly, NoText keeps the general one, and NoEntry asks the handler.
    // The lookup uses the running command and its step, even when the event being dispatched goes
    // to a suspended one.
    switch (LookupStepPrompt(fCurOp, fCurStep->Step, EventKind, fCurKind, joist, text)) {
        case TPromptLookup::Text:
            prompt = text;
            break;
        case TPromptLookup::NoText:
            break;
        case TPromptLookup::NoEntry: {
            StepPromptText(*fCurStep).clear();
            Dispatch(cePromptRequest, 0, 0, 0);
            std::string answer = CutStatusText(StepPromptText(*fCurStep));
            if (!answer.empty()) prompt = answer;
            break;
        }
    }
    // IntB holds the side the wall input chose (TStepFields::Side).
    prompt += WallSideNote(fCurOp, fCurStep->Step, fCurStep->IntB);
    // The cut comes last, so that its limit applies to the prompt with the side note and key hints
    // already in it.
    prompt = CutStatusText(WithKeyHints(fCurOp, fCurStep->Step, prompt));
    SetStatusText(1, prompt);
}

// ---------------------------------------------------------------- snap buttons, continuous box

void TPlanEditorCore::SetSnapDown(int Button, bool Down) {
    // Buttons are numbered 1 to 8, the arrays from 0.
    fSnapDown[Button - 1] = Down;
    // btnSnap_1Click: normal snapping excludes 2..8, grid-only excludes 3..8.
    for (int i = 1; i < 8; ++i) {
        // With button 2 down, button 2 itself stays allowed and 3 to 8 are barred; with button 1
        // down, 2 to 8 are barred. The down states are not touched, so barred buttons count again
        // as they were once the block is lifted.
        bool allowed = !fSnapDown[0] && (i < 2 || !fSnapDown[1]);
        fSnapEnabled[i] = allowed;
    }
    fSnapEnabled[0] = true;
}

std::array<bool, 8> TPlanEditorCore::GetSnapFlags() const {
    std::array<bool, 8> flags{};
    for (int i = 0; i < 8; ++i) flags[i] = fSnapEnabled[i] && fSnapDown[i];
    return flags;
}

void TPlanEditorCore::SetContinuousChecked(bool Checked) {
    fContChecked = Checked;
    if (fView) fView->ContinuousStateChanged();
}

void TPlanEditorCore::SetContinuousEnabled(bool Enabled) {
    fContEnabled = Enabled;
    if (fView) fView->ContinuousStateChanged();
}

// ---------------------------------------------------------------- other services

int32_t TPlanEditorCore::PaintBoxBandRect(TQPaintBox* PaintBox, uint8_t EventKind, int32_t BandMode,
                                          TPoint2D& Point) {
    (void)BandMode;
    TQPaintBox* box = PaintBox ? PaintBox : fPaintBox;
    if (!box) return 128;
    Point = {box->MouseWorldX(), box->MouseWorldY()};
    // 128 is the answer both without a paint box and for event kinds above 3, but here Point has
    // already been filled with the mouse position. Otherwise bit 32 is masked out of the click
    // state, so 33 is returned as 1.
    if (EventKind > 3) return 128;
    return box->ClickState() & ~32;
}

// The comparison is exact: it holds while the scale is the very value kept in fFitScale, and a
// tiny zoom already makes it false.
bool TPlanEditorCore::IsZoomUnchanged() const { return fPaintBox && fPaintBox->Scale() == fFitScale; }

void TPlanEditorCore::GetDrawParams(TDrawParam& Params) const {
    Params.Floor = fFloor;
    // The layer chosen in the window: the braces and the heights over the
    // layer are drawn against its level record.
    Params.Layer = gCurLevelIndex;
    Params.Building = &Building();
    Params.PaintBox = fPaintBox;
    if (fPaintBox) {
        Params.WorldRect = {fPaintBox->GetWorldRect(0), fPaintBox->GetWorldRect(1), fPaintBox->GetWorldRect(2),
                            fPaintBox->GetWorldRect(3)};
        Params.PixelSize = {fPaintBox->Width(), fPaintBox->Height()};
    }
    Params.RoofBodyFilter = StepRoofBody(*fCurStep);
    Params.Scale = gDrawScale;
    Params.Monochrome = 0;
    Params.PatternSet = gPatternSetNo;
    if (fView) fView->GetCurrentPatternData(Params.PtnData);
}

void TPlanEditorCore::ShowCandidateMenu(const std::vector<TCandidate>& Candidates, bool AlwaysShow) {
    StepHighlightedFace(*fCurStep) = -1;
    StepPickedCandidate(*fCurStep) = 0;
    std::vector<TCandidate> entries;
    for (const TCandidate& c : Candidates) {
        // Candidates without a name, whose text is empty or begins with a comma, are dropped
        // before counting, so one named candidate among them can still be picked without a menu.
        size_t comma = c.Text.find(',');
        if (comma == 0 || c.Text.empty()) continue;
        entries.push_back(c);
    }
    if (entries.size() == 1 && !AlwaysShow) {
        const TCandidate& c = entries.front();
        // The part after the first comma is rebuilt into the hint form that PickCandidate splits:
        // number 12 with text "name,1" becomes "KVpopHint,12,1" and sets Flag3.
        std::string rest = c.Text.find(',') == std::string::npos ? "" : c.Text.substr(c.Text.find(',') + 1);
        PickCandidate(c.Number, "KVpopHint," + std::to_string(c.Number) + (rest.empty() ? "" : "," + rest));
        return;
    }
    if (fView) fView->PopupCandidates(entries);
}

double TPlanEditorCore::SnapAxis(int32_t Division, double V, bool XAxis) const {
    // -1 takes the current grid division, and 0 means no snapping. Returning here also keeps the
    // division below from having a zero divisor.
    int32_t d = Division == -1 ? fGridDiv : Division;
    if (d == 0) return V;
    double pitch = fModule / d;
    const auto& axes = XAxis ? Building().AxisPosX : Building().AxisPosY;
    int32_t n = axes.Count();
    double base = n < 2 ? 0.0 : axes[1].Coord;
    // Steps are counted from the first axis, or from 0 with fewer than two axes. With base 0 and a
    // pitch of 455, 700 is 1.54 steps, rounds to 2 and gives 910.
    double result = base + pitch * RoundHalfUp((V - base) / pitch);
    if (n < 2) return result;
    const double tol = 1e-4;
    for (int32_t i = 1; i < n; ++i) {
        double a = axes[i].Coord, b = axes[i + 1].Coord;
        // The search for the bay relies on the axes being in ascending order. Inside a bay the
        // points divide its real width and not the module: axes at 0 and 1000 with division 4 give
        // steps of 250, and 600 goes to 500.
        if (a - tol <= V && V <= b + tol) {
            double step = (b - a) / d;
            int32_t last = i == n - 1 ? d + 1 : d;
            double best = a, bestDist = std::abs(V - a);
            for (int32_t j = 1; j <= last; ++j) {
                double p = a + j * step;
                double dist = std::abs(V - p);
                // The strict comparison keeps the lower point on a tie, so 125 goes to 0 in that
                // bay, whereas the rounding outside the axes goes up at the half.
                if (dist < bestDist) {
                    best = p;
                    bestDist = dist;
                }
            }
            return best;
        }
    }
    double lastAxis = axes[n].Coord;
    // Past the last axis the count starts anew from that axis. With axes at 0 and 1000 and a pitch
    // of 455, 1400 gives 1455; counted from the first axis it would give 1365.
    if (V >= lastAxis - tol) return lastAxis + pitch * RoundHalfUp((V - lastAxis) / pitch);
    return result;
}

double TPlanEditorCore::SnapX(int32_t Division, double X) const { return SnapAxis(Division, X, true); }
double TPlanEditorCore::SnapY(int32_t Division, double Y) const { return SnapAxis(Division, Y, false); }

TPoint2D TPlanEditorCore::SnapPoint(int32_t Division, const TPoint2D& P) const {
    TPoint2D out{SnapX(Division, P.X), SnapY(Division, P.Y)};
    double best = std::hypot(out.X - P.X, out.Y - P.Y);
    const auto& grids = Building().TempGrids;
    for (int32_t i = 1; i <= grids.Count(); ++i) {
        TTempGridRec g = grids[i];
        // Temporary grid points without this flag bit take no part in snapping.
        if (!(g.Flags & 1024)) continue;
        TPoint2D q = g.Pos;
        double dist = std::hypot(q.X - P.X, q.Y - P.Y);
        // A temporary point has to be nearer by more than the margin, so on a tie the grid point
        // stays. If 100 snaps to 0 on the grid, a temporary point at 150 on the same line wins
        // with 50 against 100.
        if (dist < best - 1e-4) {
            out = q;
            best = dist;
        }
    }
    return out;
}
