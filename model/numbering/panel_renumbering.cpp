/*
 * Shifts the numbers held in panel and piece names when numbers are inserted or a panel moves. The
 * four functions work alike: each builds a TRenumber from the request, then passes the name of
 * every matching record through its Apply. Names are rewritten one by one in place, so a failure
 * midway leaves the earlier ones changed.
 */
#include "model/numbering/panel_renumbering.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/text/text_helpers.h"
#include "model/generation/insulation_boards.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace {

// Fixes the mode once, in the constructor. The inserted texts are converted there in move mode
// too, so a bad one stops the call before any name changes.
class TRenumber {
public:
    TRenumber(Integer step, const TStringList& inserted, Integer from, Integer to)
        : fStep(step), fInsertMode(from == -1 && to == -1), fDown(from < to), fLo(std::min(from, to)),
          fHi(std::max(from, to)) {
        for (int i = 0; i < inserted.Count(); ++i) fInserted.push_back(StrToInt(inserted[i]));
        std::sort(fInserted.begin(), fInserted.end());
    }

    Integer NewNumber(Integer n) const {
        if (fInsertMode) {
            // Counts against the old number n: with 3 and 5 inserted and Step 1, 2 stays 2, 3
            // becomes 4 and 5 becomes 7.
            const auto k = std::count_if(fInserted.begin(), fInserted.end(), [n](Integer v) { return v <= n; });
            return n + fStep * static_cast<Integer>(k);
        }
        if (n < fLo || n > fHi) return n;
        // From 2 to 5 turns 2, 3, 4, 5 into 1, 2, 3, 4, and from 5 to 2 turns them into 3, 4, 5,
        // 6. Equal ends raise that single number by one. Step plays no part here.
        return fDown ? n - 1 : n + 1;
    }

    // The name's number (after Filter) renumbered; false for an empty name.
    template <size_t N>
    bool Apply(TText<N>& name, bool lettersRemoved = false) const {
        const std::string text = name.str();
        if (text.empty()) return false;
        const Integer n = StrToInt(lettersRemoved ? RemoveLetters(text) : text);
        // Writes the bare number, so letters and leading zeros are lost: 007 raised by one becomes
        // 8.
        name.set(std::to_string(NewNumber(n)));
        return true;
    }

private:
    Integer fStep;
    bool fInsertMode;
    bool fDown;
    Integer fLo, fHi;
    std::vector<Integer> fInserted;
};

}  // namespace

void RenumberFloorPanels(BuildingModel& Building, Byte Level, Integer Step, const TStringList& Inserted, Integer From,
                         Integer To) {
    const TRenumber r(Step, Inserted, From, To);
    for (int32_t i = 1; i <= Building.Floors.Count(); ++i) {
        if (Building.Floors[i].Floor != Level) continue;
        TText<100> name = Building.Floors[i].Name;
        if (r.Apply(name)) Building.Floors[i].Name = name;
    }
}

void RenumberRoofPanels(BuildingModel& Building, Byte Kind, Word Face, Byte Level, Integer Step,
                        const TStringList& Inserted, Integer From, Integer To) {
    const TRenumber r(Step, Inserted, From, To);
    for (int32_t i = 1; i <= Building.Ropl.Count(); ++i) {
        const TRoplRec rec = Building.Ropl[i];
        // Kind, face and level must all match; panels on other faces keep their numbers.
        if (rec.Kind != Kind || rec.FaceNo != Face || rec.Floor != Level) continue;
        TText<20> name = rec.Name;
        if (r.Apply(name)) Building.Ropl[i].Name = name;
    }
}

void RenumberInsulationPieces(BuildingModel& Building, Byte Storey, Byte PieceKind, Integer Step,
                              const TStringList& Inserted, Integer From, Integer To) {
    const TRenumber r(Step, Inserted, From, To);
    TList_DanNet& list = Building.Lists.DanNet;
    for (int32_t i = 0; i < list.Count(); ++i) {
        TDanNet& p = list.GetItem(i);
        if (p.Storey == Storey && p.PieceKind == PieceKind) r.Apply(p.Name, true);
    }
    // Runs after the first pass, when every matching piece has its new number. DanNetText is
    // called once per group, with the list index of the group's first matching piece. Pieces with
    // Group -1 are passed over and keep the bare number.
    std::vector<Integer> named;
    for (int32_t i = 0; i < list.Count(); ++i) {
        const TDanNet& p = list.GetItem(i);
        if (p.Group == -1 || p.Storey != Storey || p.PieceKind != PieceKind) continue;
        if (std::find(named.begin(), named.end(), p.Group) != named.end()) continue;
        named.push_back(p.Group);
        DanNetText(Building, i);
    }
}

void RenumberBoardPieces(BuildingModel& Building, Byte Storey, Byte PieceKind, Integer Step,
                         const TStringList& Inserted, Integer From, Integer To) {
    const TRenumber r(Step, Inserted, From, To);
    TList_Gohan& list = Building.Lists.Gohan;
    for (int32_t i = 0; i < list.Count(); ++i) {
        TGohan& p = list.GetItem(i);
        // Letters are not removed here, unlike for insulation pieces, so a non-empty name has to
        // be a plain integer.
        if (p.Storey == Storey && p.PieceKind == PieceKind) r.Apply(p.Name);
    }
}
