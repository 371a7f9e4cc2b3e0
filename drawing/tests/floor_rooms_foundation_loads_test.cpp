// The rooms the floor-area quadrature leaves out, and the foundation loads
// along the foundation lines, on the recording canvas.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/settings/environment_globals.h"
#include "core/keisan/keisan_labels.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "drawing/params/calc_overlay_results.h"
#include "drawing/overlays/floor_area_overlays.h"
#include "drawing/pass/foundation_load_overlays.h"
#include "drawing/texts/member_texts.h"
#include "drawing/tests/overlay_results_fake.h"
#include "drawing/pass/text_move_picks.h"
#include "geometry/point_lists.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scratch_folder.h"

namespace {

struct TRoomsAndLoads : ::testing::Test {
    TScopedModel M;
    TRecordingCanvas C;
    TDrawParam P;
    TLabelResults R;
    TBuildInfoRec SavedInfo = OpenBuildInfo();
    std::string SavedDataDir = gDataDir;

    void SetUp() override {
        P.Building = &*M;
        M->CalcKind = 3;
        OpenBuildInfo().FloorCount = 2;
        SetOpenProjectDirForTest("");
        P.Floor = 2;
        P.Scale = 10000;
        for (auto& item : P.PtnData.Params) {
            item.Visible = true;
            item.Values = {2, 1, 0, 0, 1, 0};
        }
        SetDrawingTypeLookup([](int32_t, std::string& t) {
            t = "0,%面積%%高さ%,0";
            return true;
        });
        SetCalcOverlayResults(&R);
    }
    void TearDown() override {
        SetCalcOverlayResults(nullptr);
        SetDrawingTypeLookup(nullptr);
        OpenBuildInfo() = SavedInfo;
        SetOpenProjectDirForTest(SavedDataDir);
    }

    int32_t Room(Byte Kind, double X0, double X1, Byte Floor = 2) {
        TRoomRec r{};
        r.Floor = Floor;
        r.RoomKind = Kind;
        const TPoint2D q[] = {{X0, 0}, {X1, 0}, {X1, 100000}, {X0, 100000}};
        r.PointCount = 4;
        for (size_t i = 0; i < 4; ++i) r.Outline.set(i, q[i]);
        return M->Rooms.Append(r);
    }
    bool HasLine(const TPoint2D& A, const TPoint2D& B, TColor* Colour = nullptr) const {
        const TRecordedCall* l = C.FindLine(A, B);
        if (l && Colour) *Colour = l->PenColor;
        return l != nullptr;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& c : C.CallsOf("TextOut")) t.push_back(c.Text);
        return t;
    }
};

TEST_F(TRoomsAndLoads, RoomsOutsideTheQuadratureAreShownVoidsAlways) {
    // One region 0..2,000 mm × 0..1,000 mm.
    TOverlayFloorRegion g;
    g.Width = 2, g.Height = 1, g.Area = 2;
    R.FloorAreaRegionsOf(2, {g});
    Room(0, 20000, 80000);  // inside the region: left out
    const int32_t outside = Room(0, 300000, 400000);
    const int32_t voidRoom = Room(2, 0, 100000);
    Room(1, 500000, 600000);              // a balcony: never
    Room(0, 700000, 800000, 1);           // another storey
    M->Rooms[voidRoom].Flags = 0;
    R.RoomAreas[outside] = 1.25;
    R.Attic[2] = 1400;
    DrawCalc_FloorAreaQuadrature(C, P);
    TColor got = 0;
    EXPECT_TRUE(HasLine({300000, 0}, {400000, 0}, &got));
    EXPECT_EQ(got, gEnvColors[34]);
    EXPECT_TRUE(HasLine({0, 100000}, {0, 0}));  // the void's closing side
    EXPECT_FALSE(HasLine({500000, 0}, {600000, 0}));
    EXPECT_FALSE(HasLine({700000, 0}, {800000, 0}));
    // The label of the room with a calculation room, with the attic height.
    const auto t = Texts();
    EXPECT_NE(std::find(t.begin(), t.end(), "1.25h=1.4ｍ"), t.end());
    EXPECT_FALSE(HasLine({20000, 0}, {80000, 0}));

    // On the ground floor no "h=".
    M->Rooms[outside].Floor = 1;
    R.FloorAreaRegionsOf(1, {g});
    P.Floor = 1;
    C.Clear();
    DrawCalc_FloorAreaQuadrature(C, P);
    const auto t1 = Texts();
    EXPECT_NE(std::find(t1.begin(), t1.end(), "1.25"), t1.end());
}

