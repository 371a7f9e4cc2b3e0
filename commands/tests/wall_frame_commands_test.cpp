// The brace swap played through the command harness, kept through a save
// and reload of the project.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "commands/walls/wall_frame_commands.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "model/access/member_type_codes.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/files.h"
#include "platform/sysutils.h"
#include "project/project_load_save.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"

namespace {

// Rows one to seven form a closed cycle: each row's Next is the following row's Bits, and 0 leads
// back to the first. The last two rows are pairs outside that cycle, read by their lowest bit
// alone, so 0x800 | 0x1000 counts as pattern 3 and steps to 0x1000 just as 0x800 does.
TEST(BracePatterns, EachPatternStepsToTheNextAndIrregularPairsCountByTheirFirstBit) {
    struct TCase {
        Cardinal Bits;
        int Pattern;
        Cardinal Next;
    };
    const TCase cases[] = {
        {0x800 | 0x4000, 1, 0x2000 | 0x1000}, {0x2000 | 0x1000, 2, 0x800}, {0x800, 3, 0x1000},
        {0x1000, 4, 0x2000},                  {0x2000, 5, 0x4000},         {0x4000, 6, 0},
        {0, 7, 0x800 | 0x4000},               {0x800 | 0x1000, 3, 0x1000}, {0x2000 | 0x4000, 5, 0x4000},
    };
    for (const TCase& c : cases) {
        // The extra 0x400 is no part of a pattern, so setting it must leave the pattern number
        // unchanged.
        EXPECT_EQ(BracePattern(c.Bits | 0x400), c.Pattern) << c.Bits;
        EXPECT_EQ(NextBraceBits(c.Bits), c.Next) << c.Bits;
    }
}

// An outer wall 3640 mm long on storey 1 with 45 x 90 braces chosen.
class BraceSwapTest : public ::testing::Test {
protected:
    BraceSwapTest() {
        H.Core.SetGridDivision(0);
        // Lengths are in hundredths of a millimetre. Entries 1 and 2 are 0 and 273000, so a wall
        // from floor 1 to floor 2 stands 2730 mm high.
        H.Model->LevelHeights = {0, 0, 273000, 546000, 546000, 546000, 546000};
        // Returns the new row's Code, not the index AddRow gives, because the wall's material
        // fields hold codes.
        auto row = [](int Sheet, const char* Name) {
            TMastSheet& s = gMastSet->GetSheet(Sheet);
            return s.Rows.Get(s.AddRow(Name))->Code;
        };
        const Integer w45 = row(1, "45"), d90 = row(2, "90");
        TWallRec w{};
        w.WallType = 0;
        w.Thickness = 12000;
        w.FloorLo = 1;
        w.FloorHi = 2;
        w.P1 = {0, 0};
        w.P2 = {364000, 0};
        w.MatCode1 = 0;
        w.MatCode2 = w45;
        w.MatCode3 = d90;
        std::array<TPoint2D, 0> none{};
        Wall = AddWall(*H.Model, w, 0, true, none);
    }
    // Records are copied out, changed and written back. The tests call this before every click on
    // the wall instead of relying on the flag to last through a swap.
    void Show() {
        TWallRec w = H.Model->Walls[Wall];
        w.Flags = w.Flags | kFlagDisplayed;
        H.Model->Walls[Wall] = w;
    }
    // Model tables count from 1, so the loop includes Count() itself. The result holds copies,
    // which stay valid when a later swap replaces the records.
    std::vector<THagaraRec> Braces() {
        std::vector<THagaraRec> out;
        for (int32_t i = 1; i <= H.Model->Hagara.Count(); ++i)
            if (H.Model->Hagara[i].FrameKind == kFrameSujikai) out.push_back(H.Model->Hagara[i]);
        return out;
    }
    // The mask keeps the displayed flag set by Show out of the comparisons.
    Cardinal BraceBits() { return H.Model->Walls[Wall].Flags & cBraceBits; }

