// Commands run on a building handed to the editor while another document is
// open: they read and change the building they were handed, and the open one
// gets nothing.

#include <gtest/gtest.h>

#include <string>

#include "core/operations/editor_services.h"
#include "core/panels/panel_member_values.h"
#include "drawing/params/draw_params.h"
#include "editor/view/drawing_pattern_sets.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace {

// Sets up two buildings: the harness's own model as the open document, and Handed, which the core
// is given to work on. Tests put similar records into both, so a command that reaches for the
// wrong one shows up in either.
class HandedBuildingTest : public ::testing::Test {
protected:
    HandedBuildingTest() {
        H.Core.SetGridDivision(0);
        // The rectangle takes in the points the tests click and drag to, the furthest being
        // 600000, 350000.
        H.Box.ZoomToWorldRect(false, -200000, -200000, 600000, 400000);
        H.Core.SetBuilding(&Handed);
        // Reported after the building is handed over, so that the repaint counts for Handed.
        H.Core.PlanRepainted();
    }
    // Takes the pointer back from the core while both the harness and Handed still exist.
    ~HandedBuildingTest() override { H.Core.SetBuilding(nullptr); }

    BuildingModel& Open() { return *H.Model; }

    // A plain text on storey 1 in the current pattern, added to B and shown
    // as the plan would have drawn it (picks take drawn texts only).
    static int32_t AddText(BuildingModel& B, const TPoint2D& At, const char* Text) {
        TAnnotationRec r{};
        r.Attr5 = 1 << 2;
        r.Attr10 = 1;
        r.Attr20 = 3;
        r.Attr24 = 2;
        r.Attr25 = 2;
        r.Attr307 = -1;
        r.P1 = At;
        r.P2 = At;
        // The second corner lies 10000 to the right and 10000 lower in Y: a text at 100000, 100000
        // gets 110000, 90000.
        r.P3 = {At.X + 10000, At.Y - 10000};
        const int32_t i = AddAnnotation(B, r, Text, "");
        // The shown flag is added to a copy that is then stored back, because the record is first
        // created by AddAnnotation and the flag is set on the finished entry.
        TAnnotationRec shown = B.Annotations[i];
        shown.Flags |= 1024;
        B.Annotations[i] = shown;
        return i;
    }

    // Two shown roof panels of one face, "4" and one not numbered yet.
    static void AddRoofPanels(BuildingModel& B) {
        // Two squares with sides of 91000 that share the edge at x = 91000. The centre of the
        // second is 91000 + 45500 = 136500, 45500, which is where the numbering test clicks.
        for (const double x : {0.0, 91000.0}) {
            TRoplRec r{};
            r.Kind = 48;
            r.Floor = 1;
            r.FaceNo = 1;
            r.Name.set(x == 0 ? "4" : "");
            const TPoint2D ring[5] = {{x, 0}, {x + 91000, 0}, {x + 91000, 91000}, {x, 91000}, {x, 0}};
            r.Flags = kFlagDisplayed;
            r.PointCount = 4;
            // The ring is stored closed: five points with the first repeated at the end, although
            // PointCount is 4.
            for (size_t j = 0; j < 5; ++j) r.Outline.set(j, ring[j]);
            B.Ropl.Append(r);
        }
    }

