/*
 * Keeps a page's controls in a vector with a name index beside it, and remembers what blank combos
 * stand for. TStoredCodes and TShownNames hold their entries outside the page, keyed by page
 * number and combo name, and look at the combo's current state when asked. For stored codes the
 * order is ForgetPage, then Show or Keep for each combo, then SayPage; Of and Kept read the result
 * back.
 */
#include "core/panels/panel_controls.h"

#include <algorithm>

#include "platform/exceptions.h"

TPanelControl& TPanelPage::Add(TPanelControlKind Kind, std::string_view Name, std::string_view Caption) {
    TPanelControl c;
    c.Kind = Kind;
    c.Name = std::string(Name);
    c.Caption = std::string(Caption);
    c.Row = CurrentRow;
    c.Parent = CurrentParent;
    // The size before push_back is the new record's position. A repeated name moves the index to
    // the later record; the earlier one stays in the list but is no longer found by name.
    fIndex[c.Name] = fControls.size();
    fControls.push_back(std::move(c));
    // A later Add may reallocate the vector, which invalidates this reference and those from
    // operator[].
    return fControls.back();
}

TPanelControl& TPanelPage::operator[](std::string_view Name) {
    auto it = fIndex.find(Name);
    if (it == fIndex.end()) throw EListError("no panel control " + std::string(Name));
    return fControls[it->second];
}

const TPanelControl& TPanelPage::operator[](std::string_view Name) const {
    auto it = fIndex.find(Name);
    if (it == fIndex.end()) throw EListError("no panel control " + std::string(Name));
    return fControls[it->second];
}

void TPanelPage::CheckRadio(std::string_view Name) {
    // Looked up first, so an unknown name raises before any radio is cleared.
    TPanelControl& r = (*this)[Name];
    for (TPanelControl& c : fControls)
        if (c.Kind == TPanelControlKind::Radio && c.RadioGroup == r.RadioGroup) c.Checked = false;
    // Set after the loop, which clears this radio along with its group.
    r.Checked = true;
}

bool TPanelPage::Inside(const TPanelControl& C, std::string_view Container) const {
    // Parents are looked up by name; a chain longer than the page is a loop.
    const TPanelControl* c = &C;
    for (size_t depth = 0; depth < fControls.size() && !c->Parent.empty(); ++depth) {
        // Compared before the lookup, so a container name with no record of its own still matches.
        if (c->Parent == Container) return true;
        auto it = fIndex.find(c->Parent);
        if (it == fIndex.end()) return false;
        c = &fControls[it->second];
    }
    return false;
}

void TStoredCodes::Show(TPanelPage& P, uint8_t Page, std::string_view Combo, int32_t Code, int FirstLine) {
    TComboState& c = P[Combo].Combo;
    int line = -1;
    for (int i = std::max(0, FirstLine); i < c.Items.Count() && line < 0; ++i)
        if (c.Items.Objects(i) == Code) line = i;
    c.Select(line);
    if (line < 0) c.Text.clear();
    // -1 is "none": a blank combo reads it back as it is.
    if (c.ItemIndex < 0 && Code != -1) fKept.insert_or_assign({Page, std::string(Combo)}, TKept{Code, 0});
    else Forget(P, Page, Combo);
}

int32_t TStoredCodes::Of(const TPanelPage& P, uint8_t Page, std::string_view Combo) const {
    const TComboState& c = P[Combo].Combo;
    // A chosen line wins over a kept code, which is not erased here. An index past the last line
    // falls through to the kept code.
    if (c.ItemIndex >= 0 && c.ItemIndex < c.Items.Count()) return static_cast<int32_t>(c.Items.Objects(c.ItemIndex));
    const auto kept = fKept.find(std::pair{Page, std::string(Combo)});
    return kept != fKept.end() ? kept->second.Code : -1;
}

void TStoredCodes::Forget(TPanelPage& P, uint8_t Page, std::string_view Combo) {
    const auto kept = fKept.find(std::pair{Page, std::string(Combo)});
    // With nothing kept, the combo's hint and greyed text are left as they are.
    if (kept == fKept.end()) return;
    // Its words go with it: a later showing of a blank "none" says nothing.
    TPanelControl& c = P[Combo];
    c.NotSelectedText.clear();
    c.Hint.clear();
    fKept.erase(kept);
}

void TShownNames::Note(uint8_t Page, std::string_view Combo, std::string_view Text) {
    fNames.insert_or_assign({Page, std::string(Combo)}, std::string(Text));
}

void TShownNames::Forget(uint8_t Page, std::string_view Combo) { fNames.erase(std::pair{Page, std::string(Combo)}); }

void TShownNames::ForgetPage(uint8_t Page) {
    std::erase_if(fNames, [Page](const auto& Entry) { return Entry.first.first == Page; });
}

bool TShownNames::Shows(const TPanelPage& P, uint8_t Page, std::string_view Combo) const {
    const auto shown = fNames.find(std::pair{Page, std::string(Combo)});
    if (shown == fNames.end()) return false;
    const TComboState& c = P[Combo].Combo;
    // Typing other text ends the match but not the note: the same text typed again matches until
    // Forget or ForgetPage.
    return c.ItemIndex < 0 && c.Text == shown->second;
}

void TStoredCodes::ForgetPage(TPanelPage& P, uint8_t Page) {
    std::erase_if(fKept, [&P, Page](const auto& Kept) {
        if (Kept.first.first != Page) return false;
        // Raises EListError if the page no longer has the combo, so call this while its controls
        // still exist.
        TPanelControl& c = P[Kept.first.second];
        c.NotSelectedText.clear();
        c.Hint.clear();
        return true;
    });
}

void TStoredCodes::SayPage(TPanelPage& P, uint8_t Page) {
    for (const auto& [key, kept] : fKept)
        if (key.first == Page) {
            TPanelControl& c = P[key.second];
            // A kept code 9 reads 番号9（一覧にない番号です）. Show and Keep only store the code, so no words
            // appear until this runs.
            c.NotSelectedText = c.Hint = "番号" + std::to_string(kept.Code) + "（一覧にない番号です）";
        }
}

void TStoredCodes::Keep(TPanelPage& P, uint8_t Page, std::string_view Combo, int32_t Code, double Length) {
    TComboState& c = P[Combo].Combo;
    c.Select(-1);
    c.Text.clear();
    // Unlike Show, this searches no lines and stores even -1, which Kept then reports as true.
    fKept.insert_or_assign({Page, std::string(Combo)}, TKept{Code, Length});
}

bool TStoredCodes::Kept(const TPanelPage& P, uint8_t Page, std::string_view Combo, int32_t& Code,
                        double& Length) const {
    // On false, Code and Length keep the values the caller gave them.
    if (P[Combo].Combo.ItemIndex >= 0) return false;
    const auto kept = fKept.find(std::pair{Page, std::string(Combo)});
    if (kept == fKept.end()) return false;
    Code = kept->second.Code;
    Length = kept->second.Length;
    return true;
}