    // Declared before H, so the new master set is in place when the harness is built and is
    // destroyed after it. The constructor body adds its rows to this set.
    TScopedGlobal<std::unique_ptr<TMastSet>> Masters{gMastSet, std::make_unique<TMastSet>()};
    TCommandHarness H;
    int32_t Wall = 0;
};

TEST_F(BraceSwapTest, SevenClicksWalkThroughEveryPatternAndBack) {
    H.Start(cOpSuji_Chg);
    const Cardinal expected[] = {0x800 | 0x4000, 0x2000 | 0x1000, 0x800, 0x1000, 0x2000, 0x4000, 0};
    // One brace per set bit: two for each of the crossed or paired patterns, one for each single
    // bit, none for 0.
    const size_t braces[] = {2, 2, 1, 1, 1, 1, 0};
    for (size_t k = 0; k < 7; ++k) {
        Show();
        // The point is halfway along the wall and 10 mm off its centre line, well within the 60 mm
        // half thickness.
        H.Click({182000, 1000});
        EXPECT_EQ(BraceBits(), expected[k]) << k;
        EXPECT_EQ(Braces().size(), braces[k]) << k;
    }
    // Each swap is one undo step.
    EXPECT_EQ(std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 7);
    // A click on nothing changes nothing.
    Show();
    // At 900 mm from the centre line the click misses the wall. The bits are 0 by now, so a hit
    // would show up as the cross 0x800 | 0x4000.
    H.Click({182000, 90000});
    EXPECT_EQ(BraceBits(), 0u);
}

// A window in the wall's east end, 2,800 to 3,400 along and 100 to 500
// high (the wall 3,640 long, 2,730 high). The first swap asks for the
// cross 0x800 | 0x4000: 0x4000 rises from the east end, z = 0.75 (3,640 -
// s), and passes through the window (z 180 at s 3,400); 0x800 rises from
// the west end, z = 0.75 s, 2,100 at s 2,800, clear above it. So 0x4000
// goes with its bit and the designer is told; 0x800 stays.
TEST_F(BraceSwapTest, ABraceAnOpeningCutsThroughGoesAndIsSaid) {
    // Traced along the wall, 0x4000 is at 630 where the window begins, above its top, drops below
    // 500 at about s 2,973 and is at 180 at the far side, so it cuts the window's top edge.
    TOpeningRec o{};
    o.WallID = H.Model->Walls[Wall].ID;
    o.Level = 1;
    o.HeightRef = 1;  // Z is the bottom
    o.Z = 10000;
    o.Height = 40000;
    o.Width = 60000;
    o.P1 = {280000, 0};
    o.P2 = {340000, 0};
    H.Model->Openings.Append(o);
    H.Start(cOpSuji_Chg);
    Show();
    H.ClearRecords();
    H.Click({182000, 1000});
    EXPECT_EQ(BraceBits(), 0x800u);
    ASSERT_EQ(Braces().size(), 1u);
    // A start at X 0 shows that the record left is the one from the west end, matching the bit
    // that stayed.
    EXPECT_NEAR(Braces()[0].P1.X, 0, 1e-6);
    EXPECT_NE(std::find(H.Messages().begin(), H.Messages().end(), "開口と交差する筋違いを削除しました。"),
              H.Messages().end());
}

TEST_F(BraceSwapTest, TheSwappedPatternSurvivesASaveAndReload) {
    TScratchFolder scratch;
    const std::string tmpl = scratch.Dir();
    ASSERT_FALSE(tmpl.empty());
    const std::string root = PathFromUtf8(tmpl);
    // Saving and loading below take no path, so they find the project through these globals, which
    // have to point into the scratch folder first.
    TScopedGlobal<std::string> dataPath{gDataPath, root + "/"};
    TScopedOpenProjectDir dataDir{root + "/物件"};
    TScopedGlobal<std::string> dataTmp{gDataTmp, std::string()};
    TScopedGlobal<std::string> tmpPath{gTmpPath, root + "/tmp/"};
    ASSERT_TRUE(ForceDirectories(gDataDir));
    ASSERT_TRUE(ForceDirectories(gTmpPath));

    H.Start(cOpSuji_Chg);
    Show();
    // The first click gives the cross, the second 0x2000 | 0x1000, so what is saved is a pair
    // reached by swapping and not the state the wall began with.
    H.Click({182000, 1000});
    Show();
    H.Click({182000, 1000});
    ASSERT_EQ(BraceBits(), 0x2000u | 0x1000u);
    // Taken by value before the reload, so the comparison does not depend on which model is
    // current later.
    const std::vector<THagaraRec> before = Braces();
    ASSERT_TRUE(SaveProjectData(true, true, true));
    {
        // LoadProjectData is given no model, so the fresh one must be in scope before the call.
        // What is compared then comes from the saved project and not from the fixture's model.
        TScopedModel loaded;
        TStringList renumbered;
        LoadProjectData(renumbered);
        ASSERT_EQ(loaded->Walls.Count(), 1);
        EXPECT_EQ(loaded->Walls[1].Flags & cBraceBits, 0x2000u | 0x1000u);
        std::vector<THagaraRec> after;
        for (int32_t i = 1; i <= loaded->Hagara.Count(); ++i)
            if (loaded->Hagara[i].FrameKind == kFrameSujikai) after.push_back(loaded->Hagara[i]);
        // The sizes must match before the loop, which indexes both lists with the same i and so
        // also expects the records in the same order.
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_DOUBLE_EQ(after[i].P1.Y, before[i].P1.Y);
            EXPECT_DOUBLE_EQ(after[i].P2.X, before[i].P2.X);
        }
    }
}

}  // namespace

