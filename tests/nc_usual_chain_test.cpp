// The designer's usual chain, from the window's menu: the shipped sample and
// two houses with beams opened from the project list, 柱段[自動],
// 羽子板ﾎﾞﾙﾄ[自動] (its question answered OK), 仕口[全自動], then NC出力 for
// every maker. Every kind writes, every hole of the machining lies within
// its member, and the straps' holes stand where the hand places them.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/settings/feature_switches.h"
#include "editor/commands/editor_project.h"
#include "editor/ui/plan_editor_window.h"
#include "errorcheck/machining_checks.h"
#include "machining/kako_build.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/joint_records.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "project/ui/project_list_window.h"
#include "startup/ui/program_services.h"
#include "tally/ui/tally_forms.h"
#include "tests/support/chain_answers.h"
#include "tests/support/folder_tree.h"
#include "tests/support/house_beside_sample.h"
#include "tests/support/houses/two_storey_box_house.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/menu_command.h"
#include "tests/support/nc_maker_settings.h"
#include "tests/support/started_window.h"
#include "tests/support/test_results.h"
#include "tests/support/window_changes.h"
#include "tests/support/window_menu.h"

namespace nc_usual_chain_test {

namespace {

constexpr const char* kSample = "サンプル住宅";
constexpr const char* kBox = "総二階";
constexpr const char* kMidBeams = "総二階中梁";

// The machine kinds, by the maker whose name selects each.
constexpr const char* cMakers[] = {"城南製作所", "田辺鉄工所", "シンクス",   "トステム",   "トステムＴＳ",
                                   "シンクス墨付け", "フンデガー", "日高機械", "内外羽柄", "丸仲鐵工所",
                                   "丸仲TW",         "丸仲Kuretec", "フンデガー(ダイテック)"};

// The strap holes the hand places, from the placed records, the shipped
// master row and the sections. The placement takes the master's first row,
// code 0 「羽子板ボルト M12」 (500, 1400, ...: the holes 50.0 and 140.0 mm
// along the strap, the bolt M12, so a hole's radius is 6 mm). The strap
// lies on the member's side from the partner's near face on, its rod
// through the partner: along the member its holes lie d + A from the end
// (d the distance from the end's point to the partner's near face, A = 50
// and 140 mm), plus 座彫深さ羽子板 (21 mm) when the partner's seat is
// counterbored; at the slot's height.
//   - The sample's beams are drawn face to face: d = 0, the holes 50 and
//     140 mm from each end (beam 000025, 7,175 mm: 50, 140, 7,035, 7,125).
//   - The box's beams are drawn axis to axis, 105 wide: an end lies on its
//     partner's centre line, d = 52.5, the holes 102.5 and 192.5 mm from
//     the end (the 7,280 mm beams: 102.5, 192.5, 7,087.5, 7,177.5 mm).
std::map<Integer, std::vector<double>> StrapHolesByHand(const BuildingModel& m, TNCSet& Set) {
    constexpr double kHoles[] = {5000, 14000};
    std::map<Integer, std::vector<double>> out;
    auto kako = std::make_unique<TKakoData>();
    for (Integer i = 1; i <= m.ShikuEnds.Count(); ++i) {
        const TShikuEndRec r = m.ShikuEnds[i];
        TBuzaiInfoRec own{};
        GetMemberInfo(m, r.Member, own);
        const TPoint2D at = r.End == 0 ? own.P1 : own.P2;
        const double length = std::hypot(own.P2.X - own.P1.X, own.P2.Y - own.P1.Y);
        for (size_t s = 2; s <= 7; ++s) {
            const Byte kind = r.BoltKind.get(s);
            if (r.InUse.get(s) == 0 || !(kind == 0 || kind == 3 || kind == 103)) continue;
            EXPECT_EQ(r.NameCode.get(s), 0) << "the master's first row";
            TBuzaiInfoRec p{};
            GetMemberInfo(m, r.Partner.get(s), p);
            const double ux = p.P2.X - p.P1.X, uy = p.P2.Y - p.P1.Y, ul = std::hypot(ux, uy);
            const double off = std::fabs(((at.X - p.P1.X) * uy - (at.Y - p.P1.Y) * ux) / ul);
            const double d = std::round(p.W / 2 - off);
            const double seat = r.PartnerCounterbore.get(s) != 0 ? 2100 : 0;
            if (!BuildCheckKakoData(m, KakoMode({0}), Set, r.Member, *kako)) {
                ADD_FAILURE() << "member " << r.Member << " not built";
                continue;
            }
            const bool fromStart = std::hypot(kako->StartPt.X - at.X, kako->StartPt.Y - at.Y) < 1;
            std::vector<double>& xs = out[Integer{r.Member}];
            for (const double a : kHoles) xs.push_back(fromStart ? d + a + seat : length - (d + a + seat));
        }
    }
    for (auto& [member, xs] : out) std::sort(xs.begin(), xs.end());
    return out;
}

// Every beam's holes lie within it, and its straps' holes are the hand's.
void ExpectHolesInTheirMembers(const BuildingModel& m, int& Straps) {
    const std::unique_ptr<TNCSet> set = NewCheckNCSet();
    const std::map<Integer, std::vector<double>> hand = StrapHolesByHand(m, *set);
    auto kako = std::make_unique<TKakoData>();
    for (Integer i = 1; i <= m.Beams.Count(); ++i) {
        const Integer id = MemberIdFromIndex(m, OfsAddress(kBaseBeam, i));
        SCOPED_TRACE("beam " + std::to_string(i));
        ASSERT_TRUE(BuildCheckKakoData(m, KakoMode({0}), *set, id, *kako));
        std::vector<double> straps;
        for (int h = 1; h <= kako->HoleCount; ++h) {
            const THoleRec& o = kako->Holes[h];
            EXPECT_TRUE(o.X >= -1e-4 && o.X <= kako->Length + 1e-4)
                << "hole " << h << " (mark " << +o.Mark << ") at " << o.X << " of " << kako->Length;
            if (o.Mark == 1) straps.push_back(double{o.X});
        }
        std::sort(straps.begin(), straps.end());
        const auto want = hand.find(id);
        EXPECT_EQ(straps, want == hand.end() ? std::vector<double>{} : want->second);
        Straps += static_cast<int>(straps.size());
    }
}

// The post ends with a tenon (codes 20 to 26): "column index, end, code".
std::vector<std::string> PostTenons(const BuildingModel& M) {
    std::vector<std::string> ends;
    for (Integer i = 1; i <= M.Columns.Count(); ++i) {
        const TColmRec c = M.Columns[i];
        for (const auto& [end, no] : {std::pair{"foot", c.JointNo1}, std::pair{"head", c.JointNo2}}) {
            const Integer at = no < 0 ? 0 : FindKanaRec(M, no);
            if (at <= 0) continue;
            const Byte code = M.Kana[at].Code;
            if (code >= 20 && code <= 26) ends.push_back(std::to_string(i) + " " + end + " " + std::to_string(+code));
        }
    }
    return ends;
}

// The count a kind-3 listing line "<name> = n" gives.
std::string ListedCount(const std::vector<std::string>& Lines, const std::string& Name) {
    for (const std::string& l : Lines)
        if (l.find(Name) != std::string::npos) {
            std::string count = l.substr(l.rfind('=') + 1);
            count.erase(0, count.find_first_not_of(' '));
            return count;
        }
    return "none";
}

class NcUsualChain : public ::testing::Test {
protected:
    TKeptProgramGlobals fKeptGlobals;

