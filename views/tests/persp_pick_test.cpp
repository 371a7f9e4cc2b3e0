// Select mode of the perspective: the nearest face under the cursor among
// the colours the plan's running command takes, the model record it
// toggles and the OfsID handed to the plan window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/paths/program_paths.h"
#include "geometry/paint_box.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/string_list.h"
#include "tests/support/scoped_global.h"
#include "views/elevation/section_window_host.h"
#include "views/pers/persp_pick.h"
#include "views/pers/persp_window.h"

namespace {

// Eye at the origin looking along +z, 1000 view units per unit of x / z.
void FrontCamera(TPerspRenderer& R) {
    R.Cam.Scale = 1000;
    R.Cam.ClipLeft = R.Cam.ClipBottom = -400;
    R.Cam.ClipRight = R.Cam.ClipTop = 400;
    R.Cam.Eye = {0, 0, 0};
    R.Cam.Target = {0, 0, 1};
    R.Cam.ViewWidth = 800, R.Cam.ViewHeight = 800;
}

void Square(TPerspRenderer& R, uint8_t ColorNo, int16_t Rec, float Half, float Z, float Dx = 0) {
    R.Scene.AddElem(ColorNo, 432, Rec, 0);
    const TPoint3S p[] = {{Dx - Half, -Half, Z}, {Dx + Half, -Half, Z}, {Dx + Half, Half, Z}, {Dx - Half, Half, Z}};
    R.Scene.AddFace(p);
}

int PickAt(TPerspRenderer& R, float X, float Y, TOpeType Running) {
    R.UpdateView();
    for (size_t i = 0; i < R.View.Faces.size(); ++i)
        ClipAndProject(R.Cam, R.View.Faces[i].Ring(), R.View.Faces[i].Count, R.ProjFaces[i], true);
    return PickProjectedFace(R, X, Y, Running);
}

TEST(PerspPick, TheNearestFaceOfAnAllowedColourWins) {
    // A beam face (colour 56) at 1000 mm in front of a column face (41) at
    // 2000 mm; both cover the centre, only the column reaches x = 90 and
    // neither x = 300.
    struct {
        TOpeType Running;
        float X;
        int Face;  // -1: none
    } cases[] = {
        {cOpNone, 0, 0},            // the beam is nearer
        {cOpZumen_SingleT, 0, 1},   // the beam's colour is not taken: the column behind
        {cOpZumen_SingleT, 90, 1},  // the column alone
        {cOpZumen_SingleY, 90, -1}, // a beam command: the column is not taken
        {cOpZumen_SingleY, 0, 0},
        {cOpNone, 300, -1},         // background
    };
    for (const auto& c : cases) {
        TPerspRenderer r;
        FrontCamera(r);
        Square(r, 56, 1, 50, 1000);   // 50 view units either side
        Square(r, 41, 1, 300, 2000);  // 150
        EXPECT_EQ(PickAt(r, c.X, 0, c.Running), c.Face) << c.Running << " " << c.X;
    }
}

TEST(PerspPick, CoplanarFacesKeepTheFirstAndColoursAbove190NeverCount) {
    TPerspRenderer r;
    FrontCamera(r);
    Square(r, 41, 1, 100, 1000);
    Square(r, 42, 2, 100, 1000);
    EXPECT_EQ(PickAt(r, 0, 0, cOpNone), 0);
    r.Scene.Clear();
    Square(r, 191, 1, 100, 1000);
    EXPECT_EQ(PickAt(r, 0, 0, cOpNone), -1);
    EXPECT_TRUE(PerspPickColorAllowed(cOpNone, 190));
    EXPECT_FALSE(PerspPickColorAllowed(cOpZumen_SingleH, 56));
    EXPECT_TRUE(PerspPickColorAllowed(cOpZumen_SingleH, 150));
}

TEST(PerspPick, AFaceWithoutAPlaneIsLeftOutOfTheChoice) {
    // A nearer face whose first three projected points lie on one line
    // would give 0/0 for its depth; the farther face is taken.
    TPerspRenderer r;
    FrontCamera(r);
    Square(r, 41, 1, 100, 2000);
    r.Scene.AddElem(42, 432, 2, 0);
    const TPoint3S p[] = {{-50, -50, 1000}, {0, -50, 1000}, {50, -50, 1000}, {50, 50, 1000}, {-50, 50, 1000}};
    r.Scene.AddFace(p);
    EXPECT_EQ(PickAt(r, 0, 0, cOpNone), 0);
}

TEST(PerspPick, TheRecordBehindTheColourTogglesAndGivesItsOfsID) {
    TScopedModel scoped;
    BuildingModel& m = Model();
    TColmRec col{};
    col.ID = 3;
    m.Columns.Append(col);
    m.Columns[1].Mark = 5;  // anything but 1 becomes 1
    TSillRec sill{};
    sill.ID = 4;
    m.Sills.Append(sill);
    m.Sleepers.Append(sill);
    TWallRec wall{};
    wall.ID = 9;
    wall.Flags = 6;
    m.Walls.Append(wall);
    THagaraRec hagara{};
    hagara.ID = 11;
    m.Hagara.Append(hagara);
    TBeamRec beam{};
    beam.ID = 8;
    m.Beams.Append(beam);
    TJoistRec joist{};
    joist.ID = 2;
    m.Joists.Append(joist);

    EXPECT_EQ(TogglePickedRecord(m, 44, 1), 6000003);
    EXPECT_EQ(m.Columns[1].Mark, 1);
    EXPECT_EQ(TogglePickedRecord(m, 41, 1), 6000003);  // the second click deselects
    EXPECT_EQ(m.Columns[1].Mark, 0);
    EXPECT_EQ(TogglePickedRecord(m, 63, 1), 4);         // a sill: its bare identifier
    EXPECT_EQ(TogglePickedRecord(m, 64, 1), 1000004);   // a sleeper
    EXPECT_EQ(m.Sills[1].Mark, 1);
    EXPECT_EQ(m.Sleepers[1].Mark, 1);
    EXPECT_EQ(TogglePickedRecord(m, 61, 1), 2000008);
    EXPECT_EQ(TogglePickedRecord(m, 70, 1), 0);  // a wall: selected, nothing handed on
    EXPECT_EQ(m.Walls[1].Flags, 4u);
    EXPECT_EQ(TogglePickedRecord(m, 117, 1), 12000011);
    EXPECT_EQ(m.Hagara[1].Flags, 2u);
    EXPECT_EQ(TogglePickedRecord(m, 87, 1), 0);
    EXPECT_EQ(m.Joists[1].Mark, 1);
    // No table for the colour, or no such record: nothing changes.
    EXPECT_EQ(TogglePickedRecord(m, 80, 1), 0);
    EXPECT_EQ(TogglePickedRecord(m, 44, 2), 0);
    EXPECT_EQ(TogglePickedRecord(m, 44, 0), 0);
    EXPECT_EQ(m.Columns[1].Mark, 0);
}

// The plan window as the pick sees it: its running command and what it was
// handed.
struct TFakePlanHost : ISectionWindowHost {
    TOpeType Running = cOpNone;
    std::vector<Integer> Handed;
    void PushUndo() override {}
    bool CanUndo() const override { return false; }
    bool CanRedo() const override { return false; }
    void Undo() override {}
    void Redo() override {}
    void RefreshAfterChange() override {}
    TPoint2D SnapPoint(int32_t, double X, double Y) override { return {X, Y}; }
    void FillTitleVars(TStringList&) override {}
    void ReloadPatterns() override {}
    TOpeType GetCurrentOpeType() const override { return Running; }
    void HandOverPickedMember(Integer OfsID) override { Handed.push_back(OfsID); }
    bool ShowDrawingSettings(int32_t) override { return false; }
    bool KeptSectionView(TSectionViewSettings&) const override { return false; }
    void KeepSectionView(const TSectionViewSettings&) override {}
};

class PerspPickWindowTest : public ::testing::Test {
protected:
    PerspPickWindowTest() {
        gMastDir = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Master/";
        OpenBuildInfo() = {};
        OpenBuildInfo().FloorCount = 1;
        OpenBuildInfo().BL = {0, 50000, 290000, 0, 0, 0, 0};
        OpenBuildInfo().FL = {0, 55000, 0, 0, 0, 0};
        DeriveBuildingLevels(Model());
        TColmRec col{};
        col.ID = 17, col.ColmType = 1, col.FloorLo = 1, col.FloorHi = 2, col.Width = col.Depth = 10500;
        Model().Columns.Append(col);
        SetSectionWindowHost(&host);
    }
    ~PerspPickWindowTest() override { SetSectionWindowHost(nullptr); }
    // The screen pixel at the middle of the column's nearest projected face.
    TPoint ColumnFaceCentre(TPF30P& S) {
        const TPerspRenderer& r = S.R;
        for (size_t i = 0; i < r.ProjFaces.size(); ++i) {
            const auto& f = r.ProjFaces[i];
            if (f.size() < 4) continue;
            double x = 0, y = 0;
            for (size_t k = 0; k + 1 < f.size(); ++k) x += f[k].X, y += f[k].Y;
            x /= double(f.size() - 1), y /= double(f.size() - 1);
            return {int32_t(x + r.Cam.ViewWidth / 2.0), int32_t(r.Cam.ViewHeight / 2.0 - y)};
        }
        return {-1, -1};
    }
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    TScopedGlobal<std::string> mast{gMastDir};
    TScopedModel M;
    TFakePlanHost host;
};

TEST_F(PerspPickWindowTest, AClickOnAColumnTogglesItsMarkAndHandsItOn) {
    TQPaintBox box(600, 500);
    TPF30P s(Model(), box);
    s.Open(0);
    s.SetMode(TPerspMode::DepthSorted);
    s.ChooseMouseMode(false);
    host.Running = cOpNCCheckOne;
    const TPoint p = ColumnFaceCentre(s);
    ASSERT_GE(p.X, 0);
    // The background: nothing changes, nothing is handed on.
    s.MouseDown(true, false, 2, 2);
    EXPECT_EQ(Model().Columns[1].Mark, 0);
    EXPECT_TRUE(host.Handed.empty());
    // Left and right together pick nothing either.
    s.MouseDown(true, true, p.X, p.Y);
    EXPECT_TRUE(host.Handed.empty());

    s.MouseDown(true, false, p.X, p.Y);
    EXPECT_EQ(Model().Columns[1].Mark, 1);
    EXPECT_EQ(s.R.Scene.Elems.at(0).Flags & 2, 2);
    EXPECT_EQ(host.Handed, std::vector<Integer>{6000017});
    // The picture shows the selection colour; a second click deselects.
    s.MouseDown(false, true, p.X, p.Y);
    EXPECT_EQ(Model().Columns[1].Mark, 0);
    EXPECT_EQ(s.R.Scene.Elems.at(0).Flags & 2, 0);
    EXPECT_EQ(host.Handed, (std::vector<Integer>{6000017, 6000017}));

    // Walk mode: a press starts a walk and picks nothing.
    s.ChooseMouseMode(true);
    s.MouseDown(true, false, p.X, p.Y);
    s.MouseUp();
    EXPECT_EQ(Model().Columns[1].Mark, 0);
    EXPECT_EQ(host.Handed.size(), 2u);
}

}  // namespace
