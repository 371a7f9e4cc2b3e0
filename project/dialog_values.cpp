/*
 * Combo entries are looked up by linear search, and the index found, or -1, becomes the selection.
 */
#include "project/dialog_values.h"

#include "platform/string_list.h"
#include "platform/sysutils.h"

void TComboValues::Assign(const TStringList& Lines) {
    // Typed EditText survives, as Clear resets just entries and selection.
    Clear();
    for (int i = 0; i < Lines.Count(); ++i) Add(Lines[i], static_cast<Integer>(Lines.Objects(i)));
}

int TComboValues::IndexOfObject(Integer Obj) const {
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i].second == Obj) return static_cast<int>(i);
    return -1;
}

int TComboValues::IndexOfText(std::string_view Text) const {
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i].first == Text) return static_cast<int>(i);
    return -1;
}

bool TComboValues::SelectObject(Integer Obj) {
    // With objects 3 and 7, asking for 5 stores -1, dropping the earlier choice.
    ItemIndex = IndexOfObject(Obj);
    return ItemIndex >= 0;
}

bool TComboValues::SelectText(std::string_view Text) {
    ItemIndex = IndexOfText(Text);
    return ItemIndex >= 0;
}

Integer StrToIntOrZero(std::string_view Text) {
    // Caught first because StrToInt raises on an empty text.
    if (Text.empty()) return 0;
    return StrToInt(Text);
}
