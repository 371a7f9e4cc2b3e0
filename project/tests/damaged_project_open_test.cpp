// Opening a project whose files cannot be taken as they are: a truncated
// BUILD.DAT, plan and roof files of a newer version, and a file-size limit
// at the save. Each is said, naming the file, and nothing on disk is lost.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/shapes/cad_records.h"
#include "model/access/element_table_visitor.h"
#include "model/tables/building_model.h"
#include "model/tables/fix_id.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_tables.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_table_list.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "model/files/joint_data_file.h"
#include "project/building_info_file.h"
#include "project/nktn_data_file.h"
#include "project/plan_data_file.h"
#include "project/project_load_save.h"
#include "project/roof_data_file.h"
#include "tests/support/hang_watchdog.h"
#include "tests/support/scoped_global.h"

namespace {

class DamagedProjectOpen : public ::testing::Test {
protected:
    void SetUp() override { FreshProject(); }
    // A project of one column and one eave line, its dialogs and load state clear.
    void FreshProject() {
        SetOpenProjectDirForTest(fRoot.Path() + "物件A");
        SetOpenProjectIniFileForTest(gDataDir + "/環境.ini");
        ASSERT_TRUE(ForceDirectories(gDataDir));
        OpenBuildInfo() = TBuildInfoRec{};
        OpenBuildInfo().Module = 91000;
        OpenBuildInfo().FloorCount = 2;
        ClearProjectLoadState();
        ScriptedDialogs().Reset();
        TColmRec c{};
        c.ID = 7;
        c.Name.set("通柱");
        c.Width = c.Depth = 12000;
        Model().Columns.Append(c);
        TKetaRec k{};
        k.ID = 1;
        k.Height = 270000;
        Model().Keta.Append(k);
    }
    void TearDown() override { ClearProjectLoadState(); }
    std::string Path(const std::string& Name) const { return gDataDir + "/" + Name; }
    // The six version digits of a data file's header set to Digits.
    void StampVersion(const std::string& Name, const std::string& Digits) const {
        std::string bytes = LoadFileBytes(Path(Name));
        bytes.replace(20, 6, Digits);
        SaveFileBytes(Path(Name), bytes);
    }
    static bool Said(const std::string& Part) {
        for (const std::string& t : ScriptedDialogs().Texts())
            if (t.find(Part) != std::string::npos) return true;
        return false;
    }
    // The model saved; or, where its open would refuse it (Refused, in the
    // open's words), the save refuses it in those words and writes nothing,
    // and the plan file is then written by the plan writer alone, as a file
    // damaged elsewhere would come.
    static void SaveOrWritePlan(const std::string& Refused) {
        ScriptedDialogs().Reset();
        if (Refused.empty()) {
            ASSERT_TRUE(SaveProjectData(true, true, true)) << ScriptedDialogs().LastText();
            return;
        }
        ASSERT_FALSE(SaveProjectData(true, true, true));
        EXPECT_TRUE(Said(cUnopenableValueSaveText)) << ScriptedDialogs().LastText();
        EXPECT_TRUE(Said(Refused)) << ScriptedDialogs().LastText();
        ASSERT_EQ(WritePlanData(), 1);
    }

