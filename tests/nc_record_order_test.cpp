// The designer's whole chain from the window's menu on the NC test houses
// (the shipped sample, the two-storey box and the box with a beam across),
// once as the program saved each, once with every table of its plan file
// written last record first, as another program may write it, and once with
// only its grid axes so in the open model (opening a file sorts them):
// 構造計算[計算] on the order the file has, 柱段[自動],
// 羽子板ﾎﾞﾙﾄ[自動] (answered OK), 仕口[全自動], 構造計算[計算], 集計, then
// NC出力 for every maker of the installed NCMaker.ini with the processing and
// hardware lists a factory fills in. The plan decides every hole, tenon,
// number, grid name and row, so each maker's files and the tally are the
// same in every order, byte for byte, and so is every message of the chain;
// every member's holes lie within it, every post end has its joint or is
// named by 仕口[全自動] as having no member to take one, and no kind refuses
// what a factory sends.

#include <gtest/gtest.h>

#include <QAction>
#include <QTableWidget>
#include <QTemporaryDir>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "editor/commands/output_commands.h"
#include "errorcheck/machining_checks.h"
#include "machining/kako_build.h"
#include "model/access/element_address.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/settings/feature_switches.h"
#include "core/settings/nc_settings.h"
#include "editor/commands/editor_project.h"
#include "editor/ui/plan_editor_window.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/access/joint_store.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "platform/ui/qt_text.h"
#include "tests/support/chain_answers.h"
#include "tests/support/folder_tree.h"
#include "tests/support/house_beside_sample.h"
#include "tests/support/houses/two_storey_box_house.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/menu_command.h"
#include "tests/support/pinned_houses.h"
#include "tests/support/nc_maker_settings.h"
#include "tests/support/reversed_plan.h"
#include "tests/support/started_window.h"
#include "tests/support/tally_stock_dialog.h"
#include "tests/support/test_results.h"
#include "tests/support/window_menu.h"
#include "tests/support/project_menu.h"
#include "tally/tally_result_view.h"

