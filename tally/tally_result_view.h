#pragma once

// The launcher's report buttons and tally run, and the grids of the result
// viewer: one tab per member type of the current report kind.

#include <functional>
#include <string>
#include <vector>

#include "platform/progress.h"

class BuildingModel;

struct TLauncherButton {
    int ReportKind = 0;
    std::string Caption;  // the layout's title
    bool Visible = true;
};
// The report buttons of the launcher in panel order (kinds 0 to 3 shown,
// 4, 15, 18, 19, 20 hidden).
std::vector<TLauncherButton> LauncherButtons();
// True when at least one record has the report kind.
bool ReportKindHasRecords(int ReportKind);

// The launcher's own tally: clears the lists, asks the stock dialog
// (ShowStockDialog returns true on OK with the hardware flag) and on OK
// runs take-off, sorting, cutting, stock and hardware take-off, then saves
// the data file of the selector. A cancel changes nothing on disk.
// Building: the model whose members are taken off.
void RunTally(const BuildingModel& Building, const std::function<bool(bool& WithHardware)>& ShowStockDialog,
              TProgressWindow& Progress = NullProgressWindow());
// The two halves of RunTally, for a caller that shows its progress window
// only after the stock dialog: the lists cleared and the dialog asked (false
// on cancel), then the take-off with the dialog's choices.
bool AskTallyStock(const std::function<bool(bool& WithHardware)>& ShowStockDialog, bool& WithHardware);
void RunTallyTakeOff(const BuildingModel& Building, bool WithHardware, TProgressWindow& Progress);

// The viewer's CSV output: the records of the report kind, in list order,
// through the CSV template with Title; the answer of ExportTallyCsv.
int ExportReportKindCsv(int ReportKind, const std::string& Title, TProgressWindow& Progress = NullProgressWindow());

struct TViewerColumn {
    std::string Header;
    int Width = -1;  // -1 the grid's default
};

struct TViewerTab {
    int MemberType = 0;
    std::string Caption;
    bool Red = false;  // a record without stock length
    std::vector<TViewerColumn> Columns;  // column 0 is "index", width 0
    std::vector<std::vector<std::string>> Rows;
    std::vector<bool> RedRows;
};

// Tabs with rows of the current report kind.
std::vector<TViewerTab> BuildViewerTabs(int ReportKind);
