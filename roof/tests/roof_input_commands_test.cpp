// The roof input commands played through the command harness with a
// scripted roof option panel: eave outlines, roof bodies made from them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/panels/roof_panel_readers.h"
#include "core/settings/roof_settings.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/beep.h"
#include "platform/progress.h"
#include "platform/scripted_dialogs_testing.h"
#include "roof/commands/roof_board_commands.h"
#include "roof/commands/roof_delete_commands.h"
#include "roof/commands/roof_member_box_selection.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/access/joint_store.h"
#include "model/tables/object_lists.h"
#include "roof/commands/roof_auto_rosu_commands.h"
#include "roof/commands/roof_auto_member_commands.h"
#include "geometry/point_lists.h"
#include "geometry/segment_list.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/placement/roof_barge_rafters.h"
#include "roof/commands/roof_input_commands.h"
#include "roof/placement/roof_grid_layout.h"
#include "model/edits/roof_upkeep.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scripted_roof_panel.h"

namespace roof_input_commands_test {

namespace {

// These numbers are passed to h.Start beside the operation code, and for members they are also the
// Kind stored on the record: kKindRafter goes into Taru, kKindClimb is read back from Rosu. Kinds
// without a constant stand as literals in the tests below: 17 for ridges, 18 for purlins, 19 for
// hips, 20 for valleys, 27 for rafter ties, 35 for fascias and 48 for sheathing.
constexpr uint8_t kKindKeta = 10;
constexpr uint8_t kKindRoofFace = 12;
constexpr uint8_t kKindStrut = 15;
constexpr uint8_t kKindRafter = 33;
constexpr uint8_t kKindClimb = 21;
constexpr TShiftState kCtrl = 4;

// Plays roof commands as a user would: a test queues the answer to the option page, starts the
// command, then clicks, drags or confirms. The queue has to be filled before the event that opens
// the page, because the page is answered during that event. Coordinates are in 0.01 mm, so 100000
// is 1 m. Records in the model tables count from 1.
class RoofInput : public ::testing::Test {
protected:
    void SetUp() override {
        // 10 mm a pixel: a 10 m by 6 m house fits the paint box.
        const double pw = 1600 * 100.0 / h.Scale(), ph = 1200 * 100.0 / h.Scale();
        // The factor 1000 is 10 mm in internal units. At a scale of 100 the box is 1600 by 1200
        // pixels, so the view runs from -100000 to 1500000 in x and to 1100000 in y, which holds
        // the 1000000 by 600000 house with a margin all round.
        h.Box.ZoomToWorldRect(false, -100000, -100000, -100000 + pw * 1000, -100000 + ph * 1000);
        h.Core.SetRoofPanel(&roof);
        // A 500 mm grid: the corners below lie on it.
        h.Core.SetBasicModule(100000);
        // The 1 m module in two parts gives grid points every 50000. The outline corners (0, 0)
        // and (1000000, 600000) are multiples of that, so snapping leaves them where the tests
        // click.
        h.Core.SetGridDivision(2);
    }
    // The panel is declared after the harness and so is destroyed before it. Detaching it here
    // keeps the core from holding a pointer to a dead panel while the harness is torn down.
    void TearDown() override { h.Core.SetRoofPanel(nullptr); }

    // An eave outline by its two corners, slope 4/10.
    void DrawOutline(TPoint2D A, TPoint2D B) {
        // The page is read at the second click, when both corners are known, so it is queued
        // before the command starts. All four lines take the same kind and slope from this one
        // page.
        TKetaInp1Values page;
        page.Name = "軒桁線";
        page.SlopeNum = 400;
        page.SlopeDen = 1000;
        roof.Queue(page);
        h.Start(cOpKeta_Inp, kKindKeta);
        h.Click(A);
        h.Click(B);
        // The harness paints no plan, so the flag that drawing would set is set by hand. A later
        // command in the same test can then pick the new lines.
        ShowAll();
    }
    // What the plan drawing flags on the records it draws.
    static void ShowAll() {
        // The displayed bit is added with an or, so other flags on the records survive. Only eave
        // lines, faces and rafters are covered; beams, struts, panels and boards that a test adds
        // must set the flag themselves, as AddShownRosu does.
        BuildingModel& m = Model();
        for (int32_t i = 1; i <= m.Keta.Count(); ++i) m.Keta[i].Flags = m.Keta[i].Flags | kFlagDisplayed;
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
            m.RoofFaces[i].Flags = m.RoofFaces[i].Flags | kFlagDisplayed;
        for (int32_t i = 1; i <= m.Taru.Count(); ++i) m.Taru[i].Flags = m.Taru[i].Flags | kFlagDisplayed;
    }
    // The roof's thickness over and under its reference plane, if any.
    void MakeRoof(double ThickTop = 0, double ThickBottom = 0) {
        // Needs an outline marked beforehand by a click or a band, because the confirm builds the
        // roof from the marked eave lines. With both thicknesses at 0 the upper, lower and
        // reference faces coincide.
        TRosuInp1Values page;
        page.SlopeNum = 400;
        page.SlopeDen = 1000;
        page.ThickTop = ThickTop;
        page.ThickBottom = ThickBottom;
        roof.Queue(page);
        h.Confirm();
        ShowAll();
    }

    // The standard roof of these tests. At 4/10 the ridge lies at y = 300000 from x = 300000 to
    // 700000 and stands 300000 * 0.4 = 120000 up. It has 4 faces in each of three face sets, 12 in
    // all, and 9 roof lines: 4 eaves, 4 hips and 1 ridge. Many expected numbers further down
    // follow from this shape.
    void HipRoof(double ThickTop = 0, double ThickBottom = 0) {
        DrawOutline({0, 0}, {1000000, 600000});
        h.Start(cOpRosu_Auto, kKindRoofFace);
        // One click on the middle of the west line is enough to mark the whole outline.
        h.Click({0, 300000});
        MakeRoof(ThickTop, ThickBottom);
        // With the grid left on, later clicks such as x = 501000 or y = 120000 would be pulled to
        // multiples of 50000. Clearing the records afterwards lets a test look only at its own
        // messages and command results.
        h.Core.SetGridDivision(0);
        h.ClearRecords();
    }
    // Returns copies in call order, so the result stays valid when the panel records more calls or
    // its list is cleared. Index 0 is the first call of that reader since the list was last
    // emptied.
    std::vector<TScriptedRoofPanel::TCall> CallsOf(const std::string& Reader) const {
        std::vector<TScriptedRoofPanel::TCall> out;
        for (const auto& c : roof.Calls)
            if (c.Reader == Reader) out.push_back(c);
        return out;
    }

    TCommandHarness h;
    TScriptedRoofPanel roof;
};

// The corners are given as a diagonal, and the command has to turn them into a closed ring that
// runs counter-clockwise. The ring order matters to later tests, which speak of the first or the
// third line.
TEST_F(RoofInput, EaveOutlineFromTwoCornersIsFourLinesOfOneRoofBody) {
    DrawOutline({0, 0}, {1000000, 600000});
    const BuildingModel& m = Model();
    ASSERT_EQ(m.Keta.Count(), 4);
    std::set<int> ids;
    double area2 = 0;
    for (int32_t i = 1; i <= 4; ++i) {
        const TKetaRec k = m.Keta[i];
        EXPECT_EQ(k.RoofBodyID, m.Keta[1].RoofBodyID);
        EXPECT_EQ(k.SimpleInput, 0);
        EXPECT_EQ(k.Floor, 1);
        EXPECT_EQ(double(k.SlopeNum), 400.0);
        // The modulo closes the ring: for i = 4 it gives 4 % 4 + 1 = 1, so the last line must end
        // exactly where the first begins.
        const TPoint2D a = k.P1, b = k.P2, next = m.Keta[i % 4 + 1].P1;
        EXPECT_EQ(b.X, next.X);
        EXPECT_EQ(b.Y, next.Y);
        area2 += a.X * b.Y - b.X * a.Y;
        ids.insert(k.ID);
    }
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_DOUBLE_EQ(area2 / 2, 1000000.0 * 600000.0);  // positive winding
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crModelChanged);
}

// The cancelled page is met at the second click. The command must then leave the table empty and
// report that nothing changed, so that no half-made outline stays behind.
TEST_F(RoofInput, CancelledEavePageWritesNothing) {
    roof.QueueCancel();
    h.Start(cOpKeta_Inp, kKindKeta);
    h.Click({0, 0});
    h.Click({1000000, 600000});
    EXPECT_EQ(Model().Keta.Count(), 0);
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crNothing);
}

// Marks are shared by the lines of one roof body, so clicking the south line sets the mark on all
// four. The second click toggles the same set back rather than adding to it.
TEST_F(RoofInput, AClickMarksTheWholeOutlineAndASecondUnmarksIt) {
    DrawOutline({0, 0}, {1000000, 600000});
    h.Start(cOpRosu_Auto, kKindRoofFace);
    const BuildingModel& m = Model();
    h.Click({500000, 0});
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(m.Keta[i].Mark, 1) << i;
    h.Click({500000, 0});
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(m.Keta[i].Mark, 0) << i;
}

// The second round confirms over an outline that already carries a roof. The counts must come out
// the same as after the first round, which shows that the old body, faces and lines are replaced
// and not added to.
TEST_F(RoofInput, ConfirmBuildsAHipRoofAndARepeatReplacesIt) {
    DrawOutline({0, 0}, {1000000, 600000});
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
        // The name is a fixed byte prefix followed by the body number in decimal, so it depends on
        // the number taken from the eave lines before the first build.
        const std::string expected = std::string("\x89\xAE\x8D\xAA\x96\x7B\x91\xCC") + std::to_string(id);
        EXPECT_EQ(name, expected);
        EXPECT_EQ(m.RoofFaces.Count(), 12);
        EXPECT_EQ(m.RoofLines.Count(), 9);
        for (int32_t f = 1; f <= m.RoofFaces.Count(); ++f) EXPECT_EQ(m.RoofFaces[f].RoofBodyID, id);
        for (int32_t i = 1; i <= m.Keta.Count(); ++i) EXPECT_EQ(m.Keta[i].Mark, 0);
    }
}

// An outline that gives no face is still told apart by why: the eave lines
// stay, no roof body is left, and the message names the reason and the line.
TEST_F(RoofInput, AnOutlineThatGivesNoFaceSaysWhy) {
    struct TCase {
        const char* Name;
        const char* Kind;     // the 桁[入力] page's name for every line
        uint8_t KindIndex;
        double SlopeDen;
        int32_t FlatLine;     // made 陸屋根桁線 by 桁[詳細変更] (1-based), 0 none
        std::string Reason;
    };
    // The messages name the body by its number and a line by its place in the ring, with ends in
    // whole millimetres: an internal x of 1000000 reads as 10000. The third line is the north one,
    // which runs from (10000, 6000) back to (0, 6000).
    const std::string body = "屋根本体1：";
    const TCase cases[] = {
        {"every line a shed ridge", "片流れ棟桁線", kKetaShedRidge, 1000, 0, body + cRoofNoRisingLineReason},
        {"every line a gable", "妻桁線", kKetaGable, 1000, 0, body + cRoofNoRisingLineReason},
        {"eave lines without a run", "軒桁線", kKetaEave, 0, 0,
         body + "1本目の桁線（X=0 Y=0 → X=10000 Y=0）" + cRoofNoSlopeReason},
        {"one flat line among eaves", "軒桁線", kKetaEave, 1000, 3,
         body + "3本目の桁線（X=10000 Y=6000 → X=0 Y=6000）" + cRoofFlatMixedReason},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh open model for each case restarts the numbering. Without it the second outline
        // would not be body 1 and its lines would not be records 1 to 4, and both the expected
        // text and the counts rest on that.
        TScopedModel model;
        TKetaInp1Values page;
        page.Name = c.Kind;
        page.NameIndex = c.KindIndex;
        page.SlopeNum = 400;
        // The case with 0 here gives a slope without a run, which the input page accepts; the
        // refusal comes only when faces are to be made.
        page.SlopeDen = c.SlopeDen;
        roof.Queue(page);
        h.Start(cOpKeta_Inp, kKindKeta);
        h.Click({0, 0});
        h.Click({1000000, 600000});
        ShowAll();
        // The input page gives one kind to the whole outline, so a mixed one needs a second
        // command that changes a single line. The click at (500000, 600000) lies in the middle of
        // the north line.
        if (c.FlatLine != 0) {
            // QueueEdit changes the values the page opens with instead of replacing them, so the
            // slope already on the line is kept and only its kind differs.
            roof.QueueEdit<TKetaInp1Values>([](TKetaInp1Values& v) {
                v.Name = "陸屋根桁線";
                v.NameIndex = kKetaFlat;
            });
            h.Start(cOpKeta_Deta1, kKindKeta);
            h.Click({500000, 600000});
            h.Confirm();
        }
        // Earlier dialogs are dropped here so that the last text can only come from the roof
        // command itself.
        ScriptedDialogs().Reset();
        h.Start(cOpRosu_Auto, kKindRoofFace);
        h.Click({0, 300000});
        MakeRoof();
        const BuildingModel& m = Model();
        EXPECT_EQ(m.RoofBodies.Count(), 0);
        EXPECT_EQ(m.RoofFaces.Count(), 0);
        EXPECT_EQ(m.Keta.Count(), 4);
        EXPECT_EQ(ScriptedDialogs().LastText(), std::string(cRoofFacesNotMadeMessage) + "\r\n\r\n" + c.Reason);
    }
}

