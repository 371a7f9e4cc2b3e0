#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "platform/streams_testing.h"
#include "platform/string_list.h"
#include "project/building_info_file.h"
#include "project/plan_data_file.h"
#include "project/project_load_save.h"
#include "project/roof_data_file.h"
#include "project/work_copy.h"
#include "tests/support/scratch_folder.h"

namespace project_load_save_test {

namespace {

// A data root and a temporary root of the test's own, with one project.
class ProjectFolders : public ::testing::Test {
protected:
    TScratchFolder fScratch;
    void SetUp() override {
        ASSERT_FALSE(fScratch.Dir().empty());
        const std::string tmpl = fScratch.Dir();
        fRoot = PathFromUtf8(tmpl);
        fSaved = {gDataPath, gDataDir, gDataTmp, gTmpPath, gIniFile};
        gDataPath = fRoot + "/データ/";
        gTmpPath = fRoot + "/一時/";
        ASSERT_TRUE(ForceDirectories(gDataPath));
        ASSERT_TRUE(ForceDirectories(gTmpPath));
        SetOpenProjectDirForTest(gDataPath + "物件A");
        gDataTmp.clear();
        SetOpenProjectIniFileForTest(gDataDir + "/環境.ini");
        OpenBuildInfo() = TBuildInfoRec{};
        OpenBuildInfo().Module = 91000;
        ClearProjectLoadState();

        ScriptedDialogs().Reset();
    }
    void TearDown() override {
        gDataPath = fSaved[0];
        SetOpenProjectDirForTest(fSaved[1]);
        gDataTmp = fSaved[2];
        gTmpPath = fSaved[3];
        SetOpenProjectIniFileForTest(fSaved[4]);
        InstallProjectCalcResults(nullptr);
        ClearProjectLoadState();
    }
    static void Write(const std::string& path, const std::string& bytes) {
        ForceDirectories(ExtractFileDir(path));
        SaveFileBytes(path, bytes);
    }
    static std::string Read(const std::string& path) { return LoadFileBytes(path); }
    std::string fRoot;
    std::array<std::string, 5> fSaved;
};

// A small building: plan and roof records, counters.
void FillModel(BuildingModel& m) {
    TColmRec c{};
    c.ID = 7;
    c.Name.set("通柱");
    c.Width = 12000;
    c.Depth = 12000;
    c.Mark = 1;  // selected on the plan: saved without it
    m.Columns.Append(c);
    TWallRec w{};
    w.ID = 3;
    m.Walls.Append(w);
    TKetaRec k{};
    k.ID = 1;
    k.Name.set("桁");
    k.Height = 270000;
    m.Keta.Append(k);
    TRosuRec r{};
    r.ID = 9;
    r.Kind = 17;
    r.Width = 10500;
    r.Mark = 1;
    m.Rosu.Append(r);
    TTukaRec t{};
    t.ID = 4;
    t.Z1 = 100;
    t.Z2 = 300;
    m.Tuka.Append(t);
    m.FixID.SetCounter(1, 7);
    m.FixID.SetCounter(16, 9);
    // A soffit with a closed face, an open two-point face and an empty one:
    // the file keeps them as they are, point tags included.
    TList_Face3D faces;
    TList_Point3D& f1 = faces.Face(faces.AddFace());
    for (auto [x, y, tag] : {std::tuple{0.0, 0.0, 1}, {9100.5, 0.0, 2}, {9100.5, 45500.0, 3}, {0.0, 0.0, 0}})
        f1.AddPoint(x, y, 250000.25, tag);
    TList_Point3D& f2 = faces.Face(faces.AddFace());
    f2.AddPoint(1, 2, 3, 7);
    f2.AddPoint(4, 5, 6, -8);
    faces.AddFace();
    m.Lists.Nktn.LastId = 40;
    m.Lists.Nktn.Add(12, 2, faces);
    m.Lists.Nktn.GetItem(0).LoadSettingId = 5;
    m.Lists.Nktn.GetItem(0).Flags = 0x400;
    m.Lists.InclineCeilling.LastId = 3;
    const TPoint2D outline[] = {{0, 0}, {182000, 0}, {182000, 91000}, {0, 91000}};
    m.Lists.InclineCeilling.AddFromPlanPoints(2, 4, outline);
    m.Lists.InclineCeilling.GetItem(0).Value = 12.345;
}

// Soffits and incline ceilings, field by field and point by point.
void ExpectSameCeilings(const BuildingModel& a, const BuildingModel& b) {
    ASSERT_EQ(a.Lists.Nktn.Count(), b.Lists.Nktn.Count());
    EXPECT_EQ(a.Lists.Nktn.LastId, b.Lists.Nktn.LastId);
    for (int32_t i = 0; i < a.Lists.Nktn.Count(); ++i) {
        const TNktn &x = a.Lists.Nktn.GetItem(i), &y = b.Lists.Nktn.GetItem(i);
        EXPECT_EQ(x.ID, y.ID);
        EXPECT_EQ(x.Flags, y.Flags);
        EXPECT_EQ(x.RoofFaceNo, y.RoofFaceNo);
        EXPECT_EQ(x.Storey, y.Storey);
        EXPECT_EQ(x.LoadSettingId, y.LoadSettingId);
        ASSERT_EQ(x.Faces.Count(), y.Faces.Count());
        for (int32_t f = 0; f < x.Faces.Count(); ++f) {
            const TList_Point3D &p = x.Faces.Face(f), &q = y.Faces.Face(f);
            ASSERT_EQ(p.Count(), q.Count()) << "face " << f;
            for (int32_t k = 0; k < p.Count(); ++k) {
                EXPECT_EQ(std::memcmp(&p.Items()[k], &q.Items()[k], sizeof(TPoint3D)), 0);
                EXPECT_EQ(p.Tag(k), q.Tag(k));
            }
        }
    }
    ASSERT_EQ(a.Lists.InclineCeilling.Count(), b.Lists.InclineCeilling.Count());
    EXPECT_EQ(a.Lists.InclineCeilling.LastId, b.Lists.InclineCeilling.LastId);
    for (int32_t i = 0; i < a.Lists.InclineCeilling.Count(); ++i) {
        const TInclineCeilling &x = a.Lists.InclineCeilling.GetItem(i), &y = b.Lists.InclineCeilling.GetItem(i);
        EXPECT_EQ(x.ID, y.ID);
        EXPECT_EQ(x.Flags, y.Flags);
        EXPECT_EQ(x.Storey, y.Storey);
        EXPECT_EQ(x.Value, y.Value);
        ASSERT_EQ(x.Points.Count(), y.Points.Count());
        for (int32_t k = 0; k < x.Points.Count(); ++k)
            EXPECT_EQ(std::memcmp(&x.Points.Items()[k], &y.Points.Items()[k], sizeof(TPoint3D)), 0);
    }
}

template <class Table>
void ExpectSameRecords(const Table& a, const Table& b, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(a.Count(), b.Count());
    for (int32_t i = 1; i <= a.Count(); ++i) EXPECT_EQ(std::memcmp(&a[i], &b[i], sizeof(a[i])), 0) << "record " << i;
}

// A stand-in for the calculation results that calc installs.
class TFakeCalcResults : public IProjectCalcResults {
public:
    void Clear() override {}
    bool LoadFromProject(const std::string& Folder, const BuildingModel&) override {
        Loaded = Folder;
        return true;
    }
    void SaveToProject(const std::string& Folder) override {
        if (FailSave) throw EWriteError("full disk");
        SaveFileBytes(Folder + "/Keisan.dat", "results");
    }
    std::string Loaded;
    bool FailSave = false;
};

TEST_F(ProjectFolders, CreatedSavedReloadedAndComparedFieldByField) {
    TFakeCalcResults calc;
    InstallProjectCalcResults(&calc);
    TScopedModel saved;
    FillModel(*saved);
    ASSERT_TRUE(SaveProjectData(true, true, true));
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
    for (const char* f : {"PlanData.prs", "RoofData.prs", "Nktn.prs", "KanaData.prs", "FixID.ini", "Keisan.dat"})
        EXPECT_TRUE(FileExists(gDataDir + "/" + f)) << f;
    EXPECT_EQ(+saved->Columns[1].Mark, 0);  // selections are cleared before saving

    TScopedModel loaded;
    TStringList renumbered;
    LoadProjectData(renumbered);
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
    EXPECT_FALSE(ProjectLoadState().SaveBlocked);
    EXPECT_EQ(ProjectLoadState().RoofVersion, cRoofDataVersion);
    EXPECT_NE(ProjectLoadState().PlanVersion, 0);
    EXPECT_EQ(calc.Loaded, gDataDir);
    ExpectSameRecords(saved->Columns, loaded->Columns, "columns");
    ExpectSameRecords(saved->Walls, loaded->Walls, "walls");
    ExpectSameRecords(saved->Keta, loaded->Keta, "girder lines");
    ExpectSameRecords(saved->Tuka, loaded->Tuka, "struts");
    // The roof selection is cleared on load, the kind counts recounted.
    ASSERT_EQ(loaded->Rosu.Count(), 1);
    EXPECT_EQ(+loaded->Rosu[1].Mark, 0);
    EXPECT_EQ(loaded->RosuKindCount[0], 1);
    EXPECT_EQ(+loaded->Tuka[1].SavedZ1, 100);
    EXPECT_EQ(loaded->FixID.GetCounter(1), 7);
    EXPECT_EQ(loaded->FixID.GetCounter(16), 9);
    ExpectSameCeilings(*saved, *loaded);
    ASSERT_EQ(loaded->Lists.Nktn.Count(), 1);
    EXPECT_EQ(loaded->Lists.Nktn.GetItem(0).ID, 41);
    EXPECT_EQ(loaded->Lists.Nktn.GetItem(0).Faces.Face(1).Count(), 2);  // the open face stays open
    EXPECT_EQ(loaded->Lists.InclineCeilling.GetItem(0).ID, 4);
}

// Every file of a folder, hidden ones too, by name (UTF-8) with its bytes.
std::map<std::string, std::string> FilesOf(const std::string& Folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(PathToUtf8(Folder))) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        out[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

void PutBack(const std::string& Folder, const std::map<std::string, std::string>& Files) {
    for (const auto& e : std::filesystem::directory_iterator(PathToUtf8(Folder)))
        if (e.is_regular_file()) std::filesystem::remove(e.path());
    for (const auto& [name, bytes] : Files) std::ofstream(PathToUtf8(Folder) + "/" + name, std::ios::binary) << bytes;
}

bool SaidPart(const std::string& Part) {
    for (const std::string& t : ScriptedDialogs().Texts())
        if (t.find(Part) != std::string::npos) return true;
    return false;
}

// The project opened: what it said, its columns and the files it leaves;
// said once, the next open finds nothing to finish or undo.
void OpensAs(const char* Said, int32_t Columns, const std::map<std::string, std::string>& Files) {
    ScriptedDialogs().Reset();
    TScopedModel opened;
    TStringList renumbered;
    LoadProjectData(renumbered);
    EXPECT_TRUE(SaidPart(Said)) << ScriptedDialogs().LastText();
    EXPECT_FALSE(ProjectLoadState().SaveBlocked);
    EXPECT_EQ(opened->Columns.Count(), Columns);
    EXPECT_EQ(FilesOf(gDataDir), Files);
    ScriptedDialogs().Reset();
    LoadProjectData(renumbered);
    EXPECT_FALSE(SaidPart(Said));
}

// The fixture's model saved once with results: the files a next open
// should find when a later save is stopped or undone.
struct TSavedOnce {
    TFakeCalcResults Calc;
    TScopedModel Saved;
    std::map<std::string, std::string> Files;
    TSavedOnce() {
        InstallProjectCalcResults(&Calc);
        FillModel(*Saved);
        EXPECT_TRUE(SaveProjectData(true, true, true));
        Files = FilesOf(gDataDir);
    }
};

// The rename after which the forked save stops as a kill would.
size_t gStopAfter = 0;
void StopHere(size_t Renamed) {
    if (Renamed == gStopAfter) _exit(0);
}

// A save killed after each of its renames in turn (in a child process,
// stopped at once): the next open finishes it and says so, and every file
// is the new save's, whole, with none of its temporaries, second names or
// journal left. A save stopped before its renames began (temporaries and
// second names beside the files, no journal) is undone: the last save's
// files, said.
TEST_F(ProjectFolders, ASaveStoppedBetweenItsFilesIsFinishedOrUndoneAtTheOpen) {
    TSavedOnce once;
    TScopedModel& saved = once.Saved;
    const std::map<std::string, std::string>& last = once.Files;
    // The new save: a second column.
    TColmRec c = saved->Columns[1];
    c.ID = 8;
    saved->Columns.Append(c);
    ASSERT_TRUE(SaveProjectData(true, true, true));
    const std::map<std::string, std::string> whole = FilesOf(gDataDir);
    ASSERT_NE(whole, last);

    size_t stops = 0;
    for (gStopAfter = 1; gStopAfter < 20; ++gStopAfter) {
        SCOPED_TRACE("stopped after rename " + std::to_string(gStopAfter));
        PutBack(gDataDir, last);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SetWriteSetRenameHookForTest(StopHere);
            SaveProjectData(true, true, true);
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 3) break;  // the save has fewer renames: it ran whole
        ASSERT_EQ(WEXITSTATUS(status), 0);
        ++stops;
        OpensAs(cSaveFinishedAtOpenMessage, 2, whole);
    }
    // The plan, roof, soffit, joint, counter and results files, one rename each.
    EXPECT_EQ(stops, whole.size());

    // Stopped before its renames: the new plan beside the old under a
    // temporary name, the old one's second name, a journal cut short.
    PutBack(gDataDir, last);
    const std::string folder = PathToUtf8(gDataDir);
    std::ofstream(folder + "/.PlanData.prs.tmp-Ab12Cd", std::ios::binary) << whole.at("PlanData.prs");
    ASSERT_EQ(::link((folder + "/PlanData.prs").c_str(), (folder + "/.PlanData.prs.tmp-Ab12Cd-old").c_str()), 0);
    std::ofstream(folder + "/.nuperaku-save-set.tmp", std::ios::binary) << "nuperaku save set 1\n";
    OpensAs(cSaveUndoneAtOpenMessage, 1, last);
}

// A temporary axis on X 910 from -End to +End, as 仮芯[無限線入力] writes one.
void AddFarAxis(BuildingModel& m, double End) {
    TAxisLineRec l{};
    l.Kind = 1;
    l.Direction = 2;
    l.Coord = 91000;
    l.P1 = {91000, -End};
    l.P2 = {91000, End};
    l.Length = 2 * End;
    m.AxisLines.Append(l);
}

// Each kind of value the open checks, at the last the open takes and just
// past it, written by the save: a value the open takes is saved and opens
// as it was; one it refuses is not written at all (the files stay the last
// save's, whole) and the save names it in the open's words. The bounds:
// 10 km of 1/100 mm (1e9) for a length, 1e6 for an angle, the identifier's
// six digits (999,999), one record to an identifier.
TEST_F(ProjectFolders, ASaveWritesNoValueItsOpenRefuses) {
    TSavedOnce once;
    const std::map<std::string, std::string> last = once.Files;
    const struct {
        const char* what;
        std::function<void(BuildingModel&)> set;
        const char* refusal;  // nullptr: saved and opened
        std::function<void(const BuildingModel&)> opened = {};  // what the opened plan holds
    } cases[] = {
        {"a length of 10 km", [](BuildingModel& m) { m.Columns[1].Pos.X = 1e9; }, nullptr},
        {"a length of -10 km", [](BuildingModel& m) { m.Columns[1].Pos.Y = -1e9; }, nullptr},
        {"a length 1/100 mm past 10 km", [](BuildingModel& m) { m.Columns[1].Pos.X = 1e9 + 1; },
         "柱の1件目の座標・寸法 1e+09 は図面にない値です"},
        {"a length that is no number", [](BuildingModel& m) { m.Columns[1].Width = std::nan(""); },
         "柱の1件目の座標・寸法 NaN は図面にない値です"},
        {"an angle of a million", [](BuildingModel& m) { m.Columns[1].Angle = 1e6; }, nullptr},
        {"an angle past a million", [](BuildingModel& m) { m.Columns[1].Angle = -1000001; },
         "柱の1件目の角度 -1e+06 は図面にない値です"},
        {"the last identifier", [](BuildingModel& m) { m.Columns[1].ID = 999999; }, nullptr},
        {"the identifier after it", [](BuildingModel& m) { m.Columns[1].ID = 1000000; },
         "柱の1件目の識別番号 1000000 は図面にない値です"},
        {"two columns of one identifier",
         [](BuildingModel& m) {
             TColmRec c = m.Columns[1];
             m.Columns.Append(c);
         },
         "柱の2件目の識別番号 7 は1件目と同じです"},
        {"a roof member's length past 10 km", [](BuildingModel& m) { m.Rosu[1].Width = 2e9; },
         "の1件目の座標・寸法 2e+09 は図面にない値です"},
        // 仮芯[無限線入力]'s line, across the plan from -2,147,483,647 to
        // +2,147,483,647: 4,294,967,294 long.
        {"a temporary axis through the whole plan", [](BuildingModel& m) { AddFarAxis(m, 2147483647.0); }, nullptr,
         [](const BuildingModel& m) {
             ASSERT_EQ(m.AxisLines.Count(), 1);
             EXPECT_EQ(+m.AxisLines[1].P1.Y, -2147483647.0);
             EXPECT_EQ(+m.AxisLines[1].P2.Y, 2147483647.0);
             EXPECT_EQ(+m.AxisLines[1].Length, 4294967294.0);
         }},
        {"a temporary axis ending 1/100 mm short of the far end",
         [](BuildingModel& m) { AddFarAxis(m, 2147483646.0); }, "仮芯の1件目の座標・寸法 -2.14748e+09 は図面にない値です"},
        {"a temporary axis 1/100 mm longer than the whole plan",
         [](BuildingModel& m) {
             AddFarAxis(m, 2147483647.0);
             TAxisLineRec l = m.AxisLines[1];
             l.Length = 4294967295.0;
             m.AxisLines[1] = l;
         },
         "仮芯の1件目の座標・寸法 4.29497e+09 は図面にない値です"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutBack(gDataDir, last);
        TScopedModel saving;
        FillModel(*saving);
        c.set(*saving);
        const double x = saving->Columns[1].Pos.X, y = saving->Columns[1].Pos.Y, angle = saving->Columns[1].Angle;
        const Integer id = saving->Columns[1].ID;
        ScriptedDialogs().Reset();
        const bool saved = SaveProjectData(true, true, true);
        if (c.refusal) {
            EXPECT_FALSE(saved);
            EXPECT_TRUE(SaidPart(cUnopenableValueSaveText)) << ScriptedDialogs().LastText();
            EXPECT_TRUE(SaidPart(c.refusal)) << ScriptedDialogs().LastText();
            EXPECT_EQ(FilesOf(gDataDir), last);
            continue;
        }
        EXPECT_TRUE(saved) << ScriptedDialogs().LastText();
        ScriptedDialogs().Reset();
        TScopedModel opened;
        TStringList renumbered;
        LoadProjectData(renumbered);
        EXPECT_EQ(ScriptedDialogs().Count(), 0) << ScriptedDialogs().LastText();
        ASSERT_EQ(opened->Columns.Count(), 1);
        EXPECT_EQ(+opened->Columns[1].Pos.X, x);
        EXPECT_EQ(+opened->Columns[1].Pos.Y, y);
        EXPECT_EQ(+opened->Columns[1].Angle, angle);
        EXPECT_EQ(+opened->Columns[1].ID, id);
        if (c.opened) c.opened(*opened);
    }
}

// A journal names the files of its own folder: one brought in with a
// project from elsewhere, naming a file outside the folder or by a path,
// is refused by name and renames nothing: the load takes nothing of the
// folder, blocks the save, and every file stays as it was.
TEST_F(ProjectFolders, AJournalNamingAFileOutsideItsFolderRenamesNothing) {
    TSavedOnce once;
    const std::map<std::string, std::string>& last = once.Files;
    const std::string folder = PathToUtf8(gDataDir);
    const std::string outside = folder + "-outside.txt";
    const std::vector<std::string> targets = {"../" + std::filesystem::path(outside).filename().string(), outside,
                                              "..", ""};
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        PutBack(gDataDir, last);
        std::ofstream(outside, std::ios::binary) << "kept";
        std::ofstream(folder + "/.x.tmp-Ab12Cd", std::ios::binary) << "new";
        std::ofstream(folder + "/.nuperaku-save-set", std::ios::binary)
            << "nuperaku save set 1\n.x.tmp-Ab12Cd\t" << target << "\t\nend\n";
        const std::map<std::string, std::string> before = FilesOf(gDataDir);
        ScriptedDialogs().Reset();
        TScopedModel opened;
        TStringList renumbered;
        LoadProjectData(renumbered);
        EXPECT_TRUE(SaidPart(cStoppedSaveRefusedText)) << ScriptedDialogs().LastText();
        EXPECT_TRUE(SaidPart(gDataDir + "/.nuperaku-save-set")) << ScriptedDialogs().LastText();
        EXPECT_TRUE(ProjectLoadState().SaveBlocked);
        EXPECT_EQ(opened->Columns.Count(), 0);
        EXPECT_EQ(FilesOf(gDataDir), before);
        std::ifstream in(outside, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
    }
    std::filesystem::remove(outside);
}

TEST_F(ProjectFolders, CountersFromAStaleCounterFileAreRebuilt) {
    TScopedModel saved;
    FillModel(*saved);
    ASSERT_TRUE(SaveProjectData(true, true, false));
    // A counter file older than the plan data is not trusted.
    TDateTime planAge = 0;
    ASSERT_TRUE(FileAge(gDataDir + "/PlanData.prs", planAge));
    Write(gDataDir + "/FixID.ini", "[FixID]\r\n");
    ASSERT_TRUE(FileSetDate(gDataDir + "/FixID.ini", planAge - 1));
    TScopedModel loaded;
    TStringList renumbered;
    LoadProjectData(renumbered);
    EXPECT_EQ(loaded->FixID.GetCounter(1), 7);  // the largest column identifier
}

// A counter file not older than the plan that is empty, holds no numbers
// or holds lower counters than the tables: the next column, wall and strut
// never take an identifier a member of the project already holds.
TEST_F(ProjectFolders, CountersNeverFallBelowTheIdentifiersTheProjectHolds) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"damaged", std::string("\x00\xff[LastID\r\n\x81", 12)},
        {"low", "[LastID]\r\n柱=2\r\n壁=1\r\n"},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        TScopedModel saved;
        FillModel(*saved);
        ASSERT_TRUE(SaveProjectData(true, true, false));
        TDateTime planAge = 0;
        ASSERT_TRUE(FileAge(gDataDir + "/PlanData.prs", planAge));
        Write(gDataDir + "/FixID.ini", bytes);
        ASSERT_TRUE(FileSetDate(gDataDir + "/FixID.ini", planAge + 1.0 / 24));
        TScopedModel loaded;
        TStringList renumbered;
        LoadProjectData(renumbered);
        EXPECT_FALSE(ProjectLoadState().SaveBlocked);
        // FillModel holds column 7, wall 3, strut 4 and roof member 9.
        EXPECT_EQ(loaded->FixID.NewID(kKindColumn), 8);
        EXPECT_EQ(loaded->FixID.NewID(kKindWall), 4);
        EXPECT_EQ(loaded->FixID.NewID(kKindTuka), 5);
        EXPECT_EQ(loaded->FixID.NewID(kKindRosu), 10);
    }
}