    // Two in-line beams on storey 2 meeting at x = 2000 mm, the first female
    // at its end, the second male at its start; the joint numbers.
    static std::pair<Integer, Integer> AddSplice(BuildingModel& B) {
        // The calls below work on the program's current model, so B takes that place for a while.
        // The previous model is put back before returning, or the next command would run on the
        // wrong one.
        BuildingModel* prev = SetModel(&B);
        int32_t k[2] = {};
        for (int i = 0; i < 2; ++i) {
            TBeamRec b{};
            b.Width = 12000;
            b.Depth = 24000;
            b.Floor = 2;
            b.Line = {{200000.0 * i, 0}, {200000.0 * (i + 1), 0}};
            k[i] = AddBeam(B, b, 0, 0);
            TBeamRec r = B.Beams[k[i]];
            r.Flags = r.Flags | kFlagDisplayed;
            // Both ends start without a joint. The lambda further down then fills in just the end
            // where the two beams meet.
            r.JointNo1 = r.JointNo2 = -1;
            B.Beams[k[i]] = r;
        }
        const auto id = [](int32_t K) {
            TBuzaiInfoRec r{};
            FillMemberInfo(Model(), 2 * 1000000 + K, r);
            // The member is addressed by one combined number, so K = 1 becomes 2000001. The OfsID
            // found this way is what a joint stores as its partner.
            return r.OfsID;
        };
        const auto joint = [&](int32_t K, bool End, Integer Partner, Byte Code) {
            const Integer no = AddKanaRec(Model(), Partner, Code, 0, {}, 0, 0, 0, 0, 0, 0, 0, 0);
            // AddKanaRec returns the joint's number, not its place in the table. The sub-entries
            // need the place, the beam stores the number.
            const Integer at = FindKanaRec(Model(), no);
            for (int i = 0; i < 2; ++i) AddKanaSubEntry(Model(), at, 2, 0);
            TBeamRec r = B.Beams[K];
            (End ? r.JointNo2 : r.JointNo1) = no;
            B.Beams[K] = r;
            return no;
        };
        // Both beams must already exist here, since each joint names the other beam as its
        // partner.
        const Integer a = joint(k[0], true, id(k[1]), 39);
        const Integer b = joint(k[1], false, id(k[0]), 38);
        SetModel(prev);
        return {a, b};
    }
    // A shown ridge across the plan on storey 1.
    static void AddRidge(BuildingModel& B) {
        TRosuRec r{};
        r.Kind = 17;
        r.Floor = 1;
        r.Width = r.Depth = 10500;
        r.Z1 = r.Z2 = 500000;
        r.P1 = {100000, 300000};
        r.P2 = {900000, 300000};
        const int32_t i = AddRosu(B, r, false);
        B.Rosu[i].Flags = B.Rosu[i].Flags | kFlagDisplayed;
    }
    // A joint is looked up by number in the current model, so B is made current for the lookup and
    // the former model restored afterwards.
    static Byte CodeOf(BuildingModel& B, Integer No) {
        BuildingModel* prev = SetModel(&B);
        const Byte code = B.Kana[FindKanaRec(Model(), No)].Code;
        SetModel(prev);
        return code;
    }

    // Declared before the harness, so the pattern number is already 2 when the harness is built.
    TScopedGlobal<int32_t> Pattern{gPatternNo, 2};
    // Outlives the harness, whose core holds it.
    BuildingModel Handed;
    TCommandHarness H;
};

TEST_F(HandedBuildingTest, AnInputCommandAddsToTheHandedBuildingOnly) {
    H.Start(cOpMoji_Inp);
    // The edit is queued before the click, because the click opens the text page and the queued
    // function answers it.
    H.Panel.QueueEdit<TTextValues>([](TTextValues& t) { t.Text = "居間"; });
    H.Click({100000, 100000});
    ASSERT_EQ(Handed.Annotations.Count(), 1);
    EXPECT_EQ(Handed.Annotations[1].Text.str(), "居間");
    EXPECT_EQ(Open().Annotations.Count(), 0) << "the open document got the text";
    EXPECT_EQ(&Model(), &Open()) << "the open document is the program's model again after the command";
}

