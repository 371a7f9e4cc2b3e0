// The roof input commands played through the command harness with a
// scripted roof option panel: eave outlines, roof bodies made from them.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/roof_panel_readers.h"
#include "model/tables/building_model.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/beep.h"
#include "roof/commands/roof_input_commands.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scripted_roof_panel.h"

namespace {

constexpr uint8_t kKindKeta = 10;
constexpr uint8_t kKindRoofFace = 12;
constexpr uint8_t kKindStrut = 15;
constexpr uint8_t kKindRafter = 33;

// TearDown detaches the scripted panel before the members are destroyed. The panel is declared
// last and so is destroyed first, and the core would otherwise still point at it.
class RoofInput : public ::testing::Test {
protected:
    // One pixel stands for 1000 units of a hundredth of a millimetre. At a Scale of 100 the view
    // is 1600 by 1200 pixels, or 16 by 12 m starting 1 m outside the origin, which leaves room
    // around the house.
    void SetUp() override {
        // 10 mm a pixel: a 10 m by 6 m house fits the paint box.
        const double pw = 1600 * 100.0 / h.Scale(), ph = 1200 * 100.0 / h.Scale();
        h.Box.ZoomToWorldRect(false, -100000, -100000, -100000 + pw * 1000, -100000 + ph * 1000);
        h.Core.SetRoofPanel(&roof);
        // A 500 mm grid: the corners below lie on it.
        h.Core.SetBasicModule(100000);
        // The module of 100000 divided by 2 gives steps of 50000, the 500 mm grid. Tests that
        // click between those steps set the division to 0 first.
        h.Core.SetGridDivision(2);
    }
    void TearDown() override { h.Core.SetRoofPanel(nullptr); }

    // An eave outline by its two corners, slope 4/10.
    void DrawOutline(TPoint2D A, TPoint2D B) {
        // The page has to be queued before the clicks, because the command asks for it while the
        // outline is being entered. The two clicks are opposite corners of the rectangle.
        TKetaInp1Values page;
        page.Name = "軒桁線";
        page.SlopeNum = 400;
        page.SlopeDen = 1000;
        roof.Queue(page);
        h.Start(cOpKeta_Inp, kKindKeta);
        h.Click(A);
        h.Click(B);
        ShowAll();
    }
    // What the plan drawing flags on the records it draws.
    static void ShowAll() {
        // No plan drawing runs in these tests, so the flag is set by hand on eave lines and roof
        // faces. Call it again after a command has added records that a later click should find.
        // Both loops start at 1 because the tables do.
        BuildingModel& m = Model();
        for (int32_t i = 1; i <= m.Keta.Count(); ++i) m.Keta[i].Flags = m.Keta[i].Flags | kFlagDisplayed;
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
            m.RoofFaces[i].Flags = m.RoofFaces[i].Flags | kFlagDisplayed;
    }
    // Needs cOpRosu_Auto running with an outline already marked. The page is queued first since
    // Confirm is what asks for it.
    void MakeRoof() {
        TRosuInp1Values page;
        page.SlopeNum = 400;
        page.SlopeDen = 1000;
        roof.Queue(page);
        h.Confirm();
        ShowAll();
    }

    TCommandHarness h;
    TScriptedRoofPanel roof;
};

// The four records must form a closed ring in table order, each line ending exactly where the next
// begins.
TEST_F(RoofInput, EaveOutlineFromTwoCornersIsFourLinesOfOneRoofBody) {
    DrawOutline({0, 0}, {1000000, 600000});
    const BuildingModel& m = Model();
    ASSERT_EQ(m.Keta.Count(), 4);
    // A set drops duplicates, so a size of four at the end proves that the four IDs differ.
    std::set<int> ids;
    double area2 = 0;
    for (int32_t i = 1; i <= 4; ++i) {
        const TKetaRec k = m.Keta[i];
        EXPECT_EQ(k.RoofBodyID, m.Keta[1].RoofBodyID);
        EXPECT_EQ(k.SimpleInput, 0);
        EXPECT_EQ(k.Floor, 1);
        EXPECT_EQ(double(k.SlopeNum), 400.0);
        const TPoint2D a = k.P1, b = k.P2, next = m.Keta[i % 4 + 1].P1;
        EXPECT_EQ(b.X, next.X);
        EXPECT_EQ(b.Y, next.Y);
        // Sums the cross products of the line ends, which gives twice the signed area. The east
        // and north sides add 1000000 * 600000 each and the two through the origin add 0, so half
        // the sum is the area. A ring wound the other way would give the same figure with a minus
        // sign.
        area2 += a.X * b.Y - b.X * a.Y;
        ids.insert(k.ID);
    }
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_DOUBLE_EQ(area2 / 2, 1000000.0 * 600000.0);  // positive winding
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crModelChanged);
}

