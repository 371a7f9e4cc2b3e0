// The dead-load change played through the harness: marks by clicks, the
// page's preset and what lands in the records.

#include "commands/calculation/dead_load_change.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "calc/results/main/keisan_main.h"
#include "core/panels/panel_member_values.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_results.h"

namespace {

// A project folder whose DataWork.ini gives the ceiling default 3.
class ProjectFolder {
public:
    ProjectFolder() {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything reads it. Binary mode keeps the \r\n as written.
        std::ofstream(fPath + "/DataWork.ini", std::ios::binary) << "[断面算定]\r\n天井=3\r\n屋根=4\r\n";
    }
    const std::string& Path() const { return fPath; }

private:
    // Declared before fPath, whose initialiser calls Dir(); members are built in the order they
    // are declared.
    TScratchFolder fFolder;
    std::string fPath = fFolder.Dir();
};

class DeadLoadChange : public ::testing::Test {
protected:
    DeadLoadChange() {
        H.Core.SetGridDivision(0);
        H.Box.ZoomToWorldRect(false, -50000, -50000, 550000, 450000);
        H.Core.PlanRepainted();
        // The results are shared by the tests of the process, so they are emptied before and after
        // each test of this fixture.
        TestResults().Clear();
    }
    ~DeadLoadChange() override { TestResults().Clear(); }
    TCommandHarness H;
    ProjectFolder Folder;
    // Must follow Folder: it takes the path when built and is destroyed first, while the folder
    // still exists.
    TScopedOpenProjectDir DataDir{Folder.Path()};
};

TEST_F(DeadLoadChange, ARoofFaceCodeLandsInAllThreeRecordsOfItsFace) {
    const Byte upper = RoofMemberCategory(0);
    // Six records come out of the loops: faces 7 and 8 in three layers each, side by side with a
    // gap of 1000 mm.
    for (Word no : {7, 8})
        for (Byte layer : {0, 1, 2}) {
            TRoofFaceRec f{};
            f.FaceNo = no;
            f.Layer = layer;
            // No load code of its own, so the page has to fall back on the project's default.
            f.LoadCode = -1;
            // One layer per face is shown and can be clicked. The other two must receive the code
            // through their face number.
            f.Flags = layer == upper ? kFlagDisplayed : 0;
            const double x0 = no == 7 ? 0 : 200000;
            f.PointCount = 4;
            f.Outline.set(0, {x0, 0});
            f.Outline.set(1, {x0 + 100000, 0});
            f.Outline.set(2, {x0 + 100000, 100000});
            f.Outline.set(3, {x0, 100000});
            H.Model->RoofFaces.Append(f);
        }
    // Results count as calculated beforehand, so that the change has something to put out of date.
    TestResults().SetCalculated(1);
    H.Start(cOpLoadSet_Chg);
    // The middle of face 7; face 8 begins at X 200000 and must keep -1.
    H.Click({50000, 50000});
    EXPECT_EQ(H.Step().Step, 1);
    int32_t preset = 0;
    // The edit runs when the page is read, at the confirm below. It therefore sees the values the
    // command preset before it replaces them.
    H.Panel.QueueEdit<TLoadChangeValues>([&](TLoadChangeValues& v) {
        preset = v.LoadCode;
        v.LoadCode = 12;
    });
    H.Confirm();
    EXPECT_EQ(preset, 4);  // the project's roof default for an unset face
    for (int32_t i = 1; i <= H.Model->RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = H.Model->RoofFaces[i];
        const int32_t code = f.LoadCode, mark = f.Mark;
        EXPECT_EQ(code, f.FaceNo == 7 ? 12 : -1) << i;
        EXPECT_EQ(mark, 0) << i;
    }
    EXPECT_EQ(TestResults().NeedsRecalc, 1);
}

TEST_F(DeadLoadChange, AMarkedRoomOpensWithTheCeilingDefaultAndItsOwnFloorItem) {
    TRoomRec r{};
    r.Floor = 1;
    // The two codes cover both cases: -1 leaves the ceiling to the 天井=3 default, while the floor
    // has its own 5, which must win over a default.
    r.Attr692 = -1;
    r.Attr700 = 5;
    const std::vector<TPoint2D> ring = {{0, 0}, {200000, 0}, {200000, 200000}, {0, 200000}};
    const int32_t room = AddRoom(Model(), r, ring, "");
    TRoomRec shown = H.Model->Rooms[room];
    shown.Flags |= kFlagDisplayed;
    H.Model->Rooms[room] = shown;

    H.Start(cOpLoadSet_Chg);
    H.Click({100000, 100000});
    int32_t ceiling = 0, floor = 0;
    H.Panel.QueueEdit<TLoadChangeRegionValues>([&](TLoadChangeRegionValues& v) {
        ceiling = v.CeilingCode;
        floor = v.FloorCode;
        // Changes the ceiling alone, so the floor's 5 must come back unchanged.
        v.CeilingCode = 8;
    });
    H.Confirm();
    EXPECT_EQ(ceiling, 3);
    EXPECT_EQ(floor, 5);
    const TRoomRec after = H.Model->Rooms[room];
    const int32_t c = after.Attr692, f = after.Attr700, mark = after.Mark;
    EXPECT_EQ(c, 8);
    EXPECT_EQ(f, 5);
    EXPECT_EQ(mark, 0);
}

TEST_F(DeadLoadChange, ACancelledSoffitPageClearsTheMarks) {
    const TPoint3D square[] = {{0, 0, 0}, {100000, 0, 0}, {100000, 100000, 0}, {0, 100000, 0}};
    TList_Face3D faces;
    faces.AddPoints(TList_Point3D(square, 4), 0);
    H.Model->Lists.Nktn.Add(7, 1, faces);
    TNktn& n = H.Model->Lists.Nktn.GetItem(0);
    n.Flags = static_cast<Integer>(kFlagDisplayed);
    n.LoadSettingId = 6;

    H.Start(cOpNktn_AdjChg, 82);
    // Queued before the click, because in this operation the click itself asks for the page.
    H.Panel.QueueCancel();
    H.Click({50000, 50000});  // the page opens at once for this soffit ceiling
    // Nothing pending proves that the page was asked for and took the cancel.
    EXPECT_EQ(H.Panel.Pending(), 0);
    EXPECT_EQ(H.Model->Lists.Nktn.GetItem(0).Flags & static_cast<Integer>(kFlagMarked), 0);
    EXPECT_EQ(H.Model->Lists.Nktn.GetItem(0).LoadSettingId, 6);
}

// The limits count two bytes for a full-width character and one for an ASCII character. In the
// last case 4 bytes of prefix leave 19, which holds nine kana; the tenth would end at byte 24.
TEST(DeadLoadCaptions, CutOnCharacterBoundaries) {
    EXPECT_EQ(CutToBytes("壁 あいうえおかきくけこさしす", 23), "壁 あいうえおかきくけこ");  // 3 + 20 bytes
    EXPECT_EQ(CutToBytes("屋根 ABあいうえおかきくけこ", 25), "屋根 ABあいうえおかきくけ");  // 5 + 2 + 18
    EXPECT_EQ(CutToBytes("壁 Aあいうえおかきくけこ", 23), "壁 Aあいうえおかきくけ");  // a half character is left off
}

}  // namespace