TEST_F(HandedBuildingTest, AnEditPicksAndChangesTheHandedBuildingsRecord) {
    // Both documents hold a text at the same place: the pick must find the
    // handed building's.
    const int32_t handed = AddText(Handed, {100000, 100000}, "寝室");
    const int32_t open = AddText(Open(), {100000, 100000}, "書斎");
    H.Start(cOpMoji_Chg);
    std::string shown;
    // shown stays empty if the page never opens, so the check below also fails when the pick finds
    // nothing.
    H.Panel.QueueEdit<TTextValues>([&shown](TTextValues& t) {
        shown = t.Text;
        t.Text = "主寝室";
    });
    H.Click({101000, 101000});
    EXPECT_EQ(shown, "寝室") << "the page shows the handed building's text";
    EXPECT_EQ(Handed.Annotations[handed].Text.str(), "主寝室");
    // The edit must not leave the record marked. The unary plus passes the macro a plain value
    // instead of the field itself.
    EXPECT_EQ(+Handed.Annotations[handed].Mark, 0);
    const TAnnotationRec o = Open().Annotations[open];
    EXPECT_EQ(o.Text.str(), "書斎");
    EXPECT_EQ(+o.Mark, 0) << "the open document's text was marked";
    EXPECT_EQ(Open().Annotations.Count(), 1);
}

TEST_F(HandedBuildingTest, RoofPanelNumberingNumbersTheHandedBuildingsPanel) {
    AddRoofPanels(Handed);
    AddRoofPanels(Open());
    // Makes the two buildings give different answers: 4 + 1 = 5 in the handed one, but 10 if the
    // open one's 9 were counted.
    Open().Ropl[1].Name.set("9");
    H.Start(cOpRopl_Num);
    H.Click({136500, 45500});
    // One more than the handed building's greatest: the open one's "9" is not looked at.
    EXPECT_EQ(Handed.Ropl[2].Name.str(), "5");
    EXPECT_EQ(Open().Ropl[2].Name.str(), "") << "the open document's panel was numbered";
    EXPECT_EQ(Open().Ropl[1].Name.str(), "9");
}

TEST_F(HandedBuildingTest, ARidgeDeletionRemovesTheHandedBuildingsRidgeOnly) {
    AddRidge(Handed);
    AddRidge(Open());
    H.Start(cOpMune_Del, 17);
    // The dragged box runs from 400000 to 600000 in x while the ridge runs from 100000 to 900000,
    // so it is caught by crossing the box, with neither end inside. The 17 given at the start is
    // the Kind that AddRidge stores.
    H.Drag({400000, 250000}, {600000, 350000});
    H.Confirm();
    EXPECT_EQ(H.CallsOf(ceConfirm).back().Result, crModelChanged);
    EXPECT_EQ(Handed.Rosu.Count(), 0);
    ASSERT_EQ(Open().Rosu.Count(), 1) << "the open document's ridge was deleted";
    EXPECT_EQ(+Open().Rosu[1].Mark, 0);
}

TEST_F(HandedBuildingTest, ASpliceSwapExchangesTheHandedBuildingsJointsOnly) {
    const auto [handedA, handedB] = AddSplice(Handed);
    const auto [openA, openB] = AddSplice(Open());
    H.Start(cOpKako_Swap);
    // 10000 short of the meeting point at 200000, on the first beam. The swap turns 39 and 38 into
    // 38 and 39.
    H.Click({190000, 0});
    EXPECT_EQ(CodeOf(Handed, handedA), 38);
    EXPECT_EQ(CodeOf(Handed, handedB), 39);
    EXPECT_EQ(CodeOf(Open(), openA), 39) << "the open document's splice was swapped";
    EXPECT_EQ(CodeOf(Open(), openB), 38);
}

TEST_F(HandedBuildingTest, TheServicesAndTheDrawingParametersGiveTheHandedBuilding) {
    TEditorServices& s = H.Core;
    EXPECT_EQ(&s.Building(), &Handed);
    TDrawParam p;
    s.GetDrawParams(p);
    EXPECT_EQ(p.Building, &Handed);
    EXPECT_EQ(&DrawnBuilding(p), &Handed);
    H.Core.SetBuilding(nullptr);
    EXPECT_EQ(&s.Building(), &Open()) << "without a handed building the open document";
    // The same p is filled again on purpose: the pointer to Handed from the first call must not
    // survive in it.
    s.GetDrawParams(p);
    EXPECT_EQ(&DrawnBuilding(p), &Open());
}

}  // namespace
