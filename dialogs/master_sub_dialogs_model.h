#pragma once

// The rules of the master editor's small dialogs without their widgets: the
// price-user names (TMF004), the hardware maker choice (TMFSelect) and the
// anchor placement of a dialog at a screen point.

#include <array>
#include <string>
#include <string_view>
#include <vector>

constexpr int cPriceUsers = 10;

// Row i of "MastTankaUser.CSV" in gMastZaiDir names user i + 1; rows the file
// lacks (or a missing file) give "ﾕｰｻﾞｰ" + the number.
std::array<std::string, cPriceUsers> LoadPriceUserNames();
// Writes a new list of ten rows holding only the names.
void SavePriceUserNames(const std::array<std::string, cPriceUsers>& Names);
// "ユーザ１" .. "ユーザ１０".
std::string PriceUserLabel(int Index);

// A folder name that stays inside its parent: one path component, not "."
// or "..", no separator, no drive colon and no control character.
bool IsSingleFolderName(std::string_view Name);
// A name typed by the user that becomes one file of a master folder: one
// path component (no separator, no leading ".", no control character, whole
// CP932 characters), walked character by character so that a trail byte is
// never taken for a separator.
bool IsMasterFileStem(std::string_view Name);
// The hardware maker folders below gMetalDir that hold "MetalMaker.ini",
// in the folder's order, without names that are not single folder names.
std::vector<std::string> MetalMakerChoices();
// The path a choice gives: gMetalDir + the name when it is one of Choices,
// else the current gMetalPath unchanged.
std::string MetalFolderOf(const std::vector<std::string>& Choices, const std::string& Chosen);

// Top-left corner of a W × H form placed at (X, Y) by an anchor 0..8
// (column anchor mod 3, row anchor div 3: left/top, centre, right/bottom).
std::pair<int, int> AnchoredTopLeft(int Anchor, int X, int Y, int W, int H);