// The cancel takes the place of the page after the second corner: no eave line may be left behind,
// and the release reports that nothing changed.
TEST_F(RoofInput, CancelledEavePageWritesNothing) {
    roof.QueueCancel();
    h.Start(cOpKeta_Inp, kKindKeta);
    h.Click({0, 0});
    h.Click({1000000, 600000});
    EXPECT_EQ(Model().Keta.Count(), 0);
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crNothing);
}

// The click hits the middle of the south line, yet all four lines change together, as they share
// one roof body. A second click at the same place toggles them back.
TEST_F(RoofInput, AClickMarksTheWholeOutlineAndASecondUnmarksIt) {
    DrawOutline({0, 0}, {1000000, 600000});
    h.Start(cOpRosu_Auto, kKindRoofFace);
    const BuildingModel& m = Model();
    h.Click({500000, 0});
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(m.Keta[i].Mark, 1) << i;
    h.Click({500000, 0});
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(m.Keta[i].Mark, 0) << i;
}

// Both rounds expect the same totals, which shows that the repeat replaces the body, its faces and
// its lines instead of adding to them.
TEST_F(RoofInput, ConfirmBuildsAHipRoofAndARepeatReplacesIt) {
    DrawOutline({0, 0}, {1000000, 600000});
    // Read before any roof exists: the body made later must carry the number the eave lines
    // already have.
    const Byte id = Model().Keta[1].RoofBodyID;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        h.Start(cOpRosu_Auto, kKindRoofFace);
        h.Click({1000000, 300000});
        MakeRoof();
        const BuildingModel& m = Model();
        EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
        ASSERT_EQ(m.RoofBodies.Count(), 1);
        const std::string name = m.RoofBodies[1].Name.str();
        // The fixed part of the name is spelled as bytes, so the comparison does not depend on the
        // encoding of the source. The ID is a Byte, and to_string writes it as a decimal number
        // and not as a character.
        const std::string expected = std::string("\x89\xAE\x8D\xAA\x96\x7B\x91\xCC") + std::to_string(id);
        EXPECT_EQ(name, expected);
        // Four roof planes, each stored once for each of three face sets, give 12. The nine lines
        // fit a hip roof over a rectangle: four eaves, four hips and one ridge.
        EXPECT_EQ(m.RoofFaces.Count(), 12);
        EXPECT_EQ(m.RoofLines.Count(), 9);
        for (int32_t f = 1; f <= m.RoofFaces.Count(); ++f) EXPECT_EQ(m.RoofFaces[f].RoofBodyID, id);
        // The marks must be cleared by the command. A mark left over would turn the click of the
        // second round into an unmark, and Confirm would find no selection.
        for (int32_t i = 1; i <= m.Keta.Count(); ++i) EXPECT_EQ(m.Keta[i].Mark, 0);
    }
}

// The outline exists but has not been clicked, so Confirm has nothing to build from and must end
// without a roof body.
TEST_F(RoofInput, ConfirmWithoutSelectionShowsNoPage) {
    DrawOutline({0, 0}, {1000000, 600000});
    h.Start(cOpRosu_Auto, kKindRoofFace);
    h.Confirm();
    EXPECT_EQ(roof.Pending(), 0);
    EXPECT_EQ(Model().RoofBodies.Count(), 0);
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crNothing);
}

