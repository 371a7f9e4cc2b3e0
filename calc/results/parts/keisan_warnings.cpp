/*
 * Keeps the warnings of a run in the order they were added, finds them by position or code, and
 * merges the warnings about an empty table into one per table name.
 */
#include "calc/results/parts/keisan_warnings.h"

#include "calc/results/basics/keisan_stream.h"

std::string KeisanWarningMark(uint8_t Kind) { return Kind == kWarningFailed ? "【ＮＧ】" : ""; }

// The list keeps ownership. Adding more warnings does not move the object, but Delete on it or
// Clear ends its life.
TKeisanWarning* TList_KeisanWarning::GetItem(int32_t Index) const {
    // With an empty list the upper bound is -1, so no index is in range.
    CheckIndexRange(Index, 0, Count() - 1);
    return fItems[static_cast<size_t>(Index)].get();
}

int32_t TList_KeisanWarning::AddWarning(int16_t Code, int32_t ElementId, uint8_t Storey, std::string_view Prefix,
                                        std::string_view Detail, uint8_t Highlight, int32_t LocateId) {
    auto w = std::make_unique<TKeisanWarning>();
    w->Code = Code;
    w->ElementId = ElementId;
    w->LocateId = LocateId == -1 ? ElementId : LocateId;
    w->Storey = Storey;
    w->Prefix = std::string(Prefix);
    w->Detail = std::string(Detail);
    w->Highlight = Highlight;
    fItems.push_back(std::move(w));
    return Count() - 1;
}

// Gives the first match when a code occurs more than once.
int32_t TList_KeisanWarning::IndexOfCode(int16_t Code) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (fItems[static_cast<size_t>(i)]->Code == Code) return i;
    return -1;
}

void TList_KeisanWarning::Delete(int32_t Index) {
    CheckIndexRange(Index, 0, Count() - 1);
    // Later warnings move down by one, so indices held for them are out of date.
    fItems.erase(fItems.begin() + Index);
}

void WarnEmptyMaster(TList_KeisanWarning& List, std::string_view Name, int32_t ElementId, uint8_t Storey) {
    for (int32_t i = 0; i < List.Count(); ++i) {
        TKeisanWarning& w = *List.GetItem(i);
        // For a table first reported at storey 3, a later call with storey 1 moves the warning to
        // that element, and a call with storey 4 changes nothing.
        if (!w.Is(TCalcWarning::EmptyMaster) || w.Detail != Name) continue;
        // The lowest storey that reads it, whatever order the members come in.
        if (Storey < w.Storey) w.ElementId = w.LocateId = ElementId, w.Storey = Storey;
        return;
    }
    List.AddWarning(TCalcWarning::EmptyMaster, ElementId, Storey, {}, Name, 0, -1);
}
