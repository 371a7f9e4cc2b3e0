/*
 * Checks that a frame read from DXF text is drawn at the right place and scale, and that its
 * marker texts give its range. Tests write DXF bytes to a scratch folder, load them into a
 * TPlanFrame, then query it and draw it on a recording canvas. The second test reloads one object,
 * so results of an earlier load must not survive.
 */
#include "editor/view/plan_frame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/streams.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scratch_folder.h"

namespace {

// Lines holds group code and value in turn; a missing half would shift the pairs after it.
std::string Dxf(std::initializer_list<const char*> Lines) {
    std::string s = "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
    for (const char* l : Lines) s += std::string(l) + "\r\n";
    return s + "0\r\nENDSEC\r\n0\r\nEOF\r\n";
}

// A frame in sheet millimetres: a border line, a project-name variable and
// the two range markers.
const std::string cFrame = Dxf({"0", "LINE", "8", "0", "10", "0", "20", "0", "11", "420", "21", "0",
                                "0", "TEXT", "8", "0", "10", "300", "20", "20", "40", "5", "1", "?工事名",
                                "0", "TEXT", "8", "0", "10", "10", "20", "30", "40", "2", "1", "?範囲始点",
                                "0", "TEXT", "8", "0", "10", "400", "20", "280", "40", "2", "1", "?範囲終点"});

struct PlanFrameTest : ::testing::Test {
    TScratchFolder fScratch;
    void SetUp() override {
        // A fatal failure here skips the test body; with an empty folder name Write would build
        // root paths such as "/frame.dxf".
        ASSERT_FALSE(fScratch.Dir().empty());
        const std::string tmpl = fScratch.Dir();
        dir = tmpl;
    }
    std::string Write(const std::string& Name, const std::string& Bytes) {
        const std::string path = dir + "/" + Name;
        SaveFileBytes(path, Bytes);
        return path;
    }
    std::string dir;
};

TEST_F(PlanFrameTest, DrawsAtTheSheetScaleWithTheProjectValues) {
    TPlanFrame f;
    f.Load(Write("frame.dxf", cFrame));
    ASSERT_FALSE(f.Empty());
    f.SetTexts({"?工事名=山田邸", "?縮尺=50"});
    TRecordingCanvas c;
    f.Draw(c, {1000, 2000}, 5000);  // 1/50: a sheet millimetre is 5,000 units
    const auto lines = c.CallsOf("Line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].Args[0], 1000);
    EXPECT_DOUBLE_EQ(lines[0].Args[1], 2000);
    // 420 mm at 5,000 units is 2,100,000, so the line ends at x = 2,101,000.
    EXPECT_DOUBLE_EQ(lines[0].Args[2], 1000 + 420 * 5000.0);
    EXPECT_EQ(lines[0].PenColor, clBlack);
    bool shown = false;
    for (const TRecordedCall& t : c.CallsOf("TextOut")) shown |= t.Text == "山田邸";
    EXPECT_TRUE(shown) << c.Dump();

    // The range stays in sheet millimetres: the markers' own points come back, untouched by Draw's
    // origin and scale.
    const auto r = f.Range();
    ASSERT_TRUE(r.has_value());
    EXPECT_DOUBLE_EQ(r->X1, 10);
    EXPECT_DOUBLE_EQ(r->Y1, 30);
    EXPECT_DOUBLE_EQ(r->X2, 400);
    EXPECT_DOUBLE_EQ(r->Y2, 280);
}

TEST_F(PlanFrameTest, RangeNeedsBothMarkersAndOtherNamesDrawNothing) {
    TPlanFrame f;
    f.Load(Write("half.dxf", Dxf({"0", "TEXT", "8", "0", "10", "10", "20", "30", "40", "2", "1", "?範囲始点"})));
    EXPECT_FALSE(f.Range().has_value());

    // Not a ".dxf" name: no frame is drawn, yet its range is read.
    f.Load(Write("frame.txt", cFrame));
    EXPECT_TRUE(f.Empty());
    TRecordingCanvas c;
    f.Draw(c, {0, 0}, 5000);
    EXPECT_TRUE(c.Calls.empty());
    EXPECT_TRUE(f.Range().has_value());

    // The load before this one left a range, so none here shows that a failed load drops it.
    f.Load(dir + "/missing.dxf");
    EXPECT_TRUE(f.Empty());
    EXPECT_FALSE(f.Range().has_value());
}

}  // namespace