namespace nc_record_order_test {

namespace {

constexpr const char* kSample = "サンプル住宅";
constexpr const char* kBox = "総二階";
constexpr const char* kMidBeams = "総二階中梁";
constexpr const char* kOffAxis = "総二階又梁";

// Every hole of the members' machining within its member: the sills,
// sleepers, beams, joists and posts, built as the one-member check builds
// them. "member: hole at x of length" for each one outside.
std::vector<std::string> HolesOutside(const BuildingModel& M) {
    std::vector<std::string> out;
    const std::unique_ptr<TNCSet> set = NewCheckNCSet();
    auto kako = std::make_unique<TKakoData>();
    const std::pair<int, int32_t> tables[] = {{kBaseSill, M.Sills.Count()},
                                              {kBaseSleeper, M.Sleepers.Count()},
                                              {kBaseBeam, M.Beams.Count()},
                                              {kBaseJoist, M.Joists.Count()},
                                              {kBaseColumn, M.Columns.Count()}};
    for (const auto& [base, count] : tables)
        for (int32_t i = 1; i <= count; ++i) {
            const Integer id = MemberIdFromIndex(M, OfsAddress(base, i));
            if (!BuildCheckKakoData(M, KakoMode({0}), *set, id, *kako)) {
                out.push_back(std::to_string(id) + ": not built");
                continue;
            }
            for (int h = 1; h <= kako->HoleCount; ++h) {
                const double x = kako->Holes[h].X;
                if (x < -1e-4 || x > kako->Length + 1e-4)
                    out.push_back(kako->Name + ": hole " + std::to_string(h) + " at " + std::to_string(x / 100) +
                                  " of " + std::to_string(double{kako->Length} / 100));
            }
        }
    return out;
}

// The post ends that have no joint (no record, or code 0) and that
// 仕口[全自動] did not name in Said ("1階 柱[7] 柱頭": the storey the end
// is checked on, the post's identifier); a first-storey foot stands on the
// foundation and is never one.
std::vector<std::string> PostEndsUnjointedUnnamed(const BuildingModel& M, const std::string& Said) {
    std::vector<std::string> out;
    for (int32_t i = 1; i <= M.Columns.Count(); ++i) {
        const TColmRec c = M.Columns[i];
        for (const bool head : {false, true}) {
            if (!head && c.FloorLo == 1) continue;
            const Integer no = head ? c.JointNo2 : c.JointNo1;
            const Integer at = no < 0 ? 0 : FindKanaRec(M, no);
            if (at > 0 && M.Kana[at].Code != 0) continue;
            const int storey = head && c.FloorLo < c.FloorHi ? c.FloorHi - 1 : c.FloorLo;
            const std::string name = std::to_string(storey) + PathToUtf8("階 柱[") + std::to_string(c.ID) +
                                     PathToUtf8(head ? "] 柱頭" : "] 柱脚");
            if (Said.find(name) == std::string::npos) out.push_back(name);
        }
    }
    return out;
}

enum class TOrder { AsSaved, TablesReversed, AxesReversed };

// The commands before NC出力 whose messages a run keeps first: the two
// calculations, the three placements and the tally.
constexpr size_t cChainCommands = 6;

struct TRun {
    std::map<std::string, std::string> Files;  // maker + path, or the tally's file -> bytes
    std::vector<std::string> Said;             // each command's last message
    std::vector<std::string> Unexpected;
    std::vector<std::string> HolesOutside;
    std::vector<std::string> Unjointed;        // PostEndsUnjointedUnnamed after 仕口[全自動]
};

// The chain in each order, and what the orders' runs must share.
struct TOrderedChain {
    // A fresh installation with House in its data folder: From's project
    // folder copied there when given.
    static bool Install(QTemporaryDir& Dir, const std::string& House, const std::string& From) {
        const std::string app = FromQString(Dir.path()) + "/";
        if (!CopyFolderTree(std::string(NUPERAKU_SOURCE_DIR) + "/data/program", app)) return false;
        InitProgramGlobals(app, {});
        InitDataPath();
        if (!From.empty()) {
            if (!CopyFolderTree(From, gDataPath + House)) return false;
        } else if (House != kSample) {
            // The box of 7,280 x 3,640 mm, beams drawn axis to axis at
            // levels 2 and 3; one with a beam across on X3, one with a beam
            // across between X2 and X3 (x = 2,730), whose ends are named
            // 「又X2」.
            TTwoStoreyBoxHouse house;
            if (House == kMidBeams || House == kOffAxis)
                for (Byte level : {Byte(2), Byte(3)})
                    house.Beam(House == kMidBeams ? 3640 : 2730, 0, House == kMidBeams ? 3640 : 2730, 3640, level, 240);
            if (!SaveHouseBesideSample(House, *house.M, false)) return false;
        }
        // Kind 13 takes a house code of at most five digits.
        TBuilder owner;
        owner.Load(gDataPath + House);
        owner.SetItem(9, "12345");
        owner.Save(gDataPath + House);
        WriteMakerProcessingLists();
        return true;
    }

    static void Close() {
        ScriptedDialogs().SetDefaultAnswer(mrNone);
        for (std::string* s : {&gDataTmp, &gTmpPath}) s->clear();
        ClearOpenProjectNamesForTest();
        TestResults().Clear();
    }

    // Said without the run's own folder.
    static std::string Plain(const std::string& Said) {
        std::string said = PathToUtf8(Said);
        const std::string app = PathToUtf8(gAppPath);
        for (size_t at = said.find(app); at != std::string::npos; at = said.find(app, at))
            said.replace(at, app.size(), "<app>/");
        return said;
    }

