/*
 * Exercises the lists of board and insulation pieces on walls: splitting a piece, finding the
 * pieces of a wall and whether they face both ways, building a piece from an outline, and deriving
 * plan view, wall view, direction text and group names from pieces. Most tests build their lists
 * directly; the naming test fills the list of the scoped model, because DanNetText is given the
 * model and not a list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/point_lists.h"
#include "geometry/segment_list.h"
#include "model/generation/insulation_boards.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// Shoelace area in plan: Z is ignored and the sign is dropped, so the winding does not matter. The
// ring must repeat its first point at the end, since no closing edge is added. Comparing k + 1
// with the size keeps an empty ring from wrapping the unsigned subtraction.
double Area(const std::vector<TPoint3D>& r) {
    double s = 0;
    for (size_t k = 0; k + 1 < r.size(); ++k) s += r[k].X * r[k + 1].Y - r[k + 1].X * r[k].Y;
    return std::fabs(s) / 2;
}

TEST(InsulationPieces, SplitByALineKeepsTheFirstPart) {
    TList_DanNet list;
    // New identifiers continue from LastId, so the part split off gets 5.
    list.LastId = 4;
    auto p = std::make_unique<TDanNet>();
    p->ID = 4;
    p->Flags = kFlagMarked | kFlagDisplayed;
    p->Name.set("12");
    p->PieceKind = 7;
    p->Storey = 2;
    p->Height = 300;
    p->Group = 9;
    p->MatValues = {1, 2, 3, 4};
    p->Outline = {{0, 0, 0}, {10000, 0, 0}, {10000, 4000, 0}, {0, 4000, 0}, {0, 0, 0}};
    list.Add(std::move(p));

    EXPECT_FALSE(list.Split(0, {20000, -1, 0}, {20000, 1, 0}));  // misses
    EXPECT_EQ(list.Count(), 1);

    // The cut at X = 3000 leaves 3000 * 4000 = 12000000 on one side and 28000000 on the other.
    ASSERT_TRUE(list.Split(0, {3000, -1000, 0}, {3000, 5000, 0}));
    ASSERT_EQ(list.Count(), 2);
    const TDanNet &a = list.GetItem(0), &b = list.GetItem(1);
    EXPECT_EQ(a.ID, 4);
    EXPECT_EQ(a.Name.str(), "12");
    EXPECT_EQ(b.ID, 5);
    // The new part takes over group, kind and materials but starts without flags and without a
    // name, so the old name stays unique.
    EXPECT_EQ(b.Flags, 0);
    EXPECT_EQ(b.Name.str(), "");
    EXPECT_EQ(b.Group, 9);
    EXPECT_EQ(b.PieceKind, 7);
    EXPECT_EQ(b.MatValues[3], 4);
    // 30 x 40 mm and 70 x 40 mm, in either order
    EXPECT_NEAR(Area(a.Outline) + Area(b.Outline), 40000000, 1);
    EXPECT_NEAR(std::min(Area(a.Outline), Area(b.Outline)), 12000000, 1);
}

TEST(BoardPieces, WallFacesTable) {
    struct TCase {
        const char* what;
        std::vector<TLine3D> bases;  // of the pieces of wall 3
        bool found, both;
    };
    const TLine3D ab{{0, 0, 0}, {1000, 0, 0}}, ba{{1000, 0, 0}, {0, 0, 0}};
    const TCase cases[] = {{"A to B and B to A", {ab, ba}, true, true},
                           {"both A to B", {ab, ab}, true, false},
                           {"none", {}, false, false}};
    for (const TCase& c : cases) {
        TList_Gohan boards;
        TList_DanNet insulation;
        for (const TLine3D& l : c.bases) {
            auto g = std::make_unique<TGohan>();
            g->Wall = 3;
            g->BaseLine = l;
            boards.Add(std::move(g));
            auto d = std::make_unique<TDanNet>();
            d->Wall = 3;
            d->BaseLine = l;
            insulation.Add(std::move(d));
        }
        // A piece of another wall that runs B to A. Counted by mistake, it would make "both A to
        // B" report both faces and "none" report a find.
        auto other = std::make_unique<TGohan>();
        other->Wall = 8;
        other->BaseLine = ba;
        boards.Add(std::move(other));
        // Starts as the opposite of the expected value, so the search has to write the flag
        // itself, even when it finds nothing.
        bool both = !c.both;
        EXPECT_EQ(boards.FindByWall(3, both), c.found) << c.what;
        EXPECT_EQ(both, c.both) << c.what;
        EXPECT_EQ(insulation.FindByWall(3, both), c.found) << c.what;
        EXPECT_EQ(both, c.both) << c.what;
    }
}

TEST(BoardPieces, AddOutlinesAndDirection) {
    TList_Gohan list;
    list.LastId = 2;
    // Six points, but the first Add passes 4 as the last index, so {9, 9, 9} must stay out of the
    // outline. Index 6 in the second Add lies past the last index 5 and is refused.
    const TPoint3D pts[] = {{0, 0, 0}, {100000, 0, 0}, {100000, 0, 30000}, {0, 0, 30000}, {0, 0, 0}, {9, 9, 9}};
    TList_Line3D joints;
    joints.AddSegment(0, 0, 15000, 100000, 0, 15000, 0);
    const int32_t at = list.Add(3, 1, 77, 5, 450, {1, 2, 3, 4}, 900, 4, pts, TLine3D{{0, 0, 0}, {100000, 0, 0}},
                                &joints, 2);
    const TGohan& g = list.GetItem(at);
    EXPECT_EQ(g.ID, 3);
    EXPECT_EQ(g.Outline.size(), 5u);  // last index 4: five points
    EXPECT_EQ(g.Outline2.size(), 5u);
    EXPECT_EQ(g.JointLines.size(), 1u);
    EXPECT_EQ(g.Name.str(), "");
    EXPECT_THROW(list.Add(3, 1, 77, 5, 450, {}, 900, 6, pts, {}, nullptr, 0), ERangeError);

    // Plan footprint: the thickness to the right of the base line, then made
    // counter-clockwise: (0,0) (100000,0) (100000,-900) (0,-900) reversed.
    TList_Point3D plan;
    GetPlanOutline(g, &plan);
    const std::vector<std::pair<double, double>> want{{0, 0}, {0, -900}, {100000, -900}, {100000, 0}, {0, 0}};
    ASSERT_EQ(plan.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(+plan.Items()[i].X, want[size_t(i)].first, 1e-6) << i;
        EXPECT_NEAR(+plan.Items()[i].Y, want[size_t(i)].second, 1e-6) << i;
    }
    GetPlanOutline(g, nullptr);  // no list: nothing

    // Wall view: X along the base line, Y the height.
    TGohan back;
    // The base line runs towards smaller X, so distances count from 100000: the point at 25000
    // comes out at 75000. The height is taken from Z.
    back.BaseLine = {{100000, 0, 0}, {0, 0, 0}};
    back.Outline = {{100000, 0, 0}, {25000, 0, 0}, {25000, 0, 30000}};
    TList_Point3D elev;
    GetElevationOutline(back, elev);
    ASSERT_EQ(elev.Count(), 3);
    EXPECT_NEAR(+elev.Items()[0].X, 0, 1e-6);
    EXPECT_NEAR(+elev.Items()[1].X, 75000, 1e-6);
    EXPECT_NEAR(+elev.Items()[2].Y, 30000, 1e-6);

    const struct {
        Integer o;
        const char* text;
    } dirs[] = {{0, "南"}, {1, "東"}, {2, "北"}, {3, "西"}, {4, "南"}, {-1, "南"}};
    // Values outside 0 to 3 fall back to the text of 0.
    for (const auto& d : dirs) {
        TGohan b;
        b.Orientation = d.o;
        EXPECT_EQ(DirectionText(b), d.text) << d.o;
    }
}

TEST(InsulationPieces, GroupNamesByHeight) {
    TScopedModel m;
    TList_DanNet& l = m->Lists.DanNet;
    const struct {
        Integer group;
        Double height;
        const char* name;
    } pieces[] = {{4, 100, "7B"}, {4, 300, ""}, {-1, 500, "3"}, {4, 200, "x"}};
    for (const auto& p : pieces) {
        auto d = std::make_unique<TDanNet>();
        d->Group = p.group;
        d->Height = p.height;
        d->Name.set(p.name);
        l.Add(std::move(d));
    }
    // Names the group of the piece at index 0, tallest first: heights 300, 200 and 100 become 7A,
    // 7B and 7C. The number 7 comes from the existing name "7B", the "x" is overwritten, and the
    // piece with group -1 is left alone.
    DanNetText(Model(), 0);
    EXPECT_EQ(l.GetItem(1).Name.str(), "7A");
    EXPECT_EQ(l.GetItem(3).Name.str(), "7B");
    EXPECT_EQ(l.GetItem(0).Name.str(), "7C");
    EXPECT_EQ(l.GetItem(2).Name.str(), "3");
    DanNetText(Model(), 2);  // no group: nothing
    EXPECT_EQ(l.GetItem(2).Name.str(), "3");
}

}  // namespace