    static bool Install(QTemporaryDir& Dir) {
        const std::string app = FromQString(Dir.path()) + "/";
        if (!CopyFolderTree(std::string(NUPERAKU_SOURCE_DIR) + "/data/program", app)) return false;
        InitProgramGlobals(app, {});
        InitDataPath();
        return true;
    }

    // The two-storey box of 7,280 x 3,640 mm (beams drawn from axis to axis
    // on the outline at levels 2 and 3), with MidBeams a beam across it on
    // the middle axis X3 at both levels, whose ends meet the outline beams.
    static bool SaveTheBox(const std::string& Name, bool MidBeams) {
        TTwoStoreyBoxHouse house;
        if (MidBeams)
            for (Byte level : {Byte(2), Byte(3)}) house.Beam(3640, 0, 3640, 3640, level, 240);
        return SaveHouseBesideSample(Name, *house.M, false);
    }

    // Kind 13 takes a house code of at most five digits (the sample ships
    // SAMPLE-001): the owner information holds one.
    static void OwnerCode(const std::string& House) {
        TBuilder owner;
        owner.Load(gDataPath + House);
        owner.SetItem(9, "12345");
        owner.Save(gDataPath + House);
    }

    using TAnswerer = TChainAnswers;

    // Kind 13 on the box with anchors of the three shipped types, its
    // hardware rows plain or with every field quoted.
    void Kind13Anchors(bool Quoted);

