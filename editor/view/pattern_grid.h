#pragma once

// The attribute grid of the plan window: one row per drawing item the
// current pattern lists, a button per item that switches it on and off,
// and the number of elements of each item the building holds. Window-free,
// so the grid widget only paints and forwards clicks.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/shapes/drawing_styles.h"
#include "platform/graphics.h"

class BuildingModel;
class TDrawPatternSets;

// The row items in grid order: Item in column 0, AttrItem (名称 or 属性)
// in column 1, Group 0..6 (6 never gets a row).
std::vector<TDrawBtnSet> DrawItemRows();

// Elements of the building per drawing item, for the rows that count.
std::array<int32_t, cDrawItemCount> CountDrawItems(const BuildingModel& M);

// The caption of an item's button: "名称", "属性" or its name with
// "通り柱" read as "通し柱".
std::string DrawItemCaption(int32_t Item);

class TPatternGrid {
public:
    explicit TPatternGrid(TDrawPatternSets& Sets) : fSets(Sets), fRows(DrawItemRows()) {}

    // Gives each listed row item its row; the number of rows (0 hides the grid).
    int32_t RebuildRows();
    int32_t RowCount() const { return static_cast<int32_t>(fRowItems.size()); }
    // The row item of a grid row, nullptr outside.
    const TDrawBtnSet* RowItem(int32_t Row) const;
    // Item in a cell (columns 0 and 1), -1 for none.
    int32_t CellItem(int32_t Row, int32_t Col) const;
    bool Shown(int32_t Item) const;
    // The counts of column 2, row by row.
    std::vector<int32_t> RowCounts(const BuildingModel& M) const;

    // Column 0: the group colour, blended with grey when hidden.
    TColor CaptionColour(int32_t Row) const;

    // A left click; true when a flag changed (the caller repaints, redraws
    // and restarts the command).
    bool Click(int32_t Row, int32_t Col, bool Shift, bool Ctrl);
    // The popup menu's first three entries on the remembered row.
    void ShowOnlyRow(int32_t Row);
    void ShowAllButRow(int32_t Row);
    void ShowGroupOfRow(int32_t Row);

private:
    TDrawPatternSets& fSets;
    std::vector<TDrawBtnSet> fRows;
    std::vector<size_t> fRowItems;  // grid row -> index in fRows
};
