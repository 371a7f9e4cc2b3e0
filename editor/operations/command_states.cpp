/*
 * Carries a command's state from its operation code to the places that show it. Menu entries hold
 * their operation in Tag, so entries are found by recursive descent, while the direct-command
 * buttons come from the operation table. ApplyCommandState changes the entries itself but only
 * returns the operations whose buttons follow, leaving those to its caller.
 */
#include "editor/operations/command_states.h"

#include <algorithm>
#include <string>

#include "core/shapes/paper_layout.h"
#include "editor/operations/operation_table.h"
#include "platform/menus.h"

std::vector<TDirectCommand> DirectCommands() {
    std::vector<TDirectCommand> out;
    for (int i = 0; i < cOpeTypeCount; ++i) {
        const TOperationDescriptor& d = OperationDescriptor(static_cast<TOpeType>(i));
        if (d.Button.Hint) out.push_back({d.Op, d.Button.Hint, d.Button.Bitmap});
    }
    return out;
}

namespace {

void OpsBelow(const TMenuItem& Parent, std::vector<TOpeType>& Out) {
    for (int i = 0; i < Parent.Count(); ++i) {
        const TMenuItem* m = Parent.Items(i);
        Out.push_back(static_cast<TOpeType>(m->Tag));
        OpsBelow(*m, Out);
    }
}

// Descends below a match too, so a nested entry with the same Op is also set; operations under it
// then appear in Out more than once. Hidden entries are visited as well, otherwise they could not
// be shown again.
void Walk(TMenuItem& Parent, int Mode, TOpeType Op, bool Value, std::vector<TOpeType>& Out) {
    for (int i = 0; i < Parent.Count(); ++i) {
        TMenuItem* m = Parent.Items(i);
        if (m->Tag == Op) {
            if (Mode == 1) m->Enabled = Value;
            else m->Visible = Value;
            OpsBelow(*m, Out);
        }
        Walk(*m, Mode, Op, Value, Out);
    }
}

}  // namespace

bool MenuCarriesOperation(const TMenuItem& Parent, TOpeType Op) {
    for (int i = 0; i < Parent.Count(); ++i) {
        const TMenuItem* m = Parent.Items(i);
        // A hidden entry takes its whole subtree out of the search, even children whose own
        // Visible is set.
        if (!m->Visible) continue;
        if (m->Tag == Op || MenuCarriesOperation(*m, Op)) return true;
    }
    return false;
}

std::vector<TOpeType> DirectCommandsOfMenu(const TMenuItem& Root) {
    std::vector<TOpeType> ops;
    for (const TDirectCommand& d : DirectCommands())
        if (MenuCarriesOperation(Root, d.Op)) ops.push_back(d.Op);
    return ops;
}

std::vector<TOpeType> ApplyCommandState(TMenuItem& Root, int Mode, TOpeType Op, bool Value) {
    std::vector<TOpeType> buttons;
    Walk(Root, Mode, Op, Value, buttons);
    // Op is added even when no entry carries it, so the answer is never empty.
    buttons.push_back(Op);
    return buttons;
}

std::vector<TCommandState> StartupCommandStates(const TProcessEnv& Env) {
    bool used = false;
    for (int i = 0; i < TProcessEnv::cKinds; ++i) {
        const std::string name = DrawingKindSections[static_cast<size_t>(i)];
        for (const char* k : {"隅木加工図", "谷木加工図", "垂木加工図", "破風加工図", "鼻隠し加工図"})
            if (name == k && Env.GetPaper(i).Used) used = true;
    }
    return {{0, cOpDXFOut, false}, {0, cOpPDFOut, true}, {0, cOpZumen_SingleH, used},
            {0, cOpTmpl, false},   {0, cOpDtld, false},  {0, cOpGrid, false},
            {0, cOpGridInp, true}};
}

int ButtonPanelSlots(const TMenuItem& Root) {
    auto longest = [](const auto& Self, const TMenuItem& P) -> int {
        int n = P.Count();
        // With three entries at the top and five below one of them, the longest level is 5 and the
        // result 6.
        for (int i = 0; i < P.Count(); ++i) n = std::max(n, Self(Self, *P.Items(i)));
        return n;
    };
    return longest(longest, Root) + 1;
}