TEST_F(TRoomsAndLoads, FoundationLoadsTwoOrThreeCasesBesideTheLine) {
    M->CalcKind = 1;
    P.Floor = 1;
    P.PtnData.Params[161].Values = {3, 2, 2, 2, 0, 0};  // size 3, 2 decimals, half up
    P.PtnData.Params[162].Values = {3, 2, 1, 2, 0, 0};
    TKiso k;
    k.ID = 1;
    k.StemWidth = 15000;
    k.StartX = 0, k.StartY = 0, k.EndX = 400000, k.EndY = 0;
    M->Lists.Kiso.Add(k);
    TOverlayFoundation f;
    f.OfsID = OfsBaseValue(kBaseKiso) + 1;
    TOverlayFoundationSection s;
    s.Start = 0, s.End = 2000;
    s.Load[0] = 12345, s.Load[3] = 2500, s.Load[2] = 999;
    s.DistLoad[0] = 6172.5, s.DistLoad[3] = 1250, s.DistLoad[2] = 500;
    f.Sections = {s};
    R.Found = {f};
    TList_Point3D points;
    DrawCalc_FoundationLoad(C, 0, 0, &points, true, P);
    ASSERT_EQ(points.Count(), 1);
    const auto texts = C.CallsOf("TextOut");
    ASSERT_EQ(texts.size(), 2u);
    // Each number padded with blanks to its decimals + 3 columns ("%*.*f").
    EXPECT_EQ(texts[0].Text, "12.35( 6.2)");
    EXPECT_EQ(texts[1].Text, " 2.50( 1.3)");
    // Above the line by two text heights, the second line one height lower.
    EXPECT_NEAR(texts[0].Args[0], 100000, 1e-6);
    EXPECT_NEAR(texts[0].Args[1], 2 * 3 * 10000, 1e-6);
    EXPECT_NEAR(texts[1].Args[1], 3 * 10000, 1e-6);
    EXPECT_EQ(texts[0].FontColor, gEnvColors[14]);
    // Item 161 hidden: only the bracketed distributed loads.
    P.PtnData.Params[161].Visible = false;
    C.Clear();
    DrawCalc_FoundationLoad(C, 0, 0, nullptr, true, P);
    ASSERT_EQ(C.CallsOf("TextOut").size(), 2u);
    EXPECT_EQ(C.CallsOf("TextOut")[0].Text, "( 6.2)");
    // Text that would fall inside the first storey's floor-area region goes to the other side.
    TPerimeterRec g{};
    g.RegionKind = 3;
    g.Floor = 1;
    const TPoint2D reg[] = {{0, 1000}, {400000, 1000}, {400000, 300000}, {0, 300000}, {0, 1000}};
    g.PointCount = 4;
    for (size_t i = 0; i < 5; ++i) g.Outline.set(i, reg[i]);
    M->Perimeters.Append(g);
    DrawCalc_FoundationLoad(C, 0, 0, &points, false, P);
    ASSERT_EQ(points.Count(), 1);
    EXPECT_NEAR(points.Item(0).Y, -2 * 3 * 10000, 1e-6);
    M->Perimeters.SetCount(0);
    // A member that does not resolve draws nothing.
    R.Found[0].OfsID = OfsBaseValue(kBaseKiso) + 7;
    C.Clear();
    DrawCalc_FoundationLoad(C, 0, 0, nullptr, true, P);
    EXPECT_TRUE(C.Calls.empty());
    R.Found[0].OfsID = OfsBaseValue(kBaseKiso) + 1;
    // A heavy-snow area adds the third case.
    TScratchFolder scratch;
    const std::string tmpl = scratch.Dir();
    ASSERT_FALSE(tmpl.empty());
    SetOpenProjectDirForTest(std::string(tmpl) + "/");
    {
        TDataWorkFile w;
        w.Kouzou.HeavySnow = true;
        w.Write(gDataDir);
    }
    P.PtnData.Params[161].Visible = true;
    C.Clear();
    DrawCalc_FoundationLoad(C, 0, 0, nullptr, true, P);
    const auto snow = C.CallsOf("TextOut");
    SetOpenProjectDirForTest("");
    ASSERT_EQ(snow.size(), 3u);
    EXPECT_EQ(snow[2].Text, " 1.00( 0.5)");
    // Not on storey 2.
    P.Floor = 2;
    C.Clear();
    DrawCalc_FoundationLoad(C, 0, 0, &points, true, P);
    EXPECT_TRUE(C.Calls.empty());
}

}  // namespace

namespace {

// A load label picked by the text move and stored where its drawing looks
// its moved place up.
TEST_F(TRoomsAndLoads, AFoundationLoadLabelIsPickedAndMovedInItsPattern) {
    M->CalcKind = 1;
    P.Floor = 1;
    P.PtnData.ID = 3;
    P.PtnData.Params[161].Values = {3, 2, 2, 2, 0, 0};
    TKiso k;
    k.ID = 1;
    k.StartX = 0, k.StartY = 0, k.EndX = 400000, k.EndY = 0;
    M->Lists.Kiso.Add(k);
    TOverlayFoundation f;
    f.OfsID = OfsBaseValue(kBaseKiso) + 1;
    TOverlayFoundationSection s;
    s.Start = 0, s.End = 2000;
    f.Sections = {s};
    R.Found = {f};
    // The label stands at (100,000, 60,000): the section's middle, two text heights up.
    TPickedLabel picked;
    EXPECT_FALSE(FindPlaneLabelAt(C, P, {110000, 60000}, 5000, picked));
    ASSERT_TRUE(FindPlaneLabelAt(C, P, {103000, 60000}, 5000, picked));
    EXPECT_EQ(picked.Element, 60000000);
    EXPECT_EQ(picked.TextKind, 0);
    EXPECT_NEAR(picked.At.X, 100000, 1e-6);
    EXPECT_NEAR(picked.At.Y, 60000, 1e-6);
    MoveLabelPosition(Model(), picked.Key, 1, {150000, 90000}, {50000, 30000});
    TList_Point3D points;
    DrawCalc_FoundationLoad(C, 0, 0, &points, false, P);
    ASSERT_EQ(points.Count(), 1);
    EXPECT_NEAR(points.Item(0).X, 150000, 1e-6);
    EXPECT_NEAR(points.Item(0).Y, 90000, 1e-6);
    // Another pattern keeps the label beside the line.
    P.PtnData.ID = 4;
    DrawCalc_FoundationLoad(C, 0, 0, &points, false, P);
    ASSERT_EQ(points.Count(), 1);
    EXPECT_NEAR(points.Item(0).X, 100000, 1e-6);
    M->Lists.DrawPosi.Clear();
}

}  // namespace
