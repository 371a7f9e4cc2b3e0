/*
 * Turns a run of calls into the control records of one page: each adding call goes through the
 * page's Add, then sets widths, texts, tags or checks on the new record. Position comes from state
 * held in the page, CurrentRow and CurrentParent, so the order of calls is the layout. A returned
 * reference points into the page's vector, so use it before adding the next control.
 */
#pragma once

// Declaring the controls of a panel page row by row.

#include <initializer_list>
#include <string_view>

#include "core/panels/panel_controls.h"

struct TBuilder {
    using K = TPanelControlKind;
    TPanelPage& P;
    TPanelControl& Label(std::string_view Name, std::string_view Caption, int Width = 60) {
        TPanelControl& c = P.Add(K::Label, Name, Caption);
        c.Width = Width;
        return c;
    }
    TPanelControl& Edit(std::string_view Name, std::string_view Text, int Width = 80) {
        TPanelControl& c = P.Add(K::Edit, Name);
        c.Text = std::string(Text);
        c.Width = Width;
        return c;
    }
    // A labelled edit on its own row.
    TPanelControl& Field(std::string_view Label, std::string_view Name, std::string_view Text, int Width = 80) {
        Row();
        // The parameter Label hides the method of that name, hence this->. The caption's record
        // has an empty name, so it can't be told from other unnamed labels by name.
        this->Label("", Label, 110);
        return Edit(Name, Text, Width);
    }
    TPanelControl& Combo(std::string_view Name, int Width = 120, bool Editable = false) {
        TPanelControl& c = P.Add(Editable ? K::EditCombo : K::Combo, Name);
        c.Width = Width;
        return c;
    }
    TPanelControl& Check(std::string_view Name, std::string_view Caption, bool Checked = false) {
        TPanelControl& c = P.Add(K::Check, Name, Caption);
        c.Checked = Checked;
        // Caption.size() counts bytes and the halving drops the remainder: 9 bytes give 20 + 13 *
        // 4 = 72.
        c.Width = 20 + 13 * static_cast<int>(Caption.size() / 2);
        return c;
    }
    TPanelControl& Radio(std::string_view Name, std::string_view Caption, std::string_view Group, int Tag = 0,
                         bool Checked = false) {
        TPanelControl& c = P.Add(K::Radio, Name, Caption);
        c.RadioGroup = std::string(Group);
        c.Tag = Tag;
        c.Checked = Checked;
        c.Width = 24 + 13 * static_cast<int>(Caption.size() / 2);
        return c;
    }
    // A titled box; the controls added after it lie in it up to the next
    // box (a box without a name holds nothing).
    TPanelControl& Group(std::string_view Name, std::string_view Caption) {
        Row();
        // Cleared before Add so that the new box lies on the page, not inside the previous box.
        P.CurrentParent.clear();
        TPanelControl& c = P.Add(K::Group, Name, Caption);
        P.CurrentParent = std::string(Name);
        Row();
        return c;
    }
    TPanelControl& MasterCombo(std::string_view Name, int Width, bool Editable, int Tag) {
        TPanelControl& c = Combo(Name, Width, Editable);
        c.Tag = Tag;
        c.MasterList = true;
        return c;
    }
    // Species, grade, width, height (and thickness) of one member, with its
    // member list button.
    void Member(std::string_view Label, std::string_view Zai, std::string_view Tou, std::string_view W,
                std::string_view H, std::string_view Mast, int Tag = 0, std::string_view T = {}) {
        Row();
        this->Label("", Label, 70);
        MasterCombo(Zai, 93, false, Tag);
        // An empty Tou, T or Mast leaves its control out of the row.
        if (!Tou.empty()) MasterCombo(Tou, 70, false, Tag);
        this->Label("", "Ｗ", 18);
        MasterCombo(W, 60, true, Tag);
        this->Label("", "Ｈ", 18);
        MasterCombo(H, 60, true, Tag);
        if (!T.empty()) {
            this->Label("", "Ｔ", 18);
            MasterCombo(T, 60, true, Tag);
        }
        if (!Mast.empty()) {
            TPanelControl& b = P.Add(K::SpeedButton, Mast, "...");
            b.Tag = Tag;
            b.Width = 24;
        }
    }
    // Row numbers may have gaps: on a fresh page Group puts its box in row 1 and leaves row 2
    // current, and a Field called next moves on to row 3.
    void Row() { ++P.CurrentRow; }
};

// Names the page lacks are skipped, because P[n] would raise EListError for them.
inline void HideForGood(TPanelPage& P, std::initializer_list<const char*> Names) {
    for (const char* n : Names)
        if (P.Has(n)) {
            P[n].HiddenForGood = true;
            P[n].Visible = false;
        }
}

