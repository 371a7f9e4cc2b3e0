/*
 * Checks that grid settings go from hundredths of a millimetre to millimetre texts and back, and
 * that a dialog is placed centred on a point but kept inside the work area.
 */
#include <gtest/gtest.h>

#include "dialogs/grid_settings_dialog_model.h"

TEST(GridSettingsDialogModel, ShowsAndStoresMillimetres) {
    TGridSettingsValues v = TGridSettingsValues::FromGrid({91000, 0, 91000, 91000});
    EXPECT_EQ(v.X, "910");
    EXPECT_EQ(v.Y, "0");
    EXPECT_EQ(v.W, "910");
    EXPECT_EQ(TGridSettingsValues::FromGrid({12345, -50, 1, 0}).X, "123.45");
    EXPECT_EQ(TGridSettingsValues::FromGrid({12345, -50, 1, 0}).Y, "-0.5");

    // Characters that do not fit a number are dropped: "1-2" reads as 12, "1.2.3" as 1.23.
    struct Case {
        const char* text;
        double stored;
    } cases[] = {{"455.5", 45550}, {"", 0}, {"1-2", 1200}, {"-7.25", -725}, {"1.2.3", 123}, {"a9", 900}};
    for (const Case& c : cases) {
        TPlanGrid g{1, 1, 1, 1};
        TGridSettingsValues{c.text, "0", "0", "0"}.StoreTo(g);
        EXPECT_DOUBLE_EQ(g.OriginX, c.stored) << c.text;
    }
    EXPECT_FALSE(TGridSettingsValues::KeyAllowed('e', false));
    EXPECT_TRUE(TGridSettingsValues::KeyAllowed('-', false));
}

TEST(GridSettingsDialogModel, PlacementStaysInsideTheWorkArea) {
    struct Case {
        int x, y, left, top;
    } cases[] = {{500, 400, 400, 350}, {10, 10, 0, 0}, {1910, 1070, 1720, 940}};
    // The 200 × 100 dialog is centred, so (500, 400) gives (400, 350). Near the far corner it
    // stops at 1920 - 200 = 1720 and 1040 - 100 = 940.
    for (const Case& c : cases) {
        int left = 0, top = 0;
        PlaceDialogAt(c.x, c.y, 200, 100, {0, 0, 1920, 1040}, left, top);
        EXPECT_EQ(left, c.left) << c.x;
        EXPECT_EQ(top, c.top) << c.y;
    }
}
