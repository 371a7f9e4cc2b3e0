#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/paths/open_project.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/string_list.h"
#include "platform/streams.h"
#include "project/building_info_file.h"
#include "project/level_changes.h"
#include "project/project_load_save.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"

namespace {

// 土台天 and 2階梁天 rise by 100 mm each; 1FL stays, so floor 1 sits 100 mm
// lower above its beam level (dW[1] = -10000) and so does floor 2.
const std::array<Double, 6> kOldBL = {50000, 290000, 280000, 0, 0, 0};
const std::array<Double, 6> kNewBL = {60000, 300000, 280000, 0, 0, 0};
const std::array<Double, 5> kFL = {60000, 0, 0, 0, 0};

void Opening(BuildingModel& m, Integer id, Byte heightTable, Double bottom, Double height) {
    TOpeningRec o{};
    o.ID = id;
    o.WallID = 1;
    o.Level = 1;
    o.HeightBase = heightTable;
    o.Z = bottom;
    o.Height = height;
    m.Openings.Append(o);
}

void Framing(BuildingModel& m, Byte kind, Byte sub, Integer owner) {
    THagaraRec h{};
    h.FrameKind = kind;
    h.SubKind = sub;
    h.OpeningID = owner;
    h.FloorLo = h.FloorHi = 1;
    h.Z1 = 1000;
    h.Z2 = 5000;
    m.Hagara.Append(h);
}

// Opening 10 and 12 share their range (a kind-1 member of 10 counts for 12),
// 11 lies above them and is measured from the floor.
void Fill(BuildingModel& m) {
    m.LevelHeights = {0, 60000, 360000, 640000, 0, 0, 0};
    Opening(m, 10, 0, 80000, 100000);
    Opening(m, 11, 1, 200000, 50000);
    Opening(m, 12, 0, 80000, 100000);
    Framing(m, 0, 2, 10);   // stud below an opening
    Framing(m, 0, 5, 10);   // stud between openings: the one above is floor-measured
    Framing(m, 3, 0, 12);   // kind 3 of an opening whose twin has a kind-1 member
    Framing(m, 1, 0, 10);   // kind 1
    Framing(m, 8, 0, 0);    // upper stud receiver
    Framing(m, 0, 7, 10);   // any other key stays
    TKisoTukaRec k{};
    k.Z1 = 0;
    k.Z2 = 40000;
    m.KisoTuka.Append(k);
}

std::vector<std::pair<Double, Double>> Ends(BuildingModel& m) {
    std::vector<std::pair<Double, Double>> v;
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) v.emplace_back(+m.Hagara[i].Z1, +m.Hagara[i].Z2);
    return v;
}

TEST(LevelChanges, FramingAndPostsFollowTheLevels) {
    TScopedModel model;
    Fill(*model);
    CorrectHeightsForLevelChanges(kOldBL, kNewBL, kFL, kFL);
    const std::vector<std::pair<Double, Double>> expect = {
        {1000, -15000},  // -dZ[2] and +dW[1]
        {-9000, -5000},  // -dZ[2]; lower end +dW[1]
        {1000, -15000},  // -dZ[2] and +dW[1] through the twin's kind-1 member
        {-9000, -5000},  // both ends +dW[1]
        {11000, 15000},  // both ends +dZ[2]
        {1000, 5000},
    };
    EXPECT_EQ(Ends(*model), expect);
    EXPECT_EQ(+model->KisoTuka[1].Z2, 50000);  // 土台天 +100 mm
    EXPECT_EQ(+model->KisoTuka[1].Z1, 0);

    TScopedModel same;
    Fill(*same);
    CorrectHeightsForLevelChanges(kOldBL, kOldBL, kFL, kFL);
    EXPECT_EQ(Ends(*same), (std::vector<std::pair<Double, Double>>(6, {1000, 5000})));  // only the results go
}

// The stored project is corrected and written; the open one comes back.
TEST(LevelChanges, AStoredProjectIsRewrittenAndTheOpenOneReloaded) {
    TScratchFolder scratch;
    const std::string tmpl = scratch.Dir();
    ASSERT_FALSE(tmpl.empty());
    std::string root = PathFromUtf8(tmpl);
    std::array<std::string, 3> saved = {gDataPath, gDataDir, gIniFile};
    gDataPath = root + "/データ/";
    SetOpenProjectIniFileForTest(root + "/none.ini");
    ScriptedDialogs().Reset();
    {
        TScopedModel m;
        Fill(*m);
        SetOpenProjectDirForTest(gDataPath + "変更");
        ClearProjectLoadState();
        ASSERT_TRUE(SaveProjectData(true, true, false));
        m->Hagara.Clear();
        Framing(*m, 4, 4, 0);
        SetOpenProjectDirForTest(gDataPath + "開いている");
        ASSERT_TRUE(SaveProjectData(true, true, false));
    }
    TScopedModel open;
    ApplyLevelChanges("変更", kOldBL, kNewBL, kFL, kFL);
    EXPECT_EQ(gDataDir, gDataPath + "開いている");
    ASSERT_EQ(open->Hagara.Count(), 1);
    EXPECT_EQ(+open->Hagara[1].FrameKind, 4);

    TScopedModel check;
    SetOpenProjectDirForTest(gDataPath + "変更");
    TStringList renumbered;
    LoadProjectData(renumbered);
    ASSERT_EQ(check->Hagara.Count(), 6);
    EXPECT_EQ(+check->Hagara[5].Z1, 11000);
    EXPECT_EQ(+check->KisoTuka[1].Z2, 50000);
    EXPECT_EQ(ScriptedDialogs().Count(), 0);

    gDataPath = saved[0];
    SetOpenProjectDirForTest(saved[1]);
    SetOpenProjectIniFileForTest(saved[2]);
    ClearProjectLoadState();
}

