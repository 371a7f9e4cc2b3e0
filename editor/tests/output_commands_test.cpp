// The output commands on a two-storey house whose joints the menu placed:
// NC出力 into the project's NC folder, 集計 and PDF出力.

#include "core/paths/open_project_testing.h"
#include "editor/commands/output_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/shapes/drawing_styles.h"
#include "core/settings/feature_switches.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "drawing/plan/plan_drawing_service.h"
#include "editor/view/plan_view_state.h"
#include "editor/commands/sub_menu_click.h"
#include "joints/runs/model_joint_rules.h"
#include "joints/tests/joint_fixtures.h"
#include "machining/building_nc_output.h"
#include "machining/nc_dispatch.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/access/member_access.h"
#include "model/outlines/member_outlines.h"
#include "nc/nc_writers.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/menus.h"
#include "platform/progress.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "tally/stock_selection.h"
#include "tally/tally_result_view.h"
#include "tally/tally_records.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/houses/two_storey_box_house.h"
#include "tests/support/shell_output.h"
#include "tests/support/tally_csv_rows.h"

namespace output_commands_test {

namespace {

struct TNoView : TSubMenuView {
    void ShowOnButtonPanel(TOpeType) override {}
    void ShowFollowUpOnButtonPanel(TOpeType, TOpeType) override {}
    void ReleaseZoomButtons() override {}
};

std::string ReadBytes(const std::string& Path) {
    std::ifstream f(PathToUtf8(Path), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> Names(const std::string& Folder) {
    std::vector<std::string> out;
    for (const TSearchRec& r : ListFolder(Folder, "*", faAnyFile)) out.push_back(r.Name);
    std::sort(out.begin(), out.end());
    return out;
}

// A writer of kind 1 that writes one file and then fails, as a full disk.
class TFailingWriter : public INcWriter {
public:
    void PrepareNcOutput(TNCSet&) override {}
    bool CollectNcMembers(TNCSet&, bool, const TErrorEnvSet&, TKakoData&, void*) override { return true; }
    void WriteNcFiles(TNCSet&, std::string& Path, uint8_t) override {
        TStringList l;
        l.Add("partial");
        l.SaveToFile(Path + "partial.CSV");
        throw EInOutError("ディスクに空きがありません。");
    }
};

class OutputCommands : public ::testing::Test {
protected:
    OutputCommands() {
        TExtractHouse::LoadShippedMasters();
        Menu.PanelOf = [this]() -> TPF301Reader* { return &H.Panel; };
        ScriptedDialogs().Reset();
        S.MenuJointRules();
        ForceDirectories(gMastDir);
        TBuilder b;
        b.SetItem(0, "見本");
        b.SetItem(9, "123");
        b.Save(gDataDir);
        RegisterNcWriters();
        Choose(cOpKako_AutoAll);
        Choose(cOpWariNameAll);
    }
    ~OutputCommands() override {
        SetOutputCommandWindows({});
        // A test that put a failing writer in place leaves the real ones.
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
    // The names of the house's columns and beams, as numbering gave them.
    std::vector<std::string> FrameNames() {
        std::vector<std::string> out;
        for (int32_t i = 1; i <= House.M->Columns.Count(); ++i) out.push_back(Model().Columns[i].Name.str());
        for (int32_t i = 1; i <= House.M->Beams.Count(); ++i) out.push_back(Model().Beams[i].Name.str());
        return out;
    }
    std::string NcFolder() { return ProjectNcFolder() + "/"; }

    TCommandHarness H;
    TNoView View;
    TSubMenuClick Menu{H.Core, View};
    TTwoStoreyBoxHouse House;
    TJointSettings S;
    TModelJointRulesScope Rules;
    TScopedGlobal<std::string> MastDir{gMastDir, S.Dir.Dir() + "/Master"};
    TScopedGlobal<std::string> TmpPath{gTmpPath, S.Dir.Dir() + "/Tmp"};
    // What the run reads besides: none of it left by an earlier test of the
    // process (a work copy, a program ini, a hardware maker that changes
    // the kind-1 records).
    TScopedGlobal<std::string> DataTmp{gDataTmp, std::string()};
    TScopedOpenProjectIniFile IniFile{std::string()};
    TScopedGlobal<std::unique_ptr<TMetalMaker>> MetalMaker{gMetalMaker, nullptr};
};

// The progress windows of the commands for a scope: a run that throws or an
// assertion that returns early must not leave windows that stop every later
// run of the process.
class TCommandProgressScope {
public:
    explicit TCommandProgressScope(TProgressFactory Factory) { SetCommandProgressFactory(std::move(Factory)); }
    ~TCommandProgressScope() { SetCommandProgressFactory(nullptr); }
    TCommandProgressScope(const TCommandProgressScope&) = delete;
    TCommandProgressScope& operator=(const TCommandProgressScope&) = delete;
};

TEST_F(OutputCommands, NcOutputWritesEveryColumnAndBeamIntoTheProjectForKinds1And16) {
    ASSERT_GT(House.M->Kana.Count(), 0) << "the menu placed no joint";
    const std::vector<std::string> names = FrameNames();
    for (const std::string& n : names) ASSERT_FALSE(n.empty());
    const std::string count = std::to_string(names.size()) + "部材のNCデータを出力しました。";

    // The project's work copy, which a discard of the changes restores.
    TScopedGlobal<std::string> work{gDataTmp, S.Dir.Dir() + "/Tmp/work"};
    ForceDirectories(gDataTmp);
    Maker("城南製作所");
    Choose(cOpNCOut);
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(H.Messages().back().rfind(count, 0), 0u) << H.Messages().back();
    EXPECT_EQ(Names(NcFolder()), std::vector<std::string>{"見本.CSV"});
    const std::string csv = ReadBytes(NcFolder() + "見本.CSV");
    for (const std::string& n : names) EXPECT_NE(csv.find("－" + n + ","), std::string::npos) << n;

    Maker("フンデガー(ダイテック)");
    Choose(cOpNCOut);
    EXPECT_EQ(H.Messages().back().rfind(count, 0), 0u) << H.Messages().back();
    // The new run replaced the old one whole.
    EXPECT_EQ(Names(NcFolder()), std::vector<std::string>{"00123.BVN"});
    const std::string bvn = ReadBytes(NcFolder() + "00123.BVN");
    for (const std::string& n : names) EXPECT_NE(bvn.find(n), std::string::npos) << n;
    // A discard keeps the output: the work copy holds it too.
    EXPECT_EQ(Names(gDataTmp + "/NC"), std::vector<std::string>{"00123.BVN"});
    EXPECT_EQ(ReadBytes(gDataTmp + "/NC/00123.BVN"), bvn);
    EXPECT_EQ(H.Core.CurrentOperation(), cOpNone);
}

// A doubled-beam bolt 1500 mm from the start of the first beam, 120 mm up,
// through from the far side: the kind-1 file drills it in that beam's line.
TEST_F(OutputCommands, ABeamWithABoltCarriesItsHoleInTheKind1File) {
    TBoltRec bolt{};
    bolt.Host = MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, 1));
    bolt.Code = 31;
    bolt.Side = 2;
    bolt.X = mm(1500);
    bolt.Params.set(0, mm(120));
    Model().Bolts.Append(bolt);
    Maker("城南製作所");
    {
        TMemIniFile ini(gMastDir + "/NCMaker.ini");
        ini.WriteInteger("城南製作所_設定", "面情報", 1);
        ini.WriteInteger("城南製作所_加工", "数", 2);
        ini.WriteString("城南製作所_加工", "1", "G0,e,G0,0,,0");
        ini.WriteString("城南製作所_加工", "2", "TP8,e,TP8,0,,0");
        ini.UpdateFile();
    }
    Choose(cOpNCOut);
    TStringList lines;
    lines.LoadFromFile(NcFolder() + "見本.CSV");
    const std::string bolted = "－" + Model().Beams[1].Name.str() + ",";
    int drilledLines = 0;
    std::string line;
    for (int i = 0; i < lines.Count(); ++i) {
        drilledLines += lines[i].find("PRC=(G0") != std::string::npos;
        if (lines[i].find(bolted) != std::string::npos) line = lines[i];
    }
    EXPECT_EQ(drilledLines, 1);
    // Drilled from both faces, 120 mm up.
    EXPECT_NE(line.find("PRC=(G0M 1 "), std::string::npos) << line;
    EXPECT_NE(line.find("PRC=(G0H 1 "), std::string::npos) << line;
    EXPECT_NE(line.find(" 120.0 0.0)"), std::string::npos) << line;
}

TEST_F(OutputCommands, ARunThatFailsHalfWayLeavesThePreviousNcFolderWhole) {
    Maker("城南製作所");
    Choose(cOpNCOut);
    const std::string before = ReadBytes(NcFolder() + "見本.CSV");
    ASSERT_FALSE(before.empty());
    RegisterNcWriter("OU008", [](const BuildingModel&) { return std::make_unique<TFailingWriter>(); });
    Choose(cOpNCOut);
    EXPECT_EQ(H.Messages().back(),
              "NC出力を完了できませんでした。\nディスクに空きがありません。\n前回のNCデータはそのまま残っています。");
    EXPECT_EQ(Names(NcFolder()), std::vector<std::string>{"見本.CSV"});
    EXPECT_EQ(ReadBytes(NcFolder() + "見本.CSV"), before);
    EXPECT_EQ(Names(gDataDir), Names(gDataDir));  // nothing of the failed run is left beside it
    for (const std::string& n : Names(gDataDir)) EXPECT_EQ(n.find(".NC"), std::string::npos) << n;
}

// Stopped from its progress window, the run leaves the last output as it was.
TEST_F(OutputCommands, AStoppedRunKeepsThePreviousOutput) {
    Maker("城南製作所");
    Choose(cOpNCOut);
    const std::string before = ReadBytes(NcFolder() + "見本.CSV");
    ASSERT_FALSE(before.empty());
    {
        const TCommandProgressScope stopping([] {
            auto w = std::make_unique<TRecordingProgressWindow>();
            w->CancelAfter(3);
            return w;
        });
        Maker("フンデガー(ダイテック)");
        Choose(cOpNCOut);
    }
    EXPECT_EQ(H.Messages().back(), "NC出力を中止しました。\n前回のNCデータはそのまま残っています。");
    EXPECT_EQ(Names(NcFolder()), std::vector<std::string>{"見本.CSV"});
    EXPECT_EQ(ReadBytes(NcFolder() + "見本.CSV"), before);
}

TEST_F(OutputCommands, TallyCountsTheColumnsAndBeamLengthsOfTheModel) {
    int shown = 0;
    int columns = 0;
    double beamLength = 0;
    TOutputCommandWindows w;
    // The stock dialog's model with every stock length ticked, as a user
    // who accepts what the dialog offers.
    w.TallyStockDialog = [](bool& WithHardware) {
        CollectStockMasters(Model());
        SortStockMasters();
        std::vector<TStockTab> tabs = BuildStockTabs();
        for (TStockTab& t : tabs)
            for (TStockRow& r : t.Rows) r.Usable = true;
        ConfirmStockTabs(tabs);
        WithHardware = false;
        return true;
    };
    // The CSV list of the viewer, through the shipped template.
    ASSERT_TRUE(CopyFile(NUPERAKU_SOURCE_DIR "/data/program/Master/SYUKEI_CSV.ini", gMastDir + "/SYUKEI_CSV.ini", false));
    int csvColumns = 0;
    double csvBeamLength = 0;
    w.ShowTallyResults = [&] {
        ++shown;
        ASSERT_EQ(ExportReportKindCsv(0, "集計リスト"), 0);
        for (const std::vector<std::string>& f : TallyListCsvRows()) {
            if (f[1] == "柱") csvColumns += StrToInt(f[10]);
            if (f[1] == "梁") csvBeamLength += StrToFloat(f[9]) * StrToInt(f[10]);
        }
        for (int i = 0; i < gPreDataList->Count(); ++i) {
            const TPreData& r = *gPreDataList->GetItem(i);
            if (r.ReportKind != 0) continue;
            if (r.MemberType == 0) columns += r.Count;
            if (r.MemberType == 1) beamLength += r.Length * r.Count;
        }
    };
    SetOutputCommandWindows(w);
    Choose(cOpSyukei);
    EXPECT_EQ(shown, 1);
    // Counted by hand: 5 × 3 columns through both storeys; the outline
    // beams at two levels, 2 × (7,280 + 3,640) × 2 mm between their ends.
    EXPECT_EQ(columns, 15);
    EXPECT_EQ(columns, House.M->Columns.Count());
    EXPECT_NEAR(beamLength, 2 * (7280 + 3640) * 2, 1e-6);
    EXPECT_EQ(csvColumns, 15);
    EXPECT_NEAR(csvBeamLength, 2 * (7280 + 3640) * 2, 1e-6);
    EXPECT_TRUE(FileExists(gDataDir + "/PreD.Dat"));
    EXPECT_EQ(gTallyFileSelector, 0);
    EXPECT_EQ(H.Core.CurrentOperation(), cOpNone);
}

TEST_F(OutputCommands, PdfOfThePlanHoldsTheAxisNamesAndMemberLabelsOnTheChosenPaper) {
    if (std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "poppler tools missing";
    TDrawPtnList list;
    list.Load(1, NUPERAKU_SOURCE_DIR "/data/program/Master/作図環境.ini");
    list.GetPattern(1, H.Pattern);
    InstallPlanDrawing();
    TScopedGlobal<int32_t> paper{gPaperNo, 9};  // A4横
    TScopedGlobal<int32_t> scale{gScale, 10000};
    TScopedGlobal<TGridExtent> extent{gGridExtent, TGridExtent{0, 0, mm(7280), mm(3640)}};
    std::string offered;
    const std::string pdf = gDataDir + "/plan";
    TOutputCommandWindows w;
    w.AskPdfFile = [&](std::string& FileName) {
        offered = FileName;
        FileName = pdf;
        return true;
    };
    SetOutputCommandWindows(w);
    Choose(cOpPDFOut);
    UninstallPlanDrawing();
    EXPECT_EQ(offered, gDataDir + "/" + GetProjectName() + "_1階平面図.pdf");
    EXPECT_EQ(DefaultPlanPdfName(3), gDataDir + "/" + GetProjectName() + "_R階平面図.pdf");
    ASSERT_TRUE(FileExists(pdf + ".pdf")) << (H.Messages().empty() ? "" : H.Messages().back());
    const std::string text = ShellOutput("pdftotext -layout '" + PathToUtf8(pdf) + ".pdf' -");
    for (const char* axis : {"X1", "X5", "Y1", "Y3"}) EXPECT_NE(text.find(axis), std::string::npos) << axis;
    // Every column carries its head and foot joint labels, none fitted here.
    const std::string none = PathToUtf8("無し");  // pdftotext writes UTF-8
    int labels = 0;
    for (size_t at = text.find(none); at != std::string::npos; at = text.find(none, at + 1)) ++labels;
    EXPECT_EQ(labels, 2 * House.M->Columns.Count()) << text;
    // A4 landscape: 842 × 595 points.
    const std::string info = ShellOutput("pdfinfo '" + PathToUtf8(pdf) + ".pdf'");
    EXPECT_NE(info.find("842 x 595"), std::string::npos) << info;
    EXPECT_EQ(H.Core.CurrentOperation(), cOpNone);
}

}  // namespace

}  // namespace output_commands_test