    TPrivateFolder fRoot{"nuperaku-damaged-open-"};
    TScopedModel fModel;
    TScopedOpenProjectDir fDataDir;
    TScopedOpenProjectIniFile fIniFile;
    TScopedGlobal<TBuildInfoRec> fInfo{OpenBuildInfo()};
};

// Three of the seven lines (a hang-free 42 bytes): the open says which file
// it could not read, and the plan on disk is not saved over as one storey.
TEST_F(DamagedProjectOpen, ATruncatedBuildingFileKeepsThePlanFromBeingSavedOver) {
    ASSERT_TRUE(SaveProjectData(true, true, true));
    const std::string plan = LoadFileBytes(Path(cPlanDataFileName));
    ASSERT_TRUE(CopyFile(NUPERAKU_FIXTURES "/damaged/BUILD.DAT", Path("BUILD.DAT"), false));

    EXPECT_FALSE(LoadBuildingInfo());
    TStringList remap;
    LoadProjectData(remap);
    ASSERT_GE(ScriptedDialogs().Count(), 1);
    EXPECT_EQ(ScriptedDialogs().Texts()[0], "物件情報ファイルが開けません\n" + Path("BUILD.DAT") + "\n行が足りません");
    EXPECT_TRUE(ProjectLoadState().SaveBlocked);
    EXPECT_NE(ProjectLoadState().Problems.find("BUILD.DAT"), std::string::npos);

    ScriptedDialogs().Reset();
    EXPECT_FALSE(SaveProjectData(true, true, true));
    EXPECT_TRUE(ScriptedDialogs().LastText().starts_with(cSaveBlockedMessage));
    EXPECT_EQ(LoadFileBytes(Path(cPlanDataFileName)), plan);
}

// Plan and roof files of a newer version: the open says so, the first save
// keeps the originals beside them under names that say their version, and
// says where; a second save keeps nothing more.
TEST_F(DamagedProjectOpen, NewerVersionFilesAreSaidAndKeptAtTheFirstSave) {
    ASSERT_TRUE(SaveProjectData(true, true, true));
    StampVersion(cPlanDataFileName, "010200");
    StampVersion(cRoofDataFileName, "010100");
    const std::string plan = LoadFileBytes(Path(cPlanDataFileName));
    const std::string roof = LoadFileBytes(Path(cRoofDataFileName));

    TStringList remap;
    LoadProjectData(remap);
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    const std::string said = ScriptedDialogs().LastText();
    EXPECT_EQ(ScriptedDialogs().Records()[0].request.type, mtWarning);
    for (const char* part : {"新しいバージョン", "PlanData.prs", "010200", "RoofData.prs", "010100", "変換"})
        EXPECT_NE(said.find(part), std::string::npos) << part << "\n" << said;
    EXPECT_FALSE(ProjectLoadState().SaveBlocked) << "it may be saved, converted";
    EXPECT_EQ(Model().Columns.Count(), 1);

    ScriptedDialogs().Reset();
    ASSERT_TRUE(SaveProjectData(true, true, true)) << ScriptedDialogs().LastText();
    const std::string keptPlan = Path("PlanData.prs.ver010200"), keptRoof = Path("RoofData.prs.ver010100");
    EXPECT_EQ(LoadFileBytes(keptPlan), plan);
    EXPECT_EQ(LoadFileBytes(keptRoof), roof);
    EXPECT_EQ(LoadFileBytes(Path(cPlanDataFileName)).substr(20, 6), "010105") << "saved at this version";
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    EXPECT_TRUE(Said(keptPlan) && Said(keptRoof)) << ScriptedDialogs().LastText();

    ScriptedDialogs().Reset();
    ASSERT_TRUE(SaveProjectData(true, true, true));
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
    EXPECT_FALSE(FileExists(keptPlan + "-2"));
    EXPECT_EQ(LoadFileBytes(keptPlan), plan);
}

// Joint and soffit files of a newer version are said and kept as the plan
// and roof files are: nothing the newer version added is lost at the save.
TEST_F(DamagedProjectOpen, NewerJointAndSoffitFilesAreSaidAndKept) {
    ASSERT_TRUE(SaveProjectData(true, true, true));
    StampVersion(cKanaDataFileName, "010100");
    StampVersion(cNktnDataFileName, "010100");
    const std::string kana = LoadFileBytes(Path(cKanaDataFileName));
    const std::string soffit = LoadFileBytes(Path(cNktnDataFileName));

    TStringList remap;
    LoadProjectData(remap);
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    EXPECT_EQ(ScriptedDialogs().Records()[0].request.type, mtWarning);
    const std::string said = ScriptedDialogs().LastText();
    for (const char* part : {"新しいバージョン", "KanaData.prs", "Nktn.prs", "010100"})
        EXPECT_NE(said.find(part), std::string::npos) << part << "\n" << said;
    EXPECT_FALSE(ProjectLoadState().SaveBlocked);

    ScriptedDialogs().Reset();
    ASSERT_TRUE(SaveProjectData(true, true, true)) << ScriptedDialogs().LastText();
    EXPECT_EQ(LoadFileBytes(Path("KanaData.prs.ver010100")), kana);
    EXPECT_EQ(LoadFileBytes(Path("Nktn.prs.ver010100")), soffit);
    EXPECT_EQ(LoadFileBytes(Path(cKanaDataFileName)).substr(20, 6), "010020") << "saved at this version";
    EXPECT_EQ(LoadFileBytes(Path(cNktnDataFileName)).substr(20, 6), "010002");
    EXPECT_TRUE(Said("KanaData.prs.ver010100") && Said("Nktn.prs.ver010100")) << ScriptedDialogs().LastText();
}

// One value of a file the program wrote becomes one no drawing holds: a
// column turned 1e20, a point at NaN, a DXF underlay's arc starting at 1e20
// radians, an anchor bolt 1e20 away. Each is a damaged file: the open says
// so with the file's name, the element and the value, keeps nothing of the
// file, and the save that follows leaves the file as it is.
TEST_F(DamagedProjectOpen, AValueNoDrawingHoldsIsADamagedFile) {
    constexpr double kMark = 987654.3210987;  // found once in the written file, then replaced
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::string plan = "平面データファイルが壊れているため読み込めません";
    const struct {
        const char* what;
        std::function<void(BuildingModel&)> mark;
        const char* file;
        double value;
        std::vector<std::string> said;
    } cases[] = {
        {"column angle", [](BuildingModel& m) { m.Columns[1].Angle = kMark; }, cPlanDataFileName, 1e20,
         {plan, Path(cPlanDataFileName), "柱の1件目の角度 1e+20 は図面にない値です"}},
        {"column position", [](BuildingModel& m) { m.Columns[1].Pos = {kMark, 0}; }, cPlanDataFileName, nan,
         {plan, Path(cPlanDataFileName), "柱の1件目の座標・寸法 NaN は図面にない値です"}},
        {"underlay arc",
         [](BuildingModel& m) {
             auto d = std::make_unique<TDXFData>();
             d->Entities->Add();
             TCadRec& arc = *d->Entities->LastRecord();
             arc.Kind = cCadArc;
             arc.SetDouble(cCadRadius, 1000);
             arc.SetDouble(cCadStartAngle, kMark);
             m.Lists.DXFData.Add(std::move(d));
         },
         cPlanDataFileName, 1e20, {plan, Path(cPlanDataFileName), "図形データの1件目の角度 1e+20 は図面にない値です"}},
        {"eave line end", [](BuildingModel& m) { m.Keta[1].P2 = {kMark, 0}; }, cRoofDataFileName, nan,
         {"屋根データがファイルから読み込めません", Path(cRoofDataFileName),
          "屋根データの表1(桁線)の1件目の座標・寸法 NaN は図面にない値です"}},
        {"anchor bolt",
         [](BuildingModel& m) {
             TAnkBoltRec a{};
             a.X = kMark;
             m.AnkBolts.Append(a);
         },
         cKanaDataFileName, 1e20,
         {"仕口データファイル(KanaData.prs)が壊れているため読み込めません",
          "ｱﾝｶｰﾎﾞﾙﾄの1件目の座標・寸法 1e+20 は図面にない値です"}},
        // The joint records' own numbers: a dimension, the tenon length, a
        // pin's value, a bolt's parameter.
        {"joint dimension",
         [](BuildingModel& m) {
             TKanaRec k{};
             k.Values.set(2, double{kMark});
             m.Kana.Append(k);
         },
         cKanaDataFileName, nan,
         {"仕口データファイル(KanaData.prs)が壊れているため読み込めません",
          "仕口の1件目の座標・寸法 NaN は図面にない値です"}},
        {"tenon length",
         [](BuildingModel& m) {
             TKanaRec k{};
             k.Real161 = kMark;
             m.Kana.Append(k);
         },
         cKanaDataFileName, std::numeric_limits<double>::infinity(),
         {"仕口データファイル(KanaData.prs)が壊れているため読み込めません",
          "仕口の1件目の座標・寸法 +∞ は図面にない値です"}},
        {"pin value",
         [](BuildingModel& m) {
             TKanaRec k{};
             k.SubCount = 1;
             k.Subs.set(0, TKanaSubEntry{1, double{kMark}});
             m.Kana.Append(k);
         },
         cKanaDataFileName, 1e300,
         {"仕口データファイル(KanaData.prs)が壊れているため読み込めません",
          "仕口の1件目の座標・寸法 1e+300 は図面にない値です"}},
        {"bolt parameter",
         [](BuildingModel& m) {
             TBoltRec b{};
             b.Params.set(1, double{kMark});
             m.Bolts.Append(b);
         },
         cKanaDataFileName, -std::numeric_limits<double>::infinity(),
         {"仕口データファイル(KanaData.prs)が壊れているため読み込めません",
          "ボルトの1件目の座標・寸法 -∞ は図面にない値です"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TScopedModel scratch;
        FreshProject();
        c.mark(Model());
        ASSERT_TRUE(SaveProjectData(true, true, true)) << ScriptedDialogs().LastText();
        std::string bytes = LoadFileBytes(Path(c.file));
        const std::string from(reinterpret_cast<const char*>(&kMark), 8);
        const size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos);
        ASSERT_EQ(bytes.find(from, at + 1), std::string::npos);
        bytes.replace(at, 8, std::string(reinterpret_cast<const char*>(&c.value), 8));
        SaveFileBytes(Path(c.file), bytes);

        ScriptedDialogs().Reset();
        TStringList remap;
        {
            const THangWatchdog watchdog(std::string("opening the project with a damaged ") + c.what);
            LoadProjectData(remap);
        }
        for (const std::string& part : c.said)
            EXPECT_TRUE(Said(part)) << part << "\n" << ScriptedDialogs().LastText();
        EXPECT_TRUE(ProjectLoadState().SaveBlocked);
        EXPECT_NE(ProjectLoadState().Problems.find(c.file), std::string::npos) << ProjectLoadState().Problems;
        const BuildingModel& m = Model();
        const bool plan = c.file == std::string(cPlanDataFileName), roof = c.file == std::string(cRoofDataFileName);
        EXPECT_EQ(plan   ? m.Columns.Count() + m.Lists.DXFData.Count()
                  : roof ? m.Keta.Count()
                         : m.AnkBolts.Count() + m.Kana.Count() + m.Bolts.Count(),
                  0)
            << "nothing of the damaged file is kept";

        ScriptedDialogs().Reset();
        EXPECT_FALSE(SaveProjectData(true, true, true));
        EXPECT_TRUE(ScriptedDialogs().LastText().starts_with(cSaveBlockedMessage));
        EXPECT_EQ(LoadFileBytes(Path(c.file)), bytes);
        ClearProjectLoadState();
    }
}

// The last identifier a counter hands out (999,999) opens again; an
// identifier two columns hold, or one of the next address base, is a
// damaged plan.
TEST_F(DamagedProjectOpen, APlanWhoseIdentifiersNameOneElementTwiceIsRefused) {
    const std::string plan = "平面データファイルが壊れているため読み込めません";
    const struct {
        const char* what;
        std::vector<Integer> ids;  // of the columns after the first (7)
        std::string said;          // empty: opens
    } cases[] = {
        {"the last identifier", {999999}, ""},
        {"two of one number after another", {8, 999999, 8}, "柱の4件目の識別番号 8 は2件目と同じです"},
        {"the first one's number", {7}, "柱の2件目の識別番号 7 は1件目と同じです"},
        {"the next base's first", {1000000}, "柱の2件目の識別番号 1000000 は図面にない値です"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TScopedModel scratch;
        FreshProject();
        for (const Integer id : c.ids) {
            TColmRec r = Model().Columns[1];
            r.ID = id;
            Model().Columns.Append(r);
        }
        ASSERT_NO_FATAL_FAILURE(SaveOrWritePlan(c.said));
        ScriptedDialogs().Reset();
        TStringList remap;
        LoadProjectData(remap);
        if (c.said.empty()) {
            EXPECT_FALSE(ProjectLoadState().SaveBlocked) << ScriptedDialogs().LastText();
            ASSERT_EQ(Model().Columns.Count(), 2);
            EXPECT_EQ(+Model().Columns[2].ID, 999999);
        } else {
            EXPECT_TRUE(Said(plan)) << ScriptedDialogs().LastText();
            EXPECT_TRUE(Said(c.said)) << ScriptedDialogs().LastText();
            EXPECT_TRUE(ProjectLoadState().SaveBlocked);
            EXPECT_EQ(Model().Columns.Count(), 0);
        }
        ClearProjectLoadState();
    }
}

// Every table of the model's table list whose records carry a 32-bit
// identifier: a record holding the last number a counter hands out
// (999,999) is written by the save and taken by the open, in the table it
// was saved in.
TEST_F(DamagedProjectOpen, TheLastIdentifierOfEveryTableOpensAgain) {
    int tables = 0, walked = 0;
    ForEachModelTable(Model(), [&](auto&) { ++tables; });
    ASSERT_EQ(tables, cModelTableCount);
    for (int k = 0; k < tables; ++k) {
        SCOPED_TRACE(k);
        TScopedModel scratch;
        FreshProject();
        int at = 0;
        bool numbered = false;
        ForEachModelTable(Model(), [&](auto& t) {
            if (at++ != k) return;
            auto r = t[t.Append()];
            if constexpr (requires { r.ID; }) {
                if constexpr (sizeof(r.ID) == 4) {
                    r.ID = 999999;
                    t[t.Count()] = r;
                    numbered = true;
                }
            }
        });
        if (!numbered) continue;
        ++walked;
        ASSERT_TRUE(SaveProjectData(true, true, true)) << ScriptedDialogs().LastText();
        ScriptedDialogs().Reset();
        TStringList remap;
        LoadProjectData(remap);
        EXPECT_FALSE(ProjectLoadState().SaveBlocked) << ScriptedDialogs().LastText();
        at = 0;
        bool found = false;
        ForEachModelTable(Model(), [&](auto& t) {
            if (at++ != k) return;
            for (int32_t i = 1; i <= t.Count(); ++i) {
                auto r = t[i];
                if constexpr (requires { r.ID; }) found = found || r.ID == 999999;
            }
        });
        EXPECT_TRUE(found);
        ClearProjectLoadState();
    }
    EXPECT_GT(walked, 30);
}

// A list item of the plan naming a member past the element bases (the
// last base ends at 50,999,999; -1,000,000 is a support without a member)
// is a damaged plan, as the undo reader takes it; the bases' own ends open.
TEST_F(DamagedProjectOpen, AListItemNamingAnAddressPastTheBasesIsADamagedPlan) {
    const std::string plan = "平面データファイルが壊れているため読み込めません";
    const struct {
        Integer address;
        bool opens;
    } cases[] = {{51000000, false}, {2147483647, false}, {-2147483647, false}, {-1000001, false},
                 {50999999, true},  {-1000000, true},    {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        TScopedModel scratch;
        FreshProject();
        TAdjstPos a{};
        a.Element = 2000001;
        Model().Lists.AdjstPos.Add(a);
        TLoadFlow f{};
        f.Member = 2000001;
        f.Receiver = c.address;
        Model().Lists.LoadFlow.Add(f);
        const std::string refused =
            c.opens ? std::string() : "荷重の流れの1件目の部材の番地 " + std::to_string(c.address) + " は図面にない値です";
        ASSERT_NO_FATAL_FAILURE(SaveOrWritePlan(refused));
        ScriptedDialogs().Reset();
        TStringList remap;
        LoadProjectData(remap);
        if (c.opens) {
            EXPECT_FALSE(ProjectLoadState().SaveBlocked) << ScriptedDialogs().LastText();
            ASSERT_EQ(Model().Lists.LoadFlow.Count(), 1);
            EXPECT_EQ(Model().Lists.LoadFlow.GetItem(0).Receiver, c.address);
        } else {
            EXPECT_TRUE(Said(plan)) << ScriptedDialogs().LastText();
            EXPECT_TRUE(Said("荷重の流れの1件目の部材の番地 " + std::to_string(c.address) + " は図面にない値です"))
                << ScriptedDialogs().LastText();
            EXPECT_TRUE(ProjectLoadState().SaveBlocked);
        }
        ClearProjectLoadState();
    }
}

// The copy that keeps a newer plan fails (the file-size limit): the message
// says why, and nothing is written.
TEST_F(DamagedProjectOpen, AKeepCopyThatFailsSaysWhy) {
    ASSERT_TRUE(SaveProjectData(true, true, true));
    StampVersion(cPlanDataFileName, "010200");
    const std::string plan = LoadFileBytes(Path(cPlanDataFileName));
    ASSERT_GT(plan.size(), 100u);
    TStringList remap;
    LoadProjectData(remap);
    ScriptedDialogs().Reset();
    bool saved = true;
    {
        rlimit old{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit lowered = old;
        lowered.rlim_cur = 100;
        auto handler = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
        saved = SaveProjectData(true, true, true);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, handler);
    }
    EXPECT_FALSE(saved);
    const std::string said = ScriptedDialogs().LastText();
    EXPECT_NE(said.find("PlanData.prs.ver010200"), std::string::npos) << said;
    EXPECT_NE(said.find("ファイルの大きさが上限を超えます"), std::string::npos) << said;
    EXPECT_EQ(LoadFileBytes(Path(cPlanDataFileName)), plan);
}

// A file-size limit at the save (SIGXFSZ ignored, so the write fails with
// EFBIG): the message names the file and the reason, the old file stays.
TEST_F(DamagedProjectOpen, AFileSizeLimitAtTheSaveNamesTheFile) {
    ASSERT_EQ(WritePlanData(), 1);
    const std::string plan = LoadFileBytes(Path(cPlanDataFileName));
    const TColmRec more = Model().Columns[1];
    Model().Columns.Append(more);
    bool saved = true;
    {
        rlimit old{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit lowered = old;
        lowered.rlim_cur = 100;
        auto handler = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
        saved = SavePlanData();
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, handler);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ScriptedDialogs().LastText(), "平面データがファイルに書き込めません\nファイル " + Path(cPlanDataFileName) +
                                                " に書き込めません（ファイルの大きさが上限を超えます）");
    EXPECT_EQ(LoadFileBytes(Path(cPlanDataFileName)), plan);
}

}  // namespace

// Every counter the program hands numbers from, one short of its end: the
// number it gives is saved and opens again; at its end it refuses with the
// refusal a command is taken back on (EIdentifierCounterFull) and stays, at
// the save and after the open. The element counters of FixID.ini, every
// kind; the object lists with a counter: those addressed by their base plus
// the identifier (walked by their bases) end at 999,999, where the next
// base starts, and the others at 2,147,483,647; the roof numbers, narrowed
// to their fields, give the field's lowest free number once their counter
// is at its end (keta 1 stands and its roof body is 0, so keta 2, roof body
// 1 and then 2, face 1, panel 1).
TEST_F(DamagedProjectOpen, EveryCounterAtItsEndGivesANumberTheOpenTakesOrRefuses) {
    for (Byte kind : {kKindKeta, kKindRoofBody, kKindRoofFace, kKindPanelFrame})
        Model().FixID.SetCounter(static_cast<Byte>(TFixID::KindSlot(kind)), cLastElementID);
    TKetaRec keta{};
    keta.ID = NewKetaId(Model());
    keta.RoofBodyID = NewRoofBodyId(Model());
    AddKeta(Model(), keta, "桁");
    TRoofBodyRec body{};
    body.ID = NewRoofBodyId(Model());
    Model().RoofBodies.Append(body);
    TRoofFaceRec face{};
    face.FaceNo = NewRoofFaceNo(Model());
    const std::vector<TPoint2D> outline = {{0, 0}, {100000, 0}, {100000, 100000}};
    AddRoofFace(Model(), face, outline);
    TRoplRec panel{};
    panel.Kind = '3';
    panel.PanelNo = NewPanelFrameId(Model());
    AddRopl(Model(), panel, {}, {});
    auto expectRoofNumbers = [&] {
        EXPECT_GE(FindKeta(Model(), 2), 1);
        EXPECT_EQ(+Model().Keta[FindKeta(Model(), 2)].RoofBodyID, 1);
        EXPECT_GE(FindRoofBody(Model(), 2), 1);
        EXPECT_EQ(Model().RoofFaces.Count(), 1);
        EXPECT_EQ(+Model().RoofFaces[1].FaceNo, 1);
        ASSERT_EQ(Model().Ropl.Count(), 1);
        EXPECT_EQ(+Model().Ropl[1].PanelNo, 1);
    };
    expectRoofNumbers();

    TFixID& ids = Model().FixID;
    for (int k = 0; k < kElementKindCount; ++k) {
        const Byte kind = static_cast<Byte>(k);
        ids.SetCounter(static_cast<Byte>(TFixID::KindSlot(k)), cLastElementID - 1);
        EXPECT_EQ(ids.NewID(kind), 999999) << k;
        EXPECT_THROW(ids.NewID(kind), EIdentifierCounterFull) << k;
    }
    // Each list with a counter: a name for the trace, and whether its
    // numbers are addresses; its check before the save and after the open.
    std::vector<std::function<void(bool Opened)>> lists;
    auto walk = [&](auto& list, const std::string& name, bool addressed) {
        using Item = std::remove_cvref_t<decltype(list.GetItem(0))>;
        EXPECT_EQ(list.cLastId, addressed ? Integer{999999} : Integer{2147483647}) << name;
        lists.push_back([&list, name](bool Opened) {
            SCOPED_TRACE(name);
            const Integer last = list.cLastId;
            if (!Opened) {
                list.LastId = last - 1;
                auto item = std::make_unique<Item>();
                item->ID = list.NextId();
                EXPECT_EQ(item->ID, last);
                list.TModelObjectList<Item>::Add(std::move(item));
            }
            ASSERT_EQ(list.Count(), 1);
            if (Opened && std::is_same_v<Item, TDXFData>) {
                // The open numbers figures as it reads them: from 1, the
                // counter having none left.
                EXPECT_EQ(list.GetItem(0).ID, 1);
                EXPECT_EQ(list.LastId, 1);
                return;
            }
            EXPECT_EQ(list.GetItem(0).ID, last);
            EXPECT_EQ(list.LastId, last);
            EXPECT_THROW(list.NextId(), EIdentifierCounterFull);
            EXPECT_EQ(list.LastId, last);
            EXPECT_EQ(list.Count(), 1);
        });
    };
    int bases = 0;
    for (int base = 0; base < kOfsBaseCount; ++base)
        if (IsIdListBase(base))
            bases += VisitElementList(Model(), base, [&](auto& l) { walk(l, std::to_string(base), true); });
    EXPECT_EQ(bases, 7);
    TModelObjects& o = Model().Lists;
    walk(o.HojoData, "記入図形", false);
    walk(o.KariLine, "断面図の仮線", false);
    walk(o.TsuukiSo, "通気層の線", false);
    for (auto& l : lists) l(false);


    ASSERT_TRUE(SaveProjectData(true, true, true)) << ScriptedDialogs().LastText();
    ScriptedDialogs().Reset();
    TStringList remap;
    LoadProjectData(remap);
    EXPECT_FALSE(ProjectLoadState().SaveBlocked) << ScriptedDialogs().LastText();
    EXPECT_EQ(ScriptedDialogs().Count(), 0) << ScriptedDialogs().LastText();
    for (auto& l : lists) l(true);
    expectRoofNumbers();
    for (int k = 0; k < kElementKindCount; ++k) {
        EXPECT_EQ(Model().FixID.GetCounter(static_cast<Byte>(TFixID::KindSlot(k))), cLastElementID) << k;
        EXPECT_THROW(Model().FixID.NewID(static_cast<Byte>(k)), EIdentifierCounterFull) << k;
    }
    EXPECT_EQ(+NewKetaId(Model()), 3);
}

// An item of a list addressed by its identifier holding one past 999,999
// (an address of the next base; -1,000,000 the same below), or the number
// another item holds: the save refuses it in its open's words and writes
// nothing; a plan file holding it, written by the plan writer alone, is
// refused by the open in the same words. The plan's lists, the roof's
// incline ceilings and the soffits.
TEST_F(DamagedProjectOpen, AListItemNumberedPastItsBaseOrTwiceIsRefused) {
    const std::string damaged = "平面データファイルが壊れているため読み込めません";
    int walked = 0;
    for (int base = 0; base < kOfsBaseCount; ++base) {
        // Figures are numbered afresh as the open reads them.
        if (!IsIdListBase(base) || base == kBaseDXFData) continue;
        for (const Integer second : {1000000, 5, -1000000}) {
            SCOPED_TRACE(std::to_string(base) + " " + std::to_string(second));
            TScopedModel scratch;
            FreshProject();
            ASSERT_TRUE(SaveProjectData(true, true, true)) << ScriptedDialogs().LastText();
            const std::string plan = LoadFileBytes(Path(cPlanDataFileName));
            const std::string roof = LoadFileBytes(Path(cRoofDataFileName));
            const std::string soffits = LoadFileBytes(Path(cNktnDataFileName));
            std::string said;
            VisitElementList(Model(), base, [&](auto& l) {
                using Item = std::remove_cvref_t<decltype(l.GetItem(0))>;
                for (const Integer id : {Integer{5}, second}) {
                    auto item = std::make_unique<Item>();
                    item->ID = id;
                    l.TModelObjectList<Item>::Add(std::move(item));
                }
                said = std::string(Item::cAddressedAs) + "の2件目の識別番号 " + std::to_string(second) +
                       (second == 5 ? " は1件目と同じです" : " は図面にない値です");
            });
            ++walked;
            ScriptedDialogs().Reset();
            EXPECT_FALSE(SaveProjectData(true, true, true));
            EXPECT_TRUE(Said(cUnopenableValueSaveText)) << ScriptedDialogs().LastText();
            EXPECT_TRUE(Said(said)) << ScriptedDialogs().LastText();
            EXPECT_EQ(LoadFileBytes(Path(cPlanDataFileName)), plan);
            EXPECT_EQ(LoadFileBytes(Path(cRoofDataFileName)), roof);
            EXPECT_EQ(LoadFileBytes(Path(cNktnDataFileName)), soffits);
            if (base == kBaseNktn || base == kBaseInclineCeilling) continue;
            ASSERT_EQ(WritePlanData(), 1);
            ScriptedDialogs().Reset();
            TStringList remap;
            LoadProjectData(remap);
            EXPECT_TRUE(Said(damaged)) << ScriptedDialogs().LastText();
            EXPECT_TRUE(Said(said)) << ScriptedDialogs().LastText();
            EXPECT_TRUE(ProjectLoadState().SaveBlocked);
            ClearProjectLoadState();
        }
    }
    EXPECT_EQ(walked, 18);
}
