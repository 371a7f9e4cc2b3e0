#pragma once

// The generic control model of the parameter panels: every control of a page
// is one record keyed by its name; the view builds a widget per record that
// has one and binds it by name. Controls hidden for good carry values all
// the same (they have no widget).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/masters/material_combos.h"

enum class TPanelControlKind : uint8_t {
    Label,
    Edit,
    Combo,       // drop-down list
    EditCombo,   // editable drop-down (typed sizes)
    Check,
    Radio,
    UpDown,
    Grid,
    SpeedButton,
    Group,       // a titled box; its controls follow it
    Swatch,      // a colour swatch; a click picks its colour
    Image,       // a picture, empty when its file is missing
    Toggle,      // a button that stays down, showing its picture
    CheckList,   // lines with a check box each (Combo.Items, ItemsChecked)
};

struct TPanelControl {
    TPanelControlKind Kind = TPanelControlKind::Label;
    std::string Name;
    std::string Caption;
    // Edits and up-downs: the text; combos: the lines, selection and text.
    std::string Text;
    TComboState Combo;
    std::string NotSelectedText;  // shown greyed while nothing is selected
    bool Checked = false;         // check, radio, speed button down
    bool Grayed = false;          // check boxes: neither on nor off
    std::vector<bool> ItemsChecked;  // check lists: one per line
    std::string RadioGroup;       // radios of one group exclude each other
    int32_t Tag = 0;
    uint32_t Color = 0;           // colour swatches, 0x00BBGGRR
    bool Enabled = true;
    bool Visible = true;
    bool HiddenForGood = false;   // never gets a widget
    bool MasterList = false;      // emptied when the masters are reloaded
    std::string Hint;
    bool ShowHint = false;
    // Grid cells, row-major.
    int Rows = 0, Cols = 0;
    std::vector<std::string> Cells;
    // Grid columns whose cells hold master codes: the code editor's tag of
    // each column (GridCodeName), 0 for plain text.
    std::vector<int> ColumnTags;
    std::string Parent;           // the group or panel holding it; empty: the page
    std::string Picture;          // the picture file shown; empty: none
    // Layout: row within the page and width in pixels (design sizes).
    int Row = 0;
    int Width = 0;
    // Labels placed over a picture: their point on it; -1 when laid out by row.
    int X = -1, Y = -1;
};

class TPanelPage {
public:
    TPanelPage() = default;
    TPanelPage(int Index, std::string Caption, std::string PanelName)
        : Index(Index), Caption(std::move(Caption)), PanelName(std::move(PanelName)) {}

    int Index = 0;
    std::string Caption;
    std::string PanelName;  // empty: page 0, no panel
    bool Shown = true;      // false: the page has no reader and is never shown
    int Width = 340, Height = 200;

    TPanelControl& Add(TPanelControlKind Kind, std::string_view Name, std::string_view Caption = {});
    bool Has(std::string_view Name) const { return fIndex.count(std::string(Name)) != 0; }
    // An unknown name raises EListError naming it.
    TPanelControl& operator[](std::string_view Name);
    const TPanelControl& operator[](std::string_view Name) const;
    std::vector<TPanelControl>& Controls() { return fControls; }
    const std::vector<TPanelControl>& Controls() const { return fControls; }
    // Checks a radio and clears the others of its group.
    void CheckRadio(std::string_view Name);
    // True when the control lies inside Container, at any depth.
    bool Inside(const TPanelControl& C, std::string_view Container) const;
    // The next layout row for Add.
    int CurrentRow = 0;
    // The container Add puts new controls in.
    std::string CurrentParent;

private:
    std::vector<TPanelControl> fControls;
    std::map<std::string, size_t, std::less<>> fIndex;
};

// Tag of the first checked radio of a group; Default when none.
inline int32_t CheckedTag(const TPanelPage& P, std::string_view Group, int32_t Default) {
    for (const TPanelControl& c : P.Controls())
        if (c.Kind == TPanelControlKind::Radio && c.RadioGroup == Group && c.Checked) return c.Tag;
    return Default;
}

