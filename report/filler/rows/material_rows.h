#pragma once

// What the used-material tables share: a material row being collected, the
// exchange sort some kinds put their rows through before they reach the
// table, and the name of a joint made of its fasteners.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "report/tables/row_list.h"

class BuildingModel;
class TStatement_Work;

struct TMaterialRow {
    TRowTexts<4> Texts;
    uint8_t Kind = 1;
    int32_t Number = 1;
    TRowValues<24> Values{};
    // Value1 .. Value24 by the number in their name.
    double& V(int K) { return Values.at(static_cast<size_t>(K - 1)); }
    double V(int K) const { return Values.at(static_cast<size_t>(K - 1)); }
};

void AddMaterialRow(TStatement_Work& Work, const TMaterialRow& Row);

// Rows held apart until the table takes them: one list, or a pair of lists
// (long-term rows first, their short-term rows second).
class TMaterialSorter {
public:
    using TKey = std::function<double(const TMaterialRow& First, const TMaterialRow* Second)>;

    void Add(const TMaterialRow& Row) { fFirst.push_back(Row); }
    void AddPair(const TMaterialRow& LongTerm, const TMaterialRow& ShortTerm) {
        fFirst.push_back(LongTerm);
        fSecond.push_back(ShortTerm);
    }
    // The plain exchange sort: a later row moves up when its key is smaller
    // by more than 1e-4, or, with ByName, equal and its Text1 earlier in
    // label order; a pair moves as one. The order of equal keys is the one
    // this sort gives, which the printed tables have always shown.
    void Sort(const TKey& Key, bool ByName);
    // Appends the rows (pairs as long-term then short-term row).
    void CopyTo(TStatement_Work& Work) const;

private:
    std::vector<TMaterialRow> fFirst, fSecond;
};

// A fastener group of a joint: how many it holds and the name of the first.
struct TFastenerGroup {
    int Count = 0;
    std::string FirstName;
};

// The joint name (none for code 0; the joint shape names are indexed with
// the code's low 7 bits, so a damaged code gives no name rather than ending
// the report), then "＋" and the first name of each group that holds
// fasteners, "×" and the count in full-width digits when it holds several.
std::string FastenerJointName(const BuildingModel& Building, int32_t JointCode, std::span<const TFastenerGroup> Groups);
bool HasFasteners(std::span<const TFastenerGroup> Groups);
// Hardware chosen from the metal master: the joint code's low byte is 1.
bool IsMasterHardware(int32_t JointCode);