// The point lies 1500 mm from the south eave and much further from the other three, so the south
// plane gives the height.
TEST_F(RoofInput, StrutTakesTheFaceHeightAsItsTopAndIsRefusedOverAnother) {
    DrawOutline({0, 0}, {1000000, 600000});
    h.Start(cOpRosu_Auto, kKindRoofFace);
    h.Click({0, 300000});
    MakeRoof();
    ASSERT_EQ(Model().RoofFaces.Count(), 12);

    // The starting value of -1 cannot pass for a height, so the check below fails if the page
    // never comes up.
    double offered = -1;
    // Runs on the values the command has prepared for the page. It notes the height probed at the
    // click and takes it as the top, as a user accepting the offer would.
    const auto strut = [&](TStrutInputValues& v) {
        offered = v.Probe.Height[0];
        v.Top = v.Probe.Height[0];
        v.Section.Width = v.Section.Height = 10500;
    };
    h.Start(cOpTuka_Inp, kKindStrut);
    roof.QueueEdit<TStrutInputValues>(strut);
    h.Click({500000, 150000});
    // The rise is 150000 * 400 / 1000 = 60000, which is 600 mm.
    EXPECT_DOUBLE_EQ(offered, 60000);  // 1500 mm up the 4/10 slope
    ASSERT_EQ(Model().Tuka.Count(), 1);
    const TPoint2D at = Model().Tuka[1].Pos;
    EXPECT_EQ(at.X, 500000);
    EXPECT_EQ(at.Y, 150000);
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crModelChanged);

    // The records are cleared so that the last message and the last release below belong to the
    // second attempt. The edit is queued again because the second click brings up a page of its
    // own.
    h.ClearRecords();
    h.Start(cOpTuka_Inp, kKindStrut);
    roof.QueueEdit<TStrutInputValues>(strut);
    h.Click({500000, 150000});
    EXPECT_EQ(Model().Tuka.Count(), 1);
    // Stops the test here if there is no message, because back() on an empty list is undefined.
    ASSERT_FALSE(h.Messages().empty());
    EXPECT_EQ(h.Messages().back(), "小屋束と重なりがあり配置できません。");
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crNothing);
}

// Half the width of 10500 is 5250. An offset of 4500 is below that and the purlin stays at Y
// 100000; 5500 is above it and the purlin moves to 105500.
TEST_F(RoofInput, PurlinOffsetWithinHalfItsWidthKeepsItOnTheDrawnLine) {
    // Offset (0.1 mm) -> where the purlin runs.
    const struct {
        double Offset;
        double Y;
    } cases[] = {{4500, 100000}, {5500, 105500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Offset);
        // Each case gets its own harness and panel, so the purlin of the first case cannot be
        // counted in the second.
        TCommandHarness h2;
        TScriptedRoofPanel panel;
        h2.Core.SetRoofPanel(&panel);
        h2.Core.SetGridDivision(0);
        const double pw = 1600 * 100.0 / h2.Scale(), ph = 1200 * 100.0 / h2.Scale();
        h2.Box.ZoomToWorldRect(false, -100000, -100000, -100000 + pw * 1000, -100000 + ph * 1000);
        // The edit keeps a reference to the case and runs during the clicks below, while that case
        // is still alive.
        panel.QueueEdit<TRidgeInputValues>([&](TRidgeInputValues& v) {
            v.Section.Width = v.Section.Height = 10500;
            v.StartY = c.Offset;
            v.Top = 40000;
        });
        h2.Start(cOpMoya_Inp, 18);
        h2.Click({200000, 100000});
        h2.Click({800000, 100000});
        const BuildingModel& m = Model();
        ASSERT_GE(m.Rosu.Count(), 1);
        // The purlin may be stored as more than one record, so each piece is checked at both ends.
        for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
            const TPoint2D a = m.Rosu[i].P1, b = m.Rosu[i].P2;
            EXPECT_DOUBLE_EQ(a.Y, c.Y);
            EXPECT_DOUBLE_EQ(b.Y, c.Y);
        }
        // The change is reported on a confirm event although the test itself just clicks.
        EXPECT_EQ(h2.CallsOf(ceConfirm).back().Result, crModelChanged);
        // Has to come before the end of the round: the panel is destroyed ahead of the harness,
        // whose core would be left with a dangling pointer.
        h2.Core.SetRoofPanel(nullptr);
    }
}

TEST_F(RoofInput, RafterShorterThanTheShortestLengthIsRefused) {
    DrawOutline({0, 0}, {1000000, 600000});
    h.Start(cOpRosu_Auto, kKindRoofFace);
    h.Click({0, 300000});
    MakeRoof();
    // With the 500 mm grid still on, the second click at Y 120000 would not lie on a grid step, so
    // the 200 mm length needs snapping off.
    h.Core.SetGridDivision(0);
    h.ClearRecords();
    roof.Queue(TTaruInpValues{});
    h.Start(cOpTaru_Inp, kKindRafter);
    h.Click({500000, 100000});
    h.Click({500000, 120000});  // 200 mm, the shortest is 300 mm
    ASSERT_FALSE(h.Messages().empty());
    EXPECT_EQ(h.Messages().back(), "環境で設定した最短部材長より短いです。");
    EXPECT_EQ(Model().Taru.Count(), 0);
    // The refusal drops just the end point. The command remains in step 1 with the first point
    // held, ready for another end.
    EXPECT_EQ(h.Step().Step, 1);
}

