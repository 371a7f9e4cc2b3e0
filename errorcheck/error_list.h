#pragma once

// What the error list window shows and keeps, without the window: the rows
// of a page in their kinds' colours, the count labels, the entries kept
// before a rerun, the layout lines of the program ini, and the settings the
// window takes colours and thresholds from.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics.h"
#include "platform/types.h"

class BuildingModel;
class TErrorData;
class TErrorEnvSet;
class TMemIniFile;
class TStringList;

// One row: Index is the entry's position in the list (the row's caption).
struct TErrorListRow {
    int Index = 0;
    bool Checked = false;
    std::string Part, Address, Name;
    TColor TextColor = 0x000000, BackColor = 0xFFFFFF;
};

// "部位", "通り" and "エラー名称" of an entry.
std::string ErrorRowPart(const BuildingModel& Building, const TErrorData& E);
std::string ErrorRowAddress(const BuildingModel& Building, const TErrorData& E);
std::string ErrorRowName(const TErrorData& E, const TErrorEnvSet& Env);

// Every CP932 occurrence of What replaced (walking characters, so a trail
// byte never starts a match).
std::string ReplaceCp932(std::string_view Text, std::string_view What, std::string_view With);

// The rows of the entries not done, in list order.
std::vector<TErrorListRow> ErrorListRows(const BuildingModel& Building, const TStringList& List,
                                         const TErrorEnvSet& Env);

// The count labels of a page after Shown rows of Total entries: pages 0 and
// 1 "残: n件" and "済: m件", the others "n件" and no second label.
struct TErrorCountTexts {
    std::string Left, Right;
    bool RightVisible = false;
};
TErrorCountTexts ErrorCountTexts(int Page, int Shown, int Total);

// Before a rerun: done entries stay, entries shown and checked stay marked
// done, every other entry goes. Shown holds (index, checked) per row.
void KeepCheckedErrors(TStringList& List, const std::vector<std::pair<int, bool>>& Shown);

// A page's layout line: Top, Left, Width, Height, then the column widths;
// a missing field is -1 (keep what the window has).
struct TErrorListLayout {
    std::array<Integer, 4> Bounds{-1, -1, -1, -1};
    std::vector<Integer> Columns;
};
TErrorListLayout ParseErrorListLayout(std::string_view Line);
std::string ErrorListLayoutLine(const TErrorListLayout& Layout);
// The program ini's lines padded to at least five, the page's replaced.
void StoreErrorListLayout(TStringList& Lines, int Page, const TErrorListLayout& Layout);

// The window's settings (created with the window, never freed before it).
TErrorEnvSet& ErrorListEnv();
// Reloads the window's settings from Ini and MetalPath, then repaints the
// window if there is one.
void ReloadErrorEnv(const TMemIniFile& Ini, const std::string& MetalPath);
using TErrorListRepaint = void (*)();
void SetErrorListRepaint(TErrorListRepaint Repaint);
