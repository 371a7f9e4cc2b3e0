/*
 * Decides how the cells of the drawing settings grid are edited and shown. A cell's column type
 * and column pick an editor, which in turn selects the drop-down's values, their labels and the
 * check on typed numbers. What a cell shows is worked out in a second switch over the same type
 * and column that borrows those labels, so a special case added to one switch usually needs its
 * twin in the other. Values stay in their stored text form throughout. Only the width rule keeps
 * state between calls.
 */
#include "dialogs/pattern_grid_model.h"

#include <array>

#include "core/shapes/drawing_styles.h"
#include "platform/sysutils.h"

namespace {

bool Is(uint8_t Type, std::initializer_list<int> Types) {
    for (int t : Types)
        if (t == Type) return true;
    return false;
}

std::string CaptionOf(uint8_t Type, int Column) {
    // A type beyond DrawKinds or a column outside 1..CaptionCount has no caption, which
    // PatternCellEditor turns into None. Columns count from 1 and Captions from 0, so column 3
    // reads Captions[2].
    if (Type >= cDrawKindCount) return "";
    const TDrawKind& k = DrawKinds[Type];
    return Column >= 1 && Column <= k.CaptionCount ? k.Captions[static_cast<size_t>(Column - 1)] : "";
}

std::vector<std::string> Range(int Last) {
    std::vector<std::string> out;
    for (int i = 0; i <= Last; ++i) out.push_back(std::to_string(i));
    return out;
}

// Entry Value of a label table; a value outside it shows as it is stored.
template <size_t N>
std::string Label(const std::array<const char*, N>& Labels, const std::string& Value) {
    // Comparing with to_string lets only the plain spelling match: "2" picks Labels[2], while "02"
    // also converts to 2 but differs from "2" and comes back as stored. A text that is no number
    // converts to -1 and is returned unchanged too.
    const int v = StrToIntDef(Value, -1);
    return Value == std::to_string(v) && v >= 0 && v < static_cast<int>(N) ? Labels[static_cast<size_t>(v)] : Value;
}

std::string TypeName(const std::vector<TDrawTypeName>& Types, const std::string& Value) {
    for (const TDrawTypeName& t : Types)
        if (std::to_string(t.ID) == Value) return t.Name;
    return "";
}

// A sample number 0..Last (or the hatch's 100); -1 for anything else.
int SampleOf(const std::string& Value, bool Hatch) {
    const int v = StrToIntDef(Value, -1);
    if (Value != std::to_string(v)) return -1;
    // These ranges match the Hatch and LineType lists in PatternDropDownValues. If the lists grow
    // without them, a newly offered value shows as its number instead of a sample.
    if (Hatch) return (v >= 0 && v <= 5) || v == 100 ? v : -1;
    return v >= 0 && v <= 3 ? v : -1;
}

TPatternCellView TextView(const std::string& Text, TPatternCellView::TAlign Align) {
    TPatternCellView v;
    v.Text = Text;
    v.Align = Align;
    return v;
}

TPatternCellView SampleView(const std::string& Value, bool Hatch) {
    const int s = SampleOf(Value, Hatch);
    if (s < 0) return TextView(Value, TPatternCellView::Right);
    TPatternCellView v;
    v.Kind = Hatch ? TPatternCellView::HatchSample : TPatternCellView::LineSample;
    v.Sample = s;
    return v;
}

}  // namespace

TPatternCellEditor PatternCellEditor(uint8_t Type, int Column) {
    const std::string cap = CaptionOf(Type, Column);
    // This test has to come first: the switch returns editors by position and does not look at the
    // caption again.
    if (cap.empty()) return TPatternCellEditor::None;
    using E = TPatternCellEditor;
    switch (Column) {
        case 1: return E::Display;
        case 2:
            if (!Is(Type, {7, 8, 30})) return E::LineType;
            break;
        case 4:
            if (Is(Type, {1, 23, 26, 29})) return E::InvertedYesNo;
            if (Type == 18) return E::Hatch;
            if (Type == 21) return E::YesNo;
            break;
        case 5:
            if (Is(Type, {18, 23})) return E::LineType;
            break;
        case 6:
            if (Is(Type, {3, 4})) return E::StopMark;
            if (Is(Type, {5, 12})) return E::LabelType;
            if (Is(Type, {6, 11})) return E::Mark;
            if (Type == 14) return E::OutlineMark;
            break;
        case 7:
            if (Is(Type, {5, 12})) return E::LabelPattern;
            break;
        case 10:
            if (Is(Type, {5, 12})) return E::PositionReference;
            break;
        default: break;
    }
    // Reached when no case above returned, such as column 2 of types 7, 8 and 30; the caption then
    // decides. 位置 may stand anywhere in it to allow a minus sign.
    if (cap == "前文字" || cap == "後文字") return E::Text;
    return cap.find("位置") != std::string::npos ? E::SignedNumber : E::Number;
}

int PatternDropDownWidth(TPatternCellEditor Editor) {
    return Editor == TPatternCellEditor::LineType || Editor == TPatternCellEditor::Hatch ? 100 : 0;
}