namespace {

// A 3640 mm outer wall 120 mm thick along X with one 30 x 105 stud at 910.
class WallUnderlayTest : public ::testing::Test {
protected:
    WallUnderlayTest() {
        H.Core.SetGridDivision(0);
        H.Model->LevelHeights = {0, 0, 273000, 546000, 546000, 546000, 546000};
        TWallRec w{};
        w.Thickness = 12000;
        w.FloorLo = 1;
        w.FloorHi = 2;
        w.P1 = {0, 0};
        w.P2 = {364000, 0};
        std::array<TPoint2D, 0> none{};
        Wall = AddWall(*H.Model, w, 0, true, none);
        THagaraRec s{};
        s.WallID = H.Model->Walls[Wall].ID;
        // No opening is added in this fixture. The 77, like SubKind 3 and Z1 500, is a
        // recognisable value that a copy of the stud has to carry over.
        s.OpeningID = 77;
        s.FrameKind = 0;
        s.SubKind = 3;
        s.FloorLo = 1;
        s.FloorHi = 2;
        s.Width = 3000;
        s.Depth = 10500;
        s.Z1 = 500;
        s.Z2 = -300;
        // The stud is centred on the wall line, so it covers X 89500 to 92500 and Y -5250 to 5250.
        // The corner test below relies on these edges.
        s.P1 = s.P2 = {91000, 0};
        Stud = AddHagara(*H.Model, s, true, false, false, true);
    }
    // Goes over whole tables, so walls and members added by a test or by a command are flagged as
    // well.
    void Show() {
        for (int32_t i = 1; i <= H.Model->Walls.Count(); ++i) {
            TWallRec w = H.Model->Walls[i];
            w.Flags = w.Flags | kFlagDisplayed;
            H.Model->Walls[i] = w;
        }
        for (int32_t i = 1; i <= H.Model->Hagara.Count(); ++i) {
            THagaraRec r = H.Model->Hagara[i];
            r.Flags = r.Flags | kFlagDisplayed;
            H.Model->Hagara[i] = r;
        }
    }
    // Only clicks made through this helper refresh the flags; a test that calls H.Move, H.Click or
    // H.Drag directly calls Show itself.
    void Click(const TPoint2D& P) {
        Show();
        H.Click(P);
    }
    int32_t AddUnderlay(const TPoint2D& At, Byte Kind = 12) {
        THagaraRec u{};
        u.WallID = H.Model->Walls[Wall].ID;
        u.FrameKind = Kind;
        u.FloorLo = 1;
        u.FloorHi = 2;
        // At Angle 900 the Width lies across the wall and the Depth along it. Half the width
        // therefore counts in Y and half the depth in X in the expected positions.
        u.Angle = 900;
        u.Width = 3000;
        u.Depth = 4500;
        u.P1 = u.P2 = At;
        return AddHagara(*H.Model, u, false, false, false, false);
    }
    static TPage99Values Sizes(double W, double H, int32_t Material = 5) {
        TPage99Values v;
        v.Material = Material;
        v.WidthCode = 1;
        v.HeightCode = 2;
        v.W = W;
        v.H = H;
        return v;
    }