TEST_F(ProjectFolders, AFolderWithoutDataLoadsEmptyAndSilently) {
    // A building file that reads whole: a damaged one keeps the project from being saved.
    TBuildInfoRec info;
    info.Module = 91000;
    info.FloorCount = 1;
    Write(gDataDir + "/BUILD.DAT", BuildingInfoText(info));
    TScopedModel loaded;
    TStringList renumbered;
    LoadProjectData(renumbered);
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
    EXPECT_FALSE(ProjectLoadState().SaveBlocked);
    EXPECT_EQ(ProjectLoadState().PlanVersion, 0);
    EXPECT_EQ(ProjectLoadState().RoofVersion, 0);
    EXPECT_EQ(loaded->Columns.Count(), 0);
}

// A damaged file keeps the project from being saved over the good files.
TEST_F(ProjectFolders, AFailedLoadBlocksSaving) {
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"RoofData.prs", "屋根データがファイルから読み込めません"},
        {"PlanData.prs", "平面データ"},
        {"Nktn.prs", "軒天データがファイルから読み込めません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ScriptedDialogs().Reset();
        {
            TScopedModel saved;
            FillModel(*saved);
            ClearProjectLoadState();
            ASSERT_TRUE(SaveProjectData(true, true, true));
        }
        std::string path = gDataDir + "/" + c.file;
        std::string damaged = Read(path).substr(0, 100);
        Write(path, damaged);
        std::string others = Read(gDataDir + "/" + (std::string(c.file) == "PlanData.prs" ? "RoofData.prs" : "PlanData.prs"));

        TScopedModel loaded;
        TStringList renumbered;
        LoadProjectData(renumbered);
        ASSERT_GE(ScriptedDialogs().Count(), 1);
        EXPECT_NE(ScriptedDialogs().Texts()[0].find(c.message), std::string::npos);
        EXPECT_TRUE(ProjectLoadState().SaveBlocked);

        ScriptedDialogs().Reset();
        EXPECT_FALSE(SaveProjectData(true, true, true));
        EXPECT_NE(ScriptedDialogs().LastText().find(cSaveBlockedMessage), std::string::npos);
        EXPECT_EQ(Read(path), damaged);
        EXPECT_EQ(Read(gDataDir + "/" + (std::string(c.file) == "PlanData.prs" ? "RoofData.prs" : "PlanData.prs")),
                  others);
    }
}