std::vector<std::string> PatternDropDownValues(TPatternCellEditor Editor, uint8_t Type,
                                               const std::vector<TDrawTypeName>& Types) {
    using E = TPatternCellEditor;
    switch (Editor) {
        // Types 5 and 12 offer 0 and 1; the others also offer 2, the entry without a button.
        case E::Display: return Range(Is(Type, {5, 12}) ? 1 : 2);
        case E::LineType: return Range(3);
        case E::InvertedYesNo:
        case E::YesNo:
        case E::OutlineMark: return Range(1);
        case E::Hatch: return {"0", "1", "2", "3", "4", "5", "100"};
        case E::StopMark:
        case E::LabelPattern: return Range(3);
        case E::Mark:
        case E::PositionReference: return Range(2);
        case E::LabelType: {
            std::vector<std::string> out;
            // The entries are identifiers, not positions: types with the IDs 3 and 8 give "3" and
            // "8", which TypeName later turns into names.
            for (const TDrawTypeName& t : Types) out.push_back(std::to_string(t.ID));
            return out;
        }
        default: return {};
    }
}

std::string PatternDropDownLabel(TPatternCellEditor Editor, const std::string& Value,
                                 const std::vector<TDrawTypeName>& Types) {
    using E = TPatternCellEditor;
    switch (Editor) {
        case E::Display:
            if (Value == "1") return "あり";
            if (Value == "2") return "ﾎﾞﾀﾝなし";
            return Value.empty() ? "" : " -";
        // The two yes/no tests are mirrored, yet an empty value reads あり in both: it is neither
        // the 1 tested here nor the 0 tested for YesNo.
        case E::InvertedYesNo: return Value == "1" ? "なし" : "あり";
        case E::YesNo: return Value == "0" ? "なし" : "あり";
        case E::StopMark: return Label(DrawEndMarks, Value);
        case E::LabelPattern: return Label(DrawTextPatterns, Value);
        case E::Mark: return Label(DrawCircleMarks, Value);
        case E::OutlineMark: return Label(DrawArrowMarks, Value);
        case E::PositionReference: return Label(DrawReferenceSides, Value);
        case E::LabelType: return TypeName(Types, Value);
        default: return "";
    }
}

TPatternCellView PatternCellView(uint8_t Type, int Column, const std::string& Value,
                                 const std::vector<TDrawTypeName>& Types) {
    using A = TPatternCellView;
    using E = TPatternCellEditor;
    const bool label = Is(Type, {5, 12});
    switch (Column) {
        case 1: {
            std::string t = PatternDropDownLabel(E::Display, Value, Types);
            // The drop-down's dash carries a leading space, which would push it off centre in the
            // cell.
            return TextView(t == " -" ? "-" : t, A::Centre);
        }
        case 2:
            if (Is(Type, {8, 30})) return TextView(Value, A::Right);
            if (Type == 7) break;
            return Value.empty() ? TextView("", A::Right) : SampleView(Value, false);
        case 4:
            if (Is(Type, {1, 23, 26, 29})) return TextView(PatternDropDownLabel(E::InvertedYesNo, Value, Types), A::Centre);
            if (Type == 21) return TextView(PatternDropDownLabel(E::YesNo, Value, Types), A::Centre);
            if (Type == 18) return Value.empty() ? TextView("", A::Right) : SampleView(Value, true);
            break;
        case 5:
            if (Is(Type, {18, 23})) return Value.empty() ? TextView("", A::Right) : SampleView(Value, false);
            break;
        case 6:
            if (Is(Type, {3, 4})) return TextView(PatternDropDownLabel(E::StopMark, Value, Types), A::Centre);
            if (Is(Type, {6, 11})) return TextView(PatternDropDownLabel(E::Mark, Value, Types), A::Centre);
            if (Type == 14) return TextView(PatternDropDownLabel(E::OutlineMark, Value, Types), A::Centre);
            // TypeName would give an empty text for an unknown identifier; the cell falls back to
            // the first type's name instead.
            if (label) {
                // An identifier that no type after the first carries shows the first.
                for (size_t i = 1; i < Types.size(); ++i)
                    if (std::to_string(Types[i].ID) == Value) return TextView(Types[i].Name, A::Left);
                return TextView(Types.empty() ? "" : Types.front().Name, A::Left);
            }
            break;
        case 7:
            if (label) return TextView(PatternDropDownLabel(E::LabelPattern, Value, Types), A::Left);
            break;
        case 10:
            if (label) return TextView(PatternDropDownLabel(E::PositionReference, Value, Types), A::Left);
            break;
        case 8:
        case 9:
            if (label) return TextView(Value, A::Left);
            break;
        default: break;
    }
    return TextView(Value, A::Right);
}

// Checks characters, not a value: an empty text, a lone minus under SignedNumber and a number of
// any length pass. "-12" passes for SignedNumber and fails for Number at its first character.
bool PatternNumberAccepted(TPatternCellEditor Editor, const std::string& Text) {
    if (Editor != TPatternCellEditor::Number && Editor != TPatternCellEditor::SignedNumber) return true;
    size_t i = 0;
    if (Editor == TPatternCellEditor::SignedNumber && !Text.empty() && Text[0] == '-') i = 1;
    for (; i < Text.size(); ++i)
        if (Text[i] < '0' || Text[i] > '9') return false;
    return true;
}

std::string TPatternWidthRule::Moving(int FromColumn, const std::string& FromText, const std::string& ToText) {
    // The remembered text must be read before the next line replaces it. After a click on a cell
    // holding "5" that is then emptied, Moving(3, "", "2") returns "5" and remembers "2" for the
    // next move. Other columns may be left empty.
    const std::string kept = FromColumn == 3 && FromText.empty() ? fRemembered : FromText;
    fRemembered = ToText;
    return kept;
}
