// Ventilation layers offset, given a kind, stretched and deleted on the
// elevation of a mark.

#include <gtest/gtest.h>

#include <algorithm>

#include "editor/plan/section_window_services.h"
#include "geometry/paint_box.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "platform/string_list.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/recording_canvas.h"
#include "views/elevation/elevation_dimension_input.h"
#include "views/elevation/elevation_wall_underlays.h"
#include "views/tests/section_window_fixture.h"
#include "views/elevation/section_window_model.h"

namespace {

// Holds one mark along plan X and one ventilation layer near it, so that a click given as distance
// along the mark and height can hit the layer. Lengths are in hundredths of a millimetre: 182000
// is 1820 mm. The lists belong to the global model, so they are emptied before and after each
// test.
class ElevationVentLayerTest : public TSectionWindowFixture {
protected:
    ElevationVentLayerTest() {
        PlanCoreLists().Danmen->Clear();
        Model().Lists.TsuukiSo.Clear();
        Box.SetPixelRect(0, 0, 800, 600);
        Box.ZoomToWorldRect(false, -20000, 0, 200000, 160000);
        InstallElevationInputCommands();
        SetSectionWindowHost(&Host);
        auto d = TDanmen::CreateWith(0, 0, "A", 0, 0, 182000, 0, 0, 0);
        // The depth band reaches 500 mm to either side of the mark's line; the layer at Y 2000
        // falls inside it and is therefore drawn.
        d->Lower = -50000;
        d->Upper = 50000;
        PlanCoreLists().Danmen->Add(d);
        W.MarkItems.push_back({"A", PlanCoreLists().Danmen->GetItem(0)->ID});
        W.MarkItemIndex = 0;
        // A layer 20 mm off the mark's line, 200 mm above GL.
        Layers().Add(0, TLine3D{{0, 2000, 20000}, {182000, 2000, 20000}});
        // Drawing sets the shown flag, which the first test reads before it starts a command.
        W.DrawNow();
    }
    ~ElevationVentLayerTest() override {
        SetSectionWindowHost(nullptr);
        UninstallSectionCommand("SecCmd_VentLayerEdit");
        PlanCoreLists().Danmen->Clear();
        Model().Lists.TsuukiSo.Clear();
    }
    TList_TsuukiSo& Layers() { return Model().Lists.TsuukiSo; }
    // The window builds its menu once: every command of the family in it.
    void Start(TOpeType Op) {
        if (W.MainMenu1.Items.Count() == 0)
            W.BuildSectionMenu(MenuLines({"\"通気層\",cOpNone,No,No,,",
                                          "\t\"オフセット\",cOpTsuukiSo_Ofs,No,Yes,MenuClick,",
                                          "\t\"詳細\",cOpTsuukiSo_Dtl,No,Yes,MenuClick,",
                                          "\t\"伸縮\",cOpTsuukiSo_Edge,No,Yes,MenuClick,",
                                          "\t\"削除\",cOpTsuukiSo_Del,No,Yes,MenuClick,"}));
        // The entry is found by the distance of Op from cOpTsuukiSo_Ofs, so the menu lines above
        // must keep the order of the enum values; a line put in out of order would start a
        // different command.
        W.MenuClick(*W.MainMenu1.Items.Items(0)->Items(static_cast<int>(Op - cOpTsuukiSo_Ofs)));
        W.DrainPosted();
    }
    void Click(const TPoint2D& P) {
        Press(P);
        W.DrainPosted();
    }
    static TVentLayerValues Offset(double Distance, uint8_t Kind) {
        TVentLayerValues v;
        v.Distance = Distance;
        v.Kind = Kind;
        return v;
    }
};

TEST_F(ElevationVentLayerTest, OffsetAddsACopyOnTheCursorsSideAndRefusesAnOverlap) {
    EXPECT_NE(static_cast<uint32_t>(Layers().GetItem(0).Flags) & cElevWallItemShown, 0u) << "drawn on the mark";
    Start(cOpTsuukiSo_Ofs);
    H.Tasks.clear();
    // 500 above the layer's line, 5 mm, is still near enough to pick it.
    Click({91000, 20500});
    ASSERT_EQ(W.Inp().Step, 1);
    EXPECT_EQ(Layers().GetItem(0).Flags & 2, 2);
    Move({91000, 40000});  // above the layer
    // The click below opens the panel, so the answer has to be queued first. The cursor at 40000
    // is above the layer at 20000, hence 20000 + 30000 = 50000 for the copy.
    H.Panel.Queue(Offset(30000, 2));
    Click({91000, 40000});
    ASSERT_EQ(Layers().Count(), 2);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "通気層のオフセット");
    const TTsuukiSo& copy = Layers().GetItem(1);
    EXPECT_EQ(copy.Kind, 2);
    EXPECT_NEAR(copy.Line.P1.Z, 50000, 1e-6);
    EXPECT_NEAR(copy.Line.P2.Z, 50000, 1e-6);
    EXPECT_NEAR(copy.Line.P1.Y, 0, 1e-6) << "laid on the mark's line";
    EXPECT_NEAR(copy.Line.P2.X, 182000, 1e-6);
    EXPECT_EQ(Layers().GetItem(0).Flags & 2, 0);
    EXPECT_EQ(Undos(), 1);