    static void Open(TPF900& Window, TAnswerer& Answerer, const std::string& House) {
        QAction* open = MenuAction(Window, {QStringLiteral("ファイル"), QStringLiteral("開く")});
        ASSERT_TRUE(open && open->isEnabled());
        open->trigger();
        TakePostedCommands();
        ASSERT_TRUE(Answerer.Chosen && gDataDir == gDataPath + House) << gDataDir;
    }

    // 柱段[自動], 羽子板ﾎﾞﾙﾄ[自動] and 仕口[全自動]; the bolt command asks
    // about the houses' missing perimeter and is told to go on.
    static void Chain(TPF900& Window) {
        ChooseMenuEntry(Window, "自動配置", "柱段[自動]");
        ScriptedDialogs().SetDefaultAnswer(mrOk);
        ChooseMenuEntry(Window, "自動配置", "羽子板ﾎﾞﾙﾄ[自動]");
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        ChooseMenuEntry(Window, "自動配置", "仕口[全自動]");
    }

    // NC出力 of Maker: what it said and the files it wrote.
    static std::string RunNc(TPF900& Window, const char* Maker, std::map<std::string, std::string>* Files = nullptr) {
        ServeNcMaker(Maker);
        Window.Project().RefreshCommandStates();
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        ChooseMenuEntry(Window, "出力", "NC出力");
        if (Files) *Files = FolderTree(gDataDir + "/NC");
        return ScriptedDialogs().LastText();
    }

    static void Close() {
        ScriptedDialogs().SetDefaultAnswer(mrNone);
        for (std::string* s : {&gDataTmp, &gTmpPath}) s->clear();
        ClearOpenProjectNamesForTest();
        TestResults().Clear();
    }

