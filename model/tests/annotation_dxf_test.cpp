/*
 * Checks the annotation figure list and the placing of DXF drawings as underlays. The figure tests
 * build lists in memory and look at numbering, point access, groups and counts by type. The
 * underlay tests write small DXF files into a scratch folder, place them, and compare the
 * resulting scale, position and reference with values worked out by hand. A scripted dialog
 * service stands in for the real one there, so messages can be counted and read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/text/data_registry.h"
#include "core/shapes/figures.h"
#include "geometry/number_lists.h"
#include "geometry/point_lists.h"
#include "model/generation/dxf_underlays.h"
#include "model/tables/annotation_figures.h"
#include "platform/dialogs.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(AnnotationFigures, PointAccessBeyondTheListAndGroups) {
    TList_HojoData list;
    // Numbering continues from LastId, so the first figure added gets 5.
    list.LastId = 4;
    const int32_t at = list.Add(1 << 3, cHojoLine, 0, 2, 0, -1, 255, 1, 3, {100, 200}, {300, 400}, 0, 0, 0, 0, 0);
    THojoData& h = list.GetItem(at);
    EXPECT_EQ(h.ID, 5);
    EXPECT_EQ(h.Mark, 0);
    EXPECT_EQ(h.Flags, 0);
    EXPECT_EQ(h.GetGroup(), 0);
    h.SetX(2, 5.0);  // two points: nothing happens
    EXPECT_EQ(h.Points.size(), 2u);
    EXPECT_EQ(h.GetX(2), 0);
    // Only an index past the end is tolerated, reading as 0; a negative one raises.
    EXPECT_THROW(h.GetX(-1), EListError);
    TSegment2D s;
    h.GetLine(s);
    // The unary plus hands the macro a copy of the value, so no reference is bound to the member
    // itself.
    EXPECT_DOUBLE_EQ(+s.P2.Y, 400);
    h.SetLine({{1, 2}, {3, 4}});
    EXPECT_DOUBLE_EQ(h.GetY(1), 4);

    // One figure of each type 0..5: arcs are not counted.
    TList_HojoData all;
    for (Byte t = 0; t <= 4; ++t) all.Add(1, t, 0, 1, 0, -1, 0, 0, 1, {}, {}, 0, 0, 0, 0, 0);
    // The arc goes through its own method and is stored as three points. It is the sixth figure in
    // the list, yet none of the five counters below may include it.
    const int32_t arc = all.AddArc(1, 0, 1, 0, -1, 0, 0, 1, {0, 0, 0}, {100, 0, 0}, {0, 100, 0});
    EXPECT_EQ(all.GetItem(arc).FigType, cHojoArc);
    EXPECT_EQ(all.GetItem(arc).Points.size(), 3u);
    Integer n[5];
    all.CountByType(n[0], n[1], n[2], n[3], n[4]);
    for (Integer v : n) EXPECT_EQ(v, 1);

    all.GetItem(1).SetGroup(5);
    // Group 5 is the inner step of a longer path here, and the figure must still be found as a
    // member.
    all.GetItem(4).GroupPath = {2, 5};
    all.GetItem(3).GroupPath.clear();
    all.GetItem(3).SetGroup(5);
    TList_Longint members;
    all.GetGroupMembers(5, members);
    ASSERT_EQ(members.Count(), 3);
    EXPECT_EQ(members[0], 1);
    EXPECT_EQ(members[1], 3);
    EXPECT_EQ(members[2], 4);
    // Group 0 means ungrouped, so asking for it returns nothing although figures 0, 2 and 5 are in
    // no group. The call also has to empty the list filled before.
    all.GetGroupMembers(0, members);
    EXPECT_EQ(members.Count(), 0);
}

TEST(AnnotationFigures, PolylineFrom2DPointsAndSectionDirection) {
    TList_HojoData list;
    TList_Point2D pts{{0, 0}, {100, 0}, {100, 100}, {0, 0}};
    const int32_t at = list.AddPolyline2D(1, 1, 2, 1, 17, 255, 2, 3, 1, 2, 50, pts);
    const THojoData& h = list.GetItem(at);
    EXPECT_EQ(h.FigType, cHojoPolyline);
    EXPECT_EQ(h.Window, 1);
    EXPECT_EQ(h.Section, 17);
    ASSERT_EQ(h.Points.size(), 4u);
    EXPECT_DOUBLE_EQ(h.GetX(2), 100);
    EXPECT_EQ(h.GetZ(2), 0);
    EXPECT_EQ(h.GroupPath, std::vector<Integer>{0});
    const struct {
        // Angles are in tenths of a degree: 900 and 2700 are vertical and give 1, 0 and 1800 are
        // horizontal and give 2, and the slanting 450 gives 0.
        Double deg10;
        Byte dir;
    } cases[] = {{900, 1}, {2700, 1}, {0, 2}, {1800, 2}, {450, 0}};
    for (const auto& c : cases) EXPECT_EQ(HojoSectionDirection(c.deg10), c.dir) << c.deg10;
}

// Two lines and a circle, written by hand: group codes 10/20 start, 11/21
// end, 40 radius, 8 layer.
const char* const kDxf =
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\n0\n10\n0.0\n20\n0.0\n11\n1000.0\n21\n0.0\n"
    "0\nLINE\n8\n0\n10\n1000.0\n20\n0.0\n11\n1000.0\n21\n500.0\n"
    "0\nCIRCLE\n8\n0\n10\n500.0\n20\n250.0\n40\n100.0\n"
    "0\nENDSEC\n0\nEOF\n";

// Gives each test its own folder and dialog recorder. The service holds a pointer to a member of
// the fixture, so TearDown must reset it before the fixture is destroyed.
class DxfUnderlay : public ::testing::Test {
protected:
    TScratchFolder fScratch;
    std::string dir;
    TScriptedDialogs dialogs;
    void SetUp() override {
        ASSERT_FALSE(fScratch.Dir().empty());
        const std::string tmpl = fScratch.Dir();
        dir = tmpl;
        SetDialogService(&dialogs);
    }
    void TearDown() override {
        SetDialogService(nullptr);
    }
};

TEST_F(DxfUnderlay, PlacedFromAHandWrittenFile) {
    const std::string path = dir + "/plan.dxf";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is placed.
    std::ofstream(path) << kDxf;
    TList_DXFData list;
    list.LastId = 7;
    TDXFPlacing p;
    p.PatternBit = 1 << 2;
    p.ShownStoreys = (1 << 1) | (1 << 3);  // storey 1 and the roof of two storeys
    p.FollowDrawingScale = false;
    p.ScaleNum = 100;
    p.ScaleDen = 5000;  // 1 : 50
    const int32_t at = PlaceDXFUnderlay(list, path, p, 100, 12000, 34000);
    ASSERT_EQ(at, 0);
    const TDXFData& d = list.GetItem(0);
    EXPECT_EQ(d.ID, 8);
    EXPECT_EQ(d.Entities->Count(), 3);
    EXPECT_EQ(d.FileName, path);
    EXPECT_EQ(d.PatternSet, 4);
    // Bits 1 and 3 are 2 + 8 = 10.
    EXPECT_EQ(d.ShownStoreys, 10);
    EXPECT_FALSE(d.FollowPosition);
    EXPECT_FALSE(d.FollowScale);
    // The chosen scale of 1 : 50 against a drawing at 1 : 100 gives 50 / 100 = 0.5.
    EXPECT_DOUBLE_EQ(d.Scale, 5000.0 / 100 / 100);
    EXPECT_DOUBLE_EQ(d.AbsX(), 12000);
    EXPECT_EQ(dialogs.Count(), 0);

    // Following the drawing scale and a figure variable at (1000, 2000).
    RegisterFigureClasses();
    TFigVar var;
    var.X = 1000;
    var.Y = 2000;
    var.Scale = 2;
    list.SetFigureVar(&var);
    p.FollowDrawingScale = true;
    // Position now goes through the figure variable: 600 / 2 + 1000 = 1300 across and 800 / 2 +
    // 2000 = 2400 up. The scale comes from the drawing's 50, and ScaleNum and ScaleDen no longer
    // count.
    ASSERT_EQ(PlaceDXFUnderlay(list, path, p, 50, 600, 800), 1);
    const TDXFData& f = list.GetItem(1);
    EXPECT_EQ(f.ID, 9);
    EXPECT_TRUE(f.FollowPosition && f.FollowScale);
    EXPECT_DOUBLE_EQ(f.Scale, 1.0 / 50);
    EXPECT_EQ(f.Reference, &var);
    EXPECT_DOUBLE_EQ(f.AbsX(), 600 / 2.0 + 1000);
    EXPECT_DOUBLE_EQ(f.AbsY(), 800 / 2.0 + 2000);
    EXPECT_EQ(list.GetItem(0).Reference, &var);  // bound too, but keeps its own placement
    EXPECT_DOUBLE_EQ(list.GetItem(0).AbsX(), 12000);
}

// A file that is absent and one that parses but holds no entities are refused alike: -1, one
// message each, and neither a list entry nor a number used up.
TEST_F(DxfUnderlay, MissingOrEmptyFileIsRefusedWithAMessage) {
    TList_DXFData list;
    EXPECT_EQ(PlaceDXFUnderlay(list, dir + "/none.dxf", TDXFPlacing{}, 100, 0, 0), -1);
    std::ofstream(dir + "/plan.dxf") << "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n";
    EXPECT_EQ(PlaceDXFUnderlay(list, dir + "/plan.dxf", TDXFPlacing{}, 100, 0, 0), -1);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.LastId, 0);
    ASSERT_EQ(dialogs.Count(), 2);
    EXPECT_EQ(dialogs.Records()[0].request.text, "図形ファイルを読み込めませんでした。");
}

TEST(DxfUnderlayItem, NewFigureValues) {
    TDXFData d;
    EXPECT_EQ(d.ID, -1);
    EXPECT_EQ(d.ScaleNum, 1);
    EXPECT_EQ(d.ScaleDen, 1);
    TList_DXFData list;
    list.LastId = 7;
    // The number is given on adding, replacing the -1 of a figure that belongs to no list.
    list.Add(std::make_unique<TDXFData>());
    EXPECT_EQ(list.GetItem(0).ID, 8);
}

}  // namespace
