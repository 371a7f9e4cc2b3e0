#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/access/joint_store.h"
#include "model/picking/element_marks.h"
#include "model/picking/element_pick.h"
#include "model/picking/input_snap.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/string_list.h"
#include "model/tests/two_bay_fixture.h"

namespace {

const std::vector<Byte> kFrameKinds = {1, 2, 88, 96, 104};  // columns, beams, sill, joist, brace

struct TPickCase {
    const char* what;
    bool wholeLength;
    TPoint2D point;
    int expect;  // index into the fixture's members: see Expected()
    Byte side;
};

// 0 none, 1..6 columns, 7, 8 beams, 9 sill, 10 joist, 11 brace.
Integer Expected(const TTwoBayModel& f, int e) {
    if (e == 0) return 0;
    if (e <= 6) return f.Col[e - 1];
    if (e <= 8) return f.Beam[e - 7];
    if (e == 9) return f.Sill;
    return e == 10 ? f.Joist : f.Brace;
}

}  // namespace

// Expected results worked out by hand from the pick rules (internal units,
// search distance 15000, beam width 10500, joist width 4500).
TEST(ElementPick, TwoBayTable) {
    const TPickCase cases[] = {
        // On the body of beam 1, far from both ends: the beam, start side.
        {"beam body", true, {91000, 184000}, 7, 0},
        // Not on the whole length: the beam body is not enough, but the
        // joist's end (91000, 182000) lies at the point: the joist, end side.
        {"joist end, not whole length", false, {91000, 182000}, 10, 1},
        // Whole length: beam on the body first (cur 0), then the joist end
        // equally near whose foot lies within its ends replaces it.
        {"equal hits, later replaces", true, {91000, 182000}, 10, 1},
        // In the column footprint near beam 1's end: the column hits first,
        // the beam hits on its body equally near and replaces it (side 1).
        {"column then beam end", true, {180000, 184000}, 7, 1},
        // 80 mm past the sill's end, where column 3 stands: the column is hit
        // beside its body first; the sill's end is as near, but its foot lies
        // past the end, so it does not replace the column.
        {"column at the sill end", true, {372000, 0}, 3, 0},
        // 42 mm back along the brace beyond its start: the brace, start side.
        {"past the brace start", true, {-3000, 133500}, 11, 0},
        // 142.5 mm beside the joist's body (beyond its half width): whole
        // length picks it by the perpendicular distance.
        {"beside the joist body", true, {105250, 91000}, 10, 0},
        // Mid brace: only the brace.
        {"brace body", true, {22750, 159250}, 11, 0},
        // Open floor: nothing within 150 mm.
        {"nothing near", true, {270000, 91000}, 0, 0},
        // 151 mm beside the joist's body: beyond the search distance.
        {"just outside", true, {91000 + 2250 + 15100, 91000}, 0, 0},
    };
    for (const auto& c : cases) {
        TTwoBayModel f;
        Byte side = 9;
        Integer got =
            PickElementAt(Model(), c.wholeLength, true, c.point, 15000, kFrameKinds, side, nullptr, nullptr, false);
        EXPECT_EQ(got, Expected(f, c.expect)) << c.what;
        if (c.expect != 0) {
            EXPECT_EQ(+side, +c.side) << c.what;
        } else {
            EXPECT_EQ(+side, 9) << c.what << ": side is written only with a result";
        }
    }
}

TEST(ElementPick, LaterEqualHitReplaces) {
    TTwoBayModel f;
    Byte side = 0;
    // At the column's centre the column and the sill's start are equally
    // near: the later kind in the sequence takes the result.
    EXPECT_EQ(PickElementAt(Model(), true, true, {0, 0}, 15000, {1, 88}, side, nullptr, nullptr, false), f.Sill);
    EXPECT_EQ(PickElementAt(Model(), true, true, {0, 0}, 15000, {88, 1}, side, nullptr, nullptr, false), f.Col[0]);
}