// A roof whose lines 桁[詳細変更] turns into lines no face rises from goes,
// and the change says so; the hip made again from eave lines says nothing.
TEST_F(RoofInput, AChangeThatLeavesNoFaceSaysWhyAndKeepsTheLines) {
    // Starting from a finished roof shows the other way to lose all faces: not a failed build, but
    // a later change of the eave lines. The roof must go with it, while the lines stay with their
    // new kind so the designer can change them again.
    HipRoof();
    ASSERT_EQ(Model().RoofBodies.Count(), 1);
    roof.QueueEdit<TKetaInp1Values>([](TKetaInp1Values& v) {
        v.Name = "壁際桁線";
        v.NameIndex = kKetaWallSide;
    });
    h.Start(cOpKeta_Deta1, kKindKeta);
    // The band reaches 500 mm past the outline on each side and holds all four lines, so one
    // confirm changes the kind of the whole ring.
    h.Drag({-50000, -50000}, {1050000, 650000});
    ScriptedDialogs().Reset();
    h.Confirm();
    const BuildingModel& m = Model();
    EXPECT_EQ(m.RoofBodies.Count(), 0);
    EXPECT_EQ(m.RoofFaces.Count(), 0);
    ASSERT_EQ(m.Keta.Count(), 4);
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(m.Keta[i].KetaKind, kKetaWallSide) << i;
    EXPECT_EQ(ScriptedDialogs().LastText(),
              std::string(cRoofFacesNotMadeMessage) + "\r\n\r\n屋根本体1：" + cRoofNoRisingLineReason);
}

// The outline exists but nothing marks it. The confirm must then end with no roof body and report
// no change.
TEST_F(RoofInput, ConfirmWithoutSelectionShowsNoPage) {
    DrawOutline({0, 0}, {1000000, 600000});
    h.Start(cOpRosu_Auto, kKindRoofFace);
    h.Confirm();
    EXPECT_EQ(roof.Pending(), 0);
    EXPECT_EQ(Model().RoofBodies.Count(), 0);
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crNothing);
}

TEST_F(RoofInput, StrutTakesTheFaceHeightAsItsTopAndIsRefusedOverAnother) {
    DrawOutline({0, 0}, {1000000, 600000});
    h.Start(cOpRosu_Auto, kKindRoofFace);
    h.Click({0, 300000});
    MakeRoof();
    ASSERT_EQ(Model().RoofFaces.Count(), 12);

    // The value -1 cannot come from this face, so it would show up if the page were never asked.
    // The lambda first notes the height offered under the click and then uses it as the strut's
    // top: y = 150000 on the south face gives 150000 * 0.4 = 60000.
    double offered = -1;
    const auto strut = [&](TStrutInputValues& v) {
        offered = v.Probe.Height[0];
        v.Top = v.Probe.Height[0];
        v.Section.Width = v.Section.Height = 10500;
    };
    h.Start(cOpTuka_Inp, kKindStrut);
    roof.QueueEdit<TStrutInputValues>(strut);
    h.Click({500000, 150000});
    EXPECT_DOUBLE_EQ(offered, 60000);  // 1500 mm up the 4/10 slope
    ASSERT_EQ(Model().Tuka.Count(), 1);
    const TPoint2D at = Model().Tuka[1].Pos;
    EXPECT_EQ(at.X, 500000);
    EXPECT_EQ(at.Y, 150000);
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crModelChanged);

    // The same strut is asked for at the same point. The overlap is found only when the strut is
    // to be placed, so the page is answered again and the refusal shows in the message, the
    // unchanged count and the result.
    h.ClearRecords();
    h.Start(cOpTuka_Inp, kKindStrut);
    roof.QueueEdit<TStrutInputValues>(strut);
    h.Click({500000, 150000});
    EXPECT_EQ(Model().Tuka.Count(), 1);
    ASSERT_FALSE(h.Messages().empty());
    EXPECT_EQ(h.Messages().back(), "小屋束と重なりがあり配置できません。");
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crNothing);
}

// With no member above or below to meet, the page's heights stand as typed:
// a foot not below its head places nothing, and the designer is told both
// heights from the floor, in millimetres, and what to look at.
TEST_F(RoofInput, AStrutWhoseFootIsNotBelowItsHeadIsRefusedSayingBothHeights) {
    struct TCase {
        double Bottom, Top;  // internal units, 0.01 mm
        bool Placed;
        const char* Heights;
    };
    const TCase cases[] = {
        {20000, 1000, false, "下端 200 mm、上端 10 mm"},
        {150000, 150000, false, "下端 1500 mm、上端 1500 mm"},
        {149900, 150000, true, ""},
        {0, 150000, true, ""},
    };
    // The cases close in on the limit: a foot above the head and a foot level with the head are
    // refused, while a foot 100 units, or 1 mm, below it is placed.
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Bottom << " / " << c.Top);
        // The cases share one model, so the counts are compared with the number of struts already
        // there. The click moves 100000 to the right for each of them: the third case lands at x =
        // 200000 and the fourth at 300000, which keeps the overlap rule from refusing the fourth.
        const Integer before = Model().Tuka.Count();
        h.ClearRecords();
        h.Start(cOpTuka_Inp, kKindStrut);
        roof.QueueEdit<TStrutInputValues>([&](TStrutInputValues& v) {
            v.Bottom = c.Bottom;
            v.Top = c.Top;
            v.Section.Width = v.Section.Height = 10500;
        });
        h.Click({200000.0 + 100000.0 * before, 150000});
        EXPECT_EQ(Model().Tuka.Count(), before + (c.Placed ? 1 : 0));
        EXPECT_EQ(h.CallsOf(ceRelease).back().Result, c.Placed ? crModelChanged : crNothing);
        if (c.Placed) {
            EXPECT_TRUE(h.Messages().empty());
            continue;
        }
        ASSERT_EQ(h.Messages().size(), 1u);
        const std::string said = h.Messages().back();
        // rfind with start position 0 can match only at the beginning, so this checks that the
        // message starts with the reason. The heights and the floor may follow anywhere after it.
        EXPECT_EQ(said.rfind("小屋束の下端が上端より下にならないため配置できません。", 0), 0u) << said;
        EXPECT_NE(said.find(c.Heights), std::string::npos) << said;
        EXPECT_NE(said.find("1階の床から"), std::string::npos) << said;
    }
}

TEST_F(RoofInput, PurlinOffsetWithinHalfItsWidthKeepsItOnTheDrawnLine) {
    // Offset (0.1 mm) -> where the purlin runs.
    const struct {
        // The purlin is 10500 wide, so half its width is 5250. An offset of 4500 is within that
        // and the purlin stays at y = 100000; 5500 is beyond it and the purlin moves by the full
        // offset to 105500, not by the excess of 250.
        double Offset;
        double Y;
    } cases[] = {{4500, 100000}, {5500, 105500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Offset);
        // Each case gets its own harness and panel. The check below runs over all beams in the
        // open model, so a purlin left at y = 100000 by the first case would fail the second.
        TCommandHarness h2;
        TScriptedRoofPanel panel;
        h2.Core.SetRoofPanel(&panel);
        h2.Core.SetGridDivision(0);
        const double pw = 1600 * 100.0 / h2.Scale(), ph = 1200 * 100.0 / h2.Scale();
        h2.Box.ZoomToWorldRect(false, -100000, -100000, -100000 + pw * 1000, -100000 + ph * 1000);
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
        for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
            const TPoint2D a = m.Rosu[i].P1, b = m.Rosu[i].P2;
            EXPECT_DOUBLE_EQ(a.Y, c.Y);
            EXPECT_DOUBLE_EQ(b.Y, c.Y);
        }
        // The test never confirms by hand: the second click ends the input and runs the command's
        // confirm step itself. That is why the result is looked up under the confirm event and not
        // under the release.
        EXPECT_EQ(h2.CallsOf(ceConfirm).back().Result, crModelChanged);
        // As in TearDown, the local panel dies before the harness that points to it, so it is
        // detached at the end of each case.
        h2.Core.SetRoofPanel(nullptr);
    }
}

// The length is checked against the shortest member length: 120000 - 100000 = 20000, or 200 mm, is
// under 300 mm. Nothing is placed, and the command remains at step 1, so the start point stays and
// only the end has to be given again.
TEST_F(RoofInput, RafterShorterThanTheShortestLengthIsRefused) {
    DrawOutline({0, 0}, {1000000, 600000});
    h.Start(cOpRosu_Auto, kKindRoofFace);
    h.Click({0, 300000});
    MakeRoof();
    h.Core.SetGridDivision(0);
    h.ClearRecords();
    roof.Queue(TTaruInpValues{});
    h.Start(cOpTaru_Inp, kKindRafter);
    h.Click({500000, 100000});
    h.Click({500000, 120000});  // 200 mm, the shortest is 300 mm
    ASSERT_FALSE(h.Messages().empty());
    EXPECT_EQ(h.Messages().back(), "環境で設定した最短部材長より短いです。");
    EXPECT_EQ(Model().Taru.Count(), 0);
    EXPECT_EQ(h.Step().Step, 1);
}

// A band takes an outline as soon as it meets one of its lines. The second band covers the west
// line only from y = 100000 to 500000, while the line runs from 0 to 600000, so the line need not
// lie wholly inside. Faces follow a stricter rule, shown in the grid and sheathing band tests.
TEST_F(RoofInput, ABandOverOneEaveLineSelectsTheOutlineAndABandInsideNothing) {
    DrawOutline({0, 0}, {1000000, 600000});
    const BuildingModel& m = Model();
    h.Start(cOpRosu_Auto, kKindRoofFace);
    h.Drag({300000, 200000}, {700000, 400000});  // inside, touching no line
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(m.Keta[i].Mark, 0) << i;
    h.Drag({-50000, 100000}, {50000, 500000});  // holds the west line
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(m.Keta[i].Mark, 1) << i;
}

// The first click chooses the eave line the face rises from, and the next two are opposite corners
// of the face. The first face also creates the roof body, which is why the page is needed once.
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
    // One drawn face is stored three times, once per face set, while its four edges are stored as
    // roof lines only once.
    EXPECT_EQ(m.RoofFaces.Count(), 3);  // one per face set
    EXPECT_EQ(m.RoofLines.Count(), 4);
    for (int32_t i = 1; i <= m.Keta.Count(); ++i) EXPECT_EQ(m.Keta[i].Mark, 0);

    // The north face reuses the body and its first face's values: no page.
    ShowAll();
    // Nothing is queued for this run, so it has to succeed on the values already kept with the
    // body. The face set count then doubles from 3 to 6 while the body count stays at 1.
    h.Start(cOpRosu_Inp, kKindRoofFace);
    h.Click({500000, 600000});
    h.Click({0, 300000});
    h.Click({1000000, 600000});
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crModelChanged);
    EXPECT_EQ(m.RoofBodies.Count(), 1);
    EXPECT_EQ(m.RoofFaces.Count(), 6);
}

// The model is empty, so no post can be found near the click. The command answers with a single
// beep and no message, and it stays at step 0 waiting for another start point.
TEST_F(RoofInput, AFirstClickOffEveryPostBeepsAndStays) {
    int beeps = 0;
    SetBeepHandler([&] { ++beeps; });
    h.Start(cOpMune_CtoC, 17);
    h.Click({500000, 300000});
    // The handler refers to a local counter, so it is taken off before the test can end.
    SetBeepHandler(nullptr);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(h.Step().Step, 0);
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crNothing);
}

// The first two clicks give the base line and the third chooses the face. The base line is 600000
// long; three rafters cut it into four parts of 150000, which puts them at 350000, 500000 and
// 650000 and leaves both ends free.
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
    // All three positions lie between x = 300000 and 700000, where the south face reaches the
    // ridge. Each rafter therefore runs the full 300000 in plan; nearer the ends it would stop at
    // a hip.
    const double xs[] = {350000, 500000, 650000};
    for (int32_t i = 1; i <= 3; ++i) {
        const TPoint2D a = m.Taru[i].P1, b = m.Taru[i].P2;
        EXPECT_NEAR(a.X, xs[i - 1], 1);
        EXPECT_NEAR(b.X, xs[i - 1], 1);
        EXPECT_NEAR(std::fabs(b.Y - a.Y), 300000, 1);  // eave to ridge
    }
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crModelChanged);
}

