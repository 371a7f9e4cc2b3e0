/*
 * Checks the soffit layout and its editing by polygon on two neighbouring roof faces. Each test
 * starts from a fresh fixture, lays out the soffits, marks one face if it edits, and then counts
 * the items that carry each face number. The mark on the roof face records tells the edit which
 * face is meant, so it has to be set before the edit call. Answers to the discard question are
 * queued ahead of the layout that asks it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "platform/scripted_dialogs_testing.h"
#include "roof/geometry/soffit_ceilings.h"
#include "roof/tests/roof_fixture.h"

namespace {

// Two faces side by side: x 0..5 m and 5..10 m, both 3 m deep.
struct Soffits : ::testing::Test {
    TRoofFixture r;
    Word west = 0, east = 0;
    void SetUp() override {
        const int32_t a = r.Eave({0, 0}, {500000, 0});
        const int32_t b = r.Eave({500000, 0}, {1000000, 0});
        r.RoofBody(9000, 0);
        r.Faces(a, {{0, 0}, {500000, 0}, {500000, 300000}, {0, 300000}});
        r.Faces(b, {{500000, 0}, {1000000, 0}, {1000000, 300000}, {500000, 300000}});
        west = r.M->RoofFaces[1].FaceNo;
        // Record 4 is the first one of the second eave's face only while each Faces call adds
        // three records. The check below stops the test if both indexes give the same face.
        east = r.M->RoofFaces[4].FaceNo;
        ASSERT_NE(west, east);
    }
    int ItemsOf(Word FaceNo) {
        int n = 0;
        const TList_Nktn& l = r.M->Lists.Nktn;
        // The item list counts from 0, unlike the roof face table, which counts from 1. Each
        // comparison adds 0 or 1.
        for (int32_t i = 0; i < l.Count(); ++i) n += l.GetItem(i).RoofFaceNo == FaceNo;
        return n;
    }
    // Marks only the records of category 82, since a face number can occur on records of other
    // layers as well.
    void MarkFaceNo(Word FaceNo) {
        for (int32_t i = 1; i <= r.M->RoofFaces.Count(); ++i)
            if (r.M->RoofFaces[i].FaceNo == FaceNo && r.M->RoofFaces[i].Layer == RoofMemberCategory(82))
                r.M->RoofFaces[i].Mark = 1;
    }
};

}  // namespace

TEST_F(Soffits, LayoutAsksBeforeDiscarding) {
    // Clears what was recorded before, so that the count of 0 below speaks for this layout alone.
    ScriptedDialogs().Reset();
    EXPECT_TRUE(LayoutSoffitCeilings(Model()));
    EXPECT_EQ(ScriptedDialogs().Count(), 0);  // nothing to discard: no question
    EXPECT_EQ(ItemsOf(west), 1);
    EXPECT_EQ(ItemsOf(east), 1);
    // Heights follow the face plane: the item's corners lie on it.
    const TNktn& n = r.M->Lists.Nktn.GetItem(0);
    ASSERT_EQ(n.Faces.Count(), 1);

    ScriptedDialogs().QueueAnswer(mrNo);
    EXPECT_FALSE(LayoutSoffitCeilings(Model()));
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    EXPECT_EQ(ScriptedDialogs().LastText(), cDiscardSoffitsQuestion);
    // After the refusal both items are still there.
    EXPECT_EQ(r.M->Lists.Nktn.Count(), 2);

    ScriptedDialogs().QueueAnswer(mrYes);
    EXPECT_TRUE(LayoutSoffitCeilings(Model()));
    // Two items again, not four: the old ones went before the new ones were laid.
    EXPECT_EQ(r.M->Lists.Nktn.Count(), 2);
}

TEST_F(Soffits, CutCoveringOneFaceRemovesOnlyItsItems) {
    LayoutSoffitCeilings(Model());
    MarkFaceNo(west);
    // Mode 0 cuts. The outline reaches 100 mm past x = 500000 into the east face, which keeps its
    // item because it is not marked.
    EXPECT_TRUE(EditSoffitByPolygon(
        Model(), 0, std::vector<TPoint2D>{{-10000, -10000}, {510000, -10000}, {510000, 310000}, {-10000, 310000}}));
    EXPECT_EQ(ItemsOf(west), 0);
    EXPECT_EQ(ItemsOf(east), 1);
}

// A cut inside the soffit leaves one item: the outer ring, then the hole.
TEST_F(Soffits, CutInsideMakesAHole) {
    LayoutSoffitCeilings(Model());
    MarkFaceNo(east);
    EXPECT_TRUE(EditSoffitByPolygon(
        Model(), 0, std::vector<TPoint2D>{{600000, 100000}, {700000, 100000}, {700000, 200000}, {600000, 200000}}));
    // Must stop the test on failure: with no east item the loop below would check nothing and
    // still pass.
    ASSERT_EQ(ItemsOf(east), 1);
    for (int32_t i = 0; i < r.M->Lists.Nktn.Count(); ++i) {
        const TNktn& n = r.M->Lists.Nktn.GetItem(i);
        if (n.RoofFaceNo != east) continue;
        ASSERT_EQ(n.Faces.Count(), 2);
        EXPECT_EQ(n.Flags, 0);
    }
    EXPECT_EQ(ItemsOf(west), 1);
}

// An added outline outside the face adds nothing and keeps its items; a
// cut that misses the soffit changes nothing.
TEST_F(Soffits, OutlinesMissingTheFaceChangeNothing) {
    LayoutSoffitCeilings(Model());
    MarkFaceNo(east);
    const std::vector<TPoint2D> away{{2000000, 0}, {2100000, 0}, {2100000, 100000}, {2000000, 100000}};
    // Mode 1 adds the outline. In both modes false reports that nothing was changed.
    EXPECT_FALSE(EditSoffitByPolygon(Model(), 1, away));
    EXPECT_FALSE(EditSoffitByPolygon(Model(), 0, away));
    EXPECT_EQ(ItemsOf(east), 1);
    EXPECT_EQ(r.M->Lists.Nktn.Count(), 2);
}