    static TRun Run(const std::string& House, TOrder Order, const std::string& From) {
        TRun r;
        QTemporaryDir dir;
        if (!Install(dir, House, From)) {
            ADD_FAILURE() << "not installed: " << ScriptedDialogs().LastText();
            return r;
        }
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TChainAnswers answers(House, {QStringLiteral("PF399"), QStringLiteral("PF301")});
            const auto run = [&](const char* Menu, const char* Entry, TModalResult Answer = mrYes) {
                ScriptedDialogs().Reset();
                ScriptedDialogs().SetDefaultAnswer(Answer);
                ChooseMenuEntry(window, Menu, Entry);
                r.Said.push_back(Plain(std::string(Entry) + ": " + ScriptedDialogs().LastText()));
            };
            EXPECT_TRUE(OpenFromMenu(window, answers, House));
            // The first save numbers the members; the other program keeps
            // the numbers as it writes the records back.
            SaveFromMenu(window);
            if (Order == TOrder::TablesReversed) {
                ReversePlanTables(Model());
                SaveFromMenu(window);
            }
            EXPECT_TRUE(OpenFromMenu(window, answers, House));
            // Opening puts the axes of a file in their order on the plan:
            // the other way round in the open model, the names still go by
            // where each axis stands.
            if (Order == TOrder::AxesReversed) ReverseAxisTables(Model());
            for (TList_MetalData* l : {gMastColmMetal.get(), gMastBeamMetal.get(), gMastApplMetal.get()})
                l->LoadFromFolder(gMetalPath);
            WriteMakerHardwareLists();
            run("図面・計算", "構造計算[計算]");
            run("自動配置", "柱段[自動]");
            run("自動配置", "羽子板ﾎﾞﾙﾄ[自動]", mrOk);
            run("自動配置", "仕口[全自動]");
            r.Unjointed = PostEndsUnjointedUnnamed(Model(), r.Said.back());
            run("図面・計算", "構造計算[計算]");
            r.HolesOutside = HolesOutside(Model());
            TOutputCommandWindows tally;
            tally.TallyStockDialog = PressTallyStockDialog;
            tally.ShowTallyResults = [&] {
                ExportReportKindCsv(0, "集計リスト");
                for (const TSearchRec& f : ListFolder(gDataDir, "*_集計リスト.csv", faAnyFile))
                    r.Files["集計/" + f.Name] = LoadFileBytes(gDataDir + "/" + f.Name);
            };
            SetOutputCommandWindows(tally);
            run("出力", "集計");
            SetOutputCommandWindows({});
            for (const std::string& maker : InstalledMakers()) {
                ServeNcMaker(maker);
                window.Project().RefreshCommandStates();
                ScriptedDialogs().Reset();
                ScriptedDialogs().SetDefaultAnswer(mrYes);
                ChooseMenuEntry(window, "出力", "NC出力");
                r.Said.push_back(Plain(maker + ": " + ScriptedDialogs().LastText()));
                for (const auto& [path, bytes] : FolderTree(gDataDir + "/NC"))
                    if (bytes != "/") r.Files[maker + path] = bytes;
                DeletePermanently(gDataDir + "/NC", gDataDir);
            }
            window.Core().SetModified(false);
            r.Unexpected = answers.Unexpected;
        }
        Close();
        return r;
    }

    // Where two files first differ: the line of a text file (as UTF-8), the
    // offset and the bytes from there of a binary one.
    static std::string FirstDifference(const std::string& A, const std::string& B) {
        const bool binary = A.find('\0') != std::string::npos || B.find('\0') != std::string::npos;
        if (binary) {
            size_t at = 0;
            while (at < A.size() && at < B.size() && A[at] == B[at]) ++at;
            const auto hex = [at](const std::string& S) {
                static const char* digits = "0123456789abcdef";
                std::string out;
                for (size_t k = at; k < at + 48 && k < S.size(); ++k) {
                    const auto u = static_cast<unsigned char>(S[k]);
                    out += digits[u >> 4];
                    out += digits[u & 15];
                    out += ' ';
                }
                return out;
            };
            return "byte " + std::to_string(at) + ":\n  plain    " + hex(A) + "\n  reversed " + hex(B);
        }
        std::istringstream a(A), b(B);
        std::string la, lb;
        for (int n = 1;; ++n) {
            const bool ga = static_cast<bool>(std::getline(a, la)), gb = static_cast<bool>(std::getline(b, lb));
            if (!ga && !gb) return "same lines, other bytes";
            if (la != lb || ga != gb)
                return "line " + std::to_string(n) + ":\n  plain    " + PathToUtf8(la) + "\n  reversed " + PathToUtf8(lb);
        }
    }

