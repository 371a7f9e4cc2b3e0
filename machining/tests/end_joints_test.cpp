#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/masters/master_catalogue.h"
#include "drawing/elements/grid_drawing.h"
#include "machining/kako_build.h"
#include "machining/tests/machining_fixture.h"
#include "model/access/element_address.h"
#include "model/outlines/grid_crossings.h"
#include "model/tables/element_bases.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/scoped_global.h"

namespace {

using namespace machining_fixture;

// Beam A from (0, 0) to (1820, 0) on storey 2 ends on beam B across its end,
// whose top lies 30 mm lower.
class EndJoints : public ::testing::Test {
protected:
    void SetUp() override {
        Levels(*model);
        a = MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, AddBeam(Model(), BeamRec({0, 0}, {182000, 0}), 0, 0)));
        b = MemberIdFromIndex(Model(), 
            OfsAddress(kBaseBeam, AddBeam(Model(), BeamRec({182000, -91000}, {182000, 91000}), 0, 0)));
        TBeamRec r = model->Beams[2];
        r.Z = -3000;
        model->Beams[2] = r;
        kako->Clear();
        kako->MemberId = a;
        kako->StartPt = {0, 0};
        kako->EndPt = {182000, 0};
        kako->StartTop = kako->EndTop = 330000;
        kako->Width = 10500;
        kako->Height = 24000;
    }
    TScopedModel model;
    TPrivateFolder folder{"nuperaku-endjoints-"};
    std::unique_ptr<TNCSet> set = Settings(folder, 1);
    std::unique_ptr<TKakoData> kako = std::make_unique<TKakoData>();
    TKakoBuild build{Model(), KakoMode({0}), *set, OfsAddress(kBaseBeam, 1), *kako};
    Integer a = 0, b = 0;
};

TEST_F(EndJoints, AnEndOnALowerBeamAndThePostOnIt) {
    TKanaRec j{};
    j.Code = 2;
    j.Partner = b;
    TEndCutInfo info{};
    build.ComputeEndCutInfo(1, j, info);
    EXPECT_EQ(V(info.PartnerDrop), 3000);
    EXPECT_EQ(V(info.LevelDiff), 3000);
    EXPECT_EQ(V(info.PostFaceDist), 0);
    EXPECT_EQ(V(info.ExtraLength), 0);

    // A 105 mm column standing on B at A's end: its far face is 52.5 mm
    // beyond the end, 1872.5 mm from A's start.
    TColmRec c = ColumnRec({182000, 0}, 1, 2, 3);
    c.Z1 = -3000;
    AddColm(Model(), c, false);
    build.ComputeEndCutInfo(1, j, info);
    EXPECT_NEAR(V(info.PostFaceDist), 187250, 1e-6);
    // No joint, no cut.
    j.Code = 0;
    build.ComputeEndCutInfo(1, j, info);
    EXPECT_EQ(V(info.PartnerDrop), 0);
}

TEST_F(EndJoints, BoltReachOfThePartnersAtTheEnd) {
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> bolts(gMastKataBolt, std::make_unique<TList_MastGeneral>());
    for (auto [code, tenths] : {std::pair{3, 2400}, {4, 500}}) {
        auto row = std::make_unique<TMastGeneral>();
        row->SetCode(code);
        row->SetInt(0, tenths);
        gMastKataBolt->Add(std::move(row));
    }
    TShikuEndRec r = EndBolts(a, 0);
    for (size_t s : {0u, 1u, 3u, 6u}) SetEndBolt(r, s, b, kEndBoltKatabiki, 3);
    r.NameCode.set(6, 4);           // too short to reach
    r.PartnerCounterbore.set(1, 1);  // counterbored
    model->ShikuEnds.Append(r);
    build.LoadEndJointPartners();

    EXPECT_EQ(V(kako->StartShikuEnd.Member), a);
    // 240 mm bolt, 105 mm partner, half of 仕口ボルトＡ 57 mm: 163.5 mm;
    // with 座彫深さ片引き 21 mm: 184.5 mm.
    EXPECT_NEAR(kako->StartPartnerDepth[1], 16350, 1e-6);
    EXPECT_NEAR(kako->StartPartnerDepth[2], 16350 + 2100, 1e-6);
    EXPECT_EQ(kako->StartPartnerDepth[4], 0);  // slots 2 to 5 are never looked at
    EXPECT_EQ(kako->StartPartnerDepth[7], 0);  // 50 mm: no reach
    EXPECT_EQ(kako->EndPartnerDepth[1], 0);
}