// A damaged plan, roof or soffit file is named once in the message of the
// open, after what could not be read and before the reason.
TEST_F(ProjectFolders, ADamagedPlanRoofOrSoffitFileIsNamedOnce) {
    for (const char* file : {"PlanData.prs", "RoofData.prs", "Nktn.prs"}) {
        SCOPED_TRACE(file);
        ClearProjectLoadState();
        {
            TScopedModel saved;
            FillModel(*saved);
            ASSERT_TRUE(SaveProjectData(true, true, true));
        }
        const std::string path = gDataDir + "/" + file;
        const std::string kept = Read(path);
        Write(path, kept.substr(0, 100));
        ScriptedDialogs().Reset();
        TScopedModel loaded;
        TStringList renumbered;
        LoadProjectData(renumbered);
        ASSERT_GE(ScriptedDialogs().Count(), 1);
        const std::string said = ScriptedDialogs().Texts()[0];
        const size_t at = said.find("\n" + path + "\n");
        EXPECT_NE(at, std::string::npos) << said;
        EXPECT_EQ(said.find(path, at + 1 + path.size()), std::string::npos) << said;
        EXPECT_NE(said.find_first_not_of("\n", at + path.size() + 2), std::string::npos) << "a reason follows: " << said;
        ClearProjectLoadState();
        Write(path, kept);
    }
}

