#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "model/outlines/wall_panel_lines.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "tests/support/scratch_folder.h"

namespace {

// A 105 mm column at the origin standing from 450 mm (sill top) to 3000 mm;
// no project folder, so every clearance is 0.
class WallPanelLines : public ::testing::Test {
protected:
    void SetUp() override {
        fDataDir = gDataDir;
        SetOpenProjectDirForTest("");
        M->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        TColmRec c{};
        c.Width = c.Depth = 10500;
        c.ColmType = 1;
        c.FloorLo = 1;
        c.FloorHi = 2;
        AddColm(Model(), c, false);
    }
    void TearDown() override { SetOpenProjectDirForTest(fDataDir); }
    // A board on the column's south face plane y = -52.5 mm.
    int32_t AddBoard(Double x0, Double x1, Double z0, Double z1, Integer opening = 0) {
        TGohan g;
        g.PieceKind = 4;
        g.SecondNo = opening;
        g.Outline = {{x0, -5250, z0}, {x1, -5250, z0}, {x1, -5250, z1}, {x0, -5250, z1}, {x0, -5250, z0}};
        g.BaseLine = {{x0, -5250, 0}, {x1, -5250, 0}};
        return M->Lists.Gohan.Add(g);
    }
    void AddOpening(Integer id, Double height) {
        const int32_t k = M->Openings.Append();
        TOpeningRec o = M->Openings[k];
        o.ID = id;
        o.Level = 1;
        o.HeightRef = 1;  // Z is the bottom: from the sill top up
        o.Height = o.Height1 = height;
        M->Openings[k] = o;
    }
    static std::vector<TLine3D> Sorted(const TList_Line3D& l) {
        std::vector<TLine3D> v;
        for (int32_t i = 0; i < l.Count(); ++i) {
            TLine3D s = l.Item(i);
            if (s.P1.Z > s.P2.Z) std::swap(s.P1, s.P2);
            v.push_back(s);
        }
        std::sort(v.begin(), v.end(), [](const TLine3D& a, const TLine3D& b) { return a.P1.X < b.P1.X; });
        return v;
    }
    TScopedModel M;
    std::string fDataDir;
};

TEST_F(WallPanelLines, NoWallBoardsNoLines) {
    TList_Line3D out;
    out.AddSegment(0, 0, 0, 1, 1, 1, 0);
    GeneratePanelLines(Model(), out);
    EXPECT_EQ(out.Count(), 0);
}

// An opening from 450 to 2450 mm framed in a board that covers 1000 to
// 3000 mm: the opening-side lines keep only their part below the board,
// 450 .. 1000 mm, 30 mm either side of the column centre (52.5 - 22.5).
TEST_F(WallPanelLines, OpeningSidesBelowTheBoard) {
    AddOpening(7, 200000);
    AddBoard(-5250, 91000, 100000, 300000, 7);
    TList_Line3D out;
    GeneratePanelLines(Model(), out);
    const std::vector<TLine3D> v = Sorted(out);
    ASSERT_EQ(v.size(), 2u);
    for (const TLine3D& l : v) {
        EXPECT_NEAR(l.P1.Z, 45000, 1e-6);
        EXPECT_NEAR(l.P2.Z, 100000, 1e-6);
        EXPECT_NEAR(l.P1.Y, -5250, 1e-6);
    }
    EXPECT_NEAR(v[0].P1.X, -3000, 1e-6);
    EXPECT_NEAR(v[1].P1.X, 3000, 1e-6);
    EXPECT_EQ(out.Tag(0), 6000001);  // the column's OfsIndex
}

TEST_F(WallPanelLines, PiecesOfTenMillimetresAreDropped) {
    struct Case {
        Double boardBottom;
        int lines;
    } cases[] = {{46000, 0}, {46001, 2}, {45000, 0}};
    for (const Case& c : cases) {
        M->Lists.Gohan.Clear();
        M->Openings.SetCount(0);
        AddOpening(7, 200000);
        AddBoard(-5250, 91000, c.boardBottom, 300000, 7);
        TList_Line3D out;
        GeneratePanelLines(Model(), out);
        EXPECT_EQ(out.Count(), c.lines) << c.boardBottom;
    }
}

// A free column gets lines on every face, except the face a wall runs along.
TEST_F(WallPanelLines, FreeColumnFacesUnlessAWallCovers) {
    AddBoard(500000, 591000, 45000, 300000);  // elsewhere: the model has a wall board
    TList_Line3D out;
    GeneratePanelLines(Model(), out);
    EXPECT_EQ(out.Count(), 8);
    for (int32_t i = 0; i < out.Count(); ++i) EXPECT_NEAR(std::fabs(out.Item(i).P2.Z - out.Item(i).P1.Z), 255000, 1e-6);

    const int32_t k = M->Walls.Append();
    TWallRec w = M->Walls[k];
    w.ID = 1;
    w.FloorLo = 1;
    w.FloorHi = 2;
    w.Thickness = 10500;
    w.P1 = {-100000, 10500};
    w.P2 = {100000, 10500};  // its south face on the column's north face
    M->Walls[k] = w;
    GeneratePanelLines(Model(), out);
    EXPECT_EQ(out.Count(), 6);
    for (int32_t i = 0; i < out.Count(); ++i) EXPECT_LT(out.Item(i).P1.Y, 5250 - 1);
}

// A door framed in a board that reaches down to 400 mm, over a sill whose
// underside lies at 450 - 105 = 345 mm: the door's side lines start at the
// sill underside plus clearance 17 (5 mm), or with sill adjusters plus
// clearances 18 + 19 + 20 (1 + 2 + 3 mm), and keep their part below the
// board (to 400 mm). The adjusters also bring the sill's face line, cut to
// the board at 400 + 22.5 mm and lowered by 22.5 mm: at 400 mm, as long as
// the board (962.5 mm). Clearance 6 (10 mm) takes the door's bottom below
// the sill top. Without a sill the bottom stays at 440 mm, inside the board:
// no line. Hand-worked from PanelSet.ini section "A_910".
TEST_F(WallPanelLines, DoorOverASillWithTheProjectClearances) {
    TScratchFolder scratch;
    const std::string tmpl = scratch.Dir();
    ASSERT_FALSE(tmpl.empty());
    const std::string dir = tmpl;
    SetOpenProjectDirForTest(dir);
    const TBuildInfoRec info = OpenBuildInfo();
    OpenBuildInfo().Module = 91000;
    {
        TMemIniFile work(dir + "/DataWork.ini");
        work.WriteString("パネル", "パネル工法", "A");
        work.UpdateFile();
    }
    const int32_t w = M->Walls.Append();
    TWallRec wall = M->Walls[w];
    wall.ID = 1;
    wall.FloorLo = 1;
    wall.FloorHi = 2;
    wall.P1 = {-100000, 0};
    wall.P2 = {100000, 0};
    M->Walls[w] = wall;
    AddOpening(7, 200000);
    TOpeningRec o = M->Openings[1];
    o.WallID = 1;
    M->Openings[1] = o;
    AddBoard(-5250, 91000, 40000, 300000, 7);
    struct Case {
        const char* adjuster;
        bool sill;
        Double bottom;
        int verticals, horizontals;
    } cases[] = {
        {"0", true, 35000, 2, 0},
        {"1", true, 35100, 2, 1},
        {"0", false, 44000, 0, 0},
    };
    for (const Case& c : cases) {
        {
            TMemIniFile panel(dir + "/PanelSet.ini");
            panel.WriteString("A_910", "クリアランス_6", "10");
            panel.WriteString("A_910", "クリアランス_17", "5");
            panel.WriteString("A_910", "クリアランス_18", "1");
            panel.WriteString("A_910", "クリアランス_19", "2");
            panel.WriteString("A_910", "クリアランス_20", "3");
            panel.WriteString("A_910", "土台調整材使用", c.adjuster);
            panel.UpdateFile();
        }
        M->Sills.SetCount(0);
        if (c.sill) {
            const int32_t k = M->Sills.Append();
            TSillRec s = M->Sills[k];
            s.ID = 1;
            s.Width = s.Depth = 10500;
            s.Line = {{-100000, 0}, {100000, 0}};
            M->Sills[k] = s;
        }
        TList_Line3D out;
        GeneratePanelLines(Model(), out);
        int verticals = 0, horizontals = 0;
        for (const TLine3D& l : Sorted(out)) {
            if (std::abs(l.P1.Z - l.P2.Z) > 1e-6) {
                ++verticals;
                EXPECT_NEAR(l.P1.Z, c.bottom, 1e-6) << c.adjuster;
                EXPECT_NEAR(l.P2.Z, 40000, 1e-6) << c.adjuster;
            } else {
                ++horizontals;
                EXPECT_NEAR(l.P1.Z, 40000, 1e-6);
                EXPECT_NEAR(std::abs(l.P2.X - l.P1.X), 96250, 1e-6);  // the board's width on the sill face
            }
        }
        EXPECT_EQ(verticals, c.verticals) << c.adjuster << c.sill;
        EXPECT_EQ(horizontals, c.horizontals) << c.adjuster << c.sill;
    }
    OpenBuildInfo() = info;
    DeleteFile(dir + "/PanelSet.ini");
    DeleteFile(dir + "/DataWork.ini");
    RemoveDir(dir);
}

}  // namespace
