#pragma once

// A headless plan editor for command tests: the real editor core and handler
// table over a paint box of 1 mm (100 units) a pixel, the scripted dialogs,
// a scripted parameter panel and a fixture model. A test starts an operation
// as the menu does and plays presses, moves, releases and keys at world
// points; the harness drains the posted queue as the event loop would and
// records every handler result, tail step, redraw and message.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/operations/command_handlers.h"
#include "core/settings/environment_globals.h"
#include "core/operations/operation_codes.h"
#include "editor/plan/plan_editor_core.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/graphics.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scripted_panel.h"

// One handler call as the harness saw it.
struct THarnessCall {
    TOpeType Op;
    uint8_t Event;
    uint8_t Result;
};

class TCommandHarness : public TEditorView, public TEditorModelHooks {
public:
    // WorldX, WorldY: the world point at the lower-left pixel.
    explicit TCommandHarness(int32_t Width = 1600, int32_t Height = 1200, double WorldX = -20000,
                             double WorldY = -20000);
    ~TCommandHarness() override;

    // Starts an operation as the command menu does (posted, then drained).
    void Start(TOpeType Op, uint8_t ElementKind = 0);
    void Press(const TPoint2D& P, TMouseButton Button = mbLeft, TShiftState Shift = 0);
    void Move(const TPoint2D& P, TShiftState Shift = 0);
    void Release(const TPoint2D& P, TMouseButton Button = mbLeft, TShiftState Shift = 0);
    // A move to the point, a press and a release there.
    void Click(const TPoint2D& P, TMouseButton Button = mbLeft, TShiftState Shift = 0);
    void RightClick(const TPoint2D& P) { Click(P, mbRight); }
    // Press at From, moves to To in steps, release at To.
    void Drag(const TPoint2D& From, const TPoint2D& To, TShiftState Shift = 0);
    void Escape();
    void Delete();
    void Confirm();  // the 入力確定 button
    void PickCandidate(int32_t Tag, bool Flag = false);
    void ChangeFloor(uint8_t Floor);
    void SetContinuous(bool Ticked) { Core.SetContinuousChecked(Ticked); }
    // Runs the posted queue as the event loop does when nothing modal runs.
    void Drain() { Core.DrainPosted(); }

    // The world point the pixel under P stands for.
    TPoint2D OnPixel(const TPoint2D& P) const;
    // World units a pixel.
    double Scale() const { return Box.Scale(); }

    TInpVar& Step() { return Core.CurrentStep(); }
    std::vector<THarnessCall> CallsOf(uint8_t Event) const;
    // Results of every call after the given index of Calls.
    std::vector<uint8_t> ResultsSince(size_t From) const;
    std::vector<std::string> Messages() const;
    void ClearRecords();

    // The drawing pattern the commands' drawing parameters carry (nothing
    // shown unless a test shows it).
    TDrawPtnData Pattern;

    // TEditorView.
    void StatusTextChanged(int, const std::string&) override {}
    void RedrawPlan() override;
    void PopupCandidates(const std::vector<TCandidate>& Entries) override { Popped = Entries; }
    void ContinuousStateChanged() override {}
    void EtcMenuStateChanged() override {}
    void CursorChanged(int32_t) override {}
    void ScheduleDrain() override {}
    void GetCurrentPatternData(TDrawPtnData& Data) const override { Data = Pattern; }
    // TEditorModelHooks.
    void Run(TEditorTask Task, TOpeType Op, uint8_t ElementKind) override;
    // What the window's project runs on NormaliseAxesAndLines; empty, the
    // task is only recorded (the editor tests keep their axes as entered).
    std::function<void()> NormaliseAxes;

    // The environment's colours as a fresh environment file gives them (the
    // rubber-band colour among them), put back when the harness goes.
    TScopedGlobal<std::array<TColor, cColTypeCount>> Colours{gEnvColors};
    TScopedModel Model;
    TQPaintBox Box;
    TCommandHandlerTable Table;
    TPlanEditorCore Core;
    TScriptedPanel Panel;

    std::vector<THarnessCall> Calls;
    std::vector<TEditorTask> Tasks;  // tail and lifecycle steps in order
    int Redraws = 0;
    // For each redraw, how many tail steps had run before it.
    std::vector<size_t> RedrawsAfter;
    std::vector<TCandidate> Popped;

    // Calls a family's handler directly, as another command does (the object
    // selection opening a detail page): the caller's event, operation and
    // step state; no dispatcher tail runs. 255 when the family has no handler.
    uint8_t CallDirect(const char* Family, TOpeType Op, uint8_t Event, TInpVar& Step);

    // Installs a handler of a family that records its calls like the others.
    void InstallHandler(const char* Family, TCommandHandler Handler);

private:
    void MouseAt(int Kind, const TPoint2D& P, TMouseButton Button, TShiftState Shift);
};
