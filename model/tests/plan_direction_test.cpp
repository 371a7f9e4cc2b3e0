/*
 * Checks the plan geometry helpers, which turn the direction between two points into a code, find
 * the side of a line and place text boxes, and the naming direction read from the project
 * settings. The geometry tests need no model. The settings test points the open project at a
 * scratch folder and rewrites DataWork.ini there before each call.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "model/access/plan_direction.h"
#include "platform/ini_file.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"

TEST(PlanDirection, DirectionCodesAndOffsets) {
    const TPoint2D a{100, 100};
    // The code is 3 times the x class (right 0, same 1, left 2) plus the y class (up 0, level 1,
    // down 2): down left is 3 * 2 + 2 = 8. Differences of 0.00005 count as the same. The offset
    // applies in full to each axis, so a diagonal moves 10 in both.
    struct {
        TPoint2D b;
        Byte code;
        TPoint2D moved;  // a moved by 10 along the code
    } cases[] = {
        {{200, 200}, 0, {110, 110}}, {{200, 100}, 1, {110, 100}}, {{200, 0}, 2, {110, 90}},
        {{100, 200}, 3, {100, 110}}, {{100.00005, 99.99995}, 4, {100, 100}}, {{100, 0}, 5, {100, 90}},
        {{0, 200}, 6, {90, 110}},    {{0, 100}, 7, {90, 100}},   {{0, 0}, 8, {90, 90}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DirectionCode(a, c.b), c.code);
        TPoint2D out;
        OffsetPointByCode(a, c.code, out, 10);
        EXPECT_DOUBLE_EQ(out.X, c.moved.X) << +c.code;
        EXPECT_DOUBLE_EQ(out.Y, c.moved.Y) << +c.code;
    }
}

TEST(PlanDirection, SideOfLineAndOffsetMidpoint) {
    Double angle = -1, dist = -1;
    EXPECT_EQ(SideOfLine({0, 0}, {1000, 0}, {500, -0.4}, angle, dist), 1) << "rounds to 0: on the line";
    EXPECT_DOUBLE_EQ(dist, 0);
    EXPECT_EQ(SideOfLine({0, 0}, {1000, 0}, {500, -3}, angle, dist), -1);
    EXPECT_DOUBLE_EQ(dist, -3);
    // Left of the line's direction is positive. Going up the y axis, left is toward negative x, so
    // x = -20 gives +20.
    EXPECT_EQ(SideOfLine({0, 0}, {0, 1000}, {-20, 5}, angle, dist), 1);
    EXPECT_DOUBLE_EQ(dist, 20);
    EXPECT_NEAR(angle, 3.14159265358979 / 2, 1e-12);

    TPoint2D out;
    OffsetMidpoint({0, 0}, {1000, 0}, out, 0);
    EXPECT_DOUBLE_EQ(out.X, 500);
    EXPECT_DOUBLE_EQ(out.Y, 0);
    OffsetMidpoint({0, 0}, {1000, 0}, out, 30);
    EXPECT_DOUBLE_EQ(out.X, 500);
    EXPECT_DOUBLE_EQ(out.Y, 30) << "to the left";
    OffsetMidpoint({0, 0}, {0, 1000}, out, 30);
    EXPECT_DOUBLE_EQ(out.X, -30);
    EXPECT_DOUBLE_EQ(out.Y, 500);
}

TEST(PlanDirection, TextBoxCorners) {
    // c1 is the upper left corner and c2 the lower right in each case; 2 times 300 makes the box
    // 600 high.
    struct {
        TPoint2D b;
        TPoint2D c1, c2;
    } cases[] = {
        {{10, 10}, {0, 0}, {1001, -600}},       // B up right: box to the right, below
        {{0, 0}, {-500, 300}, {500, -300}},     // level: centred, halves cut down
        {{-10, -10}, {-1001, 600}, {0, 0}},     // B down left: box to the left, above
        {{10, -10}, {0, 600}, {1001, 0}},
    };
    for (const auto& c : cases) {
        TPoint2D c1, c2, d1;
        AlignOffsetByCode({0, 0}, c.b, 2, 1001, 300, c1, c2);
        EXPECT_DOUBLE_EQ(c1.X, c.c1.X);
        EXPECT_DOUBLE_EQ(c1.Y, c.c1.Y);
        EXPECT_DOUBLE_EQ(c2.X, c.c2.X);
        EXPECT_DOUBLE_EQ(c2.Y, c.c2.Y);
        AlignOffsetByDirection({0, 0}, c.b, 2, 1001, 300, d1);
        EXPECT_DOUBLE_EQ(d1.X, c1.X);
        EXPECT_DOUBLE_EQ(d1.Y, c1.Y);
    }
    TPoint2D c1, c2;
    AlignOffsetByCode({0, 0}, {0, 0}, 1, 1001, 301, c1, c2);
    EXPECT_DOUBLE_EQ(c1.Y, 150) << "toward minus infinity";
    EXPECT_DOUBLE_EQ(c2.Y, -150) << "the half is cut before it is subtracted";
}

TEST(PlanDirection, NamingDirectionFromProjectSettings) {
    TScratchFolder scratch;
    const std::string pattern = scratch.Dir();
    // With an empty folder name the paths below would start at the root of the file system.
    ASSERT_FALSE(pattern.empty());
    TScopedOpenProjectDir dataDir(pattern);
    struct {
        const char* x;
        const char* y;
        Byte code;
    } cases[] = {{"0", "0", 1}, {"5", "0", 2}, {"1", "1", 3}, {"0", "1", 4}};
    for (const auto& c : cases) {
        // Narrow literals are CP932, as the settings file is.
        std::ofstream(pattern + "/DataWork.ini", std::ios::binary)
            << "[名称]\r\nX方向割付=" << c.x << "\r\nY方向割付=" << c.y << "\r\n";
        // The temporary stream closed the file at the end of its statement, so the new values can
        // be read here. X = 5 counts as set, just as 1 does.
        EXPECT_EQ(NamingDirectionCode(), c.code) << c.x << "," << c.y;
    }
    std::filesystem::remove(pattern + "/DataWork.ini");
    EXPECT_EQ(NamingDirectionCode(), 1) << "no settings file: defaults";
    std::filesystem::remove_all(pattern);
}
