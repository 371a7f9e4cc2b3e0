#include "dialogs/usage_list_model.h"

#include <algorithm>
#include <memory>

void ApplyUsageButton(int Tag, const std::vector<TUsageLine>& Candidates, std::vector<TUsageLine>& Chosen) {
    switch (Tag) {
        case 1:
            std::erase_if(Chosen, [](const TUsageLine& l) { return l.Selected; });
            break;
        case 2:
            Chosen.clear();
            break;
        case 3:
            for (const TUsageLine& c : Candidates) {
                if (!c.Selected) continue;
                const bool held =
                    std::any_of(Chosen.begin(), Chosen.end(), [&](const TUsageLine& l) { return l.Name == c.Name; });
                if (!held) Chosen.push_back({c.Code, c.Name, true, false});
            }
            break;
        case 4:
            Chosen.clear();
            for (const TUsageLine& c : Candidates) Chosen.push_back({c.Code, c.Name, true, false});
            break;
        default:
            break;
    }
}

std::vector<TUsageLine> UsageLinesOf(const TList_UseData& List) {
    std::vector<TUsageLine> lines;
    for (int i = 0; i < List.Count(); ++i) {
        const TUseData& u = *List.Get(i);
        lines.push_back({u.Code, u.Name, u.Usage == 1, false});
    }
    return lines;
}

void StoreUsageLines(const std::vector<TUsageLine>& Chosen, bool CheckMode, TList_UseData& List) {
    List.Clear();
    for (const TUsageLine& l : Chosen) {
        const Byte usage = CheckMode ? (l.Checked ? 1 : 2) : 1;
        List.Add(std::make_unique<TUseData>(l.Code, usage, l.Name));
    }
}
