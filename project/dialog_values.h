#pragma once

// What one control of a dialog holds, kept apart from the widget so the
// dialogs' rules run and test without a display. Texts are CP932.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/types.h"

class TStringList;

struct TComboValues {
    std::vector<std::pair<std::string, Integer>> Items;  // text, object
    int ItemIndex = -1;
    std::string EditText;  // the typed text of an editable combo
    bool Visible = true;
    bool Enabled = true;

    void Clear() {
        Items.clear();
        ItemIndex = -1;
    }
    void Add(std::string_view Text, Integer Object) { Items.emplace_back(std::string(Text), Object); }
    void Assign(const TStringList& Lines);  // texts and objects, selection cleared
    bool Selected() const { return ItemIndex >= 0 && ItemIndex < static_cast<int>(Items.size()); }
    // The selected entry's object, -1 without selection.
    Integer Object() const { return Selected() ? Items[static_cast<size_t>(ItemIndex)].second : -1; }
    // The selected entry's text; "" without selection.
    std::string Text() const { return Selected() ? Items[static_cast<size_t>(ItemIndex)].first : std::string(); }
    int IndexOfObject(Integer Object) const;
    int IndexOfText(std::string_view Text) const;
    // Select the first entry with that object or text; none matching clears
    // the selection. Whether one matched.
    bool SelectObject(Integer Object);
    bool SelectText(std::string_view Text);
};

struct TEditValues {
    std::string Text;
    bool Visible = true;
    bool Enabled = true;
};

struct TCheckValues {
    bool Checked = false;
    bool Visible = true;
    bool Enabled = true;
};

// Strict decimal integer; an empty text is 0. Other texts raise
// EConvertError.
Integer StrToIntOrZero(std::string_view Text);
