/*
 * Checks what the calculation overlays write on a plan: the texts, marks, lines, colours and
 * legend figures drawn on a recording canvas. A fixture installs a fake result source, each test
 * fills its tables for one storey and direction, calls a draw function and then reads the recorded
 * calls back. The draw functions also read globals, among them the grid extent, the colours, the
 * project folder and the legend list, so the fixture sets these before a test and restores or
 * clears them afterwards. Results are in metres and newtons, while the canvas takes 100 units per
 * millimetre, so 0.91 m is expected at 91000.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/settings/environment_globals.h"
#include "core/keisan/keisan_example.h"
#include "core/keisan/keisan_labels.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "drawing/params/calc_overlay_results.h"
#include "drawing/overlays/floor_area_overlays.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/overlays/shear_overlays.h"
#include "drawing/overlays/wall_quantity_overlays.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr double kPi = std::numbers::pi;
// An arbitrary colour that is neither red nor black, so a text in its own colour can be told from
// a failed check and from monochrome output.
constexpr TColor kEntry14 = 0x00336699;
constexpr TColor kRed = 255;

// Results set up by the test, one storey table per query.
struct TFakeResults : TCalcOverlayResults {
    bool IsCalculated = true;
    bool UseEffic = false;
    // Wall quantities are keyed by storey alone; the tables with a pair key use {storey,
    // direction}, except Joints, which uses {member id, storey}.
    std::map<int, TOverlayWallQty> Comp, Effic;
    std::map<std::pair<int, int>, std::vector<TOverlayWallLine>> Lines;
    std::map<std::pair<int, int>, TOverlayBalanceXY> Balances;
    std::map<std::pair<int, int>, std::vector<TOverlayStreetLine>> Streets;
    std::map<std::pair<int, int>, std::vector<TOverlaySection>> Zones;
    std::map<std::pair<int, int>, TOverlayEccent> Eccents;
    std::map<std::pair<int, int>, std::vector<TOverlayFlplArea>> Flpl;
    std::map<int, std::vector<TOverlayNValue>> NVals;
    std::map<std::pair<int, int>, TOverlayColmJoint> Joints;
    double CentroidX = 0, CentroidY = 0;

    // Copies the entry into out and returns true. For a key that was not set up it returns false
    // and leaves out as the caller had it.
    template <typename M, typename K, typename V>
    static bool Find(const M& m, const K& k, V& out) {
        auto it = m.find(k);
        if (it == m.end()) return false;
        out = it->second;
        return true;
    }
    // A key that was not set up gives an empty list, so a test fills just the storey and direction
    // it needs.
    template <typename M, typename K>
    static auto List(const M& m, const K& k) {
        auto it = m.find(k);
        return it == m.end() ? typename M::mapped_type{} : it->second;
    }
    bool Calculated() const override { return IsCalculated; }
    bool WallComp(int32_t s, TOverlayWallQty& d) const override { return Find(Comp, s, d); }
    bool WallCompEffic(int32_t s, TOverlayWallQty& d) const override { return Find(Effic, s, d); }
    std::vector<TOverlayWallLine> WallLines(int32_t s, int32_t xy) const override { return List(Lines, std::pair{s, xy}); }
    bool Balance(int32_t s, int32_t xy, TOverlayBalanceXY& d) const override { return Find(Balances, std::pair{s, xy}, d); }
    std::vector<TOverlayStreetLine> StreetLines(int32_t s, int32_t xy) const override { return List(Streets, std::pair{s, xy}); }
    std::vector<TOverlaySection> Sections(int32_t s, int32_t xy) const override { return List(Zones, std::pair{s, xy}); }
    bool Eccent(int32_t s, int32_t xy, TOverlayEccent& d) const override { return Find(Eccents, std::pair{s, xy}, d); }
    // One centroid serves every storey and is always reported as present, at (0, 0) unless the
    // test sets it.
    bool CumCentroid(int32_t, double& x, double& y) const override {
        x = CentroidX;
        y = CentroidY;
        return true;
    }
    std::vector<TOverlayFlplArea> FloorDiaphragms(int32_t s, int32_t xy) const override { return List(Flpl, std::pair{s, xy}); }
    std::vector<TOverlayNValue> NValues(int32_t s) const override { return List(NVals, s); }
    bool ColumnJoint(int32_t id, int32_t s, TOverlayColmJoint& d) const override { return Find(Joints, std::pair{id, s}, d); }
    bool EccentWallCompEffic() const override { return UseEffic; }
    std::map<int, std::vector<TOverlayFloorRegion>> Regions;
    std::vector<TOverlayFloorRegion> FloorAreaRegions(int32_t s) const override { return List(Regions, s); }
};

// Shared setting for the overlay tests. The Saved members are initialised when the fixture is
// constructed, before SetUp overwrites the globals, so TearDown can put back the values that were
// there before the test.
struct TCalcOverlayTest : ::testing::Test {
    TScopedModel M;
    TRecordingCanvas C;
    TDrawParam P;
    TFakeResults R;
    TGridExtent SavedExtent = gGridExtent;
    TGridLegs SavedLegs = gGridLegs;
    TBuildInfoRec SavedInfo = OpenBuildInfo();
    std::array<TColor, cColTypeCount> SavedColours = gEnvColors;
    std::string SavedDataDir = gDataDir;
    TScratchFolder Scratch;
    std::string TempDir;

    void SetUp() override {
        P.Building = &*M;
        // The expected positions derive from these numbers: a guide end lies at the extent plus
        // its leg, for example 364000 + 100000 at the top and 546000 + 100000 at the right.
        gGridExtent = {0, 0, 546000, 364000};
        gGridLegs = {100000, 100000, 100000, 100000};
        OpenBuildInfo().FloorCount = 2;
        M->CalcKind = 2;
        gEnvColors[14] = kEntry14;
        gEnvColors[185] = 0x00445566;
        // Starts without a project folder; a test that needs grades calls UseGrades, which points
        // to a folder of its own.
        SetOpenProjectDirForTest("");
        P.Floor = 1;
        P.Scale = 10000;
        // Every pattern entry is made visible with the same values, so no overlay stays silent
        // because its entry is switched off. The leading 3 shows up as a text height of 3 × Scale
        // = 30000 in the texts checked below.
        for (auto& item : P.PtnData.Params) {
            item.Visible = true;
            item.Values = {3, 1, 0, 0, 1, 0};
        }
        // The legend list is global. Figures left by an earlier test would change the counts
        // expected here.
        gKeisanExample.Clear();
        SetCalcOverlayResults(&R);
    }
    void TearDown() override {
        // The installed pointer refers to the member R, so it has to be withdrawn before the
        // fixture is destroyed.
        SetCalcOverlayResults(nullptr);
        gKeisanExample.Clear();
        gGridExtent = SavedExtent;
        gGridLegs = SavedLegs;
        OpenBuildInfo() = SavedInfo;
        gEnvColors = SavedColours;
        SetOpenProjectDirForTest(SavedDataDir);
    }
    // A project folder whose settings carry the two grades.
    void UseGrades(int Seismic, int Wind) {
        // The grades reach the drawing through a settings file, not through the model: the file is
        // written to the scratch folder, which then becomes the open project folder. The folder is
        // passed with a trailing slash there but without one to Write.
        ASSERT_FALSE(Scratch.Dir().empty());
        TempDir = Scratch.Dir();
        TDataWorkFile s;
        s.Kouzou.SeismicGrade = Seismic;
        s.Kouzou.WindGrade = Wind;
        s.Write(TempDir);
        SetOpenProjectDirForTest(TempDir + "/");
    }
    std::vector<TRecordedCall> Texts() const { return C.CallsOf("TextOut"); }
    std::vector<std::string> TextStrings() const {
        std::vector<std::string> out;
        for (const auto& t : Texts()) out.push_back(t.Text);
        return out;
    }
    // Returns the first TextOut with exactly this text, or null. The pointer refers into C.Calls,
    // so it must be used before the canvas is cleared or drawn on again.
    const TRecordedCall* TextNamed(const std::string& s) const {
        for (const auto& c : C.Calls)
            if (c.Op == "TextOut" && c.Text == s) return &c;
        return nullptr;
    }
};

// Each direction fails exactly one check, so a mix-up of directions or of checks shows in the
// colours: direction 0 passes the seismic check (1.24) and fails the wind check (0.98), direction
// 1 fails the seismic check (0.73) and passes the wind check (1.08).
TOverlayWallQty SampleQty() {
    TOverlayWallQty q;
    q.SeismicReqWall = 12.5;
    q.XY[0] = {{{0.91, 3.64}, {2.73, 1.82}}, 15.47, 10.2, 1.24, 1, 0.98, 0, 1.5, 0.12};
    q.XY[1] = {{{0, 4.55}}, 9.1, 8.4, 0.73, 0, 1.08, 1, 2.1, 0.2};
    return q;
}

// CP932 byte count: every full-width character is two bytes.
TEST(CalcCheckColorTest, ColourByCheckAndMonochrome) {
    const auto saved = gEnvColors;
    gEnvColors[14] = kEntry14;
    // Just a check of 0 turns the text red; 2 keeps the entry's colour as 1 does. Monochrome takes
    // precedence over the check and gives black for both outcomes.
    struct {
        Byte Mono, Check;
        TColor Expected;
    } const cases[] = {{0, 1, kEntry14}, {0, 2, kEntry14}, {0, 0, kRed}, {1, 0, clBlack}, {1, 1, clBlack}};
    for (const auto& c : cases)
        EXPECT_EQ(CalcCheckColor(14, c.Mono, c.Check), c.Expected) << int(c.Mono) << " " << int(c.Check);
    gEnvColors = saved;
}

TEST_F(TCalcOverlayTest, NothingWhileNotCalculatedOrNotInstalled) {
    // Tables are filled on purpose, so that an empty canvas comes from the missing calculation and
    // not from missing data.
    R.Comp[1] = R.Effic[1] = SampleQty();
    R.Lines[{1, 0}] = {{1, -1, 2}};
    R.Balances[{1, 0}] = R.Balances[{1, 1}] = {};
    R.Streets[{1, 0}] = {{}};
    // The first pass has a source that reports not calculated, the second has no source at all.
    // Both run for calculation kinds 1 and 2, because the kinds enable different overlays.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0) R.IsCalculated = false;
        else SetCalcOverlayResults(nullptr);
        for (uint8_t kind : {1, 2}) {
            M->CalcKind = kind;
            DrawCalc_LineWallQuantity46(C, P);
            DrawCalc_LineWallQuantityEffic(C, P);
            DrawCalc_WallLines(C, P, false);
            DrawCalc_QuarterDivision(C, P);
            DrawCalc_CalcInfo(C, P);
            DrawCalc_LineAllowShear(C, P);
            DrawCalc_LineInfo(C, P);
            DrawCalc_Centres(C, P);
        }
    }
    EXPECT_TRUE(C.Calls.empty()) << C.Dump();
    EXPECT_EQ(gKeisanExample.Count(), 0);
}

TEST_F(TCalcOverlayTest, LineWallQuantitiesAtTheGuideEnds) {
    R.Comp[1] = SampleQty();
    DrawCalc_LineWallQuantity46(C, P);
    const auto t = Texts();
    ASSERT_EQ(t.size(), 3u);
    // Y lines at the top end of their guide, turned a quarter, centred and standing.
    EXPECT_EQ(t[0].Text, "3.64ｍ");
    EXPECT_DOUBLE_EQ(t[0].Args[0], 91000);
    // The line at 0.91 m stands at X 91000, and its text sits where the guide ends: extent 364000
    // plus leg 100000.
    EXPECT_DOUBLE_EQ(t[0].Args[1], 364000 + 100000);
    EXPECT_DOUBLE_EQ(t[0].Args[2], kPi / 2);
    EXPECT_DOUBLE_EQ(t[0].Args[3], 3 * 10000);
    EXPECT_EQ(t[0].Align, 6);  // centred, anchor at the bottom
    EXPECT_EQ(t[2].Text, "4.55ｍ");
    EXPECT_DOUBLE_EQ(t[2].Args[0], 546000 + 100000);
    EXPECT_DOUBLE_EQ(t[2].Args[1], 0);
    EXPECT_DOUBLE_EQ(t[2].Args[2], 0);
    EXPECT_EQ(t[2].FontColor, kEntry14);
}

TEST_F(TCalcOverlayTest, SummaryBlockTextsAndColours) {
    R.Comp[1] = SampleQty();
    R.Effic[1] = SampleQty();
    // A different total in the performance data shows which table a line came from: 15.47 belongs
    // to the first part, 16 to the second.
    R.Effic[1].XY[0].ExistWall = 16;
    UseGrades(1, 0);
    DrawCalc_CalcInfo(C, P);
    struct TRow {
        const char* Text;
        TColor Colour;
        int Line;  // lines below the anchor
        int Bytes;
    };
    // Direction 0 (Y values) at the lower right, text reading along X.
    const TRow rows[] = {
        {"【46条】", kEntry14, 0, 8},
        {"存在壁量合計=15.47ｍ", kEntry14, 1, 20},
        {"耐震必要壁量=12.5ｍ 検定比=1.24", kEntry14, 2, 31},
        {"耐風必要壁量=10.2ｍ 検定比=0.98", kRed, 3, 31},
        {"【性能表示】", kEntry14, 6, 12},
        {"存在壁量合計=16ｍ", kEntry14, 7, 17},
    };
    const auto t = Texts();
    for (const TRow& r : rows) {
        // Both directions write the same heading, so the text alone is ambiguous; angle 0 selects
        // the block of direction 0.
        auto it = std::find_if(t.begin(), t.end(), [&](const TRecordedCall& c) {
            return c.Text == r.Text && c.Args[2] == 0;
        });
        ASSERT_NE(it, t.end()) << r.Text;
        EXPECT_EQ(it->FontColor, r.Colour) << r.Text;
        // The length is counted in CP932 bytes: "【46条】" is three full-width characters and two
        // digits, 3 × 2 + 2 = 8.
        EXPECT_EQ(static_cast<int>(it->Text.size()), r.Bytes) << r.Text;
        EXPECT_DOUBLE_EQ(it->Args[0], 546000 + 10000);
        EXPECT_DOUBLE_EQ(it->Args[1], -50000 - r.Line * 30000.0) << r.Text;
        EXPECT_EQ(it->Align, 1);  // begins at the anchor and hangs from it
    }
    // Only the seismic grade is set: no wind line in the performance part;
    // direction 1's failed seismic check is red.
    int windLines = 0;
    for (const auto& c : t)
        if (c.Text.rfind("耐風必要壁量=", 0) == 0) ++windLines;
    EXPECT_EQ(windLines, 2);
    const TRecordedCall* x = TextNamed("耐震必要壁量=12.5ｍ 検定比=0.73");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->FontColor, kRed);
    EXPECT_DOUBLE_EQ(x->Args[2], kPi / 2);
    EXPECT_DOUBLE_EQ(x->Args[0], 546000 + 10000 + 2 * 30000.0);
}

TEST_F(TCalcOverlayTest, SummaryInMonochromeIsBlackAndAllowableStressHasNoPerformancePart) {
    R.Comp[1] = R.Effic[1] = SampleQty();
    UseGrades(1, 1);
    P.Monochrome = 1;
    M->CalcKind = 1;
    DrawCalc_CalcInfo(C, P);
    const auto t = Texts();
    // Two directions of four lines each: heading, existing wall, seismic and wind. The performance
    // data and both grades are set, so it is calculation kind 1 that keeps the second part out.
    ASSERT_EQ(t.size(), 8u);
    for (const auto& c : t) {
        EXPECT_EQ(c.FontColor, clBlack) << c.Text;
        EXPECT_NE(c.Text, "【性能表示】");
    }
}

TEST_F(TCalcOverlayTest, BalanceTextsArePaddedToOneLength) {
    TOverlayBalanceXY b;
    b.Ok = 0;
    b.Ratio = 0.45;
    b.Strips[0] = {0.455, 2, 1.5, 0.8, 0};
    b.Strips[1] = {4.095, 2, 12.25, 6.125, 1};
    R.Balances[{1, 1}] = b;  // X data: direction 0
    DrawCalc_BalanceTexts(C, P, R, 0, 3, 0);
    const auto t = Texts();
    ASSERT_EQ(t.size(), 5u);
    struct TRow {
        std::string Text;
        size_t Bytes;
        TColor Colour;
        uint8_t Align;
    };
    // The texts end at a common anchor, so the shorter one is filled with blanks to make both
    // begin at the same place. "1/4必要壁量=2ｍ" has 15 bytes and its partner 28, hence 13 blanks;
    // beside the 32-byte partner it takes 17.
    const TRow rows[] = {
        {"1/4存在壁量=1.5ｍ 検定比=0.8", 28, kRed, 9},                     // ends, stands
        {"1/4必要壁量=2ｍ" + std::string(13, ' '), 28, kEntry14, 7},        // ends, hangs
        {"1/4存在壁量=12.25ｍ 検定比=6.125", 32, kEntry14, 9},
        {"1/4必要壁量=2ｍ" + std::string(17, ' '), 32, kEntry14, 7},
        {"つりあい検定比=0.45", 19, kRed, 7},
    };
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(t[i].Text, rows[i].Text) << i;
        EXPECT_EQ(t[i].Text.size(), rows[i].Bytes) << i;
        EXPECT_EQ(t[i].FontColor, rows[i].Colour) << i;
        EXPECT_EQ(t[i].Align, rows[i].Align) << i;
        EXPECT_DOUBLE_EQ(t[i].Args[0], -50000);
    }
    EXPECT_DOUBLE_EQ(t[0].Args[1], 45500);
    // The overall ratio stands midway between the two strips: (45500 + 409500) / 2 = 227500.
    EXPECT_DOUBLE_EQ(t[4].Args[1], (45500 + 409500) / 2.0);
}

TEST_F(TCalcOverlayTest, WallLineMarksArrowsAndFigures) {
    // The second number is the index of another line that takes over the wall quantity. It
    // outranks the third: {1.82, 0, 2} gives an arrow although a 2 gives "◎" for {0, -1, 2}. The
    // line at 1.82 in the first list names its own index 2, so it gets no arrow but "×" for its 0.
    R.Lines[{1, 0}] = {{0, -1, 2}, {0.91, 0, 1}, {1.82, 2, 0}, {2.73, 2, 1}};
    R.Lines[{1, 1}] = {{0, 1, 1}, {1.82, 0, 2}};
    // Drawing twice repeats the texts but must not repeat the legend figures.
    for (int i = 0; i < 2; ++i) DrawCalc_WallLines(C, P, false);
    const std::vector<std::string> once = {"◎", "↑", "×", "↑", "↑", "↓"};
    std::vector<std::string> all = once;
    all.insert(all.end(), once.begin(), once.end());
    EXPECT_EQ(TextStrings(), all);
    EXPECT_EQ(Texts()[1].Align, 4);  // centred, hanging
    // One figure per name, the arrows as "→" with number 3.
    std::map<std::string, std::pair<int, std::string>> figures;
    for (int i = 0; i < gKeisanExample.Count(); ++i) {
        const TKeisanExample* e = gKeisanExample.GetItem(i);
        EXPECT_EQ(e->Kind, 21);
        EXPECT_EQ(figures.count(e->Name), 0u) << e->Name;
        figures[e->Name] = {e->Number, e->Items.GetItem(0)->Text};
    }
    EXPECT_EQ(figures.size(), 3u);
    EXPECT_EQ(figures["他の壁線へ壁量合算"], (std::pair<int, std::string>{3, "→"}));
    EXPECT_EQ(figures["非耐力壁線"], (std::pair<int, std::string>{2, "×"}));
    EXPECT_EQ(figures["耐力壁線 存在壁量≧(床長さ×0.6 かつ ４ｍ)"], (std::pair<int, std::string>{0, "◎"}));
}

TEST_F(TCalcOverlayTest, WallLinesOnlyForWallQuantityKindsAndStoreyBelow) {
    R.Lines[{1, 0}] = {{0, -1, 2}};
    // Storey 1 has a result of its own, so an empty canvas here shows that the flag really moves
    // the lookup one storey down.
    DrawCalc_WallLines(C, P, true);  // storey 1 has none below
    M->CalcKind = 1;
    P.Floor = 2;
    DrawCalc_WallLines(C, P, true);
    EXPECT_TRUE(C.Calls.empty());
    // Kind 3 draws as a wall-quantity kind too, and storey 2 shows the "◎" stored for storey 1.
    M->CalcKind = 3;
    DrawCalc_WallLines(C, P, true);
    EXPECT_EQ(TextStrings(), std::vector<std::string>{"◎"});
}

TEST_F(TCalcOverlayTest, QuarterMarksAndDistanceToTheFirstNearestAxis) {
    for (double x : {0.0, 91000.0, 182000.0}) {
        TAxisPosRec a{};
        a.Coord = x;
        M->AxisPosX.Append(a);
    }
    TAxisPosRec y{};
    y.Coord = 45500;
    M->AxisPosY.Append(y);
    TOverlayBalanceXY b;
    // The axes at 0 and 91000 are both 45500 units, or 455 mm, away. The text would read the same
    // for either, so the tie is settled by the direction of the line checked below.
    b.Strips[0].Position = 0.455;  // 45,500: halfway between two axes
    b.Strips[1].Position = 1.82;   // on an axis: no distance line
    R.Balances[{1, 0}] = b;
    TOverlayBalanceXY bx;
    bx.Strips[0].Position = 0.455;  // on the Y axis
    bx.Strips[1].Position = 0.455;
    R.Balances[{1, 1}] = bx;
    DrawCalc_QuarterDivision(C, P);
    // Four marks of three sides, one distance line with its text.
    // The end marks of the distance line are dots; its one text is the
    // distance in millimetres to the first of the two equally near axes.
    std::vector<std::string> texts;
    for (const auto& t : Texts())
        if (t.Text != "●") texts.push_back(t.Text);
    EXPECT_EQ(texts, std::vector<std::string>{"455"});
    bool leftward = false;
    for (const auto& l : C.CallsOf("Line"))
        if (l.PenColor == 0x00445566 && std::fabs(l.Args[0] - 45500) < 1e-6 && std::fabs(l.Args[2]) < 1e-6)
            leftward = true;
    EXPECT_TRUE(leftward) << C.Dump();
    ASSERT_EQ(gKeisanExample.Count(), 1);
    const TKeisanExample* e = gKeisanExample.GetItem(0);
    EXPECT_EQ(e->Name, "1/4分割位置");
    EXPECT_EQ(e->Kind, 22);
    ASSERT_EQ(e->Items.Count(), 6);
    // The end point lies at 60 degrees and length 10000: 10000 × cos 60° = 5000 and 10000 × sin
    // 60° = 8660.254.
    EXPECT_NEAR(e->Items.GetItem(1)->X2, 5000, 1e-6);
    EXPECT_NEAR(e->Items.GetItem(1)->Y2, 8660.254, 1e-3);
}

TEST_F(TCalcOverlayTest, TriangleMarkPointsAwayFromItsDirection) {
    DrawCalc_TriangleMark(C, {0, 0}, 3 * kPi / 2, 0, 1);
    const auto lines = C.CallsOf("Line");
    ASSERT_EQ(lines.size(), 3u) << C.Dump();
    // Wings 150 mm below the tip at 60 degrees apart: an equilateral triangle.
    EXPECT_NEAR(lines[0].Args[2], -7500, 1e-6);
    EXPECT_NEAR(lines[0].Args[3], -12990.38, 1e-2);
    EXPECT_NEAR(lines[1].Args[2], 7500, 1e-6);
}

TEST_F(TCalcOverlayTest, ShearTextsInKilonewtonsAndNewtons) {
    M->CalcKind = 1;
    TOverlayStreetLine l;
    l.Position = 0.91;
    // The same force appears in two forms: 12345.67 N becomes "12.3457kN" with four decimals in
    // the short label and "12346Ｎ" rounded to whole newtons in the full line.
    l.AllowPa[0] = 12345.67;
    l.AllowPa[1] = 5000;
    l.ShearQ[0] = 8000.5;
    l.CheckRatio[0] = 0.648;
    // Just the seismic verdict is set to failed, so the wind text of the same line has to keep its
    // normal colour.
    l.Verdict[0] = 0;
    l.WindShearQ[0] = 3000.4;
    l.WindCheckRatio[0] = 0.243;
    R.Streets[{1, 0}] = {l};
    DrawCalc_LineAllowShear(C, P);
    EXPECT_EQ(TextStrings(), (std::vector<std::string>{"5kN", "12.3457kN"}));
    EXPECT_DOUBLE_EQ(Texts()[1].Args[0], 91000 - 30000);
    C.Clear();
    DrawCalc_LineInfo(C, P);
    const TRecordedCall* seismic =
        TextNamed("地震時通り水平力Ｑ=8001Ｎ 通りせん断許容耐力Pa=12346Ｎ 検定比0.648");
    ASSERT_NE(seismic, nullptr) << C.Dump();
    EXPECT_EQ(seismic->FontColor, kRed);
    EXPECT_EQ(seismic->Align, 9);  // sense 0 ends at the anchor and stands on it
    EXPECT_DOUBLE_EQ(seismic->Args[1], -50000);
    const TRecordedCall* wind = TextNamed("風圧時通り水平力Ｑ=3000Ｎ 通りせん断許容耐力Pa=12346Ｎ 検定比0.243");
    ASSERT_NE(wind, nullptr);
    EXPECT_EQ(wind->FontColor, kEntry14);
    C.Clear();
    DrawCalc_LineShearForce(C, P);
    EXPECT_NE(TextNamed("8.0005kN,  3.0004kN"), nullptr) << C.Dump();
    // The wall-quantity route shows none of the stress overlays.
    C.Clear();
    M->CalcKind = 2;
    // The zone overlays read the storey below, so this zone of storey 1 is within their reach from
    // floor 2 and the calculation kind alone must hold them back.
    R.Zones[{1, 0}] = {{1.82, 0.91, 1000, 2000}};
    P.Floor = 2;
    DrawCalc_LineAllowShear(C, P);
    DrawCalc_ZoneAllowShear(C, P);
    DrawCalc_VerticalPlanes(C, P);
    DrawCalc_LineShearForce(C, P);
    DrawCalc_LineCheckRatio(C, P);
    DrawCalc_LineInfo(C, P);
    DrawCalc_ZoneInfo(C, P);
    EXPECT_TRUE(C.Calls.empty()) << C.Dump();
}

TEST_F(TCalcOverlayTest, ZoneTextsShowTheStoreyBelow) {
    M->CalcKind = 1;
    TOverlaySection z;
    z.Length = 1.82;
    z.Centre = 0.91;
    z.PlusPa = 4000;
    z.MinusPa = 6000;
    z.PlusQ[0] = 100;
    z.PlusOk[0] = 0;
    R.Zones[{1, 1}] = {z};
    DrawCalc_ZoneInfo(C, P);
    // The zone belongs to storey 1, and from floor 1 the lookup goes to the storey beneath it,
    // which has none.
    EXPECT_TRUE(C.Calls.empty());
    P.Floor = 2;
    DrawCalc_ZoneInfo(C, P);
    ASSERT_EQ(Texts().size(), 8u);
    const TRecordedCall* t = TextNamed("地震時区間＋側せん断力Ｑ=100Ｎ 区間＋側せん断許容耐力Pa=4000Ｎ");
    ASSERT_NE(t, nullptr) << C.Dump();
    EXPECT_EQ(t->FontColor, kRed);
    // X zone, sense 0: outermost line one text height above the anchor.
    EXPECT_DOUBLE_EQ(t->Args[0], -50000);
    EXPECT_DOUBLE_EQ(t->Args[1], 91000 + 30000);
    C.Clear();
    DrawCalc_VerticalPlanes(C, P);
    // A triangle mark is three lines, so two marks make six.
    EXPECT_EQ(C.CallsOf("Line").size(), 6u);  // a mark at each end of the one zone
}

TEST_F(TCalcOverlayTest, NValueLinesLineUpAfterTheValue) {
    TColmRec shown{}, hidden{};
    shown.Pos = {91000, 0};
    shown.Flags = cFlagDrawn;
    hidden.Pos = {0, 0};
    M->Columns.Append(shown);
    M->Columns.Append(hidden);
    TOverlayNValue v;
    v.Column = 1;
    // The two verdicts colour the two lines below the value. Had the second direction been taken,
    // with {0, 0}, both would be red; the expected normal colour of "/1.4]" proves that the first
    // was kept.
    v.XY[0] = {1.25, {1, 0}};
    v.XY[1] = {1.25 + 5e-5, {0, 0}};  // not larger by more than 1e-4: the first stays
    v.ShikuN[0] = 1.4;
    v.ShikuN[1] = 0.7;
    // The second column has the same result but lacks the drawn flag, so it must add no text:
    // three lines in all.
    TOverlayNValue h = v;
    h.Column = 2;
    R.NVals[1] = {v, h};
    DrawCalc_NValueTexts(C, P, R, 3);
    const auto t = Texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].Text, "[1.25");
    // Five blanks match the five bytes of "[1.25", which puts the slash directly behind the value.
    EXPECT_EQ(t[1].Text, "     /1.4]");
    EXPECT_EQ(t[2].Text, "     /0.7]");
    EXPECT_EQ(t[1].FontColor, kEntry14);
    EXPECT_EQ(t[2].FontColor, kRed);
    EXPECT_DOUBLE_EQ(t[0].Args[0], 111000);
    EXPECT_DOUBLE_EQ(t[0].Args[1], 30000);
    EXPECT_EQ(t[0].Align, 2);
}

TEST_F(TCalcOverlayTest, ColumnJointTakesTheLargestRequiredTension) {
    TColmRec c{};
    c.Flags = cFlagDrawn;
    M->Columns.Append(c);
    TOverlayColmJoint j;
    j.AllowT[0] = 5000.4;
    j.AllowT[1] = 7000.5;
    j.Data[0][0] = {{100, 200}, {1, 1}};
    j.Data[0][1] = {{300, 100}, {0, 1}};
    // The failed verdict of Data[0][1] has to survive: if this entry replaced it, the text would
    // still read 300 but lose its red.
    j.Data[1][0] = {{300.00005, 100}, {1, 1}};  // not larger by more than 1e-4
    j.Data[1][1] = {{50, 900.6}, {1, 0}};
    R.Joints[{6000001, 1}] = j;
    DrawCalc_CalcInfo(C, P);  // kind 2: no joint texts
    EXPECT_EQ(Texts().size(), 0u) << C.Dump();
    M->CalcKind = 1;
    DrawCalc_CalcInfo(C, P);
    const auto t = Texts();
    ASSERT_EQ(t.size(), 2u);
    // The largest tension of case 0 is set against AllowT[1] and that of case 1 against AllowT[0],
    // so the indices cross: 300 with 7000.5, rounded to 7001, and 900.6, rounded to 901, with
    // 5000.4.
    EXPECT_EQ(t[0].Text, "[300/7001]");
    EXPECT_EQ(t[0].FontColor, kRed);
    EXPECT_EQ(t[1].Text, "[901/5000]");
    EXPECT_EQ(t[1].FontColor, kRed);
}

TEST_F(TCalcOverlayTest, FloorDiaphragmWithTheWindGradeOnly) {
    UseGrades(0, 2);
    TOverlayFlplArea a;
    a.WallLines = {0, 1.82};
    // The seismic figures 0.5 and 0.4 are present but must not be written, since the seismic grade
    // is 0; the wind figures 0.75 and 0.6 are.
    a.Intervals = {{0.5, 0.75, {{1.2, 0.4, 1, 0.6, 0}}}};
    R.Flpl[{1, 1}] = {a};  // direction 0 uses the X object
    P.Floor = 2;
    DrawCalc_CalcInfo(C, P);
    EXPECT_EQ(TextStrings(), (std::vector<std::string>{"耐風必要床倍率=0.75", "平均存在床倍率=1.2", "風圧力検定比=0.6"}));
    const auto t = Texts();
    EXPECT_EQ(t[0].Align, 1);
    EXPECT_DOUBLE_EQ(t[0].Args[0], 546000 + 100000);
    // Midway between the wall lines at 0 and 182000.
    EXPECT_DOUBLE_EQ(t[0].Args[1], 91000);
    // Moved along the text by (19 + 2) half-width bytes.
    EXPECT_DOUBLE_EQ(t[2].Args[0], 646000 + 3 * 10000 * 21 / 2.0);
    EXPECT_EQ(t[2].FontColor, kRed);
    EXPECT_DOUBLE_EQ(t[1].Args[1], 91000 + 30000);
}

TEST_F(TCalcOverlayTest, CentresOfTheWallQuantityRoute) {
    R.CentroidX = 2.73;
    R.CentroidY = 1.82;
    TOverlayWallQty q = SampleQty();
    // Rey comes from direction 0 and Rex from direction 1. The value 0.123449 must give 0.1234;
    // rounding first to five decimals and then to four would give 0.1235.
    q.XY[0].EccentRatio = 0.123449;
    q.XY[1].EccentRatio = 0.23455;
    R.Comp[1] = q;
    DrawCalc_Centres(C, P);
    EXPECT_EQ(C.Count("Arc") + C.Count("Circle"), 2) << C.Dump();
    EXPECT_NE(TextNamed("Ｚ"), nullptr);
    EXPECT_NE(TextNamed("Ｇ"), nullptr);
    const TRecordedCall* rex = TextNamed("Rex＝0.2346");
    ASSERT_NE(rex, nullptr) << C.Dump();
    EXPECT_DOUBLE_EQ(rex->Args[0], 273000 + 10000);
    EXPECT_NE(TextNamed("Rey＝0.1234"), nullptr);
}

TEST_F(TCalcOverlayTest, QuadratureTriangleLeavesOutItsCorner) {
    gEnvColors[127] = 0x00778899;
    P.PtnData.Params[155].Values = {0, 1, 0, 0, 1, 0};  // no hatch
    // 1,820 × 910 mm from (1,000, 2,000) mm, kind 1: no lower right corner.
    R.Regions[1] = {{1, 1000, 2000, 1.82, 0.91, 0.8281}};
    DrawCalc_FloorAreaQuadrature(C, P);
    const auto lines = C.CallsOf("Line");
    ASSERT_EQ(lines.size(), 3u) << C.Dump();
    const std::vector<double> expected[] = {
        {100000, 200000, 282000, 291000}, {282000, 291000, 100000, 291000}, {100000, 291000, 100000, 200000}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i].Args, expected[i]) << i;
        EXPECT_EQ(lines[i].PenColor, 0x00778899u);
    }
    // Width under the top side, height beside the left side: both hang into the shape.
    const TRecordedCall* w = TextNamed("1820");
    const TRecordedCall* h = TextNamed("910");
    ASSERT_NE(w, nullptr) << C.Dump();
    ASSERT_NE(h, nullptr);
    // Each size text is centred on its side: 100000 + 182000 / 2 = 191000 for the width and 200000
    // + 91000 / 2 = 245500 for the height.
    EXPECT_EQ(w->Args, (std::vector<double>{191000, 291000, 0, 30000}));
    EXPECT_EQ(w->Align, 4);
    EXPECT_EQ(h->Args, (std::vector<double>{100000, 245500, kPi / 2, 30000}));
    EXPECT_EQ(h->Align, 4);
    EXPECT_EQ(h->FontColor, kEntry14);
    // The allowable-stress route and storeys above the roof storey draw nothing more.
    C.Clear();
    M->CalcKind = 4;
    DrawCalc_FloorAreaQuadrature(C, P);
    M->CalcKind = 2;
    P.Floor = 4;
    DrawCalc_FloorAreaQuadrature(C, P);
    EXPECT_TRUE(C.Calls.empty());
}

TEST(CalcKiloNewtonTextTest, RoundsHalfUpAtTheFourthDecimal) {
    const std::pair<double, const char*> cases[] = {
        {12345.67, "12.3457"}, {0, "0"}, {1000, "1"}, {123.45, "0.1235"}, {-2500, "-2.5"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(CalcKiloNewtonText(n), text) << n;
}

}  // namespace
