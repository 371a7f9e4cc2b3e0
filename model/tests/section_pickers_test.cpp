/*
 * Checks the functions that find a model object near a point, in plan and in section, and the
 * conversion between model and section coordinates. Each picker test fills the scoped model's
 * lists and then queries through Model(), expecting the index of the object in its list, or -1.
 * When a string list is passed, candidates are written to it, and several of them also give -1,
 * leaving the choice to the caller. Lengths are hundredths of a millimetre.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/shapes/cad_records.h"
#include "core/settings/section_view_settings.h"
#include "model/outlines/section_frame.h"
#include "model/picking/section_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// Records without this flag are not drawn, and the pickers pass over them.
constexpr Integer kShown = kFlagDisplayed;

// A flat face-kind piece: the square [x0, x1] x [y0, y1] at height z.
template <class Piece>
Piece FlatPiece(Byte kind, Byte storey, Double height, Double x0, Double y0, Double x1, Double y1, Integer flags) {
    Piece p;
    p.Flags = flags;
    p.PieceKind = kind;
    p.Storey = storey;
    p.Height = height;
    // The first corner is repeated at the end to close the ring. The outline's own z stays 0,
    // since the level comes from Storey and Height.
    p.Outline = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, {x0, y0, 0}};
    return p;
}

// A wall piece standing on the line y = Y from x0 to x1, heights z0..z1.
template <class Piece>
Piece WallPiece(Byte kind, Double y, Double x0, Double x1, Double z0, Double z1, Integer flags = kShown) {
    Piece p;
    p.Flags = flags;
    p.PieceKind = kind;
    p.Outline = {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}, {x0, y, z0}};
    // The order of the base line's ends gives the piece its direction, so passing x0 greater than
    // x1 builds a piece that faces the other way.
    p.BaseLine = {{x0, y, 0}, {x1, y, 0}};
    return p;
}

class SectionPickers : public ::testing::Test {
protected:
    // Indexed by storey: a flat piece on storey 2 with height 1000 lies at 300000 + 1000 = 301000.
    void SetUp() override { M->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0}; }
    TScopedModel M;
};

TEST_F(SectionPickers, OverlappingFaceNetsOfferTheHigherFirst) {
    auto& nets = M->Lists.DanNet;
    nets.Add(FlatPiece<TDanNet>(0, 1, 0, 0, 0, 91000, 91000, kShown));                    // level 45000
    nets.Add(FlatPiece<TDanNet>(1, 2, 1000, 0, 0, 91000, 91000, kShown | kFlagMarked));  // 301000
    nets.Add(FlatPiece<TDanNet>(0, 1, 0, 0, 0, 91000, 91000, 0));                         // not shown
    TStringList list;
    // An empty kind set accepts every kind here, unlike in the section pickers below. Two pieces
    // cover the point, so the answer is -1 and the list holds both.
    EXPECT_EQ(FindNearest_Insulation(Model(), {1000, 1000}, {}, &list, 500), -1);
    ASSERT_EQ(list.Count(), 2);
    // The label ends in the level in millimetres, 301000 / 100 = 3010, and the number after it is
    // 1 because this piece is marked. The index travels separately, as the entry's object.
    EXPECT_EQ(list[0], "断熱3010,1,1,0");
    EXPECT_EQ(list.Objects(0), 1);
    EXPECT_EQ(list[1], "断熱450,0,1,0");
    EXPECT_EQ(FindNearest_Insulation(Model(), {1000, 1000}, {}, nullptr, 500), 1);  // the later one
    TPieceKindSet kind0;
    kind0.set(0);
    list.Clear();
    EXPECT_EQ(FindNearest_Insulation(Model(), {1000, 1000}, kind0, &list, 500), 0);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(FindNearest_Insulation(Model(), {100000, 1000}, {}, nullptr, 500), -1);  // outside both
}

TEST_F(SectionPickers, LineKindBoardsByTheirBoxDiagonal) {
    auto& boards = M->Lists.Gohan;
    // Seen in plan these boards have no depth, so the diagonal of each box is its line along y =
    // 0. The boards meet at x = 182000, which makes that point the end of both.
    boards.Add(WallPiece<TGohan>(3, 0, 0, 182000, 45000, 300000));
    boards.Add(WallPiece<TGohan>(4, 0, 182000, 364000, 45000, 300000));
    struct Case {
        TPoint2D p;
        Double dist;
        Integer want;
        int lines;
    } cases[] = {
        {{91000, 400}, 1000, 0, 1},
        {{91000, 1000}, 1000, -1, 0},    // exactly at the search distance
        {{0, 200}, 1000, -1, 0},         // foot on the end of the diagonal
        {{182000, 200}, 1000, -1, 0},    // on the shared end: neither strictly inside
        {{182000.5, 200}, 1000, 1, 1},
        {{300000, -600}, 1000, 1, 1},
    };
    for (const Case& c : cases) {
        TStringList list;
        EXPECT_EQ(FindNearest_Sheathing(Model(), c.p, {}, &list, c.dist), c.want) << c.p.X << "," << c.p.Y;
        EXPECT_EQ(list.Count(), c.lines) << c.p.X << "," << c.p.Y;
        if (c.lines == 1) {
            EXPECT_EQ(list[0], "面材450,0,1,0");
        }
    }
}

TEST_F(SectionPickers, SectionPicksNeedThePlaneTheHeightAndTheDirection) {
    auto& boards = M->Lists.Gohan;
    boards.Add(WallPiece<TGohan>(3, 0, 0, 182000, 45000, 300000));
    boards.Add(WallPiece<TGohan>(3, 1000, 182000, 0, 45000, 300000));  // reversed base line
    M->Lists.DanNet.Add(WallPiece<TDanNet>(3, 1000, 182000, 0, 45000, 300000));
    TPieceKindSet three;
    three.set(3);
    const TPoint2D a{0, -5000}, b{364000, -5000};  // along X
    // The section runs toward +X, the same way as board 0. The height of 100000 lies within the
    // board's 45000 to 300000, while 30000 in the next call does not.
    EXPECT_EQ(FindNearest_SheathingInSection(Model(), a, b, {91000, 0}, 100000, three, 5000), 0);
    EXPECT_EQ(FindNearest_SheathingInSection(Model(), a, b, {91000, 0}, 30000, three, 5000), -1);  // below the board
    EXPECT_EQ(FindNearest_SheathingInSection(Model(), a, b, {91000, 0}, 100000, {}, 5000), -1);    // empty set
    // The reversed board is nearer but faces the other way; insulation has no direction.
    EXPECT_EQ(FindNearest_SheathingInSection(Model(), a, b, {91000, 900}, 100000, three, 5000), 0);
    EXPECT_EQ(FindNearest_InsulationInSection(Model(), a, b, {91000, 900}, 100000, three, 5000), 0);
    // A section along Y takes only pieces without X extent.
    EXPECT_EQ(FindNearest_SheathingInSection(Model(), {0, 0}, {0, 100}, {91000, 0}, 100000, three, 5000), -1);

    EXPECT_EQ(FindSheathingAtSectionPoint(Model(), three, a, b, 50000, -3000, 100000), 0);
    EXPECT_EQ(FindSheathingAtSectionPoint(Model(), three, a, b, 190000, -3000, 100000), -1);
    // Swapping the section's ends reverses its direction while the queried point stays the same,
    // so board 1 now matches instead of board 0. In the call before, 190000 lies beyond the
    // boards' end at 182000.
    EXPECT_EQ(FindSheathingAtSectionPoint(Model(), three, b, a, 50000, -3000, 100000), 1);  // the reversed one
}

TEST_F(SectionPickers, FiguresByExtentAndLabel) {
    auto add = [&](const char* file, Integer patterns, double x0, double y0, double x1, double y1) {
        auto f = std::make_unique<TDXFData>();
        f->FileName = file;
        f->PatternSet = patterns;
        // The placement offset shifts the figure: lines drawn from x = 0 to 1000 are found from
        // 100 to 1100.
        f->RelX = 100;
        f->RelY = 0;
        const int32_t k = f->Entities->Add();
        TCadRec& r = f->Entities->RecordAt(k);
        r.Kind = cCadLine;
        r.SetDouble(cCadX1, x0);
        r.SetDouble(cCadY1, y0);
        r.SetDouble(cCadX2, x1);
        r.SetDouble(cCadY2, y1);
        M->Lists.DXFData.Add(std::move(f));
    };
    add("C:\\図面\\plan.dxf", 1 << 2, 0, 0, 1000, 1000);
    add("", 1 << 2, 500, 500, 2000, 2000);
    // PatternSet is a bit mask and the queries ask for pattern 2. This figure has the same extent
    // as the first and is left out only because it has bit 3 set.
    add("other.dxf", 1 << 3, 0, 0, 1000, 1000);
    TStringList list;
    EXPECT_EQ(FindFigureDataAt(Model(), {800, 800}, 2, list), -1);
    ASSERT_EQ(list.Count(), 2);
    // The label is the file name without its folder. A figure without a file name gets a fixed
    // text instead.
    EXPECT_EQ(list[0], "plan.dxf,0,1,0");
    EXPECT_EQ(list[1], "(不明な図形データ),0,1,0");
    list.Clear();
    EXPECT_EQ(FindFigureDataAt(Model(), {100, 0}, 2, list), 0);  // corner of the placed extent, ends included
    list.Clear();
    EXPECT_EQ(FindFigureDataAt(Model(), {50, 0}, 2, list), -1);  // left of the placed figure
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(SectionPickers, AuxFiguresInPlanAndSection) {
    auto add = [&](Byte type, Byte view, std::vector<TPoint3D> pts) {
        THojoData h;
        h.Flags = kShown;
        h.PatternSet = 1;
        h.Storey = 1;
        h.FigType = type;
        h.Window = view;
        h.Points = std::move(pts);
        M->Lists.HojoData.Add(h);
    };
    add(2, 0, {{0, 0, 0}, {100000, 0, 0}});                 // circle r = 1000 mm
    add(1, 0, {{0, 0, 0}, {50000, 30000, 0}});              // rectangle
    add(0, 1, {{0, 0, 0}, {100000, 0, 0}});                 // section line at storey 1 (z 45000)
    add(3, 0, {{0, 0, 0}, {0, 50000, 0}, {50000, 50000, 0}});
    // Distance is measured to the outline, not the area: the middle of the rectangle is 15000 from
    // the nearest edge and finds nothing, while a point 500 outside the right edge does. A circle
    // can also be picked at its centre. In section mode the height counts too, so 46500 against a
    // line at 45000 is 1500 away and misses the limit of 1000.
    struct Case {
        TPoint2D p;
        Byte type;
        Double height;
        bool section;
        Double dist;
        Integer want;
    } cases[] = {
        {{0, 0}, 2, 0, false, 0.001, 0},        // at the centre: distance 0 is offered
        {{0, 0}, 2, 0, false, 0.00001, -1},
        {{100500, 0}, 2, 0, false, 1000, 0},    // 500 outside the circle
        {{60000, 0}, 2, 0, false, 1000, -1},
        {{50500, 15000}, 1, 0, false, 1000, 1}, // near the right edge
        {{25000, 15000}, 1, 0, false, 1000, -1},
        {{50000, 0}, 0, 45000, true, 1000, 2},
        {{50000, 0}, 0, 46500, true, 1000, -1}, // 15 mm above in space
        {{50000, 0}, 0, 45000, false, 1000, -1},// plan mode skips section figures
        {{25000, 50300}, 3, 0, false, 1000, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindNearest_AuxFigures(Model(), c.p, 1, 0, c.dist, c.type, c.height, c.section), c.want)
            << c.p.X << "," << c.p.Y << " type " << int(c.type);
}

TEST_F(SectionPickers, TempLinesLoadsAndBlocks) {
    TDanmen section;
    section.X1 = 0, section.Y1 = 10000, section.X2 = 100000, section.Y2 = 10000;
    TKariLine h;
    h.Flags = kShown;
    // Direction 1 is a horizontal line, matched by its height, and direction 0 a vertical one,
    // matched by its place along the section. The query point is therefore a pair of distance
    // along the section and height. The vertical line's Y of 50000 lies well off the section plane
    // and does not prevent the match.
    h.Direction = 1;
    h.Point = {0, 0, 250000};
    M->Lists.KariLine.Add(h);
    TKariLine v;
    v.Flags = kShown;
    v.Direction = 0;
    v.Point = {30000, 50000, 0};
    M->Lists.KariLine.Add(v);
    EXPECT_EQ(FindNearest_SectionTempLines(Model(), section, {0, 249000}, 1000.01), 0);  // distance 1000
    // The line is exactly 1000 away, and the limit itself is excluded, so only the slightly larger
    // distance above finds it.
    EXPECT_EQ(FindNearest_SectionTempLines(Model(), section, {0, 249000}, 1000), -1);
    EXPECT_EQ(FindNearest_SectionTempLines(Model(), section, {30500, 0}, 1000), 1);

    TFlplBeamLoad load;
    load.Flags = kShown | kFlagMarked;
    load.PointCount = 5;
    load.Points[0] = {0, 0}, load.Points[1] = {1000, 0}, load.Points[2] = {1000, 1000}, load.Points[3] = {0, 1000};
    load.Points[4] = {0, 0};
    M->Lists.FlplBeamLoad.Add(load);
    // The same load twice gives two records over the same area. With a list both are offered and
    // the result is -1, and without one the later index is returned.
    M->Lists.FlplBeamLoad.Add(load);
    TStringList list;
    // The old entry must be gone afterwards, because the picker clears the list itself. Otherwise
    // the count would be 3.
    list.Add("cleared first");
    EXPECT_EQ(FindFloorBeamLoadsAt(Model(), {500, 500}, &list), -1);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], "床ばり荷重,1,1,0");
    EXPECT_EQ(FindFloorBeamLoadsAt(Model(), {500, 500}, nullptr), 1);
    EXPECT_EQ(FindFloorBeamLoadsAt(Model(), {1000, 500}, nullptr), 1);  // on the edge counts
    EXPECT_EQ(FindFloorBeamLoadsAt(Model(), {1500, 500}, nullptr), -1);

    TKouzouBlockLine line;
    line.Flags = kShown;
    line.Seg = {{0, 0}, {10000, 0}};
    M->Lists.KouzouBlockLine.Add(line);
    EXPECT_EQ(FindNearest_KouzouBlockLine(Model(), {5000, 300}, 500), 0);
    EXPECT_EQ(FindNearest_KouzouBlockLine(Model(), {5000, 600}, 500), -1);
    TKouzouBlock block;
    block.Flags = kShown;
    // Unlike the load above, the last point does not repeat the first, so the search has to close
    // the ring itself.
    block.Outline = {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}};  // open ring
    M->Lists.KouzouBlock.Add(block);
    EXPECT_EQ(FindKouzouBlockAt(Model(), {500, 500}, 0), 0);
    EXPECT_EQ(FindKouzouBlockAt(Model(), {1500, 500}, 0), -1);
}

TEST(SectionFrame, RoundTripAndSide) {
    const TPoint2D a{1000, 1000}, b{1000, 11000};  // along +Y
    const TPoint3D p{0, 4000, 500};                // 1000 left of the line
    const TPoint3D f = ToSectionFrame(p, a, b);
    // In the section frame X is the distance along the line, 4000 - 1000 = 3000, Y is the height
    // and Z is the offset to the left, 1000 - 0 = 1000.
    EXPECT_DOUBLE_EQ(f.X, 3000);
    EXPECT_DOUBLE_EQ(f.Y, 500);
    EXPECT_DOUBLE_EQ(f.Z, 1000);
    const TPoint3D q = FromSectionFrame(f, a, b);
    EXPECT_NEAR(q.X, p.X, 1e-9);
    EXPECT_NEAR(q.Y, p.Y, 1e-9);
    EXPECT_DOUBLE_EQ(q.Z, p.Z);
    TPoint3D on;
    // With the last argument false the offset of 1000 is not applied, so the point lands on the
    // line itself at x = 1000 instead of returning to x = 0.
    FromBoardFrame({1000, 1000, 0}, {1000, 11000, 0}, f, on, false);
    EXPECT_NEAR(on.X, 1000, 1e-9);
    EXPECT_NEAR(on.Y, 4000, 1e-9);
}

}  // namespace
