// The key-press guard over a scripted keyboard state.
#include <gtest/gtest.h>

#include <set>

#include "geometry/key_guard.h"

namespace {

// Stands in for the real keyboard: a key is down while its code is in the set, so a test presses
// and releases keys by editing Down.
struct TFakeKeys : TKeyboardState {
    std::set<uint16_t> Down;
    bool KeyDown(uint16_t k) const override { return Down.count(k) != 0; }
};

struct TKeyGuardFixture : ::testing::Test {
    TFakeKeys Keys;
    TSafeKeyPush Guard;
    int Window = 0, Grid = 0;  // two controls, by identity
    void SetUp() override { SetKeyboardState(&Keys); }
    // The keyboard state is global and points into this fixture. Without the reset it would still
    // point at Keys after the fixture is gone.
    void TearDown() override { SetKeyboardState(nullptr); }
};

}  // namespace

TEST_F(TKeyGuardFixture, PressAndReleaseOnOneControlCountsOnce) {
    Guard.Push(&Grid, VK_ESCAPE);
    EXPECT_TRUE(Guard.Pop(&Grid, VK_ESCAPE));
    // The first Pop used up the recorded press, so a second release without a new press does not
    // count.
    EXPECT_FALSE(Guard.Pop(&Grid, VK_ESCAPE));
    EXPECT_EQ(Guard.Control, nullptr);
    EXPECT_EQ(Guard.Key, 0);
}

TEST_F(TKeyGuardFixture, AKeyHeldWhenTheWindowIsActivatedDoesNotCount) {
    Keys.Down = {VK_ESCAPE};
    // The held key is recorded against the window. The release arrives at the grid, a different
    // control, so it does not match, but it still clears the record.
    Guard.Save(&Window);
    EXPECT_EQ(Guard.Key, VK_ESCAPE);
    Keys.Down.clear();
    EXPECT_FALSE(Guard.Pop(&Grid, VK_ESCAPE));  // released on a control of the window
    EXPECT_EQ(Guard.Control, nullptr);
    Guard.Push(&Grid, VK_ESCAPE);  // the next press counts again
    EXPECT_TRUE(Guard.Pop(&Grid, VK_ESCAPE));
}

TEST_F(TKeyGuardFixture, SaveRecordsTheLowestHeldKeyAndNothingWhenNoneIsHeld) {
    Keys.Down = {'Z', VK_DELETE, 200};
    Guard.Save(&Window);
    // Codes are compared as numbers: VK_DELETE is 46 and Z is 90.
    EXPECT_EQ(Guard.Key, VK_DELETE);
    EXPECT_EQ(Guard.Control, &Window);
    TSafeKeyPush fresh;
    Keys.Down = {200};  // above 165: not examined
    fresh.Save(&Window);
    EXPECT_EQ(fresh.Key, 0);
    EXPECT_EQ(fresh.Control, nullptr);
}

TEST_F(TKeyGuardFixture, ASecondKeyWhileOneIsPendingIsNotRecorded) {
    Guard.Push(&Grid, 'A');
    Guard.Push(&Grid, 'B');
    EXPECT_FALSE(Guard.Pop(&Grid, 'B'));
    EXPECT_FALSE(Guard.Pop(&Grid, 'A'));  // the first Pop cleared the guard
}

TEST_F(TKeyGuardFixture, GetKeyStateSetsTheHighBit) {
    Keys.Down = {VK_SHIFT, 'A'};
    // The result is a signed 16-bit value, so a set high bit reads as negative. GetKeyboardState
    // reports the same key as 0x80 in its byte.
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_LT(GetKeyState('A'), 0);
    EXPECT_EQ(GetKeyState('B'), 0);
    uint8_t state[256];
    GetKeyboardState(state);
    EXPECT_EQ(state['A'], 0x80);
    EXPECT_EQ(state['B'], 0);
    // With no state installed, keys read as up.
    SetKeyboardState(nullptr);
    EXPECT_EQ(GetKeyState('A'), 0);
}