TEST(ElementPick, EqualHitsWithListSortHighestFirst) {
    TTwoBayModel f;
    TStringList list;
    Byte side = 7;
    Integer got = PickElementAt(Model(), true, true, {0, 0}, 15000, {88, 1}, side, &list, nullptr, false);
    EXPECT_EQ(got, 0) << "two candidates: the caller chooses";
    ASSERT_EQ(list.Count(), 2);
    // The column (top at level 2) is higher than the sill (top at level 1).
    EXPECT_EQ(static_cast<Integer>(list.Objects(0)), f.Col[0]);
    EXPECT_EQ(static_cast<Integer>(list.Objects(1)), f.Sill);
    EXPECT_EQ(list[0].substr(list[0].size() - 6), ",0,1,1") << "column: not marked, end side, then 1";
    EXPECT_EQ(list[1].substr(list[1].size() - 6), ",0,0,1") << "sill: not marked, start side";

    // A strictly nearer hit clears the lines kept so far.
    got = PickElementAt(Model(), true, true, {91000, 184000}, 15000, {96, 2}, side, &list, nullptr, false);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(got, f.Beam[0]);

    // Every hit: all members under the cursor.
    got = PickElementAt(Model(), true, false, {182000, 182000}, 15000, {1, 2}, side, &list, nullptr, false);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(list.Count(), 3) << "the column and both beam ends";
}

// The brace pick of 火打ち[詳細変更] and [座堀入力] (whole length, the
// candidate list kept): a click on one brace lists that brace alone, a
// click beside none lists nothing, however many braces the storey holds.
// Hand figures: the fixture's brace runs from (0, 1365) to (455, 1820) mm;
// the others stand 2,730 mm and more east of it, beyond any 150 mm reach.
TEST(ElementPick, TheBraceListHoldsOnlyTheBracesNearTheClick) {
    TTwoBayModel f;
    BuildingModel& m = Model();
    for (int k = 1; k <= 3; ++k) {
        THiuchiRec h = m.Hiuchi[1];
        h.ID = 1 + k;
        h.Line = {{k * 273000.0, 136500}, {k * 273000.0 + 45500, 182000}};
        m.Hiuchi.Append(h);
    }
    const struct {
        const char* What;
        TPoint2D At;
        int Listed;
        Integer Brace;  // the one listed, its ID
    } cases[] = {
        {"on the first brace's middle", {22750, 159250}, 1, 1},
        {"on the third brace's middle", {2 * 273000.0 + 22750, 159250}, 1, 3},
        {"151 mm beside the first brace's start, square to it", {-10677, 147177}, 0, 0},
        {"open floor between the braces", {140000, 159250}, 0, 0},
    };
    for (const auto& c : cases) {
        TStringList list;
        Byte side = 0;
        const Integer got = PickElementAt(m, true, true, c.At, 15000, {kKindHiuchi}, side, &list, nullptr, false);
        EXPECT_EQ(list.Count(), c.Listed) << c.What;
        EXPECT_EQ(got, c.Brace == 0 ? 0 : OfsBaseValue(kBaseHiuchi) + c.Brace) << c.What;
    }
}

TEST(ElementPick, CheckFunctionAndMarkGiveTheCheckDigit) {
    TTwoBayModel f;
    TStringList list;
    Byte side = 0;
    f.M->Columns[1].Mark = 1;
    PickElementAt(Model(), true, true, {0, 0}, 15000, {1, 88}, side, &list, nullptr, false);
    ASSERT_EQ(list.Count(), 2);
    auto tail = [&](int i) { return list[i].substr(list[i].size() - 6); };
    EXPECT_EQ(tail(0), ",1,1,1") << "the marked column";
    EXPECT_EQ(tail(1), ",0,0,1");
    PickElementAt(
        Model(), true, true, {0, 0}, 15000, {1, 88}, side, &list, [](const TBuzaiInfoRec& d) { return d.Kind == 88; },
        false);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(tail(0), ",0,1,1") << "the check function decides, not the mark";
    EXPECT_EQ(tail(1), ",1,0,1");
}

