#pragma once

// The output commands a job is finished with: NC出力 of the whole building
// into the project's NC folder, the four tally commands, PDF出力 of the
// current storey's plan and the machining error list (全加工図 エラー).
// What needs a window (the save dialog, the tally's dialogs and windows, the
// error list) comes through hooks that the window layer installs; an empty
// hook says the command is not available.

#include <functional>
#include <string>

#include "core/operations/operation_codes.h"

class TSubMenuClick;
class TPlanEditorCore;
class BuildingModel;

struct TOutputCommandWindows {
    // The save dialog of PDF出力, starting at FileName; false on cancel.
    std::function<bool(std::string& FileName)> AskPdfFile;
    // The stock-length dialog of the tally: true on OK, with the choice of
    // the hardware take-off.
    std::function<bool(bool& WithHardware)> TallyStockDialog;
    // The tally's result window (report buttons, viewer, preview, CSV).
    std::function<void()> ShowTallyResults;
    // Runs the full error search into the error lists and shows the list.
    std::function<void()> SearchErrorsAndShowList;
};
void SetOutputCommandWindows(TOutputCommandWindows Windows);
TOutputCommandWindows& OutputCommandWindows();

// The tally's data file selector of a tally command: 集計 0 (everything),
// 集計(軸組) 1, 集計(羽柄) 2, 集計(合板) 3; -1 for other codes.
int TallySelectorOf(TOpeType Op);

// Runs the command of Op when it is one of the output commands; false for
// any other code. Menu gives the model-changed tail after numbering.
bool RunOutputCommand(TOpeType Op, TSubMenuClick& Menu, TPlanEditorCore& Core);

// NC出力 of Building on its own: the project's NC settings, the error settings of the
// hardware maker, a progress window and the end message.
void RunNcOutputCommand(const BuildingModel& Building);
// The project's NC folder ("" without a project).
std::string ProjectNcFolder();

// The default name of the plan PDF: project folder + project name + "_" +
// storey ("R" above the top storey) + "階平面図.pdf".
std::string DefaultPlanPdfName(int Storey);
