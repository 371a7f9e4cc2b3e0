#pragma once

// How the drawing settings grid edits and shows a value: the editor of a
// cell by its row's column type and column, the values and labels of the
// drop-downs, what a cell shows, and the rule that keeps 線太 filled.

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/drawing_types_model.h"

enum class TPatternCellEditor {
    None,          // no caption: not editable
    Display,       // 表示
    LineType,      // 線種 columns, 100 pixels wide
    InvertedYesNo, // 1 なし, other あり
    Hatch,         // ﾊｯﾁﾝｸﾞ ﾀｲﾌﾟ, 100 pixels wide
    YesNo,         // 0 なし, other あり
    StopMark,
    LabelType,
    LabelPattern,
    Mark,
    OutlineMark,
    PositionReference,
    Number,        // digits only
    SignedNumber,  // a leading minus sign allowed ("位置" columns)
    Text,          // 前文字, 後文字
};

// Column Column (1..15) of a row of column type Type.
TPatternCellEditor PatternCellEditor(uint8_t Type, int Column);
// The drop-down's width in pixels, 0 for the column's own width.
int PatternDropDownWidth(TPatternCellEditor Editor);
// The drop-down's values as texts (the label-type one the type identifiers).
std::vector<std::string> PatternDropDownValues(TPatternCellEditor Editor, uint8_t Type,
                                               const std::vector<TDrawTypeName>& Types);
// The label of a drop-down entry (" -" for a display value other than 1
// and 2); empty for the line and hatch samples.
std::string PatternDropDownLabel(TPatternCellEditor Editor, const std::string& Value,
                                 const std::vector<TDrawTypeName>& Types);

// What a cell shows: a text with its alignment, or a sample of a line type
// or hatch type drawn in black.
struct TPatternCellView {
    enum TKind { Label, LineSample, HatchSample } Kind = Label;
    enum TAlign { Left, Centre, Right } Align = Right;
    std::string Text;
    int Sample = 0;
};
TPatternCellView PatternCellView(uint8_t Type, int Column, const std::string& Value,
                                 const std::vector<TDrawTypeName>& Types);

// Whether the numeric editor of the cell takes Text.
bool PatternNumberAccepted(TPatternCellEditor Editor, const std::string& Text);

// The 線太 column cannot be left empty: the text of the cell last clicked
// or entered comes back.
class TPatternWidthRule {
public:
    void Clicked(const std::string& Text) { fRemembered = Text; }
    // Moving from (FromColumn, FromText) to a cell holding ToText: the text
    // the cell left keeps.
    std::string Moving(int FromColumn, const std::string& FromText, const std::string& ToText);

private:
    std::string fRemembered;
};
