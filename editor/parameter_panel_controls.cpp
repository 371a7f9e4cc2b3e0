/*
 * Keeps the controls of a page in declaration order and finds them by name through an index of
 * positions.
 */
#include "editor/parameter_panel_controls.h"

#include "platform/exceptions.h"

TPanelControl& TPanelPage::Add(TPanelControlKind Kind, std::string_view Name, std::string_view Caption) {
    TPanelControl c;
    c.Kind = Kind;
    c.Name = std::string(Name);
    c.Caption = std::string(Caption);
    c.Row = CurrentRow;
    // Taken before the push, the size is the new control's own position; a repeated name makes the
    // index point at the later control.
    fIndex[c.Name] = fControls.size();
    fControls.push_back(std::move(c));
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
    // Looked up first, so an unknown name throws before the group is cleared.
    TPanelControl& r = (*this)[Name];
    for (TPanelControl& c : fControls)
        if (c.Kind == TPanelControlKind::Radio && c.RadioGroup == r.RadioGroup) c.Checked = false;
    r.Checked = true;
}