// Both ends lie over the south face alone, so there is no choice to make and the page opens
// straight after the second click.
TEST_F(RoofInput, RisingBeamOverOneFaceTakesItsTopsFromThatFace) {
    HipRoof();
    TClimInputValues offered;
    // The copy is taken before the edits, so it holds what the command worked out from the face:
    // 50000 * 0.4 = 20000 at the start and 250000 * 0.4 = 100000 at the end.
    roof.QueueEdit<TClimInputValues>([&](TClimInputValues& v) {
        offered = v;
        v.Section.Width = 10500;
        v.Section.Height = 24000;
    });
    h.Start(cOpClim_Inp, kKindClimb);
    h.Click({500000, 50000});
    h.Click({500000, 250000});
    EXPECT_TRUE(h.Popped.empty());
    ASSERT_EQ(CallsOf("ReadClimInp").size(), 1u);
    EXPECT_EQ(CallsOf("ReadClimInp")[0].Call.Caption, "登り梁の入力");
    // 4/10 up the south face from the eave at y = 0, no level lines.
    EXPECT_NEAR(offered.StartTop, 20000, 1e-6);
    EXPECT_NEAR(offered.EndTop, 100000, 1e-6);
    const BuildingModel& m = Model();
    ASSERT_GE(m.Rosu.Count(), 1);
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) EXPECT_EQ(m.Rosu[i].Kind, kKindClimb);
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
}

// The beam starts over the south face and ends over the north one. Its tops depend on which plane
// it follows, so the command opens a menu first and asks for the page only after the choice.
TEST_F(RoofInput, RisingBeamOverTwoFacesAsksWhichFaceFirst) {
    HipRoof();
    TClimInputValues offered;
    roof.QueueEdit<TClimInputValues>([&](TClimInputValues& v) {
        offered = v;
        v.Section.Width = 10500;
        v.Section.Height = 24000;
    });
    h.Start(cOpClim_Inp, kKindClimb);
    h.Click({500000, 100000});
    h.Click({500000, 500000});
    EXPECT_TRUE(CallsOf("ReadClimInp").empty());
    ASSERT_EQ(h.Popped.size(), 2u);
    const BuildingModel& m = Model();
    int32_t south = 0;
    for (const TCandidate& c : h.Popped) {
        const TRoofFaceRec f = m.RoofFaces[c.Number];
        const TPoint2D a{500000, 100000}, b{500000, 500000};
        // The plane coefficients work in millimetres, so the internal coordinates are divided by
        // 100 before the height is taken.
        const double za = PlaneHeightAtRaw(a.X / 100, a.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
        const double zb = PlaneHeightAtRaw(b.X / 100, b.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
        // The face rising to the north looks south.
        const std::string word = zb > za ? "南[" : "北[";
        EXPECT_EQ(c.Text.substr(0, word.size()), word) << c.Text;
        // The candidate's number is the index of its face. The south face is recognised by its
        // plane rising towards the north, so the test does not depend on the order of the menu.
        if (zb > za) south = c.Number;
    }
    ASSERT_NE(south, 0);
    h.PickCandidate(south);
    ASSERT_EQ(CallsOf("ReadClimInp").size(), 1u);
    // The chosen plane gives 100000 * 0.4 = 40000 at the start and 500000 * 0.4 = 200000 at the
    // end, well over the ridge at 120000. The north plane would give the same two heights the
    // other way round.
    EXPECT_NEAR(offered.StartTop, 40000, 1e-6);
    EXPECT_NEAR(offered.EndTop, 200000, 1e-6);  // the south plane carried on
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
}

// At x = 1200000 the beam runs 2 m east of the house and meets no face. There is no height to
// offer, so neither a page nor a beam may appear.
TEST_F(RoofInput, RisingBeamOffEveryFacePlacesNothing) {
    HipRoof();
    h.Start(cOpClim_Inp, kKindClimb);
    h.Click({1200000, 100000});
    h.Click({1200000, 500000});
    EXPECT_TRUE(CallsOf("ReadClimInp").empty());
    EXPECT_EQ(Model().Rosu.Count(), 0);
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crNothing);
}

TEST_F(RoofInput, OpenPageCodesShowTheirPageBesideThePlanAndHideItAtTheEnd) {
    // Code -> the reader its page is read with.
    const struct {
        TOpeType Op;
        uint8_t Kind;
        const char* Reader;
        const char* Caption;
    } cases[] = {{cOpMune_Inp2, 17, "ReadMuneInp", "棟木の入力"},
                 {cOpMoya_Inp2, 18, "ReadMoyaInp", "母屋の入力"},
                 {cOpSumi_Inp2, 19, "ReadSumiInp", "隅木の入力"},
                 {cOpTani_Inp2, 20, "ReadTaniInp", "谷木の入力"},
                 {cOpClim_Inp2, kKindClimb, "ReadClimInp", "登り梁の入力"},
                 {cOpTuka_Inp2, kKindStrut, "ShowRoofPanelPage", "小屋束の入力"}};
    // The panel's calls and hide count are cleared for each code, so a page shown or hidden by the
    // code before cannot satisfy the checks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Reader);
        roof.Calls.clear();
        roof.Hides = 0;
        h.Start(c.Op, c.Kind);
        const auto shown = CallsOf(c.Reader);
        ASSERT_EQ(shown.size(), 1u);
        // Starting the command must show its page exactly once, in show mode and not as a question
        // the user has to answer before clicking.
        EXPECT_EQ(shown[0].Call.Mode, cPanelModeShow);
        EXPECT_EQ(shown[0].Call.Anchor, 2);
        EXPECT_EQ(shown[0].Call.Caption, c.Caption);
        EXPECT_EQ(roof.Hides, 0);
        // Starting any other command ends the open-page one. The page must be hidden at that
        // moment and just once; the count was still 0 while the command ran.
        h.Start(cOpKeta_Inp, kKindKeta);
        EXPECT_EQ(roof.Hides, 1);
    }
}

TEST_F(RoofInput, OpenPageRidgeReadsThePageAtTheConfirmAndLeavesContinuousInputOff) {
    HipRoof();
    roof.QueueEdit<TRidgeInputValues>([](TRidgeInputValues& v) {
        v.Section.Width = v.Section.Height = 10500;
        v.Top = 120000;
    });
    h.Start(cOpMune_Inp2, 17);
    h.Click({300000, 300000});
    h.Click({700000, 300000});
    const auto calls = CallsOf("ReadMuneInp");
    // The first call shows the page at the start and the second reads it back when the ridge is
    // finished, so edits made on the page between the two clicks count. The read at the confirm is
    // not silent, unlike a read that merely peeks at the values.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].Call.Mode, cPanelModeReadBack);
    EXPECT_FALSE(calls[1].Call.Silent);
    EXPECT_GE(Model().Rosu.Count(), 1);
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    EXPECT_FALSE(h.Core.ContinuousEnabled());
}

TEST_F(RoofInput, CtrlTakesTheEditorSnapInsteadOfTheRoofVertex) {
    HipRoof();
    h.Core.SetBasicModule(70000);  // the grid point nearest is (280000, 280000)
    h.Core.SetGridDivision(1);
    h.Start(cOpMune_Inp, 17);
    // The numbers keep three outcomes apart: 300000 means the roof vertex was taken, 280000 the
    // nearest grid point, and 299000 the raw cursor. Without Ctrl the vertex wins although the
    // grid is on.
    h.Move({299000, 299000});
    EXPECT_DOUBLE_EQ(h.Step().Pt1.X, 300000);  // the hip meets the ridge
    EXPECT_DOUBLE_EQ(h.Step().Pt1.Y, 300000);
    // Every snap button up: the editor's snap leaves the cursor where it is.
    h.Move({299000, 299000}, kCtrl);
    EXPECT_DOUBLE_EQ(h.Step().Pt1.X, 299000);
    EXPECT_DOUBLE_EQ(h.Step().Pt1.Y, 299000);
}

// The grid needs a base point and at least one marked face. Lines run through the base point at x
// = 0 with the pitch of 100000, and each is cut to the face it crosses.
TEST_F(RoofInput, GridRaftersOverAPickedFaceThroughTheBasePoint) {
    HipRoof();
    const BuildingModel& m = Model();
    h.Start(cOpTaru_Poly, kKindRafter);
    h.Click({0, 0});  // the base point
    EXPECT_EQ(h.Step().Step, 1);
    h.Click({500000, 100000});  // the south face
    int32_t marked = 0;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) marked += m.RoofFaces[i].Mark == 1;
    // Three faces lie over the clicked spot, one for each face set. The pick may mark only the one
    // in the set that rafters belong to.
    EXPECT_EQ(marked, 1);
    TTaruAutValues page;
    page.Pitch = 100000;
    page.Rafter.Width = page.Rafter.Height = 4500;
    page.BargeRafter = page.Rafter;
    roof.Queue(page);
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    // x = 100000 .. 900000 across the south face, which runs from x = 0 at the
    // eave to the hips; each from the eave up to the hip or the ridge.
    ASSERT_EQ(m.Taru.Count(), 9);
    for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
        const TTaruRec t = m.Taru[i];
        const TPoint2D a = t.P1, b = t.P2;
        // One is added before the remainder is taken, so a tiny error below a multiple of 100000
        // gives a value just under 1 and not one just under 100000.
        EXPECT_NEAR(std::fmod(a.X + 1, 100000), 1, 1e-6);
        EXPECT_NEAR(a.Y, 0, 1e-6);
        // The upper end is the lowest of west hip, east hip and ridge. At x = 100000 the hip stops
        // the rafter at y = 100000, at x = 500000 the ridge stops it at 300000, and at x = 900000
        // the east hip gives 100000 again. At x = 0 and 1000000 the length would be 0, which
        // leaves 9 rafters.
        EXPECT_NEAR(b.Y, std::min({a.X, 1000000 - a.X, 300000.0}), 1e-6);
    }
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) EXPECT_EQ(m.RoofFaces[i].Mark, 0);
}

// Rafter ties over the hip roof (10 x 6 m, its ridge on y = 3,000 from x
// 3,000 to 7,000), base point on the ridge at x 5,000, span 1,000: with the
// south face alone no tie finds the face across the ridge, so none is made,
// the designer is told to pick both sides and the base point goes (step 0);
// given again with both faces picked, a tie on each grid line that crosses
// the ridge, x = 3,000 to 7,000 at 1,000: (7,000 - 3,000) / 1,000 + 1 = 5.
TEST_F(RoofInput, GridTiesOverOneFaceAloneSayWhyAndDropTheBasePoint) {
    HipRoof();
    const BuildingModel& m = Model();
    // Counts by kind, since the beam table holds ridges, purlins, hips and ties together.
    const auto ties = [&] {
        int32_t n = 0;
        for (int32_t i = 1; i <= m.Rosu.Count(); ++i) n += m.Rosu[i].Kind == 27;
        return n;
    };
    TKeepAutValues page;
    page.Span = 100000;
    page.Section.Width = 4500, page.Section.Height = 6000;
    h.Start(cOpKeep_Poly, 27);
    h.Click({500000, 300000});
    h.Click({500000, 100000});  // the south face
    // The page is answered with a valid span, so the refusal that follows comes from the layout
    // finding no tie and not from a cancelled page or a zero span.
    roof.Queue(page);
    h.Confirm();
    // The step reset result goes with the cleared marks and the lost base point: the whole pick
    // has to be made again. This differs from a zero pitch in the rafter grid, which keeps the
    // faces marked.
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crStepReset);
    ASSERT_FALSE(h.Messages().empty());
    EXPECT_EQ(h.Messages().back(), cGridTiesEmptyMessage);
    EXPECT_EQ(ties(), 0);
    EXPECT_EQ(h.Step().Step, 0);
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) EXPECT_EQ(m.RoofFaces[i].Mark, 0);

    h.Click({500000, 300000});
    h.Click({500000, 100000});
    h.Click({500000, 500000});  // and the north face
    roof.Queue(page);
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    EXPECT_EQ(ties(), 5);
}

// A face is taken by a band only when it lies wholly inside. The band to x = 600000 cuts the south
// face, which runs to 1000000, so it marks nothing.
TEST_F(RoofInput, GridBandPicksOnlyWholeFacesAndANilPitchKeepsThem) {
    HipRoof();
    const BuildingModel& m = Model();
    const auto marked = [&] {
        int32_t n = 0;
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) n += m.RoofFaces[i].Mark == 1;
        return n;
    };
    h.Start(cOpTaru_Poly, kKindRafter);
    h.Click({0, 0});
    h.Drag({-50000, -50000}, {600000, 350000});  // half the south face
    EXPECT_EQ(marked(), 0);
    h.Drag({0, 0}, {1000000, 300000});  // its corners on the band's edge
    EXPECT_EQ(marked(), 1);
    TTaruAutValues page;
    page.Pitch = 0;  // an empty master name reads as 0
    roof.Queue(page);
    h.Confirm();
    // A pitch of 0 would never step across the face, so it is refused with a message before
    // anything is laid. The face stays marked, and the designer can confirm again with another
    // pitch without picking anew.
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crNothing);
    EXPECT_EQ(h.Messages().back(), cGridPitchMessage);
    EXPECT_EQ(marked(), 1);
    EXPECT_EQ(m.Taru.Count(), 0);
    // The right click is the way to give up the pick: it clears the face marks and the base point
    // together and returns to step 0.
    h.RightClick({500000, 500000});
    EXPECT_EQ(marked(), 0);
    EXPECT_EQ(h.Step().Step, 0);
}

