// Columns and walls entered through the real parameter panel's pages (a
// scripted window presses 確定): the typed sizes, the page defaults and the
// silent 連続 path that reads the page as it stands.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/operations/step_fields.h"
#include "editor/panel/parameter_panel.h"
#include "editor/view/plan_view_state.h"
#include "geometry/geometry_routines.h"
#include "model/generation/derived_refresh.h"
#include "model/outlines/storey_outlines.h"
#include "model/tables/object_lists.h"
#include "model/tables/level_heights.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/harness/scripted_panel_view.h"
#include "tests/support/master_rows.h"
#include "tests/support/scoped_global.h"

namespace {

std::unique_ptr<TMastSet> Masters() {
    const std::initializer_list<int> all = {0, 1, 2, 6, 18, 21, 22, 23, 24, 26, 29, 30, 31, 32, 35, 45};
    auto set = std::make_unique<TMastSet>();
    AddMasterRow(set->GetSheet(0), 10, "杉?E70", all);
    AddMasterRow(set->GetSheet(1), 1, "105", all);
    AddMasterRow(set->GetSheet(1), 2, "120", all);
    AddMasterRow(set->GetSheet(1), 3, "30", all);
    AddMasterRow(set->GetSheet(2), 1, "105", all);
    AddMasterRow(set->GetSheet(2), 2, "120", all);
    return set;
}

class RealPanelCommands : public ::testing::Test {
protected:
    RealPanelCommands() : H(4400, 3600, -40000, -40000) {
        H.Model->LevelHeights = {0, 0, 273000, 546000, 0, 0, 0};
        OpenBuildInfo().FloorCount = 2;
        // As a new project has them: Ｒ階, ２階, １階 in table order.
        EnsureStoreyLevelRecords(*H.Model, 2);
        fReal = std::make_unique<TRealPanel>(H, 2);
        fPanel = fReal->Panel.get();
        fView = &fReal->View;
    }

    void Begin(TOpeType Op, uint8_t Kind = 0) { fReal->Begin(Op, Kind); }
    static void Pick(TComboState& Combo, const char* Text) { Combo.Select(Combo.Items.IndexOf(Text)); }