// A file the load could not use is said at the open with its name, not only
// refused at the save, and the save leaves it as it was.
TEST_F(ProjectFolders, AnUnreadableRoofOrSettingsFileIsSaidAtTheOpen) {
    {
        TScopedModel saved;
        FillModel(*saved);
        ClearProjectLoadState();
        ASSERT_TRUE(SaveProjectData(true, true, true));
    }
    TDataWorkFile settings;
    settings.Kouzou.KeisanRoute = 2;
    settings.Write(gDataDir);
    const std::string dataWork = Read(gDataDir + "/DataWork.ini");
    const std::string roof = Read(gDataDir + "/RoofData.prs");
    struct Case {
        const char* file;
        std::string bytes;
        std::string said;
    } const cases[] = {
        {"RoofData.prs", "", "屋根データがファイルから読み込めません\n" + gDataDir + "/RoofData.prs\nファイルが空です"},
        {"RoofData.prs", "PK\x03\x04 not a roof file",
         "屋根データがファイルから読み込めません\n" + gDataDir + "/RoofData.prs\n屋根データのファイルではありません"},
        {"DataWork.ini", dataWork.substr(0, dataWork.find("計算ルート") + 4),
         "物件の設定ファイルが読み込めません\n" + gDataDir + "/DataWork.ini\nファイルが途中で切れています\n"},
        {"DataWork.ini", "", "物件の設定ファイルが読み込めません\n" + gDataDir + "/DataWork.ini\nファイルが空です\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.said);
        // Put back from outside the program: the last open's refusals go.
        ClearProjectLoadState();
        Write(gDataDir + "/RoofData.prs", roof);
        Write(gDataDir + "/DataWork.ini", dataWork);
        const std::string path = gDataDir + "/" + c.file;
        Write(path, c.bytes);
        ScriptedDialogs().Reset();
        TScopedModel loaded;
        TStringList renumbered;
        LoadProjectData(renumbered);
        ASSERT_EQ(ScriptedDialogs().Count(), 1);
        EXPECT_TRUE(ScriptedDialogs().Texts()[0].starts_with(c.said)) << ScriptedDialogs().Texts()[0];
        EXPECT_TRUE(ProjectLoadState().SaveBlocked);
        EXPECT_FALSE(SaveProjectData(true, true, true));
        EXPECT_EQ(Read(path), c.bytes);
    }
}

// A load step that raises is said in Japanese: the lower layers' range and
// list checks and the standard library give English words.
TEST_F(ProjectFolders, AStepThatRaisesIsSaidInJapanese) {
    struct Case {
        std::function<void()> raise;
        const char* said;
    } const cases[] = {
        {[] { throw ERangeError("Range check error"); }, "内部エラー（値が範囲の外です）"},
        {[] { throw EListError("List index out of bounds (7)"); }, "内部エラー（一覧の範囲の外を参照しました）"},
        {[] { throw EIntOverflow("Integer overflow"); }, "内部エラー（整数が桁あふれしました）"},
        {[] { throw EZeroDivide("Division by zero"); }, "内部エラー（0 で割りました）"},
        {[] { (void)std::vector<int>(2).at(5); }, "内部エラー（値が範囲の外です）"},
        {[] { throw std::bad_alloc(); }, "メモリが足りません"},
        {[] { throw std::runtime_error("boom"); }, "内部エラー"},
        {[] { throw EInOutError("フォルダ X を作成できません"); }, "フォルダ X を作成できません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        ScriptedDialogs().Reset();
        ClearProjectLoadState();
        EXPECT_FALSE(RunProjectLoadStep("屋根データ (RoofData.prs)", c.raise));
        EXPECT_EQ(ScriptedDialogs().LastText(), std::string("物件のデータを読み込めませんでした。\n屋根データ (RoofData.prs)\n") +
                                                    c.said + "\nこの物件はこのままでは保存できません。");
        EXPECT_TRUE(ProjectLoadState().SaveBlocked);
    }
}

// The floors of the building come with every load: a plan saved without
// level records, a damaged plan and a folder without any plan list one
// record per level of the storey count, the roof level first.
TEST_F(ProjectFolders, ALoadedProjectGetsTheLevelRecordsOfItsStoreys) {
    struct Case {
        const char* what;
        Byte storeys;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"saved without levels", 2, {"Ｒ階", "２階", "１階"}},
        {"damaged plan", 1, {"Ｒ階", "１階"}},
        {"no plan file", 3, {"Ｒ階", "３階", "２階", "１階"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs().Reset();
        DeleteFile(gDataDir + "/PlanData.prs");
        OpenBuildInfo().FloorCount = 0;
        if (std::string(c.what) != "no plan file") {
            TScopedModel saved;
            FillModel(*saved);
            ClearProjectLoadState();
            ASSERT_TRUE(SaveProjectData(true, false, false));
            ASSERT_EQ(saved->Grids.Count(), 0);
        }
        if (std::string(c.what) == "damaged plan")
            Write(gDataDir + "/PlanData.prs", Read(gDataDir + "/PlanData.prs").substr(0, 100));

        OpenBuildInfo().FloorCount = c.storeys;
        TScopedModel loaded;
        TStringList renumbered;
        LoadProjectData(renumbered);
        ASSERT_EQ(loaded->Grids.Count(), static_cast<int32_t>(c.names.size()));
        for (int32_t i = 1; i <= loaded->Grids.Count(); ++i) {
            EXPECT_EQ(loaded->Grids[i].Name.str(), c.names[size_t(i - 1)]) << i;
            EXPECT_EQ(+loaded->Grids[i].Kind, 1) << i;
            EXPECT_EQ(+loaded->Grids[i].Floor, c.storeys + 2 - i) << i;
        }
    }
    OpenBuildInfo().FloorCount = 0;
}

TEST_F(ProjectFolders, SavingReportsAnyFileThatFailed) {
    TFakeCalcResults calc;
    InstallProjectCalcResults(&calc);
    TScopedModel saved;
    FillModel(*saved);
    // A folder where the roof file should be: the files are one set, so the
    // plan is not written either.
    ASSERT_TRUE(ForceDirectories(gDataDir + "/RoofData.prs"));
    EXPECT_FALSE(SaveProjectData(true, true, true));
    EXPECT_FALSE(FileExists(gDataDir + "/PlanData.prs"));
    EXPECT_FALSE(FileExists(gDataDir + "/KanaData.prs"));  // joints only after both
    EXPECT_NE(ScriptedDialogs().LastText().find("屋根データ"), std::string::npos);
    RemoveDir(gDataDir + "/RoofData.prs");

    calc.FailSave = true;
    ScriptedDialogs().Reset();
    EXPECT_FALSE(SaveProjectData(true, true, true));
    EXPECT_NE(ScriptedDialogs().LastText().find("Keisan.dat"), std::string::npos);
}

TEST_F(ProjectFolders, SavingWithoutPlanAndRoofWritesOnlyCountersAndResults) {
    TFakeCalcResults calc;
    InstallProjectCalcResults(&calc);
    TScopedModel saved;
    SetOpenProjectDirForTest(gDataPath + "新/下/物件");
    EXPECT_FALSE(SaveProjectData(false, false, true));
    EXPECT_TRUE(FileExists(gDataDir + "/FixID.ini"));
    EXPECT_TRUE(FileExists(gDataDir + "/Keisan.dat"));
    EXPECT_FALSE(FileExists(gDataDir + "/PlanData.prs"));
    EXPECT_FALSE(FileExists(gDataDir + "/KanaData.prs"));
    SetOpenProjectDirForTest("");
    EXPECT_FALSE(SaveProjectData(true, true, true));  // no project: nothing is written anywhere
}

// ------------------------------------------------------------- work copy

class WorkCopy : public ProjectFolders {
protected:
    void SetUp() override {
        ProjectFolders::SetUp();
        Write(gDataDir + "/BUILD.DAT", "build");
        Write(gDataDir + "/PlanData.prs", "plan v1");
        Write(gDataDir + "/計算書/StaKjn.dat", "report");
        Write(gDataPath + "物件B/BUILD.DAT", "other project");
        TFileControl fc(gDataDir, "");
        ASSERT_TRUE(fc.OpenWorkCopy(gTmpPath, "物件A"));
        gDataTmp = fc.FDataTmp;
    }
    std::vector<std::string> DataRootNames() {
        std::vector<std::string> v;
        for (auto& r : ListFolder(gDataPath, "*", faAnyFile | faDirectory | faHidden)) v.push_back(r.Name);
        return v;
    }
};

TEST_F(WorkCopy, OpenCopiesTheWholeTree) {
    EXPECT_EQ(gDataTmp, gTmpPath + "物件A");
    EXPECT_TRUE(FolderTreesEqual(gDataDir, gDataTmp));
    EXPECT_EQ(Read(gDataTmp + "/計算書/StaKjn.dat"), "report");
    // Opening again replaces the old work copy.
    Write(gDataDir + "/PlanData.prs", "plan v2");
    TFileControl fc(gDataDir, gDataTmp);
    ASSERT_TRUE(fc.OpenWorkCopy(gTmpPath, "物件A"));
    EXPECT_TRUE(FolderTreesEqual(gDataDir, gDataTmp));
    EXPECT_EQ(ListFolder(gTmpPath, "*", faAnyFile | faDirectory).size(), 1u);
}

TEST_F(WorkCopy, DiscardRestoresExactlyTheLastSavedState) {
    // Saved state: plan v2 and a note; the work copy is refreshed.
    Write(gDataDir + "/PlanData.prs", "plan v2");
    Write(gDataDir + "/メモ.txt", "saved");
    ASSERT_TRUE(TFileControl(gDataDir, gDataTmp).RefreshWorkCopy());
    // Changes since: an edited file, new files and folders, a deleted file.
    Write(gDataDir + "/PlanData.prs", "plan v3");
    Write(gDataDir + "/新しい.txt", "new");
    Write(gDataDir + "/新フォルダ/a.txt", "new");
    DeleteFile(gDataDir + "/メモ.txt");
    std::string other = Read(gDataPath + "物件B/BUILD.DAT");

    ASSERT_TRUE(TFileControl(gDataDir, gDataTmp).DiscardChanges());
    EXPECT_TRUE(FolderTreesEqual(gDataDir, gDataTmp));
    EXPECT_EQ(Read(gDataDir + "/PlanData.prs"), "plan v2");
    EXPECT_EQ(Read(gDataDir + "/メモ.txt"), "saved");
    EXPECT_FALSE(FileExists(gDataDir + "/新しい.txt"));
    EXPECT_FALSE(DirectoryExists(gDataDir + "/新フォルダ"));
    EXPECT_EQ(Read(gDataDir + "/計算書/StaKjn.dat"), "report");
    // Nothing else in the data root changed, and no copy is left behind.
    EXPECT_EQ(Read(gDataPath + "物件B/BUILD.DAT"), other);
    EXPECT_EQ(DataRootNames(), (std::vector<std::string>{"物件A", "物件B"}));
}

TEST_F(WorkCopy, RefreshDropsFilesTheLiveFolderNoLongerHas) {
    DeleteFile(gDataDir + "/PlanData.prs");
    ASSERT_TRUE(TFileControl(gDataDir, gDataTmp).RefreshWorkCopy());
    EXPECT_FALSE(FileExists(gDataTmp + "/PlanData.prs"));
    EXPECT_TRUE(FolderTreesEqual(gDataDir, gDataTmp));
}

TEST_F(WorkCopy, DiscardWithAMissingOrDamagedWorkCopyLeavesTheLiveFolder) {
    Write(gDataDir + "/PlanData.prs", "unsaved work");
    auto expectLiveIntact = [&] {
        EXPECT_EQ(Read(gDataDir + "/PlanData.prs"), "unsaved work");
        EXPECT_EQ(Read(gDataDir + "/BUILD.DAT"), "build");
        EXPECT_EQ(DataRootNames(), (std::vector<std::string>{"物件A", "物件B"}));
    };
    // A file that cannot be copied (a link to nowhere) makes the copy incomplete.
    ASSERT_EQ(::symlink("/nonexistent/nuperaku", PathToUtf8(gDataTmp + "/壊れた.dat").c_str()), 0);
    EXPECT_FALSE(TFileControl(gDataDir, gDataTmp).DiscardChanges());
    expectLiveIntact();
    // No work copy at all.
    std::filesystem::remove_all(PathToUtf8(gDataTmp));
    EXPECT_FALSE(TFileControl(gDataDir, gDataTmp).DiscardChanges());
    expectLiveIntact();
    // A work copy that is a file, and no work copy path.
    Write(gDataTmp, "not a folder");
    EXPECT_FALSE(TFileControl(gDataDir, gDataTmp).DiscardChanges());
    EXPECT_FALSE(TFileControl(gDataDir, "").DiscardChanges());
    expectLiveIntact();
}

TEST_F(WorkCopy, RetiredNamesSkipAStaleOne) {
    ASSERT_TRUE(ForceDirectories(gTmpPath + "物件A0"));
    std::string aside;
    ASSERT_TRUE(RenameFolderAside(gDataTmp, aside, 1000));
    EXPECT_EQ(aside, gTmpPath + "物件A1");
    EXPECT_FALSE(DirectoryExists(gDataTmp));
}

TEST_F(WorkCopy, DeletesStayInsideTheirRoots) {
    TFileControl fc("", "");
    EXPECT_FALSE(fc.DeleteFolder(""));
    EXPECT_FALSE(fc.DeleteFolder(fRoot));  // neither the data root nor the temporary root holds it
    EXPECT_TRUE(DirectoryExists(fRoot));
    EXPECT_FALSE(fc.DeleteFolder(gDataPath));
    EXPECT_TRUE(DirectoryExists(gDataPath));
    EXPECT_TRUE(TFileControl("", gDataTmp).DeleteWorkCopy());
    EXPECT_FALSE(DirectoryExists(gDataTmp));
}

TEST_F(WorkCopy, RenameKeepsTheOldProjectAtItsLastSavedState) {
    Write(gDataDir + "/PlanData.prs", "unsaved");
    TFileControl fc(gDataDir, gDataTmp);
    EXPECT_FALSE(fc.RenameProject("物件B"));  // taken
    ASSERT_TRUE(fc.RenameProject("物件C"));
    EXPECT_EQ(Read(gDataPath + "物件C/PlanData.prs"), "unsaved");
    EXPECT_EQ(Read(gDataPath + "物件A/PlanData.prs"), "plan v1");
    EXPECT_EQ(Read(gDataPath + "物件B/BUILD.DAT"), "other project");
}

TEST_F(WorkCopy, RenameThatCannotCompleteSaysSoAndChangesNothing) {
    // A file deep in the tree that cannot be read makes a copy incomplete;
    // the plain tree copy would still answer true for it.
    auto plantUnreadable = [](const std::string& folder) {
        ASSERT_EQ(::symlink("/never/was", PathToUtf8(folder + "/計算書/broken").c_str()), 0);
    };
    struct Case {
        const char* what;
        bool inLive;  // else in the work copy the old name is rebuilt from
    };
    for (const Case c : {Case{"the live project cannot be copied", true}, Case{"the old name cannot be rebuilt", false}}) {
        SCOPED_TRACE(c.what);
        Write(gDataDir + "/PlanData.prs", "unsaved");
        plantUnreadable(c.inLive ? gDataDir : gDataTmp);
        const auto before = DataRootNames();
        EXPECT_FALSE(TFileControl(gDataDir, gDataTmp).RenameProject("物件C"));
        EXPECT_EQ(DataRootNames(), before);
        EXPECT_EQ(Read(gDataDir + "/PlanData.prs"), "unsaved");
        EXPECT_EQ(Read(gDataDir + "/計算書/StaKjn.dat"), "report");
        EXPECT_EQ(Read(gDataTmp + "/PlanData.prs"), "plan v1");
        ::unlink(PathToUtf8((c.inLive ? gDataDir : gDataTmp) + "/計算書/broken").c_str());
    }
    // A name that is not one folder beside the project is refused.
    const auto before = DataRootNames();
    for (const char* bad : {"", "../外", "物件/下", ".隠し", ".."}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(TFileControl(gDataDir, gDataTmp).RenameProject(bad));
    }
    EXPECT_EQ(DataRootNames(), before);
    EXPECT_FALSE(DirectoryExists(fRoot + "/外"));
    // Once the tree reads again the same call goes through.
    EXPECT_TRUE(TFileControl(gDataDir, gDataTmp).RenameProject("物件C"));
    EXPECT_EQ(Read(gDataPath + "物件C/PlanData.prs"), "unsaved");
    EXPECT_EQ(Read(gDataDir + "/PlanData.prs"), "plan v1");
}

TEST(TempRoot, IsPrivateToThisProgram) {
    std::string root;
    MakeTempRoot(root);
    ASSERT_FALSE(root.empty());
    EXPECT_EQ(root.back(), '/');
    struct stat st {};
    ASSERT_EQ(::stat(PathToUtf8(root).c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    std::string again;
    MakeTempRoot(again);
    EXPECT_EQ(again, root);
}

}  // namespace

}  // namespace project_load_save_test
