#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/operations/operation_codes.h"
#include "geometry/vector_math.h"
#include "platform/graphics.h"

class BuildingModel;
class TCanvas;
class TKeisanMain;
class TQPaintBox;
class TInpVar;
class TPF301Reader;
class TTF301Reader;
struct TDrawParam;

// One entry of the candidate menu: a comma text "caption,checked,enabled,..."
// with its number.
struct TCandidate {
    std::string Text;
    int32_t Number = 0;
};

// What the command handlers may ask of the plan editor. The editor core
// implements it; handlers never see a widget.
class TEditorServices {
public:
    virtual ~TEditorServices() = default;

    // The building the commands edit and the calculation results kept with
    // it; handlers read and change these, never the open document.
    virtual BuildingModel& Building() const = 0;
    virtual TKeisanMain& Results() const = 0;

    // The world point of the last mouse event of the paint box and its
    // click code (128 for event kinds above 3).
    virtual int32_t PaintBoxBandRect(TQPaintBox* PaintBox, uint8_t EventKind, int32_t BandMode, TPoint2D& Point) = 0;
    virtual bool IsZoomUnchanged() const = 0;
    // Element i: snap button i + 1 is enabled and down.
    virtual std::array<bool, 8> GetSnapFlags() const = 0;
    virtual void GetDrawParams(TDrawParam& Params) const = 0;
    virtual TCanvas* GetCanvas() const = 0;
    virtual bool IsContinuous() const = 0;
    virtual void SetContinuousEnabled(bool Enabled) = 0;
    virtual void NoteInputPoint(const TPoint2D&) {}
    // A single candidate is picked at once unless AlwaysShow.
    virtual void ShowCandidateMenu(const std::vector<TCandidate>& Candidates, bool AlwaysShow) = 0;
    // Grid snapping; Division -1 is the current grid division.
    virtual double SnapX(int32_t Division, double X) const = 0;
    virtual double SnapY(int32_t Division, double Y) const = 0;
    virtual TPoint2D SnapPoint(int32_t Division, const TPoint2D& P) const = 0;
    // Runs an event of the current operation after the current one has
    // returned (the deferred event of the main window).
    virtual void PostCommandEvent(uint8_t EventKind) = 0;
    // Runs an event of the current operation now (confirm and index picks).
    virtual void DispatchNow(uint8_t EventKind) = 0;
    virtual TOpeType CurrentOperation() const = 0;
    virtual uint8_t CurrentFloor() const = 0;
    // The element kind the running operation works on, set when it starts;
    // handlers pass it to the pick routines as the kind filter.
    virtual uint8_t OpElementKind() const = 0;
    // The drawing pattern (layer) new temporary lines and dimensions take.
    virtual uint8_t GetCurrentPattern() const = 0;
    // The denominator of the scale box, in hundredths.
    virtual double ScaleDenominator() const = 0;
    // The pick search distance in model units, refreshed on every redraw.
    virtual double PickDistance() const = 0;
    // The grid step is the module divided by the division (the module when 0).
    virtual double GridModule() const = 0;
    virtual int32_t GridDivision() const = 0;
    // The cursor's screen point at the last mouse event (to place a panel).
    virtual TPoint CursorScreenPoint() const = 0;
    // The command parameter panel (TPF301) the main window owns; nullptr
    // while there is none.
    // The drawing's offset on the sheet (the X and Y boxes of the main
    // window) and the denominator N of the drawing scale 1/N.
    virtual void GetSheetOffset(int32_t& X, int32_t& Y) const { X = Y = 0; }
    virtual void SetSheetOffset(int32_t, int32_t) {}
    virtual int32_t DrawingScale() const { return 100; }
    // The corners of what the plan shows of the building; false when empty.
    virtual bool GetDrawingExtent(TPoint2D&, TPoint2D&) const { return false; }
    virtual TPF301Reader* Panel() const { return nullptr; }
    // The roof option panel (TTF301); nullptr while there is none.
    virtual TTF301Reader* RoofPanel() const { return nullptr; }
    // The level record chosen in the floor list (1-based), which the panel
    // pages measure heights from.
    virtual int32_t CurrentLevelRecord() const { return 1; }
    // The screen point of a paint box pixel (to place a panel beside the plan).
    virtual TPoint ScreenPointOf(int32_t X, int32_t Y) const { return {X, Y}; }
    // Runs the handler of another operation on a step state of the caller's
    // (the object selection runs the detail, delete and bulk commands so),
    // with ElementKind as that call's element kind; the dispatcher's tail is
    // the caller's. cRunNotAvailable when the operation has no handler.
    virtual uint8_t RunOperation(TOpeType, uint8_t, uint8_t, uint8_t, TInpVar&, uint8_t&) {
        return cRunNotAvailable;
    }
    // Shows a member's stress diagram window (StressDiagram) or its page of
    // the check list; false when the window to show it in is not there.
    virtual bool ShowMemberCheck(int32_t, bool) { return false; }

    static constexpr uint8_t cRunNotAvailable = 255;
};

// What a command says when the part that completes it is not built.
constexpr const char* cCommandNotAvailableMessage = "この機能はまだ使用できません。";
