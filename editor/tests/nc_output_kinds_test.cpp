// NC出力 from the menu for every maker kind the program writes, on one
// two-storey house with four sills, anchor bolts of two types, hold-downs at
// the corners and bolts through two beams: each kind's files reach the
// project's NC folder, a second run that fails keeps them byte for byte, and
// the tally runs over the same house. Under the sanitizer build this walks
// machining, every writer and the tally over several packed sill records.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/master_catalogue.h"
#include "core/program_paths.h"
#include "editor/output_commands.h"
#include "editor/sub_menu_click.h"
#include "joints/model_joint_rules.h"
#include "joints/tests/joint_fixtures.h"
#include "machining/nc_dispatch.h"
#include "model/access/element_address.h"
#include "model/access/member_access.h"
#include "model/generation/braces_anchor_bolts.h"
#include "model/tables/element_bases.h"
#include "model/tables/model_appends.h"
#include "nc/OU008/ou008_writer.h"
#include "nc/OU014/kako_set.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/menus.h"
#include "platform/scripted_dialogs.h"
#include "platform/string_list.h"
#include "tally/stock_selection.h"
#include "tally/tally_records.h"
#include "tally/tally_services.h"
#include "tests/support/folder_tree.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/houses/two_storey_box_house.h"
#include "tests/support/scoped_global.h"