    // The chain on House, then NC出力 of every maker.
    void TheChain(const std::string& House, int WantStraps) {
        QTemporaryDir dir;
        ASSERT_TRUE(Install(dir));
        if (House != kSample) {
            ASSERT_TRUE(SaveTheBox(House, House == kMidBeams)) << ScriptedDialogs().LastText();
        }
        OwnerCode(House);
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TAnswerer answerer(House);
            ASSERT_NO_FATAL_FAILURE(Open(window, answerer, House));
            const std::vector<std::string> tenons = PostTenons(Model());
            Chain(window);
            // The chain keeps every post tenon the plan had: the sample's
            // 13 are the 1F heads of the posts at (0, 2,730) and (7,280,
            // 2,730), both ends of the 2F posts at (1,820, 0), (3,640, 0),
            // (1,820, 5,460), (3,640, 5,460) and (0, 2,730), and the head of
            // the 2F post at (5,460, 2,730); the rest carry hardware.
            EXPECT_EQ(PostTenons(Model()), tenons);
            if (House == kSample) {
                EXPECT_EQ(tenons.size(), 13u);
            }
            int straps = 0;
            ExpectHolesInTheirMembers(Model(), straps);
            EXPECT_GE(straps, WantStraps);
            for (const char* maker : cMakers) {
                SCOPED_TRACE(maker);
                std::map<std::string, std::string> files;
                const std::string said = RunNc(window, maker, &files);
                EXPECT_NE(said.find("部材のNCデータを出力しました。"), std::string::npos) << said;
                EXPECT_EQ(said.find("NCデータの欄"), std::string::npos) << said;
                EXPECT_EQ(said.find("羽子板ボルトの穴"), std::string::npos) << said;
                size_t written = 0;
                for (const auto& [path, bytes] : files) written += bytes != "/";
                EXPECT_GT(written, 0u);
                // The count said is the members the files hold: kind 1 writes
                // one CSV line per member with a type name, kind 10 one "#"
                // line per column, beam, sill, sleeper, ridge, purlin and
                // roof strut; the joists and the rest leave none.
                const std::string m(maker);
                if (m == "城南製作所" || m == "丸仲鐵工所") {
                    int members = 0;
                    for (const std::string& l : FileTreeLines(files)) {
                        const std::string row = l.substr(l.find(": ") + 2);
                        members += m == "城南製作所" ? row.rfind("NAM=", 0) == 0 : row.rfind("#", 0) == 0;
                    }
                    EXPECT_EQ(said.substr(0, said.find("部材のNCデータ")), std::to_string(members)) << said;
                }
                // Kind 3's listing counts the mortises the post tenons need
                // in the beams: the sample's 13 post ends no force pulls keep
                // their flat tenons into the floor beams (the shipped results'
                // N values of 0 or below), each a mortise.
                // Each tenon is a post's 木口ホゾ♂ in kind 3 and a "0500" or
                // "0501" row in kind 16.
                if (House == kSample && m == "シンクス") {
                    EXPECT_EQ(ListedCount(FileTreeLines(files), "横架材 柱ホゾ穴(♀)"), "13");
                    EXPECT_EQ(ListedCount(FileTreeLines(files), "柱束材 木口ホゾ♂"), "13");
                }
                if (House == kSample && m == "フンデガー(ダイテック)") {
                    size_t rows = 0;
                    for (const std::string& l : FileTreeLines(files)) {
                        const std::string row = l.substr(l.find(": ") + 2);
                        rows += row.size() > 11 && (row.compare(7, 4, "0500") == 0 || row.compare(7, 4, "0501") == 0);
                    }
                    EXPECT_EQ(rows, tenons.size());
                }
            }
            EXPECT_EQ(answerer.Unexpected, std::vector<std::string>{});
        }
        Close();
    }
};

}  // namespace

class NcUsualChainBox : public NcUsualChain {};
class NcUsualChainMidBeams : public NcUsualChain {};

// The sample: its 2F beams' ends with their strap, two holes each.
TEST_F(NcUsualChain, TheSampleWritesEveryKindWithItsStrapHolesInItsBeams) { TheChain(kSample, 16); }

// The box: its eight outline beams' ends meet at the corners.
TEST_F(NcUsualChainBox, TheBoxWritesEveryKindWithItsStrapHolesInItsBeams) { TheChain(kBox, 1); }

// The box with a beam across: its ends meet the outline beams' sides.
TEST_F(NcUsualChainMidBeams, TheBoxWithAMidBeamWritesEveryKindWithItsStrapHolesInItsBeams) {
    TheChain(kMidBeams, 1);
}

// Kind 13 (丸仲Kuretec) with its hardware rows naming the three shipped
// anchor bolt masters, each name holding a blank (「アンカーボルト M12（SS400）」):
// the writer cuts a row at its commas alone, so the rows run and each
// anchor, drilled by the precut (ｱﾝｶｰＮＣ出力=0), takes the record code of
// its type: "position,code,3,52.5,52.5,0" (a 105 mm sill's half height
// across and down). The box on 105 mm sills along its outline, an anchor
// 300 mm from each sill's start, the three types in turn. The rows as a
// factory's tools write them too, every field quoted: the same records.
TEST_F(NcUsualChain, Kind13WritesTheAnchorRecordsOfTheShippedAnchorMasters) {
    for (const bool quoted : {false, true}) {
        SCOPED_TRACE(quoted ? "quoted rows" : "plain rows");
        Kind13Anchors(quoted);
        if (HasFatalFailure()) return;
    }
}

