#pragma once

// What the region, joist and floor handlers share: the snapped point of an
// event, the parameter panel and its call, and the guide on the canvas.

#include <cstdint>
#include <memory>
#include <string>

#include "core/operations/editor_services.h"
#include "core/panels/panel_readers.h"
#include "drawing/params/shape_input.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;

// The point of one event: the paint box's click code (128 for the events
// above 3), the world point and the input snap of it.
struct TCommandPoint {
    int32_t Code = 128;
    TPoint2D Raw;
    TPoint2D Snapped;
};
TCommandPoint CommandPointOf(TEditorServices& Form, TQPaintBox* Box, uint8_t Event);

// Snapped improved by the object snapping of the editor's snap buttons.
TPoint2D SnapBySwitches(const BuildingModel& Building, const TPoint2D& Raw, const TPoint2D& Snapped);
// The same over the members' centre lines only (the crossings of members).
TPoint2D SnapCentreLinesBySwitches(const BuildingModel& Building, const TPoint2D& Raw, const TPoint2D& Snapped);

// The panel the main window hands to the handlers; without one the handler
// stops with the panel's own message.
TPF301Reader& CommandPanel(TEditorServices& Form);
// A reader call at the cursor: silent while the continuous box is ticked.
TPanelCall PanelCallAtCursor(TEditorServices& Form, const std::string& Caption, bool MayBeSilent = true);

// The XOR guide on the plan canvas (one that draws nothing without one).
std::unique_ptr<TShapeGuide> CommandGuide(TEditorServices& Form, TQPaintBox* Box);

// After a pick: a found element (Found >= 1) becomes Target and its event 12
// is posted; else the candidates of List (lines with the element as object)
// go to the candidate menu, whose choice comes back as event 11.
uint8_t PostPickOrOfferCandidates(TEditorServices& Form, Integer Found, const TStringList& List, int32_t& Target,
                                  bool AlwaysShow = true);

// The box dragged on the paint box, its corners rounded half up to whole
// model units and ordered.
struct TDragBox {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
TDragBox RoundedDragBox(const TQPaintBox& Box);

// The roof level: the storey above the building's last.
uint8_t RoofLevelNumber(BuildingModel& Building);

// What a command whose work is not built answers its start event: it says
// so and ends at once, and the command that ran before comes back.
uint8_t RefuseNotAvailable();

// The refusal of an element that does not fit where it was entered (an
// opening in its wall, a wall on its line), with the reason why.
std::string NotFittingMessage(const std::string& Why);

// The panel's missing-instance message.
constexpr const char* cPanelMissingMessage = "TPF301のｲﾝｽﾀﾝｽが無い";
