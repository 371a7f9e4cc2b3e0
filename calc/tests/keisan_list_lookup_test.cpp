/*
 * Checks that the look-ups of several result lists by id answer exactly what a plain front-to-back
 * scan answers, while the lists are added to, reordered, cut down, reloaded, sorted and cleared.
 * Expected positions are not written as constants for the most part: a template scan over the same
 * list computes them, so a test need not know the order a sort produces. The room test drives one
 * list through a sequence of steps, each starting from what the step before left. The last test
 * covers the opposite case, where an entry's key is altered behind the list's back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/results/records/keisan_colm_joints.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_nvalues.h"
#include "calc/results/records/keisan_rooms.h"
#include "calc/results/records/keisan_section_checks.h"
#include "platform/streams.h"

namespace keisan_list_lookup_test {

namespace {

// What the look-up has to answer: the first entry from the front.
template <class L, class Match>
int32_t LinearPosition(const L& List, Match Matches) {
    for (int32_t i = 0; i < List.Count(); ++i)
        if (Matches(*List.GetItem(i))) return i;
    // The same -1 is expected from the list for an absent id, and for any id once the list is
    // empty.
    return -1;
}

// The id is set before the entry is handed over, since a key must not change once the list may
// have looked it up.
void AddRoom(TList_KeisanRoom& L, int32_t Id) {
    auto r = std::make_unique<TKeisanRoom>(0);
    r->RoomIndex = Id;
    L.Add(std::move(r));
}

// Moves the last entry to Position, as an insert there would leave it.
void MoveLastTo(TList_KeisanRoom& L, int32_t Position) {
    // Swapping neighbours step by step keeps the other entries in their relative order; one direct
    // exchange would not.
    for (int32_t i = L.Count() - 1; i > Position; --i) L.Exchange(i, i - 1);
}

void ExpectEveryIdAsReadThrough(const TList_KeisanRoom& L, const std::string& Step) {
    // The steps use ids 0 to 60, so the range also asks for absent ids on both sides. A failed
    // assertion leaves only this helper, and the remaining steps still run.
    for (int32_t id = -2; id <= 70; ++id)
        ASSERT_EQ(L.IndexOfId(id), LinearPosition(L, [id](const TKeisanRoom& R) { return R.RoomIndex == id; }))
            << Step << ", id " << id;
}

struct TStep {
    std::string Name;
    std::function<void(TList_KeisanRoom&)> Apply;
};

// Long lists keep positions, short ones are read through: the steps cross
// the length at which the list starts keeping them, both ways.
TEST(KeisanListLookup, PositionsMatchAReadThroughAfterEachChange) {
    const std::vector<TStep> steps = {
        {"a few adds with duplicates", [](auto& L) { for (int32_t id : {5, 3, 9, 3, 7}) AddRoom(L, id); }},
        {"adds past the short length", [](auto& L) { for (int32_t id = 0; id < 40; ++id) AddRoom(L, (id * 7) % 31); }},
        {"adds between look-ups", [](auto& L) {
             for (int32_t id : {50, 3, 51, 50}) {
                 // The result is dropped; asking first makes the add meet a list that has just
                 // answered, for absent ids and for duplicates alike.
                 L.IndexOfId(id);
                 AddRoom(L, id);
             }
         }},
        {"insert at the front", [](auto& L) { AddRoom(L, 9); MoveLastTo(L, 0); }},
        {"insert in the middle", [](auto& L) { AddRoom(L, 60); MoveLastTo(L, 20); }},
        {"delete the first of a duplicate", [](auto& L) { L.Delete(L.IndexOfId(9)); }},
        {"delete the last", [](auto& L) { L.Delete(L.Count() - 1); }},
        {"exchange", [](auto& L) { L.Exchange(0, L.Count() - 1); }},
        {"saved and read back", [](auto& L) {
             TMemoryStream s;
             L.SaveToStream(s);
             TMemoryStream back(s.Bytes());
             L.LoadFromStream(cKeisanFileVersion, back);
         }},
        {"deletes down to a short list", [](auto& L) { while (L.Count() > 6) L.Delete(L.Count() / 2); }},
        {"adds past it again", [](auto& L) { for (int32_t id = 20; id < 45; ++id) AddRoom(L, id % 23); }},
        {"clear and refill", [](auto& L) { L.Clear(); for (int32_t id = 0; id < 30; ++id) AddRoom(L, id / 3); }},
        {"clear", [](auto& L) { L.Clear(); }},
    };
    TList_KeisanRoom list;
    for (const TStep& step : steps) {
        step.Apply(list);
        ExpectEveryIdAsReadThrough(list, step.Name);
    }
}

TEST(KeisanListLookup, SortedListsAnswerTheirNewOrder) {
    TList_KeisanNValue values;
    for (int32_t i = 0; i < 30; ++i) {
        auto v = std::make_unique<TKeisanNValue>(0);
        // Gives 29 down to 13, then 29 down to 17 again, so ids 17 to 29 occur twice.
        v->ColumnIndex = 29 - i % 17;
        values.Add(std::move(v));
    }
    const auto expectAsRead = [&values](const char* When) {
        for (int32_t id = 10; id <= 31; ++id)
            EXPECT_EQ(values.IndexOfId(id),
                      LinearPosition(values, [id](const TKeisanNValue& V) { return V.ColumnIndex == id; }))
                << When << ", column " << id;
    };
    // These look-ups also matter for the sort: positions learned here must not be used afterwards.
    expectAsRead("before");
    values.Sort();
    expectAsRead("sorted");

    TList_DSanteiConnect connects;
    const std::vector<std::pair<int32_t, double>> made = {{4, 3.0}, {8, 1.0}, {4, 2.0}, {6, 0.5}};
    for (const auto& [id, pos] : made) {
        auto c = std::make_unique<TDSanteiConnect>(0);
        c->TargetOfsIndex = id;
        c->PosMinus = pos;
        connects.Add(std::move(c));
    }
    EXPECT_EQ(connects.IndexOfId(4), 0);
    connects.Sort();
    for (int32_t id : {4, 6, 8, 5})
        EXPECT_EQ(connects.IndexOfId(id),
                  LinearPosition(connects, [id](const TDSanteiConnect& C) { return C.TargetOfsIndex == id; }))
            << "id " << id;
}

TEST(KeisanListLookup, ColumnJointsAreFoundByColumnAndStorey) {
    TList_ColmJoint joints;
    // 263 is 256 + 7, so a key cut to one byte would confuse it with column 7; the second {7, 1}
    // must stay hidden behind the first.
    std::vector<std::pair<int32_t, uint8_t>> made = {{7, 1}, {7, 2}, {-3, 1}, {263, 1}, {7, 1}, {8, 0}, {-1, 255}};
    for (int32_t c = 0; c < 20; ++c) made.emplace_back(1000 + c, static_cast<uint8_t>(c % 3));
    for (const auto& [ofs, storey] : made) {
        auto j = std::make_unique<TColmJoint>(0);
        j->OfsIndex = ofs;
        j->Storey = storey;
        joints.Add(std::move(j));
    }
    // Negative columns and columns past one byte keep keys of their own.
    for (int32_t ofs : {-3, -1, 0, 7, 8, 263, 9, 1000, 1007, 1019})
        for (uint8_t storey : {0, 1, 2, 255})
            EXPECT_EQ(joints.IndexOfIdAndFlag(ofs, storey), LinearPosition(joints, [&](const TColmJoint& J) {
                          return J.OfsIndex == ofs && J.Storey == storey;
                      })) << ofs << "/" << int(storey);
}

#ifndef NDEBUG
// A key changed after the list looked its entry up would leave the kept
// positions stale; builds with assertions stop there instead of answering.
TEST(KeisanListLookupDeathTest, AKeyChangedAfterALookUpStopsTheRun) {
    // Ids equal positions here, and the first look-up makes the list keep them before the key is
    // changed directly.
    const auto lookedUpThenChanged = [](int32_t Entry, int32_t NewId, int32_t Asked) {
        TList_KeisanRoom list;
        for (int32_t id = 0; id < 20; ++id) AddRoom(list, id);
        list.IndexOfId(0);
        list.GetItem(Entry)->RoomIndex = NewId;
        list.IndexOfId(Asked);
    };
    // An earlier entry given a later one's id; an entry given a new id.
    EXPECT_DEATH(lookedUpThenChanged(2, 9, 9), "kept position 9, read from the front 2");
    // Id 99 was unknown at the first look-up, so nothing is kept for it, though a scan now finds
    // it at entry 4.
    EXPECT_DEATH(lookedUpThenChanged(4, 99, 99), "kept position -1, read from the front 4");
    // The old id is still kept at 4 but no entry carries it any more.
    EXPECT_DEATH(lookedUpThenChanged(4, 99, 4), "kept position 4, read from the front -1");
}
#endif

}  // namespace

}  // namespace keisan_list_lookup_test
