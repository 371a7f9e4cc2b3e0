#pragma once

// What the roof member commands share: the parameter panel, a page call at
// the cursor and the candidate menu.

#include <string>

#include "core/operations/editor_services.h"
#include "core/panels/panel_readers.h"
#include "geometry/vector_math.h"
#include "platform/string_list.h"

class BuildingModel;
class TShapeGuide;

// The panel the main window owns; without one the command stops with the
// panel's own message.
TPF301Reader& RoofParameterPanel(TEditorServices& F);
// A page call placed at the cursor.
TPanelCall RoofPanelCallAt(TEditorServices& F, const std::string& Caption, bool Silent);
// The candidate menu of the lines of List (their objects are the numbers).
void OfferRoofCandidates(TEditorServices& F, const TStringList& List);
// The editor's input snap of Raw, improved by the object snap of the snap buttons.
TPoint2D RoofSnappedPlanPoint(const BuildingModel& Building, const TPoint2D& Raw);
// The open head of a guide arrow at Tip, a quarter of its length long.
void RoofGuideArrowHead(TShapeGuide& G, const TPoint2D& From, const TPoint2D& Tip);
