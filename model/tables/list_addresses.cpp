/*
 * Tests the member addresses held by list items against the span of the element bases and words
 * the first one outside it. The lists are taken in a fixed order, which decides the one reported.
 */
#include "model/tables/list_addresses.h"

#include <array>

#include "model/tables/element_bases.h"
#include "model/tables/object_lists.h"
#include "model/tables/strip_plates.h"

bool MemberAddressInRange(Integer Address) {
    // The lower bound itself passes, the upper one does not.
    return Address >= -kOfsBaseStep && Address < OfsBaseValue(kOfsBaseCount);
}

namespace {

// The words for the first address of the items beyond the bases (a 0 in
// an item's pair stands for none).
template <class L, class F>
std::string FirstRefused(const std::string& What, const L& List, F Addresses) {
    // Items count from 0 here, but the message numbers them from 1.
    for (int32_t i = 0; i < List.Count(); ++i)
        for (const Integer a : Addresses(List.GetItem(i)))
            if (!MemberAddressInRange(a))
                return What + "の" + std::to_string(i + 1) + "件目の部材の番地 " + std::to_string(a) + " は図面にない値です";
    return {};
}

}  // namespace

std::string MemberAddressRefusal(const TModelObjects& Lists, const TList_Tanzaku* Plates) {
    std::string why;
    const auto take = [&why](std::string W) {
        // Later lists are still scanned; their words are dropped once one is held.
        if (why.empty()) why = std::move(W);
    };
    // The 0 only fills up the pair.
    const auto element = [](const auto& Item) { return std::array<Integer, 2>{Item.Element, 0}; };
    take(FirstRefused("下端高さ入力", Lists.InpLowerH, element));
    take(FirstRefused("荷重加減(点)", Lists.AdjstPos, element));
    take(FirstRefused("荷重加減(線)", Lists.AdjstLine, element));
    take(FirstRefused("荷重の流れ", Lists.LoadFlow,
                      [](const TLoadFlow& F) { return std::array<Integer, 2>{F.Member, F.Receiver}; }));
    // A null Plates leaves the strip plates out.
    if (Plates)
        take(FirstRefused("短冊金物", *Plates,
                          [](const TTanzaku& T) { return std::array<Integer, 2>{T.Member1, T.Member2}; }));
    return why;
}
