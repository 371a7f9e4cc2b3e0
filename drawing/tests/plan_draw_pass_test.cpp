/*
 * Runs the plan draw pass on a scoped model and a 100 by 100 pixel paint box, and checks which
 * sub-passes run, in what order, and what they leave in the records' Flags. Most of the pass tests
 * swap the real sub-passes for small hooks, so DrawPlanAll is judged by its gating and flag
 * clearing and not by its pixels. Separate tests cover member colours, layer membership of heights
 * and columns, and the debug settings. Hooks, palette, keyboard source and debug folder are
 * process-wide, so whatever a test installs outlives it unless it is taken out again.
 */
#include "drawing/pass/plan_draw_pass.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "core/settings/environment_globals.h"
#include "core/paths/program_paths.h"
#include "drawing/plan/plan_sub_passes.h"
#include "drawing/params/styled_lines.h"
#include "geometry/key_guard.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/canvas.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"

namespace {

// World and paint box are both square: 100000 units over 100 pixels, so one pixel covers 1000
// units.
struct TPassFixture : ::testing::Test {
    TScopedModel M;
    TQPaintBox Box{100, 100};
    TVCLCanvas Canvas{Box.Canvas(), &Box};
    TDrawParam P;
    std::vector<int> Ran;

    // Each hook appends its own index to Ran, which turns a draw into a list of the sub-passes
    // that got through their gates.
    void SetUp() override {
        P.Building = &*M;
        Box.ZoomToWorldRect(false, 0, 0, 100000, 100000);
        P.PaintBox = &Box;
        P.WorldRect = {0, 0, 100000, 100000};
        P.PixelSize = {100, 100};
        for (int i = 0; i < cPlanSubPassCount; ++i)
            SetPlanSubPass(static_cast<TPlanSubPass>(i), [this, i](TVCLCanvas&, const TDrawParam&) { Ran.push_back(i); });
    }
    // The hooks capture this fixture by pointer, so they must be gone before it is destroyed.
    void TearDown() override {
        for (int i = 0; i < cPlanSubPassCount; ++i) SetPlanSubPass(static_cast<TPlanSubPass>(i), nullptr);
    }
    void ShowAll() {
        for (auto& item : P.PtnData.Params) item.Visible = true;
    }
};

TEST_F(TPassFixture, SubPassesRunInOrderWhenTheirItemsAreShown) {
    ShowAll();
    DrawPlanAll(Canvas, P);
    // Fatal on a mismatch, because the loop below indexes Ran up to the full count.
    ASSERT_EQ(Ran.size(), size_t(cPlanSubPassCount));
    for (int i = 0; i < cPlanSubPassCount; ++i) EXPECT_EQ(Ran[i], i);
}

TEST_F(TPassFixture, HiddenItemsSkipTheirSubPassButNotTheGridAxes) {
    // ShowAll is left out here: the items of a default TDrawParam are hidden.
    DrawPlanAll(Canvas, P);
    EXPECT_EQ(Ran, (std::vector<int>{spGridAxes}));

    // Any one column item, or 下柱, opens the column pass.
    for (int item : {13, 20, 25, 27}) {
        // A fresh copy for each item, so that every one of the four has to open the gate by
        // itself.
        TDrawParam q = P;
        q.PtnData.Params[item].Visible = true;
        EXPECT_TRUE(PlanSubPassGate(spColumns, q)) << item;
    }
    // 26 lies between two items that do open the gate, so a plain range test from 25 to 27 would
    // fail here.
    TDrawParam q = P;
    q.PtnData.Params[26].Visible = true;  // not a column item
    EXPECT_FALSE(PlanSubPassGate(spColumns, q));
    q.PtnData.Params[162].Visible = true;
    EXPECT_TRUE(PlanSubPassGate(spFoundationLoads, q));
}

TEST_F(TPassFixture, DrawnFlagsAreClearedBeforeThePass) {
    TColmRec col{};
    // 0x2 is a bystander bit: clearing must remove the two drawn bits and leave it set.
    col.Flags = cFlagDrawn | cFlagDrawnBelow | 0x2;
    M->Columns.Append(col);
    TBeamRec beam{};
    beam.Flags = cFlagDrawn | cFlagDrawnBelow;
    M->Beams.Append(beam);
    TAnnotationRec elevationText{};
    elevationText.Attr9 = 1;
    elevationText.Flags = cFlagDrawn;
    M->Annotations.Append(elevationText);
    TAnnotationRec text{};
    text.Flags = cFlagDrawn;
    M->Annotations.Append(text);
    THojoData hidden;
    hidden.Window = 1;
    hidden.Flags = cFlagDrawn;
    M->Lists.HojoData.Add(hidden);
    TAdjstPos adjust;
    adjust.Flags = cFlagDrawn | 1;
    M->Lists.AdjstPos.Add(adjust);
    // The clearer stays installed after this test: it must not point into
    // this test's stack frame.
    static bool extraCleared;
    // Being static, the variable keeps its value when the test is repeated in one process, so it
    // is reset before each run.
    extraCleared = false;
    AddDrawnFlagClearer([] { extraCleared = true; });

    // The column pass marks what it draws.
    P.PtnData.Params[13].Visible = true;
    // Replaces the recorder for columns. The pass clears flags first and draws afterwards, so a
    // bit set here survives to the end of DrawPlanAll.
    SetPlanSubPass(spColumns, [&](TVCLCanvas&, const TDrawParam&) { M->Columns[1].Flags |= cFlagDrawn; });
    DrawPlanAll(Canvas, P);
    // Record tables count from 1, in the order of the Append calls above; the lists read through
    // GetItem count from 0.
    const uint32_t column = M->Columns[1].Flags, beamFlags = M->Beams[1].Flags;
    const uint32_t elevationFlags = M->Annotations[1].Flags, textFlags = M->Annotations[2].Flags;
    // The drawn bit is back because the hook set it; cFlagDrawnBelow, which nothing set again, is
    // gone.
    EXPECT_EQ(column, cFlagDrawn | 0x2u);
    EXPECT_EQ(beamFlags, cFlagDrawnBelow);  // only columns, walls and rooms lose 512
    EXPECT_EQ(elevationFlags, cFlagDrawn);  // the elevation's texts keep theirs
    EXPECT_EQ(textFlags, 0u);
    EXPECT_EQ(M->Lists.HojoData.GetItem(0).Flags, int32_t(cFlagDrawn));
    EXPECT_EQ(M->Lists.AdjstPos.GetItem(0).Flags, 1);
    EXPECT_TRUE(extraCleared);

    // Hidden columns: no column keeps the flag, so none can be picked.
    P.PtnData.Params[13].Visible = false;
    // With item 13 hidden the column gate is shut, the hook does not run, and the bit left by the
    // previous draw is cleared for good.
    DrawPlanAll(Canvas, P);
    const uint32_t after = M->Columns[1].Flags;
    EXPECT_EQ(after & cFlagDrawn, 0u);
}

// The text commands store the view in byte 9 and the leader mark in bit 0 of
// byte 11: a plain plan text goes in the text pass, a leader text in the
// leader pass, an elevation text in neither.
TEST_F(TPassFixture, PlanTextsAndLeaderTextsHaveTheirPassesAndElevationTextsNone) {
    ShowAll();
    P.Floor = 1;
    P.PtnData.ID = 0;
    auto add = [&](Byte View, Byte TextFlags) {
        TAnnotationRec r{};
        r.Attr5 = 1;
        r.Attr9 = View;
        r.Attr10 = 1;
        r.Attr11 = TextFlags;
        r.Attr20 = 300;
        r.Text.set("文字");
        r.P1 = {10000, 10000};
        r.P2 = {20000, 20000};
        return M->Annotations.Append(r);
    };
    // The leader text carries 4 besides bit 0, so the mark must be tested as a bit and not by
    // comparing the whole byte.
    const int32_t plain = add(0, 0), leader = add(0, 1 | 4), elevation = add(1, 0);
    auto drawn = [&](int32_t I) { return (M->Annotations[I].Flags & cFlagDrawn) != 0; };
    // Called directly, since the fixture's hooks stand in for the real passes inside DrawPlanAll.
    // No clearing happens between the two calls, so flags add up.
    DrawTextsPass(Canvas, P);
    EXPECT_TRUE(drawn(plain));
    EXPECT_FALSE(drawn(leader));
    EXPECT_FALSE(drawn(elevation));
    DrawLeadersPass(Canvas, P);
    EXPECT_TRUE(drawn(leader));
    EXPECT_FALSE(drawn(elevation));
}

struct TColourCase {
    int32_t Entry;
    Byte Monochrome, State;
    uint32_t Flags;
    bool Common, Unmachined;
    int32_t Expected;  // colour entry, -1 black
};

TEST(PlanColours, PrecedenceReachesThePen) {
    TScopedGlobal<decltype(gEnvColors)> colours(gEnvColors);
    // Every entry gets its own colour, entry 20 being 0x10014, so the pen colour tells which entry
    // was chosen. None of them equals black.
    for (size_t i = 0; i < gEnvColors.size(); ++i) gEnvColors[i] = static_cast<TColor>(0x10000 + i);
    // Rows combine rival conditions to fix their order. Near the end, 0x1 with 0x10000000 gives
    // 188, 0x10000000 alone gives 33, and Common turns that back into the member's own entry 20.
    const TColourCase cases[] = {
        {20, 1, 1, 0x200000, false, false, -1},   // monochrome beats everything
        {20, 0, 1, 0, false, false, 7},           // selected
        {20, 0, 0, 0x2, false, false, 7},         // flag 2
        {14, 0, 0, 0x10000, false, false, 7},     // numbering text
        {20, 0, 0, 0x10000, false, false, 20},    // 0x10000 alone for other entries
        {20, 0, 0, 0x200000 | 0x80, false, true, 189},  // dummy before unmachined
        {20, 0, 0, 0x80, false, true, 190},
        {20, 0, 0, 0x80, false, false, 20},
        {64, 0, 2, 0x8000, false, false, 8},      // selection rectangle before warning
        {156, 0, 2, 0, false, false, 13},
        {20, 0, 0, 0x8000 | 0x1, false, false, 13},  // warning before locked
        {28, 0, 0, 0x8000, false, false, 28},
        {20, 0, 0, 0x40, false, false, 188},
        {20, 0, 0, 0x1 | 0x10000000, false, false, 188},
        {20, 0, 0, 0x10000000, false, false, 33},
        {20, 0, 0, 0x10000000, true, false, 20},
        {20, 0, 0, 0, false, false, 20},
    };
    for (const TColourCase& c : cases) {
        TRecordingCanvas canvas;
        // The colour is read from the recorded line and not from the function's result, so the
        // drawing call must also leave the pen colour alone.
        canvas.Pen.SetColor(PlanMemberColour(c.Entry, c.Monochrome, c.State, c.Flags, c.Common, c.Unmachined));
        DrawStyledSegment(canvas, {0, 0}, {10, 0}, 0, 1);
        ASSERT_EQ(canvas.Count("Line"), 1);
        const TColor want = c.Expected < 0 ? clBlack : gEnvColors[size_t(c.Expected)];
        EXPECT_EQ(canvas.CallsOf("Line")[0].PenColor, want) << c.Entry << " " << std::hex << c.Flags;
    }
}

struct TLayerFixture : ::testing::Test {
    TScopedModel M;
    void SetUp() override {
        // Levels 0 to 6 lie at 0, 300000, 600000 and so on up to 1800000.
        for (int i = 0; i <= 6; ++i) M->LevelHeights[size_t(i)] = i * 300000.0;
        for (Byte level : {1, 2}) {
            TGridRec g{};
            g.Kind = 1;
            g.Floor = level;
            M->Grids.Append(g);
        }
    }
    static TGridRec Storey(Byte Level) {
        TGridRec g{};
        g.Kind = 1;
        g.Floor = Level;
        return g;
    }
};

TEST_F(TLayerFixture, StoreyLayers) {
    // 9 is no valid answer here, so a later 0 proves that the call wrote to lower.
    Byte lower = 9;
    // A column of storey 1 (level 1 up to level 2).
    EXPECT_TRUE(VerticalMemberInLayer(*M, Storey(1), 1, 2, lower, 0, 0));
    EXPECT_EQ(lower, 0);
    // Seen from storey 2 it is the storey below.
    EXPECT_TRUE(VerticalMemberInLayer(*M, Storey(2), 1, 2, lower, 0, 0));
    EXPECT_EQ(lower, 1);
    // Two storeys up, the column is neither on the storey nor directly below it.
    EXPECT_FALSE(VerticalMemberInLayer(*M, Storey(3), 1, 2, lower, 0, 0));
    EXPECT_TRUE(HeightInLayer(*M, Storey(2), 2, 12345));
    EXPECT_FALSE(HeightInLayer(*M, Storey(2), 1, 0));
    // Level 7 is past the last height, index 6, and must throw instead of reading on.
    EXPECT_THROW(HeightInLayer(*M, Storey(2), 7, 0), ERangeError);
}

TEST_F(TLayerFixture, BandLayers) {
    TGridRec band{};
    band.Kind = 2;
    band.Floor = 1;
    band.Z = 100000;
    band.Attr65 = 0;       // lower offset
    band.Attr73 = 50000;   // upper offset: band 400000 .. 450000
    // The height counts from its level: 300000 + 120000 = 420000, inside the band. The next two
    // give 450000, the upper edge, which still belongs, and 460000, which does not.
    EXPECT_TRUE(HeightInLayer(*M, band, 1, 120000));
    EXPECT_TRUE(HeightInLayer(*M, band, 1, 150000));
    EXPECT_FALSE(HeightInLayer(*M, band, 1, 160000));
    Byte lower = 9;
    // A column from level 1 to level 2 (300000 .. 600000) overlaps the band.
    EXPECT_TRUE(VerticalMemberInLayer(*M, band, 1, 2, lower, 0, 0));
    EXPECT_EQ(lower, 0);
}

}  // namespace


