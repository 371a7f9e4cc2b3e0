/*
 * Pins the comma text of a finding, the test for findings already listed and the set of five error
 * lists. The expected texts fix the field order: floor, done, kind, member, value, X, Y, item
 * count, items, tick. Pinwheel findings use a shorter layout without member, value and point.
 */
#include <gtest/gtest.h>

#include "errorcheck/error_data.h"
#include "platform/exceptions.h"

namespace {

// Leaves Done, Ticked and Items as constructed, so a test sets them itself where they matter.
TErrorData Finding(Integer Kind, Byte Floor, Integer Member, double Value, TPoint2D At) {
    TErrorData e;
    e.SetKind(Kind);
    e.SetFloor(Floor);
    e.SetMemberId(Member);
    e.SetValue(Value);
    e.SetPoint(At);
    return e;
}

}  // namespace

// Worked by hand: two decimals, trailing zeros and point dropped.
TEST(ErrorData, CommaTextOfAFinding) {
    TErrorData e = Finding(3, 2, 2000005, 12.004, {150000, 2500.5});
    EXPECT_EQ(e.ToCommaText(), "2,0,3,2000005,12,150000,2500.5,0,0");
    e.Items.Add("A B");
    e.Ticked = true;
    EXPECT_EQ(e.ToCommaText(), "2,0,3,2000005,12,150000,2500.5,1,\"A B\",1");
}

// The pinwheel text goes from the kind straight to the item count, which is why member and point
// read back as 0.
TEST(ErrorData, RoundTripsBothLayouts) {
    TErrorData pin = Finding(cErrorKindPinwheel, 3, 2000001, 7.5, {1, 2});
    pin.Items.Add("2000001");
    pin.Items.Add("2000002");
    EXPECT_EQ(pin.ToCommaText(), "3,0,16,2,2000001,2000002,0");
    TErrorData back;
    back.FromCommaText(pin.ToCommaText());
    EXPECT_EQ(back.Kind, 16);
    EXPECT_EQ(back.Floor, 3);
    EXPECT_EQ(back.Member, 0);  // not stored for this kind
    EXPECT_EQ(back.Point.X, 0);
    ASSERT_EQ(back.Items.Count(), 2);
    EXPECT_EQ(back.Items[1], "2000002");

    TErrorData e = Finding(70, 1, 6000003, -3.456, {-1.005, 99999.999});
    e.Items.Add("B");
    e.Done = 1;
    e.Ticked = true;
    back.FromCommaText(e.ToCommaText());
    EXPECT_EQ(back.Done, 1);
    EXPECT_EQ(back.Member, 6000003);
    // Two decimals are stored, so -3.456 returns as -3.46 and 99999.999 as 100000.
    EXPECT_DOUBLE_EQ(back.Value, -3.46);
    EXPECT_DOUBLE_EQ(back.Point.Y, 100000);
    EXPECT_TRUE(back.Ticked);
    EXPECT_EQ(back.Items[0], "B");
}

// A text may stop early and the remaining fields keep their defaults, but a field that is present
// must be valid: 256 does not fit the floor's Byte and abc is no number.
TEST(ErrorData, ShortAndDamagedTexts) {
    TErrorData e;
    e.FromCommaText("2,0,5");
    EXPECT_EQ(e.Floor, 2);
    EXPECT_EQ(e.Kind, 5);
    EXPECT_FALSE(e.Ticked);
    e.FromCommaText("1,0,5,7,1,2,3,2,x");  // one item of two present, no tick
    EXPECT_EQ(e.Items.Count(), 1);
    EXPECT_FALSE(e.Ticked);
    EXPECT_THROW(e.FromCommaText("256,0,1"), ERangeError);
    EXPECT_THROW(e.FromCommaText("1,0,1,abc"), EConvertError);
}

// The stored value is 12, since 12.004 was rounded on writing. A new 12.004 therefore matches it,
// while 12.01 does not. The member is not part of the comparison.
TEST(IsNewError, ComparesTheStoredForm) {
    TErrorStringList list;
    EXPECT_TRUE(IsNewError(list, 3, 2, 12, {150000, 2500.5}));
    list.Add(Finding(3, 2, 2000005, 12.004, {150000, 2500.5}).ToCommaText());
    struct Case {
        Byte Kind, Floor;
        double Value, Dx;
        bool New;
    } cases[] = {
        {3, 2, 12, 50, false},   // 0.5 mm away
        {3, 2, 12, 100, true},   // 1 mm away
        {3, 2, 12.004, 0, false},
        {3, 2, 12.01, 0, true},
        {4, 2, 12, 0, true},
        {3, 1, 12, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNewError(list, c.Kind, c.Floor, c.Value, {150000 + c.Dx, 2500.5}), c.New)
            << int(c.Kind) << " " << c.Value << " " << c.Dx;
}

// For kind 16 only the floor decides: another value and point on floor 1 is still not new, and
// floor 2 is.
TEST(IsNewError, PinwheelFindingsOfAFloorAreOne) {
    TErrorStringList list;
    TErrorData e = Finding(16, 1, 0, 0, {});
    e.Items.Add("2000001");
    e.Done = 1;  // done entries still count
    list.Add(e.ToCommaText());
    EXPECT_FALSE(IsNewError(list, 16, 1, 55, {99999, 1}));
    EXPECT_TRUE(IsNewError(list, 16, 2, 0, {}));
}

// Index 5 is the first one out of range.
TEST(ListErrorData, FiveListsClearedTogether) {
    TList_ErrorData lists;
    for (int i = 0; i < cErrorListCount; ++i) lists.GetList(i).Add("1,0,0");
    EXPECT_THROW(lists.GetList(5), ERangeError);
    lists.ClearAll();
    for (int i = 0; i < cErrorListCount; ++i) EXPECT_EQ(lists.GetList(i).Count(), 0);
    EXPECT_STREQ(cErrorListNames[1], "JikuError");
}
