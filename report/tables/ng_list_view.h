#pragma once

// What the NG-list window shows and remembers, apart from its widgets: the
// sections and items of the tree, the transparency and the placement kept
// in the fifth entries of the program ini lists.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/string_list.h"
#include "report/tables/ng_list.h"

struct TNGTreeItem {
    int32_t Page = 0;
};
struct TNGTreeSection {
    std::string Text;  // section number, a blank, the heading
    int32_t Page = 0;  // the page of its first item
    std::vector<TNGTreeItem> Items;
};
// A new section starts at the first row and wherever the five chapter
// counters change; its number joins the nonzero counters with ".".
std::vector<TNGTreeSection> BuildNGTree(const TStatement_NG& NG);

// The alpha of a track-bar position 50..100: position × 2.55, halves to even.
int NGBlendAlpha(int Position);
// The edit's text as a position: 100 when not an integer, then kept in 50..100.
int ClampBlendText(std::string_view Text);

// The fifth entry ("構造計算リスト") and its placement and column widths.
struct TNGWindowPlace {
    bool Stored = false;
    int32_t Top = 0, Left = 0, Width = 0, Height = 0;
    std::vector<int32_t> Columns;
};
constexpr int cNGListEntry = 4;  // the fifth entry of each list
TNGWindowPlace ReadNGWindowPlace(const TStringList& Places);
// The fifth entry of "構造計算透過": 100 without one or when not an integer.
int ReadNGBlend(const TStringList& Blends);
// Write the fifth entries, padding both lists with empty entries in front.
void WriteNGWindowPlace(TStringList& Places, const TNGWindowPlace& Place);
void WriteNGBlend(TStringList& Blends, int Position);