namespace {

struct TNoView : TSubMenuView {
    void ShowOnButtonPanel(TOpeType) override {}
    void ShowFollowUpOnButtonPanel(TOpeType, TOpeType) override {}
    void ReleaseZoomButtons() override {}
};

// Writes one file, then fails as a full disk does.
class TFailingWriter : public INcWriter {
public:
    void PrepareNcOutput(TNCSet&) override {}
    bool CollectNcMembers(TNCSet&, bool, const TErrorEnvSet&, TKakoData&, void*) override { return true; }
    void WriteNcFiles(TNCSet&, std::string& Path, uint8_t) override {
        TStringList l;
        l.Add("partial");
        l.SaveToFile(Path + "partial.txt");
        throw EInOutError("ディスクに空きがありません。");
    }
};

// The box house with what a precut factory machines below it: sills on the
// outline, two anchors per sill (types 1 and 2 of the shipped master), a
// hold-down under each corner column and a bolt through two level-2 beams.
class TSilledBoxHouse : public TTwoStoreyBoxHouse {
public:
    TSilledBoxHouse() {
        const struct {
            double X1, Y1, X2, Y2;
        } sills[] = {{0, 0, cWidth, 0}, {0, cDepth, cWidth, cDepth}, {0, 0, 0, cDepth}, {cWidth, 0, cWidth, cDepth}};
        for (const auto& s : sills) {
            TSillRec r{};
            r.Width = r.Depth = mm(105);
            r.JointNo1 = r.JointNo2 = -1;
            r.Line = {{mm(s.X1), mm(s.Y1)}, {mm(s.X2), mm(s.Y2)}};
            r.Line2 = r.Line;
            const Integer id = MemberIdFromIndex(OfsAddress(kBaseSill, AddSill(r)));
            SillIds.push_back(id);
            // 300 mm in from each end, one of each type.
            const double dx = s.X2 - s.X1, dy = s.Y2 - s.Y1, len = dx + dy;
            for (const auto& [at, type] : {std::pair{300.0, 1}, std::pair{len - 300, 2}})
                AddAnkBolt(id, {mm(s.X1 + dx / len * at), mm(s.Y1 + dy / len * at)}, type, mm(40), mm(360), 0);
        }
        for (int32_t i = 1; i <= M->Columns.Count(); ++i) {
            const TColmRec c = M->Columns[i];
            const TPoint2D p = c.Pos;
            const bool corner = (p.X == 0 || p.X == mm(cWidth)) && (p.Y == 0 || p.Y == mm(cDepth));
            if (!corner) continue;
            THoldDownRec h{};
            h.HardwareCode = 1;  // 引き寄せ金物 15kN
            h.HostID = SillIds[p.Y == 0 ? 0 : 1];
            h.UpperColumnID = MemberIdFromIndex(OfsAddress(kBaseColumn, i));
            h.Machining = 1;
            h.Position = p;
            M->HoldDowns.Append(h);
        }
        for (int32_t beam : {1, 2}) {
            TBoltRec bolt{};
            bolt.Host = MemberIdFromIndex(OfsAddress(kBaseBeam, beam));
            bolt.Code = 31;
            bolt.Side = 2;
            bolt.X = mm(1500);
            bolt.Params.set(0, mm(120));
            M->Bolts.Append(bolt);
        }
    }
    std::vector<Integer> SillIds;
};

// The kind-13 settings window, closed with OK on what it shows.
class TAcceptKakoSet : public nc_ou014::IKakoSetDialog {
public:
    void Execute(nc_ou014::TKakoSet& S, const std::string& ProjectName, const std::string& HouseCode) override {
        S.KojiMei = ProjectName;
        S.KojiBango = nc_ou014::JobNumberOfHouseCode(HouseCode);
    }
};

// The stock dialog confirmed with every stock length it offers, as a user
// who accepts it.
void AcceptEveryStock() {
    CollectStockMasters(Model());
    SortStockMasters();
    std::vector<TStockTab> tabs = BuildStockTabs();
    for (TStockTab& t : tabs)
        for (TStockRow& r : t.Rows) r.Usable = true;
    ConfirmStockTabs(tabs);
}

// The kind-5 writer's stock dialog.
class TAcceptStocks : public ITallyForms {
public:
    bool ShowStockDialogForNc() override {
        AcceptEveryStock();
        return true;
    }
    void ShowLauncherForNc() override {}
};

struct TKindCase {
    const char* Maker;
    uint8_t Kind;
};

class SilledHouse : public ::testing::Test {
protected:
    SilledHouse() {
        TExtractHouse::LoadShippedMasters();
        Menu.PanelOf = [this]() -> TPF301Reader* { return &H.Panel; };
        ScriptedDialogs().Reset();
        S.MenuJointRules();
        ForceDirectories(gMastDir);
        // The maker settings as shipped: no maker's processing lists.
        CopyFile(NUPERAKU_SOURCE_DIR "/data/program/Master/NCMaker.ini", gMastDir + "/NCMaker.ini", false);
        TBuilder b;
        b.SetItem(0, "見本");
        b.SetItem(9, "123");
        b.Save(gDataDir);
        RegisterNcWriters();
        nc_ou014::SetKakoSetDialog(&KakoSet);
        SetTallyForms(&Stocks);
        Choose(cOpKako_AutoAll);
        Choose(cOpWariNameAll);
    }
    ~SilledHouse() override {
        SetOutputCommandWindows({});
        nc_ou014::SetKakoSetDialog(nullptr);
        SetTallyForms(nullptr);
        RegisterNcWriters();
        FreeMasterLists();
    }
    void Choose(TOpeType Op) {
        TMenuItem item;
        item.Tag = Op;
        H.Core.PostMenuCommand(&item);
        H.Drain();
    }
    void Maker(const char* Name) {
        TMemIniFile ini(gMastDir + "/NCMaker.ini");
        ini.WriteString("機械メーカー", "会社名", Name);
        ini.UpdateFile();
    }

