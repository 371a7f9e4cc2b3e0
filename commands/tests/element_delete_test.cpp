// The element deletion commands played through the command harness on a
// two-storey frame: marking by clicks, candidates and rectangles, and the
// removal with what depends on the removed elements.

#include <gtest/gtest.h>

#include "core/shapes/dimension_lines.h"
#include "model/tables/plan_core_lists.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "commands/selection/element_delete.h"
#include "core/shapes/cad_records.h"
#include "core/operations/step_fields.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/access/member_type_codes.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "platform/canvas.h"
#include "platform/scripted_dialogs_testing.h"
#include "roof/placement/roof_engine.h"
#include "roof/placement/roof_engine_testing.h"
#include "tests/support/harness/command_harness.h"

namespace element_delete_test {

namespace {

// Records which records the command drew again and with which mark.
class TRecordingPlanDrawing : public IModelPlanDrawing {
public:
    struct TDrawn {
        int Base;
        Integer Index;
        bool Marked;
    };
    std::vector<TDrawn> Drawn;

    // The mark is read at the moment of the call, so an entry tells how the record looked when it
    // was drawn, even if it is toggled later. Beams, sills and columns carry it in Mark and the
    // underlay framing in a flag bit; other bases are recorded as unmarked.
    void DrawPlanRecord(int Base, Integer N, TExCanvas&, const TDrawParam&) override {
        const BuildingModel& m = Model();
        bool marked = false;
        if (Base == kBaseBeam) marked = m.Beams[N].Mark == 1;
        else if (Base == kBaseSill) marked = m.Sills[N].Mark == 1;
        else if (Base == kBaseColumn) marked = m.Columns[N].Mark == 1;
        else if (Base == kBaseHagara) marked = (m.Hagara[N].Flags & kFlagMarked) != 0;
        Drawn.push_back({Base, N, marked});
    }
    void DrawPlanWallBrace(Integer, TExCanvas&, const TDrawParam&) override {}
    void DimensionSegments(const TDrawParam&, int32_t, TList_Line3D&) override {}
    TColor DrawColor(int) override { return 0; }
};

// Pixels of the paint box that are not the background: what the command's
// guides left on the canvas (the plan drawing itself is not installed).
int InkedPixels(TCommandHarness& H) {
    TCanvas& c = *H.Box.Canvas();
    // The top left pixel stands for the background, so the count holds as long as no guide is
    // drawn over that corner.
    const TColor background = c.GetPixel(0, 0);
    int n = 0;
    for (int32_t y = 0; y < H.Box.Height(); ++y)
        for (int32_t x = 0; x < H.Box.Width(); ++x) n += c.GetPixel(x, y) != background;
    return n;
}

template <class R>
void Show(R& r) {
    r.Flags = r.Flags | kFlagDisplayed;
}

// Two storeys: levels at 450, 3000 and 5800 mm. Along ろ (y = 3640 mm) a
// 7280 mm beam of 105 x 240 on storey 2 rests on three storey-1 columns
// whose heads stop under it; a through column (通し柱) stands at (7280, 0).
class ElementDeleteTest : public ::testing::Test {
protected:
    // The drawing is registered as a plain pointer to a member of this fixture, so the destructor
    // must withdraw it before the member dies. The roof engine is likewise installed for one test
    // and removed again.
    ElementDeleteTest() {
        SetModelPlanDrawing(&Drawing);
        InstallRoofPlacementEngine();
        H.Core.SetGridDivision(0);
        H.Model->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        // The carrying columns stand at x = 0, 1820 and 3640 mm from storey 1 to 2. Their heads
        // are lowered by 24000, the depth of the beam, so they end at its underside.
        for (int i = 0; i < 3; ++i) Carrying[i] = AddColumn({182000.0 * i, 364000}, 1, 1, 2, -24000);
        Through = AddColumn({364000, 0}, 0, 1, 3, 0);
        TBeamRec b{};
        b.Line = {{0, 364000}, {364000, 364000}};
        b.Width = 10500;
        b.Depth = 24000;
        b.Floor = 2;
        // -1 stands for an end without a joint. The removal of a joint brings the field back to
        // this value.
        b.JointNo1 = b.JointNo2 = -1;
        Beam = AddBeam(*H.Model, b, 0, 0);
        Show(H.Model->Beams[Beam]);
    }
    ~ElementDeleteTest() override {
        RemoveRoofPlacementEngine();
        SetModelPlanDrawing(nullptr);
    }

    int32_t AddColumn(const TPoint2D& P, Byte Type, Byte Lo, Byte Hi, double HeadOffset) {
        TColmRec c{};
        c.Pos = c.RefPoint = P;
        c.Width = c.Depth = 10500;
        c.ColmType = Type;
        c.FloorLo = Lo;
        c.FloorHi = Hi;
        c.Z2 = HeadOffset;
        c.JointNo1 = c.JointNo2 = -1;
        const int32_t k = AddColm(*H.Model, c, false);
        Show(H.Model->Columns[k]);
        return k;
    }
    int32_t AddShownSill(double Y) {
        TSillRec s{};
        s.Width = s.Depth = 10500;
        s.Line = {{0, Y}, {364000, Y}};
        s.JointNo1 = s.JointNo2 = -1;
        const int32_t k = AddSill(*H.Model, s);
        Show(H.Model->Sills[k]);
        return k;
    }
    // References between records use this number, the offset of the table plus the ID of the
    // record. It stays valid when a removal shifts the table index, so tests that delete must take
    // it beforehand.
    Integer BeamId() { return OfsBaseValue(kBaseBeam) + H.Model->Beams[Beam].ID; }
    Integer ColumnId(int32_t I) { return OfsBaseValue(kBaseColumn) + H.Model->Columns[I].ID; }
    // 255 tells that the event was never played, which keeps a missing call apart from a result of
    // the command.
    uint8_t LastResult(uint8_t Event) const {
        const auto calls = H.CallsOf(Event);
        return calls.empty() ? 255 : calls.back().Result;
    }

