#pragma once

// The immediate commands: menu commands without an interactive step that run
// to their end inside the menu frame (files, help, settings and masters,
// automatic layouts, clearing, calculation, output). Each subsystem installs
// its own beside their work; the frame finds the command of the chosen code.

#include <functional>
#include <initializer_list>
#include <vector>

#include "core/operations/operation_codes.h"

class TSubMenuClick;

// An immediate command: the frame it runs in and the chosen code (several
// codes may share one command).
using TImmediateCommand = std::function<void(TSubMenuClick& Menu, TOpeType Op)>;

class TImmediateCommandTable {
public:
    TImmediateCommandTable();
    // Installs the command of each code. A code out of range, one with an
    // interactive command or one already installed is a mistake of the
    // installer: it throws std::logic_error naming the code.
    void Install(std::initializer_list<TOpeType> Ops, TImmediateCommand Command);
    // The command of a code; nullptr when none is installed.
    const TImmediateCommand* Find(TOpeType Op) const;

private:
    std::vector<TImmediateCommand> fCommands;
};

// The immediate command families of the editor, each from its own file.
void InstallFileCommands(TImmediateCommandTable& Table);          // editor_project.cpp
void InstallHelpCommands(TImmediateCommandTable& Table);          // help_pages.cpp
void InstallSettingsCommands(TImmediateCommandTable& Table);      // settings_commands.cpp
void InstallAutoLayoutCommands(TImmediateCommandTable& Table);    // auto_layout_commands.cpp
void InstallPlanEditCommands(TImmediateCommandTable& Table);      // plan_edit_commands.cpp
void InstallClearingCommands(TImmediateCommandTable& Table);      // clearing_commands.cpp
void InstallCalculationCommands(TImmediateCommandTable& Table);   // calculation_commands.cpp
void InstallOutputCommands(TImmediateCommandTable& Table);        // output_commands.cpp

// Every family above.
void InstallImmediateCommands(TImmediateCommandTable& Table);