    TAcceptKakoSet KakoSet;
    TAcceptStocks Stocks;
    TCommandHarness H;
    TNoView View;
    TSubMenuClick Menu{H.Core, View};
    TSilledBoxHouse House;
    TJointSettings S;
    TModelJointRulesScope Rules;
    TScopedGlobal<std::string> MastDir{gMastDir, S.Dir.Dir() + "/Master"};
    TScopedGlobal<std::string> TmpPath{gTmpPath, S.Dir.Dir() + "/Tmp"};
};

class NcOutputKinds : public SilledHouse, public ::testing::WithParamInterface<TKindCase> {};

// The tally over the same house: its four sills between their ends.
TEST_F(SilledHouse, TheTallyTakesOffTheSills) {
    int shown = 0;
    double sillLength = 0;
    int columns = 0;
    TOutputCommandWindows w;
    w.TallyStockDialog = [](bool& WithHardware) {
        AcceptEveryStock();
        WithHardware = true;
        return true;
    };
    w.ShowTallyResults = [&] {
        ++shown;
        for (int i = 0; i < gPreDataList->Count(); ++i) {
            const TPreData& r = *gPreDataList->GetItem(i);
            if (r.ReportKind != 0) continue;
            if (r.MemberType == 0) columns += r.Count;
            if (r.MemberType == 3) sillLength += r.Length * r.Count;
        }
    };
    SetOutputCommandWindows(w);
    Choose(cOpSyukei);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(columns, 15);
    // 2 x (7,280 + 3,640) mm.
    EXPECT_NEAR(sillLength, 21840, 1e-6);
}

TEST_P(NcOutputKinds, TheFilesReachTheNcFolderAndAFailedRunKeepsThem) {
    const TKindCase& c = GetParam();
    ASSERT_EQ(House.M->Sills.Count(), 4);
    ASSERT_EQ(House.M->AnkBolts.Count(), 8);
    ASSERT_EQ(House.M->HoldDowns.Count(), 4);
    // Every kind runs on the maker settings as shipped, kind 3's numbered
    // faces included.
    Maker(c.Maker);
    Choose(cOpNCOut);
    ASSERT_FALSE(H.Messages().empty());
    const std::string done = H.Messages().back();
    EXPECT_NE(done.find("部材のNCデータを出力しました。"), std::string::npos) << done;
    // The makers that translate each step through their processing list say
    // that the shipped settings give them none.
    const std::string noList = std::string(c.Maker) + "_加工 が設定されていないため、加工データは出力されていません。";
    const bool codeRecords = c.Kind == 1 || c.Kind == 2 || c.Kind == 8;
    EXPECT_EQ(done.find("\n" + noList) != std::string::npos, codeRecords) << done;
    // Files without machining are a warning, not a plain notice.
    if (codeRecords) {
        EXPECT_EQ(ScriptedDialogs().Records().back().request.type, mtWarning) << done;
    }
    const std::string folder = ProjectNcFolder();
    const std::map<std::string, std::string> first = FolderTree(folder);
    size_t files = 0;
    for (const auto& [path, bytes] : first) files += bytes != "/";
    ASSERT_GT(files, 0u) << done;

    const std::vector<std::string> forms = NcWriterFormsOfKind(c.Kind, gMetalMaker ? gMetalMaker->Kind : 0);
    ASSERT_FALSE(forms.empty());
    RegisterNcWriter(forms.front(), [](const BuildingModel&) { return std::make_unique<TFailingWriter>(); });
    Choose(cOpNCOut);
    EXPECT_NE(H.Messages().back().find("前回のNCデータはそのまま残っています。"), std::string::npos)
        << H.Messages().back();
    EXPECT_EQ(FolderTree(folder), first);
}

INSTANTIATE_TEST_SUITE_P(EveryMaker, NcOutputKinds,
                         ::testing::Values(TKindCase{"城南製作所", 1}, TKindCase{"田辺鉄工所", 2},
                                           TKindCase{"シンクス", 3}, TKindCase{"トステム", 4},
                                           TKindCase{"トステムＴＳ", 5}, TKindCase{"シンクス墨付け", 6},
                                           TKindCase{"フンデガー", 7}, TKindCase{"日高機械", 8},
                                           TKindCase{"内外羽柄", 9}, TKindCase{"丸仲鐵工所", 10},
                                           TKindCase{"丸仲TW", 12}, TKindCase{"丸仲Kuretec", 13},
                                           TKindCase{"フンデガー(ダイテック)", 16}),
                         [](const ::testing::TestParamInfo<TKindCase>& I) {
                             return "Kind" + std::to_string(I.param.Kind);
                         });

}  // namespace
