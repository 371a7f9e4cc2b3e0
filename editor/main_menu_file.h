#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TMenu;
class TMenuItem;
class TStringList;

// The command menu file MainMenu.dat: one entry per line, six comma-text
// fields (caption, operation name, tool-bar flag, radio flag, handler,
// feature switch), children nested by leading tabs.

// The caption as the menu shows it: "金物" reads "仕口" (except after the
// kept prefixes) and "断面" reads "立面" (except in "断面算定").
std::string RewriteMenuCaption(std::string_view Caption);

// The character at a 1-based position counted in characters (a double-byte
// character counts as one); 0 when the line is shorter.
char MenuLineCharAt(std::string_view Line, int Position);

struct TMenuBuildResult {
    std::vector<TMenuItem*> ToolBarItems;  // entries with the tool-bar flag
    int Entries = 0;
};

// Fills Menu from the lines of a menu file. Entries whose handler field is
// "MenuClick" get Click as their click handler.
TMenuBuildResult BuildMainMenu(const TStringList& Lines, TMenu& Menu,
                               const std::function<void(TMenuItem&)>& Click);

// The same from the file; a missing file leaves the menu empty.
TMenuBuildResult LoadMainMenu(std::string_view FileName, TMenu& Menu,
                              const std::function<void(TMenuItem&)>& Click);
