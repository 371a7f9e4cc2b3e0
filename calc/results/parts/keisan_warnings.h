#pragma once

// Warnings of the last calculation run: a code into the fixed message table,
// the element, storey, prefix, detail and highlight. Not saved with the results.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/results/basics/keisan_warning_codes.h"

enum TKeisanWarningKind : uint8_t { kWarningFailed = 0, kWarningNotice = 1, kWarningMissingInput = 2 };

struct TKeisanWarningEntry {
    uint8_t Kind;         // TKeisanWarningKind
    const char* Message;  // CP932
};

// The table row of a code 0..cKeisanWarningCount - 1; ERangeError otherwise.
const TKeisanWarningEntry& KeisanWarningEntry(int32_t Code);
// The mark the warning list shows for a kind ("【ＮＧ】" for a failed check).
std::string KeisanWarningMark(uint8_t Kind);

class TKeisanWarning {
public:
    int16_t Code = 0;
    int32_t ElementId = -1;
    int32_t LocateId = -1;
    uint8_t Storey = 0;
    std::string Prefix;
    std::string Detail;
    uint8_t Highlight = 0;

    bool Is(TCalcWarning W) const { return Code == WarningCode(W); }
};

class TList_KeisanWarning {
public:
    int32_t Count() const { return static_cast<int32_t>(fItems.size()); }
    TKeisanWarning* GetItem(int32_t Index) const;
    // A locate id of -1 takes the element id. Returns the new index.
    int32_t AddWarning(TCalcWarning W, int32_t ElementId, uint8_t Storey, std::string_view Prefix,
                       std::string_view Detail, uint8_t Highlight, int32_t LocateId) {
        return AddWarning(WarningCode(W), ElementId, Storey, Prefix, Detail, Highlight, LocateId);
    }
    // By the code itself, for a warning copied or compared by its number.
    int32_t AddWarning(int16_t Code, int32_t ElementId, uint8_t Storey, std::string_view Prefix,
                       std::string_view Detail, uint8_t Highlight, int32_t LocateId);
    int32_t IndexOfCode(TCalcWarning W) const { return IndexOfCode(WarningCode(W)); }
    int32_t IndexOfCode(int16_t Code) const;
    void Delete(int32_t Index);
    void Clear() { fItems.clear(); }

private:
    std::vector<std::unique_ptr<TKeisanWarning>> fItems;
};

// A master or machine-environment table the run reads has no rows: the
// warning names it in its detail, once per run for each name, so the
// results that follow are not taken for ones computed from real values.
// It names an element of the lowest storey that reads the table.
void WarnEmptyMaster(TList_KeisanWarning& List, std::string_view Name, int32_t ElementId, uint8_t Storey);
