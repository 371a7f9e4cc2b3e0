/*
 * Plays the loading and changing of DXF underlays. A load runs through the file dialog and the
 * settings panel within the start event, then holds the figure in hand until a click places it; a
 * change goes from a click, or a candidate chosen from the menu, through the same panel to a
 * placing click. Dialog and panel answers are therefore queued before the event that asks for
 * them. The checks cover the scale, position and storeys of the placed figure, and that refused or
 * cancelled input leaves the underlay list as it was.
 */
#include "commands/drawings/dxf_underlay_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/paths/open_project_testing.h"
#include "core/shapes/dxf_reader.h"
#include "core/shapes/figures.h"
#include "core/operations/input_state.h"
#include "core/panels/panel_member_values.h"
#include "core/paths/program_paths.h"
#include "model/generation/dxf_underlays.h"
#include "model/tables/level_heights.h"
#include "model/tables/record_types.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/hang_watchdog.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"

namespace {

// Written by ezdxf (fixtures/dxf/make_fixtures.py): a LINE (0,0)-(1820,0)
// and a 1000 × 1000 square of four LINEs.
std::string Fixture(const std::string& Name) { return std::string(NUPERAKU_FIXTURES) + "/dxf/" + Name; }

// Element 0 of Storeys stands for storey 1, which the underlay keeps as bit 1. Numerator and
// denominator are held in hundredths, so 100 and 100 mean 1 : 1.
TDxfUnderlayValues Page(std::vector<bool> Storeys, bool Own, double Num, double Den) {
    TDxfUnderlayValues v;
    v.Storeys = std::move(Storeys);
    v.OwnScale = Own;
    v.Numerator = Num;
    v.Denominator = Den;
    return v;
}

class DxfUnderlayCommands : public ::testing::Test {
protected:
    DxfUnderlayCommands() {
        H.Core.SetGridDivision(0);
        H.Core.SetScaleDenominator(10000);
    }
    TList_DXFData& List() { return H.Model->Lists.DXFData; }
    // A failed lookup is reported but does not stop the test, and the rectangle returned is then
    // not meaningful.
    TRect2D Bounds(int i) {
        TRect2D r;
        EXPECT_TRUE(List().GetItem(i).ModelBounds(10000, r));
        return r;
    }
    // A square placed directly: own scale 1/1, its box 100000 wide around C.
    void AddSquare(const std::string& Name, const TPoint2D& C, Integer Storeys) {
        auto d = std::make_unique<TDXFData>();
        ReadDxfFile(Fixture("square_1000.dxf"), TCadAttrTemplate{}, *d->Entities);
        d->FileName = Name;
        d->ShownStoreys = Storeys;
        // One DXF unit is 1 / Scale plan units, here 1 / 0.01 = 100, or 1 mm. The square of 1000
        // units thus becomes 100000 wide, and half of that is taken off the centre to get its
        // lower left corner.
        d->ScaleNum = d->ScaleDen = 100;
        d->Scale = 0.01;
        d->SetX(C.X - 50000);
        d->SetY(C.Y - 50000);
        // The list takes over ownership here, so the pointer must not be used afterwards.
        List().Add(std::move(d));
    }
    TScopedOpenProjectIniFile Ini{std::string()};
    // Set before the harness is built, as members are initialised in this order. With two floors
    // the settings page offers three storey entries.
    TScopedGlobal<Byte> Storeys{OpenBuildInfo().FloorCount, Byte(2)};
    TCommandHarness H;
};

TEST_F(DxfUnderlayCommands, PlacedAtOwnScaleWithItsCentreOnTheLastPreviewPoint) {
    ScriptedDialogs().QueueFileName(Fixture("line_1820.dxf"));
    TDxfUnderlayValues offered;
    // The callback runs while the panel is open. It first keeps a copy of the prefilled page for
    // the checks below and then overwrites it with the answer.
    H.Panel.QueueEdit<TDxfUnderlayValues>([&](TDxfUnderlayValues& v) {
        offered = v;
        v = Page({true, true, false}, true, 100, 100);
    });
    H.Start(cOpDxf_Load);

    ASSERT_EQ(ScriptedDialogs().FileQueries().size(), 1u);
    const auto& q = ScriptedDialogs().FileQueries()[0];
    EXPECT_EQ(q.filter, "DXFファイル|*.dxf");
    EXPECT_EQ(q.initialDir.find('\\'), std::string::npos) << q.initialDir;
    EXPECT_TRUE(q.initialDir.ends_with("/図形")) << q.initialDir;
    // Prefilled: only the current storey, the drawing's scale, "1" and "1".
    EXPECT_EQ(offered.Storeys, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(offered.OwnScale);
    EXPECT_DOUBLE_EQ(offered.Numerator, 100);
    EXPECT_DOUBLE_EQ(offered.Denominator, 100);
    EXPECT_EQ(H.Step().Step, 1);

    H.Move({250000, 150000});
    // The click differs from the previewed point on purpose of the check: the centre must end at
    // 300000, 200000 and not at the last move.
    H.Click({300000, 200000});
    ASSERT_EQ(List().Count(), 1);
    const TDXFData& d = List().GetItem(0);
    // The page ticked its first two entries, which become bits 1 and 2; bit 0 stays unused.
    EXPECT_EQ(d.ShownStoreys, (1 << 1) | (1 << 2));
    EXPECT_FALSE(d.FollowScale);
    EXPECT_FALSE(d.FollowPosition);
    EXPECT_DOUBLE_EQ(d.Scale, 0.01);
    // The underlay is shown in the current drawing pattern alone, one bit per pattern.
    EXPECT_EQ(d.PatternSet, Integer(1u << H.Core.GetCurrentPattern()));
    const TRect2D r = Bounds(0);
    EXPECT_NEAR(r.X2 - r.X1, 182000, 1e-6) << "1820 DXF units of 1 mm";
    EXPECT_NEAR((r.X1 + r.X2) / 2, 300000, 1e-6);
    EXPECT_NEAR((r.Y1 + r.Y2) / 2, 200000, 1e-6);
    EXPECT_EQ(H.CallsOf(ceRelease).back().Result, crModelChanged);
}

TEST_F(DxfUnderlayCommands, RefusalsAndCancelsPlaceNothing) {
    struct Case {
        const char* Name;
        std::string File;  // empty: the file dialog is cancelled
        bool Numerator0;
        const char* Message;
        uint8_t StartResult;
    };
    // A folder of its own, so that concurrent runs do not share the file.
    const TScratchFolder scratch;
    scratch.Write("not_a_drawing.txt", "LINE");
    const std::string text = scratch.File("not_a_drawing.txt");
    const Case cases[] = {
        {"file dialog cancelled", "", false, nullptr, crFinished},
        {"own numerator 0", Fixture("line_1820.dxf"), true, cDxfScaleMessage, crNothing},
        {"not a DXF file", text, false, cDxfUnreadableMessage, crFinished},
        {"missing file", Fixture("none.dxf"), false, cDxfUnreadableMessage, crFinished},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The dialogs and the harness serve the whole loop, so answers and records of the previous
        // case are dropped before the next one starts.
        ScriptedDialogs().Reset();
        H.ClearRecords();
        if (c.File.empty()) ScriptedDialogs().QueueFileCancel();
        else ScriptedDialogs().QueueFileName(c.File);
        if (c.Numerator0) H.Panel.Queue(Page({true, false, false}, true, 0, 100));
        H.Start(cOpDxf_Load);
        ASSERT_FALSE(H.CallsOf(ceStart).empty());
        EXPECT_EQ(H.CallsOf(ceStart).back().Result, c.StartResult);
        if (c.Message) {
            ASSERT_EQ(ScriptedDialogs().Count(), 1);
            EXPECT_EQ(ScriptedDialogs().LastText(), c.Message);
        }
        // After a refused start nothing is in hand, so this click must not place a figure.
        H.Click({300000, 200000});
        EXPECT_EQ(List().Count(), 0);
        // A page still waiting here would mean that the panel was never opened for it.
        EXPECT_EQ(H.Panel.Pending(), 0);
    }
}

// A drawing whose arc starts at 1e20 degrees (edited by hand from a CAD's
// R12 file): the load refuses it, naming the file, the line and the value,
// and places nothing; the arc is never drawn, turned or picked.
TEST_F(DxfUnderlayCommands, AnArcAt1e20DegreesIsRefusedNamingTheFileAndTheLine) {
    // An angle reduced by taking off 360 again and again would never get smaller at 1e20, where
    // neighbouring doubles lie 16384 apart. The watchdog keeps such a loop from hanging the test
    // run.
    const THangWatchdog watchdog("loading and placing a DXF arc at 1e20 degrees");
    const std::string file = Fixture("arc_1e20_degrees.dxf");
    ScriptedDialogs().QueueFileName(file);
    H.Panel.Queue(Page({true, false, false}, false, 100, 100));
    H.Start(cOpDxf_Load);
    H.Move({300000, 200000});
    H.Click({300000, 200000});
    ASSERT_GE(ScriptedDialogs().Count(), 1);
    // The message has three lines: the general text, the full path of the file, and the line
    // number with the entity and its value.
    EXPECT_EQ(ScriptedDialogs().Texts()[0],
              std::string(cDxfUnreadableMessage) + "\n" + file + "\n16行目 (ARC) の角度 1e+20 は図面にない値です");
    EXPECT_EQ(H.CallsOf(ceStart).back().Result, crFinished);
    EXPECT_EQ(List().Count(), 0);
}

TEST_F(DxfUnderlayCommands, FollowingTheDrawingScaleRescalesWhileInHand) {
    ScriptedDialogs().QueueFileName(Fixture("line_1820.dxf"));
    H.Panel.Queue(Page({true, false, false}, false, 100, 100));
    H.Start(cOpDxf_Load);
    H.Move({300000, 200000});
    EXPECT_DOUBLE_EQ(H.Step().Figure->Scale, 1.0 / 10000);
    // The drawing scale changes while the figure is in hand. Its own scale is checked after the
    // next move, 1 / 5000 instead of 1 / 10000.
    H.Core.SetScaleDenominator(5000);
    H.Move({310000, 200000});
    EXPECT_DOUBLE_EQ(H.Step().Figure->Scale, 1.0 / 5000) << "1/50: one DXF unit is 50 mm";
    H.Click({310000, 200000});
    ASSERT_EQ(List().Count(), 1);
    const TDXFData& d = List().GetItem(0);
    EXPECT_TRUE(d.FollowScale);
    EXPECT_TRUE(d.FollowPosition);
    TRect2D r;
    ASSERT_TRUE(d.ModelBounds(5000, r));
    // The line is 1820 units of 5000 each, so it is 9100000 wide. The 1 : 1 on the page plays no
    // part, because own scale was not ticked.
    EXPECT_NEAR(r.X2 - r.X1, 1820 * 5000.0, 1e-3);
    EXPECT_NEAR((r.X1 + r.X2) / 2, 310000, 1e-3);
}

TEST_F(DxfUnderlayCommands, ChangeOffersOverlappingUnderlaysOfTheStoreyAndMovesThePickedOne) {
    AddSquare("/data/図形/plan_a.dxf", {100000, 100000}, 1 << 1);
    AddSquare("", {120000, 100000}, 1 << 1);
    AddSquare("/data/図形/upper.dxf", {110000, 100000}, 1 << 2);  // storey 2 only
    H.Start(cOpDxf_Dtl);
    // The two boxes of storey 1 span x from 50000 to 150000 and from 70000 to 170000, so both
    // contain the click and a menu is offered. The box of storey 2 contains it too but is left
    // out.
    H.Click({110000, 100000});
    ASSERT_EQ(H.Popped.size(), 2u);
    EXPECT_EQ(H.Popped[0].Text, "plan_a.dxf,0,0,0");
    // An underlay without a file name gets a placeholder text. The last number of the entry is its
    // index in the list, which is also what the pick below passes.
    EXPECT_EQ(H.Popped[1].Text, "(不明な図形データ),0,0,1");

    TDxfUnderlayValues offered;
    // Queued before the pick, because choosing the candidate opens the panel at once.
    H.Panel.QueueEdit<TDxfUnderlayValues>([&](TDxfUnderlayValues& v) {
        offered = v;
        v = Page({false, true, false}, true, 100, 200);
    });
    H.PickCandidate(1);
    EXPECT_EQ(offered.Storeys, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(offered.OwnScale);
    EXPECT_TRUE(List().GetItem(1).Flags & kFlagMarked) << "drawn selected while changed";
    ASSERT_EQ(H.Step().Step, 1);

    H.Move({400000, 400000});
    H.Click({400000, 400000});
    const TDXFData& d = List().GetItem(1);
    EXPECT_EQ(d.ShownStoreys, 1 << 2);
    // 1 : 2 doubles the value from 0.01 to 0.02. The square then measures 1000 / 0.02 = 50000.
    EXPECT_DOUBLE_EQ(d.Scale, 0.02);
    EXPECT_FALSE(d.Flags & kFlagMarked);
    EXPECT_EQ(d.Entities->Count(), 4);
    const TRect2D r = Bounds(1);
    EXPECT_NEAR(r.X2 - r.X1, 50000, 1e-6) << "1 : 2, a DXF unit is 0.5 mm";
    EXPECT_NEAR((r.X1 + r.X2) / 2, 400000, 1e-6);
    EXPECT_NEAR((r.Y1 + r.Y2) / 2, 400000, 1e-6);
    EXPECT_EQ(H.Step().Step, 0) << "the command stays and picks the next underlay";
}

TEST_F(DxfUnderlayCommands, ChangeWithNoStoreyOrARightClickLeavesTheUnderlayAsItWas) {
    AddSquare("plan_a.dxf", {100000, 100000}, 1 << 1);
    const TRect2D before = Bounds(0);
    H.Start(cOpDxf_Dtl);

    // A page without a storey ends the change before the figure is taken in hand, so the step goes
    // back to 0 and no mark stays.
    H.Panel.Queue(Page({false, false, false}, true, 100, 100));
    H.Click({100000, 100000});
    EXPECT_EQ(H.Step().Step, 0);
    EXPECT_FALSE(List().GetItem(0).Flags & kFlagMarked);

    H.Panel.Queue(Page({true, true, false}, true, 100, 300));
    H.Click({100000, 100000});
    ASSERT_EQ(H.Step().Step, 1);
    H.Move({500000, 500000});
    // At this point the new storeys and 1 : 3 were accepted and the figure had moved. The right
    // click has to bring back the storeys and the bounds and clear the mark.
    H.RightClick({500000, 500000});
    EXPECT_EQ(H.Step().Step, 0);
    const TDXFData& d = List().GetItem(0);
    EXPECT_FALSE(d.Flags & kFlagMarked);
    EXPECT_EQ(d.ShownStoreys, 1 << 1);
    const TRect2D after = Bounds(0);
    EXPECT_DOUBLE_EQ(after.X1, before.X1);
    EXPECT_DOUBLE_EQ(after.Y2, before.Y2);
}

}  // namespace
