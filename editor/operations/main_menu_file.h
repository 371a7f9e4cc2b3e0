#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/operations/menu_file.h"

class TMenu;
class TMenuItem;
class TStringList;

// The plan editor's menu file MainMenu.dat (format: core/operations/menu_file.h).

// The caption as the menu shows it: "金物" reads "仕口" (except after the
// kept prefixes) and "断面" reads "立面" (except in "断面算定").
std::string RewriteMenuCaption(std::string_view Caption);

// Fills Menu from the lines of a menu file. Entries whose handler field is
// "MenuClick" get Click as their click handler.
TMenuBuildResult BuildMainMenu(const TStringList& Lines, TMenu& Menu,
                               const std::function<void(TMenuItem&)>& Click);

// The same from the file; a missing file leaves the menu empty.
TMenuBuildResult LoadMainMenu(std::string_view FileName, TMenu& Menu,
                              const std::function<void(TMenuItem&)>& Click);