// A new rafter is laid beside a picked one. The first click picks the rafter, the pointer then
// chooses the side, and the second click reads the page and places the copy.
TEST_F(RoofInput, OffsetRafterGoesToTheArrowSideWhateverTheSignTyped) {
    HipRoof();
    const BuildingModel& m = Model();
    TTaruInpValues rafter;
    rafter.Rafter.Width = rafter.Rafter.Height = 4500;
    roof.Queue(rafter);
    h.Start(cOpTaru_Inp, kKindRafter);
    h.Click({500000, 0});
    h.Click({500000, 250000});
    ASSERT_EQ(m.Taru.Count(), 1);
    ShowAll();

    h.Start(cOpTaru_Ofs, kKindRafter);
    h.Click({500000, 100000});  // on the line: the left side, -x
    EXPECT_EQ(h.Step().Step, 1);
    EXPECT_EQ(m.Taru[1].Mark, 1);
    // IntA holds the side of the arrow, seen along the rafter from its first to its second point:
    // 1 for left, -1 for right. The rafter runs up +y here, so left is towards smaller x. A click
    // right on the line counts as left.
    EXPECT_EQ(h.Step().IntA, 1);
    h.Move({560000, 100000});  // right of the line, which runs up +y
    EXPECT_EQ(h.Step().IntA, -1);
    TTaruOfsValues page;
    page.Rafter = rafter.Rafter;
    // The typed sign goes against the side of the arrow on purpose. Only the size of the value
    // counts, so the copy lands at 500000 + 45500 = 545500; if the sign were applied too, it would
    // land at 454500.
    page.Value = -45500;
    roof.Queue(page);
    h.Click({560000, 100000});
    ASSERT_EQ(CallsOf("ReadTaruOfs").size(), 1u);
    EXPECT_EQ(CallsOf("ReadTaruOfs").back().Call.Caption, "垂木の入力");
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crModelChanged);
    ASSERT_EQ(m.Taru.Count(), 2);
    const TPoint2D a = m.Taru[2].P1, b = m.Taru[2].P2;
    // Within the picked rafter's range, 455 mm to its right.
    EXPECT_NEAR(a.X, 545500, 1e-6);
    EXPECT_NEAR(b.X, 545500, 1e-6);
    EXPECT_NEAR(std::min(a.Y, b.Y), 0, 1e-6);
    EXPECT_NEAR(std::max(a.Y, b.Y), 250000, 1e-6);
    EXPECT_EQ(m.Taru[1].Mark, 0);
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) EXPECT_EQ(m.RoofFaces[i].Mark, 0);
}

// A click 1 m away from the rafter leaves the command at step 0. A click at x = 501000 is 10 mm
// off, one pixel in this view, and picks it. The right click must then clear both the step and the
// mark on the record, while the rafter itself stays.
TEST_F(RoofInput, OffsetRightClickDropsThePick) {
    HipRoof();
    TTaruInpValues rafter;
    rafter.Rafter.Width = rafter.Rafter.Height = 4500;
    roof.Queue(rafter);
    h.Start(cOpTaru_Inp, kKindRafter);
    h.Click({500000, 0});
    h.Click({500000, 250000});
    ShowAll();
    h.Start(cOpTaru_Ofs, kKindRafter);
    h.Click({400000, 100000});  // off every rafter
    EXPECT_EQ(h.Step().Step, 0);
    h.Click({501000, 100000});
    EXPECT_EQ(h.Step().Step, 1);
    h.RightClick({501000, 100000});
    EXPECT_EQ(h.Step().Step, 0);
    EXPECT_EQ(Model().Taru[1].Mark, 0);
    EXPECT_EQ(Model().Taru.Count(), 1);
}

// Confirming first takes the old sheets off the picked face and then lays the new ones. The first
// confirm provides sheets to remove, which is why the test makes sure that some were laid.
TEST_F(RoofInput, SheathingConfirmReplacesTheOldBoardsEvenWhenNoneAreLaid) {
    HipRoof();
    const BuildingModel& m = Model();
    TRoplAutValues page;
    page.Sheathing.Width = 91000;
    page.Sheathing.Height = 182000;
    page.Kind = 1;  // 横割付
    roof.Queue(page);
    h.Start(cOpRopl_Sele, 48);
    h.Click({500000, 100000});  // the south face
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    const int32_t laid = m.Ropl.Count();
    EXPECT_GT(laid, 0);
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) EXPECT_EQ(m.RoofFaces[i].Mark, 0);

    TRoplAutValues none = page;
    // With a width of 0 no sheet can be laid, yet the old ones still go. The model has changed
    // even though nothing new was placed, so the result is a change and not a refusal.
    none.Sheathing.Width = 0;  // an empty master name reads as 0
    roof.Queue(none);
    h.Start(cOpRopl_Sele, 48);
    h.Click({500000, 100000});
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    EXPECT_EQ(m.Ropl.Count(), 0);
}

// The band has to respect both the floor and the face set. The faces of the other two sets lie in
// the same place on this thin roof, so a missing filter would show as more than one mark.
TEST_F(RoofInput, SheathingBandPicksOnlyWholeFacesOfItsFloorAndFaceSet) {
    HipRoof();
    const BuildingModel& m = Model();
    const auto marked = [&] {
        std::vector<int32_t> out;
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
            if (m.RoofFaces[i].Mark == 1) out.push_back(i);
        return out;
    };
    h.Start(cOpRopl_Sele, 48);
    h.Drag({-10000, -10000}, {600000, 350000});  // half the south face
    EXPECT_TRUE(marked().empty());
    // The south face ends at y = 300000 and fits in the band. The two end faces run on to y =
    // 600000 and the north face starts at 300000, so all of those are cut by the edge at 350000.
    h.Drag({-10000, -10000}, {1010000, 350000});  // the south face whole, the end faces in part
    const std::vector<int32_t> got = marked();
    ASSERT_EQ(got.size(), 1u);
    const TRoofFaceRec f = m.RoofFaces[got[0]];
    EXPECT_EQ(f.Layer, RoofMemberCategory(48));
    EXPECT_EQ(f.Floor, 1);
    h.RightClick({500000, 500000});
    EXPECT_TRUE(marked().empty());
}

// The page stays open beside the plan, and each click reads it afresh. One answer is therefore
// queued for each click; both struts stand 150000 up the slope from the eave and get a top of
// 60000.
TEST_F(RoofInput, OpenPageStrutIsReadFromThePageAtEachClick) {
    HipRoof();
    h.Start(cOpTuka_Inp2, kKindStrut);
    for (double x : {400000.0, 600000.0}) {
        roof.QueueEdit<TStrutInputValues>([](TStrutInputValues& v) {
            v.Top = v.Probe.Height[0];
            v.Section.Width = v.Section.Height = 10500;
        });
        h.Click({x, 150000});
    }
    const auto calls = CallsOf("ShowRoofPanelPage");
    ASSERT_EQ(calls.size(), 3u);  // shown at the start, read at each click
    EXPECT_EQ(calls[1].Call.Mode, cPanelModeReadBack);
    EXPECT_EQ(calls[2].Call.Mode, cPanelModeReadBack);
    EXPECT_EQ(Model().Tuka.Count(), 2);
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crModelChanged);
}

// Hands the command's progress calls to a window the test keeps.
class TForwardingProgress : public TProgressWindow {
public:
    // The factory has to hand over a window that the command owns and destroys. This wrapper can
    // be given away while the recording window stays with the test, which reads it after the
    // command has ended. The recording window must therefore outlive the wrapper.
    explicit TForwardingProgress(TRecordingProgressWindow& To) : fTo(To) {}
    void BeginPhase(std::string_view Caption, int Max) override { fTo.BeginPhase(Caption, Max); }
    void SetPosition(int Position) override { fTo.SetPosition(Position); }
    void SetCaption(std::string_view Caption) override { fTo.SetCaption(Caption); }
    bool CancelRequested() override { return fTo.CancelRequested(); }
    void Finish() override { fTo.Finish(); }

private:
    TRecordingProgressWindow& fTo;
};

// The command lays sheets against existing rafters, so the test puts them in by hand after picking
// the faces. The face numbers come from the marked records, because a rafter is tied to its face
// by that number.
TEST_F(RoofInput, SheathingOnRaftersAsksTheSpanOnceARunAndLaysOnBothFaces) {
    HipRoof();
    BuildingModel& m = Model();
    h.Start(cOpRopl_Auto, 48);
    h.Click({500000, 100000});
    h.Click({500000, 500000});
    // Rafters every 450 mm over the picked south and north faces.
    Word south = 0, north = 0;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        if (f.Mark != 1) continue;
        double y = 1e18;
        // The lowest y tells the two faces apart: the south face comes down to the eave at 0,
        // while the north face goes no lower than the ridge at 300000.
        for (int32_t k = 0; k < f.PointCount; ++k) y = std::min(y, f.Outline[size_t(k)].Y);
        (y < 1 ? south : north) = f.FaceNo;
    }
    ASSERT_TRUE(south != 0 && north != 0);
    for (const auto& [face, y1, y2] : {std::tuple{south, 0.0, 300000.0}, std::tuple{north, 300000.0, 600000.0}})
        for (double x = 315000; x <= 685000; x += 45000) {
            // Each face gets 9 rafters, from x = 315000 to 675000. They lie between the ridge ends
            // at 300000 and 700000, where both faces have their full depth and no hip cuts a
            // rafter short.
            TTaruRec t{};
            t.Kind = kKindRafter;
            t.FaceNo = face;
            t.Width = 4500;
            t.P1 = {x, y1};
            t.P2 = {x, y2};
            m.Taru.Append(t);
        }
    TRecordingProgressWindow progress;
    SetCommandProgressFactory([&progress] { return std::make_unique<TForwardingProgress>(progress); });
    TRoplAutValues page;
    page.Sheathing.Width = 91000;
    page.Sheathing.Height = 182000;
    page.Kind = 0;  // 縦割付 on the page; these commands always lay rows along the eave
    roof.Queue(page);
    // The span is typed in millimetres in a text dialog. One answer is queued although two faces
    // are picked, and the single query checked below shows that the span is asked once for the
    // whole run.
    ScriptedDialogs().QueueText("455");
    h.Confirm();
    // The factory refers to the local recording window, so it is removed before that window goes
    // out of scope.
    SetCommandProgressFactory(nullptr);
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    ASSERT_EQ(ScriptedDialogs().Queries().size(), 1u);
    EXPECT_EQ(ScriptedDialogs().Queries()[0].caption, "垂木割付スパン");
    ASSERT_FALSE(progress.Captions().empty());
    EXPECT_EQ(progress.Captions().front(), "野地合板自動割付中...");
    EXPECT_TRUE(progress.Finished());
    std::set<Word> faces;
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        const TRoplRec p = m.Ropl[i];
        faces.insert(p.FaceNo);
        EXPECT_EQ(int(p.Orientation), 1);
    }
    EXPECT_EQ(faces, (std::set<Word>{south, north}));
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) EXPECT_EQ(m.RoofFaces[i].Mark, 0);
}

// The boards of the south eave of the hip roof (slope 4/10).
// The fascia page answered with a board 30 mm wide and 180 mm high.
void QueueFasciaPage(TScriptedRoofPanel& Roof) {
    TRoofBoardInputValues page;
    page.Section.Width = 3000;
    page.Section.Height = 18000;
    Roof.Queue(page);
}

// Returns copies of the boards of one kind, in table order, so the result does not change when the
// table is cleared or added to.
std::vector<TRoofBoardRec> BoardsOfKind(Byte Kind) {
    std::vector<TRoofBoardRec> out;
    const BuildingModel& m = Model();
    for (int32_t i = 1; i <= m.RoofBoards.Count(); ++i)
        if (m.RoofBoards[i].Kind == Kind) out.push_back(m.RoofBoards[i]);
    return out;
}

// 鼻隠し[入力] with a click at P and a second on the same edge (one pick),
// confirmed: the one fascia it places.
TRoofBoardRec OneFasciaAt(TCommandHarness& H, TScriptedRoofPanel& Roof, const TPoint2D& P) {
    QueueFasciaPage(Roof);
    H.Start(cOpNose_Inp, 35);
    H.Click(P);
    // A second click on an edge that is already picked neither adds it again nor gives it back, so
    // the count stays at 1. The marking commands behave differently: there a second click removes
    // the pick.
    H.Click(P);
    EXPECT_EQ(H.Step().Count1, 1);
    H.Confirm();
    EXPECT_EQ(H.CallsOf(ceConfirm).back().Result, crModelChanged);
    const std::vector<TRoofBoardRec> boards = BoardsOfKind(35);
    EXPECT_EQ(boards.size(), 1u);
    // The checks in this helper do not stop it, since gtest's fatal ones cannot be used in a
    // function that returns a value. An empty record is returned when no board was placed, so the
    // vector is not read past its end.
    return boards.empty() ? TRoofBoardRec{} : boards[0];
}

