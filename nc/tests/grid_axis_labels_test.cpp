/*
 * Checks the numeral text for grid axes and the label override that puts it in place of the
 * model's own names. The last test runs the whole path: a setting in the project's ini file,
 * ApplyKanjiGridLabels filling a TGridLabelOverride, and GridAddressName returning the new names
 * while that object lives. It redirects the program's folder globals, keeping the old values to
 * put back in its last lines.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "model/access/grid_address_names.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"
#include "nc/common/grid_axis_labels.h"
#include "platform/ini_file.h"
#include "platform/ui/qt_text.h"

TEST(KanjiNumeral, PublicNumeralTable) {
    struct {
        int n;
        const char* text;
    } cases[] = {{1, "一"},    {10, "十"},     {11, "十一"},   {20, "二十"}, {99, "九十九"},
                 {100, "百"},  {101, "百一"},  {110, "百十"},  {120, "百二十"}, {200, "二百"},
                 {999, "九百九十九"}, {1000, ""}, {1001, "一"}};
    for (const auto& c : cases) EXPECT_EQ(KanjiNumeral(c.n), c.text) << c.n;
}

TEST(SetGridAxisLabels, StylesReverseAndCount) {
    TGridLabelOverride o;
    // Twelve labels counted backwards: index i, from 1, reads 13 - i, so 2 gives 十一 and 12 gives
    // 一.
    SetGridAxisLabels(o, true, 0, 2, 12);
    ASSERT_NE(o.Label(0, 1), nullptr);
    EXPECT_EQ(*o.Label(0, 1), "十二");
    EXPECT_EQ(*o.Label(0, 2), "十一");
    EXPECT_EQ(*o.Label(0, 12), "一");
    EXPECT_EQ(o.Label(0, 13), nullptr);
    SetGridAxisLabels(o, false, 1, 1, 3);
    EXPECT_EQ(*o.Label(1, 3), "3");
    TGridLabelOverride none;
    SetGridAxisLabels(none, false, 0, 2, 0);
    EXPECT_EQ(none.Label(0, 1), nullptr);
}

// Axes named by hand stay as they are in the model; only names built while
// the override lives carry the kanji numerals.
TEST(SetGridAxisLabels, NamingSeesOverrideModelUntouched) {
    QTemporaryDir mast, data;
    ASSERT_TRUE(mast.isValid() && data.isValid());
    const std::string oldMast = gMastDir, oldData = gDataDir;
    gMastDir = FromQString(mast.path());
    SetOpenProjectDirForTest(FromQString(data.path()));
    {
        TMemIniFile ini(gDataDir + "/DataWork.ini");
        ini.WriteString("名称", "Xボタン下げ", "7");
        ini.UpdateFile();
    }
    TScopedModel m;
    m->ModuleLength = 91000;
    const char* hand[] = {"い", "ろ", "は"};
    for (int i = 0; i < 3; ++i) {
        TAxisPosRec r{};
        r.Label.set(hand[i]);
        // Axes sit at 0, 91000 and 182000, so the lookup at 182000 below hits the third.
        r.Coord = 91000.0 * i;
        m->AxisPosX.Append(r);
    }
    TAxisPosRec y{};
    y.Label.set("A");
    m->AxisPosY.Append(y);
    auto xName = [](double x) {
        Byte xi = 0, yi = 0;
        std::string xn, yn;
        GridAddressName(Model(), {x, 0}, xi, yi, xn, 10, yn, 10);
        return xn;
    };
    {
        // The block bounds the override's life; the same lookup after it must give the hand-set
        // name again.
        TGridLabelOverride o;
        ApplyKanjiGridLabels(Model(), o);
        EXPECT_EQ(xName(0), "三");
        EXPECT_EQ(xName(182000), "一");
    }
    EXPECT_EQ(xName(0), "い");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m->AxisPosX[i + 1].Label.str(), hand[i]);
    gMastDir = oldMast;
    SetOpenProjectDirForTest(oldData);
}
