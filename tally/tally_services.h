#pragma once

// What the tally asks of the folders above it: the editor's member numbers
// and member information refresh (installed by the editor), and the tally
// forms (installed by tally/ui). An empty seam raises EServiceNotAvailable.

#include <string>

#include "platform/types.h"

class BuildingModel;

class ITallyEditorServices {
public:
    virtual ~ITallyEditorServices() = default;
    // The text the main window's member number list holds for the member;
    // empty when none.
    virtual std::string GetMemberNumberText(Integer OfsId) = 0;
    // Refreshes the machining-derived information of every member.
    virtual void UpdateMemberInfo() = 0;
};

class ITallyForms {
public:
    virtual ~ITallyForms() = default;
    // The stock-length dialog of the building's members in plain mode with
    // only 確定 (the NC writer's tally); true on OK.
    virtual bool ShowStockDialogForNc(const BuildingModel& Building) = 0;
    // The tally launcher without its own tally run button.
    virtual void ShowLauncherForNc(const BuildingModel& Building) = 0;
};

// Not owned; nullptr empties the seam.
void SetTallyEditorServices(ITallyEditorServices* Services);
void SetTallyForms(ITallyForms* Forms);
bool HasTallyEditorServices();
ITallyEditorServices& TallyEditorServices();
ITallyForms& TallyForms();

// The member number text, cut to 20 bytes; empty without the editor.
std::string TallyMachiningNumber(Integer OfsId);

// The NC writer's tally: the stock dialog, then on OK stock assignment,
// sorting, cutting and the stock take-off of the records it added; with
// the marker Debug_SyukeiNC the launcher. False when the dialog was
// cancelled.
bool RunTallyForNcOutput(const BuildingModel& Building);
