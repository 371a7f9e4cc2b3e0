// The same house gives the same outputs however it reaches the program. The
// shipped sample and two houses of other shapes (the two-storey box of
// 7,280 x 3,640 mm, and a 3 x 2 bay grid house of 5,460 x 3,640 mm with
// joists, rooms and a hip roof) are each opened from the project list and
// run through the window's menu (仕口[全自動], 構造計算[計算] on the wall
// route, 壁量計算書 to PDF, NC出力 of every machine kind the installation
// builds, 集計 to its CSV; then the allowable-stress route and its 構造計算書
// to PDF), and compared against the same house
//   - saved, reopened and saved again (every project file byte for byte);
//   - with each table of its plan file written in reverse record order, as
//     another program may write them;
//   - after each plan command of the 自動配置 and 削除・消去 menus and
//     元に戻す (every project file as before the command);
//   - moved as a whole, grid included, by (123,456.7, -98,765.4) mm.
// What is compared names the members by where they stand relative to the
// house (not by their record numbers, which the reversed file changes).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/entries/keisan_services.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_balance.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/results/records/keisan_colm_joints.h"
#include "calc/results/records/keisan_eccentricity.h"
#include "calc/results/records/keisan_nvalues.h"
#include "calc/results/records/keisan_wall_results.h"
#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_labels.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/settings/feature_switches.h"
#include "core/settings/project_settings.h"
#include "editor/commands/editor_project.h"
#include "editor/commands/output_commands.h"
#include "editor/ui/plan_editor_window.h"
#include "model/generation/section_marks.h"
#include "model/access/joint_store.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/plan_core_lists.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/string_list.h"
#include "platform/ui/qt_text.h"
#include "project/building_info_file.h"
#include "project/calc_page_model.h"
#include "project/project_load_save.h"
#include "project/ui/project_list_window.h"
#include "report/ui/report_window.h"
#include "tally/tally_records.h"
#include "tally/tally_result_view.h"
#include "tally/ui/tally_forms.h"
#include "tests/support/allowable_route.h"
#include "tests/support/folder_tree.h"
#include "tests/support/houses/grid_house.h"
#include "tests/support/houses/two_storey_box_house.h"
#include "tests/support/house_beside_sample.h"
#include "tests/support/house_figures.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/menu_command.h"
#include "tests/support/moved_plan.h"
#include "tests/support/nc_maker_settings.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shell_output.h"
#include "tests/support/started_window.h"
#include "tests/support/tally_stock_dialog.h"
#include "tests/support/test_results.h"
#include "tests/support/when_shown.h"
#include "tests/support/window_menu.h"
#include "tests/support/reversed_plan.h"
#include "tests/support/progress_answer.h"