inline void CheckTag(TPanelPage& P, std::string_view Group, int32_t Tag) {
    for (TPanelControl& c : P.Controls())
        if (c.Kind == TPanelControlKind::Radio && c.RadioGroup == Group) c.Checked = c.Tag == Tag;
}

// A change page's stored value in its radio group: a value no radio carries
// checks none and is said on the group's radios, so that
// CheckedTag(P, Group, stored value) reads it back until a radio is chosen.
// Said, when given, words what is kept instead of its number.
inline void ShowStoredTag(TPanelPage& P, std::string_view Group, int32_t Tag, std::string_view Said = {}) {
    CheckTag(P, Group, Tag);
    bool carried = false;  // not CheckedTag's answer: -1 may be stored too
    for (const TPanelControl& c : P.Controls())
        if (c.Kind == TPanelControlKind::Radio && c.RadioGroup == Group && c.Checked) carried = true;
    const std::string said = carried      ? std::string()
                             : Said.empty() ? "番号" + std::to_string(Tag) + "（一覧にない番号です）"
                                            : std::string(Said);
    for (TPanelControl& c : P.Controls())
        if (c.Kind == TPanelControlKind::Radio && c.RadioGroup == Group) {
            c.Hint = said;
            c.ShowHint = true;
        }
}

// A radio chosen: the words said for the group's stored value go.
inline void ForgetStoredTag(TPanelPage& P, std::string_view Radio) {
    const std::string group = P[Radio].RadioGroup;
    for (TPanelControl& c : P.Controls())
        if (c.Kind == TPanelControlKind::Radio && c.RadioGroup == group) c.Hint.clear();
}

// The names of stored size rows that a panel's change pages show in a combo
// with no line chosen, where the member's kind lists no such line: what the
// member holds, not a size the user typed, so OK registers no master row for
// them while the combo still shows them.
class TShownNames {
public:
    void Note(uint8_t Page, std::string_view Combo, std::string_view Text);
    void Forget(uint8_t Page, std::string_view Combo);
    void ForgetPage(uint8_t Page);
    bool Shows(const TPanelPage& P, uint8_t Page, std::string_view Combo) const;

private:
    std::map<std::pair<uint8_t, std::string>, std::string, std::less<>> fNames;
};

// The stored codes a panel's change pages show in combos filled from a
// master. A code no line carries shows blank, said in the combo as
// 「番号N（一覧にない番号です）」, and is kept: read back it comes back
// unchanged until a line is chosen or the combo cleared, instead of -1
// over the stored code. -1 is "none" and no number a list lacks.
class TStoredCodes {
public:
    // Lines before FirstLine (a "手入力" line 0 whose object is 0) carry no code.
    void Show(TPanelPage& P, uint8_t Page, std::string_view Combo, int32_t Code, int FirstLine = 0);
    // The chosen line's object; with none the kept code, else -1.
    int32_t Of(const TPanelPage& P, uint8_t Page, std::string_view Combo) const;
    // A line chosen or the combo cleared: the kept code and its words go.
    void Forget(TPanelPage& P, uint8_t Page, std::string_view Combo);
    // A showing's start: what the page's last showing kept goes.
    void ForgetPage(TPanelPage& P, uint8_t Page);
    // After the page's fill: each kept code said in its blank combo.
    void SayPage(TPanelPage& P, uint8_t Page);
    // A stored size (or a material) the page cannot show: the combo goes
    // blank and keeps Code with the Length stored beside it.
    void Keep(TPanelPage& P, uint8_t Page, std::string_view Combo, int32_t Code, double Length = 0);
    // With no line chosen and a code kept: true, with that code and length.
    bool Kept(const TPanelPage& P, uint8_t Page, std::string_view Combo, int32_t& Code, double& Length) const;

private:
    // A kept code, and for a size the length stored beside it (else 0).
    struct TKept {
        int32_t Code = -1;
        double Length = 0;
    };
    std::map<std::pair<uint8_t, std::string>, TKept, std::less<>> fKept;
};
