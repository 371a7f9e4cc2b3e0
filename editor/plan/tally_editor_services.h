#pragma once

#include <string>

#include "tally/tally_services.h"

// What the tally asks of the editor: the machining number of a member and
// the member information pass, run with a progress window and without
// marking the project modified.
class TEditorTallyServices : public ITallyEditorServices {
public:
    std::string GetMemberNumberText(Integer OfsId) override;
    void UpdateMemberInfo() override;
};