    // From: the project folder of House made elsewhere, when it is not
    // the sample or one of the boxes.
    static void ExpectTheSame(const std::string& House, TOrder Order, const std::string& From = {}) {
        const TRun plain = Run(House, TOrder::AsSaved, From);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        const TRun reversed = Run(House, Order, From);
        ASSERT_FALSE(plain.Files.empty());
        EXPECT_EQ(plain.Said, reversed.Said);
        EXPECT_EQ(plain.Unjointed, std::vector<std::string>{});
        EXPECT_EQ(reversed.Unjointed, std::vector<std::string>{});
        bool tallied = false;
        for (const auto& [path, bytes] : plain.Files) tallied = tallied || path.rfind("集計/", 0) == 0;
        EXPECT_TRUE(tallied) << "集計 wrote no list";
        // Every member built, nothing cut short, every fitting coded, no
        // value refused; only kind 13 passes over the members of the kinds
        // it has no records for, and kinds without their factory's
        // processing list say so.
        for (size_t n = cChainCommands; n < plain.Said.size(); ++n) {
            const std::string& said = plain.Said[n];
            for (const char* refusal : {"作成できなかった", "入りきらなかった", "加工コードがない", "NCデータの欄", "出力できません"})
                EXPECT_EQ(said.find(PathToUtf8(refusal)), std::string::npos) << said;
            if (said.rfind(PathToUtf8("丸仲Kuretec"), 0) != 0) {
                EXPECT_EQ(said.find(PathToUtf8("出力対象ではない")), std::string::npos) << said;
            }
        }
        for (const auto& [path, bytes] : plain.Files) {
            const auto other = reversed.Files.find(path);
            if (other == reversed.Files.end()) {
                ADD_FAILURE() << PathToUtf8(path) << " not written in the reversed order";
                continue;
            }
            EXPECT_TRUE(bytes == other->second) << PathToUtf8(path) << " " << FirstDifference(bytes, other->second);
        }
        for (const auto& [path, bytes] : reversed.Files)
            EXPECT_TRUE(plain.Files.count(path)) << PathToUtf8(path) << " written only in the reversed order";
        EXPECT_EQ(plain.HolesOutside, std::vector<std::string>{});
        EXPECT_EQ(reversed.HolesOutside, std::vector<std::string>{});
        EXPECT_EQ(plain.Unexpected, std::vector<std::string>{});
        EXPECT_EQ(reversed.Unexpected, std::vector<std::string>{});
    }
};

class NcRecordOrder : public ::testing::Test, protected TOrderedChain {
protected:
    TKeptProgramGlobals fKeptGlobals;
};

// The pinned bay house entered through the window as its pinned outputs
// enter it (two turned posts at the bay's front, 45° side walls), its
// project folder held aside for each order's fresh installation.
class NcRecordOrderBay : public designer_day::PinnedOutputs, protected TOrderedChain {
protected:
    std::string HeldBay(std::string& Name) {
        TWallCheck check;
        Bay(Name, check);
        const std::string held = FromQString(fDir.path()) + "/Held/" + Name;
        EXPECT_TRUE(ForceDirectories(held) && CopyFolderTree(gDataPath + Name, held));
        return held;
    }
};

}  // namespace

// Each house a suite of its own, so that ctest runs them side by side.
class NcRecordOrderBox : public NcRecordOrder {};
class NcRecordOrderMidBeams : public NcRecordOrder {};

class NcRecordOrderAxes : public NcRecordOrder {};
class NcRecordOrderBoxAxes : public NcRecordOrder {};

TEST_F(NcRecordOrder, TheSampleWritesTheSameNcDataWhateverTheRecordOrder) {
    ExpectTheSame(kSample, TOrder::TablesReversed);
}
TEST_F(NcRecordOrderBox, TheBoxWritesTheSameNcDataWhateverTheRecordOrder) { ExpectTheSame(kBox, TOrder::TablesReversed); }
TEST_F(NcRecordOrderMidBeams, TheBoxWithAMidBeamWritesTheSameNcDataWhateverTheRecordOrder) {
    ExpectTheSame(kMidBeams, TOrder::TablesReversed);
}
// Grid names go by where the axes stand: a member end between two axes is
// named after the one before it on the plan (「又X2Y2」), whichever record
// holds it.
TEST_F(NcRecordOrderAxes, TheSampleWritesTheSameNcDataWhateverTheAxisOrder) { ExpectTheSame(kSample, TOrder::AxesReversed); }
TEST_F(NcRecordOrderBoxAxes, TheBoxWithABeamBetweenAxesWritesTheSameNcDataWhateverTheAxisOrder) {
    ExpectTheSame(kOffAxis, TOrder::AxesReversed);
}

class NcRecordOrderBayAxes : public NcRecordOrderBay {};

TEST_F(NcRecordOrderBay, TheBayHouseWritesTheSameNcDataWhateverTheRecordOrder) {
    std::string name;
    const std::string held = HeldBay(name);
    ASSERT_FALSE(HasFailure());
    ExpectTheSame(name, TOrder::TablesReversed, held);
}
TEST_F(NcRecordOrderBayAxes, TheBayHouseWritesTheSameNcDataWhateverTheAxisOrder) {
    std::string name;
    const std::string held = HeldBay(name);
    ASSERT_FALSE(HasFailure());
    ExpectTheSame(name, TOrder::AxesReversed, held);
}

}  // namespace nc_record_order_test
