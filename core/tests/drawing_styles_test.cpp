/*
 * Loads drawing patterns from an ini file and checks what each item ends up with: its two flags,
 * numbers and texts. A value is a comma list whose first element sets the flags and whose others
 * fill the numbers or texts; empty or missing ones take defaults or corrections that depend on the
 * item. The three list types read the same file but differ in corrections or in the number of
 * patterns.
 */
#include "core/shapes/drawing_styles.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace {

const std::string kEnv = TScratchFolder::Fixture("settings/drawing_env.ini");

TEST(DrawingStyles, ItemTable) {
    EXPECT_STREQ(DrawItems[0].Name, "なし");
    EXPECT_STREQ(DrawItems[178].Name, "仕口(柱系)");
    EXPECT_STREQ(DrawItems[285].Group, "属性");
    EXPECT_EQ(DrawItems[285].Kind, 6);
    EXPECT_STREQ(DrawItems[506].Name, "ダミー材");
    EXPECT_STREQ(DrawKinds[31].Captions[0], "");
    EXPECT_STREQ(DrawKinds[31].Default, ",0,1,50,150,,,,,,,,,,,");
    EXPECT_EQ(ZeroPadInt(7, 2), "07");
    // A number wider than the field loses its leading digits.
    EXPECT_EQ(ZeroPadInt(123, 2), "23");
    EXPECT_TRUE(IsInInt16List(3, {1, 3}));
}

TEST(DrawingStyles, EmptyFileGivesKindDefaults) {
    TScratchFolder dir;
    TDrawPtnList list;
    // The scratch folder is new, so the file does not exist, and the load must still fill all 30
    // patterns without failing.
    list.Load(1, dir.Path() + "none.ini");
    ASSERT_EQ(list.Count(), 30);
    TDrawPtnData d;
    list.GetPattern(29, d);
    EXPECT_EQ(d.ID, 29);
    EXPECT_EQ(d.Name, "未設定");
    EXPECT_FALSE(d.Params[4].Visible);
    EXPECT_TRUE(d.Params[4].Enabled);
    EXPECT_EQ(d.Params[4].Values[1], 1);
    EXPECT_TRUE(d.Params[430].Visible);  // kind 17 defaults to shown
    EXPECT_EQ(d.Params[131].Values[3], 50);
    EXPECT_EQ(d.Params[181].Values[0], 3);  // the kind default is not 0
}

TEST(DrawingStyles, ValuesJointsFoundationsAndFlags) {
    TDrawPtnList list;
    list.Load(1, kEnv);
    TDrawPtnData d;
    list.GetPattern(0, d);
    EXPECT_EQ(d.ID, 10);
    EXPECT_EQ(d.Name, "平面Ａ");
    const TDrawPtnParam& axis = d.Params[4];  // 通り芯: 1,2,3 and four empty
    EXPECT_TRUE(axis.Visible);
    // The first element, 1, became the visible flag, so the numbers start with the second one, and
    // an empty element reads as 0.
    EXPECT_EQ(axis.Values[0], 2);
    EXPECT_EQ(axis.Values[1], 3);
    EXPECT_EQ(axis.Values[2], 0);
    // 仕口名称 1,0,1,3,3,0,5 -> elements 1, 3, 5 for the four joint items.
    for (int k = 178; k <= 180; ++k) {
        EXPECT_TRUE(d.Params[k].Visible) << k;
        EXPECT_EQ(d.Params[k].Values[0], 3) << k;
        EXPECT_EQ(d.Params[k].Values[1], 5) << k;
    }
    EXPECT_EQ(d.Params[181].Values[0], 2);  // its own key holds 0
    // 基礎荷重(単位) copies 基礎荷重, with the correction of an empty element 3.
    EXPECT_TRUE(d.Params[162].Visible);
    EXPECT_EQ(d.Params[162].Values[2], 4);
    EXPECT_EQ(d.Params[162].Values[3], 2);
    EXPECT_EQ(d.Params[131].Values[3], 50);  // 外周
    // 管柱 "2,...": not available.
    EXPECT_FALSE(d.Params[14].Visible);
    // A leading 2 clears both flags, yet the item's numbers are still filled and corrected.
    EXPECT_FALSE(d.Params[14].Enabled);
    EXPECT_EQ(d.Params[14].Values[3], 3);  // column correction
    // 部屋 (kind 18): older file corrections.
    EXPECT_EQ(d.Params[7].Values[2], 1);
    EXPECT_EQ(d.Params[7].Values[3], 0);
    EXPECT_EQ(d.Params[7].Values[5], 1);
    // 部屋属性: texts and the two last values.
    EXPECT_EQ(d.Params[12].Texts[0], "前");
    EXPECT_EQ(d.Params[12].Texts[1], "後");
    EXPECT_EQ(d.Params[12].Values[7], 2);

    TStringList names;
    list.FillNames(names);
    EXPECT_EQ(names[1], "平面Ｂ");
    EXPECT_EQ(names.Objects(1), 1);

    // Mode 0 keeps the display flags it has; "2" still hides.
    TDrawPtnList kept;
    TDrawPtnParam p = d.Params[4];
    // The file says 1 here, and mode 1 loads it as visible, so false after loading proves that the
    // flag was left alone.
    p.Visible = false;
    kept.SetParam(0, 4, p);
    kept.Load(0, kEnv);
    TDrawPtnParam q;
    kept.GetParam(0, 4, q);
    EXPECT_FALSE(q.Visible);
    kept.GetParam(0, 14, q);
    EXPECT_FALSE(q.Enabled);
    // Patterns run from 0 to 29 and items from 0 to 506; the next index of either throws.
    EXPECT_THROW(kept.GetParam(30, 0, q), ERangeError);
    EXPECT_THROW(kept.GetParam(0, 507, q), ERangeError);
}

TEST(DrawingStyles, SectionListsHaveTheirOwnCorrections) {
    TDrawPtnListD list;
    list.Load(1, kEnv);
    TDrawPtnData d;
    list.GetPattern(0, d);
    EXPECT_EQ(d.Params[332].Values[2], 1);   // 筋違い of the section items
    EXPECT_EQ(d.Params[323].Values[0], 4);   // 表面材: element 5 set, 6 empty
    EXPECT_EQ(d.Params[323].Values[2], 1);
    EXPECT_EQ(d.Params[323].Values[3], 5);
    EXPECT_EQ(d.Params[323].Values[5], 6);
    EXPECT_EQ(d.Params[323].Values[4], 2);
    // The plan list reads 50 here from the same file.
    EXPECT_EQ(d.Params[131].Values[3], 0);   // plan corrections stay out
    TDrawPtnListT projections;
    projections.Load(1, kEnv);
    EXPECT_EQ(projections.Count(), 10);
}

TEST(DrawingStyles, MalformedValuesNameTheItem) {
    TDrawPtnList list;
    try {
        list.Load(1, TScratchFolder::Fixture("settings/drawing_env_short.ini"));
        // Reached only if the load did not throw. The message has to be examined, so the exception
        // is caught by hand.
        FAIL();
    } catch (const EListError& e) {
        EXPECT_NE(e.Message().find("No.02"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("通り芯"), std::string::npos);
    }
    EXPECT_THROW(list.Load(1, TScratchFolder::Fixture("settings/drawing_env_bad.ini")), EConvertError);
}

}  // namespace