TEST_F(RoofInput, FasciaOnAFourTenthsEaveShowsItsWidthSquareToTheSlope) {
    HipRoof();
    TRoofBoardRec b{};
    ASSERT_NO_FATAL_FAILURE(b = OneFasciaAt(h, roof, {500000, 0}));
    // 30 x 10 / sqrt(116) mm in plan, the centre line half that outside.
    const double plan = 3000 * 10 / std::sqrt(116.0);
    EXPECT_NEAR(plan, 2785.4, 0.05);
    const TPoint2D p = b.P1, q = b.P2;
    EXPECT_NEAR(double(b.Width), plan, 1e-6);
    EXPECT_NEAR(p.Y, -1392.7, 0.05);
    EXPECT_NEAR(q.Y, -1392.7, 0.05);
    // Between two hips the fascia runs to the hip lines moved out.
    EXPECT_NEAR(std::min(p.X, q.X), -plan / 2, 1e-3);
    // The hips run at 45 degrees in plan, so moving the eave out by half the board moves its
    // corners sideways by the same amount. The fascia therefore reaches from -1392.7 to 1001392.7.
    EXPECT_NEAR(std::max(p.X, q.X), 1000000 + plan / 2, 1e-3);
    EXPECT_EQ(h.Step().Count1, 0);
}

// On a roof with a thickness whose eave is cut square to the slope, the
// three face classes' eaves lie apart in plan, and the roof lines lie on the
// upper face's. At 4/10 (sine 4 / sqrt(116)), 90 mm over the reference
// plane and 120 mm under it: the reference eave at Y 0, the upper one
// 90 x 4 / sqrt(116) = 33.43 mm further out, the lower one 120 x 4 /
// sqrt(116) = 44.57 mm further in. A fascia goes on the eave of whichever
// class the roof setting gives fascias (its 押え), with the line found on
// the upper face.
TEST_F(RoofInput, FasciaOnAThickRoofIsPickedOnTheEaveOfItsFaceClassOffTheUpperFacesLine) {
    HipRoof(9000, 12000);
    BuildingModel& m = Model();
    // The south eave of each class: the lowest Y of its south face.
    std::map<Byte, double> eave;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        double y = 1e12;
        for (int32_t j = 0; j < f.PointCount; ++j) y = std::min(y, f.Outline[size_t(j)].Y);
        // The test for a missing entry has to come first. Reading the map creates an entry of 0,
        // and the lower class, whose eave lies at about 4457, would then never replace it.
        if (!eave.count(f.Layer) || y < eave[f.Layer]) eave[f.Layer] = y;
    }
    const double sine = 4 / std::sqrt(116.0);
    ASSERT_NEAR(9000 * sine, 3342.5, 0.05);
    ASSERT_NEAR(12000 * sine, 4456.7, 0.05);
    const double plan = 3000 * 10 / std::sqrt(116.0);
    // The roof setting's class for fascias put back however the test ends.
    struct TKept {
        Byte Was = gRoofClearance.Osae[10];
        ~TKept() { gRoofClearance.Osae[10] = Was; }
    } kept;
    // Class 0 is the reference plane, 1 the upper face and 2 the lower face. Their south eaves lie
    // at 0, -3342.5 and 4456.7, far enough apart that the 0.5 tolerance cannot confuse them.
    for (const auto& [layer, y] : {std::pair<Byte, double>{0, 0}, {1, -9000 * sine}, {2, 12000 * sine}}) {
        SCOPED_TRACE(+layer);
        ASSERT_NEAR(eave[layer], y, 0.5);
        // The setting alone decides which class carries fascias. The assertion that follows makes
        // sure the change has taken effect before any board is judged by it.
        gRoofClearance.Osae[10] = layer;
        ASSERT_EQ(RoofMemberCategory(35), layer);
        // The helper expects exactly one fascia in the table, so the one from the previous class
        // has to go first.
        m.RoofBoards.Clear();
        // Clicked 10 mm outside the class's eave.
        TRoofBoardRec b{};
        ASSERT_NO_FATAL_FAILURE(b = OneFasciaAt(h, roof, {500000, y - 1000}));
        EXPECT_NEAR(b.P1.Y, y - plan / 2, 0.5);
        EXPECT_NEAR(b.P2.Y, y - plan / 2, 0.5);
    }
    // A barge board is still refused on an eave.
    h.Start(cOpGabl_Inp, 37);
    h.Click({500000, -9000 * sine});
    EXPECT_EQ(h.Step().Count1, 0);
}

TEST_F(RoofInput, FasciaWithThePlumbCutKeepsItsWidth) {
    HipRoof();
    BuildingModel& m = Model();
    // This flag on the eave lines stands for the plumb cut. The fascia is then upright, so its
    // plan width is the full 3000 and its centre line lies 1500 outside the eave, in place of
    // 2785.4 and 1392.7.
    for (int32_t i = 1; i <= m.Keta.Count(); ++i) m.Keta[i].Flags = m.Keta[i].Flags | 8192;
    QueueFasciaPage(roof);
    h.Start(cOpNose_Inp, 35);
    h.Click({500000, 0});
    h.Confirm();
    const std::vector<TRoofBoardRec> boards = BoardsOfKind(35);
    ASSERT_EQ(boards.size(), 1u);
    const TPoint2D p = boards[0].P1;
    EXPECT_NEAR(double(boards[0].Width), 3000, 1e-6);
    EXPECT_NEAR(p.Y, -1500, 1e-6);
}

// Picks are filtered by the kind of roof line: a barge board does not go on an eave, and a hip
// roof has eaves on all four sides. The fascia command takes the south and the east edge, which
// gives a count of 2.
TEST_F(RoofInput, BoardPicksRefuseTheWrongLineKindAndCancelKeepsThem) {
    HipRoof();
    h.Start(cOpGabl_Inp, 37);
    h.Click({500000, 0});  // an eave edge: no barge board there
    EXPECT_EQ(h.Step().Count1, 0);
    h.Start(cOpNose_Inp, 35);
    h.Click({500000, 0});
    h.Click({1000000, 300000});
    EXPECT_EQ(h.Step().Count1, 2);
    h.Confirm();  // the page is cancelled
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crNothing);
    // Cancelling the page keeps the picked edges, so the second confirm places both boards without
    // another click.
    EXPECT_EQ(h.Step().Count1, 2);
    EXPECT_TRUE(BoardsOfKind(35).empty());
    TRoofBoardInputValues page;
    page.Section.Width = 3000;
    roof.Queue(page);
    h.Confirm();
    EXPECT_EQ(BoardsOfKind(35).size(), 2u);
}

TEST_F(RoofInput, ATwentyFirstBoardEdgeIsRefusedWithAMessage) {
    HipRoof();
    h.Start(cOpNose_Inp, 35);
    h.Click({500000, 0});
    // As though 19 more edges were picked before this one.
    h.Step().Count1 = cBoardEdgeLimit;
    ScriptedDialogs().Reset();
    h.Click({1000000, 300000});
    // The limit is tested before the new edge is stored, so the count stays at the limit. Only the
    // counter was raised by hand and the slots behind it hold no edges, so the test ends without a
    // confirm.
    EXPECT_EQ(h.Step().Count1, cBoardEdgeLimit);
    EXPECT_EQ(ScriptedDialogs().LastText(), cBoardEdgeLimitMessage);
}

TEST_F(RoofInput, VergeSideRaftersRunAlongTheEaveBetweenTheBoundingLines) {
    HipRoof();
    BuildingModel& m = Model();
    // Two rafters across the eave of the south face bound the new ones.
    for (double x : {300000.0, 700000.0}) {
        // The two rafters at x = 300000 and 700000 serve as limits in x. They are the ones the
        // pointer will find when the command asks for its bounding lines.
        TTaruRec t{};
        t.Kind = kKindRafter;
        t.Width = 4500;
        t.P1 = {x, 0};
        t.P2 = {x, 300000};
        m.Taru.Append(t);
    }
    // The command has four stages: step 0 picks the face, step 1 the first bounding line, step 2
    // the second one, and step 3 waits for the confirm with the start of the rows in Pt3.
    h.Start(cOpTaru_YokoAuto, kKindRafter);
    h.Click({500000, 100000});  // the south face
    EXPECT_EQ(h.Step().Step, 1);
    h.Move({310000, 150000});  // nearest the rafter at x = 3000 mm
    EXPECT_NEAR(h.Step().Pt1.X, 300000, 1e-6);
    h.Click({310000, 150000});
    EXPECT_EQ(h.Step().Step, 2);
    h.Move({690000, 150000});
    EXPECT_NEAR(h.Step().Pt2.X, 700000, 1e-6);
    h.Click({650000, 150000});  // the start (the pointer stays nearer x = 7000 mm)
    EXPECT_EQ(h.Step().Step, 3);
    EXPECT_NEAR(h.Step().Pt2.X, 700000, 1e-6);
    // The start is read back from the command rather than assumed, because the rows below are
    // measured from where it really placed the point.
    const double startY = h.Step().Pt3.Y;
    TTaruOfsValues page;
    page.Value = 60000;  // 600 mm along the slope
    page.Rafter.Width = page.Rafter.Height = 4500;
    roof.Queue(page);
    const int32_t before = m.Taru.Count();
    h.Click({650000, 150000});  // confirms
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    ASSERT_GT(m.Taru.Count(), before);
    // The pitch is typed along the slope and has to be shortened to plan: 60000 * 10 / sqrt(116) =
    // 55709. From a start at y = 150000 the neighbouring rows would lie at 94291 and 205709.
    const double step = 60000 * 10 / std::sqrt(116.0);
    EXPECT_NEAR(step / 100, 557.09, 0.005);
    for (int32_t i = before + 1; i <= m.Taru.Count(); ++i) {
        const TTaruRec t = m.Taru[i];
        const TPoint2D a = t.P1, b = t.P2;
        SCOPED_TRACE(i);
        EXPECT_NEAR(a.Y, b.Y, 1e-6);
        EXPECT_NEAR(std::min(a.X, b.X), 300000, 1e-6);
        EXPECT_NEAR(std::max(a.X, b.X), 700000, 1e-6);
        // The comparisons are strict: a row exactly on the eave or on the ridge would lie on the
        // edge of the face and must not be made.
        EXPECT_GT(a.Y, 0);
        EXPECT_LT(a.Y, 300000);
        // Rows are laid to both sides of the start, so k may be negative. It has to be a whole
        // number for each row, which ties all of them to the same start and pitch.
        const double k = (a.Y - startY) / step;
        EXPECT_NEAR(k, std::round(k), 1e-9);
    }
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) EXPECT_EQ(m.RoofFaces[i].Mark, 0);
}

// No rafters exist here, and the three clicks still lead to step 3. A pitch of 0 is then refused
// with a message; the command stays at step 3, so another pitch can be confirmed without repeating
// the picks.
TEST_F(RoofInput, VergeSideRaftersWithANilPitchAreRefusedAndTheFaceStays) {
    HipRoof();
    h.Start(cOpTaru_YokoAuto, kKindRafter);
    h.Click({500000, 100000});
    h.Click({500000, 100000});
    h.Click({500000, 150000});
    ASSERT_EQ(h.Step().Step, 3);
    TTaruOfsValues page;  // pitch 0
    roof.Queue(page);
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crNothing);
    EXPECT_EQ(ScriptedDialogs().LastText(), cBargeRafterPitchMessage);
    EXPECT_EQ(Model().Taru.Count(), 0);
    EXPECT_EQ(h.Step().Step, 3);
}

}  // namespace

namespace {

// Works on any record with PointCount and Outline, so one function measures both faces and roof
// bodies. The modulo joins the last point to the first, so a stored closing point is not needed.
// The absolute value makes the winding irrelevant, and a record with no points gives 0.
template <class TRec>
double RingArea(const TRec& R) {
    double a = 0;
    const int32_t n = R.PointCount;
    for (int32_t k = 0; k < n; ++k) {
        const TPoint2D p = R.Outline[size_t(k)], q = R.Outline[size_t((k + 1) % n)];
        a += p.X * q.Y - q.X * p.Y;
    }
    return std::fabs(a) / 2;
}

// A rafter lying on face Face.
void RafterOn(int32_t Face) {
    // Face must be a valid index, counted from 1. The rafter is tied to the face by its number and
    // floor, while its line is fixed at x = 500000 from y = 1000 to 100000, so it fits only a face
    // over the south slope.
    BuildingModel& m = Model();
    const TRoofFaceRec f = m.RoofFaces[Face];
    TTaruRec t{};
    t.Kind = kKindRafter;
    t.Floor = f.Floor;
    t.FaceNo = f.FaceNo;
    t.Width = 4500;
    t.P1 = {500000, 1000};
    t.P2 = {500000, 100000};
    m.Taru.Append(t);
}

}  // namespace