TEST(ElementPick, FiltersDisplayedExcludedAndReinforcement) {
    TTwoBayModel f;
    Byte side = 0;
    const TPoint2D nearBeam{91000, 184000};
    f.M->Beams[1].Flags = f.M->Beams[1].Flags | 2048u;
    EXPECT_EQ(PickElementAt(Model(), true, true, nearBeam, 15000, kFrameKinds, side, nullptr, nullptr, false), f.Joist)
        << "the excluded beam gives way to the joist end 20 mm away";
    EXPECT_EQ(PickElementAt(Model(), true, true, nearBeam, 15000, kFrameKinds, side, nullptr, nullptr, true),
              f.Beam[0]);

    f.M->Sills[1].Flags = f.M->Sills[1].Flags & ~kFlagDisplayed;
    EXPECT_EQ(PickElementAt(Model(), true, true, {300000, 1000}, 15000, kFrameKinds, side, nullptr, nullptr, false), 0)
        << "an element the plan did not draw is never picked";

    f.M->Columns[3].ColmType = 12;
    EXPECT_EQ(PickElementAt(Model(), true, true, {364000, 0}, 15000, {1}, side, nullptr, nullptr, false), 0);
    EXPECT_EQ(PickElementAt(Model(), true, true, {364000, 0}, 15000, {153}, side, nullptr, nullptr, false), f.Col[2]);
    EXPECT_EQ(PickElementAt(Model(), true, true, {364000, 0}, 15000, {}, side, nullptr, nullptr, false), 0);
}

TEST(ElementPick, FootprintCornerIsHitBesideTheBody) {
    TTwoBayModel f;
    Byte side = 0;
    // Inside the footprint, 5000 off in x and y: 7071 from the centre,
    // more than half the width (5250): hit beside the body with cur 100.
    EXPECT_EQ(PickElementAt(Model(), true, true, {187000, 5000}, 15000, {1}, side, nullptr, nullptr, false), f.Col[1]);
    // With a search distance under 1 mm the beside hit fails.
    EXPECT_EQ(PickElementAt(Model(), true, true, {187000, 5000}, 50, {1}, side, nullptr, nullptr, false), 0);
}

TEST(ElementPick, JointPullsTheEndIn) {
    TTwoBayModel f;
    Byte side = 0;
    // 2000 past the end of the sill: picked at its end.
    EXPECT_EQ(PickElementAt(Model(), false, true, {366000, 0}, 2500, {88}, side, nullptr, nullptr, false), f.Sill);
    // A joint with a code at the end and end bit 32: the end moves in 30 mm,
    // so the point lies 5000 beyond it, past the search distance.
    std::vector<Double> values(7, 0.0);
    f.M->Sills[1].JointNo2 = AddKanaRec(Model(), f.Sill, 2, 0, values, 0, 0, 0, 0, 0, 0, 0, 0);
    f.M->Sills[1].Flags = f.M->Sills[1].Flags | 32u;
    EXPECT_EQ(PickElementAt(Model(), false, true, {366000, 0}, 2500, {88}, side, nullptr, nullptr, false), 0);
}

TEST(ElementPick, SlantingMemberBesideItsEnd) {
    TScopedModel m;
    TJoistRec j{};
    j.Line = {{0, 0}, {100000, 100000}};
    j.Width = 4500;
    int32_t k = AddJoist(Model(), j);
    m->Joists[k].Flags = m->Joists[k].Flags | kFlagDisplayed;
    // 140 mm back along the line beyond the start and 140 mm to its side:
    // within the search distance both ways, so it is hit at the start.
    const double a = 14000 / std::sqrt(2.0);
    Byte side = 9;
    EXPECT_EQ(PickElementAt(Model(), true, true, {-2 * a, 0}, 15000, {96}, side, nullptr, nullptr, false),
              OfsBaseValue(kBaseJoist) + m->Joists[k].ID);
    EXPECT_EQ(+side, 0);
}