    TCommandHarness H;
    int32_t Wall = 0, Stud = 0;
};

TEST_F(WallUnderlayTest, AStudIsCopiedTheAmountTowardsTheCursorsSide) {
    struct TCase {
        double CursorX;
        double NewX;  // 455 mm towards the cursor; on the line itself backwards
    };
    for (const TCase c : {TCase{96000, 136500}, TCase{86000, 45500}, TCase{91000, 45500}}) {
        H.Start(cOpWallWaku_Ofs);
        H.SetContinuous(false);
        H.Panel.QueueEdit<TPage99Values>([](TPage99Values& V) {
            // The offset is entered in millimetres, while W and H are in hundredths: 455 becomes
            // 45500, giving 91000 + 45500 = 136500 on one side and 45500 on the other.
            V.Rows.at(0).Value = 455;
            V.Material = 8;
            V.W = 3000;
            V.H = 10500;
        });
        const int32_t before = H.Model->Hagara.Count();
        Click({91000, 0});
        // The first click only picks the stud; the second, at the cursor's side, makes the copy.
        ASSERT_EQ(H.Step().Step, 1);
        Show();
        H.Move({c.CursorX, 0});
        H.Click({c.CursorX, 0});
        ASSERT_EQ(H.Model->Hagara.Count(), before + 1) << c.CursorX;
        const THagaraRec r = H.Model->Hagara[before + 1];
        EXPECT_NEAR(r.P1.X, c.NewX, 1e-6) << c.CursorX;
        // The unary plus hands the macro a plain value, since it takes its arguments by reference
        // and would otherwise bind to the field itself.
        EXPECT_EQ(+r.WallID, +H.Model->Walls[Wall].ID);
        EXPECT_EQ(+r.OpeningID, 77);
        EXPECT_EQ(r.SubKind, 3);
        EXPECT_EQ(+r.MatCode1, 8);
        EXPECT_DOUBLE_EQ(r.Z1, 500);
        EXPECT_EQ(r.Flags & (0x800u | 0x4000u), 0x800u | 0x4000u);
        // Bit 2 is the mark a picked element carries; it must be gone from the stud once the copy
        // is made.
        EXPECT_EQ(H.Model->Hagara[Stud].Flags & 2u, 0u);
        // Delete the copy so that the next case picks the stud again.
        H.Model->Hagara.DeleteAt(before + 1);
    }
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "間柱のオフセット");
}

TEST_F(WallUnderlayTest, AnUnderlayConfirmedAtOnceStandsInsideTheWallsFirstCorner) {
    H.Start(cOpWallShitaji_Inp);
    H.Panel.Queue(Sizes(3000, 4500));
    Click({182000, 1000});
    ASSERT_EQ(H.Step().Step, 1);
    // Confirming without a second point leaves no cursor position to choose a corner by, and the
    // wall's corner 0 is used.
    H.Confirm();
    ASSERT_EQ(H.Model->Hagara.Count(), 2);
    const THagaraRec u = H.Model->Hagara[2];
    // Corner 0 is (0, -60 mm): 15 mm in towards the centre line, 22.5 mm in from the end.
    EXPECT_NEAR(u.P1.X, 2250, 1e-6);
    EXPECT_NEAR(u.P1.Y, -4500, 1e-6);
    EXPECT_DOUBLE_EQ(u.Angle, 900);
    EXPECT_EQ(u.FrameKind, 12);
    EXPECT_EQ(u.FloorLo, 1);
    EXPECT_EQ(u.FloorHi, 2);
    EXPECT_DOUBLE_EQ(u.Z1, 0);
    EXPECT_DOUBLE_EQ(u.Z2, 0);
    EXPECT_EQ(H.Model->Walls[Wall].Flags & 2u, 0u);
}

TEST_F(WallUnderlayTest, AnUnderlayBesideAStudTakesTheStudsCorner) {
    H.Start(cOpWallShitaji_Inp);
    H.Panel.Queue(Sizes(3000, 4500));
    Click({182000, 1000});
    Show();
    // Nearest corner: the stud's corner 1 at (92500, -5250).
    H.Move({93000, -5000});
    H.Click({93000, -5000});
    ASSERT_EQ(H.Model->Hagara.Count(), 2);
    const THagaraRec u = H.Model->Hagara[2];
    // The underlay begins at the stud's side face, so its centre is half its depth further on, at
    // 94750. In Y it moves half its width back towards the centre line, to -3750.
    EXPECT_NEAR(u.P1.X, 92500 + 2250, 1e-6);
    EXPECT_NEAR(u.P1.Y, -5250 + 1500, 1e-6);
    EXPECT_DOUBLE_EQ(u.Angle, 900);
}

TEST_F(WallUnderlayTest, ResizingKeepsTheCornerOnTheWallAndAMaterialChangeKeepsThePlace) {
    const int32_t u = AddUnderlay({2250, -4500});
    // The underlay's outer edge is at -4500 - 1500 = -6000, the wall's face. Holding that edge
    // with a width of 6000 puts the centre at -6000 + 3000 = -3000; the depth is unchanged, so X
    // stays.
    EXPECT_NEAR(RecenterUnderlay(Model(), H.Model->Hagara[u], 6000, 4500).X, 2250, 1e-6);
    EXPECT_NEAR(RecenterUnderlay(Model(), H.Model->Hagara[u], 6000, 4500).Y, -3000, 1e-6);
    // Touching nothing: the centre stays.
    const int32_t loose = AddUnderlay({200000, 0});
    EXPECT_NEAR(RecenterUnderlay(Model(), H.Model->Hagara[loose], 6000, 9000).X, 200000, 1e-9);

    H.Start(cOpWallShitaji_Chg);
    H.SetContinuous(false);
    H.Panel.Queue(Sizes(6000, 4500));
    Click({2250, -4500});
    EXPECT_NEAR(H.Model->Hagara[u].P1.Y, -3000, 1e-6);
    EXPECT_DOUBLE_EQ(H.Model->Hagara[u].Width, 6000);
    // Same sizes with another material: the centre must not shift a second time. The click that
    // follows aims at the new centre.
    H.Panel.Queue(Sizes(6000, 4500, 9));
    Click({2250, -3000});
    EXPECT_NEAR(H.Model->Hagara[u].P1.Y, -3000, 1e-6);
    EXPECT_EQ(+H.Model->Hagara[u].MatCode1, 9);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "壁下地材の変更");
}