namespace {

struct TFakeKeys : TKeyboardState {
    std::vector<uint16_t> Held;
    bool KeyDown(uint16_t Key) const override {
        return std::find(Held.begin(), Held.end(), Key) != Held.end();
    }
};

TEST_F(TPassFixture, DebugCrossesOnlyWhileShiftAndCtrlAreHeld) {
    TColmRec col{};
    col.Pos = {50000, 50000};
    M->Columns.Append(col);
    P.PtnData.Params[13].Visible = true;
    // The pass clears the drawn bit first, so the hook has to mark the column anew on each draw.
    SetPlanSubPass(spColumns, [&](TVCLCanvas&, const TDrawParam&) { M->Columns[1].Flags |= cFlagDrawn; });
    TCanvas& c = *Box.Canvas();
    auto redPixels = [&] {
        int n = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) n += c.GetPixel(x, y) == clRed;
        return n;
    };
    // A white ground ensures that any red pixel counted comes from the draws below.
    c.Brush()->SetColor(clWhite);
    c.FillRect(TRect{0, 0, 100, 100});
    TFakeKeys keys;
    // Installed by address, so the pointer must be reset before keys goes out of scope. The checks
    // in between are EXPECTs, which carry on to that reset after a failure.
    SetKeyboardState(&keys);
    keys.Held = {VK_SHIFT};
    DrawPlanAll(Canvas, P);
    EXPECT_EQ(redPixels(), 0);
    keys.Held = {VK_SHIFT, VK_CONTROL};
    DrawPlanAll(Canvas, P);
    EXPECT_GT(redPixels(), 0);
    SetKeyboardState(nullptr);
}

TEST(DrawPassSettings, DebugNamesComeFromTheMarkerFileOnlyWithADebugFolder) {
    const std::string saved = gDebugDir;
    TDrawPassSettings s;
    // Starts as true, so the false expected below can only come from the read.
    s.DebugNames = true;
    gDebugDir.clear();
    ReadDrawPassSettings(s);
    EXPECT_FALSE(s.DebugNames);

    TScratchFolder scratch;
    const std::string tmpl = scratch.Dir();
    ASSERT_FALSE(tmpl.empty());
    // The marker's name is appended directly to the folder, hence the closing slash.
    gDebugDir = std::string(tmpl) + "/";
    ReadDrawPassSettings(s);
    EXPECT_FALSE(s.DebugNames);
    // The temporary stream is closed at the end of this statement, so the file exists in full
    // before the next read.
    std::ofstream(gDebugDir + "Debug_Name").put('\n');
    ReadDrawPassSettings(s);
    EXPECT_TRUE(s.DebugNames);
    gDebugDir = saved;
}

}  // namespace
