// The elevation window's state: paper and fit, the coordinate frame, the
// caption, the frame drawing, the command menu and dispatch, the display list.

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>
#include <unistd.h>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "calc/results/main/keisan_main.h"
#include "core/settings/section_view_settings.h"
#include "editor/plan/section_window_services.h"
#include "geometry/paint_box.h"
#include "geometry/segment_list.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scoped_global.h"
#include "views/elevation/elevation_drawing.h"
#include "views/elevation/elevation_geometry.h"
#include "views/elevation/extent_canvas.h"
#include "views/elevation/section_window_model.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_results.h"

namespace elevation_window_test {

namespace {

// Appends a mark to the list shared through PlanCoreLists() and returns its position, which is not
// its ID. Tests use the position for GetItem and the coordinate conversions, and read ID
// separately where ownership is compared. The position holds only until the list is cleared.
int AddMark(double X1, double Y1, double X2, double Y2, const std::string& Name = "X1", Byte Kind = 0) {
    auto d = TDanmen::CreateWith(Kind, 0, Name, X1, Y1, X2, Y2, 0, 0);
    PlanCoreLists().Danmen->Add(d);
    return PlanCoreLists().Danmen->Count() - 1;
}

// Every frame item shown with the pens and sizes of the shipped pattern.
void AllShown(Word Kind, TDrawPtnParam& P) {
    P.Visible = true;
    P.Enabled = true;
    // Clearing first gives every value not set below a plain zero, so nothing left over from the
    // caller's record reaches the drawing.
    P.Values = {};
    P.Values[1] = 1;
    P.Values[2] = 3;  // text height
    P.Values[3] = 3;  // extension / frame size
    // Only the axis names get frame kind 1, the round bubble; every other kind is drawn without a
    // frame. The frame tests count on this when they expect one circle per axis.
    P.Values[4] = Kind == cElevAxisName ? 1 : 0;
    P.Values[5] = 5;
}

// The marks and dimensions live in lists outside the fixture, so they are emptied before and after
// each test; a leftover mark would shift the positions AddMark returns and add entries to
// MarkItems. The destructor body runs before the members are destroyed, so the lists are emptied
// while the model still exists.
class ElevationTest : public ::testing::Test {
protected:
    ElevationTest() {
        PlanCoreLists().Danmen->Clear();
        PlanCoreLists().Dimensions->Clear();
        Box.SetPixelRect(0, 0, 800, 600);
    }
    ~ElevationTest() override {
        PlanCoreLists().Danmen->Clear();
        PlanCoreLists().Dimensions->Clear();
    }

