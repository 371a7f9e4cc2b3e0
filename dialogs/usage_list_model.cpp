/*
 * Turns usage data into display lines and back, without any widgets. One half serves the list
 * dialog: UsageLinesOf reads the entries, ApplyUsageButton edits the lines and StoreUsageLines
 * writes them back. The other half does the same for a sheet row, whose usages are a byte array
 * indexed by member type.
 */
#include "dialogs/usage_list_model.h"

#include <algorithm>
#include <memory>

#include "platform/sysutils.h"

// Chosen is changed in place; a tag outside 1..4 leaves it as it is.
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
                // Lines are compared by name, not by code. Chosen is searched again for each
                // candidate, so two selected candidates of one name add a single line.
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

// The list is rebuilt from nothing. In check mode a ticked and an unticked line give usages 1 and
// 2, in plain mode both give 1.
void StoreUsageLines(const std::vector<TUsageLine>& Chosen, bool CheckMode, TList_UseData& List) {
    List.Clear();
    for (const TUsageLine& l : Chosen) {
        const Byte usage = CheckMode ? (l.Checked ? 1 : 2) : 1;
        List.Add(std::make_unique<TUseData>(l.Code, usage, l.Name));
    }
}

std::vector<TUsageLine> SheetUsageLines(const TMastRec& Rec, const TList_BuzaiType& Types) {
    std::vector<TUsageLine> lines;
    for (int i = 0; i < Types.Count(); ++i) {
        const TBuzaiType& t = *Types.Get(i);
        // The type's Id is the index into the usage bytes, so types outside the array are passed
        // over.
        if (t.Id < 0 || t.Id >= TMastRec::cUsages) continue;
        const Byte u = Rec.Usage[static_cast<size_t>(t.Id)];
        if (u >= 1 && u <= 3) lines.push_back({t.Id, t.Name, u == 1, false});
    }
    return lines;
}

// Types without a line keep byte 0, and of two lines with one code the later counts. The condition
// groups as (Sheet == 0 || Checked) ? 1 : 2.
std::array<Byte, TMastRec::cUsages> SheetUsageBytes(int Sheet, const std::vector<TUsageLine>& Chosen) {
    std::array<Byte, TMastRec::cUsages> bytes{};
    for (const TUsageLine& l : Chosen) {
        if (l.Code < 0 || l.Code >= TMastRec::cUsages) continue;
        bytes[static_cast<size_t>(l.Code)] = Sheet == 0 || l.Checked ? 1 : 2;
    }
    return bytes;
}

// "A" and "B" on sheet 0 give "A?B", and a blank grade gives "A?". Two blanks give "?", which is
// empty once the marks are removed, so the result is empty.
std::string SheetRowName(int Sheet, const std::string& First, const std::string& Grade) {
    const std::string name = Sheet == 0 ? Trim(First) + "?" + Trim(Grade) : Trim(First);
    return StringReplace(name, "?", "", rfReplaceAll).empty() ? std::string() : name;
}