// A change that fails part way (here the clearing of the results) leaves
// the open project as it was: its folder, its settings files and its plan,
// never the changed project's plan under the open one's name.
TEST(LevelChanges, AFailedChangeGivesTheOpenProjectBack) {
    struct TFailingResults : IProjectCalcResults {
        void Clear() override { throw EInOutError("計算結果を消せません"); }
        bool LoadFromProject(const std::string&, const BuildingModel&) override { return true; }
        void SaveToProject(const std::string&) override {}
    } failing;
    TScratchFolder scratch;
    ASSERT_FALSE(scratch.Dir().empty());
    TScopedGlobal<std::string> dataPath(gDataPath, PathFromUtf8(scratch.Dir()) + "/データ/");
    TKeptOpenProjectNames names;
    ScriptedDialogs().Reset();
    {
        TScopedModel m;
        Fill(*m);
        OpenProjectFolder(gDataPath + "変更");
        ASSERT_TRUE(SaveProjectData(true, true, false));
        m->Hagara.Clear();
        Framing(*m, 4, 4, 0);
        OpenProjectFolder(gDataPath + "開いている");
        ASSERT_TRUE(SaveProjectData(true, true, false));
    }
    TScopedModel open;
    InstallProjectCalcResults(&failing);
    EXPECT_THROW(ApplyLevelChanges("変更", kOldBL, kNewBL, kFL, kFL), EInOutError);
    InstallProjectCalcResults(nullptr);
    EXPECT_EQ(gDataDir, gDataPath + "開いている");
    EXPECT_EQ(gIniFile, gDataPath + "開いている/環境.ini");
    EXPECT_EQ(gIniSFile, gDataPath + "開いている/仕口設定.ini");
    ASSERT_EQ(open->Hagara.Count(), 1);
    EXPECT_EQ(+open->Hagara[1].FrameKind, 4);
    OpenProjectFolder("");
}

// The files of a folder, name by name.
std::map<std::string, std::string> FilesOf(const std::string& Folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(PathToUtf8(Folder)))
        if (e.is_regular_file()) out[e.path().filename().string()] = LoadFileBytes(PathFromUtf8(e.path().string()));
    return out;
}

// A level change that cannot write every file of the stored project (its
// RoofData.prs cut, so its save is refused; or a full disk) writes none:
// BUILD.DAT with the new levels, written along, goes too, every file of
// the project stays byte for byte, and the message names the level change.
TEST(LevelChanges, AChangeThatCannotWriteEveryFileWritesNone) {
    TScratchFolder scratch;
    ASSERT_FALSE(scratch.Dir().empty());
    TScopedGlobal<std::string> dataPath(gDataPath, PathFromUtf8(scratch.Dir()) + "/データ/");
    TKeptOpenProjectNames names;
    const std::string folder = gDataPath + "変更";
    TBuildInfoRec info;
    info.Module = 91000;
    info.FloorCount = 2;
    info.FL = {0, 60000, 0, 0, 0, 0};
    info.BL = {0, 50000, 290000, 280000, 0, 0, 0};
    TBuildInfoRec risen = info;
    risen.BL = {0, 60000, 300000, 280000, 0, 0, 0};  // kNewBL from 1
    for (const char* how : {"cut roof", "full disk"}) {
        SCOPED_TRACE(how);
        {
            TScopedModel m;
            Fill(*m);
            OpenProjectFolder(folder);
            ClearProjectLoadState();
            ASSERT_TRUE(SaveProjectData(true, true, false));
            WriteBuildingInfoFile(folder, info);
            OpenProjectFolder("");
        }
        if (std::string(how) == "cut roof") {
            const std::string roof = LoadFileBytes(folder + "/RoofData.prs");
            SaveFileBytes(folder + "/RoofData.prs", roof.substr(0, roof.size() / 2));
        }
        const auto before = FilesOf(folder);
        ScriptedDialogs().Reset();
        TScopedModel open;
        bool written = true;
        {
            // Room for BUILD.DAT, not for the plan.
            std::unique_ptr<TFileSizeLimit> full;
            if (std::string(how) == "full disk") full = std::make_unique<TFileSizeLimit>(512);
            written = ApplyLevelChanges("変更", kOldBL, kNewBL, kFL, kFL, &risen,
                                        [&] { WriteBuildingInfoFile(folder, risen); });
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(FilesOf(folder), before);
        EXPECT_NE(ScriptedDialogs().LastText().find("物件「変更」の階高の変更を保存できませんでした。"), std::string::npos)
            << ScriptedDialogs().LastText();
        EXPECT_NE(ScriptedDialogs().LastText().find("どのファイルも変更する前のままです。"), std::string::npos);
        EXPECT_EQ(gDataDir, "");
    }
    // With the roof whole and room on the disk the change goes through,
    // BUILD.DAT with it.
    {
        TScopedModel m;
        Fill(*m);
        OpenProjectFolder(folder);
        ClearProjectLoadState();
        ASSERT_TRUE(SaveProjectData(true, true, false));
        WriteBuildingInfoFile(folder, info);
        OpenProjectFolder("");
    }
    ScriptedDialogs().Reset();
    TScopedModel open;
    EXPECT_TRUE(ApplyLevelChanges("変更", kOldBL, kNewBL, kFL, kFL, &risen,
                                  [&] { WriteBuildingInfoFile(folder, risen); }));
    TBuildInfoRec read;
    ASSERT_EQ(ReadBuildingInfoFile(folder, read, ""), TBuildInfoRead::Read);
    EXPECT_EQ(read.BL, risen.BL);
    EXPECT_EQ(ScriptedDialogs().Count(), 0) << ScriptedDialogs().LastText();
    ClearProjectLoadState();
}

}  // namespace