    TScopedModel M;
    TScopedGlobal<TBuildInfoRec> Info{OpenBuildInfo()};
    TScopedGlobal<std::string> Mast{gMastDir};
    TScopedOpenProjectDir DataDir;
    TScopedOpenProjectIniFile IniFile;
    TQPaintBox Box{800, 600};
    TRecordingCanvas Canvas;
    // Has to stay below M, Box and Canvas: members are constructed in declaration order, and the
    // window is built from all three.
    TSectionWindowModel W{*M, &TestResults(), Box, Canvas};
};

// Keeps the order in which the texts were drawn, duplicates included.
std::vector<std::string> Texts(const TRecordingCanvas& C) {
    std::vector<std::string> t;
    for (const TRecordedCall& c : C.CallsOf("TextOut")) t.push_back(c.Text);
    return t;
}

// Compares whole texts, not parts of them: with "Y1" on the canvas, a search for "Y1b" or "Y"
// fails. The checks that a label is absent depend on this.
bool HasText(const TRecordingCanvas& C, const std::string& T) {
    for (const std::string& s : Texts(C))
        if (s == T) return true;
    return false;
}

// ------------------------------------------------------------------ paper

TEST_F(ElevationTest, FitPaperCentresTheDrawingOnA4AtOneHundred) {
    // Worked by hand: s = 10000, paper 2,970,000 x 2,100,000, drawing
    // 1,210,000 x 850,000 from (-5,000, 0): X (2970000 - 1210000) / 2 / 10000
    // = 88, less Round(-0.5) = 0; Y Round(62.5) = 62 (ties to even).
    W.SetPaperNo(9);
    W.ScaleText = "100";
    W.ExtentMin = {-5000, 0};
    W.ExtentMax = {1205000, 850000};
    W.FitPaper(true);
    EXPECT_EQ(W.OffsetXText, "88");
    EXPECT_EQ(W.OffsetYText, "62");

    // The outline comes from the offsets just computed, turned back into drawing units at 10000
    // per paper millimetre. Left is -88 * 10000 = -880000 and right is -880000 + 2970000 =
    // 2090000; bottom is -620000 and top is -620000 + 2100000 = 1480000.
    W.DrawNow();
    EXPECT_NE(Canvas.FindLine({-880000, -620000}, {2090000, -620000}), nullptr) << Canvas.Dump();
    EXPECT_NE(Canvas.FindLine({2090000, -620000}, {2090000, 1480000}), nullptr);
    EXPECT_NE(Canvas.FindLine({2090000, 1480000}, {-880000, 1480000}), nullptr);
    EXPECT_NE(Canvas.FindLine({-880000, 1480000}, {-880000, -620000}), nullptr);
    // The view holds the whole paper.
    EXPECT_LE(Box.GetWorldRect(0), -880000);
    EXPECT_GE(Box.GetWorldRect(2), 2090000);
    EXPECT_LE(Box.GetWorldRect(1), -620000);
    EXPECT_GE(Box.GetWorldRect(3), 1480000);
}

TEST_F(ElevationTest, PaperOutlineOfA3AtFiftyAndTheCentringOfThePart) {
    W.SetPaperNo(7);
    W.ScaleText = "50";
    W.OffsetXText = "50";
    W.OffsetYText = "50";
    // At 1/50 a paper millimetre is 5000 units, so the 50 mm offsets put the lower left corner at
    // -250000. A3 landscape is 420 x 297 mm, or 2100000 x 1485000 units, which gives 1850000 on
    // the right and 1235000 at the top.
    W.DrawNow();
    EXPECT_NE(Canvas.FindLine({-250000, -250000}, {1850000, -250000}), nullptr);
    EXPECT_NE(Canvas.FindLine({1850000, -250000}, {1850000, 1235000}), nullptr);

    W.ExtentMin = {0, 0};
    W.ExtentMax = {910000, 600000};
    // Centring replaces the offsets of 50 entered above: (2100000 - 910000) / 2 / 5000 = 119 and
    // (1485000 - 600000) / 2 / 5000 = 88.5, which rounds to the even 88.
    W.FitPaper(true);
    EXPECT_EQ(W.OffsetXText, "119");
    EXPECT_EQ(W.OffsetYText, "88");
}

TEST_F(ElevationTest, AStoredPaperOutsideTheTableTakesA3Landscape) {
    // Paper numbers start at 1 while SectionPapers starts at 0, hence the - 1 in the lookup.
    // Without the fallback to 7, a stored 0 or -3 would index before the start of the table.
    for (int no : {0, -3, 25, 100}) {
        W.SetPaperNo(no);
        EXPECT_EQ(W.GetPaperNo(), 7) << no;
        EXPECT_STREQ(SectionPapers[static_cast<size_t>(W.GetPaperNo() - 1)].Name, "A3横");
    }
    W.SetPaperNo(12);
    EXPECT_EQ(W.GetPaperNo(), 12);
}

TEST_F(ElevationTest, ScaleTextsAreReadLeniently) {
    const struct {
        const char* Text;
        double Scale;
    } cases[] = {{"0", 100}, {"abc", 100}, {"", 100}, {"1/5", 1500}, {"50", 5000}, {"0.5", 100}, {"150", 15000}};
    // GetScale returns 100 times the number read from the text. In "1/5" the slash is skipped and
    // 15 remains, giving 1500, not a fifth. Empty text, letters, "0" and "0.5" all end at 100, so
    // the scale does not reach zero, which matters because paper offsets are found by dividing by
    // it.
    for (const auto& c : cases) {
        W.ScaleText = c.Text;
        EXPECT_DOUBLE_EQ(W.GetScale(), c.Scale) << c.Text;
    }
    // The opposite direction: setting 5000 writes 5000 / 100 = 50 back into the text field, which
    // is where the scale is kept.
    W.SetScale(5000);
    EXPECT_EQ(W.ScaleText, "50");
}

// A wheel turn counts in steps of 120, and a step that has only started counts as a whole one: -60
// gives one factor of 1.1, 240 gives two. Negative turns multiply Box.Scale() and positive ones
// divide it, so after both calls the scale is s0 / 1.1.
TEST_F(ElevationTest, WheelStepsStartedPerHundredTwenty) {
    W.SetPaperNo(7);
    W.FitPaper(false);
    const double s0 = Box.Scale();
    ASSERT_TRUE(W.MouseWheel(-60, 400, 300));
    EXPECT_NEAR(Box.Scale(), s0 * 1.1, s0 * 1e-9);
    ASSERT_TRUE(W.MouseWheel(240, 400, 300));
    EXPECT_NEAR(Box.Scale(), s0 * 1.1 / 1.1 / 1.1, s0 * 1e-9);
    const double s1 = Box.Scale();
    // Positions on the edge of the 800 x 600 box, here x = 0 and y = 600, are refused with false
    // and must leave the scale exactly as it was.
    EXPECT_FALSE(W.MouseWheel(120, 0, 300));
    EXPECT_FALSE(W.MouseWheel(120, 400, 600));
    EXPECT_DOUBLE_EQ(Box.Scale(), s1);
}

// ------------------------------------------------------------------ coordinates

TEST_F(ElevationTest, ElevationAndPlanPointsConvertBothWays) {
    const int i = AddMark(1000, 2000, 4000, 6000);  // length 5000
    double X = -1, Y = -1, Z = -1;
    // The horizontal elevation coordinate is the distance along the mark from its first end. The
    // mark runs by (3000, 4000), so its length is 5000, and a distance of 5000 lands on the second
    // end (4000, 6000). The vertical coordinate passes through unchanged as Z.
    SecElevToPlan(Model(), i, {5000, 123}, X, Y, Z);
    EXPECT_NEAR(X, 4000, 1e-9);
    EXPECT_NEAR(Y, 6000, 1e-9);
    EXPECT_DOUBLE_EQ(Z, 123);

    Model().LevelHeights[1] = 50000;
    double E = -1, H = -1;
    // On the way back the height is measured from a level: the given 123 is added to
    // LevelHeights[1] = 50000, giving 50123.
    SecPlanToElev(Model(), i, {4000, 6000}, 1, 123, E, H);
    EXPECT_NEAR(E, 5000, 1e-9);
    EXPECT_DOUBLE_EQ(H, 50123);

    // No mark: nothing written.
    X = Y = Z = E = H = 7;
    SecElevToPlan(Model(), -1, {5000, 123}, X, Y, Z);
    SecPlanToElev(Model(), -1, {4000, 6000}, 1, 123, E, H);
    // All five outputs were set to 7, so a sum of 35 shows that neither call touched them. Callers
    // passing position -1 therefore keep their earlier values and need to initialise them.
    EXPECT_EQ(X + Y + Z + E + H, 35);
}

TEST_F(ElevationTest, DepthBandAndOwnership) {
    const int i = AddMark(0, 0, 0, 1000);
    const TDanmen& m = *PlanCoreLists().Danmen->GetItem(i);
    double X, Y, Z;
    SecElevToPlan(Model(), i, {300, 5000}, X, Y, Z);
    EXPECT_NEAR(X, 0, 1e-9);
    EXPECT_NEAR(Y, 300, 1e-9);
    double E, H;
    SecPlanToElev(Model(), i, {50, 300}, 0, 0, E, H);
    EXPECT_NEAR(E, 300, 1e-9);
    // Depth is signed across the mark. This mark points along +Y, and a point 50 to its right, at
    // +X, has depth -50; reversing the ends of a mark reverses the sign.
    EXPECT_NEAR(MarkDepth(m, {50, 300}), -50, 1e-9);
    EXPECT_TRUE(InMarkDepthBand(m, {1000, 0}));    // on the near limit
    EXPECT_TRUE(InMarkDepthBand(m, {-1000, 0}));   // on the far limit
    // The limits belong to the band, and a point 0.0002 beyond either one is already outside, so
    // any tolerance in the comparison has to stay below that.
    EXPECT_FALSE(InMarkDepthBand(m, {1000.0002, 0}));
    EXPECT_FALSE(InMarkDepthBand(m, {-1000.0002, 0}));

    // An ID of -1 leaves the decision to the direction class: this mark is of class 1, so 0 and 1
    // are accepted and 2 is not. With any other ID the class is ignored: the mark's own ID matches
    // even with class 2, and a different ID fails even with class 0.
    EXPECT_EQ(DirectionClass(m), 1);
    EXPECT_TRUE(ElevBelongsToMark(m, -1, 0));
    EXPECT_TRUE(ElevBelongsToMark(m, -1, 1));
    EXPECT_FALSE(ElevBelongsToMark(m, -1, 2));
    EXPECT_TRUE(ElevBelongsToMark(m, m.ID, 2));
    EXPECT_FALSE(ElevBelongsToMark(m, m.ID + 1, 0));
}

TEST_F(ElevationTest, CaptionFaceFollowsTheMarkDirection) {
    const double kPi = 3.14159265358979323846;
    // Angles are in tenths of a degree. Each face covers a quarter turn that includes its lower
    // bound and excludes the upper: east from 450, north from 1350, west from 2250 and south from
    // 3150 through 0 up to 450. The cases sit on both sides of these bounds, so changing < to <=
    // in the rule shows up here.
    const struct {
        double Deg10;
        const char* Face;
    } cases[] = {{3150, " 南面"}, {2249, " 北面"}, {450, " 東面"}, {1349, " 東面"}, {1350, " 北面"},
                 {2250, " 西面"}, {0, " 南面"}, {449, " 南面"}};
    for (const auto& c : cases) {
        PlanCoreLists().Danmen->Clear();
        const double a = c.Deg10 / 10 * kPi / 180;
        AddMark(0, 0, 100000 * std::cos(a), 100000 * std::sin(a), "A");
        // The caption works from MarkItems, which LoadSettings rebuilds from the mark list. It has
        // to run again after each change to the list, or the caption would still describe the
        // previous mark.
        W.LoadSettings(false);
        ASSERT_EQ(W.MarkItems.size(), 1u);
        const std::string caption = W.BuildCaption();
        EXPECT_TRUE(caption.ends_with(std::string(c.Face) + ">")) << c.Deg10;
        EXPECT_NE(caption.find("<立面図"), std::string::npos);
    }
    PlanCoreLists().Danmen->Clear();
    W.LoadSettings(false);
    // Without a mark there is no direction to name, so the caption ends in the bare word with no
    // face.
    EXPECT_TRUE(W.BuildCaption().ends_with(" <立面図>"));
}

TEST_F(ElevationTest, SwappingTheMarkEndsTurnsTheFaceAndIsUndoable) {
    TCommandHarness h;
    // The harness opens a document of its own: the window shows that one.
    TSectionWindowModel w{h.Core.Building(), &h.Core.Results(), Box, Canvas};
    TEditorSectionHost host(h.Core, h);
    // The window reaches the editor through this one global pointer, and the host is a local
    // object. The pointer has to be reset before the test returns, or later tests would call into
    // a destroyed host.
    SetSectionWindowHost(&host);
    AddMark(0, 0, 91000, 0, "Y1");
    w.LoadSettings(false);
    EXPECT_TRUE(w.BuildCaption().ends_with(" 南面>"));
    // Drops the tasks collected while the window was set up, so that the count of 1 below belongs
    // to the swap alone.
    h.Tasks.clear();
    w.SwapMarkEnds();
    // 180 degrees lies in 1350 <= a < 2250: the rule says north.
    EXPECT_TRUE(w.BuildCaption().ends_with(" 北面>"));
    EXPECT_EQ(std::count(h.Tasks.begin(), h.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 1);
    EXPECT_TRUE(h.Core.Modified());
    SetSectionWindowHost(nullptr);
}

TEST_F(ElevationTest, RedrawMarksTheAnnotationsOfTheChosenPatternAndMark) {
    gMastDir = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Master/";
    const int i = AddMark(0, 0, 91000, 0, "A");
    AddMark(0, 91000, 91000, 91000, "B");
    W.Initialise(2);
    W.MarkItemIndex = 0;
    const Integer id = PlanCoreLists().Danmen->GetItem(i)->ID;
    // Patterns are stored as bits, so one annotation can belong to several of them. With pattern
    // id 3, for instance, mine is 8 and other is 16.
    const Integer mine = 1 << W.GetPatternId(), other = mine << 1;
    TList_KariLine& lines = Model().Lists.KariLine;
    // The three lines differ from one another in one respect each: the first matches pattern and
    // mark, the second has the wrong mark and the third the wrong pattern. Only the first may end
    // up with flag 1024.
    lines.AddUnique(mine, 0, id, {0, 0, 1000});
    lines.AddUnique(mine, 0, id + 1, {0, 0, 2000});
    lines.AddUnique(other, 0, id, {0, 0, 3000});
    TDimensionInit init;
    const int d = PlanCoreLists().Dimensions->Add(init);
    PlanCoreLists().Dimensions->GetItem(d)->Kind = 2;
    PlanCoreLists().Dimensions->GetItem(d)->Layers = mine;
    // Elevation texts of this pattern and of another; a plan text is left alone.
    auto text = [](Integer Set, Byte View, Cardinal Flags) {
        TAnnotationRec r{};
        r.Attr5 = Set;
        r.Attr9 = View;
        r.Flags = Flags;
        const Integer n = Model().Annotations.Append();
        Model().Annotations[n] = r;
        return n;
    };
    // The starting flags are the reverse of what is expected, so the redraw has to do real work:
    // t1 starts clear and must gain 1024, t2 starts with it and must lose it. t3 belongs to
    // another pattern too, but as a plan text it must keep its flag.
    const Integer t1 = text(mine, 1, 0), t2 = text(other, 1, 1024), t3 = text(other, 0, 1024);
    W.DrawNow();
    EXPECT_TRUE(Model().Annotations[t1].Flags & 1024);
    EXPECT_FALSE(Model().Annotations[t2].Flags & 1024);
    EXPECT_TRUE(Model().Annotations[t3].Flags & 1024);
    EXPECT_TRUE(lines.GetItem(0).Flags & 1024);
    EXPECT_FALSE(lines.GetItem(1).Flags & 1024);  // another mark's line
    EXPECT_FALSE(lines.GetItem(2).Flags & 1024);  // another pattern's line
    EXPECT_TRUE(PlanCoreLists().Dimensions->GetItem(d)->Flags & 1024);
}

// ------------------------------------------------------------------ frame

class ElevationFrameTest : public ElevationTest {
protected:
    void TwoStoreys() {
        OpenBuildInfo() = {};
        OpenBuildInfo().FloorCount = 2;
        // BL holds the first beam height and then the pitch to each next level, with entry 0
        // unused: 50000, then 50000 + 290000 = 340000, then 340000 + 280000 = 620000. FL adds up
        // the same way to 55000 and 345000, while each CL is measured from the FL of its own
        // storey.
        OpenBuildInfo().BL = {0, 50000, 290000, 280000, 0, 0, 0};
        OpenBuildInfo().FL = {0, 55000, 290000, 0, 0, 0};
        OpenBuildInfo().CL = {0, 240000, 240000, 0, 0, 0};
        DeriveBuildingLevels(Model());
        // Two storeys have three levels, the roof being level 3, and each one gets a grid.
        for (Byte level : {1, 2, 3}) {
            TGridRec g{};
            g.Floor = level;
            g.Z = 0;
            Model().Grids[Model().Grids.Append()] = g;
        }
    }
    void Draw(const TDanmen& Mark, TList_Line3D* Out = nullptr) {
        // Starts from an empty canvas, so a second Draw in the same test can prove that something
        // is no longer drawn.
        Canvas.Clear();
        TElevDrawParam p;
        p.Building = &Model();
        p.Results = &TestResults();
        p.PaintBox = &Box;
        p.Scale = 5000;
        p.Mark.Kind = Mark.Kind;
        p.Mark.X1 = Mark.X1;
        p.Mark.Y1 = Mark.Y1;
        p.Mark.X2 = Mark.X2;
        p.Mark.Y2 = Mark.Y2;
        // Supplies the pattern values directly, so the expected positions follow from the numbers
        // in AllShown and not from a pattern file.
        p.PatternOf = AllShown;
        DrawElevation(Canvas, p, Out, nullptr);
    }
};

TEST_F(ElevationFrameTest, TwoStoreysNameTheirLevels) {
    TwoStoreys();
    // The second argument is the number of storeys. Level 1 is the sill, and the level one above
    // the top storey takes R in place of its number. The same level 3 is therefore the roof of a
    // two-storey building but an ordinary numbered level in a three-storey one.
    EXPECT_EQ(ElevLevelName(1, 2), "土台天");
    EXPECT_EQ(ElevLevelName(2, 2), "2階梁天");
    EXPECT_EQ(ElevLevelName(3, 2), "R階梁天");
    EXPECT_EQ(ElevLevelName(3, 3), "3階梁天");

    const int i = AddMark(0, 0, 910000, 0);
    TList_Line3D lines;
    Draw(*PlanCoreLists().Danmen->GetItem(i), &lines);
    for (const char* t : {"GL", "土台天", "2階梁天", "R階梁天", "1FL", "2FL", "1天井高", "2天井高"})
        EXPECT_TRUE(HasText(Canvas, t)) << t;
    // Level lines at GL 0, 500, 3400 and 6200 mm from the legs left and right
    // (2000 mm each by default) of the frame 0 .. 9100 mm.
    for (double H : {0.0, 50000.0, 340000.0, 620000.0})
        EXPECT_NE(Canvas.FindLine({-200000, H}, {1110000, H}), nullptr) << H;
    // The level pitches: 500, 2900 and 2800 mm, the total 6200 mm.
    for (const char* t : {"500", "2900", "2800", "6200"}) EXPECT_TRUE(HasText(Canvas, t)) << t;
    // FL 550 and 3450 mm, 20 mm of paper inside the legs: 1/50 gives 100000.
    EXPECT_NE(Canvas.FindLine({-100000, 55000}, {1010000, 55000}), nullptr);
    EXPECT_NE(Canvas.FindLine({-100000, 345000}, {1010000, 345000}), nullptr);
    // Ceilings 2400 mm above each FL.
    EXPECT_NE(Canvas.FindLine({-100000, 295000}, {1010000, 295000}), nullptr);
    // Without calculation results there is no maximum height.
    EXPECT_FALSE(HasText(Canvas, "最高高さ"));
    EXPECT_GT(lines.Count(), 0);
    // The collected segments carry a tag as well as their ends; a frame drawing may produce only
    // -1 and 0.
    for (int32_t k = 0; k < lines.Count(); ++k) EXPECT_TRUE(lines.Tag(k) == -1 || lines.Tag(k) == 0);
}

TEST_F(ElevationFrameTest, AxesCrossingTheMarkGiveLinesNamesAndPitches) {
    TwoStoreys();
    auto axis = [&](double Coord, const char* Label) {
        // Appended to the X table, whose Coord is a position along plan X. The mark runs along X,
        // so Coord equals the distance from its first end and the expected lines can use the same
        // numbers.
        TAxisPosRec a{};
        a.Coord = Coord;
        a.Label.set(Label);
        Model().AxisPosX[Model().AxisPosX.Append()] = a;
    };
    // The mark runs along plan X at Y = 0 and crosses the X table's axes.
    axis(0, "Y0");
    axis(91000, "Y1");
    axis(91005, "Y1b");   // within 0.1 mm of Y1: one line, Y1's name
    axis(273000, "Y3");   // beyond the mark's end: still drawn
    const int i = AddMark(0, 0, 182000, 0, "X1", 1);
    PlanCoreLists().Danmen->GetItem(i)->Kind = 1;
    Draw(*PlanCoreLists().Danmen->GetItem(i));
    // Axis lines from 2000 mm below GL to 2000 mm above the roof level.
    for (double E : {0.0, 91000.0, 273000.0})
        EXPECT_NE(Canvas.FindLine({E, -200000}, {E, 820000}), nullptr) << E;
    EXPECT_TRUE(HasText(Canvas, "Y1"));
    EXPECT_FALSE(HasText(Canvas, "Y1b"));
    // The pitches come from the lines that remain after merging: 91000 / 100 = 910 mm and (273000
    // - 91000) / 100 = 1820 mm. Measuring from Y1b would have given 1819.95. The total from first
    // to last is 2730 mm.
    EXPECT_TRUE(HasText(Canvas, "910"));
    EXPECT_TRUE(HasText(Canvas, "1820"));
    EXPECT_TRUE(HasText(Canvas, "2730"));
    // Bubbles (frame kind 1) of 3 mm paper: circles of 15000 below the legs.
    EXPECT_EQ(Canvas.Count("Circle"), 3);

    // A mark of kind 2 draws no axes.
    PlanCoreLists().Danmen->GetItem(i)->Kind = 2;
    // Draw copies the mark's kind into its parameters, so the changed kind takes effect only
    // through a new call.
    Draw(*PlanCoreLists().Danmen->GetItem(i));
    EXPECT_FALSE(HasText(Canvas, "Y0"));
    EXPECT_EQ(Canvas.FindLine({0, -200000}, {0, 820000}), nullptr);
}

TEST_F(ElevationFrameTest, DimensionTextsInMillimetres) {
    TDrawPtnParam p;
    AllShown(cElevLevelPitch, p);
    TList_Line3D segs;
    // Model units are hundredths of a millimetre: 45550 prints as 455.5. The dimension also adds
    // three segments to the list, all with tag 0.
    EXPECT_TRUE(DrawElevDimension(Canvas, 5000, p, {0, 0}, {0, 45550}, 0, 0, &segs));
    EXPECT_TRUE(HasText(Canvas, "455.5"));
    EXPECT_EQ(segs.Count(), 3);
    for (int32_t k = 0; k < segs.Count(); ++k) EXPECT_EQ(segs.Tag(k), 0);
    Canvas.Clear();
    // Two points only 0.00001 apart count as one: the function answers false and leaves the canvas
    // untouched, so no "0" text appears.
    EXPECT_FALSE(DrawElevDimension(Canvas, 5000, p, {10, 10}, {10, 10.00001}, 0, 0, &segs));
    EXPECT_EQ(Canvas.Calls.size(), 0u);
    // At most two decimals are printed and trailing zeros are dropped: 91000 gives "910", 45555
    // gives "455.55", and 45555.5, which is 455.555 mm, rounds up to "455.56".
    EXPECT_EQ(ElevDimensionText(91000), "910");
    EXPECT_EQ(ElevDimensionText(45555), "455.55");
    EXPECT_EQ(ElevDimensionText(45555.5), "455.56");
}

// One storey, GL, 土台天 at 500 and R階梁天 at 3400 mm: the total 3400
// centres at 1700 mm, inside the pitch 500 .. 3400 whose text centres at
// 1950 mm; on one line the two would print over each other, and the short
// pitches beside the FL and level names.
TEST_F(ElevationFrameTest, NoTwoFrameTextsPrintOverEachOther) {
    OpenBuildInfo() = {};
    OpenBuildInfo().FloorCount = 1;
    OpenBuildInfo().BL = {0, 50000, 290000, 0, 0, 0, 0};
    OpenBuildInfo().FL = {0, 55000, 0, 0, 0, 0};
    OpenBuildInfo().CL = {0, 240000, 0, 0, 0, 0};
    DeriveBuildingLevels(Model());
    for (Byte level : {1, 2}) {
        TGridRec g{};
        g.Floor = level;
        Model().Grids[Model().Grids.Append()] = g;
    }
    auto axis = [&](double Coord, const char* Label) {
        TAxisPosRec a{};
        a.Coord = Coord;
        a.Label.set(Label);
        Model().AxisPosX[Model().AxisPosX.Append()] = a;
    };
    // Three pitches: the middle one and the total centre on the same point.
    for (int i = 0; i < 4; ++i) axis(91000.0 * i, ("Y" + std::to_string(i)).c_str());
    const int m = AddMark(0, 0, 273000, 0, "X1", 1);
    PlanCoreLists().Danmen->GetItem(m)->Kind = 1;
    Canvas.Clear();
    TElevDrawParam p;
    p.Building = &Model();
    p.Results = &TestResults();
    p.PaintBox = &Box;
    p.Scale = 5000;
    const TDanmen& mark = *PlanCoreLists().Danmen->GetItem(m);
    p.Mark.Kind = mark.Kind;
    p.Mark.X1 = mark.X1, p.Mark.Y1 = mark.Y1, p.Mark.X2 = mark.X2, p.Mark.Y2 = mark.Y2;
    // The dimension distances of the shipped report patterns: the axis
    // pitches 7 mm off their points, every other dimension on them.
    p.PatternOf = [](Word Kind, TDrawPtnParam& P) {
        AllShown(Kind, P);
        P.Values[5] = Kind == cElevAxisPitch ? 7 : 0;
    };
    DrawElevation(Canvas, p, nullptr, nullptr);
    struct TBox {
        std::string Text;
        double X1, Y1, X2, Y2;
    };
    std::vector<TBox> boxes;
    for (const TRecordedCall& c : Canvas.CallsOf("TextOut")) {
        const double h = c.Args[3];
        // The box starts inside out, so the first corner sets all four bounds and the others can
        // only widen it. This holds for rotated and differently aligned texts too.
        TBox b{c.Text, 1e300, 1e300, -1e300, -1e300};
        // The width is half the text height per byte. Japanese characters take two bytes here, so
        // they come out as wide as they are high: at height 15000, "910" is 22500 wide and 土台天,
        // six bytes, is 45000. In an encoding with three bytes per character the boxes would grow
        // and overlaps could be reported falsely.
        for (const TPoint2D& p : TextBoxCorners(c.Align, c.Args[0], c.Args[1], c.Args[2],
                                                std::trunc(h / 2 * double(c.Text.size())), std::trunc(h))) {
            b.X1 = std::min(b.X1, p.X), b.Y1 = std::min(b.Y1, p.Y);
            b.X2 = std::max(b.X2, p.X), b.Y2 = std::max(b.Y2, p.Y);
        }
        boxes.push_back(b);
    }
    for (const char* t : {"500", "2900", "3400", "50", "2400", "910", "2730"}) EXPECT_TRUE(HasText(Canvas, t)) << t;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const TBox &a = boxes[i], &b = boxes[j];
            // The strict comparisons let boxes share an edge; only a common area counts as
            // printing over each other.
            EXPECT_FALSE(a.X1 < b.X2 && b.X1 < a.X2 && a.Y1 < b.Y2 && b.Y1 < a.Y2)
                << a.Text << " [" << a.X1 << "," << a.Y1 << "," << a.X2 << "," << a.Y2 << "] over " << b.Text << " ["
                << b.X1 << "," << b.Y1 << "," << b.X2 << "," << b.Y2 << "]";
        }
}

// ------------------------------------------------------------------ menu and commands

TStringList MenuLines(std::initializer_list<const char*> Lines) {
    TStringList l;
    for (const char* s : Lines) l.Add(s);
    return l;
}

TEST_F(ElevationTest, MenuNestsByTabsRewritesCaptionsAndSkipsShortLines) {
    TScriptedDialogs dialogs;
    // The service is global and the scripted one is local, so the earlier one is remembered and
    // put back as soon as the menu is built. The recorded texts can still be read from the local
    // object afterwards.
    TDialogService* before = &DialogService();
    SetDialogService(&dialogs);
    W.BuildSectionMenu(MenuLines({
        "\"寸法\",cOpNone,No,No,,",
        "\t\"入力\",cOpDtld_Inp,Yes,Yes,MenuClick,",
        "\t\t\"断面図\",cOpDtld_Del,No,Yes,MenuClick,",
        "\"断面算定\",cOpNone,No,No",
        "\t\"子\",cOpDtld_Chg,No,Yes,MenuClick,",
        "\"壊れ\",cOpNone",
        "\"断面図\",cOpNone,No,No,,",
        "\t\"名称\",cOpDanNameChg,No,No,MenuClick,",
    }));
    SetDialogService(before);
    const TMenuItem& root = W.MainMenu1.Items;
    // Of the four lines without a tab, 断面算定 and 壊れ are too short and are skipped. The child 子 goes
    // with its skipped parent and is not hung under 寸法, which is why 寸法 still has a single child.
    ASSERT_EQ(root.Count(), 2);
    EXPECT_EQ(root.Items(0)->Caption, "寸法");
    ASSERT_EQ(root.Items(0)->Count(), 1);
    EXPECT_EQ(root.Items(0)->Items(0)->Tag, cOpDtld_Inp);
    ASSERT_EQ(root.Items(0)->Items(0)->Count(), 1);
    EXPECT_EQ(root.Items(0)->Items(0)->Items(0)->Caption, "立面図");
    EXPECT_EQ(root.Items(1)->Caption, "立面図");
    // Of the entries kept, only 入力 has Yes in the first of its two flags, and only that one
    // becomes a tool item.
    ASSERT_EQ(W.SecToolItems.size(), 1u);
    // The two short lines (4 and 6) are reported once, the window still opens.
    ASSERT_EQ(dialogs.Records().size(), 1u);
    EXPECT_NE(dialogs.Texts()[0].find("4行目"), std::string::npos);
    // The caption is rewritten only when it reads 断面図. 断面算定 begins with the same two characters
    // and has to stay as it is.
    EXPECT_EQ(SectionMenuCaption("断面算定"), "断面算定");
    EXPECT_EQ(SectionMenuCaption("断面図"), "立面図");
    EXPECT_EQ(W.GetOpeTypeMenuAll(cOpDanNameChg), root.Items(1)->Items(0));
}

TEST_F(ElevationTest, StatusAndPromptTextsFollowTheStep) {
    W.BuildSectionMenu(MenuLines({"\"寸法\",cOpNone,No,No,,", "\t\"入力\",cOpDtld_Inp,Yes,Yes,MenuClick,",
                                  "\t\"移動\",cOpMoji_Mov,No,Yes,MenuClick,"}));
    EXPECT_EQ(W.StatusPanels[0], "");
    // MenuClick only queues the command; it starts when DrainPosted runs. SubMenuClick, used
    // further down, starts it at once.
    W.MenuClick(*W.MainMenu1.Items.Items(0)->Items(0));
    EXPECT_EQ(W.CurrentOp(), cOpNone);  // posted, not run yet
    W.DrainPosted();
    EXPECT_EQ(W.CurrentOp(), cOpDtld_Inp);
    // The part before the bracket comes from the command, not from the parent entry, whose caption
    // here is 寸法.
    EXPECT_EQ(W.StatusPanels[0], "通り芯[入力]");
    EXPECT_EQ(W.StatusPanels[1], "一点目を指示");
    // The prompt depends on the current command and its step. Setting Step does not refresh the
    // panel by itself, so ShowPromptText has to follow.
    W.Inp().Step = 1;
    W.ShowPromptText();
    EXPECT_EQ(W.StatusPanels[1], "二点目を指示");
    W.Inp().Step = 2;
    W.ShowPromptText();
    EXPECT_EQ(W.StatusPanels[1], "文字位置を指示");

    W.SubMenuClick(W.MainMenu1.Items.Items(0)->Items(1));
    EXPECT_EQ(W.StatusPanels[0], "記入文字[移動]");
    // The move command has no prompt for step 3, so the general text appears and not one left over
    // from an earlier step.
    W.Inp().Step = 3;
    W.ShowPromptText();
    EXPECT_EQ(W.StatusPanels[1], "処理を選択してください");
}

// A window without section marks names the plan command that makes them;
// once a mark exists the plain prompt comes back.
TEST_F(ElevationTest, AnEmptyWindowSaysWhichCommandMakesTheMarks) {
    W.LoadSettings(false);
    ASSERT_TRUE(W.MarkItems.empty());
    EXPECT_EQ(W.StatusPanels[1], cNoSectionMarksText);
    EXPECT_NE(std::string(cNoSectionMarksText).find("立面図[全生成]"), std::string::npos);
    AddMark(0, -50000, 0, 50000);
    // The new mark is noticed only when the settings are loaded again; that call rebuilds
    // MarkItems and replaces the notice in the panel.
    W.LoadSettings(false);
    ASSERT_EQ(W.MarkItems.size(), 1u);
    EXPECT_EQ(W.StatusPanels[1], "処理を選択してください");
}

TEST_F(ElevationTest, ACommandAnsweringTwoPushesOneUndoStepOnThePlanRing) {
    TCommandHarness h;
    TEditorSectionHost host(h.Core, h);
    SetSectionWindowHost(&host);
    std::vector<uint8_t> events;
    // The handler stands in for the delete command and captures local variables by reference, so
    // it has to be uninstalled before the test ends. It records every event it receives, and its
    // answer decides what the window does next: crModelChanged after a press, crStepReset after a
    // release, crNothing otherwise.
    InstallSectionCommand("SecCmd_Delete", [&](TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t&,
                                               TInpVar& Inp, uint8_t Floor, TOpeType Op, TShiftState) -> uint8_t {
        EXPECT_EQ(&Form, &W);
        EXPECT_EQ(Box, &this->Box);
        EXPECT_EQ(Floor, 1);
        EXPECT_EQ(Op, cOpDtld_Del);
        events.push_back(Event);
        if (Event == cePress) {
            // Step and Count1 are given non-zero values on purpose, so that the checks after the
            // dispatch can tell a reset from input that was never touched.
            Inp.Step = 1;
            Inp.Count1 = 4;
            return crModelChanged;
        }
        if (Event == ceRelease) {
            Inp.Count1 = 4;
            return crStepReset;
        }
        return crNothing;
    });
    W.BuildSectionMenu(MenuLines({"\"寸法\",cOpNone,No,No,,", "\t\"削除\",cOpDtld_Del,No,Yes,MenuClick,"}));
    W.MenuClick(*W.MainMenu1.Items.Items(0)->Items(0));
    W.DrainPosted();
    ASSERT_EQ(W.CurrentOp(), cOpDtld_Del);
    EXPECT_EQ(W.StatusPanels[0], "通り芯[削除]");
    h.Tasks.clear();
    h.Core.SetModified(false);

    W.CommandDispatch(cePress, 0);
    EXPECT_EQ(std::count(h.Tasks.begin(), h.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 1);
    EXPECT_TRUE(h.Core.Modified());
    EXPECT_EQ(W.Inp().Step, 0);
    EXPECT_EQ(W.Inp().Count1, 0);  // a full reset
    W.CommandDispatch(ceRelease, 0);
    EXPECT_EQ(W.Inp().Count1, 4);  // a step reset keeps the counter
    // Still 1 after the second dispatch: a step reset adds no undo step.
    EXPECT_EQ(std::count(h.Tasks.begin(), h.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 1);

    // A posted event waits while a modal dialog runs.
    W.ModalDepth = 1;
    W.PostEvent(ceConfirm);
    W.DrainPosted();
    EXPECT_EQ(W.PostedCount(), 1u);
    W.ModalDepth = 0;
    W.DrainPosted();
    EXPECT_EQ(events.back(), ceConfirm);
    UninstallSectionCommand("SecCmd_Delete");
    SetSectionWindowHost(nullptr);
}

TEST_F(ElevationTest, RenameCutsToFortyBytesOnCharacterBoundaries) {
    TCommandHarness h;
    // The harness opens a document of its own: the window shows that one.
    TSectionWindowModel w{h.Core.Building(), &h.Core.Results(), Box, Canvas};
    TEditorSectionHost host(h.Core, h);
    SetSectionWindowHost(&host);
    AddMark(0, 0, 91000, 0, "X1");
    w.LoadSettings(false);
    std::string typed;
    // Two bytes per character, as the byte counts here state. With the single-byte A in front, the
    // pairs begin at even byte positions, so a plain cut at 40 would keep half a character.
    for (int i = 0; i < 25; ++i) typed += "立";  // 50 bytes
    typed = "A" + typed;                        // 51: the 40th byte is a lead byte
    // Takes the place of the name dialog: it receives the current name, may overwrite it, and
    // returns true to accept.
    w.AskRename = [&](std::string& Name) {
        EXPECT_EQ(Name, "X1");
        Name = typed;
        return true;
    };
    w.BuildSectionMenu(MenuLines({"\"図\",cOpNone,No,No,,", "\t\"名称\",cOpDanNameChg,No,No,MenuClick,"}));
    h.Tasks.clear();
    w.SubMenuClick(w.MainMenu1.Items.Items(0)->Items(0));
    const std::string stored = PlanCoreLists().Danmen->GetItem(0)->Name.str();
    // A plus 19 whole characters is 1 + 19 * 2 = 39 bytes; the next character would need bytes 40
    // and 41.
    EXPECT_EQ(stored.size(), 39u);
    EXPECT_EQ(stored, typed.substr(0, 39));
    EXPECT_EQ(std::count(h.Tasks.begin(), h.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 1);
    SetSectionWindowHost(nullptr);
}

TEST_F(ElevationTest, LeavingTheWindowKeepsPaperSettingsForTheNextSave) {
    TScratchFolder scratch;
    const std::string tmpl = scratch.Dir();
    ASSERT_FALSE(tmpl.empty());
    SetOpenProjectDirForTest(std::string(tmpl) + "/");
    TCommandHarness h;
    TEditorSectionHost host(h.Core, h);
    SetSectionWindowHost(&host);
    W.LoadSettings(false);  // defaults: A3横, 1/50, 50, 50
    EXPECT_EQ(W.GetPaperNo(), 7);
    h.Core.SetModified(false);
    // Leaving compares the window's settings with those it loaded. With no difference the project
    // must not be marked as modified, or just visiting the window would ask for a save.
    W.Deactivated();
    EXPECT_FALSE(h.Core.Modified());  // nothing changed

    W.OffsetXText = "12.5";
    W.OffsetYText = "13.5";
    W.Deactivated();
    EXPECT_TRUE(h.Core.Modified());
    EXPECT_FALSE(FileExists(gDataDir + "DataWork.ini"));  // the live project is not written
    TSectionViewSettings kept;
    // The changed values wait in the host until the project is saved. 12.5 becomes 12 and 13.5
    // becomes 14, since a half goes to the even neighbour.
    ASSERT_TRUE(host.KeptSectionView(kept));
    EXPECT_EQ(kept.OffsetX, 12);  // ties to even
    EXPECT_EQ(kept.OffsetY, 14);
    TDataWorkFile f;
    host.StoreKeptSectionView(f);
    EXPECT_EQ(f.OffsetXDan, 12);
    EXPECT_EQ(f.OffsetYDan, 14);
    // The file counts papers from 0 and the window from 1, so paper 7 is stored as 6. The scale is
    // stored as the plain 50, not as 5000.
    EXPECT_EQ(f.PaperSizeDan, 6);
    EXPECT_EQ(f.ScaleSizeDan, 50);
    // Storing hands the values over and forgets them, so a later save does not write them a second
    // time.
    EXPECT_FALSE(host.KeptSectionView(kept));
    SetSectionWindowHost(nullptr);
    std::system(("rm -rf '" + std::string(tmpl) + "'").c_str());
}

TEST_F(ElevationTest, RegeneratingVentLayersKeepsAnUndoStepEvenWhenNoneComeOut) {
    TCommandHarness h;
    // The harness opens a document of its own: the window shows that one.
    TSectionWindowModel w{h.Core.Building(), &h.Core.Results(), Box, Canvas};
    TEditorSectionHost host(h.Core, h);
    SetSectionWindowHost(&host);
    TScriptedDialogs dialogs;
    TDialogService* before = &DialogService();
    SetDialogService(&dialogs);
    w.BuildSectionMenu(MenuLines({"\"通気層\",cOpNone,No,No,,", "\t\"オフセット\",cOpTsuukiSo_Ofs,Yes,Yes,MenuClick,",
                                  "\t\"自動生成\",cOpTsuukiSo_Auto,No,No,MenuClick,"}));
    TMenuItem* automatic = w.MainMenu1.Items.Items(0)->Items(1);
    // One existing layer makes the outcome visible: it must survive the answer No and be gone
    // after Yes, even though no new layer replaces it.
    Model().Lists.TsuukiSo.Add(1, TLine3D{{0, 0, 0}, {91000, 0, 0}});

    // No: nothing changes.
    dialogs.QueueAnswer(mrNo);
    h.Tasks.clear();
    w.SubMenuClick(automatic);
    EXPECT_EQ(Model().Lists.TsuukiSo.Count(), 1);
    EXPECT_EQ(std::count(h.Tasks.begin(), h.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 0);
    ASSERT_EQ(dialogs.Texts().size(), 1u);
    EXPECT_EQ(dialogs.Texts()[0], "現在の通気層が破棄されます、再生成しますか？");

    // Yes on a building without walls: the old layers go and that change
    // keeps its undo step; the offset command follows.
    dialogs.QueueAnswer(mrYes);
    w.SubMenuClick(automatic);
    EXPECT_EQ(Model().Lists.TsuukiSo.Count(), 0);
    // The tasks were not cleared after the No round, so this total of 1 covers both rounds.
    EXPECT_EQ(std::count(h.Tasks.begin(), h.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 1);
    EXPECT_EQ(w.CurrentOp(), cOpTsuukiSo_Ofs);
    // The window moves on from the automatic command to the offset command, and the active menu
    // item has to follow, or the menu would mark a command that is no longer running.
    EXPECT_EQ(w.ActiveItem(), w.MainMenu1.Items.Items(0)->Items(0));
    SetDialogService(before);
    SetSectionWindowHost(nullptr);
}

// 縦サイディング is read from DataWork.ini when the layers are generated:
// edited since the open to a number neither 1 nor 0 (or 1e0), 自動生成 says
// the file and the key and keeps the layers; 0 and 1 go on to its question.
TEST_F(ElevationTest, RegeneratingVentLayersRefusesASidingSwitchNeitherOneNorZero) {
    TScratchFolder scratch;
    const std::string dir = scratch.Dir();
    ASSERT_FALSE(dir.empty());
    TCommandHarness h;
    SetOpenProjectDirForTest(dir + "/");
    TSectionWindowModel w{h.Core.Building(), &h.Core.Results(), Box, Canvas};
    TEditorSectionHost host(h.Core, h);
    SetSectionWindowHost(&host);
    TScriptedDialogs dialogs;
    TDialogService* before = &DialogService();
    SetDialogService(&dialogs);
    w.BuildSectionMenu(MenuLines({"\"通気層\",cOpNone,No,No,,", "\t\"オフセット\",cOpTsuukiSo_Ofs,Yes,Yes,MenuClick,",
                                  "\t\"自動生成\",cOpTsuukiSo_Auto,No,No,MenuClick,"}));
    TMenuItem* automatic = w.MainMenu1.Items.Items(0)->Items(1);
    Model().Lists.TsuukiSo.Add(1, TLine3D{{0, 0, 0}, {91000, 0, 0}});
    const std::string path = TDataWorkFile::FileNameIn(gDataDir);
    for (const char* value : {"2", "-1", "1e0", "0", "1"}) {
        SCOPED_TRACE(value);
        const std::string text = std::string("[壁パネル工法]\r\n縦サイディング=") + value + "\r\n\r\n";
        SaveFileBytes(path, text);
        // Compares the text and not the number: 1e0 has the value 1 but must be refused all the
        // same.
        const bool fits = std::string(value) == "0" || std::string(value) == "1";
        // An answer is queued only when the question will be asked. One queued for a refused value
        // would be left over and could answer a question in a later pass.
        if (fits) dialogs.QueueAnswer(mrNo);
        // Remembers how many texts there were, so each pass can prove that it produced exactly
        // one, either the question or the refusal.
        const size_t said = dialogs.Texts().size();
        w.SubMenuClick(automatic);
        ASSERT_EQ(dialogs.Texts().size(), said + 1);
        const std::string m = dialogs.Texts().back();
        if (fits) {
            EXPECT_EQ(m, "現在の通気層が破棄されます、再生成しますか？");
        } else {
            EXPECT_TRUE(m.starts_with("通気層[自動生成]は、物件の設定（" + path + "）に扱える範囲を超えた値があるため")) << m;
            EXPECT_NE(m.find(std::string("[壁パネル工法] 縦サイディング=") + value), std::string::npos) << m;
        }
        // The layer remains in all five passes, because the value was refused or the question was
        // answered No. The settings file must also come through byte for byte.
        EXPECT_EQ(Model().Lists.TsuukiSo.Count(), 1);
        EXPECT_EQ(LoadFileBytes(path), text);
    }
    SetDialogService(before);
    SetSectionWindowHost(nullptr);
    SetOpenProjectDirForTest("");
}

TEST_F(ElevationTest, TheFrameFileIsReadOnlyAsADxf) {
    TScratchFolder scratch;
    const std::string tmpl = scratch.Dir();
    ASSERT_FALSE(tmpl.empty());
    SetOpenProjectDirForTest(std::string(tmpl) + "/");
    const std::string dxf = std::string(NUPERAKU_SOURCE_DIR) + "/core/tests/fixtures/dxf/r12_entities.dxf";
    const struct {
        std::string Path;
        bool Drawn;
    } cases[] = {
        {dxf, true},
        {StringReplace(dxf, "/", "\\", rfReplaceAll), true},  // as a Windows form names it
        {std::string(NUPERAKU_SOURCE_DIR) + "/README.md", false},
        {gDataDir + "missing.dxf", false},
        {"", false},
    };
    for (const auto& c : cases) {
        TDataWorkFile f;
        f.FilePath_Dan = c.Path;
        // Each case goes through the settings file: it is written, LoadSettings picks up the path,
        // and the canvas is cleared so that only this drawing is counted. README.md covers a file
        // that exists but is no DXF, missing.dxf a path with nothing behind it.
        f.Write(gDataDir);
        W.LoadSettings(false);
        Canvas.Clear();
        W.DrawNow();
        // Background and the four sides of the paper, then the frame's own.
        EXPECT_EQ(Canvas.Calls.size() > 5, c.Drawn) << c.Path;
    }
    std::system(("rm -rf '" + std::string(tmpl) + "'").c_str());
}

// ------------------------------------------------------------------ display list

TEST_F(ElevationTest, DisplayListRowsAndGroupClicks) {
    gMastDir = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Master/";
    ASSERT_EQ(W.SecElementRows.size(), 49u);
    W.Initialise(2);
    ASSERT_TRUE(W.ListVisible());
    EXPECT_EQ(TSectionWindowModel::ListCellText(298), "通し柱");
    EXPECT_EQ(TSectionWindowModel::ListCellText(381), "名称");
    EXPECT_EQ(TSectionWindowModel::ListCellText(400), "属性");
    const TSectionElementRow* axis = nullptr;
    for (const TSectionElementRow& r : W.SecElementRows)
        if (r.Kind == 290) axis = &r;
    ASSERT_NE(axis, nullptr);
    ASSERT_GE(axis->Row, 0);
    // Item 381 is the name belonging to axis row 290, as 382 is for 291. Names are reached through
    // column 1 of their item's row, and a click in column 0 must not change them.
    const bool nameShown = W.ItemShown(381);

    // Shift alone shows the clicked item and hides every other item that has a row. Entries with a
    // negative Row are not in the list and are left out of the check.
    W.ListClick(0, axis->Row, ssShift);
    for (const TSectionElementRow& r : W.SecElementRows)
        if (r.Row >= 0) {
            EXPECT_EQ(W.ItemShown(r.Kind), r.Kind == 290) << r.Kind;
        }
    EXPECT_EQ(W.ItemShown(381), nameShown);  // the name items keep theirs

    // Column 1 of a hidden item does nothing.
    const TSectionElementRow* level = nullptr;
    for (const TSectionElementRow& r : W.SecElementRows)
        if (r.Kind == 291) level = &r;
    const bool levelName = W.ItemShown(382);
    // Relies on the Shift click above, which hid item 291. Run before it, this click would meet a
    // visible item and test something else.
    W.ListClick(1, level->Row, 0);
    EXPECT_EQ(W.ItemShown(382), levelName);

    // Shift+Ctrl on a column row shows exactly its group.
    const TSectionElementRow* column = nullptr;
    for (const TSectionElementRow& r : W.SecElementRows)
        if (r.Kind == 299) column = &r;
    ASSERT_GE(column->Row, 0);
    // Adding Ctrl widens the choice from one item to the whole group of the clicked row, here
    // group 1, and hides the rest.
    W.ListClick(0, column->Row, ssShift | ssCtrl);
    for (const TSectionElementRow& r : W.SecElementRows)
        if (r.Row >= 0) {
            EXPECT_EQ(W.ItemShown(r.Kind), r.Group == 1) << r.Kind;
        }

    // The master values come back.
    W.ListPopup(4, 0);
    EXPECT_TRUE(W.ItemShown(290));
    EXPECT_TRUE(W.ItemShown(291));

    // From environment 2 the pop-up grid offers environment 1 only.
    const auto cols = W.FillPatternGrid(W.StructMode());
    ASSERT_EQ(cols.size(), 1u);
    EXPECT_EQ(cols[0].Env, 1);
    EXPECT_EQ(cols[0].Names.size(), 10u);
}

}  // namespace

}  // namespace elevation_window_test
