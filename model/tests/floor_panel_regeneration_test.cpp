/*
 * Checks how floor panel outlines are computed, when stored outlines are recomputed after a
 * deletion, and how panels are joined and divided. Most tests build a two-bay model, add panels
 * with a known outline, set Mark values and run a deletion pass, then compare the stored rings. A
 * Mark of 1 asks for deletion and a Mark of 2 for a new outline, and DeleteMarked_Floors handles
 * both. The compose and divide tests also use a dialog service and a board list that are shared
 * between tests, so their fixture resets both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "model/access/joint_store.h"
#include "model/edits/floor_panel_regeneration.h"
#include "model/edits/member_deletion.h"
#include "model/generation/floor_panel_compose.h"
#include "model/outlines/floor_panel_shape.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_records.h"
#include "model/tests/two_bay_fixture.h"
#include "platform/scripted_dialogs_testing.h"

// Floor panels on the two-bay frame. Level 1 lies at 45000, level 2 at
// 300000; the 105 mm columns stand from level 1 to level 2, so a 24 mm panel
// on level 1 ([45000, 47400]) is cut by them and one on level 2 only touches
// their tops and is not.

namespace {

using TRing = std::vector<TPoint2D>;

// Closed ring of five points, counter-clockwise when x1 < x2 and y1 < y2. The direction matters
// because SameRing does not accept a reversed ring.
TRing Rect(Double x1, Double y1, Double x2, Double y2) { return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}}; }

// A panel with an outline of our choosing (a triangle marks "not recomputed").
Integer AddPanel(BuildingModel& m, Integer id, TPoint2D a, TPoint2D b, Byte level, const TRing& outline,
                 Double z = 0) {
    // Append gives the row of the new panel, counted from 1. The ID is the caller's choice and is
    // not drawn from FixID, so a test that later creates panels has to set the counter clear of
    // these IDs.
    const int32_t k = m.Floors.Append();
    TFlplRec& p = m.Floors[k];
    p.ID = id;
    p.Floor = level;
    p.FloorNo = level;
    p.Thickness = 2400;
    p.Z = z;
    p.Layout1 = a;
    p.Layout2 = b;
    p.Attr222 = a;
    p.Attr238 = b;
    p.Flags = kFlagDisplayed;
    TFlplShapeRec& s = m.Floors.Par(k);
    // The outline is expected to be closed already, so PointCount includes the repeated first
    // point. Nothing here checks the length against the 60 places of the record.
    s.PointCount = static_cast<SmallInt>(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) s.Outline.set(i, outline[i]);
    return k;
}

Integer AddRectPanel(BuildingModel& m, Integer id, Double x1, Double y1, Double x2, Double y2, Byte level,
                     Double z = 0) {
    return AddPanel(m, id, {x1, y1}, {x2, y2}, level, Rect(x1, y1, x2, y2), z);
}

// New outlines are worked out from Layout1 and Layout2, not from the stored points, so this tiny
// ring cannot result from recomputing the large panels it is given to. Finding it again proves
// that the panel was not touched.
const TRing kTriangle = {{0, 0}, {10, 0}, {0, 10}, {0, 0}};

// Copies the points as stored, closing point included, so the size of the result is one more than
// the number of corners.
TRing Stored(const BuildingModel& m, Integer i) {
    const TFlplShapeRec& s = m.Floors.Par(i);
    TRing r;
    for (int32_t k = 0; k < s.PointCount; ++k) r.push_back(s.Outline[static_cast<size_t>(k)]);
    return r;
}

TRing FromList(const TList_Point3D& l) {
    TRing r;
    for (int32_t k = 0; k < l.Count(); ++k) r.push_back({l.Items()[k].X, l.Items()[k].Y});
    return r;
}

// Same closed ring, same turning direction, any start point.
::testing::AssertionResult SameRing(const TRing& got, const TRing& want) {
    // Drops the closing point, so a closed and an open ring with the same corners compare equal.
    // It also keeps the rotation below from meeting the same corner twice.
    auto open = [](TRing r) {
        if (r.size() > 1 && std::fabs(r.front().X - r.back().X) < 1e-6 && std::fabs(r.front().Y - r.back().Y) < 1e-6)
            r.pop_back();
        return r;
    };
    const TRing g = open(got), w = open(want);
    auto text = [](const TRing& r) {
        std::string s;
        for (const TPoint2D& p : r) s += "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
        return s;
    };
    if (g.size() == w.size()) {
        // Tries each corner of the result as the start and walks both rings forward with
        // wrap-around. Only forward steps are tried, so a ring turning the other way fails, and
        // two empty rings fail too because the loop never runs.
        for (size_t start = 0; start < g.size(); ++start) {
            bool same = true;
            for (size_t k = 0; k < w.size() && same; ++k) {
                const TPoint2D p = g[(start + k) % g.size()];
                same = std::fabs(p.X - w[k].X) < 1e-6 && std::fabs(p.Y - w[k].Y) < 1e-6;
            }
            if (same) return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << "got " << text(got) << " want " << text(want);
}

// Hand-worked: the bay (0,0)-(182000,182000) less the 105 mm column squares
// (half size 5250) at the corners named in the mask 1 (0,0), 2 (182000,0),
// 4 (182000,182000), 8 (0,182000); counter-clockwise from the lower-left.
TRing BayLessColumns(int corners) {
    // A notched corner gives three points and a plain one gives a single point. Mask 15 therefore
    // yields 4 * 3 = 12 corners and, with the closing point, a ring of 13.
    const Double h = 5250, s = 182000;
    TRing r;
    if (corners & 1) r.insert(r.end(), {{h, 0}});
    else r.push_back({0, 0});
    if (corners & 2) r.insert(r.end(), {{s - h, 0}, {s - h, h}, {s, h}});
    else r.push_back({s, 0});
    if (corners & 4) r.insert(r.end(), {{s, s - h}, {s - h, s - h}, {s - h, s}});
    else r.push_back({s, s});
    if (corners & 8) r.insert(r.end(), {{h, s}, {h, s - h}, {0, s - h}});
    else r.push_back({0, s});
    // With corner 1 notched the ring starts at (h, 0), so the other two points of that notch have
    // to come last, just before the ring closes.
    if (corners & 1) r.insert(r.end(), {{0, h}, {h, h}});
    r.push_back(r.front());
    return r;
}

TEST(FloorPanelShape, CutsAgainstWhatOverlapsIt) {
    struct Case {
        const char* name;
        Byte level;
        bool opening;        // a 455 mm corner opening at (0,0)
        Double openingZ;     // its height offset
        TPoint2D openingAt;  // its corner
        TRing want;
    };
    // An opening of this size placed at -10000 reaches to 35500 on both axes, which is the q -
    // 10000 in the expected ring.
    const Double q = 45500;
    const Case cases[] = {
        {"level 1: four columns", 1, false, 0, {0, 0}, BayLessColumns(15)},
        {"level 2: columns only touch", 2, false, 0, {0, 0}, Rect(0, 0, 182000, 182000)},
        {"opening at the panel top counts", 2, true, 2400, {-10000, -10000},
         {{q - 10000, 0}, {182000, 0}, {182000, 182000}, {0, 182000}, {0, q - 10000}, {q - 10000, q - 10000},
          {q - 10000, 0}}},
        {"opening above the top does not", 2, true, 2400.01, {-10000, -10000}, Rect(0, 0, 182000, 182000)},
        {"opening wholly inside leaves the rectangle", 2, true, 0, {60000, 60000}, Rect(0, 0, 182000, 182000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTwoBayModel f;
        BuildingModel& m = *f.M;
        // Storing the triangle makes sure that the expected ring can only come from the layout
        // corners and the cutting elements.
        AddPanel(m, 1, {0, 0}, {182000, 182000}, c.level, kTriangle);
        if (c.opening) {
            TFloorOpeningRec o{};
            o.Floor = c.level;
            o.FloorNo = c.level;
            // The panel spans heights 0 to 2400 above its level. An opening at exactly 2400 still
            // cuts it, while one at 2400.01 is past the top.
            o.Z = c.openingZ;
            o.Corner = c.openingAt;
            o.SizeX = o.SizeY = q;
            m.FloorOpenings.Append(o);
        }
        TList_Point3D out;
        EXPECT_TRUE(FloorPanelShape(m, TElementKindSet::All(), 1, 0, &out));
        EXPECT_TRUE(SameRing(FromList(out), c.want));
        // Without the kinds in the set nothing is cut.
        EXPECT_TRUE(FloorPanelShape(m, TElementKindSet{98}, 1, 0, &out));
        EXPECT_TRUE(SameRing(FromList(out), Rect(0, 0, 182000, 182000)));
    }
    TTwoBayModel f;
    AddRectPanel(*f.M, 1, 0, 0, 182000, 182000, 2);
    // A null output list is accepted, and the call then reports false.
    EXPECT_FALSE(FloorPanelShape(*f.M, TElementKindSet::All(), 1, 0, nullptr));
}

TEST(FloorPanelShape, OnlyPrecedingPanelsCut) {
    TTwoBayModel f;
    BuildingModel& m = *f.M;
    AddRectPanel(m, 1, 0, 0, 100000, 100000, 2);
    AddRectPanel(m, 2, 50000, 50000, 150000, 150000, 2);
    TList_Point3D out;
    FloorPanelShape(m, TElementKindSet::All(), 1, 1, &out);  // panel 1 is never cut by itself
    EXPECT_TRUE(SameRing(FromList(out), Rect(0, 0, 100000, 100000)));
    // The fourth argument limits which panels may cut. With 0 the overlap with panel 1 is ignored,
    // and with 1 in the next call panel 1 takes the square from 50000 to 100000 out of panel 2's
    // lower-left corner.
    FloorPanelShape(m, TElementKindSet::All(), 2, 0, &out);
    EXPECT_TRUE(SameRing(FromList(out), Rect(50000, 50000, 150000, 150000)));
    FloorPanelShape(m, TElementKindSet::All(), 2, 1, &out);
    EXPECT_TRUE(SameRing(FromList(out), {{100000, 50000}, {150000, 50000}, {150000, 150000}, {50000, 150000},
                                         {50000, 100000}, {100000, 100000}, {100000, 50000}}));
}

// Deleting a column regenerates the panels it cut, against the columns left.
TEST(FloorPanelRegeneration, ColumnDeletionRegeneratesTheBaysItCut) {
    for (bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "DeleteMarked_Columns" : "DeleteColumnWithRefs");
        TTwoBayModel f;
        BuildingModel& m = *f.M;
        AddPanel(m, 1, {0, 0}, {182000, 182000}, 1, kTriangle);
        AddPanel(m, 2, {182000, 0}, {364000, 182000}, 1, kTriangle);
        AddPanel(m, 3, {0, 0}, {182000, 182000}, 2, kTriangle);  // level 2: not cut by any column
        // Mark 2 recomputes without deleting, which is why the call below returns false. It
        // replaces the triangles of the two level 1 panels with real outlines as a starting point,
        // while panel 3 keeps its triangle.
        m.Floors[1].Mark = 2;
        m.Floors[2].Mark = 2;
        EXPECT_FALSE(DeleteMarked_Floors(m, 0));
        ASSERT_TRUE(SameRing(Stored(m, 1), BayLessColumns(15)));
        ASSERT_EQ(Stored(m, 2).size(), 13u);
        // Kept for comparison after the first deletion: column 1 does not touch this bay, so its
        // ring must come out unchanged.
        const TRing bay2 = Stored(m, 2);
        m.Floors[3].Mark = 1;  // a stale mark: the column deletion clears it first
        // Column 1 at (0,0) cuts bay 1 only.
        if (marked) {
            // Both ways of deleting a column have to lead to the same panels, so the checks after
            // this branch are shared.
            m.Columns[1].Mark = 1;
            EXPECT_TRUE(DeleteMarked_Columns(m, false));
        } else {
            DeleteColumnWithRefs(m, m.Columns.Count(), 1, true, true, false);
        }
        EXPECT_EQ(m.Columns.Count(), 5);
        EXPECT_TRUE(SameRing(Stored(m, 1), BayLessColumns(2 | 4 | 8)));
        EXPECT_TRUE(SameRing(Stored(m, 2), bay2));
        EXPECT_TRUE(SameRing(Stored(m, 3), kTriangle));
        // Only the outline is renewed. The layout corners stay at the full bay, which lets a later
        // pass give back a corner once its column is gone.
        EXPECT_EQ(+m.Floors[1].Layout1.X, 0);
        EXPECT_EQ(+m.Floors[1].Layout2.Y, 182000);
        for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(+m.Floors[i].Mark, 0);
        // Column 2 at (182000,0) cuts both bays: both lose that notch.
        m.Columns[1].Mark = 1;
        // The first deletion moved the remaining columns down by one, so the record marked here is
        // the former column 2.
        EXPECT_TRUE(DeleteMarked_Columns(m, false));
        EXPECT_TRUE(SameRing(Stored(m, 1), BayLessColumns(4 | 8)));
        // Three notches of three points, one plain corner and the closing point: 9 + 1 + 1 = 11.
        EXPECT_EQ(Stored(m, 2).size(), 11u);  // three notches left
        EXPECT_EQ(m.Floors.Count(), 3);
    }
}

TEST(FloorPanelRegeneration, CutoutsPassMarksThePanelsTheElementMeets) {
    // One element handed to FloorCutoutsPass and the marks it should leave on the three panels.
    // The add functions are plain function pointers, so the lambdas cannot capture anything and
    // get the model as an argument.
    struct Case {
        const char* name;
        Byte kind;
        void (*add)(BuildingModel&);  // adds the element last in its table, or nothing
        bool first;                   // pass the first record instead of the last
        std::vector<Byte> marks;      // of the panels on level 1, level 2 and beside
    };
    const Case cases[] = {
        {"column 1 from level 1 to 2", 1, [](BuildingModel&) {}, true, {2, 0, 0}},
        {"column 6, away from the panels", 1, [](BuildingModel&) {}, false, {0, 0, 0}},
        {"flat column at the level 1 panel bottom", 1,
         [](BuildingModel& m) {
             TColmRec c = m.Columns[1];
             // With both ends on level 1 the column has no height and sits exactly at the panel's
             // bottom face. Contact there is enough to mark the panel.
             c.FloorLo = c.FloorHi = 1;
             m.Columns.Append(c);
         },
         false, {2, 0, 0}},
        {"flat column 1 mm above the panel top", 1,
         [](BuildingModel& m) {
             TColmRec c = m.Columns[1];
             c.FloorLo = c.FloorHi = 1;
             // The panel top is at 2400, so 2500 leaves a clearance of 100 units, or 1 mm.
             c.Z1 = c.Z2 = 2500;
             m.Columns.Append(c);
         },
         false, {0, 0, 0}},
        {"wall through both storeys", 3,
         [](BuildingModel& m) {
             TWallRec w{};
             // The wall rises from level 1 to level 3 and so passes the panels on levels 1 and 2.
             // It ends at x = 120000, well short of panel 3, which begins at 200000.
             w.FloorLo = 1;
             w.FloorHi = 3;
             w.Thickness = 12000;
             w.P1 = {50000, 50000};
             w.P2 = {120000, 50000};
             m.Walls.Append(w);
         },
         false, {2, 2, 0}},
        {"roof strut from level 2", 15,
         [](BuildingModel& m) {
             TTukaRec t{};
             // The strut starts at level 2, so the panel on level 1 below it is not marked.
             t.Floor1 = 2;
             t.Floor2 = 3;
             t.Width = t.Depth = 9000;
             t.Pos = {91000, 91000};
             m.Tuka.Append(t);
         },
         false, {0, 2, 0}},
        {"another kind does nothing", 2, [](BuildingModel&) {}, true, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTwoBayModel f;
        BuildingModel& m = *f.M;
        AddRectPanel(m, 1, 0, 0, 182000, 182000, 1);
        AddRectPanel(m, 2, 0, 0, 182000, 182000, 2);
        AddRectPanel(m, 3, 200000, 20000, 300000, 100000, 1);  // beside the bay
        c.add(m);
        // Row of the element that add has just appended. Kind 2 falls through to the column count,
        // which has no effect because that case passes row 1.
        const Integer last = c.kind == 3 ? m.Walls.Count() : c.kind == 15 ? m.Tuka.Count() : m.Columns.Count();
        FloorCutoutsPass(m, c.kind, c.first ? 1 : last);
        std::vector<Byte> marks;
        for (int32_t i = 1; i <= 3; ++i) marks.push_back(m.Floors[i].Mark);
        EXPECT_EQ(marks, c.marks);
    }
}

TEST(FloorPanelRegeneration, AnOutlineTooLongForTheRecordLeavesThePanelAsItWas) {
    TTwoBayModel f;
    BuildingModel& m = *f.M;
    AddPanel(m, 1, {0, 0}, {364000, 182000}, 1, kTriangle);
    // Sixteen more columns notch the lower edge, clear of the frame's columns:
    // 4 x 3 corner points, 2 x 4 for the middle columns, 16 x 4: 84 corners.
    for (int k = 0; k < 16; ++k) {
        TColmRec c = m.Columns[1];
        // The first eight stand at x = 20000 to 160000 and the other eight at 200000 to 340000.
        // This skips the frame column at 182000: the nearest footprints end at 165250 and begin at
        // 194750, while its own covers 176750 to 187250.
        c.Pos = {k < 8 ? 20000.0 + 20000.0 * k : 200000.0 + 20000.0 * (k - 8), 0};
        m.Columns.Append(c);
    }
    m.Floors[1].Mark = 2;
    // The 84 corners do not fit, so the old outline stays whole and is not cut short. The mark is
    // still cleared, so the panel does not remain pending.
    EXPECT_FALSE(DeleteMarked_Floors(m, 0));
    EXPECT_TRUE(SameRing(Stored(m, 1), kTriangle));
    EXPECT_EQ(+m.Floors[1].Mark, 0);
    // With nine of them: 56 corners and the closing point fit the 60 places.
    m.Columns.SetCount(6 + 9);
    // The refused attempt cleared the mark, so it has to be set again before the second try.
    m.Floors[1].Mark = 2;
    DeleteMarked_Floors(m, 0);
    EXPECT_EQ(Stored(m, 1).size(), 57u);
}

// Deletion of marked panels: which later panels are recomputed.
TEST(FloorPanelRegeneration, DeleteMarkedFloorsCases) {
    // One run of DeleteMarked_Floors over four panels, with the IDs that should survive and
    // whether each survivor gets a new outline.
    struct Case {
        const char* name;
        Byte mode;
        std::vector<Byte> marks;       // per panel
        std::vector<Integer> keptIds;  // in order
        std::vector<bool> recomputed;  // per kept panel
    };
    // Panels 1 (0..100000) and 2 (50000..150000) overlap; 3 sits 24 mm higher
    // (touching 2 in height); 4 is on level 2.
    const Case cases[] = {
        {"nothing marked", 0, {0, 0, 0, 0}, {1, 2, 3, 4}, {false, false, false, false}},
        {"only panel of level 2", 0, {0, 0, 0, 1}, {1, 2, 3}, {false, false, false}},
        {"later deleted: earlier kept as it is", 0, {0, 1, 0, 0}, {1, 3, 4}, {false, false, false}},
        {"earlier deleted: later recomputed", 0, {1, 0, 0, 0}, {2, 3, 4}, {true, false, false}},
        {"mode 1: no neighbour marking", 1, {1, 0, 2, 0}, {2, 3, 4}, {false, true, false}},
        {"a mark 3 is no deletion", 0, {3, 0, 0, 0}, {1, 2, 3, 4}, {false, false, false, false}},
    };
    // In mode 0, deleting panel 1 also renews panel 2, which comes later and overlapped it.
    // Deleting panel 2 does not renew panel 1, since a panel is cut only by those before it. In
    // mode 1 panel 2 keeps its outline, and panel 3 is renewed only because it carries mark 2
    // itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTwoBayModel f;
        BuildingModel& m = *f.M;
        AddPanel(m, 1, {0, 0}, {100000, 100000}, 2, kTriangle);
        AddPanel(m, 2, {50000, 50000}, {150000, 150000}, 2, kTriangle);
        AddPanel(m, 3, {50000, 50000}, {150000, 150000}, 2, kTriangle, 2400);
        AddPanel(m, 4, {0, 0}, {100000, 100000}, 3, kTriangle);
        for (int32_t i = 1; i <= 4; ++i) m.Floors[i].Mark = c.marks[static_cast<size_t>(i - 1)];
        // The result tells whether a panel was deleted; clearing marks or renewing outlines alone
        // does not make it true.
        EXPECT_EQ(DeleteMarked_Floors(m, c.mode), c.keptIds.size() != 4);
        ASSERT_EQ(m.Floors.Count(), static_cast<int32_t>(c.keptIds.size()));
        // A deletion has to trim the capacity to the new count. When nothing was deleted the value
        // is compared with itself, so that case sets no condition.
        EXPECT_EQ(m.Floors.Capacity(), c.keptIds.size() != 4 ? m.Floors.Count() : m.Floors.Capacity());
        for (int32_t i = 1; i <= m.Floors.Count(); ++i) {
            EXPECT_EQ(+m.Floors[i].ID, c.keptIds[static_cast<size_t>(i - 1)]);
            EXPECT_EQ(+m.Floors[i].Mark, 0);
            // SameRing is true when the triangle is still there, that is, when the panel was not
            // recomputed, hence the comparison for inequality.
            EXPECT_NE(SameRing(Stored(m, i), kTriangle), c.recomputed[static_cast<size_t>(i - 1)]) << i;
        }
    }
}

TEST(FloorPanelRegeneration, FloorOpeningTakesWhatItGenerated) {
    TTwoBayModel f;
    BuildingModel& m = *f.M;
    AddPanel(m, 1, {0, 0}, {182000, 182000}, 2, kTriangle);
    AddPanel(m, 2, {182000, 0}, {364000, 182000}, 2, kTriangle);
    TFloorOpeningRec o{};
    o.ID = 7;
    o.Floor = o.FloorNo = 2;
    o.Flags = 8192;
    o.Corner = {-10000, -10000};
    o.SizeX = o.SizeY = 45500;
    m.FloorOpenings.Append(o);
    TFloorOpeningRec other = o;
    other.ID = 8;
    // This opening lies wholly within the second bay and stays, so the triangle of panel 2 should
    // survive the deletion of opening 7.
    other.Corner = {300000, 100000};
    m.FloorOpenings.Append(other);
    // Lets the opening cut panel 1 first, so that its removal has a notch to give back.
    m.Floors[1].Mark = 2;
    DeleteMarked_Floors(m, 0);
    ASSERT_EQ(Stored(m, 1).size(), 7u);  // the corner notch
    // Items of opening 7 (bit 8192, owner 7), and some that are not.
    const Integer joint = AddKanaRec(Model(), f.Joist, 1, 0, {}, 0, 0, 0, 0, 0, 0, 0, 0);
    // Copied by value because its ID is still needed after the joist table has shrunk. The
    // fixture's own joist serves as the one that must be kept.
    TJoistRec j = m.Joists[1];
    const int32_t own = m.Joists.Append(j);
    m.Joists[own].ID = 99;
    m.Joists[own].Flags = 8192;
    // For a joist the owning opening is held in Attr4, while the Gohan and DanNet items below hold
    // it in SecondNo.
    m.Joists[own].Attr4 = 7;
    // Ties the joint to the generated joist, so deleting the opening has to remove the joint
    // record along with the joist.
    m.Joists[own].JointNo1 = joint;
    m.Joists[own].JointNo2 = -1;
    // One item for each opening, alike except for the owner, shows that the owner is compared and
    // not just the flag bit.
    for (Integer owner : {7, 8}) {
        TGohan g;
        g.Flags = 8192;
        g.SecondNo = owner;
        m.Lists.Gohan.Add(g);
        TDanNet d;
        d.Flags = 8192;
        d.SecondNo = owner;
        m.Lists.DanNet.Add(d);
    }
    TGohan plain;
    plain.SecondNo = 7;  // no bit 8192: not generated by the opening
    m.Lists.Gohan.Add(plain);
    m.Floors[2].Mark = 1;  // a stale mark: cleared, not obeyed
    m.FloorOpenings[1].Mark = 1;
    EXPECT_TRUE(DeleteMarked_FloorOpenings(m));
    ASSERT_EQ(m.FloorOpenings.Count(), 1);
    EXPECT_EQ(+m.FloorOpenings[1].ID, 8);
    EXPECT_EQ(m.FloorOpenings.Capacity(), 1);
    EXPECT_EQ(m.Floors.Count(), 2);
    EXPECT_TRUE(SameRing(Stored(m, 1), Rect(0, 0, 182000, 182000)));
    EXPECT_TRUE(SameRing(Stored(m, 2), kTriangle));
    ASSERT_EQ(m.Joists.Count(), 1);
    EXPECT_EQ(+m.Joists[1].ID, +j.ID);
    EXPECT_EQ(FindKanaRec(Model(), joint), 0);
    // The item of opening 8 and the one without the bit remain, in their old order. GetItem counts
    // from 0, unlike the model tables.
    ASSERT_EQ(m.Lists.Gohan.Count(), 2);
    EXPECT_EQ(m.Lists.Gohan.GetItem(0).SecondNo, 8);
    EXPECT_EQ(m.Lists.Gohan.GetItem(1).Flags, 0);
    ASSERT_EQ(m.Lists.DanNet.Count(), 1);
    EXPECT_EQ(m.Lists.DanNet.GetItem(0).SecondNo, 8);
    // The marked opening is gone, so a second run finds nothing to delete.
    EXPECT_FALSE(DeleteMarked_FloorOpenings(m));
}

TEST(FloorPanelRegeneration, LowerStudBearersDropToTheRemovedPanel) {
    struct Case {
        const char* name;
        Double above;  // underside above the panel top
        Double wantZ;
    };
    // Panel on level 1: bottom 45000, top 47400; bearer depth 4500 on level 1.
    const Case cases[] = {
        {"1e-5 above counts as standing on it", 1e-5, 4500},
        {"1e-3 above does not", 1e-3, 2400 + 4500 + 1e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTwoBayModel f;
        BuildingModel& m = *f.M;
        // The panel keeps clear of the columns, and the bearer added below runs inside its edges
        // from x = 40000 to 140000.
        AddRectPanel(m, 1, 20000, 20000, 160000, 160000, 1);
        const int32_t k = m.Hagara.Append();
        THagaraRec h{};
        h.FrameKind = 4;
        h.FloorLo = h.FloorHi = 1;
        h.Width = 4500;
        h.Depth = 4500;
        // Z1 and Z2 give the top of the bearer. Taking off the depth of 4500 puts its underside at
        // 2400 plus the small distance, measured from level 1.
        h.Z1 = h.Z2 = 2400 + 4500 + c.above;
        h.P1 = {40000, 91000};
        h.P2 = {140000, 91000};
        m.Hagara[k] = h;
        m.Floors[1].Mark = 1;
        EXPECT_TRUE(DeleteMarked_Floors(m, 0));
        // The 1e-9 tolerance shows that the bearer is set onto the panel's bottom face and not
        // just lowered by the thickness: 6900.00001 - 2400 would leave 4500.00001, which fails.
        EXPECT_NEAR(+m.Hagara[k].Z1, c.wantZ, 1e-9);
        EXPECT_NEAR(+m.Hagara[k].Z2, c.wantZ, 1e-9);
    }
}

// Replaces the dialog service with a scripted one, so messages are recorded and can be checked.
// The board list is emptied before and after each test because it is not part of the model and
// would carry boards over. TearDown takes the service out again while fDialogs still exists.
class FloorPanelCompose : public ::testing::Test {
protected:
    void SetUp() override {
        SetDialogService(&fDialogs);
        PlanCoreLists().Flpb->Clear();
    }
    void TearDown() override {
        SetDialogService(nullptr);
        PlanCoreLists().Flpb->Clear();
    }
    TScriptedDialogs fDialogs;
};

TEST_F(FloorPanelCompose, JoinsTouchingPanels) {
    TTwoBayModel f;
    BuildingModel& m = *f.M;
    AddRectPanel(m, 1, 0, 0, 91000, 182000, 2);
    AddRectPanel(m, 2, 91000, 0, 182000, 182000, 2);
    // Puts one coordinate outside panel 1's range to show that the join takes the lower Y of both
    // panels, giving -500.
    m.Floors[2].Attr222 = {90000, -500};
    EXPECT_TRUE(ComposeFloorPlywood(m, 1, 2, 0));
    EXPECT_EQ(fDialogs.Count(), 0);
    EXPECT_TRUE(SameRing(Stored(m, 1), Rect(0, 0, 182000, 182000)));
    EXPECT_EQ(+m.Floors[1].Layout2.X, 182000);
    EXPECT_EQ(+m.Floors[1].Attr222.Y, -500);
    EXPECT_EQ(+m.Floors[1].Attr238.X, 182000);
    const TList_Flpb& boards = *PlanCoreLists().Flpb;
    // Boards are looked up by panel ID but stored by position from 0, so the board of panel 1 is
    // found at index 0.
    ASSERT_EQ(boards.IndexOfID(1), 0);
    EXPECT_TRUE(SameRing(FromList(boards.GetItem(0)->Points), Rect(0, 0, 182000, 182000)));
    EXPECT_EQ(m.Floors.Count(), 2);  // the caller deletes panel 2
}

TEST_F(FloorPanelCompose, RefusalsNameTheConditions) {
    // One difference between two otherwise matching panels and the message it should cause. The
    // edit is applied to panel 2 only.
    struct Case {
        const char* name;
        void (*edit)(TFlplRec&);
        Double bx;  // panel 2 starts here (91000 touches)
        const char* tags;
    };
    const Case cases[] = {
        {"apart", [](TFlplRec&) {}, 100000, "[ｸﾘｱ許容値]"},
        {"level and code", [](TFlplRec& r) { r.Floor = 3; r.PanelCode = 5; }, 91000, "[階数][符号]"},
        {"height compared exactly", [](TFlplRec& r) { r.Z = 2400.00001; }, 91000, "[高さ]"},
        {"direction and board group", [](TFlplRec& r) { r.Direction = 1; r.LayoutGroup = 2; }, 91000,
         "[方向][板取ｸﾞﾙｰﾌﾟ]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fDialogs.Reset();
        TTwoBayModel f;
        BuildingModel& m = *f.M;
        AddRectPanel(m, 1, 0, 0, 91000, 182000, 2, 2400);
        // A start at 100000 leaves 9000 units between the panels, since panel 1 ends at 91000. At
        // 91000 they touch, so only the edited fields can cause the refusal.
        AddRectPanel(m, 2, c.bx, 0, c.bx + 91000, 182000, 2, 2400);
        c.edit(m.Floors[2]);
        EXPECT_FALSE(ComposeFloorPlywood(m, 1, 2, 0));
        ASSERT_EQ(fDialogs.Count(), 1);
        // When several conditions fail they are collected into a single message, with the tags in
        // a fixed order.
        EXPECT_EQ(fDialogs.LastText(), std::string("以下の条件が違う為、合成が出来ません!\r") + c.tags);
        EXPECT_EQ(fDialogs.Records()[0].request.type, mtError);
        // A refusal leaves panel 1 and the board list as they were.
        EXPECT_TRUE(SameRing(Stored(m, 1), Rect(0, 0, 91000, 182000)));
        EXPECT_EQ(PlanCoreLists().Flpb->Count(), 0);
    }
}

// Two combs of 13 teeth (57 points each) meeting along y = 0: their union
// has 108 corners, more than the 60 places of an outline record.
TEST_F(FloorPanelCompose, AJoinTooLongForTheRecordIsRefusedWhole) {
    TTwoBayModel f;
    BuildingModel& m = *f.M;
    // Three points here, 13 teeth of four points and two closing points make 57. Each comb has 56
    // corners and loses the two on y = 0 in the union, so 2 * 54 = 108 remain.
    TRing a = {{0, 0}, {280000, 0}, {280000, 10000}};
    for (int k = 12; k >= 0; --k) {
        const Double x = 20000.0 * k;
        a.insert(a.end(), {{x + 15000, 10000}, {x + 15000, 20000}, {x + 5000, 20000}, {x + 5000, 10000}});
    }
    a.insert(a.end(), {{0, 10000}, {0, 0}});
    TRing b = {{0, 0}, {0, -10000}};
    for (int k = 0; k <= 12; ++k) {
        const Double x = 20000.0 * k;
        b.insert(b.end(), {{x + 5000, -10000}, {x + 5000, -20000}, {x + 15000, -20000}, {x + 15000, -10000}});
    }
    b.insert(b.end(), {{280000, -10000}, {280000, 0}, {0, 0}});
    ASSERT_EQ(a.size(), 57u);
    ASSERT_EQ(b.size(), 57u);
    AddPanel(m, 1, {0, 0}, {280000, 20000}, 2, a);
    AddPanel(m, 2, {0, -20000}, {280000, 0}, 2, b);
    EXPECT_FALSE(ComposeFloorPlywood(m, 1, 2, 0));
    ASSERT_EQ(fDialogs.Count(), 1);
    EXPECT_EQ(fDialogs.LastText(), "合成後の床の外形が60点を超える為、合成が出来ません!");
    // The length is found to be too great before anything is written: outline, layout and board
    // list are all unchanged.
    EXPECT_TRUE(SameRing(Stored(m, 1), a));
    EXPECT_EQ(+m.Floors[1].Layout2.Y, 20000);
    EXPECT_EQ(PlanCoreLists().Flpb->Count(), 0);
}

TEST_F(FloorPanelCompose, CrossDivisionMakesFourPanels) {
    TTwoBayModel f;
    BuildingModel& m = *f.M;
    AddRectPanel(m, 1, 0, 0, 182000, 182000, 2);
    m.Floors[1].Name.set("床1");
    AddRectPanel(m, 2, 182000, 0, 364000, 182000, 2);  // not marked: untouched
    // New floor panel IDs then start at 11, clear of the hand-set IDs 1 and 2.
    m.FixID.SetCounter(98, 10);
    m.Floors[1].Mark = 1;
    // Mode 1 cuts along both axes through the first point, here x = 91000 and y = 60000.
    EXPECT_TRUE(DivideFloorPanels(m, 1, {91000, 60000}, {0, 0}, 0));
    ASSERT_EQ(m.Floors.Count(), 5);
    EXPECT_EQ(+m.Floors[1].ID, 1);
    EXPECT_EQ(m.Floors[1].Name.str(), "床1");
    EXPECT_EQ(+m.Floors[2].ID, 2);
    std::vector<TRing> want = {Rect(0, 0, 91000, 60000), Rect(91000, 0, 182000, 60000),
                               Rect(91000, 60000, 182000, 182000), Rect(0, 60000, 91000, 182000)};
    std::vector<Integer> newIds;
    const TList_Flpb& boards = *PlanCoreLists().Flpb;
    // Row 1 is reused for one of the pieces and the other three are appended. Row 2 is the
    // unmarked panel and is checked separately at the end.
    for (int32_t i : {1, 3, 4, 5}) {
        const TFlplRec p = m.Floors[i];
        EXPECT_EQ(+p.Mark, 0);
        if (i != 1) {
            newIds.push_back(p.ID);
            EXPECT_EQ(p.Name.str(), "");
        }
        const TRing box = Rect(p.Layout1.X, p.Layout1.Y, p.Layout2.X, p.Layout2.Y);
        // The test does not depend on which row gets which quarter. Each match is erased further
        // down, so two rows with the same piece would fail.
        auto hit = std::find_if(want.begin(), want.end(), [&](const TRing& w) { return SameRing(box, w); });
        ASSERT_NE(hit, want.end()) << i;
        EXPECT_TRUE(SameRing(Stored(m, i), *hit)) << i;
        // Its board outline is the piece of its extent rectangle on the same sides.
        const int b = boards.IndexOfID(p.ID);
        ASSERT_GE(b, 0) << i;
        EXPECT_TRUE(SameRing(FromList(boards.GetItem(b)->Points), *hit)) << i;
        want.erase(hit);
    }
    std::sort(newIds.begin(), newIds.end());
    EXPECT_EQ(newIds, (std::vector<Integer>{11, 12, 13}));
    EXPECT_TRUE(SameRing(Stored(m, 2), Rect(182000, 0, 364000, 182000)));
}

TEST_F(FloorPanelCompose, DivisionEdgeCases) {
    TTwoBayModel f;
    BuildingModel& m = *f.M;
    AddRectPanel(m, 1, 0, 0, 91000, 91000, 2);
    AddRectPanel(m, 2, 182000, 0, 273000, 91000, 2);
    EXPECT_FALSE(DivideFloorPanels(m, 0, {0, 120000}, {364000, 120000}, 0));  // nothing marked
    m.Floors[1].Mark = m.Floors[2].Mark = 1;
    // The result is true as soon as a panel was marked, even though the line at y = 120000 passes
    // above both and nothing is divided.
    EXPECT_TRUE(DivideFloorPanels(m, 0, {0, 120000}, {364000, 120000}, 0));  // misses both
    EXPECT_EQ(m.Floors.Count(), 2);
    EXPECT_TRUE(SameRing(Stored(m, 1), Rect(0, 0, 91000, 91000)));
    m.Floors[1].Mark = 1;
    // The line would halve the panels, but with 100 as the last argument the call throws. By then
    // the mark has already changed from 1 to 2, while no panel has been added.
    EXPECT_THROW(DivideFloorPanels(m, 0, {0, 45500}, {364000, 45500}, 100), EAssertionFailed);
    EXPECT_EQ(+m.Floors[1].Mark, 2);
    EXPECT_EQ(m.Floors.Count(), 2);
    // Neither a zero nor a huge dimension is refused.
    EXPECT_TRUE(FloorPanelSizeAcceptable(0, 1e12));
}

}  // namespace