TEST_F(WallUnderlayTest, DeletionTakesOnlyMarkedUnderlays) {
    AddUnderlay({100000, 0});
    AddUnderlay({200000, 0}, 14);
    AddUnderlay({300000, 0});
    H.Start(cOpWallShitaji_Del);
    // Remembers how many calls were made so far, so that only the results of the confirm are
    // examined.
    const size_t calls = H.Calls.size();
    H.Confirm();  // nothing marked: no change
    const std::vector<uint8_t> none = H.ResultsSince(calls);
    EXPECT_EQ(std::count(none.begin(), none.end(), crModelChanged), 0);
    // The click marks the underlay at 300000 and the drag the ones at 100000 and 200000, the
    // latter of kind 14, so both kinds have to be deletable.
    Click({300000, 0});
    Show();
    H.Drag({90000, -5000}, {210000, 5000});  // the stud at 910 lies in it too
    // A stud marked by something else is not deleted with them.
    THagaraRec s = H.Model->Hagara[Stud];
    // With the mark set by hand, only the stud's kind can keep it from being deleted.
    s.Flags = s.Flags | 2;
    H.Model->Hagara[Stud] = s;
    H.Confirm();
    ASSERT_EQ(H.Model->Hagara.Count(), 1);
    EXPECT_EQ(H.Model->Hagara[1].FrameKind, 0);
}

TEST_F(WallUnderlayTest, CalculationSettingsGoToEveryMarkedWall) {
    TWallRec second{};
    second.Thickness = 12000;
    second.FloorLo = 1;
    second.FloorHi = 2;
    second.P1 = {0, 100000};
    second.P2 = {364000, 100000};
    std::array<TPoint2D, 0> none{};
    // This wall runs 1000 mm away from the first, so the click below marks the first wall alone.
    const int32_t other = AddWall(Model(), second, 0, true, none);
    TWallInputValues v;
    // Every number differs, so a value written to the wrong field would fail a check.
    v.FrontBoard = 11;
    v.FrontBoardHeight = 12;
    v.FrontFinish = 13;
    v.BackBoard = 21;
    v.BackBoardHeight = 22;
    v.BackFinish = 23;
    v.FramingLoad = 31;
    v.BeamReduction = true;
    v.ReductionMinus = 0.5;
    v.ReductionPlus = 0.75;

    H.Start(cOpWallKeisan_Chg);
    // Nothing marked: the dialog is shown, nothing changes.
    H.Panel.Queue(v);
    const size_t calls = H.Calls.size();
    H.Confirm();
    const std::vector<uint8_t> unchanged = H.ResultsSince(calls);
    EXPECT_EQ(std::count(unchanged.begin(), unchanged.end(), crModelChanged), 0);
    EXPECT_EQ(H.Panel.Calls.size(), 1u);
    Click({182000, 1000});
    H.Panel.Queue(v);
    H.Confirm();
    const TWallRec w = H.Model->Walls[Wall];
    EXPECT_EQ(+w.FaceSpec1, 11);
    EXPECT_EQ(+w.FaceValue1, 12);
    EXPECT_EQ(+w.Attr99, 13);
    EXPECT_EQ(+w.FaceSpec2, 21);
    EXPECT_EQ(+w.FaceValue2, 22);
    EXPECT_EQ(+w.Attr111, 23);
    EXPECT_EQ(+w.Attr115, 31);
    EXPECT_EQ(w.Attr119, 1);
    EXPECT_DOUBLE_EQ(w.Attr120, 0.5);
    EXPECT_DOUBLE_EQ(w.Attr128, 0.75);
    EXPECT_EQ(w.Flags & 2u, 0u);
    // The unmarked wall must still have the value it was added with.
    EXPECT_EQ(+H.Model->Walls[other].FaceSpec1, +second.FaceSpec1);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "壁[計算設定一括変更]");
}

}  // namespace