// The grid point a member's centre offset is measured from: the project's
// axes and module cut at every division the grid box offers (1 to 6), so
// the same whatever the window's division, and never more than a twelfth
// of an axis gap away. By hand, module 910 mm without axes: the points are
// 910 k / n for n = 1..6; with X axes at 0, 1,820 and 3,640 mm the gaps are
// cut into 1,820 / n and the module beyond the last axis.
TEST(SnapPointToGrid, TheNearestPointOfTheProjectsGridAtAnyViewDivision) {
    struct TCase {
        const char* Name;
        bool Axes;
        double X, Y;    // mm
        double QX, QY;  // mm
    } const cases[] = {
        {"a quarter module, both ways", false, 227.5, -227.5, 227.5, -227.5},
        {"joists at 303 mm: a third of 910", false, 303, 606, 910.0 / 3, 1820.0 / 3},
        {"half a module", false, 455, 1365, 455, 1365},
        {"75 mm: 0 is 75, 151.67 is 76.67", false, 75, 0, 0, 0},
        {"76 mm: 151.67 is 75.67", false, 76, 0, 910.0 / 6, 0},
        {"a twelfth, a tie: the coarser division", false, 910.0 / 12, 0, 0, 0},
        {"600 mm in the first gap: 1,820 / 3", true, 600, 0, 1820.0 / 3, 0},
        // 1,820 + 1,820 / 3 is 73.3 off, + 2 x 1,820 / 5 = 2,548 only 48.
        {"2,500 mm in the second gap", true, 2500, 0, 1820 + 2 * 1820.0 / 5, 0},
        {"300 mm beyond the last axis: 3,640 + 910 / 3", true, 3940, 0, 3640 + 910.0 / 3, 0},
        {"before the first axis: 0 - 910 / 2", true, -460, 0, -455, 0},
    };
    for (const TCase& c : cases)
        for (const int32_t division : {0, 1, 2, 3, 6}) {
            SCOPED_TRACE(std::string(c.Name) + ", grid box " + std::to_string(division));
            TScopedModel model;
            TScopedGlobal<int32_t> view(gGridDiv, division);
            if (c.Axes)
                for (const double x : {0.0, 182000.0, 364000.0}) {
                    TAxisPosRec a{};
                    a.Coord = x;
                    model->AxisPosX.Append(a);
                }
            TPoint2D q{};
            SnapPointToGrid(Model(), {c.X * 100, c.Y * 100}, 1, q);
            EXPECT_NEAR(q.X, c.QX * 100, 1e-6);
            EXPECT_NEAR(q.Y, c.QY * 100, 1e-6);
        }
}

// The same snap over axes stored out of order, one twice, in a whole-house
// run that holds them (the NC output, the tally) and outside one: each
// point finds its gap among the axes 0, 1,820, 3,640 and 5,460 mm. By hand
// (the nearest cut of each division n = 1..6, the nearest of those):
// 2,500 mm, 680 into the second gap: 1,820 + 2 x 1,820 / 5 = 2,548, 48 off
// (n = 3 and 6 leave 73.3); 4,000 mm, 360 into the third: 3,640 + 1,820 / 5
// = 4,004, 4 off (n = 6 leaves 56.7); 5,000 mm, 1,360 into it: 3,640 +
// 3 x 1,820 / 4 = 5,005, 5 off (n = 5 leaves 96); 6,000 mm, 540 beyond the
// last axis, the module cut: 5,460 + 3 x 910 / 5 = 6,006, 6 off (n = 3 and
// 6 leave 66.7); −150 mm before the first: −910 / 6, 1.67 off (n = 5
// leaves 32); on an axis, the axis.
TEST(SnapPointToGrid, AxesOutOfOrderInAHeldRun) {
    struct TCase {
        double X, QX;  // mm
    } const cases[] = {{2500, 2548}, {4000, 4004}, {5000, 5005}, {6000, 6006}, {1820, 1820}, {-150, -910.0 / 6}};
    for (const bool held : {false, true}) {
        TScopedModel model;
        for (const double x : {546000.0, 182000.0, 0.0, 364000.0, 182000.00005}) {
            TAxisPosRec a{};
            a.Coord = x;
            model->AxisPosX.Append(a);
        }
        std::optional<TGridCrossingsHeld> hold;
        if (held) hold.emplace(Model());
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.X) + (held ? " mm, held" : " mm"));
            TPoint2D q{};
            SnapPointToGrid(Model(), {c.X * 100, 0}, 1, q);
            EXPECT_NEAR(q.X, c.QX * 100, 1e-6);
        }
    }
}

}  // namespace