// The eave lines carry everything above them. Once the last line of a body is gone, the body, its
// faces in all three sets, its roof lines and the rafter on a face have to go in the same confirm,
// or records would be left pointing to a missing body.
TEST_F(RoofInput, DeletingEveryEaveLineOfTheBodyTakesItsFacesLinesAndWhatLayOnThem) {
    HipRoof();
    BuildingModel& m = Model();
    ASSERT_EQ(m.RoofBodies.Count(), 1);
    ASSERT_EQ(m.RoofFaces.Count(), 12);
    ASSERT_EQ(m.RoofLines.Count(), 9);
    RafterOn(FindRoofFaceContaining(Model(), {500000, 100000}, 1, 1, 100));
    ASSERT_EQ(m.Taru.Count(), 1);
    h.Start(cOpKeta_Del1, 10);
    h.Click({500000, 0});  // one line marks the whole roof body
    for (int32_t i = 1; i <= m.Keta.Count(); ++i) EXPECT_EQ(m.Keta[i].Mark, 1) << i;
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    EXPECT_EQ(m.Keta.Count(), 0);
    EXPECT_EQ(m.RoofBodies.Count(), 0);
    EXPECT_EQ(m.RoofFaces.Count(), 0);
    EXPECT_EQ(m.RoofLines.Count(), 0);
    EXPECT_EQ(m.Taru.Count(), 0);
}

TEST_F(RoofInput, DeletingOneFaceKeepsTheBodyWithTheUnionOfTheRest) {
    HipRoof();
    BuildingModel& m = Model();
    const Integer south = FindRoofFaceContaining(Model(), {500000, 100000}, 1, 1, 100);
    ASSERT_GE(south, 1);
    const Word no = m.RoofFaces[south].FaceNo;
    double whole = 0, gone = 0;
    // The same face number appears in more than one face set, and deleting the face removes all
    // records with that number. Counting them first gives the expected remainder without fixing it
    // as a number.
    int32_t sameNo = 0;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        if (f.FaceNo == no) ++sameNo;
        // Only one face set is measured; adding all three would count the same ground three times.
        // The outline is 6e11 and the south face (1000000 + 400000) / 2 * 300000 = 2.1e11, so the
        // body should keep 3.9e11.
        if (f.Layer != 1) continue;
        whole += RingArea(f);
        if (f.FaceNo == no) gone += RingArea(f);
    }
    ASSERT_GT(gone, 0);
    h.Start(cOpRosu_Del, 12);
    h.Click({500000, 100000});
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    ASSERT_EQ(m.RoofBodies.Count(), 1);
    EXPECT_EQ(m.RoofFaces.Count(), 12 - sameNo);
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) EXPECT_NE(Word(m.RoofFaces[i].FaceNo), no);
    const TRoofBodyRec b = m.RoofBodies[1];
    EXPECT_EQ(Byte(b.Mark), 0);
    // The tolerance grows with the area: a billionth of 6e11 is 600 square units.
    EXPECT_NEAR(RingArea(b), whole - gone, whole * 1e-9);
    EXPECT_EQ(m.Keta.Count(), 4);  // the eave lines stay
}

namespace {

// Adds a displayed rectangular panel and returns its index. PointCount is 4 although five points
// are stored, because the ring repeats its first corner at the end. The first corner is (X1, Y1),
// which HasPanel uses to find the panel again.
int32_t PanelAt(Byte Kind, Word FaceNo, double X1, double Y1, double X2, double Y2) {
    TRoplRec r{};
    r.Kind = Kind;
    r.Floor = 1;
    r.FaceNo = FaceNo;
    r.PointCount = 4;
    const TPoint2D ring[] = {{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}, {X1, Y1}};
    for (size_t k = 0; k < 5; ++k) r.Outline.set(k, ring[k]);
    r.Flags = kFlagDisplayed;
    return Model().Ropl.Append(r);
}

// Panels are recognised by their first corner and not by index, because deleting one shifts the
// indexes of those after it.
bool HasPanel(double X, double Y) {
    const BuildingModel& m = Model();
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        const TPoint2D p = m.Ropl[i].Outline[0];
        if (std::fabs(p.X - X) < 1 && std::fabs(p.Y - Y) < 1) return true;
    }
    return false;
}

}  // namespace

// Deleting an area takes the sheets that lie on the same face and wholly inside it. The third
// panel reaches past the area's edge at x = 400000 and the fourth belongs to another face, so both
// must survive.
TEST_F(RoofInput, DeletingASheathingAreaTakesOnlyTheSheetsWhollyInsideIt) {
    HipRoof();
    BuildingModel& m = Model();
    PanelAt(61, 1, 100000, 50000, 400000, 250000);  // the area
    PanelAt(48, 1, 150000, 60000, 250000, 150000);  // inside
    PanelAt(48, 1, 350000, 60000, 450000, 150000);  // across its edge
    PanelAt(48, 2, 160000, 160000, 240000, 240000); // inside, another face
    h.Start(cOpRoplA_Del, 61);
    // The click is inside the area but outside all the sheets, so there is only the area to pick
    // there.
    h.Click({120000, 240000});
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    EXPECT_EQ(m.Ropl.Count(), 2);
    EXPECT_FALSE(HasPanel(100000, 50000));
    EXPECT_FALSE(HasPanel(150000, 60000));
    EXPECT_TRUE(HasPanel(350000, 60000));
    EXPECT_TRUE(HasPanel(160000, 160000));

    // Single sheets: a band touching one edge takes the sheet, a second
    // click on a picked sheet gives it back.
    h.Start(cOpRopl_Del1, 48);
    // This band only touches the sheet's right edge at x = 450000, which is enough for single
    // sheets. The sheet of face 2 is clicked twice and so is not deleted.
    h.Drag({440000, 100000}, {500000, 120000});
    h.Click({200000, 200000});
    h.Click({200000, 200000});
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    EXPECT_EQ(m.Ropl.Count(), 1);
    EXPECT_TRUE(HasPanel(160000, 160000));
    h.Start(cOpRopl_Del1, 48);
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crNothing);
}

TEST_F(RoofInput, ProcessingAreasOfTheCommandsKindAreToggledAndDeleted) {
    HipRoof();
    BuildingModel& m = Model();
    // Adds a rectangular area from y = 0 to 100000 with the given kind. As with the panels, the
    // ring repeats its first point and PointCount leaves that one out.
    const auto add = [&](Byte Kind, double X1, double X2) {
        TKerabaAreaRec a{};
        a.OwnKind = Kind;
        a.Floor = 1;
        a.PointCount = 4;
        const TPoint3D ring[] = {{X1, 0, 0}, {X2, 0, 0}, {X2, 100000, 0}, {X1, 100000, 0}, {X1, 0, 0}};
        for (size_t k = 0; k < 5; ++k) a.Points.set(k, ring[k]);
        m.KerabaAreas.Append(a);
    };
    add(112, 0, 200000);
    add(112, 300000, 500000);
    add(114, 600000, 800000);  // a joist area: not this command's
    h.Start(cOpGnVr_Del, 112);
    h.Click({100000, 50000});
    h.Click({400000, 50000});
    h.Click({400000, 50000});  // picked twice: stays
    h.Click({700000, 50000});
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    ASSERT_EQ(m.KerabaAreas.Count(), 2);
    // Of the three areas only the first is gone. The second was picked and given back, and the
    // third was never picked because its kind is 114 and the command works on 112. The remaining
    // two move up, so they are now records 1 and 2.
    EXPECT_EQ(int(m.KerabaAreas[1].OwnKind), 112);
    EXPECT_EQ(int(m.KerabaAreas[2].OwnKind), 114);
    // A band holding the whole joist area takes it.
    h.Start(cOpGnJs_Del, 114);
    h.Drag({590000, -10000}, {810000, 110000});
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    ASSERT_EQ(m.KerabaAreas.Count(), 1);
    EXPECT_EQ(int(m.KerabaAreas[1].OwnKind), 112);
}

// Confirming a deletion with nothing marked has to leave the model alone and say so in the result.
// The loop goes through commands for several tables, and the counts of lines and faces make sure
// that none of them takes the roof away.
TEST_F(RoofInput, RoofDeleteConfirmWithNothingMarkedChangesNothing) {
    HipRoof();
    const BuildingModel& m = Model();
    const struct {
        TOpeType Op;
        uint8_t Kind;
    } cases[] = {{cOpKeta_Del1, 10}, {cOpRosu_Del, 12}, {cOpTaru_Del, kKindRafter},
                 {cOpMune_Del, 17}, {cOpMoya_Del, 18}, {cOpTuka_Del, kKindStrut},
                 {cOpNose_Del, 35},  {cOpNktn_Del, 82}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Op));
        h.Start(c.Op, c.Kind);
        h.Confirm();
        EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crNothing);
        EXPECT_EQ(m.Keta.Count(), 4);
        EXPECT_EQ(m.RoofFaces.Count(), 12);
        EXPECT_EQ(m.RoofLines.Count(), 9);
    }
    // Clicking the same face twice leaves it unmarked.
    h.Start(cOpRosu_Del, 12);
    h.Click({500000, 100000});
    h.Click({500000, 100000});
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crNothing);
    EXPECT_EQ(m.RoofFaces.Count(), 12);
}

namespace {

TRoofSection Section(double W, double H) {
    TRoofSection s;
    s.Width = W;
    s.Height = H;
    return s;
}

TBuzaiAutoValues AutoPage() {
    TBuzaiAutoValues p;
    p.Strut = Section(9000, 9000);
    p.Ridge = p.Purlin = Section(10500, 10500);
    p.Hip = p.Valley = Section(10500, 12000);
    return p;
}

// True when P lies within 1 unit of the line through A and B and between its ends. The cross
// product divided by the length is the distance from the line; t is the position along it, 0 at A
// and 1 at B. For A = (300000, 300000), B = (700000, 300000) and P = (500000, 300000) they are 0
// and 0.5. A and B must differ, since the length divides both.
bool OnSegment(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B) {
    const double len = std::hypot(B.X - A.X, B.Y - A.Y);
    const double cross = (B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X);
    const double t = ((P.X - A.X) * (B.X - A.X) + (P.Y - A.Y) * (B.Y - A.Y)) / (len * len);
    return std::fabs(cross) / len < 1 && t > -1e-6 && t < 1 + 1e-6;
}

TEST_F(RoofInput, AutomaticKoroRunsAlongTheRidgeOnlyWhenItsDirectionIsOn) {
    HipRoof();
    BuildingModel& m = Model();
    // Starts as true, so the false checked after the first call must have been written by the
    // function. The return value tells whether something was placed, while this flag tells whether
    // the page was accepted.
    bool confirmed = true;
    // No ridge yet: no page.
    EXPECT_FALSE(AutoPlaceKoro(Model(), roof, TPanelCall{}, 1, confirmed));
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(CallsOf("ReadKoroAut").size(), 0u);
    TRidgeInputValues ridge;
    ridge.Section = Section(10500, 10500);
    roof.Queue(ridge);
    ASSERT_TRUE(AutoPlaceRidgeHipValley(Model(), roof, TPanelCall{}, 17, 1, confirmed));
    const int32_t before = m.Rosu.Count();

    // The ridge runs along X: only the horizontal settings count.
    TKoroAutValues koro;
    koro.Section = Section(9000, 9000);
    // Only the vertical direction is switched on, but the ridge runs along X. The page is accepted
    // and still no piece is placed, so the flag is true and the return value false.
    koro.Vertical = 1;
    roof.Queue(koro);
    EXPECT_FALSE(AutoPlaceKoro(Model(), roof, TPanelCall{}, 1, confirmed));
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(CallsOf("ReadKoroAut").back().Call.Caption, "転止の入力");
    EXPECT_EQ(m.Rosu.Count(), before);
    roof.QueueCancel();
    EXPECT_FALSE(AutoPlaceKoro(Model(), roof, TPanelCall{}, 1, confirmed));
    EXPECT_FALSE(confirmed);

    koro.Vertical = 0;
    koro.Horizontal = 1;
    koro.HorizontalLength = 500;
    roof.Queue(koro);
    EXPECT_TRUE(AutoPlaceKoro(Model(), roof, TPanelCall{}, 1, confirmed));
    ASSERT_GT(m.Rosu.Count(), before);
    const TPoint2D r1{300000, 300000}, r2{700000, 300000};
    for (int32_t i = before + 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec k = m.Rosu[i];
        const TPoint2D a = k.P1, b = k.P2;
        EXPECT_EQ(int(k.Kind), 26);
        EXPECT_TRUE(OnSegment(a, r1, r2) && OnSegment(b, r1, r2));
    }
}

}  // namespace

