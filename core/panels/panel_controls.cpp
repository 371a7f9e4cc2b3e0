#include "core/panels/panel_controls.h"

#include "platform/exceptions.h"

TPanelControl& TPanelPage::Add(TPanelControlKind Kind, std::string_view Name, std::string_view Caption) {
    TPanelControl c;
    c.Kind = Kind;
    c.Name = std::string(Name);
    c.Caption = std::string(Caption);
    c.Row = CurrentRow;
    c.Parent = CurrentParent;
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
    TPanelControl& r = (*this)[Name];
    for (TPanelControl& c : fControls)
        if (c.Kind == TPanelControlKind::Radio && c.RadioGroup == r.RadioGroup) c.Checked = false;
    r.Checked = true;
}

bool TPanelPage::Inside(const TPanelControl& C, std::string_view Container) const {
    // Parents are looked up by name; a chain longer than the page is a loop.
    const TPanelControl* c = &C;
    for (size_t depth = 0; depth < fControls.size() && !c->Parent.empty(); ++depth) {
        if (c->Parent == Container) return true;
        auto it = fIndex.find(c->Parent);
        if (it == fIndex.end()) return false;
        c = &fControls[it->second];
    }
    return false;
}