    TScopedGlobal<std::unique_ptr<TMastSet>> fSet{gMastSet, Masters()};
    TScopedGlobal<TBuildInfoRec> fBuild{OpenBuildInfo()};
    TScopedGlobal<int32_t> fLevelIndex{gCurLevelIndex, 0};
    TScopedOpenProjectDir fDataDir{std::string()};
    TCommandHarness H;
    std::unique_ptr<TRealPanel> fReal;
    TPF301* fPanel = nullptr;
    TScriptView* fView = nullptr;
};

TEST_F(RealPanelCommands, ColumnsAndWallsFromThePagesAndTheSilentContinuousPath) {
    Begin(cOpColm_Inp, 1);
    fView->Then([](TPF301& P) {
        TPanelPage& p = P.Page(5);
        p["cmbClmInpTyp"].Combo.Select(p["cmbClmInpTyp"].Combo.Items.IndexOfObject(1));
        P.cmbClmInpTypChange();
        Pick(p["cmbClmInpW"].Combo, "120");
        Pick(p["cmbClmInpH"].Combo, "120");
    });
    H.Click({0, 0});
    ASSERT_EQ(H.Model->Columns.Count(), 1) << ::testing::PrintToString(H.Messages());
    EXPECT_EQ(+H.Model->Columns[1].Width, 12000);
    EXPECT_EQ(+H.Model->Columns[1].ColmType, 1);
    // Ticked: the page as it stands, no window.
    H.SetContinuous(true);
    H.Click({364000, 0});
    ASSERT_EQ(H.Model->Columns.Count(), 2);
    EXPECT_EQ(+H.Model->Columns[2].Width, 12000);
    EXPECT_EQ(fView->Modals, 1);

    for (Integer i = 1; i <= H.Model->Columns.Count(); ++i)
        H.Model->Columns[i].Flags = H.Model->Columns[i].Flags | kFlagDisplayed;
    Begin(cOpWall_Inp);
    fView->Then([](TPF301& P) { P.Page(37)["edtWallInp_Atu"].Text = "120"; });
    H.Click({0, 0});
    H.Click({364000, 0});
    H.Click({182000, 0});
    ASSERT_EQ(H.Model->Walls.Count(), 1) << ::testing::PrintToString(H.Messages());
    EXPECT_EQ(+H.Model->Walls[1].Thickness, 12000);
    // Between the two 120 mm columns.
    EXPECT_NEAR(H.Model->Walls[1].P1.X, 6000, 1e-6);
    EXPECT_NEAR(H.Model->Walls[1].P2.X, 358000, 1e-6);
    H.SetContinuous(true);
    H.Click({0, 273000});
    H.Click({364000, 273000});
    H.Click({182000, 273000});
    ASSERT_EQ(H.Model->Walls.Count(), 2);
    EXPECT_EQ(+H.Model->Walls[2].Thickness, 12000);
    EXPECT_EQ(fView->Modals, 2);
}

// The pages measure from the shown storey's own level record, whichever
// entry the floor list holds: the column page names its foot level and
// offers the storey above as its head.
TEST_F(RealPanelCommands, ColumnPageNamesTheShownStoreysLevel) {
    ASSERT_EQ(H.Model->Grids[3].Name.str(), "１階");
    const struct {
        int32_t ListEntry;  // gCurLevelIndex: 3 １階, 2 ２階, 1 Ｒ階, 0 no list yet
        uint8_t Floor;
        const char* Foot;
        const char* Head;
        uint8_t Lo, Hi;
        double X;
    } cases[] = {
        {3, 1, "１階", "２階", 1, 2, 0},
        {0, 1, "１階", "２階", 1, 2, 91000},
        {1, 1, "１階", "２階", 1, 2, 182000},  // an entry of another storey
        {2, 2, "２階", "Ｒ階", 2, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "list entry " << c.ListEntry << ", storey " << int(c.Floor));
        gCurLevelIndex = c.ListEntry;
        H.ChangeFloor(c.Floor);
        Begin(cOpColm_Inp2, 1);
        ASSERT_TRUE(fView->Shown);
        TPanelPage& p = fPanel->Page(5);
        EXPECT_EQ(p["lblClmInpSFlr"].Caption, c.Foot);
        const TComboState& head = p["cmbClmInpFlr"].Combo;
        ASSERT_GE(head.ItemIndex, 0);
        EXPECT_EQ(head.Items.Strings(head.ItemIndex), c.Head);
        const Integer before = H.Model->Columns.Count();
        H.Click({c.X, 0});
        ASSERT_EQ(H.Model->Columns.Count(), before + 1) << ::testing::PrintToString(H.Messages());
        const TColmRec col = H.Model->Columns[before + 1];
        EXPECT_EQ(+col.FloorLo, c.Lo);
        EXPECT_EQ(+col.FloorHi, c.Hi);
        H.Core.StartCommand(cOpNone, 0);
        H.Drain();
        EXPECT_FALSE(fView->Shown);
    }
}

// The partial wall and the opening pages on storey 1 name １階, and an
// opening measured from that level is stored on level 1, not the roof's.
TEST_F(RealPanelCommands, WallAndOpeningPagesMeasureFromTheStoreysLevel) {
    gCurLevelIndex = 3;
    std::string wallBase, openingBase;
    Begin(cOpWall_Inp1);
    fView->Then([&](TPF301& P) {
        TPanelPage& p = P.Page(38);
        wallBase = p["lblWallInp1_Kijun"].Caption;
        p["edtWallInp1_Atu"].Text = "105";
    });
    H.Click({0, 0});
    H.Click({364000, 0});
    H.Click({182000, 0});
    ASSERT_EQ(H.Model->Walls.Count(), 1) << ::testing::PrintToString(H.Messages());
    EXPECT_EQ(wallBase, "１階");
    EXPECT_EQ(+H.Model->Walls[1].FloorLo, 1);

    Begin(cOpWall_Inp);
    fView->Then([](TPF301& P) { P.Page(37)["edtWallInp_Atu"].Text = "105"; });
    H.Click({0, 273000});
    H.Click({364000, 273000});
    H.Click({182000, 273000});
    ASSERT_EQ(H.Model->Walls.Count(), 2) << ::testing::PrintToString(H.Messages());
    EXPECT_EQ(+H.Model->Walls[2].FloorLo, 1);
    EXPECT_EQ(+H.Model->Walls[2].FloorHi, 2);

    Begin(cOpOpen_Inp, 9);
    fView->Then([&](TPF301& P) {
        TPanelPage& p = P.Page(40);
        openingBase = p["rdoOpenInp_Zroot3"].Caption;
        p.CheckRadio("rdoOpenInp_Zroot3");
        p["edtOpenInp_W"].Text = "1690";
        p["edtOpenInp_H"].Text = "1100";
        p["edtOpenInp_Z"].Text = "2000";
    });
    H.Click({100000, 273000});
    ASSERT_EQ(H.Model->Openings.Count(), 1) << ::testing::PrintToString(H.Messages());
    EXPECT_EQ(openingBase, "１階");
    const TOpeningRec o = H.Model->Openings[1];
    EXPECT_EQ(+o.Level, 1);
    EXPECT_EQ(+o.WallID, +H.Model->Walls[2].ID);
    EXPECT_NEAR(+o.Z, 200000, 1e-6);
}

// A level record of the storey other than its own (a floor line 500 mm up)
// chosen in the floor list: the wall stands on its offset.
TEST_F(RealPanelCommands, WallStandsOnTheChosenLevelRecordsOffset) {
    TGridRec fl{};
    fl.Kind = 2;
    fl.Name.set("１FL");
    fl.Floor = 1;
    fl.Z = 50000;
    const int32_t record = H.Model->Grids.Append(fl);
    gCurLevelIndex = record;
    Begin(cOpWall_Inp);
    fView->Then([](TPF301& P) { P.Page(37)["edtWallInp_Atu"].Text = "105"; });
    H.Click({0, 0});
    H.Click({364000, 0});
    H.Click({182000, 0});
    ASSERT_EQ(H.Model->Walls.Count(), 1) << ::testing::PrintToString(H.Messages());
    EXPECT_EQ(+H.Model->Walls[1].FloorLo, 1);
    EXPECT_NEAR(+H.Model->Walls[1].Z1, 50000, 1e-6);
    EXPECT_EQ(+H.Model->Walls[1].FloorHi, 2);
    EXPECT_NEAR(+H.Model->Walls[1].Z2, 0, 1e-6);
}

// The page's 構造計算 group goes into the walls it enters: the sheathing and
// its height chosen for one face, the other face and the framing load left
// to the project's default (-1), the reduction factors on beams at 1.
TEST_F(RealPanelCommands, WallPagesCarryTheirSheathingIntoTheWalls) {
    auto sheathing = std::make_unique<TList_MastGeneral>();
    for (auto [code, name] : {std::pair<Integer, const char*>{0, "土塗壁"}, {1, "構造用合板"}}) {
        TMastGeneral r;
        r.SetName(name);
        r.SetCode(code);
        sheathing->Append(r);
    }
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> men{gMastBaiWallMen, std::move(sheathing)};
    gCurLevelIndex = 3;
    Begin(cOpWall_Inp);
    fView->Then([](TPF301& P) {
        TPanelPage& p = P.Page(37);
        p["edtWallInp_Atu"].Text = "105";
        Pick(p["cmbWallInp_FrMen"].Combo, "構造用合板");
        Pick(p["cmbWallInp_FrZ"].Combo, "梁まで");
    });
    H.Click({0, 0});
    H.Click({364000, 0});
    H.Click({182000, 0});
    Begin(cOpWall_Inp1);
    fView->Then([](TPF301& P) {
        TPanelPage& p = P.Page(38);
        p["edtWallInp1_Atu"].Text = "105";
        Pick(p["cmbWallInp1_BkMen"].Combo, "構造用合板");
        Pick(p["cmbWallInp1_BkZ"].Combo, "天井まで");
    });
    H.Click({0, 273000});
    H.Click({364000, 273000});
    H.Click({182000, 273000});
    ASSERT_EQ(H.Model->Walls.Count(), 2) << ::testing::PrintToString(H.Messages());
    struct Want {
        Integer FrontBoard, FrontHeight, BackBoard, BackHeight;
    } want[] = {{1, 0, -1, -1}, {-1, -1, 1, 1}};
    for (Integer i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        const TWallRec w = H.Model->Walls[i];
        const Want& e = want[i - 1];
        EXPECT_EQ(+w.FaceSpec1, e.FrontBoard);
        EXPECT_EQ(+w.FaceValue1, e.FrontHeight);
        EXPECT_EQ(+w.FaceSpec2, e.BackBoard);
        EXPECT_EQ(+w.FaceValue2, e.BackHeight);
        EXPECT_EQ(+w.Attr99, -1);   // finish
        EXPECT_EQ(+w.Attr115, -1);  // framing load
        EXPECT_EQ(+w.Attr119, 0);
        EXPECT_DOUBLE_EQ(+w.Attr120, 1);
        EXPECT_DOUBLE_EQ(+w.Attr128, 1);
    }
}

// Columns first, then the outline walls from corner to corner: the walls
// run face to face between the columns, and the floor outline of the
// storey is still found on the column centres.
TEST_F(RealPanelCommands, ColumnsThenWallsGiveTheStoreysFloorOutline) {
    gCurLevelIndex = 3;
    fReal->Columns("120", {{0, 0}, {728000, 0}, {728000, 546000}, {0, 546000}});
    fReal->Columns("105", {{182000, 0}, {364000, 0}, {546000, 0}, {182000, 546000}, {364000, 546000}, {546000, 546000},
                    {0, 273000}, {728000, 273000}});
    ASSERT_EQ(H.Model->Columns.Count(), 12) << ::testing::PrintToString(H.Messages());
    for (Integer i = 1; i <= H.Model->Columns.Count(); ++i)
        H.Model->Columns[i].Flags = H.Model->Columns[i].Flags | kFlagDisplayed;
    Begin(cOpWall_Inp);
    fView->Then([](TPF301& P) { P.Page(37)["edtWallInp_Atu"].Text = "105"; });
    const TPoint2D ring[5] = {{0, 0}, {728000, 0}, {728000, 546000}, {0, 546000}, {0, 0}};
    for (int k = 0; k < 4; ++k) {
        H.Click(ring[k]);
        H.Click(ring[k + 1]);
        H.Click({(ring[k].X + ring[k + 1].X) / 2, (ring[k].Y + ring[k + 1].Y) / 2});
        H.SetContinuous(true);
    }
    // Four pieces on each long side, two on each short one.
    ASSERT_EQ(H.Model->Walls.Count(), 12) << ::testing::PrintToString(H.Messages());
    const TWallRec first = H.Model->Walls[1];
    EXPECT_NEAR(first.P1.X, 6000, 1e-6);     // the 120 corner column's face
    EXPECT_NEAR(first.P2.X, 176750, 1e-6);   // the 105 column's face
    TList_Point3D r;
    StoreyOutline(Model(), 0, 1, &r);
    ASSERT_EQ(r.Count(), 5);
    // Hand: 7.28 m x 5.46 m = 39.7488 m2 on the column centres.
    EXPECT_NEAR(PolygonArea(r.Count(), r.Items()) / 1e10, 39.7488, 1e-9);
}

}  // namespace