// The command first asks for the purlin span, then works out candidate lines and points when the
// pointer moves over the roof, and places members only at the confirm. Points can be added or
// taken off in between, and each one says which member runs through at a crossing.
TEST_F(RoofInput, AutoFramingShowsCandidatesAndPlacesARidgeAndAHipOnEachHipLine) {
    HipRoof();
    BuildingModel& m = Model();
    // 10 m by 6 m at 4/10 on both slopes: the ridge runs 3 m in from each end.
    const TPoint2D r1{300000, 300000}, r2{700000, 300000};
    const std::vector<std::pair<TPoint2D, TPoint2D>> hips = {
        {{0, 0}, r1}, {{1000000, 0}, r2}, {{1000000, 600000}, r2}, {{0, 600000}, r1}};
    TGenericValue span;
    span.Value = 100000;  // 1000 mm
    // The span is asked through the general option panel, while the page at the confirm belongs to
    // the roof panel. Each needs its answer queued in its own place.
    h.Panel.Queue(span);
    h.Start(cOpRosuB_Auto, 12);
    EXPECT_EQ(h.Step().Step, 1);
    h.Move({500000, 450000});
    ASSERT_EQ(h.Step().Step, 2);
    const TList_Line3D& lines = *h.Step().Lines;
    int32_t ridges = 0, hipLines = 0, purlins = 0;
    for (int32_t i = 0; i < lines.Count(); ++i) {
        // The last decimal digit of a tag gives the kind of line, so the rest has to be cut off
        // before comparing.
        const int32_t code = lines.Tag(i) % 10;
        ridges += code == cAutoRidgeLine;
        hipLines += code == cAutoHipLine;
        purlins += code == cAutoPurlinLine;
    }
    EXPECT_EQ(ridges, 1);
    EXPECT_EQ(hipLines, 4);
    // Rows at 1 m and 2 m on each long face, at 1 m and 2 m on each end face.
    EXPECT_EQ(purlins, 8);
    EXPECT_NE(h.Step().Points, nullptr);
    const int32_t shown = h.Step().Points->Count();
    EXPECT_GT(shown, 0);
    // The ridge ends are the hips' upper ends and win.
    for (const TPoint2D& p : {r1, r2}) {
        // A point counts as found only if its tag is 1, the mark for a winning end. A point at the
        // right place that is marked as losing would fail here too.
        bool found = false;
        for (int32_t i = 0; i < shown; ++i) {
            const TPoint3D q = h.Step().Points->Item(i);
            if (std::fabs(q.X - p.X) < 1e-4 && std::fabs(q.Y - p.Y) < 1e-4) found = h.Step().Points->Tag(i) == 1;
        }
        EXPECT_TRUE(found) << p.X;
    }
    // A point added by the menu, then taken off again by a right click.
    h.Click({500000, 450000});
    EXPECT_EQ(h.Popped.size(), 2u);  // 勝ち and 負け, no 削除 on an empty spot
    h.PickCandidate(0);
    EXPECT_EQ(h.Step().Points->Count(), shown + 1);
    // The right click is far from the point just added and still removes it, so it undoes the
    // latest point and does not pick by position.
    h.RightClick({100000, 100000});
    EXPECT_EQ(h.Step().Points->Count(), shown);

    roof.Queue(AutoPage());
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    // A successful placing ends the command, unlike a cancelled page, which leaves it running as
    // the next test shows.
    EXPECT_EQ(h.Core.CurrentOperation(), cOpNone);
    // The page is told what is placed: struts, the ridge, purlins and hips;
    // a hip roof has no valley, whose section the page then leaves unchecked.
    ASSERT_FALSE(CallsOf("ReadBuzaiAuto").empty());
    const TBuzaiAutoValues asked = std::any_cast<TBuzaiAutoValues>(CallsOf("ReadBuzaiAuto").back().Values);
    EXPECT_TRUE(asked.Places[0] && asked.Places[1] && asked.Places[2] && asked.Places[3]);
    EXPECT_FALSE(asked.Places[4]);
    std::vector<bool> hipDone(hips.size(), false);
    int32_t ridgePieces = 0;
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec r = m.Rosu[i];
        const TPoint2D a = r.P1, b = r.P2;
        // Tops on the faces: the ridge 3 m up the 4/10 slope at 1200 mm,
        // the purlin rows 1 m and 2 m up at 400 and 800 mm.
        const double top = r.Z1, end = r.Z2;
        if (r.Kind == 17) {
            ++ridgePieces;
            EXPECT_TRUE(OnSegment(a, r1, r2) && OnSegment(b, r1, r2)) << a.X << "," << a.Y;
            EXPECT_NEAR(top, 120000, 1e-3);
            EXPECT_NEAR(end, 120000, 1e-3);
        }
        if (r.Kind == 18) {
            EXPECT_TRUE(std::fabs(top - 40000) < 1e-3 || std::fabs(top - 80000) < 1e-3) << top;
        }
        // A hip may be split into several pieces at struts or purlins, so it is enough that at
        // least one piece lies on each hip line. The ridge is treated the same way by asking for
        // one piece or more.
        if (r.Kind == 19)
            for (size_t k = 0; k < hips.size(); ++k)
                if (OnSegment(a, hips[k].first, hips[k].second) && OnSegment(b, hips[k].first, hips[k].second))
                    hipDone[k] = true;
    }
    EXPECT_GE(ridgePieces, 1);
    for (size_t k = 0; k < hips.size(); ++k) EXPECT_TRUE(hipDone[k]) << k;
}

// A span of 0 cannot give rows of purlins, so it is refused right at the start and the command
// does not leave step 0.
TEST_F(RoofInput, AutoFramingRefusesANilSpanAndACancelledPageChangesNothing) {
    HipRoof();
    BuildingModel& m = Model();
    TGenericValue span;
    span.Value = 0;
    h.Panel.Queue(span);
    ScriptedDialogs().Reset();
    h.Start(cOpRosuB_Auto, 12);
    EXPECT_EQ(ScriptedDialogs().LastText(), cPurlinSpanMessage);
    EXPECT_EQ(h.Step().Step, 0);

    span.Value = 100000;
    h.Panel.Queue(span);
    h.Start(cOpRosuB_Auto, 12);
    h.Move({500000, 450000});
    roof.QueueCancel();
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crNothing);
    EXPECT_EQ(m.Rosu.Count(), 0);
    EXPECT_EQ(m.Tuka.Count(), 0);
    // After the cancelled page the command is still the current one, so the candidates can be
    // confirmed again without a new start.
    EXPECT_EQ(h.Core.CurrentOperation(), cOpRosuB_Auto);
}

// 隅木[自動] and 棟木[自動] on the hip roof, thin and with a thickness (90 mm
// over the reference plane, 120 under it). The thick roof's lines lie on
// its upper face, whose corners stand 33.43 mm further out on each axis
// than the reference plane's, where the members go.
class RoofInputHips : public RoofInput, public ::testing::WithParamInterface<std::pair<double, double>> {};

// Thin and thick roofs must give members at the same coordinates, since these follow the reference
// plane and not the roof lines on the upper face.
TEST_P(RoofInputHips, AutomaticHipsAndRidgeFollowTheRoofLinesOnceEach) {
    HipRoof(GetParam().first, GetParam().second);
    BuildingModel& m = Model();
    const TPoint2D r1{300000, 300000}, r2{700000, 300000};
    const std::vector<std::pair<TPoint2D, TPoint2D>> hips = {
        {{0, 0}, r1}, {{1000000, 0}, r2}, {{1000000, 600000}, r2}, {{0, 600000}, r1}};
    bool confirmed = true;
    roof.QueueCancel();
    EXPECT_FALSE(AutoPlaceRidgeHipValley(Model(), roof, TPanelCall{}, 19, 1, confirmed));
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(m.Rosu.Count(), 0);
    // No valley line on a hip roof: no page at all.
    EXPECT_FALSE(AutoPlaceRidgeHipValley(Model(), roof, TPanelCall{}, 20, 1, confirmed));
    // A hip roof has no valley line, so the command stops before asking. The check on the panel
    // calls proves this, because the return value alone would look the same after a cancelled
    // page.
    EXPECT_EQ(CallsOf("ReadTaniAut").size(), 0u);

    // 桁まで伸ばす: the hips already reach the eave corners and keep their length.
    TRoofAutoMemberValues hip;
    hip.Section = Section(10500, 12000);
    hip.EndFlag = 1;
    roof.Queue(hip);
    EXPECT_TRUE(AutoPlaceRidgeHipValley(Model(), roof, TPanelCall{}, 19, 1, confirmed));
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(CallsOf("ReadSumiAut").back().Call.Caption, "隅木の入力");
    TRidgeInputValues ridge;
    ridge.Section = Section(10500, 10500);
    roof.Queue(ridge);
    EXPECT_TRUE(AutoPlaceRidgeHipValley(Model(), roof, TPanelCall{}, 17, 1, confirmed));
    std::vector<int> perHip(hips.size(), 0);
    int32_t ridges = 0;
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec r = m.Rosu[i];
        // The ends are compared with the hip lines of the reference plane. If a hip on the thick
        // roof followed the upper face, its lower end would lie about 3343 units further out on
        // each axis and fall outside the segment.
        const TPoint2D a = r.P1, b = r.P2;
        if (r.Kind == 17) {
            ++ridges;
            EXPECT_TRUE(OnSegment(a, r1, r2) && OnSegment(b, r1, r2));
        }
        if (r.Kind == 19) {
            // Corner to ridge end: 3 m by 3 m in plan, 4242.64 mm.
            EXPECT_NEAR(std::hypot(b.X - a.X, b.Y - a.Y), 424264.07, 1);
            for (size_t k = 0; k < hips.size(); ++k)
                if (OnSegment(a, hips[k].first, hips[k].second) && OnSegment(b, hips[k].first, hips[k].second))
                    ++perHip[k];
        }
    }
    EXPECT_EQ(ridges, 1);
    // Exactly one member is allowed per hip. Three face sets share the same plan, and a line taken
    // more than once would show up here as a count above 1.
    for (size_t k = 0; k < hips.size(); ++k) EXPECT_EQ(perHip[k], 1) << k;
}

INSTANTIATE_TEST_SUITE_P(Thin, RoofInputHips, ::testing::Values(std::pair<double, double>{0, 0}));
// The values are the thicknesses over and under the reference plane, 90 mm and 120 mm, given to
// HipRoof in that order.
INSTANTIATE_TEST_SUITE_P(Thick, RoofInputHips, ::testing::Values(std::pair<double, double>{9000, 12000}));

namespace {

// Adds a level member at a height of 500000 and returns its index. The displayed flag is set by
// hand because no plan is drawn, and without it the picks below would pass the member over.
Integer AddShownRosu(Byte Kind, TPoint2D A, TPoint2D B) {
    TRosuRec r{};
    r.Kind = Kind;
    r.Floor = 1;
    r.Width = r.Depth = 10500;
    r.Z1 = r.Z2 = 500000;
    r.P1 = A;
    r.P2 = B;
    const int32_t i = AddRosu(Model(), r, false);
    BuildingModel& m = Model();
    m.Rosu[i].Flags = m.Rosu[i].Flags | kFlagDisplayed;
    return i;
}

Byte RosuMark(int32_t I) { return Model().Rosu[I].Mark; }

}  // namespace

