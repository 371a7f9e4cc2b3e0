#pragma once

// What a panel page's radio group shows, as the window shows it: the tag of
// its checked radio (-1 when none is checked), the names of the checked
// radios and the words said on the group (every radio of it carries them).

#include <cstdint>
#include <string>
#include <string_view>

#include "core/panels/panel_controls.h"

inline int32_t CheckedRadioTag(const TPanelPage& P, std::string_view Group) { return CheckedTag(P, Group, -1); }

inline std::string CheckedRadioNames(const TPanelPage& P, std::string_view Group) {
    std::string names;
    for (const TPanelControl& c : P.Controls())
        if (c.Kind == TPanelControlKind::Radio && c.RadioGroup == Group && c.Checked) names += c.Name;
    return names;
}

inline std::string SaidOnRadioGroup(const TPanelPage& P, std::string_view Group) {
    std::string said;
    for (const TPanelControl& c : P.Controls())
        if (c.Kind == TPanelControlKind::Radio && c.RadioGroup == Group) said = c.Hint;
    return said;
}