void NcUsualChain::Kind13Anchors(bool Quoted) {
    QTemporaryDir dir;
    ASSERT_TRUE(Install(dir));
    const std::string house = "土台付き";
    std::map<int, int> want;
    {
        TTwoStoreyBoxHouse box;
        BuildingModel& m = *box.M;
        const double w = TTwoStoreyBoxHouse::cWidth * 100, d = TTwoStoreyBoxHouse::cDepth * 100;
        const TSegment2D sides[] = {{{0, 0}, {w, 0}}, {{w, 0}, {w, d}}, {{w, d}, {0, d}}, {{0, d}, {0, 0}}};
        for (const TSegment2D& side : sides) {
            TSillRec s{};
            s.Width = s.Depth = 10500;
            s.JointNo1 = s.JointNo2 = -1;
            s.Line = side;
            s.Line2 = side;
            const int32_t at = AddSill(m, s);
            const double len = std::hypot(side.P2.X - side.P1.X, side.P2.Y - side.P1.Y);
            TAnkBoltRec a{};
            a.Owner = MemberIdFromIndex(m, OfsAddress(kBaseSill, at));
            a.ID = m.AnkBolts.Count() + 1;
            a.TypeCode = static_cast<Integer>((m.AnkBolts.Count()) % 3);
            a.X = side.P1.X + (side.P2.X - side.P1.X) * 30000 / len;
            a.Y = side.P1.Y + (side.P2.Y - side.P1.Y) * 30000 / len;
            m.AnkBolts.Append(a);
            ++want[31 + a.TypeCode];
        }
        ASSERT_TRUE(SaveHouseBesideSample(house, m, false)) << ScriptedDialogs().LastText();
    }
    OwnerCode(house);
    {
        TMemIniFile joints(gDataPath + house + "/仕口設定.ini");
        joints.WriteString("仕口環境", "ｱﾝｶｰＮＣ出力", "0");
        joints.UpdateFile();
        TMemIniFile ini(gMastDir + "/NCMaker.ini");
        ini.WriteString("丸仲Kuretec_金物", "数", "3");
        const std::vector<std::vector<std::string>> rows = {{"アンカーボルト M12（SS400）", "A12", "A12", "31"},
                                                            {"アンカーボルト M16（SS400）", "A16", "A16", "32"},
                                                            {"アンカーボルト M12（ABR490）", "A12R", "A12R", "33"}};
        for (size_t r = 0; r < rows.size(); ++r) {
            std::string row;
            for (const std::string& f : rows[r]) row += (row.empty() ? "" : ",") + (Quoted ? "\"" + f + "\"" : f);
            ini.WriteString("丸仲Kuretec_金物", std::to_string(r + 1), row);
        }
        ini.UpdateFile();
    }
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    {
        TStartedWindow started;
        TPF900& window = started.Window;
        TAnswerer answerer(house);
        ASSERT_NO_FATAL_FAILURE(Open(window, answerer, house));
        ASSERT_EQ(Model().AnkBolts.Count(), 4);
        std::map<std::string, std::string> files;
        const std::string said = RunNc(window, "丸仲Kuretec", &files);
        EXPECT_NE(said.find("部材のNCデータを出力しました。"), std::string::npos) << said;
        std::map<int, int> got;
        std::vector<std::string> records;
        for (const std::string& l : FileTreeLines(files))
            for (const int code : {31, 32, 33})
                if (l.find("," + std::to_string(code) + ",3,52.5,52.5,0") != std::string::npos) {
                    ++got[code];
                    records.push_back(l);
                }
        EXPECT_EQ(got, want);
        // 300 mm from the start of a sill, or 7,280 - 300 = 6,980 and 3,640 -
        // 300 = 3,340 mm from its other end when the writer turns it.
        for (const std::string& l : records)
            EXPECT_TRUE(l.find(": 300.0,") != std::string::npos || l.find(": 6980.0,") != std::string::npos ||
                        l.find(": 3340.0,") != std::string::npos)
                << l;
        EXPECT_EQ(answerer.Unexpected, std::vector<std::string>{});
    }
    Close();
}

}  // namespace nc_usual_chain_test