    TRecordingPlanDrawing Drawing;
    // Declared after the drawing, so the harness is destroyed first and the drawing outlives it.
    TCommandHarness H;
    // These are table indices, valid while no earlier column is removed.
    int32_t Carrying[3] = {};
    int32_t Through = 0;
    int32_t Beam = 0;
};

TEST_F(ElementDeleteTest, AClickMarksABeamInTheSelectionStyleAndASecondClickUnmarksIt) {
    H.Start(cOpBeam_Del);
    H.Click({100000, 364000});
    EXPECT_EQ(H.Model->Beams[Beam].Mark, 1);
    ASSERT_FALSE(Drawing.Drawn.empty());
    EXPECT_EQ(Drawing.Drawn.back().Base, kBaseBeam);
    EXPECT_TRUE(Drawing.Drawn.back().Marked);
    H.Click({100000, 364000});
    EXPECT_EQ(H.Model->Beams[Beam].Mark, 0);
    EXPECT_FALSE(Drawing.Drawn.back().Marked);
    // The toggle draws the beam itself: no whole redraw is asked for.
    EXPECT_EQ(LastResult(ceIndexPicked), crNothing);
    EXPECT_EQ(InkedPixels(H), 0);
}

TEST_F(ElementDeleteTest, ARectangleAcrossTheMiddleOfALongBeamMarksIt) {
    H.Start(cOpBeam_Del);
    // Both ends of the beam lie far outside the 200 x 400 mm box.
    H.Drag({170000, 350000}, {190000, 390000});
    EXPECT_EQ(H.Model->Beams[Beam].Mark, 1);
    EXPECT_TRUE(Drawing.Drawn.back().Marked);
    // A second rectangle marks again, it never unmarks.
    H.Drag({170000, 350000}, {190000, 390000});
    EXPECT_EQ(H.Model->Beams[Beam].Mark, 1);
    // The drag band is gone from the canvas once the button is up, and after the end.
    EXPECT_EQ(InkedPixels(H), 0);
    H.Escape();
    EXPECT_EQ(InkedPixels(H), 0);
}

TEST_F(ElementDeleteTest, TwoSillsWithinThePickDistanceOfferTheCandidateMenu) {
    const int32_t a = AddShownSill(0), b = AddShownSill(1000);  // 10 mm apart
    H.Start(cOpBase_Del);
    // The click lies 5 mm from both sills. With two elements in reach nothing is marked until one
    // is chosen from the menu.
    H.Click({100000, 500});
    ASSERT_EQ(H.Popped.size(), 2u);
    EXPECT_EQ(H.Model->Sills[a].Mark, 0);
    EXPECT_EQ(H.Model->Sills[b].Mark, 0);
    // Candidates carry the table offset plus the ID, not the index, so the same number can be used
    // again for the second pick.
    const Integer second = OfsBaseValue(kBaseSill) + H.Model->Sills[b].ID;
    bool offered = false;
    for (const TCandidate& c : H.Popped) offered |= c.Number == second;
    ASSERT_TRUE(offered);
    H.PickCandidate(second);
    EXPECT_EQ(H.Model->Sills[a].Mark, 0);
    EXPECT_EQ(H.Model->Sills[b].Mark, 1);
    // Chosen again from the menu, the same sill is unmarked.
    H.Click({100000, 500});
    H.PickCandidate(second);
    EXPECT_EQ(H.Model->Sills[b].Mark, 0);
}

TEST_F(ElementDeleteTest, AThroughColumnOfAnotherStoreyCannotBeToggledFromThisOne) {
    // This column reaches from storey 1 to 2, while the through column goes on to 3. Seen from
    // storey 2 the first can still be taken, as its head ends there, but the second cannot.
    const int32_t storeyColumn = AddColumn({0, 0}, 1, 1, 2, 0);
    struct Case {
        const char* Name;
        uint8_t Floor;
        int32_t Column;
        TPoint2D At;
        uint8_t Mark;
    };
    const Case cases[] = {
        {"through column from its own lower storey", 1, Through, {364000, 0}, 1},
        {"through column from the storey above", 2, Through, {364000, 0}, 0},
        {"storey column from the storey above", 2, storeyColumn, {0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        H.ChangeFloor(c.Floor);
        H.Start(cOpColm_Del1);
        H.Click(c.At);
        EXPECT_EQ(H.Model->Columns[c.Column].Mark, c.Mark);
    }
}

TEST_F(ElementDeleteTest, ABeamGoesWithItsReferencesAndTheColumnsUnderItGrowByItsDepth) {
    BuildingModel& m = *H.Model;
    // Taken while the beam exists; after the confirm its index no longer leads to a record.
    const Integer beam = BeamId();
    const Integer joint = AddKanaRec(Model(), beam, 1, 0, {}, 0, 0, 0, 0, 0, 0, 0, 0);
    // The link runs both ways: the joint names the beam as its host and the beam end holds the
    // number of the joint.
    m.Beams[Beam].JointNo1 = joint;
    // The memo, the bolt and the hold-down refer to the beam by its number. Left behind, they
    // would point to an element that no longer exists, so the confirm has to remove them as well.
    m.Lists.BuzaiMemo.Add(TBuzaiMemo{beam, "梁メモ"});
    const Double values[6] = {};
    AddBolt(Model(), NextFreeBoltNo(Model()), beam, 0, 31, values, {100000, 364000});
    THoldDownRec hd{};
    hd.HostID = beam;
    hd.Position = {182000, 364000};
    m.HoldDowns.Append(hd);
    TBuzaiInfoRec before;
    GetMemberInfo(Model(), ColumnId(Carrying[1]), before);
    // The column head stops under the beam: 3000 - 240 = 2760 mm.
    EXPECT_DOUBLE_EQ(before.ZTopE, 276000);

    H.Start(cOpBeam_Del);
    H.Click({100000, 364000});
    H.Confirm();
    EXPECT_EQ(LastResult(ceConfirm), crModelChanged);
    EXPECT_EQ(m.Beams.Count(), 0);
    // Record tables start at 1, so 0 means not found here. The memo list starts at 0 and answers
    // -1 instead.
    EXPECT_EQ(FindKanaRec(Model(), joint), 0);
    EXPECT_EQ(m.Lists.BuzaiMemo.IndexOf(beam), -1);
    EXPECT_EQ(m.Bolts.Count(), 0);
    EXPECT_EQ(m.HoldDowns.Count(), 0);
    // Each column is lengthened by the beam's 240 mm to the storey's level.
    for (int32_t c : Carrying) {
        // Read again after the removal, since the first result is a copy. The head rises from
        // 276000 to 300000, the beam's depth of 24000.
        TBuzaiInfoRec after;
        GetMemberInfo(Model(), ColumnId(c), after);
        EXPECT_DOUBLE_EQ(after.ZTopE, 300000);
        EXPECT_EQ(m.Columns[c].Mark, 0);
    }

    // Nothing is marked any more: the second confirm changes nothing.
    H.Confirm();
    EXPECT_EQ(LastResult(ceConfirm), crNothing);
    EXPECT_EQ(InkedPixels(H), 0);
}

TEST_F(ElementDeleteTest, ATemporaryAxisOnEveryStoreyAsksForItsCopies) {
    for (TModalResult answer : {mrYes, mrNo}) {
        SCOPED_TRACE(answer == mrYes ? "Yes" : "No");
        BuildingModel& m = *H.Model;
        // Both answers run on one fixture, so the axes left by the first round have to go before
        // the three are built again.
        m.AxisLines.Clear();
        for (Byte storey = 1; storey <= 3; ++storey) {
            const int32_t k = AddAxisLine(m, "", storey, 2, 0xFFFFFFFFu, 0, {50000, 100000}, {50000, 300000});
            ASSERT_EQ(k, storey);
        }
        // Drops the messages of the previous round; the check for exactly one question depends on
        // it.
        H.ClearRecords();
        H.ChangeFloor(1);
        H.Start(cOpTmpl_Del);
        H.Click({50000, 200000});
        ASSERT_EQ(m.AxisLines[1].Status, 1);
        // The question comes up inside the confirm, so the answer must be waiting before it.
        ScriptedDialogs().QueueAnswer(answer);
        H.Confirm();
        ASSERT_EQ(H.Messages().size(), 1u);
        EXPECT_EQ(H.Messages()[0], cAskOverlappingAxes);
        EXPECT_EQ(LastResult(ceConfirm), crModelChanged);
        // The click marked the axis of storey 1. Yes takes its two copies along and leaves 0, No
        // removes the marked one and leaves 2.
        EXPECT_EQ(m.AxisLines.Count(), answer == mrYes ? 0 : 2);
    }
}

TEST_F(ElementDeleteTest, ColumnsRemovedWithDependantsJoinTheBeamsThatMetThere) {
    // Two beams framing into the side of the middle column of い become one.
    BuildingModel& m = *H.Model;
    // The beams end at the faces of this column, at 176750 and 187250, so a gap of 10500 lies
    // between them. Joining has to bridge the gap and not merely connect equal end points.
    const int32_t middle = AddColumn({182000, 0}, 1, 1, 2, 0);
    for (int i = 0; i < 2; ++i) {
        TBeamRec b{};
        // Each ends at a face of the 105 mm column.
        b.Line = i == 0 ? TSegment2D{{0, 0}, {182000 - 5250, 0}} : TSegment2D{{182000 + 5250, 0}, {364000, 0}};
        b.Width = 10500;
        b.Depth = 24000;
        b.Floor = 2;
        b.JointNo1 = b.JointNo2 = -1;
        Show(m.Beams[AddBeam(m, b, 0, 0)]);
    }
    const int32_t columns = m.Columns.Count();
    H.Start(cOpColm_Del2);
    H.Click({182000, 0});
    ASSERT_EQ(m.Columns[middle].Mark, 1);
    H.Confirm();
    EXPECT_EQ(LastResult(ceConfirm), crModelChanged);
    EXPECT_EQ(m.Columns.Count(), columns - 1);
    ASSERT_EQ(m.Beams.Count(), 2);  // the long beam of ろ and the joined one
    // The long beam of the fixture keeps index 1 and the joined one follows it. Its length is
    // compared without a sign, because the direction of the result does not matter.
    const TBeamRec joined = m.Beams[2];
    EXPECT_DOUBLE_EQ(std::fabs(joined.Line.P2.X - joined.Line.P1.X), 364000);
    H.Confirm();
    EXPECT_EQ(LastResult(ceConfirm), crNothing);
}

// A ceiling-underlay area of type 10 with one member of each of 野縁 (15),
// 野縁受材 (16) and 吊木 (17).
class CeilingAreaDeleteTest : public ::testing::Test {
protected:
    CeilingAreaDeleteTest() {
        BuildingModel& m = *H.Model;
        m.LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        TPerimeterRec r{};
        r.RegionKind = 10;
        r.Floor = 1;
        const std::vector<TPoint2D> ring{{0, 0}, {200000, 0}, {200000, 200000}, {0, 200000}};
        Area = AddPerimeter(Model(), r, ring, {});
        Show(m.Perimeters[Area]);
        // The members name their area through WallID, built from the area's ID. This link decides
        // which members go with the area.
        const Integer owner = 45000000 + m.Perimeters[Area].ID;
        // The members get the indices 1, 2 and 3 in this order. They lie at y = 10000 times their
        // kind, that is 150000, 160000 and 170000.
        for (Byte kind : {15, 16, 17}) {
            THagaraRec h{};
            h.WallID = owner;
            h.FrameKind = kind;
            h.Flags = kFlagDisplayed;
            h.P1 = {10000, 10000.0 * kind};
            h.P2 = {190000, 10000.0 * kind};
            m.Hagara.Append(h);
        }
    }
    Byte KindAt(int32_t I) { return H.Model->Hagara[I].FrameKind; }
    bool FramingMarked(int32_t I) { return (H.Model->Hagara[I].Flags & kFlagMarked) != 0; }

    TCommandHarness H;
    int32_t Area = 0;
};

TEST_F(CeilingAreaDeleteTest, TheJoistAreaGoesWithItsJoistsAndBearersButNotItsHangers) {
    H.Start(cOpClplSitaji_AreDel_1);
    // The click falls inside the area but far below the members at y = 150000 and up, so they are
    // marked through their area and not by being hit themselves.
    H.Click({100000, 50000});
    BuildingModel& m = *H.Model;
    EXPECT_TRUE((m.Perimeters[Area].Flags & kFlagMarked) != 0);
    EXPECT_TRUE(FramingMarked(1));   // 野縁
    EXPECT_TRUE(FramingMarked(2));   // 野縁受材
    EXPECT_FALSE(FramingMarked(3));  // 吊木
    H.Confirm();
    EXPECT_EQ(H.CallsOf(ceConfirm).back().Result, crModelChanged);
    EXPECT_EQ(m.Perimeters.Count(), 0);
    ASSERT_EQ(m.Hagara.Count(), 1);
    // The table closes up after the removal, so the member that was third is now found at index 1.
    EXPECT_EQ(KindAt(1), 17);
    EXPECT_EQ(InkedPixels(H), 0);
}

// Marking the area spreads to its members, so unmarking has to spread too. A member left marked
// would still be deleted by the confirm, which is shown here to change nothing.
TEST_F(CeilingAreaDeleteTest, APickOfTheAreaAgainUnmarksItsMembersToo) {
    H.Start(cOpClplSitaji_AreDel_1);
    H.Click({100000, 50000});
    H.Click({100000, 50000});
    EXPECT_FALSE((H.Model->Perimeters[1].Flags & kFlagMarked) != 0);
    for (int32_t i = 1; i <= 3; ++i) EXPECT_FALSE(FramingMarked(i));
    H.Confirm();
    EXPECT_EQ(H.CallsOf(ceConfirm).back().Result, crNothing);
    EXPECT_EQ(H.Model->Hagara.Count(), 3);
}

TEST_F(CeilingAreaDeleteTest, ARectangleOfSingleUnderlayMembersSkipsNone) {
    H.Start(cOpClplSitaji_OneDel);
    // In this operation the members are taken one by one and not through the area, so the third
    // kind is included and the area itself stays.
    H.Drag({0, 140000}, {200000, 175000});  // around 野縁 (150000) and 野縁受材 (160000), and 吊木 (170000)
    EXPECT_TRUE(FramingMarked(1));
    EXPECT_TRUE(FramingMarked(2));
    EXPECT_TRUE(FramingMarked(3));
    H.Confirm();
    EXPECT_EQ(H.Model->Hagara.Count(), 0);
    EXPECT_EQ(H.Model->Perimeters.Count(), 1);
}

TEST(WallInsulationAutoTest, TheConfirmSaysItIsNotAvailableAndKeepsTheMarks) {
    TCommandHarness h;
    TPerimeterRec r{};
    r.RegionKind = 1;
    r.Floor = 1;
    const std::vector<TPoint2D> ring{{0, 0}, {100000, 0}, {100000, 100000}, {0, 100000}};
    Show(h.Model->Perimeters[AddPerimeter(Model(), r, ring, {})]);
    h.Start(cOpWallGoDan_Auto);
    // The box covers one corner of the area, which is enough to mark it.
    h.Drag({-5000, -5000}, {5000, 5000});
    ASSERT_TRUE((h.Model->Perimeters[1].Flags & kFlagMarked) != 0);
    // Clears what start and drag recorded, so the message checked below can come from the confirm
    // alone.
    h.ClearRecords();
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crNothing);
    EXPECT_EQ(h.Messages(), std::vector<std::string>{cCommandNotAvailableMessage});
    EXPECT_EQ(h.Model->Perimeters.Count(), 1);
    EXPECT_TRUE((h.Model->Perimeters[1].Flags & kFlagMarked) != 0);
}

TEST(ElementDeleteEntryTest, TheObjectSelectionCallsTheConfirmOncePerFamily) {
    // Marks set as the object selection command sets them, then event 4
    // with a step state of its own for each family.
    TCommandHarness h;
    h.Model->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    TSillRec s{};
    s.Width = s.Depth = 10500;
    s.Line = {{0, 0}, {182000, 0}};
    s.JointNo1 = s.JointNo2 = -1;
    const int32_t sill = AddSill(Model(), s);
    // The mark is set directly, without start or click, so the confirm has to work from the marks
    // in the model and not from something remembered while picking.
    h.Model->Sills[sill].Mark = 1;
    TSillRec p = s;
    p.Line = {{0, 91000}, {182000, 91000}};
    AddSleeper(Model(), p, 0, 0);
    TInpVar step{nullptr, nullptr};
    uint8_t shown = 0;
    // Each call looks at the table of its own operation. The first removes the marked sill and the
    // second finds no marked sleeper, so it reports no change and the sleeper stays.
    EXPECT_EQ(Cmd_ElementDelete(h.Core, &h.Box, ceConfirm, 0, cOpBase_Del, 1, step, shown), crModelChanged);
    EXPECT_EQ(Cmd_ElementDelete(h.Core, &h.Box, ceConfirm, 0, cOpPull_Del, 1, step, shown), crNothing);
    EXPECT_EQ(h.Model->Sills.Count(), 0);
    EXPECT_EQ(h.Model->Sleepers.Count(), 1);
}

}  // namespace

namespace {

TEST(TempGridDeleteTest, ACopyOnAnotherStoreyIsAskedForAndKeptOnNo) {
    for (TModalResult answer : {mrYes, mrNo}) {
        SCOPED_TRACE(answer == mrYes ? "Yes" : "No");
        // The scripted dialogs outlive the harness of a round, so an answer left over from the
        // previous one has to be dropped here.
        ScriptedDialogs().Reset();
        TCommandHarness h;
        for (Byte storey : {1, 2}) {
            TTempGridRec g{};
            // The points lie at 50010 and 50020. The click at 50000 is near both, yet the test
            // expects the question on the confirm and no menu.
            g.Pos = {50000, 50000 + storey * 10.0};  // 0.1 mm apart: the same point
            const int32_t k = AddTempGrid(Model(), g);
            Show(h.Model->TempGrids[k]);
        }
        h.Start(cOpGrid_Del);
        h.Click({50000, 50000});
        ScriptedDialogs().QueueAnswer(answer);
        h.Confirm();
        EXPECT_EQ(h.Messages(), std::vector<std::string>{cAskOverlappingTempGrid});
        EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
        // Yes removes the copy with the marked point, No removes the marked point alone.
        EXPECT_EQ(h.Model->TempGrids.Count(), answer == mrYes ? 0 : 1);
    }
}

TEST(CanopyDeleteTest, ARectangleMarksOnlyCanopiesWhoseSubTypeIsAMultipleOfTen) {
    TCommandHarness h;
    for (Byte sub : {10, 11, 20}) {
        TCanopyRec c{};
        c.Attr12 = 1;
        c.Attr13 = sub;
        c.Flags = kFlagDisplayed;
        // The canopies lie at y = 10000, 11000 and 20000, and the box reaches from 0 to 30000
        // across all three. Position therefore plays no part in which are marked; the sub-type
        // decides.
        c.P1 = {0, sub * 1000.0};
        c.P2 = {100000, sub * 1000.0};
        h.Model->Canopies.Append(c);
    }
    h.Start(cOpHisashi_Del);
    h.Drag({50000, 0}, {60000, 30000});
    EXPECT_TRUE((h.Model->Canopies[1].Flags & kFlagMarked) != 0);
    EXPECT_FALSE((h.Model->Canopies[2].Flags & kFlagMarked) != 0);
    EXPECT_TRUE((h.Model->Canopies[3].Flags & kFlagMarked) != 0);
    h.Confirm();
    ASSERT_EQ(h.Model->Canopies.Count(), 1);
    EXPECT_EQ(h.Model->Canopies[1].Attr13, 11);
    EXPECT_EQ(InkedPixels(h), 0);
}

TEST(ThroughBraceDeleteTest, AClickTakesOnlyLinesOfTheOperationsKind) {
    TCommandHarness h;
    // Both lines have the same end points and differ in Kind alone. The operation passes over kind
    // 0, so the click is not ambiguous and marks the second record at once.
    for (Byte kind : {0, 1}) {
        TNukiInfoRec r{};
        r.Level = 1;
        r.Kind = kind;
        r.Flags = kFlagDisplayed;
        r.P1 = {0, 0};
        r.P2 = {100000, 0};
        h.Model->NukiInfo.Append(r);
    }
    h.Start(cOpBord_Del);
    h.Click({50000, 0});
    EXPECT_FALSE((h.Model->NukiInfo[1].Flags & kFlagMarked) != 0);
    EXPECT_TRUE((h.Model->NukiInfo[2].Flags & kFlagMarked) != 0);
    h.Confirm();
    ASSERT_EQ(h.Model->NukiInfo.Count(), 1);
    EXPECT_EQ(h.Model->NukiInfo[1].Kind, 0);
}

// Dimension lines: only drawn ones are found; a click marks and unmarks the
// nearest, confirming removes the marked one and keeps the other.
TEST(DimensionDeleteTest, TheNearestDrawnLineIsMarkedAndRemoved) {
    TCommandHarness h;
    // The list is shared between tests and not renewed with the harness, so it is emptied here and
    // again at the end.
    TList_Dimensions& dims = *PlanCoreLists().Dimensions;
    dims.Clear();
    for (double y : {0.0, 100000.0, 50000.0}) {
        TDimensionInit d;
        d.Layers = -1;
        d.P1 = {0, y};
        d.P2 = {200000, y};
        d.P3 = {0, y + 10000};
        // A number of its own keeps every line out of the others' groups, so the marks can be
        // followed one by one.
        d.Number = dims.NextNumber();
        dims.Add(d);
    }
    dims.GetItem(0)->Flags |= cDimDrawnFlag;
    dims.GetItem(1)->Flags |= cDimDrawnFlag;  // the third is not drawn: never found
    h.Start(cOpDtld_Del);
    EXPECT_TRUE(h.Messages().empty());
    // The click is 10 mm below the line at y = 100000, which is the nearest one that counts as
    // drawn.
    h.Click({100000, 99000});
    EXPECT_EQ(dims.GetItem(1)->Mark, 1);
    h.Click({100000, 99000});
    EXPECT_EQ(dims.GetItem(1)->Mark, 0);
    // The third line is only 10 mm away from this click. It stays unmarked because its drawn flag
    // is missing.
    h.Click({100000, 51000});
    EXPECT_EQ(dims.GetItem(2)->Mark, 0);
    // The line was unmarked by the second click, so it has to be marked again before the confirm.
    h.Click({100000, 99000});
    h.Confirm();
    ASSERT_EQ(dims.Count(), 2);
    EXPECT_DOUBLE_EQ(dims.GetItem(0)->P1.Y, 0);
    // The undrawn line moves up from index 2 to 1 once the one between them is gone.
    EXPECT_DOUBLE_EQ(dims.GetItem(1)->P1.Y, 50000);
    dims.Clear();
}

}  // namespace

namespace {

TEST(AnnotationShapeDeleteTest, TheFirstItemOfTheListIsFoundAndToggled) {
    TCommandHarness h;
    // These object lists count from 0, unlike the record tables, which count from 1. Index 0 is a
    // valid find and must not be read as nothing found.
    auto& shapes = h.Model->Lists.HojoData;
    // Index 0 a line, index 1 a rectangle over the same points.
    for (Byte kind : {0, 1}) {
        // The second argument is the figure type, 0 for the line and 1 for the rectangle. Both get
        // the same two points, so the type alone can tell them apart.
        const int32_t i = shapes.Add(-1, kind, 0, 1, 0, -1, 0, 0, 1, {0, 0}, {100000, 0}, 0, 0, 0, 0, 0);
        shapes.GetItem(i).Flags |= kFlagDisplayed;
    }
    h.Start(cOpHojoLine_Del);
    h.Click({50000, 0});
    EXPECT_EQ(shapes.GetItem(0).Mark, 1);
    EXPECT_EQ(shapes.GetItem(1).Mark, 0);
    h.Click({50000, 0});
    // The toggle ends unmarked, so the mark seen after the drag comes from the drag itself.
    EXPECT_EQ(shapes.GetItem(0).Mark, 0);
    // A rectangle round both takes the lines only.
    h.Drag({-5000, -5000}, {105000, 5000});
    EXPECT_EQ(shapes.GetItem(0).Mark, 1);
    EXPECT_EQ(shapes.GetItem(1).Mark, 0);
    h.Confirm();
    ASSERT_EQ(shapes.Count(), 1);
    EXPECT_EQ(shapes.GetItem(0).FigType, 1);
}

}  // namespace

namespace {

TEST(FoundationItemDeleteTest, AClickOnTheFirstItemOfTheListTogglesIt) {
    TCommandHarness h;
    auto& items = h.Model->Lists.Kiso;
    for (double y : {0.0, 100000.0}) {
        TKiso k;
        // The ID starts at 1 while the index starts at 0, so the first item has ID 1 at index 0.
        k.ID = items.Count() + 1;
        k.StemWidth = 15000;
        k.StartX = 0;
        k.EndX = 200000;
        k.StartY = k.EndY = y;
        k.Flags = kFlagDisplayed;
        items.Add(k);
    }
    h.Start(cOpKiso_Del);
    h.Click({100000, 0});
    EXPECT_TRUE((items.GetItem(0).Flags & kFlagMarked) != 0);
    EXPECT_FALSE((items.GetItem(1).Flags & kFlagMarked) != 0);
    // The box crosses the second item in the middle and holds neither of its ends.
    h.Drag({50000, 90000}, {60000, 110000});
    EXPECT_TRUE((items.GetItem(1).Flags & kFlagMarked) != 0);
    // A second click takes the mark off the first item, so the confirm removes the one marked by
    // the rectangle and keeps this one.
    h.Click({100000, 0});
    h.Confirm();
    ASSERT_EQ(items.Count(), 1);
    EXPECT_DOUBLE_EQ(items.GetItem(0).StartY, 0);
}

}  // namespace

namespace {

// One storey-1 column at (1820, 0) under the level of storey 2.
class ColumnDeleteTest : public ::testing::Test {
protected:
    ColumnDeleteTest() {
        H.Model->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        Column = AddColumn({182000, 0}, 1);
    }
    // The columns run from storey 1 to 2 and differ in place and type. The type lets a test add
    // reinforcement columns, which it passes as 12.
    int32_t AddColumn(const TPoint2D& P, Byte Type) {
        TColmRec c{};
        c.Pos = c.RefPoint = P;
        c.Width = c.Depth = 10500;
        c.ColmType = Type;
        c.FloorLo = 1;
        c.FloorHi = 2;
        c.JointNo1 = c.JointNo2 = -1;
        const int32_t k = AddColm(*H.Model, c, false);
        Show(H.Model->Columns[k]);
        return k;
    }
    Integer IdOf(int32_t I) { return OfsBaseValue(kBaseColumn) + H.Model->Columns[I].ID; }