namespace same_house_test {

namespace {

using namespace house_figures;

constexpr const char* kSample = "サンプル住宅";
constexpr const char* kBox = "二軒目";
constexpr const char* kGrid = "三軒目";

// The machine kinds written, by the maker the installation serves.
struct TMaker {
    int Kind;
    const char* Name;
};
constexpr TMaker cMakers[] = {
    {1, "城南製作所"}, {3, "シンクス"}, {5, "トステムＴＳ"}, {7, "フンデガー"}, {16, "フンデガー(ダイテック)"}};

// The move of the whole house, in the model's units (0.01 mm).
constexpr double kMoveX = 12345670, kMoveY = -9876540;

enum class TChange { None, SavedAgain, Reversed, Moved };

// What the menu commands leave, each list in an order of its own that no
// record order or place changes.
struct TOutputs : house_figures::THouseFigures {
    std::vector<std::string> Tally;
    std::map<int, std::vector<std::string>> Nc;
    std::string WallReport, AllowableReport;
    std::vector<std::string> Unexpected;
    std::string NotMoved;  // the tables the move here cannot carry
};

// The rows of one side the other lacks (as multisets), a few of each, in
// UTF-8; empty when both hold the same rows.
std::string Differences(std::vector<std::string> A, std::vector<std::string> B, bool Cp932) {
    std::sort(A.begin(), A.end());
    std::sort(B.begin(), B.end());
    std::vector<std::string> onlyA, onlyB;
    std::set_difference(A.begin(), A.end(), B.begin(), B.end(), std::back_inserter(onlyA));
    std::set_difference(B.begin(), B.end(), A.begin(), A.end(), std::back_inserter(onlyB));
    if (onlyA.empty() && onlyB.empty()) return "";
    std::string out;
    const auto list = [&](const char* Side, const std::vector<std::string>& Rows) {
        out += std::string(Side) + " (" + std::to_string(Rows.size()) + "):\n";
        for (size_t i = 0; i < Rows.size() && i < 6; ++i) {
            // Binary records (kind 3's) shown by their printable bytes.
            std::string row = Rows[i].substr(0, 200);
            for (char& c : row)
                if (static_cast<unsigned char>(c) < 0x20) c = '.';
            out += "    " + (Cp932 ? PathToUtf8(row) : row) + "\n";
        }
    };
    // One long record each side (a binary file's): from where they part.
    if (onlyA.size() == 1 && onlyB.size() == 1) {
        const std::string& a = onlyA[0];
        const std::string& b = onlyB[0];
        size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
        const size_t from = at < 40 ? 0 : at - 40;
        onlyA[0] = "@" + std::to_string(at) + ": " + a.substr(from);
        onlyB[0] = "@" + std::to_string(at) + ": " + b.substr(from);
    }
    list("  only as it came", onlyA);
    list("  only changed", onlyB);
    return out;
}

std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> out;
    std::istringstream in(Text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// What differs between two runs: the name of each output that differs,
// and what differs in it.
struct TDivergence {
    std::vector<std::string> Outputs;
    std::string Details;
    void Rows(const std::string& What, const std::vector<std::string>& Plain, const std::vector<std::string>& Other,
              bool Cp932 = false) {
        const std::string d = Differences(Plain, Other, Cp932);
        if (d.empty()) return;
        Outputs.push_back(What);
        Details += What + ":\n" + d;
    }
    // A line out of its place in a report is a difference too.
    void Text(const std::string& What, const std::string& Plain, const std::string& Other) {
        if (Plain == Other) return;
        const std::string d = Differences(Lines(Plain), Lines(Other), false);
        Outputs.push_back(What + (d.empty() ? " (order of its lines)" : ""));
        Details += What + (d.empty() ? ": the same lines in another order\n" : ":\n" + d);
    }
};


// ---------------------------------------------------------------- the changes of the file

// The whole house moved by (Dx, Dy), with its grid or without; the names
// of the tables that hold records the move cannot carry come back.
std::vector<std::string> MoveHouse(BuildingModel& M, double Dx, double Dy, bool Grid = true) {
    TPlanPlace place;
    place.Dx = Dx, place.Dy = Dy, place.Grid = Grid;
    return PlaceHouse(M, place);
}

// ---------------------------------------------------------------- the suite

class SameHouse : public ::testing::Test {
protected:
    TKeptProgramGlobals fKeptGlobals;
    QTemporaryDir fDir;
    std::string fMakers;  // NCMaker.ini as the run starts

    void SetUp() override {
        ASSERT_TRUE(fDir.isValid());
        const std::string app = FromQString(fDir.path()) + "/";
        ASSERT_TRUE(CopyFolderTree(std::string(NUPERAKU_SOURCE_DIR) + "/data/program", app));
        InitProgramGlobals(app, {});
        InitDataPath();
        WriteMakerProcessingLists();
        fMakers = TScratchFolder::ReadBytes(PathToUtf8(gMastDir + "/NCMaker.ini"));
        // A roofing product in the master, which the allowable route's
        // roofing check reads.
        EnterTestRoofingProduct();
    }
    void TearDown() override {
        SetOutputCommandWindows({});
        ScriptedDialogs().SetDefaultAnswer(mrNone);
        for (std::string* s : {&gDataTmp, &gTmpPath}) s->clear();
        ClearOpenProjectNamesForTest();
        TestResults().Clear();
    }

    // Every run from the data and machine settings as installed: a run
    // leaves its outputs, its calculation route and its machine maker.
    bool MakeHouse(const std::string& Name) {
        for (const char* house : {kSample, kBox, kGrid}) {
            std::error_code ec;
            std::filesystem::remove_all(PathToUtf8(gDataPath + house), ec);
        }
        if (!CopyFolderTree(std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Data/" + kSample, gDataPath + kSample))
            return false;
        std::ofstream(PathToUtf8(gMastDir + "/NCMaker.ini"), std::ios::binary) << fMakers;
        if (Name == kBox) {
            TTwoStoreyBoxHouse house;
            return SaveHouseBesideSample(Name, *house.M, true);
        }
        if (Name == kGrid) {
            TGridHouse house(3, 2);
            return SaveHouseBesideSample(Name, *house.M, false);
        }
        return true;
    }

    // The windows the commands open, answered as a user does when each
    // opens: the project list with the house chosen and 選択確定 pressed,
    // the settings of 羽子板ﾎﾞﾙﾄ[自動] and the stock dialogs of the NC kinds
    // with their 確定; any other is closed and counted.
    struct TAnswers {
        explicit TAnswers(std::string Project)
            : fProject(std::move(Project)), fShown([this](QWidget* W) { return Answer(W); }) {}
        std::vector<std::string> Unexpected;
        bool Chosen = false;

    private:
        bool Answer(QWidget* W) {
            // The program's own progress windows ask nothing.
            if (!qobject_cast<QDialog*>(W) || !W->isModal() || LetProgressRun(W)) return false;
            if (auto* list = dynamic_cast<TPF100*>(W)) {
                const int row = list->Model.FindRow(fProject);
                if (row < 0) {
                    Unexpected.push_back("the list lacks " + fProject);
                    list->reject();
                    return true;
                }
                Chosen = true;
                list->grdData2->setCurrentCell(row, 0);
                list->btnOk->click();
                return true;
            }
            // The parameter panel a command asks through, confirmed as it
            // offers, and the settings of 羽子板ﾎﾞﾙﾄ[自動] and the NC kinds' stocks.
            if (W->objectName() == QStringLiteral("PF301") || W->objectName() == QStringLiteral("PF399") ||
                dynamic_cast<TSF000*>(W)) {
                for (QPushButton* b : W->findChildren<QPushButton*>())
                    if (b->isVisible() && (b->objectName() == QStringLiteral("btnOk") || b->text() == QStringLiteral("確定"))) {
                        b->click();
                        return true;
                    }
            }
            Unexpected.push_back(FromQString(W->objectName() + QStringLiteral(" ") + W->windowTitle()));
            static_cast<QDialog*>(W)->reject();
            return true;
        }
        std::string fProject;
        TWhenShown fShown;
    };

    static bool OpenFromTheList(TPF900& Window, const std::string& Name, TAnswers& Answers) {
        Answers.Chosen = false;
        QAction* open = MenuAction(Window, {QStringLiteral("ファイル"), QStringLiteral("開く")});
        if (!open || !open->isEnabled()) return false;
        open->trigger();
        TakePostedCommands();
        return Answers.Chosen && gDataDir == gDataPath + Name;
    }

    // 上書保存 from the menu, the house marked changed first where nothing
    // changed it (the entry waits for a change).
    static void Save(TPF900& Window) {
        Window.Core().SetModified(true);
        Window.Project().RefreshCommandStates();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        ChooseMenuEntry(Window, "ファイル", "上書保存");
    }

    static std::map<std::string, std::string> ProjectFiles() { return FolderTree(gDataDir); }

    // The report of Mode (2 壁量計算書, 1 構造計算書) written to PDF, its text.
    static std::string Report(TPF900& Window, uint8_t Mode, const std::string& Name) {
        // The marks the pages need, as the menu command adds them before it opens the report.
        EnsureSectionMarks(Model(), cSectionFraming);
        auto report = std::make_unique<TFKOZ10>(nullptr, Model(), Window.Core().Results(), Mode);
        report->show();
        QApplication::processEvents();
        const std::string pdf = gTmpPath + Name;
        if (!report->WritePdf(pdf)) return "not written: " + ScriptedDialogs().LastText();
        return ReportText(pdf);
    }

    // The house opened from the list, Change made to its files, then the
    // commands from the menu.
    TOutputs Run(const std::string& House, TChange Change) {
        TOutputs r;
        if (!MakeHouse(House)) {
            ADD_FAILURE() << "the house was not saved: " << ScriptedDialogs().LastText();
            return r;
        }
        TFrame frame;
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        TStartedWindow started;
        TPF900& window = started.Window;
        TAnswers answers(House);
        if (!OpenFromTheList(window, House, answers)) {
            ADD_FAILURE() << "the project list did not open " << House << ": " << ScriptedDialogs().LastText();
            return r;
        }
        // The house as the program saves it: the first 上書保存 numbers the
        // members (NC names, member codes), so every run starts from it.
        Save(window);
        EXPECT_TRUE(OpenFromTheList(window, House, answers));
        const auto once = ProjectFiles();
        bool dropped = false;
        if (Change == TChange::SavedAgain) {
            Save(window);
            EXPECT_TRUE(OpenFromTheList(window, House, answers));
            const auto twice = ProjectFiles();
            for (const auto& [name, bytes] : once) {
                const auto other = twice.find(name);
                EXPECT_TRUE(other != twice.end() && other->second == bytes)
                    << PathToUtf8(name) << " changed on saving again";
            }
            EXPECT_EQ(once.size(), twice.size());
        } else if (Change == TChange::Reversed || Change == TChange::Moved) {
            if (Change == TChange::Reversed) ReversePlanTables(Model());
            else {
                const std::vector<std::string> left = MoveHouse(Model(), kMoveX, kMoveY);
                if (!left.empty()) {
                    for (const std::string& l : left) r.NotMoved += " " + l;
                    return r;
                }
                frame = {kMoveX, kMoveY};
            }
            Save(window);
            ScriptedDialogs().Reset();
            EXPECT_TRUE(OpenFromTheList(window, House, answers));
            // Results kept over records another program reordered are not
            // the plan's: the open says so and takes them as none.
            for (const std::string& t : ScriptedDialogs().Texts())
                dropped = dropped || t.find(cResultsOfAnotherPlanText) != std::string::npos;
            EXPECT_EQ(dropped, Change == TChange::Reversed && House == kSample);
        }
        // No results of another record order reach the command: the user
        // asked for the calculation at the open gives it first.
        if (dropped) ChooseMenuEntry(window, "図面・計算", "構造計算[計算]");
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        ChooseMenuEntry(window, "自動配置", "仕口[全自動]");
        for (const std::string& t : ScriptedDialogs().Texts())
            EXPECT_EQ(t.find("構造計算[計算]を実行してから"), std::string::npos) << PathToUtf8(t);
        ChooseMenuEntry(window, "図面・計算", "構造計算[計算]");
        CollectJoints(Model(), frame, r);
        CollectNValues(window.Core().Results(), Model(), frame, r);
        CollectWallFigures(window.Core().Results(), Model(), frame, r);
        CollectWarnings(window.Core().Warnings(), "wall", r);
        r.WallReport = Report(window, 2, "wall.pdf");
        for (const TMaker& maker : cMakers) {
            ServeNcMaker(maker.Name);
            window.Project().RefreshCommandStates();
            ScriptedDialogs().Reset();
            ScriptedDialogs().SetDefaultAnswer(mrYes);
            ChooseMenuEntry(window, "出力", "NC出力");
            r.Nc[maker.Kind] = TreeLines(FolderTree(gDataDir + "/NC"));
        }
        TOutputCommandWindows w;
        w.TallyStockDialog = PressTallyStockDialog;
        w.ShowTallyResults = [&r] {
            EXPECT_EQ(ExportReportKindCsv(0, "集計リスト"), 0);
            TStringList lines;
            for (const TSearchRec& f : ListFolder(gDataDir, "*_集計リスト.csv", faAnyFile)) {
                lines.LoadFromFile(gDataDir + "/" + f.Name);
                for (int i = 0; i < lines.Count(); ++i) r.Tally.push_back(lines[i]);
            }
            r.Tally = Sorted(r.Tally);
        };
        SetOutputCommandWindows(w);
        ChooseMenuEntry(window, "出力", "集計");
        SetOutputCommandWindows({});
        ChooseAllowableRoute();
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrNo);
        ChooseMenuEntry(window, "図面・計算", "構造計算[計算]");
        CollectTensions(window.Core().Results(), Model(), r, frame);
        CollectAllowableFigures(window.Core().Results(), Model(), frame, r);
        CollectWarnings(window.Core().Warnings(), "allowable", r);
        r.Warnings = Sorted(r.Warnings);
        r.AllowableReport = Report(window, 1, "allowable.pdf");
        ScriptedDialogs().SetDefaultAnswer(mrNone);
        r.Unexpected.insert(r.Unexpected.end(), answers.Unexpected.begin(), answers.Unexpected.end());
        window.Core().SetModified(false);
        return r;
    }

    // The results file as a command leaves it, but for when the results
    // were worked out (two runs of one command differ in that alone).
    static std::string ResultsBesidesTheirDate(const std::string& Bytes) {
        TKeisanMain k;
        if (!k.LoadFromBytes(Bytes)) return Bytes;
        k.SetCalcDate(0);
        return k.SaveToBytes();
    }

    // The project files that differ from Reference, each as " /name"
    // (" +/name" for one Reference lacks).
    static std::string Differing(const std::map<std::string, std::string>& Reference, bool AnyResultsDate = false) {
        std::string files;
        const auto now = ProjectFiles();
        for (const auto& [path, bytes] : Reference) {
            const auto other = now.find(path);
            bool same = other != now.end() && other->second == bytes;
            if (!same && other != now.end() && AnyResultsDate && path == "/" + std::string(cKeisanFileName))
                same = ResultsBesidesTheirDate(other->second) == ResultsBesidesTheirDate(bytes);
            if (!same) files += " " + path;
        }
        for (const auto& [path, bytes] : now)
            if (!Reference.count(path)) files += " +" + path;
        return files;
    }

    // 元に戻す or やり直し from its button; false when it was not enabled.
    static bool Press(QToolButton* Button) {
        if (!Button || !Button->isEnabled()) return false;
        Button->click();
        TakePostedCommands();
        return true;
    }

    // Every plan command of the 自動配置 and 削除・消去 menus, each followed by
    // 元に戻す: every project file as before it. A command that changed the
    // house is run again around the case: undone, redone and undone again;
    // saved, when nothing is left to undo; undone and redone, as it left the
    // files; run twice and undone twice. Returns the commands and steps after
    // which a file differed, with the files.
    std::vector<std::string> EveryCommandUndone(const std::string& House) {
        std::vector<std::string> differing;
        if (!MakeHouse(House)) {
            ADD_FAILURE() << "the house was not saved";
            return differing;
        }
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        TStartedWindow started;
        TPF900& window = started.Window;
        TAnswers answers(House);
        if (!OpenFromTheList(window, House, answers)) {
            ADD_FAILURE() << "the project list did not open " << House;
            return differing;
        }
        Save(window);
        const auto before = ProjectFiles();
        // The next step starts from the house as it was.
        const auto putBack = [&] {
            for (const auto& [path, bytes] : before)
                if (bytes != "/") std::ofstream(PathToUtf8(gDataDir + path), std::ios::binary) << bytes;
            EXPECT_TRUE(OpenFromTheList(window, House, answers));
        };
        const auto run = [&](QAction* Entry) {
            ScriptedDialogs().Reset();
            ScriptedDialogs().SetDefaultAnswer(mrYes);
            Entry->trigger();
            TakePostedCommands();
        };
        for (const char* menu : {"自動配置", "削除・消去"}) {
            QAction* top = MenuAction(window, {ToQString(std::string(menu))});
            if (!top || !top->menu()) {
                ADD_FAILURE() << "no menu " << menu;
                continue;
            }
            for (QAction* entry : top->menu()->actions()) {
                if (entry->isSeparator() || entry->menu() || !entry->isEnabled()) continue;
                const std::string name = std::string(menu) + " " + FromQString(entry->text());
                const auto note = [&](const std::string& Step, const std::string& Files) {
                    if (Files.empty()) return false;
                    differing.push_back(name + Step + ":" + Files);
                    putBack();
                    return true;
                };
                run(entry);
                const bool changed = Press(window.btnUndo);
                Save(window);
                if (note("", Differing(before)) || !changed) continue;

                // Undone, redone and undone again.
                run(entry);
                Press(window.btnUndo);
                const bool redone = Press(window.btnRedo);
                Press(window.btnUndo);
                Save(window);
                if (note(" (元に戻す, やり直し, 元に戻す)", Differing(before) + (redone ? "" : " (no やり直し)"))) continue;

                // Saved: nothing is left to undo, and the files stay as saved.
                run(entry);
                Save(window);
                const auto after = ProjectFiles();
                const bool undoneAfterSave = Press(window.btnUndo);
                Save(window);
                if (note(" (保存, 元に戻す)", Differing(after) + (undoneAfterSave ? " (元に戻す after 保存)" : ""))) continue;
                putBack();

                // Undone and redone: the files as the command left them.
                run(entry);
                Press(window.btnUndo);
                Press(window.btnRedo);
                Save(window);
                if (note(" (元に戻す, やり直し)", Differing(after, true))) continue;
                putBack();

                // Run twice, undone twice.
                run(entry);
                run(entry);
                Press(window.btnUndo);
                Press(window.btnUndo);
                Save(window);
                note(" (twice, 元に戻す twice)", Differing(before));
            }
        }
        window.Core().SetModified(false);
        EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
        return differing;
    }

    // The projected areas (見付面積) of each storey the wall route takes,
    // from the south (X) and the east (Y), m2, of the house moved by
    // (Dx, Dy) (0.01 mm) with its grid or without.
    std::vector<double> ProjectedAreas(const std::string& House, double Dx, double Dy, bool Grid) {
        std::vector<double> r;
        if (!MakeHouse(House)) {
            ADD_FAILURE() << "the house was not saved";
            return r;
        }
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        TStartedWindow started;
        TPF900& window = started.Window;
        TAnswers answers(House);
        if (!OpenFromTheList(window, House, answers)) {
            ADD_FAILURE() << "the project list did not open " << House;
            return r;
        }
        Save(window);
        EXPECT_TRUE(OpenFromTheList(window, House, answers));
        if (Dx != 0 || Dy != 0) {
            // A house holding records the move here cannot carry gives none.
            if (!MoveHouse(Model(), Dx, Dy, Grid).empty()) {
                window.Core().SetModified(false);
                return r;
            }
            Save(window);
            EXPECT_TRUE(OpenFromTheList(window, House, answers));
        }
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        ChooseMenuEntry(window, "図面・計算", "構造計算[計算]");
        const TKeisanMain& k = window.Core().Results();
        for (int s = 1; s <= Model().Info.FloorCount; ++s) {
            r.push_back(k.Build.GetElevAreaX(s));
            r.push_back(k.Build.GetElevAreaY(s));
        }
        ScriptedDialogs().SetDefaultAnswer(mrNone);
        window.Core().SetModified(false);
        return r;
    }

    // The outputs each change is known to change (an expectation list:
    // each entry is a divergence of the program, named in the test's
    // cases below with where it lies).
    struct TKnown {
        std::vector<std::string> SavedAgain, Reversed, Moved;
    };

    // The house three ways against the house as the program saved it.
    void ExpectTheSameHouse(const std::string& House, const TKnown& Known) {
        const TOutputs plain = Run(House, TChange::None);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(plain.Unexpected, std::vector<std::string>{});
        // What is compared holds what a change could lose.
        ASSERT_FALSE(plain.Joints.empty());
        ASSERT_FALSE(plain.NValues.empty());
        ASSERT_FALSE(plain.WallFigures.empty());
        ASSERT_FALSE(plain.AllowableFigures.empty());
        // Route 1 ran: its storey figures and the tensions are there.
        ASSERT_FALSE(plain.Tensions.empty()) << plain.AllowableReport.substr(0, 2000);
        for (const std::string& f : plain.AllowableFigures) EXPECT_EQ(f.find(" none"), std::string::npos) << f;
        ASSERT_FALSE(plain.Tally.empty());
        for (const TMaker& m : cMakers) EXPECT_FALSE(plain.Nc.at(m.Kind).empty()) << m.Name;
        EXPECT_NE(plain.WallReport.find(PathToUtf8("壁量のチェック")), std::string::npos) << plain.WallReport;
        EXPECT_EQ(plain.AllowableReport.find("not written"), std::string::npos) << plain.AllowableReport;
        for (TChange change : {TChange::SavedAgain, TChange::Reversed, TChange::Moved}) {
            const char* name = change == TChange::SavedAgain ? "saved again"
                               : change == TChange::Reversed ? "plan records reversed"
                                                             : "moved by (123,456.7, -98,765.4)";
            SCOPED_TRACE(name);
            const TOutputs other = Run(House, change);
            if (!other.NotMoved.empty())
                GTEST_SKIP() << "the house holds records this test cannot move:" << other.NotMoved;
            EXPECT_EQ(other.Unexpected, std::vector<std::string>{});
            TDivergence d;
            d.Rows("joints", plain.Joints, other.Joints);
            d.Rows("N values", plain.NValues, other.NValues);
            d.Rows("tensions", plain.Tensions, other.Tensions);
            d.Rows("wall-quantity figures", plain.WallFigures, other.WallFigures);
            d.Rows("allowable figures", plain.AllowableFigures, other.AllowableFigures);
            d.Rows("warnings", plain.Warnings, other.Warnings);
            d.Rows("tally CSV", plain.Tally, other.Tally, true);
            for (const TMaker& m : cMakers)
                d.Rows("NC " + std::to_string(m.Kind), plain.Nc.at(m.Kind), other.Nc.at(m.Kind), true);
            d.Text("壁量計算書", plain.WallReport, other.WallReport);
            d.Text("構造計算書", plain.AllowableReport, other.AllowableReport);
            const std::vector<std::string>& known = change == TChange::SavedAgain ? Known.SavedAgain
                                                    : change == TChange::Reversed ? Known.Reversed
                                                                                  : Known.Moved;
            EXPECT_EQ(d.Outputs, known) << d.Details;
            // The known ones, for whoever mends them.
            if (!d.Details.empty()) std::cout << House << ", " << name << ":\n" << d.Details;
        }
    }
};

class SameHouseBox : public SameHouse {};
class SameHouseGrid : public SameHouse {};
// The projected areas off the grid, as a suite of its own beside the houses' runs.
class SameHouseOffItsGrid : public SameHouse {};
// Every menu command undone, a suite a house of its own.
class SameHouseUndone : public SameHouse {};
class SameHouseBoxUndone : public SameHouse {};
class SameHouseGridUndone : public SameHouse {};

}  // namespace

// Known divergences, each left to the part of the program it lies in (the
// allowable-stress route, which runs here once its calculation page is
// filled):
//  - plan records reversed: the 構造計算書 numbers its rooms (居間, 子供室)
//    and the members its load rows name (柱(4) or 柱(10)) by their records.
// Mended, and so no longer listed: the sample moved changed its required
// tensions in their hundredths of a newton (-15822.640 against -15822.620),
// as the cells of a load area lying over one place of a beam made one load
// there or several, each rounded, by the last bits of their positions; the
// tally's rows of one name took the
// place of whichever member came first in the file, and a joist 123 m from
// the origin came out 1e-9 mm longer and tallied as a row of its own; the
// NC kinds numbered members of one name and the joints along a member in
// record order; the wall facings of both reports were listed in record
// order; the centres of rigidity were kept to the millimetre from the
// plan's origin and printed from it, so the eccentricity of the same house
// came out 0.0003-0.0004 far out; kind 5 wrote a post's offset as -0.0;
// warning 264 named the storey of whichever member read the empty table
// first (2 or 3); a beam's loads from partners met at one position (the
// rooms on either side, the ceiling below) were listed, and numbered W1,
// W2 … in the 構造計算書, in the file's order (its checks were the same).
TEST_F(SameHouse, TheSampleGivesTheSameOutputsSavedAgainReversedAndMoved) {
    ExpectTheSameHouse(kSample, {{}, {"構造計算書"}, {}});
}
TEST_F(SameHouseBox, TheBoxGivesTheSameOutputsSavedAgainReversedAndMoved) {
    ExpectTheSameHouse(kBox, {{}, {"構造計算書"}, {}});
}
TEST_F(SameHouseGrid, TheGridHouseGivesTheSameOutputsSavedAgainReversedAndMoved) {
    ExpectTheSameHouse(kGrid, {{}, {"構造計算書"}, {}});
}

// A house drawn off its grid is the same house: its projected areas are
// those of the house on its grid, for the three houses. The box's storey 2
// from the south, by hand: above FL 3350 + 1350 = 4700 mm up to the beam
// tops at 6250 mm, over the 7280 mm beams and half a 105 mm post past each
// end: 7.385 x 1.55 = 11.44675 m2.
TEST_F(SameHouseOffItsGrid, AHouseOffItsGridHasTheSameProjectedAreas) {
    for (const char* house : {kBox, kGrid, kSample}) {
        SCOPED_TRACE(house);
        const std::vector<double> on = ProjectedAreas(house, 0, 0, true);
        ASSERT_FALSE(on.empty());
        if (std::string(house) == kBox) {
            EXPECT_NEAR(on.at(2), 11.44675, 1e-4);
        }
        struct TCase {
            double Dx, Dy;  // mm
            bool Grid;
        } cases[] = {{1000, 0, false}, {123456.7, -98765.4, false}, {1000000, 1000000, false}, {1000, 0, true},
                     {1000000, 1000000, true}};
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.Dx) + "," + std::to_string(c.Dy) + (c.Grid ? " with its grid" : ""));
            const std::vector<double> off = ProjectedAreas(house, c.Dx * 100, c.Dy * 100, c.Grid);
            if (off.empty() && std::string(house) == kSample) {
                std::cout << house << " holds records the move here cannot carry\n";
                break;
            }
            ASSERT_EQ(off.size(), on.size());
            // The figures are kept to 1e-6 m2; a kilometre out the last
            // digit may round the other way (grid carried or not).
            for (size_t i = 0; i < on.size(); ++i)
                EXPECT_NEAR(off[i], on[i], 1.5e-6) << "storey " << i / 2 + 1 << (i % 2 ? " Y" : " X");
        }
    }
}

// After 元に戻す every project file is as before the command: the results,
// the settings the command stored and the plan's own order of its section
// marks included.
TEST_F(SameHouseUndone, EveryMenuCommandOfTheSampleUndoneLeavesItsFiles) {
    EXPECT_EQ(EveryCommandUndone(kSample), std::vector<std::string>{});
}
TEST_F(SameHouseBoxUndone, EveryMenuCommandOfTheBoxUndoneLeavesItsFiles) {
    EXPECT_EQ(EveryCommandUndone(kBox), std::vector<std::string>{});
}
TEST_F(SameHouseGridUndone, EveryMenuCommandOfTheGridHouseUndoneLeavesItsFiles) {
    EXPECT_EQ(EveryCommandUndone(kGrid), std::vector<std::string>{});
}

}  // namespace same_house_test
