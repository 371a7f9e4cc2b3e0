/*
 * Builds small models by hand and checks the heights worked out for walls, gables, openings,
 * opening labels and roof lines. Each test appends rows through a TScopedModel and then passes
 * Model() to the function under test, so the scoped object has to stay alive across that call.
 * Lengths are in hundredths of a millimetre: 45000 is 450 mm. Wall and opening heights are stored
 * as offsets from a level in kLevels, while the expected results are absolute. Rows count from 1,
 * and -1 in a result means that no row was found.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/outlines/wall_heights.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"

namespace wall_heights_test {

namespace {

// Levels: GL 0, sill top 450 mm, 2nd floor beam top 3000 mm, roof 5800 mm.
const std::array<Double, 7> kLevels{0, 45000, 300000, 580000, 0, 0, 0};
const TPoint2D kS{0, 0}, kE{364000, 0};

void AddSill(BuildingModel& m, const TSegment2D& line) {
    TSillRec& s = m.Sills[m.Sills.Append()];
    s.ID = m.Sills.Count();
    s.Line = line;
    s.Width = s.Depth = 10500;
}
void AddBeam(BuildingModel& m, const TSegment2D& line, Byte floor, Double depth) {
    TBeamRec& b = m.Beams[m.Beams.Append()];
    b.ID = m.Beams.Count();
    b.Line = line;
    b.Width = 10500;
    b.Depth = depth;
    b.Floor = floor;
}
int32_t AddWall(BuildingModel& m, Byte type, Byte lo, Byte hi, Double z1, Double z2, const TPoint2D& a,
                const TPoint2D& b) {
    const int32_t k = m.Walls.Append();
    TWallRec& w = m.Walls[k];
    // The ID differs from the row index on purpose of lookup: code that mixes the two up finds no
    // wall or the wrong one.
    w.ID = 50 + k;
    w.WallType = type;
    w.FloorLo = lo;
    w.FloorHi = hi;
    // Z1 is measured from the level of FloorLo and Z2 from the level of FloorHi, so a negative Z2
    // ends the wall below its upper level.
    w.Z1 = z1;
    w.Z2 = z2;
    w.Thickness = 12000;
    w.P1 = a;
    w.P2 = b;
    return k;
}

struct TRangeCase {
    const char* what;
    Byte type;
    Double topOffset, bottomOffset;
    bool stacked;  // a second wall higher on the line
    Double top, bottom;
    // code tells what set the top: 1 a beam, 0 neither beam nor roof. The gable tests below also
    // meet 2 for a sloped beam and 3 for the roof face.
    Byte code, upper, lower;
};

// A sill (top 45000) and a 240 mm beam of level 2 (bottom 276000) along the line.
TEST(WallHeights, RangeByWallTypeTable) {
    // The beam bottom is 300000 - 24000 = 276000. A bottom offset of 100000 gives 45000 + 100000 =
    // 145000, which the hanging wall keeps and the interior wall gives up for the sill top. A top
    // offset of -150000 gives 300000 - 150000 = 150000.
    const TRangeCase cases[] = {
        {"exterior between sill and beam", 0, 0, 0, false, 276000, 45000, 1, 2, 1},
        {"interior, bottom offset: the sill lowers the bottom", 1, 0, 100000, false, 276000, 45000, 1, 2, 1},
        {"hanging wall keeps its base", 2, 0, 100000, false, 276000, 145000, 1, 2, 1},
        {"waist wall ignores the beam", 3, -150000, 0, false, 150000, 45000, 0, 2, 1},
        {"balcony wall", 4, -150000, 0, false, 150000, 45000, 0, 2, 1},
        {"lower of two stacked walls stops under the upper", 0, 0, 0, true, 195000, 45000, 0, 2, 1},
    };
    for (const TRangeCase& c : cases) {
        // Declared inside the loop so that sills, beams and walls of one case don't pile up in the
        // next.
        TScopedModel m;
        m->LevelHeights = kLevels;
        AddSill(*m, {kS, kE});
        AddBeam(*m, {kS, kE}, 2, 24000);
        // The row gets the bottom offset as Z1 but 0 as Z2; the top offset reaches the calculation
        // only as an argument.
        const int32_t w = AddWall(*m, c.type, 1, 2, c.bottomOffset, 0, kS, kE);
        // Its bottom is 45000 + 150000 = 195000, which becomes the top of the wall below in place
        // of the beam's 276000.
        if (c.stacked) AddWall(*m, 0, 1, 2, 150000, -100000, kS, kE);  // 1950 mm .. 2000 mm
        // 9 is no expected code, so a case expecting 0 passes only if the call really writes it.
        Byte code = 9, upper = 2, lower = 1;
        Double fe = 0, fs = 0, re = 0, rs = 0, top = 0, bottom = 0;
        WallHeightRange(Model(), w, c.type, kS, kE, code, fe, fs, re, rs, top, bottom, upper, lower, 0, 0, 0, 0,
                        c.topOffset, c.bottomOffset, 12000);
        EXPECT_DOUBLE_EQ(top, c.top) << c.what;
        EXPECT_DOUBLE_EQ(bottom, c.bottom) << c.what;
        EXPECT_EQ(code, c.code) << c.what;
        EXPECT_EQ(upper, c.upper) << c.what;
        EXPECT_EQ(lower, c.lower) << c.what;
    }
}

// A gable wall along x = 0 under a roof rising 4/10 from the eave line y = 0
// at the roof level (580000): 0 at y = 0, 72800 higher at y = 182000.
class GableFixture : public ::testing::Test {
protected:
    TScopedModel m;
    const TPoint2D a{0, 0}, b{0, 182000};
    void SetUp() override {
        m->LevelHeights = kLevels;
        // This row carries the slope of the roof body, 40000 / 100000 = 0.4, apart from the plane
        // of the face that refers to it by KetaID. The last test makes the two differ.
        TKetaRec& k = m->Keta[m->Keta.Append()];
        k.ID = 3;
        k.Floor = 3;
        k.Height = 0;
        k.SlopeNum = 40000;
        k.SlopeDen = 100000;
        k.P1 = {0, 0};
        k.P2 = {364000, 0};
        const int32_t fi = m->RoofFaces.Append();
        TRoofFaceRec f = m->RoofFaces[fi];
        f.Layer = 2;
        f.Floor = 3;
        f.KetaID = 3;
        // -0.4 y + z = 0 in millimetres
        f.PlaneA = 0;
        // Solved for height this is z = 0.4 y, so y = 182000 gives 72800 above level 3. With
        // PlaneD at 0 the unit of length makes no difference.
        f.PlaneB = -0.4;
        f.PlaneC = 1;
        f.PlaneD = 0;
        const TPoint2D ring[] = {{-50000, -50000}, {400000, -50000}, {400000, 250000}, {-50000, 250000}, {-50000, -50000}};
        // The ring repeats its first point to close: five points are stored but four corners
        // counted. It reaches past both ends of the wall, so neither end lies on the outline.
        f.PointCount = 4;
        for (size_t i = 0; i < 5; ++i) f.Outline.set(i, ring[i]);
        // f is a copy, so the face gets these values only through this assignment.
        m->RoofFaces[fi] = f;
    }
    void Range(Byte& code, Double& top, Double& bottom, Double& fs, Double& fe) {
        const int32_t w = AddWall(*m, 5, 1, 3, 0, 0, a, b);
        Byte upper = 3, lower = 1;
        Double re = 0, rs = 0;
        // The callee takes the end height fe before the start height fs, the reverse of this
        // helper's own parameters.
        WallHeightRange(Model(), w, 5, a, b, code, fe, fs, re, rs, top, bottom, upper, lower, 0, 0, 0, 0, 0, 0, 12000);
    }
};

TEST_F(GableFixture, UnderTheRoofTheHigherEnd) {
    Byte code = 0;
    Double top = 0, bottom = 0, fs = 0, fe = 0;
    Range(code, top, bottom, fs, fe);
    EXPECT_EQ(code, 3);
    EXPECT_DOUBLE_EQ(bottom, 45000);
    EXPECT_NEAR(top, 580000 + 72800, 1e-6);
    EXPECT_NEAR(fs, 580000, 1e-6);
    EXPECT_NEAR(fe, 580000 + 72800, 1e-6);
}

TEST_F(GableFixture, UnderASlopedBeamItsBottom) {
    TRosuRec r{};
    r.Kind = 21;
    r.Floor = 3;
    r.Width = 10500;
    r.Depth = 24000;
    r.P1 = a;
    r.P2 = b;
    // The beam bottom runs from 580000 - 24000 = 556000 at the start to 628800 at the end, and the
    // higher end is the top.
    m->Rosu[m->Rosu.Append()] = r;  // level, so its plumb depth is its depth
    Byte code = 0;
    Double top = 0, bottom = 0, fs = 0, fe = 0;
    Range(code, top, bottom, fs, fe);
    EXPECT_EQ(code, 2);
    EXPECT_NEAR(top, 556000 + 72800, 1e-6);
}

TEST_F(GableFixture, NoFaceKeeps100mm) {
    // Taking the face off layer 2 removes it from the search. With no beam either, the top falls
    // back to the bottom plus 10000.
    m->RoofFaces[1].Layer = 1;
    Byte code = 9;
    Double top = 0, bottom = 0, fs = 0, fe = 0;
    Range(code, top, bottom, fs, fe);
    EXPECT_EQ(code, 0);
    EXPECT_DOUBLE_EQ(top, 45000 + 10000);
}

// Openings by height (basis 1: the reference height is the bottom above level 1).
struct TOpen {
    Double ref, height;
};

TEST(WallHeights, OpeningsOfAWallTable) {
    TScopedModel m;
    m->LevelHeights = kLevels;
    const int32_t w = AddWall(*m, 0, 1, 2, 0, 0, kS, kE);
    const Integer wallId = m->Walls[w].ID;
    // The first opening has its bottom at 45000 + 150000 = 195000 and its top 50000 higher, at
    // 245000.
    const TOpen opens[] = {{150000, 50000}, {50000, 50000}, {50000, 50000}, {100000, 20000}};
    for (size_t i = 0; i < 4; ++i) {
        TOpeningRec& o = m->Openings[m->Openings.Append()];
        o.ID = 10 + Integer(i);
        o.WallID = wallId;
        o.Level = 1;
        o.HeightRef = 1;
        o.Z = opens[i].ref;
        o.Height = opens[i].height;
        o.P1 = {20000.0 + 80000 * i, 0};
        o.P2 = {60000.0 + 80000 * i, 0};
    }
    m->Openings[m->Openings.Append()].WallID = wallId + 1;  // another wall's
    auto framing = [&](Byte kind, Integer opening) {
        const int32_t k = m->Hagara.Append();
        m->Hagara[k].WallID = wallId;
        m->Hagara[k].FrameKind = kind;
        m->Hagara[k].OpeningID = opening;
        return k;
    };
    // Framing names its opening by ID, while the entries report table rows: ID 11 is row 2.
    const int32_t lintel = framing(1, 11);  // opening 2, shared by 3 (same heights)
    const int32_t sill = framing(2, 10);    // opening 1 only

    std::vector<TWallOpeningEntry> e;
    TWallLooseFraming loose;
    ASSERT_EQ(OpeningsOfWall(Model(), wallId, e, loose), 4);
    struct TRow {
        Integer opening, lintel, windowSill;
        Double top, bottom;
    };
    // Entries are sorted by bottom height, and openings 2 and 3, which tie, stay in table order.
    const TRow want[] = {{2, lintel, -1, 145000, 95000},
                         {3, lintel, -1, 145000, 95000},
                         {4, -1, -1, 165000, 145000},
                         {1, -1, sill, 245000, 195000}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(e[i].Opening, want[i].opening) << i;
        EXPECT_EQ(e[i].Lintel, want[i].lintel) << i;
        EXPECT_EQ(e[i].WindowSill, want[i].windowSill) << i;
        EXPECT_DOUBLE_EQ(e[i].Top, want[i].top) << i;
        EXPECT_DOUBLE_EQ(e[i].Bottom, want[i].bottom) << i;
    }
    EXPECT_EQ(loose.Lintel, -1);

    // Label rows by bottom height: equal bottoms share a row.
    TOpeningLabelStyle style;
    style.Found = true;
    style.TextHeight = 300;
    style.LineCount = 1;
    m->Lists.DrawPosi.Add(TDrawPosi{0, 0, 10 + 27000000, 1, 5, 0, 0, 0, {}, 0, {}, 1});  // replaced
    std::vector<TWallOpeningEntry> rows;
    ArrangeOpeningLabels(Model(), wallId, 5, 0, style, &rows);
    std::vector<Integer> rowOf;
    // ArrangeOpeningLabels hands back the label row in WindowSill, which held a framing row after
    // OpeningsOfWall.
    for (const auto& r : rows) rowOf.push_back(r.WindowSill);
    EXPECT_EQ(rowOf, (std::vector<Integer>{0, 0, 1, 2}));
    // Labels in row 0 store no position, so only openings 4 and 1 leave a record. A count of 3
    // would mean the earlier record for ID 10 had survived.
    ASSERT_EQ(m->Lists.DrawPosi.Count(), 2);
    const TDrawPosi p0 = m->Lists.DrawPosi.GetItem(0), p1 = m->Lists.DrawPosi.GetItem(1);
    EXPECT_EQ(p0.Element, 13 + 27000000);  // row 1
    // X is the middle of the opening, and Y grows by one text height of 300 per row.
    EXPECT_NEAR(+p0.Pos.X, (260000 + 300000) / 2.0, 1e-6);
    EXPECT_NEAR(+p0.Pos.Y, 300, 1e-6);
    EXPECT_EQ(p1.Element, 10 + 27000000);  // row 2
    EXPECT_NEAR(+p1.Pos.Y, 600, 1e-6);
}

TEST(WallHeights, LooseFramingWithoutOpeningsAndLabelsAtOneHeight) {
    TScopedModel m;
    m->LevelHeights = kLevels;
    const Integer wallId = m->Walls[AddWall(*m, 0, 1, 2, 0, 0, kS, kE)].ID;
    const int32_t k = m->Hagara.Append();
    m->Hagara[k].WallID = wallId;
    m->Hagara[k].FrameKind = 1;
    // Tied to no opening, the lintel is reported in loose with its height, 45000 + 200000 =
    // 245000.
    m->Hagara[k].OpeningID = -1;
    m->Hagara[k].FloorLo = 1;
    m->Hagara[k].Z1 = 200000;
    std::vector<TWallOpeningEntry> e;
    TWallLooseFraming loose;
    EXPECT_EQ(OpeningsOfWall(Model(), wallId, e, loose), 0);
    EXPECT_EQ(loose.Lintel, k);
    EXPECT_DOUBLE_EQ(loose.Top, 245000);
    EXPECT_EQ(loose.WindowSill, -1);

    for (int i = 0; i < 2; ++i) {
        TOpeningRec& o = m->Openings[m->Openings.Append()];
        o.WallID = wallId;
        o.Level = 1;
        o.HeightRef = 1;
        o.Height = 50000;
    }
    TOpeningLabelStyle style;
    style.Found = true;
    style.TextHeight = 300;
    style.LineCount = 1;
    ArrangeOpeningLabels(Model(), wallId, 5, 0, style);
    // Both openings have the same bottom, so both labels fall in row 0 and nothing is stored.
    EXPECT_EQ(m->Lists.DrawPosi.Count(), 0);
}

}  // namespace

namespace {

// A wall of the table (or a line along a gable wall) takes the face heights;
// any other line the roof body's.
TEST_F(GableFixture, RoofHeightsForWallTakeTheFaceForWalls) {
    TRoofFaceRec f = m->RoofFaces[1];
    f.PlaneB = -0.5;  // the face rises 1/2, the roof body 4/10
    m->RoofFaces[1] = f;
    // This wall stands at x = 364000 while the queries run along x = 0, so the first case can
    // match it only by ID.
    const Integer wallId = m->Walls[AddWall(*m, 0, 1, 3, 0, 0, {364000, 0}, {364000, 182000})].ID;
    struct TCase {
        const char* what;
        Integer wall;
        bool gableAlong;
        Double roofAtEnd;
    };
    // In this order: the gable wall of the last case stays in the model.
    const TCase cases[] = {{"a wall of the table", wallId, false, 580000 + 91000},
                           {"any other line", 999, false, 580000 + 72800},
                           {"along a gable wall", 999, true, 580000 + 91000}};
    for (const TCase& c : cases) {
        // ID 999 matches no wall; here the type 5 wall lying on the queried line is what switches
        // the result to the face heights.
        if (c.gableAlong) AddWall(*m, 5, 1, 3, 0, 0, a, b);
        Byte under = 9;
        Double fe = 0, fs = 0, re = 0, rs = 0;
        ASSERT_TRUE(RoofHeightsForWall(Model(), a, b, 0, c.wall, under, fe, fs, re, rs, 0, 45000)) << c.what;
        EXPECT_EQ(under, 0) << c.what;
        // The roof height at the end is 182000 * 0.5 = 91000 above the level by the face, or
        // 182000 * 0.4 = 72800 by the body. The face height fe stays at 91000 in every case.
        EXPECT_NEAR(re, c.roofAtEnd, 1e-6) << c.what;
        EXPECT_NEAR(rs, 580000, 1e-6) << c.what;
        EXPECT_NEAR(fe, 580000 + 91000, 1e-6) << c.what;
    }
    // A level limit below the roof's level finds no face.
    Byte under = 0;
    Double fe = 0, fs = 0, re = 0, rs = 0;
    // The limit of 2 shuts out the face on floor 3, whereas the 0 passed in the loop above sets no
    // limit.
    EXPECT_FALSE(RoofHeightsForWall(Model(), a, b, 2, wallId, under, fe, fs, re, rs, 0, 45000));
}

}  // namespace

}  // namespace wall_heights_test
