/*
 * Exercises the laying of joists and joist ledgers, from the bare position arithmetic up to
 * regenerating a whole region. The tests that need a model fill a scoped one with level heights
 * and any beams, joists or regions, call the generator, and read the result back from the Joists
 * and JoistLedgers tables. Where beams must cut joists or carry ledgers, they have to be in the
 * model before BuildMemberLineList runs, and that has to come before the placement call. Lengths
 * are in hundredths of a millimetre, so 45500 is 455 mm. Expected ends are mostly a face (centre
 * line plus or minus half the width) moved by a clearance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/generation/area_joists.h"
#include "model/generation/joist_placement.h"
#include "model/outlines/member_line_list.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"

namespace {

std::vector<Double> Positions(Double lo, Double hi, Double origin, Double pitch, bool byCount = false,
                              Integer count = 0) {
    Integer n = 0;
    // The callee writes into storage sized beforehand and reports how many entries it used in n;
    // the resize then drops the rest, so the vectors compare by length as well as by value. No
    // case here comes near 64 positions.
    std::vector<Double> out(64);
    AreaJoistPositions(lo, hi, origin, pitch, byCount, count, out, n);
    out.resize(static_cast<size_t>(n));
    return out;
}

// Settings shared by the area tests: 45 mm square joists at 455 mm pitch. Tests change the copy
// they get back, so one test's clearance or ledger options do not reach another.
TAreaJoistSettings Joists45() {
    TAreaJoistSettings s;
    s.Pitch = 45500;
    s.Joist = {0, 0, 0, 4500, 4500, 0};
    s.JoistTop = 0;
    return s;
}

// ClearMemberLineList takes no model, so the list is not tied to the scoped model's lifetime. The
// guard empties it when the scope ends, even after a failed ASSERT. Declared after the model, it
// is destroyed first.
struct TMemberLinesGuard {
    ~TMemberLinesGuard() { ClearMemberLineList(); }
};

}  // namespace

// By pitch, positions are origin + k * pitch strictly between lo and hi: with origin 30000 that
// gives 30000 and 75500, while -15500 and 121000 fall outside. By count, the width is split into
// count + 1 equal bays and the pitch is ignored: 90000 / 3 puts two joists at 30000 and 60000.
TEST(AreaJoists, PositionsByPitchAndByCount) {
    const struct {
        const char* what;
        Double lo, hi, origin, pitch;
        bool byCount;
        Integer count;
        std::vector<Double> want;
    } cases[] = {
        {"four pitches: the sides are left out", 0, 182000, 0, 45500, false, 0, {45500, 91000, 136500}},
        {"origin off the sides", 10000, 100000, 0, 45500, false, 0, {45500, 91000}},
        {"origin beyond the low side", 0, 100000, 30000, 45500, false, 0, {30000, 75500}},
        {"pitch 0 returns at once", 0, 182000, 0, 0, false, 0, {}},
        {"negative pitch returns at once", 0, 182000, 0, -45500, false, 0, {}},
        {"two by count", 0, 90000, 0, 0, true, 2, {30000, 60000}},
        {"count 0", 0, 90000, 0, 0, true, 0, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Positions(c.lo, c.hi, c.origin, c.pitch, c.byCount, c.count), c.want) << c.what;
}

// The area is handed over as one segment joining opposite corners. Its 364000 width holds eight
// pitches of 45500, and with both sides left out seven lines remain. With no beams and no
// clearance, each joist runs the full 273000.
TEST(AreaJoists, RectangleWithoutBeamsGetsSevenJoists) {
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    const TSegment2D rect[] = {{{0, 0}, {364000, 273000}}};
    GenerateJoistsInArea(Model(), 1, rect, Joists45());
    ASSERT_EQ(m->Joists.Count(), 7);
    for (int32_t i = 1; i <= 7; ++i) {
        TJoistRec j = m->Joists[i];
        const Double x1 = j.Line.P1.X, x2 = j.Line.P2.X, y1 = j.Line.P1.Y, y2 = j.Line.P2.Y;
        EXPECT_EQ(x1, 45500.0 * i) << i;
        EXPECT_EQ(x2, 45500.0 * i) << i;
        EXPECT_EQ(y1, 0) << i;
        EXPECT_EQ(y2, 273000) << i;
    }
    TAreaJoistSettings s = Joists45();
    s.Pitch = 0;
    GenerateJoistsInArea(Model(), 1, rect, s);  // returns at once
    EXPECT_EQ(m->Joists.Count(), 7);
}

// A beam's half width is 5250, so the one at 100000 occupies 94750..105250, and the 1000 clearance
// moves the joist ends to 93750 and 106250. In the second case the beam tops lie 500 mm below the
// level while the joists reach down only 45 mm, so the line stays whole but still loses the
// clearance at its two outer ends.
TEST(AreaJoists, JoistLinesStopShortOfBeamsInTheirBand) {
    // Joists 45 mm deep with their top on level 2; two 105 mm beams across
    // the line at x = 1000 and 2000 mm, top on level 2 as well.
    const struct {
        const char* what;
        Double beamTop;
        std::vector<std::pair<Double, Double>> want;
    } cases[] = {
        {"beams in the band cut the line", 0, {{0 + 1000, 94750 - 1000}, {105250 + 1000, 194750 - 1000},
                                              {205250 + 1000, 300000 - 1000}}},
        {"beams below the band do not", -50000, {{1000, 299000}}},
    };
    for (const auto& c : cases) {
        TScopedModel m;
        TMemberLinesGuard guard;
        m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        for (Double x : {100000.0, 200000.0}) {
            const int32_t k = m->Beams.Append();
            m->Beams[k].Floor = 2;
            m->Beams[k].Width = 10500;
            m->Beams[k].Depth = 24000;
            m->Beams[k].Z = c.beamTop;
            m->Beams[k].Line = {{x, -50000}, {x, 50000}};
        }
        BuildMemberLineList(*m, 2, 2);
        PlaceJoistLine(Model(), 0, 2, {0, 0}, {300000, 0}, 0, 0, 0, 4500, 4500, 0, 1000, 1);
        // The pieces are compared in table order without sorting, so they must also be appended
        // from the line's start to its end.
        std::vector<std::pair<Double, Double>> got;
        for (int32_t i = 1; i <= m->Joists.Count(); ++i) {
            TJoistRec j = m->Joists[i];
            const Double a = j.Line.P1.X, b = j.Line.P2.X;
            got.emplace_back(a, b);
        }
        EXPECT_EQ(got, c.want) << c.what;
    }
}

// Two 4500 wide joists overlap while their centre lines are less than 4500 apart: 3000 is refused,
// 10000 is accepted.
TEST(AreaJoists, JoistBesideAnExistingOneIsNotPlaced) {
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    PlaceJoistLine(Model(), 0, 2, {0, 0}, {300000, 0}, 0, 0, 0, 4500, 4500, 0, 0, 1);
    ASSERT_EQ(m->Joists.Count(), 1);
    PlaceJoistLine(Model(), 1, 2, {0, 3000}, {300000, 3000}, 0, 0, 0, 4500, 4500, 0, 0, 1);  // overlapping widths
    EXPECT_EQ(m->Joists.Count(), 1);
    PlaceJoistLine(Model(), 1, 2, {0, 10000}, {300000, 10000}, 0, 0, 0, 4500, 4500, 0, 0, 1);  // clear of it
    EXPECT_EQ(m->Joists.Count(), 2);
}

namespace {

// Appends the record directly, bypassing the checks of PlaceJoist, so a test can set up any
// starting state and kind.
int32_t Joist(BuildingModel& m, TPoint2D a, TPoint2D b, Byte kind) {
    TJoistRec j{};
    j.Floor = 2;
    j.JoistType = kind;
    j.Width = j.Depth = 4500;
    j.Line = {a, b};
    return m.Joists.Append(j);
}

}  // namespace

TEST(AreaJoists, SingleJoistReplacesCutsOrGivesWay) {
    const struct {
        const char* what;
        Byte existingKind;
        int wantCount;
        Byte wantKindOfLast;
    } cases[] = {
        {"on an ordinary joist: replaces it", 0, 1, 1},
        {"on a placed joist: nothing", 1, 1, 1},
    };
    for (const auto& c : cases) {
        TScopedModel m;
        m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        Joist(*m, {0, 0}, {300000, 0}, c.existingKind);
        // Both cases end with one joist of kind 1, so count and kind cannot tell a replaced record
        // from a kept one. The ID serves as a tag: it survives only if the old record was left in
        // place.
        m->Joists[1].ID = 77;
        PlaceJoist(Model(), {0, 0}, {300000, 0}, 0, 0, 0, 2, 4500, 4500, 0, 0);
        ASSERT_EQ(m->Joists.Count(), c.wantCount) << c.what;
        EXPECT_EQ(+m->Joists[1].JoistType, c.wantKindOfLast) << c.what;
        EXPECT_EQ(m->Joists[1].ID != 77, c.existingKind == 0) << c.what;
    }
    // Across the end of a perpendicular joist: that joist loses the new one's
    // width at that end, the new one receives it (kind 2).
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    Joist(*m, {100000, 0}, {100000, 200000}, 1);
    PlaceJoist(Model(), {0, 201000}, {300000, 201000}, 0, 0, 0, 2, 4500, 4500, 0, 1000);
    ASSERT_EQ(m->Joists.Count(), 2);
    TJoistRec old = m->Joists[1];
    // The old end at 200000 goes back by the new joist's width, 4500, giving 195500; the 1000
    // clearance does not enter into it.
    EXPECT_NEAR(old.Line.P2.Y, 195500, 1e-6);
    // The cut joist must not be left marked after the placement.
    EXPECT_EQ(+old.Mark, 0);
    EXPECT_EQ(+m->Joists[2].JoistType, 2);
}

// The ledger covers y 195750..200250, so the joist ending at 200000 ends within it and is
// shortened by the ledger's width to 195500. The one ending at 150000 does not reach it and keeps
// its length.
TEST(AreaJoists, LedgerShortensJoistsEndingOnIt) {
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    Joist(*m, {100000, 0}, {100000, 200000}, 1);
    Joist(*m, {150000, 0}, {150000, 150000}, 1);  // ends short of the ledger
    PlaceJoistLedgers(Model(), {0, 198000}, {300000, 198000}, 0, 0, 4500, 4500, 2, 0, 0);
    ASSERT_EQ(m->JoistLedgers.Count(), 1);
    TJoistRec a = m->Joists[1], b = m->Joists[2];
    EXPECT_NEAR(a.Line.P2.Y, 195500, 1e-6);
    EXPECT_NEAR(b.Line.P2.Y, 150000, 1e-6);
    // The same ledger again: refused, and no joist moves.
    PlaceJoistLedgers(Model(), {0, 198000}, {300000, 198000}, 0, 0, 4500, 4500, 2, 0, 0);
    EXPECT_EQ(m->JoistLedgers.Count(), 1);
    a = m->Joists[1];
    // A second shortening would show here as an end below 195500.
    EXPECT_NEAR(a.Line.P2.Y, 195500, 1e-6);
    // Shorter than 10 mm: nothing.
    PlaceJoistLedgers(Model(), {0, 50000}, {900, 50000}, 0, 0, 4500, 4500, 2, 0, 0);
    EXPECT_EQ(m->JoistLedgers.Count(), 1);
}

TEST(AreaJoists, RegionRegeneratesFromItsStoredSettings) {
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    TKerabaAreaRec r{};
    r.OwnKind = 114;
    r.Floor = 1;
    // The ring repeats its first corner as a fifth point, while PointCount counts the four
    // distinct corners.
    const TPoint3D ring[] = {{0, 0, 0}, {364000, 0, 0}, {364000, 273000, 0}, {0, 273000, 0}, {0, 0, 0}};
    for (size_t i = 0; i < 5; ++i) r.Points.set(i, ring[i]);
    r.PointCount = 4;
    TAreaJoistSettings s = Joists45();
    StoreAreaJoistSettings(r, s, 1, 4500);
    const int32_t k = m->KerabaAreas.Append(r);

    const TAreaJoistSettings back = AreaJoistSettingsOf(m->KerabaAreas[k]);
    EXPECT_EQ(back.Pitch, 45500);
    EXPECT_EQ(back.Joist.H, 4500);  // the second stored height, by the height choice

    JoistsInArea(Model(), k, true);
    // The same rectangle and pitch as in the test without beams, hence seven joists again, this
    // time derived from the stored record alone.
    EXPECT_EQ(m->Joists.Count(), 7);
    JoistsInArea(Model(), k, true);  // the old ones go first
    EXPECT_EQ(m->Joists.Count(), 7);
    JoistsInArea(Model(), k + 1, true);  // out of range: nothing
    EXPECT_EQ(m->Joists.Count(), 7);

    // A stored pitch of 0 lays no joist lines (and returns).
    TKerabaAreaRec z = m->KerabaAreas[k];
    // Slot 2 of the stored joist values is the pitch.
    z.JoistValues.set(2, 0);
    m->KerabaAreas[k] = z;
    JoistsInArea(Model(), k, true);
    // The earlier seven are removed even though no new ones follow.
    EXPECT_EQ(m->Joists.Count(), 0);
}

// Only the beam along y = 0 crosses the joists, so one ledger is expected although there are three
// beams. The two side beams run parallel to the joists and each gains a side joist, making 7 + 2.
TEST(AreaJoists, EdgeMembersAlongTheBeams) {
    const struct {
        const char* what;
        bool ledgers, sideJoists;
        int wantLedgers, wantJoists;
    } cases[] = {
        {"ledgers only", true, false, 1, 7},
        {"side joists only: one along each side beam's inner face", false, true, 0, 9},
        {"neither", false, false, 0, 7},
    };
    for (const auto& c : cases) {
        TScopedModel m;
        TMemberLinesGuard guard;
        m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        const TSegment2D beams[] = {
            {{0, 0}, {364000, 0}}, {{0, -50000}, {0, 323000}}, {{364000, -50000}, {364000, 323000}}};
        for (const TSegment2D& b : beams) {
            const int32_t k = m->Beams.Append();
            m->Beams[k].Floor = 2;
            m->Beams[k].Width = 10500;
            m->Beams[k].Depth = 24000;
            m->Beams[k].Line = b;
        }
        BuildMemberLineList(*m, 2, 2);
        TAreaJoistSettings s = Joists45();
        s.Joist.Clr = 1000;
        s.Ledgers = c.ledgers;
        s.Ledger = {0, 0, 0, 4500, 4500, 1000};
        s.SideJoists = c.sideJoists;
        s.SideJoist = {0, 0, 0, 4500, 4500, 1000};
        const TSegment2D rect[] = {{{0, 0}, {364000, 273000}}};
        GenerateJoistsInArea(Model(), 2, rect, s);
        EXPECT_EQ(m->JoistLedgers.Count(), c.wantLedgers) << c.what;
        EXPECT_EQ(m->Joists.Count(), c.wantJoists) << c.what;
        if (c.sideJoists) {
            // Side joists are appended after the seven regular ones, so row 8 is the first of
            // them.
            TJoistRec j = m->Joists[8];
            EXPECT_NEAR(j.Line.P1.X, 7500, 1e-6) << c.what;  // 52.5 + 22.5 mm off the beam's centre
            EXPECT_NEAR(j.Line.P1.Y, 6250, 1e-6) << c.what;  // C beyond the cross beam's face
        }
    }
}

TEST(AreaJoists, LedgerRunsBetweenCrossingBeamsAndJoistsStopAtIt) {
    TScopedModel m;
    TMemberLinesGuard guard;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    // A 105 mm beam across the joists along y = 0, and two beams along the
    // joists at x = 0 and x = 3640 mm, all with their tops on level 2.
    const TSegment2D beams[] = {{{0, 0}, {364000, 0}}, {{0, -50000}, {0, 323000}}, {{364000, -50000}, {364000, 323000}}};
    for (const TSegment2D& b : beams) {
        const int32_t k = m->Beams.Append();
        m->Beams[k].Floor = 2;
        m->Beams[k].Width = 10500;
        m->Beams[k].Depth = 24000;
        m->Beams[k].Line = b;
    }
    BuildMemberLineList(*m, 2, 2);
    TAreaJoistSettings s = Joists45();
    s.Joist.Clr = 1000;
    s.Ledgers = true;
    s.Ledger = {0, 0, 0, 4500, 4500, 1000};
    const TSegment2D rect[] = {{{0, 0}, {364000, 273000}}};
    GenerateJoistsInArea(Model(), 2, rect, s);
    ASSERT_EQ(m->JoistLedgers.Count(), 1);
    TJoistLedgerRec l = m->JoistLedgers[1];
    // Face of the beam: 52.5 + 22.5 mm up; ends C short of the crossing beams' faces.
    EXPECT_NEAR(l.Line.P1.Y, 7500, 1e-6);
    // The ledger's direction is not part of the expectation, so its ends are ordered first. The
    // low end is 5250 + 1000 = 6250 and the high end 364000 - 6250 = 357750.
    const Double x1 = l.Line.P1.X, x2 = l.Line.P2.X;
    EXPECT_NEAR(std::min(x1, x2), 6250, 1e-6);
    EXPECT_NEAR(std::max(x1, x2), 357750, 1e-6);
    // The joists between the side beams' faces (52.5 .. 3587.5 mm) at 455 mm
    // steps: 455 .. 3185; each starts C beyond the ledger's far face.
    ASSERT_EQ(m->Joists.Count(), 7);
    TJoistRec j = m->Joists[1];
    EXPECT_NEAR(j.Line.P1.X, 45500, 1e-6);
    // Ledger centre line, plus half its width, plus the joist clearance: 10750.
    EXPECT_NEAR(j.Line.P1.Y, 7500 + 2250 + 1000, 1e-6);
    // No beam stands at the far side, so the joist stops one clearance short of the area's edge.
    EXPECT_NEAR(j.Line.P2.Y, 273000 - 1000, 1e-6);
}
