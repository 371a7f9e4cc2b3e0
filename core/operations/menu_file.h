#pragma once

// The command menu files (MainMenu.dat of the plan, DMainMenu.dat of the
// elevation): one entry per line, six comma-text fields (caption, operation
// name, tool-bar flag, radio flag, handler, feature switch), children nested
// by leading tabs.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TMenu;
class TMenuItem;
class TStringList;

// The character at a 1-based position counted in characters (a double-byte
// character counts as one); 0 when the line is shorter.
char MenuLineCharAt(std::string_view Line, int Position);

struct TMenuBuildResult {
    std::vector<TMenuItem*> ToolBarItems;  // entries with the tool-bar flag
    int Entries = 0;
    // 1-based numbers of the lines left out for having fewer than six fields
    // (only when the builder was asked to require them).
    std::vector<int> ShortLines;
};

struct TMenuFileOptions {
    // The caption as the menu shows it.
    std::function<std::string(std::string_view)> Caption;
    // A line with fewer than six fields is left out with its children.
    bool RequireSixFields = false;
};

// Fills Menu from the lines of a menu file. Entries whose handler field is
// "MenuClick" get Click as their click handler.
TMenuBuildResult BuildMenuFromLines(const TStringList& Lines, TMenu& Menu,
                                    const std::function<void(TMenuItem&)>& Click, const TMenuFileOptions& Options);

// The same from the file; a missing file leaves the menu empty.
TMenuBuildResult LoadMenuFile(std::string_view FileName, TMenu& Menu, const std::function<void(TMenuItem&)>& Click,
                              const TMenuFileOptions& Options);
