#include <gtest/gtest.h>

#include "model/picking/annotation_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/record_types.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// One text of five characters "ABCDE" anchored at P2 with its direction
// point to the right (box x from P2 to P2 + 5 cells, centred on P2's y).
int32_t AddText(BuildingModel& m, TPoint2D p1, TPoint2D p2, Byte view = 0, Byte option = 0, Double angle = 0,
                const char* text = "ABCDE") {
    const int32_t k = m.Annotations.Append();
    TAnnotationRec a = m.Annotations[k];
    a.Flags = kFlagDisplayed;
    a.Attr5 = 1;  // pattern 0
    a.Attr9 = view;
    a.Attr10 = 1;
    a.Attr11 = option;
    a.Attr12 = angle;
    a.Attr20 = 3;
    a.Text.set(text);
    a.P1 = p1;
    a.P2 = p2;
    a.P3 = {p2.X + 10000, p2.Y};
    m.Annotations[k] = a;
    return k;
}

// Cells of 1000 x 2000 for every text size.
const TAnnotationCharSize kCells = [](Integer, Double& w, Double& h) {
    w = 1000;
    h = 2000;
};

Integer Plan(const TPoint2D& p, bool points, Byte& no, Double dist = 3000) {
    return FindNearest_Annotations(Model(), p, 1, 0, 0, 0, {}, {}, 0, false, 0, no, kCells, points, dist);
}

TEST(AnnotationPickers, LeaderEndsByTheOptionBit) {
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 0, 0, 0, 0};
    AddText(*m, {0, 0}, {50000, 0});
    AddText(*m, {0, 20000}, {50000, 20000}, 0, 1);
    Byte no = 9;
    EXPECT_EQ(Plan({100, 0}, true, no), 0);  // P1 of a leader without the bit
    EXPECT_EQ(no, 0);
    EXPECT_EQ(Plan({50100, 0}, true, no), 1);
    EXPECT_EQ(no, 2);
    EXPECT_EQ(Plan({100, 20000}, true, no), 2);
    EXPECT_EQ(no, 1);
}

TEST(AnnotationPickers, TextBoxesFirstThenNearestAnchor) {
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 0, 0, 0, 0};
    AddText(*m, {0, 0}, {0, 0});
    AddText(*m, {0, 0}, {2000, 0});
    AddText(*m, {0, 0}, {0, 30000}, 0, 0, 900);  // turned a quarter about its anchor
    struct Case {
        TPoint2D p;
        Integer want;
    } cases[] = {
        {{3000, 500}, 1},      // in both boxes: the earlier
        {{6000, 500}, 2},      // only the second box (x 2000..7000)
        {{-1500, 0}, 1},       // outside: anchor of #1 is 1500 away, #2 3500
        {{8000, 0}, 0},        // the nearest anchor 6000 away, beyond the distance
        {{500, 33000}, 3},     // inside the turned box (x -1000..1000, y 30000..35000)
        {{3000, 30500}, 0},    // where the unturned box would be
    };
    for (const Case& c : cases) {
        Byte no = 0;
        EXPECT_EQ(Plan(c.p, false, no), c.want) << c.p.X << "," << c.p.Y;
    }
}

TEST(AnnotationPickers, SectionDepthBandAndHeights) {
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 0, 0, 0, 0};
    // Section along X at y = 0, band [-5000, 5000]; texts at z2 = 10000 above storey 1.
    auto add = [&](TPoint2D p1, TPoint2D p2) {
        const int32_t k = AddText(*m, p1, p2, 1);
        TAnnotationRec a = m->Annotations[k];
        a.Attr282 = a.Attr290 = a.Attr298 = 10000;
        m->Annotations[k] = a;
        return k;
    };
    add({0, 5100}, {20000, 0});   // P1 1 mm outside the band
    add({0, 4900}, {40000, 0});
    Byte no = 0;
    auto pick = [&](TPoint2D p, Double l, bool points) {
        return FindNearest_Annotations(Model(), p, 1, 0, 5000, -5000, {0, 0}, {100000, 0}, 0, true, l, no, kCells,
                                       points, 3000);
    };
    EXPECT_EQ(pick({20000, 0}, 55000, true), 0);
    EXPECT_EQ(pick({40000, 0}, 55500, true), 2);  // 5 mm below P2 in space
    EXPECT_EQ(no, 2);
    // Text mode: the box lies in section coordinates (x along the section, height).
    EXPECT_EQ(pick({42000, 0}, 55500, false), 2);
    EXPECT_EQ(pick({42000, 0}, 60000, false), 0);  // above the box, anchor 4.7 mm away
}

}  // namespace