TEST(ElementPick, WindowSillBraceMarkAndRoom) {
    TTwoBayModel f;
    Byte side = 0;
    // A window sill that the plan did not draw, under a drawn opening: it is
    // measured against the opening's centre line.
    TOpeningRec o{};
    o.P1 = {0, 300000};
    o.P2 = {91000, 300000};
    int32_t oi = AddOpening(Model(), o);
    f.M->Openings[oi].Flags = kFlagDisplayed;
    THagaraRec sill{};
    sill.FrameKind = 2;
    sill.OpeningID = f.M->Openings[oi].ID;
    sill.Width = 4500;
    sill.P1 = {0, 250000};
    sill.P2 = {91000, 250000};
    int32_t si = AddHagara(Model(), sill, false, false, false, false);
    const Integer sillId = OfsBaseValue(kBaseHagara) + f.M->Hagara[si].ID;
    EXPECT_TRUE(IsFramingOpeningDisplayed(Model(), sillId));
    EXPECT_EQ(PickElementAt(Model(), true, true, {45500, 301000}, 15000, {128}, side, nullptr, nullptr, false), sillId);
    f.M->Openings[oi].Flags = 0;
    EXPECT_FALSE(IsFramingOpeningDisplayed(Model(), sillId));
    EXPECT_EQ(PickElementAt(Model(), true, true, {45500, 301000}, 15000, {128}, side, nullptr, nullptr, false), 0);

    // A wall brace is picked by the 100 mm square 150 mm + half the wall
    // thickness beside the wall's middle, on the brace's side.
    TWallRec w{};
    w.P1 = {0, 400000};
    w.P2 = {182000, 400000};
    w.Thickness = 12000;
    int32_t wi = AddWall(Model(), w, 0, false, {});
    THagaraRec br{};
    br.FrameKind = 7;
    br.WallID = f.M->Walls[wi].ID;
    br.P1 = {0, 401000};
    br.P2 = {182000, 401000};
    int32_t bi = AddHagara(Model(), br, false, false, false, false);
    f.M->Hagara[bi].Flags = kFlagDisplayed;
    const Integer braceId = OfsBaseValue(kBaseHagara) + f.M->Hagara[bi].ID;
    struct {
        TPoint2D p;
        bool hit;
    } marks[] = {{{91000, 421000}, true}, {{91000, 434000}, true}, {{91000, 437000}, false}, {{91000, 401000}, false}};
    for (const auto& c : marks)
        EXPECT_EQ(PickElementAt(Model(), true, true, c.p, 15000, {130}, side, nullptr, nullptr, false),
                  c.hit ? braceId : 0)
            << c.p.Y;

    // Rooms only from inside their outline, not on the edge.
    TRoomRec r{};
    TPoint2D ring[] = {{500000, 500000}, {600000, 500000}, {600000, 600000}, {500000, 600000}, {500000, 500000}};
    int32_t ri = AddRoom(Model(), r, ring, "");
    f.M->Rooms[ri].Flags = f.M->Rooms[ri].Flags | kFlagDisplayed;
    EXPECT_EQ(PickElementAt(Model(), true, true, {550000, 550000}, 15000, {102}, side, nullptr, nullptr, false),
              OfsBaseValue(kBaseRoom) + ri);
    EXPECT_EQ(PickElementAt(Model(), true, true, {500000, 550000}, 15000, {102}, side, nullptr, nullptr, false), 0);
}

// A command handed a building other than the open document picks, marks and
// snaps in that building and leaves the open document as it was. The open
// house below is the same frame without the middle column and without its
// い and ろ axes.
TEST(ElementPick, HandedBuildingIsTheOneSearched) {
    TTwoBayModel handed;
    TColmRec c{};
    c.Pos = {91000, 91000};
    c.Width = c.Depth = 10500;
    c.ColmType = 1;
    c.FloorLo = 1;
    c.FloorHi = 2;
    const int32_t k = AddColm(*handed.M, c, false);
    TTwoBayModel::Shown(handed.M->Columns[k]);
    const Integer middle = OfsBaseValue(kBaseColumn) + handed.M->Columns[k].ID;

    TTwoBayModel open;  // the open document from here on
    open.M->AxisPosY.Clear();
    Byte side = 0;
    EXPECT_EQ(PickElementAt(*handed.M, true, true, {91000, 91000}, 15000, {1}, side, nullptr, nullptr, false), middle);
    EXPECT_EQ(PickElementAt(Model(), true, true, {91000, 91000}, 15000, {1}, side, nullptr, nullptr, false), 0);

    MarkElementNoRedraw(*handed.M, handed.Col[0], 1);
    EXPECT_EQ(handed.M->Columns[1].Mark, 1);
    EXPECT_EQ(open.M->Columns[1].Mark, 0);

    // The handed house's axes cross at (182000, 0); the open one has no
    // crossing there, so its snap keeps the 300 mm grid point.
    TPoint2D r;
    SnapInputPoint(*handed.M, {183000, 1000}, false, r);
    EXPECT_NEAR(r.X, 182000, 1e-6);
    EXPECT_NEAR(r.Y, 0, 1e-6);
    SnapInputPoint(Model(), {183000, 1000}, false, r);
    EXPECT_NEAR(r.X, 180000, 1e-6);
}
