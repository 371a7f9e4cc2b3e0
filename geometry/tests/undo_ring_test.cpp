/*
 * Takes TQUndo through pushes, undos, redos and a change of size, and checks position, counters
 * and events. The ring hands out slot numbers through OnSave and OnLoad, and its owner does the
 * saving and loading. A Count of N goes with N + 1 slots, because N steps back need the present
 * state kept as well.
 */
#include "geometry/undo_ring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the events the ring fires: "S0" saved slot 0, "L5" loaded slot 5, "C" changed.
struct Log {
    std::vector<std::string> Events;
    // The handlers point to this Log, which the tests destroy before the ring, so nothing that
    // fires at the end of the ring may be bound here.
    void Bind(TQUndo& U) {
        U.OnSave = [this](TQUndo*, int32_t i) { Events.push_back("S" + std::to_string(i)); };
        U.OnLoad = [this](TQUndo*, int32_t i) { Events.push_back("L" + std::to_string(i)); };
        U.OnChange = [this](TQUndo*) { Events.push_back("C"); };
    }
};

TEST(UndoRing, PushesFillTheRingAndThenOverwriteTheOldestSlot) {
    TQUndo u;
    Log log;
    log.Bind(u);
    EXPECT_EQ(u.Count(), 5);
    EXPECT_EQ(u.Position(), -1);
    u.Push();
    EXPECT_EQ(u.Position(), 0);
    // The first push just records the present state; there is nothing before it to return to.
    EXPECT_FALSE(u.CanUndo());
    EXPECT_EQ(u.UndoCount, 0);
    for (int i = 0; i < 5; ++i) u.Push();
    EXPECT_EQ(u.Position(), 5);
    EXPECT_EQ(u.UndoCount, 5);
    // The seventh push finds slots 0 to 5 full and wraps round to slot 0, so the number of steps
    // back stays 5.
    u.Push();
    EXPECT_EQ(u.Position(), 0);
    EXPECT_EQ(u.UndoCount, 5);
    EXPECT_EQ(log.Events.back(), "C");
    // The slot is saved before the change is announced.
    EXPECT_EQ(log.Events[log.Events.size() - 2], "S0");
}

TEST(UndoRing, UndoAndRedoWrapAroundTheRing) {
    TQUndo u;
    Log log;
    log.Bind(u);
    for (int i = 0; i < 7; ++i) u.Push();  // position 0, five steps back
    log.Events.clear();
    u.Undo();
    EXPECT_EQ(u.Position(), 5);
    EXPECT_EQ(log.Events, (std::vector<std::string>{"L5", "C"}));
    EXPECT_TRUE(u.CanRedo());
    u.Redo();
    EXPECT_EQ(u.Position(), 0);
    EXPECT_FALSE(u.CanRedo());
    u.Redo();  // nothing to redo
    EXPECT_EQ(u.Position(), 0);
}

TEST(UndoRing, APushAfterUndosDropsTheRedoBranch) {
    TQUndo u;
    Log log;
    log.Bind(u);
    for (int i = 0; i < 4; ++i) u.Push();  // slots 0..3
    u.Undo();
    u.Undo();
    EXPECT_EQ(u.Position(), 1);
    EXPECT_EQ(u.RedoCount, 2);
    log.Events.clear();
    // From position 1 the push overwrites slot 2 and gives up slot 3, leaving slots 0 and 1 to go
    // back to.
    u.Push();
    EXPECT_EQ(log.Events.front(), "S2");
    EXPECT_EQ(u.RedoCount, 0);
    EXPECT_EQ(u.UndoCount, 2);
    EXPECT_FALSE(u.CanRedo());
}

TEST(UndoRing, ResetAndCount) {
    TQUndo u;
    Log log;
    log.Bind(u);
    u.Undo();  // empty: nothing fires
    EXPECT_TRUE(log.Events.empty());
    u.Push();
    u.Push();
    u.SetCount(5);  // same value: history kept
    EXPECT_EQ(u.Position(), 1);
    u.SetCount(3);
    // A new size discards the history and returns position and counters to -1, as for a fresh
    // ring.
    EXPECT_EQ(u.Position(), -1);
    EXPECT_EQ(u.UndoCount, -1);
    EXPECT_EQ(u.RedoCount, -1);
    for (int i = 0; i < 5; ++i) u.Push();
    EXPECT_EQ(u.Position(), 0);  // ring of 4 slots
    EXPECT_EQ(u.UndoCount, 3);
}

TEST(UndoRing, InitializeAndFinalizeEvents) {
    int init = 0, fin = 0;
    {
        TQUndo u;
        u.OnInitialize = [&](TQUndo*) { ++init; };
        u.OnFinalize = [&](TQUndo*) { ++fin; };
        // Handlers can be set only after construction, so the start event waits for this call; the
        // end event comes when the block closes.
        u.Loaded();
    }
    EXPECT_EQ(init, 1);
    EXPECT_EQ(fin, 1);
}

}  // namespace