TEST_F(RoofInput, BoxSelectionTakesShownMembersInOrAcrossTheBoxOfTheListedKinds) {
    BuildingModel& m = Model();
    const TPoint2D c1{200000, 50000}, c2{400000, 150000};
    // The five members cover the ways to meet a box from (200000, 50000) to (400000, 150000): one
    // end inside, passing right through, wholly inside but of another kind, wholly outside, and
    // inside but not displayed.
    const int32_t across = AddShownRosu(17, {100000, 100000}, {300000, 100000});
    const int32_t through = AddShownRosu(17, {0, 120000}, {1000000, 120000});  // both ends outside
    const int32_t purlin = AddShownRosu(18, {250000, 80000}, {350000, 80000});
    const int32_t outside = AddShownRosu(17, {500000, 0}, {600000, 0});
    const int32_t hidden = AddShownRosu(17, {250000, 90000}, {350000, 90000});
    m.Rosu[hidden].Flags = m.Rosu[hidden].Flags & ~kFlagDisplayed;
    const Byte ridge[] = {17};
    const Byte any[] = {16};

    // The call does nothing unless the selector matches, so the model stays unmarked. The calls
    // after it use 0.
    EXPECT_FALSE(PickRosuOfKinds(h.Core, &h.Box, 1, c1, c2, ridge, false));  // another selector
    EXPECT_EQ(RosuMark(across), 0);
    EXPECT_TRUE(PickRosuOfKinds(h.Core, &h.Box, 0, c1, c2, ridge, true));
    EXPECT_EQ(RosuMark(across), 1);
    EXPECT_EQ(RosuMark(through), 1);
    EXPECT_EQ(RosuMark(purlin), 0);
    EXPECT_EQ(RosuMark(outside), 0);
    EXPECT_EQ(RosuMark(hidden), 0);
    // The result tells whether a new mark was set. The two ridges in the box are already marked,
    // so the same box gives false the second time.
    EXPECT_FALSE(PickRosuOfKinds(h.Core, &h.Box, 0, c1, c2, ridge, false));  // nothing new
    // Kind 16 stands for any beam kind, so the purlin is now taken as well. Position and the
    // displayed flag still apply.
    EXPECT_TRUE(PickRosuOfKinds(h.Core, &h.Box, 0, c1, c2, any, false));
    EXPECT_EQ(RosuMark(purlin), 1);
    EXPECT_EQ(RosuMark(outside), 0);
    EXPECT_EQ(RosuMark(hidden), 0);

    // Rafters and boards by their wildcards; struts by their point.
    for (Byte kind : {Byte(33), Byte(32)}) {
        TTaruRec t{};
        t.Kind = kind;
        t.Floor = 1;
        t.P1 = {300000, 0};
        t.P2 = {300000, 600000};
        const int32_t i = AddTaru(m, t, false, false);
        m.Taru[i].Flags = m.Taru[i].Flags | kFlagDisplayed;
    }
    for (Byte kind : {Byte(35), Byte(37)}) {
        TRoofBoardRec b{};
        b.Kind = kind;
        b.Floor = 1;
        b.P1 = {250000, 100000};
        b.P2 = {350000, 100000};
        const int32_t i = AddRoofBoard(m, b, false);
        m.RoofBoards[i].Flags = m.RoofBoards[i].Flags | kFlagDisplayed;
    }
    for (TPoint2D p : {TPoint2D{300000, 100000}, TPoint2D{300000, 200000}}) {
        // Struts are judged by their point alone: the one at y = 100000 lies in the box and the
        // one at y = 200000 above it.
        TTukaRec t{};
        t.Floor1 = t.Floor2 = 1;
        t.Width = t.Depth = 9000;
        t.Pos = t.Pos2 = p;
        const int32_t i = AddTuka(m, t);
        m.Tuka[i].Flags = m.Tuka[i].Flags | kFlagDisplayed;
    }
    // For rafters and boards 32 and 34 are the wildcards. Listing 33 or 35 takes only records of
    // exactly that kind, and the following call with the wildcard then adds the remaining one.
    const Byte rafter[] = {33}, anyRafter[] = {32}, fascia[] = {35}, anyBoard[] = {34};
    EXPECT_TRUE(PickTaruOfKinds(h.Core, &h.Box, 0, c1, c2, rafter, false));
    EXPECT_EQ(m.Taru[1].Mark + 0, 1);
    EXPECT_EQ(m.Taru[2].Mark + 0, 0);
    EXPECT_TRUE(PickTaruOfKinds(h.Core, &h.Box, 0, c1, c2, anyRafter, false));
    EXPECT_EQ(m.Taru[2].Mark + 0, 1);
    EXPECT_TRUE(PickRoofBoardOfKinds(h.Core, &h.Box, 0, c1, c2, fascia, false));
    EXPECT_EQ(m.RoofBoards[1].Mark + 0, 1);
    EXPECT_EQ(m.RoofBoards[2].Mark + 0, 0);
    EXPECT_TRUE(PickRoofBoardOfKinds(h.Core, &h.Box, 0, c1, c2, anyBoard, false));
    EXPECT_EQ(m.RoofBoards[2].Mark + 0, 1);
    EXPECT_TRUE(PickTukaInBox(h.Core, &h.Box, 0, c1, c2, false));
    EXPECT_EQ(m.Tuka[1].Mark + 0, 1);
    EXPECT_EQ(m.Tuka[2].Mark + 0, 0);
    EXPECT_FALSE(PickTukaInBox(h.Core, &h.Box, 0, c1, c2, false));
}

// The command deletes only members of its own kind, and a band may simply cross them. When a click
// meets several members it must not guess, so it opens a menu and marks nothing until one is
// chosen.
TEST_F(RoofInput, RidgeDeletionTakesABandAcrossAndAsksWhichOfTwoMembersUnderTheClick) {
    BuildingModel& m = Model();
    AddShownRosu(17, {100000, 300000}, {900000, 300000});
    AddShownRosu(18, {100000, 100000}, {900000, 100000});
    // A band across the middle of the ridge: its ends lie far outside.
    h.Start(cOpMune_Del, 17);
    h.Drag({400000, 250000}, {600000, 350000});
    EXPECT_EQ(RosuMark(1), 1);
    EXPECT_EQ(RosuMark(2), 0);  // a purlin, not the command's kind
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    ASSERT_EQ(m.Rosu.Count(), 1);
    EXPECT_EQ(int(m.Rosu[1].Kind), 18);

    // Two purlins on one line: the click asks, the choice is toggled alone.
    AddShownRosu(18, {100000, 100000}, {900000, 100000});
    // The identifier is kept because the index of a member changes when another is deleted; at the
    // end it tells which of the two equal purlins is left.
    const Integer second = m.Rosu[2].ID;
    h.Start(cOpMoya_Del, 18);
    h.Click({500000, 100000}, mbLeft, ssShift);  // a Shift-click or a right click picks nothing
    h.RightClick({500000, 100000});
    EXPECT_TRUE(h.Popped.empty());
    h.Click({500000, 100000}, mbLeft, kCtrl);  // a held Ctrl is ignored
    ASSERT_EQ(h.Popped.size(), 2u);
    EXPECT_EQ(RosuMark(1) + RosuMark(2), 0);
    // The menu identifies members by identifier, so the second table record is turned from its
    // place in the table into one. Only that purlin may be marked.
    h.PickCandidate(MemberIdFromIndex(Model(), OfsBaseValue(kBaseRosu) + 2));
    EXPECT_EQ(RosuMark(1), 0);
    EXPECT_EQ(RosuMark(2), 1);
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    ASSERT_EQ(m.Rosu.Count(), 1);
    EXPECT_NE(m.Rosu[1].ID, second);
}

namespace {

// A soffit board over one square, anticlockwise.
void AddShownSoffit(double X1, double Y1, double X2, double Y2) {
    // Soffits are kept in a list of objects with their own faces and not in a record table, so the
    // indexes here count from 0 where the tables count from 1.
    TList_Face3D faces;
    faces.AddFace();
    const TPoint3D ring[] = {{X1, Y1, 0}, {X2, Y1, 0}, {X2, Y2, 0}, {X1, Y2, 0}};
    faces.Face(0).AddPoints(ring, 4);
    auto& l = Model().Lists.Nktn;
    const int32_t i = l.Add(1, 1, faces);
    l.GetItem(i).Flags |= static_cast<Integer>(kFlagDisplayed);
}

// Returns the whole flag word; the tests mask it with 2, the bit that marks a soffit as picked.
Integer SoffitFlags(int32_t I) { return Model().Lists.Nktn.GetItem(I).Flags; }

}  // namespace

TEST_F(RoofInput, SoffitsAreMarkedByClickOrBandAndDeletedAtTheConfirm) {
    auto& l = Model().Lists.Nktn;
    AddShownSoffit(0, 0, 100000, 100000);
    AddShownSoffit(200000, 0, 300000, 100000);
    AddShownSoffit(400000, 0, 500000, 100000);
    h.Start(cOpNktn_Del, 82);
    h.Click({50000, 50000});
    EXPECT_EQ(SoffitFlags(0) & 2, 2);
    h.Click({250000, 50000});
    h.Click({250000, 50000});  // picked twice: stays
    EXPECT_EQ(SoffitFlags(1) & 2, 0);
    // A band must hold the whole soffit. This one contains x = 400000 to 500000, while the next
    // one ends at 290000 and cuts the soffit that reaches 300000.
    h.Drag({390000, -10000}, {510000, 110000});  // holds the third whole
    EXPECT_EQ(SoffitFlags(2) & 2, 2);
    h.Drag({190000, -10000}, {290000, 110000});  // cuts the second: not taken
    EXPECT_EQ(SoffitFlags(1) & 2, 0);
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l.GetItem(0).Faces.Face(0).Items()[0].X, 200000);

    // Two boards over one spot: the menu names them both.
    AddShownSoffit(150000, 0, 350000, 100000);
    h.Start(cOpNktn_Del, 82);
    h.Click({250000, 50000});
    ASSERT_EQ(h.Popped.size(), 2u);
    EXPECT_NE(h.Popped[0].Text.find("軒裏天井"), std::string::npos);
    // The number of a candidate is its index in the list. The board from x = 150000 is number 1,
    // so the one from 200000 stays after the confirm.
    h.PickCandidate(1);
    EXPECT_EQ(SoffitFlags(0) & 2, 0);
    EXPECT_EQ(SoffitFlags(1) & 2, 2);
    h.Confirm();
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l.GetItem(0).Faces.Face(0).Items()[0].X, 200000);
}

// A strut under a ridge ends at the ridge's underside. When the ridge goes, the strut has to grow
// by the ridge's depth to reach the height where the ridge's top was: 109500 + 10500 = 120000.
TEST_F(RoofInput, DeletingARidgeRaisesTheStrutsThatCarriedItByItsDepth) {
    BuildingModel& m = Model();
    // A 105 mm ridge with its top at 1200 mm on a strut up to its underside
    // at 1095 mm, and a strut beside it.
    const int32_t ridge = AddShownRosu(17, {300000, 300000}, {700000, 300000});
    m.Rosu[ridge].Z1 = m.Rosu[ridge].Z2 = 120000;
    // Adds a displayed strut with its head at Top. Z2 and SavedZ2 start equal, because the
    // deletion has to raise both and the test compares each.
    const auto strut = [&](TPoint2D P, double Top) {
        TTukaRec t{};
        t.Floor1 = t.Floor2 = 1;
        t.Width = t.Depth = 10500;
        t.Z2 = t.SavedZ2 = Top;
        t.Pos = t.Pos2 = P;
        const int32_t i = AddTuka(m, t);
        m.Tuka[i].Flags = m.Tuka[i].Flags | kFlagDisplayed;
        return i;
    };
    const int32_t under = strut({500000, 300000}, 109500);
    const int32_t beside = strut({500000, 100000}, 109500);
    h.Start(cOpMune_Del, 17);
    // The click is 1 m away from the strut at x = 500000, so it meets only the ridge.
    h.Click({400000, 300000});
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    EXPECT_EQ(m.Rosu.Count(), 0);
    ASSERT_EQ(m.Tuka.Count(), 2);
    const TTukaRec u = m.Tuka[under], b = m.Tuka[beside];
    EXPECT_NEAR(double(u.Z2), 120000, 1e-6);
    EXPECT_NEAR(double(u.SavedZ2), 120000, 1e-6);
    // This strut has the same head height but stands 2 m from the ridge. It must keep its height,
    // which shows that struts are chosen by position and not by height alone.
    EXPECT_NEAR(double(b.Z2), 109500, 1e-6);
}

TEST_F(RoofInput, DeletingAStrutDetachesTheJointsOfTheMembersEndingOnIt) {
    BuildingModel& m = Model();
    TTukaRec t{};
    t.Floor1 = t.Floor2 = 1;
    t.Width = t.Depth = 10500;
    t.Z2 = t.SavedZ2 = 120000;
    t.Pos = t.Pos2 = {500000, 100000};
    const int32_t strut = AddTuka(m, t);
    m.Tuka[strut].Flags = m.Tuka[strut].Flags | kFlagDisplayed;
    // One purlin starts on the strut, one elsewhere; both carry a start joint.
    const int32_t on = AddShownRosu(18, {501000, 100000}, {900000, 100000});
    // The first purlin starts 1000 from the strut's centre, well within half its width of 5250, so
    // it ends on the strut. The second starts 2 m away and has to keep its joint.
    const int32_t off = AddShownRosu(18, {501000, 300000}, {900000, 300000});
    const std::vector<Double> none;
    for (int32_t i : {on, off}) {
        m.Rosu[i].Z1 = m.Rosu[i].Z2 = 120000;
        m.Rosu[i].JointNo1 = AddKanaRec(Model(), 0, 1, 0, none, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    // The joint numbers are read before the deletion, since the field on the purlin is overwritten
    // with -1 and the old number is needed to check that the joint record itself is gone.
    const Integer joint = m.Rosu[on].JointNo1, kept = m.Rosu[off].JointNo1;
    ASSERT_NE(FindKanaRec(Model(), joint), 0);
    h.Start(cOpTuka_Del, kKindStrut);
    h.Click({500000, 100000});
    EXPECT_EQ(m.Tuka[strut].Mark + 0, 1);
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    EXPECT_EQ(m.Tuka.Count(), 0);
    EXPECT_EQ(m.Rosu[on].JointNo1 + 0, -1);
    EXPECT_EQ(FindKanaRec(Model(), joint), 0);
    EXPECT_EQ(m.Rosu[off].JointNo1 + 0, kept);
    EXPECT_NE(FindKanaRec(Model(), kept), 0);
}

}  // namespace roof_input_commands_test