    TCommandHarness H;
    int32_t Column = 0;
};

TEST_F(ColumnDeleteTest, ABeamEndingInTheColumnLosesItsEndJoint) {
    BuildingModel& m = *H.Model;
    TBeamRec b{};
    b.Line = b.Line2 = {{0, 0}, {182000, 0}};
    b.Width = 10500;
    b.Depth = 24000;
    b.Floor = 2;
    b.JointNo1 = -1;
    const int32_t beam = AddBeam(m, b, 0, 0);
    // The joint belongs to the column, while the beam end holds its number. Removing the column
    // removes the joint, so the beam has to be told as well or it would keep a number that leads
    // nowhere.
    const Integer joint = AddKanaRec(Model(), IdOf(Column), 1, 0, {}, 0, 0, 0, 0, 0, 0, 0, 0);
    m.Beams[beam].JointNo2 = joint;
    H.Start(cOpColm_Del1);
    H.Click({182000, 0});
    H.Confirm();
    EXPECT_EQ(H.CallsOf(ceConfirm).back().Result, crModelChanged);
    EXPECT_EQ(m.Columns.Count(), 0);
    ASSERT_EQ(m.Beams.Count(), 1);
    // The beam itself survives; its end goes back to -1, the value for no joint.
    EXPECT_EQ(+m.Beams[1].JointNo2, -1);
    EXPECT_EQ(FindKanaRec(Model(), joint), 0);
}

TEST_F(ColumnDeleteTest, AReinforcementColumnBoltedToTheColumnGoesWithIt) {
    BuildingModel& m = *H.Model;
    // It stands 105 mm to the right, one column width, so the two columns touch at x = 187250,
    // where the bolt is placed.
    const int32_t reinforcing = AddColumn({182000 + 10500, 0}, 12);
    // Same type but without a bolt. It shows that the bolt, and not the type, makes a
    // reinforcement column go along.
    const int32_t alone = AddColumn({0, 0}, 12);
    const Double values[6] = {};
    const Integer number = NextFreeBoltNo(Model());
    // The two records share one bolt number and name one column each. This common number is the
    // link the confirm follows from the deleted column to the reinforcing one.
    AddBolt(Model(), number, IdOf(reinforcing), 0, 63, values, {182000 + 5250, 0});
    AddBolt(Model(), number, IdOf(Column), 0, 63, values, {182000 + 5250, 0});
    // Taken before the confirm, because the column moves from index 3 to 1 when the two before it
    // are removed.
    const Integer aloneId = IdOf(alone);
    H.Start(cOpColm_Del1);
    H.Click({182000, 0});
    ASSERT_EQ(m.Columns[reinforcing].Mark, 0);  // marked only on the confirm
    H.Confirm();
    ASSERT_EQ(m.Columns.Count(), 1);
    EXPECT_EQ(IdOf(1), aloneId);
}

}  // namespace

namespace {

// A rectangle over one shown element of each member family, with no plan
// drawing installed (a plan editor without its drawing, as another program
// runs the commands): the element is marked and the confirm removes it.
struct TRectangleDeleteCase {
    TOpeType Op;
    const char* What;
    // Plain function pointers suffice, since the lambdas in the table capture nothing and convert
    // to them. Everything they need comes in through the model.
    void (*Add)(BuildingModel&);
    int32_t (*Count)(const BuildingModel&);
};

void AddPlainColumn(BuildingModel& M, Byte Type) {
    TColmRec c{};
    c.Pos = c.RefPoint = {50000, 0};
    c.Width = c.Depth = 10500;
    c.ColmType = Type;
    c.FloorLo = 1;
    c.FloorHi = 2;
    c.JointNo1 = c.JointNo2 = -1;
    Show(M.Columns[AddColm(M, c, false)]);
}

// Sills and sleepers share this record type, so one helper serves both cases; the append function
// chosen by the case decides the table.
TSillRec LineAlongX() {
    TSillRec s{};
    s.Width = s.Depth = 10500;
    s.Line = {{0, 0}, {100000, 0}};
    s.JointNo1 = s.JointNo2 = -1;
    return s;
}

// The elements cross or stand at x = 50000, y = 0, so one box from 40000 to 60000 fits every row.
// A new row has to keep to that place.
const TRectangleDeleteCase kRectangleDeleteCases[] = {
    {cOpColm_Del1, "柱", [](BuildingModel& M) { AddPlainColumn(M, 1); },
     [](const BuildingModel& M) { return M.Columns.Count(); }},
    {cOpColm_Del2, "柱[連動削除]", [](BuildingModel& M) { AddPlainColumn(M, 1); },
     [](const BuildingModel& M) { return M.Columns.Count(); }},
    {cOpHokyoColm_Del, "補強柱", [](BuildingModel& M) { AddPlainColumn(M, kColmTypeHokyo); },
     [](const BuildingModel& M) { return M.Columns.Count(); }},
    {cOpBeam_Del, "梁",
     [](BuildingModel& M) {
         TBeamRec b{};
         b.Line = {{0, 0}, {100000, 0}};
         b.Width = 10500;
         b.Depth = 24000;
         b.Floor = 1;
         b.JointNo1 = b.JointNo2 = -1;
         Show(M.Beams[AddBeam(M, b, 0, 0)]);
     },
     [](const BuildingModel& M) { return M.Beams.Count(); }},
    {cOpBase_Del, "土台", [](BuildingModel& M) { Show(M.Sills[AddSill(M, LineAlongX())]); },
     [](const BuildingModel& M) { return M.Sills.Count(); }},
    {cOpPull_Del, "大引き", [](BuildingModel& M) { Show(M.Sleepers[AddSleeper(M, LineAlongX(), 0, 0)]); },
     [](const BuildingModel& M) { return M.Sleepers.Count(); }},
    {cOpWall_Del, "壁",
     [](BuildingModel& M) {
         TWallRec w{};
         w.Thickness = 10500;
         w.FloorLo = 1;
         w.FloorHi = 2;
         w.P1 = {0, 0};
         w.P2 = {100000, 0};
         Show(M.Walls[AddWall(M, w, 0, true, {})]);
     },
     [](const BuildingModel& M) { return M.Walls.Count(); }},
};

TEST(RectangleDeleteWithoutPlanDrawingTest, EachFamilyIsMarkedAndRemoved) {
    // A beam's removal settles the roof above it.
    InstallRoofPlacementEngine();
    for (const TRectangleDeleteCase& c : kRectangleDeleteCases) {
        SCOPED_TRACE(c.What);
        // A new model for each case, so the counts of 1 before and 0 after concern the one element
        // just added.
        TCommandHarness h;
        // Checks the condition the test is about. It holds only if fixtures that install a drawing
        // have withdrawn it again.
        ASSERT_EQ(ModelPlanDrawing(), nullptr);
        c.Add(*h.Model);
        ASSERT_EQ(c.Count(*h.Model), 1);
        h.Start(c.Op);
        h.Drag({40000, -10000}, {60000, 10000});
        h.Confirm();
        const std::vector<THarnessCall> confirms = h.CallsOf(ceConfirm);
        // Calling back() on an empty vector is undefined, so the list is checked before its last
        // result is read.
        ASSERT_FALSE(confirms.empty());
        EXPECT_EQ(confirms.back().Result, crModelChanged);
        EXPECT_EQ(c.Count(*h.Model), 0);
    }
    RemoveRoofPlacementEngine();
}

TEST(UnderlayDeleteTest, OnlyUnderlaysShownOnTheStoreyArePickedAndTheBoxMarksByExtent) {
    TCommandHarness h;
    auto add = [&](Integer Storeys, double X0, double X1) {
        auto f = std::make_unique<TDXFData>();
        // -1 sets all bits, so the underlay belongs to every drawing pattern and the storey is
        // left as the deciding condition.
        f->PatternSet = -1;
        f->ShownStoreys = Storeys;
        f->Flags = kFlagDisplayed;
        // The record is created empty and then filled through a reference. The line is a diagonal
        // from (X0, 0) to (X1, 100000), so its extent is a real box and not a flat one.
        const int32_t k = f->Entities->Add();
        TCadRec& r = f->Entities->RecordAt(k);
        r.Kind = cCadLine;
        r.SetDouble(cCadX1, X0);
        r.SetDouble(cCadY1, 0);
        r.SetDouble(cCadX2, X1);
        r.SetDouble(cCadY2, 100000);
        h.Model->Lists.DXFData.Add(std::move(f));
    };
    add(1 << 1, 0, 100000);       // storey 1
    add(1 << 2, 0, 100000);       // storey 2, over the same place
    add(1 << 1, 200000, 300000);  // storey 1, to the right
    auto marked = [&](int32_t I) { return (h.Model->Lists.DXFData.GetItem(I).Flags & kFlagMarked) != 0; };
    h.Start(cOpDxf_Del);
    // This point lies on the diagonals of both the first and the second underlay. No menu comes
    // up, as the second is not shown on this storey.
    h.Click({50000, 50000});
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(1));
    h.Drag({250000, 50000}, {260000, 60000});  // inside the third one's extent
    EXPECT_TRUE(marked(2));
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    ASSERT_EQ(h.Model->Lists.DXFData.Count(), 1);
    // The first and the third are gone. The one left is the underlay of storey 2, although it lay
    // under the click.
    EXPECT_EQ(h.Model->Lists.DXFData.GetItem(0).ShownStoreys, 1 << 2);
}

}  // namespace

namespace {

TEST(AxisPositionDeleteTest, OnlyTemporaryAxisPositionsAreToggled) {
    TCommandHarness h;
    BuildingModel& m = *h.Model;
    auto add = [&](double X, Byte Temporary) {
        const int32_t k = m.AxisPosX.Append();
        m.AxisPosX[k].Coord = X;
        // A value other than 0 makes the axis temporary, which is the property the command goes
        // by.
        m.AxisPosX[k].NoNaming = Temporary;
        m.AxisPosX[k].Flags = kFlagDisplayed;
        return k;
    };
    // The declarations are carried out from left to right, so the regular axis gets index 1 and
    // the temporary one index 2.
    const int32_t regular = add(0, 0), temporary = add(500, 1);
    h.Start(cOpTmpl_Del);
    h.Click({0, 50000});  // on the regular axis, 5 mm from the temporary one
    EXPECT_EQ(m.AxisPosX[regular].Status, 0);
    EXPECT_EQ(m.AxisPosX[temporary].Status, 1);
    // The box adds marks and does not toggle them, so the temporary axis stays marked from the
    // click and is removed by the confirm.
    h.Drag({-1000, 40000}, {1000, 60000});  // a box round both lines
    EXPECT_EQ(m.AxisPosX[regular].Status, 0);
    h.Confirm();
    ASSERT_EQ(m.AxisPosX.Count(), 1);
    EXPECT_DOUBLE_EQ(+m.AxisPosX[1].Coord, 0);
}

}  // namespace

namespace {

// A floor piece (kind 0) over 1 m square and a wall piece (kind 3) standing
// along its lower edge.
template <class Piece>
void AddFloorAndWallPieces(TModelObjectList<Piece>& List) {
    Piece floor;
    floor.PieceKind = 0;
    floor.Storey = 1;
    floor.Flags = kFlagDisplayed;
    // The ring is closed: the first point is repeated as the fifth.
    floor.Outline = {{0, 0, 0}, {100000, 0, 0}, {100000, 100000, 0}, {0, 100000, 0}, {0, 0, 0}};
    List.Add(floor);
    // Copying keeps the storey and the displayed flag, so kind and outline are the only
    // differences. The wall piece stands on the edge y = 0 and seen from above is no more than a
    // line.
    Piece wall = floor;
    wall.PieceKind = 3;
    wall.Outline = {{0, 0, 0}, {100000, 0, 0}, {100000, 0, 250000}, {0, 0, 250000}, {0, 0, 0}};
    List.Add(wall);
}

TEST(PieceDeleteTest, FloorAndWallPiecesAreTakenOnlyByTheirOwnOperation) {
    TCommandHarness h;
    auto& nets = h.Model->Lists.DanNet;
    auto& boards = h.Model->Lists.Gohan;
    AddFloorAndWallPieces(nets);
    AddFloorAndWallPieces(boards);
    // A generic lambda, because the two lists hold different piece types.
    auto marked = [](const auto& Piece) { return (Piece.Flags & kFlagMarked) != 0; };

    h.Start(cOpFlplDanNet_Del);
    // The middle of the floor piece, 50000 away from the wall piece.
    h.Click({50000, 50000});
    EXPECT_TRUE(marked(nets.GetItem(0)));  // index 0 counts as found
    EXPECT_FALSE(marked(nets.GetItem(1)));
    h.Confirm();
    ASSERT_EQ(nets.Count(), 1);
    EXPECT_EQ(nets.GetItem(0).PieceKind, 3);

    h.Start(cOpWallGohan_Del);
    // The box surrounds both boards, so the place cannot separate them. The wall operation takes
    // kind 3 and leaves kind 0.
    h.Drag({-5000, -5000}, {105000, 105000});  // round both boards
    EXPECT_FALSE(marked(boards.GetItem(0)));
    EXPECT_TRUE(marked(boards.GetItem(1)));
    h.Confirm();
    ASSERT_EQ(boards.Count(), 1);
    EXPECT_EQ(boards.GetItem(0).PieceKind, 0);
}

}  // namespace

namespace {

TEST(LoadAdjustmentDeleteTest, PointsLinesAndAreasAreMarkedAndRemoved) {
    TCommandHarness h;
    auto& lists = h.Model->Lists;
    lists.AdjstPos.Add(TAdjstPos{0, kFlagDisplayed, {10000, 10000}, 5});
    lists.AdjstPos.Add(TAdjstPos{0, kFlagDisplayed, {90000, 10000}, 5});
    lists.AdjstLine.Add(TAdjstLine{0, kFlagDisplayed, {{0, 50000}, {100000, 50000}}, 5});
    TAdjstFace face;
    face.Flags = kFlagDisplayed;
    // Four vertices without a closing one, unlike the outlines that repeat their first point.
    face.VertexCount = 4;
    face.Vertices[0] = {200000, 0};
    face.Vertices[1] = {300000, 0};
    face.Vertices[2] = {300000, 100000};
    face.Vertices[3] = {200000, 100000};
    lists.AdjstFace.Add(face);

    h.Start(cOpAdjstPos_Del);
    h.Click({10000, 10500});  // 5 mm from the first point
    EXPECT_EQ(lists.AdjstPos.GetItem(0).Flags & kFlagMarked, kFlagMarked);
    h.Confirm();
    ASSERT_EQ(lists.AdjstPos.Count(), 1);
    EXPECT_DOUBLE_EQ(lists.AdjstPos.GetItem(0).Pos.X, 90000);

    h.Start(cOpAdjstLine_Del);
    // One end inside the box is enough to take the line; its other end lies at x = 100000, far
    // outside.
    h.Drag({-5000, 45000}, {5000, 55000});  // round its start
    h.Confirm();
    EXPECT_EQ(lists.AdjstLine.Count(), 0);

    h.Start(cOpAdjstFace_Del);
    // The centre of the area, away from its edges, so an area is picked by its inside.
    h.Click({250000, 50000});
    h.Confirm();
    EXPECT_EQ(lists.AdjstFace.Count(), 0);
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
}

}  // namespace

namespace {

TEST(TextDeleteTest, PlanTextsAreTakenAtTheirPositionAndSectionTextsNever) {
    TCommandHarness h;
    auto add = [&](double X, Byte Window) {
        TAnnotationRec a{};
        a.Attr5 = -1;  // every drawing pattern
        // -1 sets every pattern bit, so the pattern cannot be the reason why a text is passed
        // over.
        a.Attr9 = Window;
        a.Attr10 = 1;
        a.Flags = kFlagDisplayed;
        a.P2 = {X, 0};
        return h.Model->Annotations.Append(a);
    };
    // The second text and the section text share the position 100000, 0 and differ in Attr9 alone,
    // 0 for the plan and 1 for the section.
    const int32_t first = add(0, 0), second = add(100000, 0), section = add(100000, 1);
    h.Start(cOpMoji_Del);
    h.Click({500, 0});
    EXPECT_EQ(h.Model->Annotations[first].Mark, 1);
    // Both texts at x = 100000 lie within this box, yet just the plan text may be marked.
    h.Drag({90000, -5000}, {110000, 5000});
    EXPECT_EQ(h.Model->Annotations[second].Mark, 1);
    EXPECT_EQ(h.Model->Annotations[section].Mark, 0);
    h.Confirm();
    ASSERT_EQ(h.Model->Annotations.Count(), 1);
    // The two plan texts are gone and the table has closed up, so the section text is now found at
    // index 1.
    EXPECT_EQ(h.Model->Annotations[1].Attr9, 1);
}

}  // namespace

}  // namespace element_delete_test
