#include "roof/commands/roof_command_support.h"

#include <vector>

#include "platform/exceptions.h"

TPF301Reader& RoofParameterPanel(TEditorServices& F) {
    TPF301Reader* p = F.Panel();
    if (!p) throw Exception("TPF301のｲﾝｽﾀﾝｽが無い");
    return *p;
}

TPanelCall RoofPanelCallAt(TEditorServices& F, const std::string& Caption, bool Silent) {
    TPanelCall call;
    call.Caption = Caption;
    call.Silent = Silent;
    const TPoint at = F.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    return call;
}

void OfferRoofCandidates(TEditorServices& F, const TStringList& List) {
    std::vector<TCandidate> entries;
    for (int k = 0; k < List.Count(); ++k) entries.push_back({List.Strings(k), static_cast<int32_t>(List.Objects(k))});
    F.ShowCandidateMenu(entries, true);
}
