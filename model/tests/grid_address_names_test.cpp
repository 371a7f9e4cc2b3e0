#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>

#include "core/paths/program_paths.h"
#include "model/access/grid_address_names.h"
#include "model/tables/building_model.h"
#include "platform/ini_cache.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "platform/ui/qt_text.h"

namespace {

// X axes 1, 2, 3 at 0, 91000, 182000; one Y axis い at 0. Settings files in
// their own temporary folders, removed afterwards.
class GridNames : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fMast.isValid() && fData.isValid());
        fOldMast = gMastDir;
        fOldData = gDataDir;
        gMastDir = FromQString(fMast.path());
        gDataDir = FromQString(fData.path());
        const char* labels[] = {"1", "2", "3"};
        for (int i = 0; i < 3; ++i) Axis(M->AxisPosX, labels[i], 91000.0 * i);
        Axis(M->AxisPosY, "い", 0);
        M->ModuleLength = 91000;
    }
    void TearDown() override {
        gMastDir = fOldMast;
        gDataDir = fOldData;
    }
    static void Axis(TRecordTable<TAxisPosRec>& t, const char* label, Double c) {
        int32_t k = t.Append();
        t[k].Label.set(label);
        t[k].Coord = c;
    }
    void Banzuke(const char* key, const char* value) {
        TMemIniFile ini(gMastDir + "/BanzukeFile.ini");
        ini.WriteString("番付", key, value);
        ini.UpdateFile();
    }
    void DataWork(const char* key, const char* value) {
        TMemIniFile ini(gDataDir + "/DataWork.ini");
        ini.WriteString("名称", key, value);
        ini.UpdateFile();
    }
    std::string XName(double x, Byte& index) {
        Byte yi = 0;
        std::string xn, yn;
        GridAddressName({x, 0}, index, yi, xn, 10, yn, 10);
        return xn;
    }

    TScopedModel M;
    QTemporaryDir fMast, fData;
    std::string fOldMast, fOldData;
};

}  // namespace

TEST_F(GridNames, DefaultRules) {
    DataWork("X方向名称", "外");
    struct {
        double x;
        const char* name;
        int index;
    } cases[] = {
        {91003, "2", 3},     // on axis 2 (within 50 mm)
        {100000, "又2", 4},  // nearest axis 2, below
        {150000, "又2", 6},  // nearest axis 3 above: label of axis 2, index of axis 3
        {-20000, "外", 2},   // outside the first axis
        {0, "1", 1},
    };
    for (const auto& c : cases) {
        Byte index = 0;
        EXPECT_EQ(XName(c.x, index), c.name) << c.x;
        EXPECT_EQ(+index, c.index) << c.x;
    }
}

TEST_F(GridNames, MarkAfterLabelAndHalfModuleRule) {
    Byte index = 0;
    Banzuke("文字位置", "1");
    EXPECT_EQ(XName(100000, index), "2又");
    Banzuke("文字位置", "0");
    Banzuke("文字ﾙｰﾙ", "2");
    EXPECT_EQ(XName(136500, index), "又2") << "halfway: the tie goes to the first axis, r = 0";
    EXPECT_EQ(+index, 4);
    EXPECT_EQ(XName(110000, index), "＊2") << "d = 19000, r = 26500";
    Banzuke("文字ﾙｰﾙ", "1");
    Byte yi = 0;
    std::string xn, yn;
    EXPECT_FALSE(GridAddressName({110000, 0}, index, yi, xn, 10, yn, 10));
    EXPECT_EQ(xn, "");
    EXPECT_EQ(yn, "い");
}

TEST_F(GridNames, BackwardCountingAndJudgementRule) {
    DataWork("X方向割付", "1");
    DataWork("X方向名称", "外");
    Byte index = 0;
    EXPECT_EQ(XName(0, index), "1");
    EXPECT_EQ(+index, 5);
    EXPECT_EQ(XName(100000, index), "又3");
    EXPECT_EQ(+index, 4);
    EXPECT_EQ(XName(200000, index), "外");
    Banzuke("判断ﾙｰﾙ", "1");
    EXPECT_EQ(XName(101000, index), "2") << "judgement distance 91000 / 8 = 11375";
}

TEST_F(GridNames, FlaggedAxisSegmentAndCapacity) {
    M->AxisPosX[2].NoNaming = 1;
    Byte index = 0;
    EXPECT_EQ(XName(91000, index), "又1") << "a flagged axis is never named";
    M->AxisPosX[2].NoNaming = 0;
    std::string name;
    GridAddressOfSegment(*M, {0, 0}, {91000, 0}, "-", name, 255);
    EXPECT_EQ(name, "1い-2い");
    GridAddressOfSegment(*M, {0, 0}, {91000, 0}, "-", name, 4);
    EXPECT_EQ(name, "1い-") << "cut on a character boundary";
    GridAddressOfSegment(*M, {0, 0}, {91000, 0}, "-", name, 2);
    EXPECT_EQ(name, "1") << "never half a character";

    gDataDir.clear();  // no project: the defaults, no file read from "/"
    EXPECT_EQ(XName(-20000, index), "");
}

// A whole-house command holds the settings files: inside the hold the names
// come from the files as first read, except that a rewrite by the program's
// own settings writer is seen at once; after the hold any rewrite is seen.
TEST_F(GridNames, SettingsReadOnceInsideAHold) {
    DataWork("X方向名称", "外");
    Byte index = 0;
    const std::string path = gDataDir + "/DataWork.ini";
    {
        const TSettingsFilesHeld held;
        EXPECT_EQ(XName(-20000, index), "外");
        SaveFileBytes(path, "[名称]\r\nX方向名称=遠\r\n");
        EXPECT_EQ(XName(-20000, index), "外") << "a file rewritten by other means is not read again";
        DataWork("X方向名称", "端");
        EXPECT_EQ(XName(-20000, index), "端") << "the settings writer's change is seen at once";
        SaveFileBytes(path, "[名称]\r\nX方向名称=遠\r\n");
        EXPECT_EQ(XName(-20000, index), "端");
    }
    EXPECT_EQ(XName(-20000, index), "遠");
}
