// Commands run on a building handed to the editor while another document is
// open: they read and change the building they were handed, and the open one
// gets nothing.

#include <gtest/gtest.h>

#include <string>

#include "core/editor_services.h"
#include "core/panel_member_values.h"
#include "drawing/draw_params.h"
#include "editor/drawing_pattern_sets.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace {

class HandedBuildingTest : public ::testing::Test {
protected:
    HandedBuildingTest() {
        H.Core.SetGridDivision(0);
        H.Box.ZoomToWorldRect(false, -200000, -200000, 600000, 400000);
        H.Core.SetBuilding(&Handed);
        H.Core.PlanRepainted();
    }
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
        r.P3 = {At.X + 10000, At.Y - 10000};
        BuildingModel* prev = SetModel(&B);
        const int32_t i = AddAnnotation(r, Text, "");
        SetModel(prev);
        TAnnotationRec shown = B.Annotations[i];
        shown.Flags |= 1024;
        B.Annotations[i] = shown;
        return i;
    }

    TScopedGlobal<int32_t> Pattern{gPatternNo, 2};
    // Outlives the harness, whose core holds it.
    BuildingModel Handed;
    TCommandHarness H;
};

TEST_F(HandedBuildingTest, AnInputCommandAddsToTheHandedBuildingOnly) {
    H.Start(cOpMoji_Inp);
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
    H.Panel.QueueEdit<TTextValues>([&shown](TTextValues& t) {
        shown = t.Text;
        t.Text = "主寝室";
    });
    H.Click({101000, 101000});
    EXPECT_EQ(shown, "寝室") << "the page shows the handed building's text";
    EXPECT_EQ(Handed.Annotations[handed].Text.str(), "主寝室");
    EXPECT_EQ(+Handed.Annotations[handed].Mark, 0);
    const TAnnotationRec o = Open().Annotations[open];
    EXPECT_EQ(o.Text.str(), "書斎");
    EXPECT_EQ(+o.Mark, 0) << "the open document's text was marked";
    EXPECT_EQ(Open().Annotations.Count(), 1);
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
    s.GetDrawParams(p);
    EXPECT_EQ(&DrawnBuilding(p), &Open());
}

}  // namespace
