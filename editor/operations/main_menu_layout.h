#pragma once

// The main menu file MainMenu.dat as the operation table describes it: the
// top menus, the objects each holds and the immediate commands above them.
// data/tools/make_main_menu writes the shipped file from it.

#include <string>
#include <vector>

// The lines of MainMenu.dat (CP932, without line ends), top menus in menu
// order, each with its immediate commands and then the objects of its
// interactive commands in code order.
std::vector<std::string> MainMenuLines();

// The whole file: the lines, each ended by CR LF.
std::string MainMenuText();
