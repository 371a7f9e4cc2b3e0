#pragma once

// What the roof member commands share: the parameter panel, a page call at
// the cursor and the candidate menu.

#include <string>

#include "core/editor_services.h"
#include "core/panel_readers.h"
#include "platform/string_list.h"

// The panel the main window owns; without one the command stops with the
// panel's own message.
TPF301Reader& RoofParameterPanel(TEditorServices& F);
// A page call placed at the cursor.
TPanelCall RoofPanelCallAt(TEditorServices& F, const std::string& Caption, bool Silent);
// The candidate menu of the lines of List (their objects are the numbers).
void OfferRoofCandidates(TEditorServices& F, const TStringList& List);