// The second band crosses the west line between Y 100000 and 500000 while the line runs from 0 to
// 600000. Touching a line is therefore enough, its ends need not be inside, and one line marks all
// four.
TEST_F(RoofInput, ABandOverOneEaveLineSelectsTheOutlineAndABandInsideNothing) {
    DrawOutline({0, 0}, {1000000, 600000});
    const BuildingModel& m = Model();
    h.Start(cOpRosu_Auto, kKindRoofFace);
    h.Drag({300000, 200000}, {700000, 400000});  // inside, touching no line
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(m.Keta[i].Mark, 0) << i;
    h.Drag({-50000, 100000}, {50000, 500000});  // holds the west line
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(m.Keta[i].Mark, 1) << i;
}

// The first click picks the eave line; the next two are opposite corners of the face, here the
// south half of the house. The finished rectangle has four lines, and the eave marks are cleared.
TEST_F(RoofInput, HandDrawnFaceMakesTheRoofBodyOnceAndAFaceWithFourLines) {
    DrawOutline({0, 0}, {1000000, 600000});
    const BuildingModel& m = Model();
    TRosuInp1Values page;
    page.SlopeNum = 400;
    page.SlopeDen = 1000;
    roof.Queue(page);
    h.Start(cOpRosu_Inp, kKindRoofFace);
    h.Click({500000, 0});
    h.Click({0, 0});
    h.Click({1000000, 300000});
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crModelChanged);
    EXPECT_EQ(roof.Pending(), 0);
    ASSERT_EQ(m.RoofBodies.Count(), 1);
    EXPECT_EQ(m.RoofFaces.Count(), 3);  // one per face set
    EXPECT_EQ(m.RoofLines.Count(), 4);
    for (int32_t i = 1; i <= m.Keta.Count(); ++i) EXPECT_EQ(m.Keta[i].Mark, 0);

    // The north face reuses the body and its first face's values: no page.
    ShowAll();
    // No page is queued for this face. The body count stays at 1 while the faces grow from 3 to 6,
    // one more for each face set.
    h.Start(cOpRosu_Inp, kKindRoofFace);
    h.Click({500000, 600000});
    h.Click({0, 300000});
    h.Click({1000000, 600000});
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crModelChanged);
    EXPECT_EQ(m.RoofBodies.Count(), 1);
    EXPECT_EQ(m.RoofFaces.Count(), 6);
}

// The model holds no posts, so the click finds nothing to start from. It beeps once and waits in
// step 0.
TEST_F(RoofInput, AFirstClickOffEveryPostBeepsAndStays) {
    int beeps = 0;
    SetBeepHandler([&] { ++beeps; });
    h.Start(cOpMune_CtoC, 17);
    h.Click({500000, 300000});
    // The handler refers to a local counter, so it must be removed before the test returns.
    SetBeepHandler(nullptr);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(h.Step().Step, 0);
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crNothing);
}

// The first two clicks set the base line along the eave and the third points into the face the
// rafters shall cover.
TEST_F(RoofInput, RaftersByEqualDivisionSplitTheBaseLineAndRunAcrossTheFace) {
    DrawOutline({0, 0}, {1000000, 600000});
    h.Start(cOpRosu_Auto, kKindRoofFace);
    h.Click({0, 300000});
    MakeRoof();
    h.Core.SetGridDivision(0);
    TTaruOfsValues page;
    page.Value = 300;  // three rafters, x100 like every value
    roof.Queue(page);
    h.Start(cOpTaru_InpPP, kKindRafter);
    h.Click({200000, 0});
    h.Click({800000, 0});
    h.Click({500000, 100000});
    const BuildingModel& m = Model();
    ASSERT_EQ(m.Taru.Count(), 3);
    // Three rafters cut the base line of 600000 into four parts of 150000, with none at its ends:
    // 200000 + 150000 = 350000, then 500000 and 650000.
    const double xs[] = {350000, 500000, 650000};
    for (int32_t i = 1; i <= 3; ++i) {
        const TPoint2D a = m.Taru[i].P1, b = m.Taru[i].P2;
        EXPECT_NEAR(a.X, xs[i - 1], 1);
        EXPECT_NEAR(b.X, xs[i - 1], 1);
        // The ridge lies at half the depth, 600000 / 2 = 300000, and runs from X 300000 to 700000,
        // so all three rafters reach it and not a hip. The absolute value allows either drawing
        // direction.
        EXPECT_NEAR(std::fabs(b.Y - a.Y), 300000, 1);  // eave to ridge
    }
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crModelChanged);
}

}  // namespace
