/*
 * Turns the rows of the material sheets into combo lines, and a combo's selection back into a row
 * code. Sheet 0 names have the form species?grade. They are either shown whole, with the row code
 * as each line's object, or split over a species and a grade combo that hold text only. The split
 * pair is therefore read back by joining both texts and looking the name up, while lines with
 * objects give their code directly. The grades depend on the species text, so the species must be
 * filled and selected first.
 */
#include "core/masters/material_combos.h"

#include "core/text/text_helpers.h"
#include "platform/sysutils.h"

namespace {

void Parts(std::string_view name, TStringList& parts) { SplitText(name, "?", parts); }

}  // namespace

// An index outside the lines, such as 0 on an empty list, drops the selection but leaves Text as
// it was.
void TComboState::Select(int Index) {
    if (Index < 0 || Index >= Items.Count()) {
        ItemIndex = -1;
        return;
    }
    ItemIndex = Index;
    Text = Items[Index];
}

void TComboState::Clear() {
    Items.Clear();
    ItemIndex = -1;
    Text.clear();
}

void FillMaterialCombos(const TMastSet& Set, int Position, TComboState* Species, TComboState* Width,
                        TComboState* Height, TComboState* Length, TComboState* Grade, int Mode) {
    if (Species) {
        TStringList choices;
        Set.GetSheet(0).FillStrings(Position, choices, Mode);
        Species->Clear();
        // The rows A?1, A?2 and B?1 give the species lines A and B, and with A selected the grades
        // 1 and 2.
        if (Grade) {
            for (int i = 0; i < choices.Count(); ++i) {
                TStringList p;
                Parts(choices[i], p);
                std::string first = p.Count() > 0 ? p[0] : std::string();
                bool held = false;
                for (int k = 0; k < Species->Items.Count() && !held; ++k) held = Species->Items[k] == first;
                if (!held) Species->Items.Add(first);
            }
            Species->Select(0);
            // Code -1 asks for no particular grade, so the first one stays selected.
            FillMaterialCombo(Set.GetSheet(0), Position, -1, Species, Grade);
        } else {
            for (int i = 0; i < choices.Count(); ++i)
                Species->Items.AddObject(StringReplace(choices[i], "?", " ", rfReplaceAll), choices.Objects(i));
            Species->Select(0);
        }
    }
    TComboState* sized[3] = {Width, Height, Length};
    for (int s = 0; s < 3; ++s) {
        if (!sized[s]) continue;
        sized[s]->Clear();
        Set.GetSheet(s + 1).FillStrings(Position, sized[s]->Items, Mode);
        sized[s]->Select(0);
    }
}

void FillMaterialCombo(const TMastSheet& Sheet, int Position, double Code, TComboState* Species, TComboState* Grade) {
    if (!Species || !Grade) return;
    Grade->Clear();
    TStringList choices;
    Sheet.FillStrings(Position, choices, 0);
    const std::string species = Trim(Species->Text);
    bool emptyAdded = false;
    for (int i = 0; i < choices.Count(); ++i) {
        TStringList p;
        Parts(choices[i], p);
        if ((p.Count() > 0 ? p[0] : std::string()) != species) continue;
        if (p.Count() > 1) {
            bool held = false;
            for (int k = 0; k < Grade->Items.Count() && !held; ++k) held = Grade->Items[k] == p[1];
            if (!held) Grade->Items.Add(p[1]);
        } else if (!emptyAdded) {
            // Rows named without a grade share one blank line, kept at the top whatever the row
            // order.
            Grade->Items.Insert(0, "");
            emptyAdded = true;
        }
    }
    Grade->Select(0);
    if (Code >= 0) {
        TStringList p;
        Parts(Sheet.GetNameOfCode(Code), p);
        if (p.Count() > 1) {
            int found = -1;
            for (int k = 0; k < Grade->Items.Count() && found < 0; ++k)
                if (Grade->Items[k] == p[1]) found = k;
            // If the code's grade is not among the lines, found is -1 and no grade is selected, so
            // FindMaterialIndex then returns -1.
            Grade->Select(found);
        }
    }
}

namespace {

void SelectCode(TComboState& Combo, bool FallbackToFirst, const TMastSheet* Sheet, double Code) {
    const Int64 code = Round(Code);
    Combo.Select(-1);
    if (code >= 0) {
        for (int i = 0; i < Combo.Items.Count(); ++i)
            if (Combo.Items.Objects(i) == code) {
                Combo.Select(i);
                break;
            }
        // A code without a line in this combo still shows its name, from which QCombo_GetCode can
        // find the code again.
        if (Combo.ItemIndex < 0 && Sheet) Combo.Text = Sheet->GetNameOfCode(Code);
    }
    // The first line, if there is one, replaces even a name just taken from the sheet.
    if (FallbackToFirst && Combo.ItemIndex < 0) Combo.Select(0);
}

}  // namespace

void QCombo_SelectCode(TComboState& Combo, bool FallbackToFirst, const TMastSheet* Sheet, double Code) {
    SelectCode(Combo, FallbackToFirst, Sheet, Code);
}

void ComboBox_SelectCode(TComboState& Combo, bool FallbackToFirst, double Code) {
    SelectCode(Combo, FallbackToFirst, nullptr, Code);
}

Integer QCombo_GetCode(const TComboState& Combo, const TMastSheet* Sheet) {
    if (Combo.ItemIndex >= 0 && Combo.ItemIndex < Combo.Items.Count())
        return static_cast<Integer>(Combo.Items.Objects(Combo.ItemIndex));
    return Sheet ? Sheet->IndexOfName(Combo.Text) : -1;
}

Integer FindMaterialIndex(const TMastSet& Set, const TComboState& Species, const TComboState& Grade) {
    if (Species.ItemIndex < 0 || Grade.ItemIndex < 0) return -1;
    return Set.GetSheet(0).IndexOfName(Species.Text + "?" + Grade.Text);
}
