// The walls at a post, as the N-value check, the required tension and the
// buckling record each take them on 計算ルート 3, the route that runs all
// three: the one-storey house of the calculation tests, its walls drawn to
// the post centres, to the post faces, a millimetre short of them or well
// short, and its posts enlarged after the walls were drawn.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "calc/driver/keisan_driver.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/results/records/keisan_colm_joints.h"
#include "calc/results/records/keisan_nvalues.h"
#include "calc/results/records/keisan_section_checks.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/calc_page_codes.h"
#include "tests/support/houses/grid_house_runs.h"

namespace {

struct TPostCase {
    const char* Name;
    double Short;  // mm each wall end stops short of the post centre
    double Post;   // mm, the square post's side when the run starts
    bool Meets;
    // A 床面積領域 drawn on the post centres, where the walls leave the
    // outline open.
    bool FloorRegion = false;
    // mm post 1 is moved by after the walls were drawn; its beams then
    // close no ring, and a 水平構面(壁量) is drawn on the centres as well.
    double MoveX = 0, MoveY = 0;
    // Warning 268 names post 1: a wall end beside it misses it.
    bool Named = false;
};

// Post 1 stands at (0, 0); wall 1 runs from it to ＋X, wall 3 to ＋Y.
// By hand, a walled corner post of the top storey: X A = 2.5 (the 構造用合板
// wall's 2.5 × its share 1.0), B 0.8, L 0.4, N = 2.5 × 0.8 − 0.4 = 1.6; with
// no wall at it N = −0.4. Ｎ６ of the buckling record from the wall on the
// north face, its Pa over its length times the storey height: 1,960 N/m ×
// 2.5 × (3,350 − 450) mm = 14,210 N, whatever the wall's length.
TEST(WallsAtAPost, TheNValueTheTensionAndTheBucklingTakeTheSameWalls) {
    const TPostCase cases[] = {
        {"walls to the centres", 0, 105, true},
        {"walls to the faces", 52.5, 105, true},
        {"walls to the faces, the posts enlarged after", 52.5, 150, true},
        // The calculation takes an end within a crossing wall's half
        // thickness of the post as ending at its centre.
        {"walls a millimetre short of the faces", 53.5, 105, true},
        {"walls 200 mm short of the centres", 200, 105, false, true},
        {"walls 200 mm short, the posts enlarged after to take them", 200, 450, true, true},
        // Wall 1's end (52.5, 0) is 127.5 mm from the post's centre, wall
        // 3's likewise: within 52.5 x sqrt 2 + 105 = 179.25 mm, the wall's
        // thickness beyond the post's square, yet off it and off its walls'
        // lines by 7.5 mm.
        {"walls to the faces, the post moved 60 mm off both lines", 52.5, 105, false, true, -60, -60, true},
    };
    for (const TPostCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TGridHouseProgram program;
        TProjectFolder folder;
        TOneStoreyHouse h;
        {
            TDataWorkFile w;
            w.Read("");
            w.Kouzou.KeisanRoute = cCalcKindWallSection;
            w.Kouzou.ZoneFactorZ = 1.0;
            w.Kouzou.WindSpeedVo = 34;
            ChooseFirstLoadCodes(w.Kouzou);
            w.Write(folder.Path());
        }
        for (int32_t i = 1; i <= h.M->Walls.Count(); ++i) {
            TWallRec r = h.M->Walls[i];
            const double dx = r.P2.X - r.P1.X, dy = r.P2.Y - r.P1.Y, len = std::hypot(dx, dy);
            const double k = c.Short * 100 / len;
            r.P1 = {r.P1.X + dx * k, r.P1.Y + dy * k};
            r.P2 = {r.P2.X - dx * k, r.P2.Y - dy * k};
            h.M->Walls[i] = r;
        }
        for (int32_t i = 1; i <= h.M->Columns.Count(); ++i) {
            TColmRec r = h.M->Columns[i];
            r.Width = r.Depth = c.Post * 100;
            h.M->Columns[i] = r;
        }
        {
            TColmRec r = h.M->Columns[1];
            r.Pos = {r.Pos.X + c.MoveX * 100, r.Pos.Y + c.MoveY * 100};
            h.M->Columns[1] = r;
        }
        const bool moved = c.MoveX != 0 || c.MoveY != 0;
        for (const auto& [on, kind, level] : {std::tuple{c.FloorRegion, kRegionFloorArea, 1},
                                              std::tuple{moved, kRegionWallQtyDiaphragm, 2}}) {
            if (!on) continue;
            TPerimeterRec r{};
            r.ID = h.M->Perimeters.Count() + 1;
            r.RegionKind = kind;
            r.Floor = static_cast<Byte>(level);
            const TPoint2D corners[] = {{0, 0}, {819000, 0}, {819000, 546000}, {0, 546000}, {0, 0}};
            for (size_t k = 0; k < 5; ++k) r.Outline.set(k, corners[k]);
            r.PointCount = 4;
            h.M->Perimeters.Append(r);
        }
        ScriptedDialogs().Reset();
        std::string listed;
        const bool ran = RunStructuralCalculation(Model(), &h.Root, &h.Warnings);
        for (int32_t i = 0; i < h.Warnings.Count(); ++i)
            listed += std::to_string(h.Warnings.GetItem(i)->Code) + "/" + std::to_string(+h.Warnings.GetItem(i)->Storey) + " ";
        ASSERT_TRUE(ran) << ScriptedDialogs().LastText() << "\nwarnings: " << listed;
        const int32_t post = OfsAddress(kBaseColumn, 1);
        int named = 0;
        for (int32_t i = 0; i < h.Warnings.Count(); ++i) {
            const TKeisanWarning& x = *h.Warnings.GetItem(i);
            if (x.Is(TCalcWarning::WallEndMissesPost)) {
                EXPECT_EQ(x.ElementId, post);
                ++named;
            }
        }
        EXPECT_EQ(named, c.Named ? 1 : 0);

        const int32_t n = h.Root.NValues.IndexOfId(1);
        ASSERT_GE(n, 0);
        const TKeisanNValueData& nv = *h.Root.NValues.GetItem(n)->Storeys.GetItem(0);
        EXPECT_NEAR(nv.DirX->NValue, c.Meets ? 1.6 : -0.4, 1e-9);
        EXPECT_NEAR(nv.DirY->NValue, c.Meets ? 1.6 : -0.4, 1e-9);
        ASSERT_EQ(nv.DirX->PlusSide->Walls.Count(), c.Meets ? 1 : 0);
        ASSERT_EQ(nv.DirY->PlusSide->Walls.Count(), c.Meets ? 1 : 0);
        EXPECT_EQ(nv.DirX->MinusSide->Walls.Count(), 0);
        if (c.Meets) {
            EXPECT_EQ(nv.DirX->PlusSide->Walls.GetItem(0)->WallIndex, 1);
            EXPECT_EQ(nv.DirY->PlusSide->Walls.GetItem(0)->WallIndex, 3);
        }

        const int32_t j = h.Root.ColmJoints.IndexOfIdAndFlag(post, 1);
        ASSERT_GE(j, 0);
        const TColmJoint& joint = *h.Root.ColmJoints.GetItem(j);
        ASSERT_EQ(joint.DataX->WallsPlus.Count(), c.Meets ? 1 : 0);
        ASSERT_EQ(joint.DataY->WallsPlus.Count(), c.Meets ? 1 : 0);
        EXPECT_EQ(joint.DataX->WallsMinus.Count(), 0);
        if (c.Meets) {
            EXPECT_EQ(joint.DataX->WallsPlus.GetItem(0)->WallOfsIndex, OfsAddress(kBaseWall, 1));
            EXPECT_EQ(joint.DataY->WallsPlus.GetItem(0)->WallOfsIndex, OfsAddress(kBaseWall, 3));
        }

        const int32_t m = h.Root.SectionChecks.IndexOfId(post);
        ASSERT_GE(m, 0);
        const TDSanteiSection& section = *h.Root.SectionChecks.GetItem(m)->Sections.GetItem(0);
        ASSERT_GE(section.Bucklings.Count(), 1);
        const TDSanteiZakutu& z = *section.Bucklings.GetItem(0);
        EXPECT_EQ(z.DataX->WallPlus, c.Meets ? OfsAddress(kBaseWall, 1) : -1);
        EXPECT_EQ(z.DataY->WallPlus, c.Meets ? OfsAddress(kBaseWall, 3) : -1);
        EXPECT_EQ(z.DataX->WallMinus, -1);
        EXPECT_NEAR(z.DataY->GetN6(1), c.Meets ? 14210 : 0, 0.5);
        EXPECT_EQ(z.DataY->HasWindPressure, c.Meets ? 0 : 255);
    }
}

}  // namespace