    // The same offset again lands on the copy: refused, nothing added.
    W.DrawNow();
    Start(cOpTsuukiSo_Ofs);
    Click({91000, 20500});
    Move({91000, 40000});
    H.Panel.Queue(Offset(30000, 2));
    Click({91000, 40000});
    EXPECT_EQ(Layers().Count(), 2);
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(H.Messages().back(), "重複する為配置できません");
    // A refusal keeps the source layer picked, which is why the next offset needs only a move and
    // a click, without a new start.
    EXPECT_EQ(W.Inp().Step, 1);

    // Below the layer instead: 300 mm down.
    Move({91000, 5000});
    H.Panel.Queue(Offset(-15000, 0));  // the sign of the distance does not matter
    Click({91000, 5000});
    ASSERT_EQ(Layers().Count(), 3);
    // The cursor at 5000 is under the source layer, so the size of the distance is taken off:
    // 20000 - 15000 = 5000.
    EXPECT_NEAR(Layers().GetItem(2).Line.P1.Z, 5000, 1e-6);
}

TEST_F(ElevationVentLayerTest, KindEndAndDelete) {
    Start(cOpTsuukiSo_Dtl);
    // The callback receives the values the panel was opened with, so it can check the layer's
    // present kind before typing a new one.
    H.Panel.QueueEdit<TVentLayerValues>([](TVentLayerValues& v) {
        EXPECT_EQ(v.Kind, 0);
        v.Kind = 5;
    });
    Click({91000, 20000});
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "通気層の変更");
    EXPECT_EQ(Layers().GetItem(0).Kind, 5);
    EXPECT_EQ(Layers().GetItem(0).Flags & 2, 0);

    // The end nearer the click grows by the typed length; a negative one shortens.
    struct TCase {
        TPoint2D Click;
        double Amount;
        // Expected ends after the click. Both cases work on the same layer, so the second starts
        // from the first one's result: 182000 + 10000 = 192000 at the right end, then the left end
        // shortened by 20000 goes from 0 to 20000.
        double X1, X2;
    } cases[] = {{{170000, 20000}, 10000, 0, 192000}, {{5000, 20000}, -20000, 20000, 192000}};
    for (const TCase& c : cases) {
        W.DrawNow();
        Start(cOpTsuukiSo_Edge);
        TMoveAmountValues v;
        v.Amount = c.Amount;
        H.Panel.Queue(v);
        EXPECT_EQ(W.CurrentOp(), cOpTsuukiSo_Edge);
        EXPECT_NE(static_cast<uint32_t>(Layers().GetItem(0).Flags) & cElevWallItemShown, 0u);
        Click(c.Click);
        // An empty queue proves that the click hit the layer and the panel took the amount.
        EXPECT_EQ(H.Panel.Pending(), 0);
        EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "通気層の端部伸縮");
        EXPECT_NEAR(Layers().GetItem(0).Line.P1.X, c.X1, 1e-6);
        EXPECT_NEAR(Layers().GetItem(0).Line.P2.X, c.X2, 1e-6);
    }

    W.DrawNow();
    Start(cOpTsuukiSo_Del);
    H.Tasks.clear();
    W.CommandDispatch(ceConfirm, 0);
    EXPECT_EQ(Layers().Count(), 1);
    EXPECT_EQ(Undos(), 0) << "nothing marked: no undo step";
    // Each click flips the mark, so it takes the third one to leave the layer marked for the
    // confirm.
    Click({91000, 20000});
    Click({91000, 20000});  // unmarked again
    EXPECT_EQ(Layers().GetItem(0).Flags & 2, 0);
    Click({91000, 20000});
    W.CommandDispatch(ceConfirm, 0);
    EXPECT_EQ(Layers().Count(), 0);
    EXPECT_EQ(Undos(), 1);
}

}  // namespace
