/*
 * Gives command handlers their common steps: turning a mouse event into a raw and a snapped point,
 * reaching the parameter panel, getting a guide to draw with, and passing on the result of a pick.
 * A handler usually takes its point from CommandPointOf and may refine it with one of the two
 * switch-based snaps. Picks and refusals answer with a result code, while a missing panel raises
 * an exception.
 */
#include "commands/support/command_support.h"

#include <vector>

#include "core/operations/command_handlers.h"

#include <algorithm>

#include "geometry/tolerance.h"
#include "model/picking/input_snap.h"
#include "model/picking/object_snap.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"

TCommandPoint CommandPointOf(TEditorServices& Form, TQPaintBox* Box, uint8_t Event) {
    TCommandPoint p;
    // Must run before the snap, because it fills p.Raw, which SnapInputPoint reads.
    p.Code = Form.PaintBoxBandRect(Box, Event, 0, p.Raw);
    SnapInputPoint(Form.Building(), p.Raw, true, p.Snapped);
    return p;
}

TPoint2D SnapBySwitches(const BuildingModel& Building, const TPoint2D& Raw, const TPoint2D& Snapped) {
    // Works on a copy, as the object snap changes q while it still needs the unrefined Snapped.
    TPoint2D q = Snapped;
    SnapToModel(Building, ModelEditorServices().IsZoomUnchanged(), ModelEditorServices().GetSnapFlags(), Raw, q,
                Snapped);
    return q;
}

TPoint2D SnapCentreLinesBySwitches(const BuildingModel& Building, const TPoint2D& Raw, const TPoint2D& Snapped) {
    TPoint2D q = Snapped;
    SnapToModelEx(Building, ModelEditorServices().IsZoomUnchanged(), ModelEditorServices().GetSnapFlags(), true, q,
                  Snapped, Raw);
    return q;
}

TPF301Reader& CommandPanel(TEditorServices& Form) {
    TPF301Reader* p = Form.Panel();
    if (!p) throw Exception(cPanelMissingMessage);
    return *p;
}

TPanelCall PanelCallAtCursor(TEditorServices& Form, const std::string& Caption, bool MayBeSilent) {
    TPanelCall c;
    c.Mode = cPanelModeModal;
    // Silent needs both: the caller allows it and the continuous box is ticked.
    c.Silent = MayBeSilent && Form.IsContinuous();
    c.Caption = Caption;
    const TPoint at = Form.CursorScreenPoint();
    c.X = at.X;
    c.Y = at.Y;
    return c;
}

std::unique_ptr<TShapeGuide> CommandGuide(TEditorServices& Form, TQPaintBox* Box) {
    TCanvas* canvas = Form.GetCanvas();
    // The null guide lets callers draw without testing for a canvas or paint box first.
    if (!canvas || !Box) return std::make_unique<TNullShapeGuide>();
    return std::make_unique<TCanvasShapeGuide>(*canvas, *Box);
}

// With a FloorCount of 2 the roof level is 3.
uint8_t RoofLevelNumber(BuildingModel& Building) { return static_cast<uint8_t>(Building.Info.FloorCount + 1); }

// Works for a drag in any direction: from (1200.4, 800.6) to (300.5, 100.2) gives X 301 to 1200
// and Y 100 to 801.
TDragBox RoundedDragBox(const TQPaintBox& Box) {
    const auto round = [](double V) { return static_cast<double>(RoundHalfUp(V)); };
    const double sx = round(Box.DragStartX), ex = round(Box.DragEndX);
    const double sy = round(Box.DragStartY), ey = round(Box.DragEndY);
    return {std::min(sx, ex), std::min(sy, ey), std::max(sx, ex), std::max(sy, ey)};
}

uint8_t PostPickOrOfferCandidates(TEditorServices& Form, Integer Found, const TStringList& List, int32_t& Target,
                                  bool AlwaysShow) {
    if (Found >= 1) {
        Target = Found;
        Form.PostCommandEvent(ceIndexPicked);
        return crNothing;
    }
    // With no hit and no candidates nothing is posted and Target keeps the value the caller gave
    // it.
    if (List.Count() == 0) return crNothing;
    std::vector<TCandidate> entries;
    // Each entry pairs the shown text with the element number kept as the line's object, so the
    // choice can be traced back to its element.
    for (int i = 0; i < List.Count(); ++i) entries.push_back({List.Strings(i), static_cast<int32_t>(List.Objects(i))});
    Form.ShowCandidateMenu(entries, AlwaysShow);
    return crNothing;
}

uint8_t RefuseNotAvailable() {
    // The message comes first; crFinished then ends the command at its start event.
    MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
    return crFinished;
}

std::string NotFittingMessage(const std::string& Why) {
    const std::string refused = "その設定では配置できませんでした。";
    return Why.empty() ? refused : refused + "\n" + Why;
}
