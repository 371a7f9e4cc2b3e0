// 元に戻す at the window, on the shipped sample opened from the project list:
//   - a step whose undo slot was damaged in the temporary folder (its
//     results image cut, a NaN member width or a NaN coordinate in its
//     model) is refused with a message naming what is damaged, never the
//     project's Keisan.dat; the program goes on with the model, the results
//     and every project file as before, and undo works again once the slot
//     is whole;
//   - 梁[自動] after 構造計算[計算] leaves the results needing the
//     calculation again: 壁量計算書出力 is greyed and asks for 構造計算[計算];
//     元に戻す gives the current results back with the plan.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/settings/feature_switches.h"
#include "editor/commands/editor_project.h"
#include "editor/plan/undo_snapshots.h"
#include "editor/ui/plan_editor_window.h"
#include "model/tables/building_model.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "platform/ui/qt_text.h"
#include "project/ui/project_list_window.h"
#include "tests/support/folder_tree.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/menu_command.h"
#include "tests/support/project_list_choice.h"
#include "tests/support/started_window.h"
#include "tests/support/test_results.h"
#include "tests/support/when_shown.h"
#include "tests/support/window_menu.h"

namespace undo_slot_test {

namespace {

constexpr const char* kSample = "サンプル住宅";

// The windows the commands open, answered as a user does: the project list
// with the sample chosen, the parameter panel confirmed as it offers; any
// other closed and counted.
class TAnswers {
public:
    TAnswers() : fShown([this](QWidget* W) { return Answer(W); }) {}
    std::vector<std::string> Unexpected;

private:
    bool Answer(QWidget* W) {
        if (!qobject_cast<QDialog*>(W) || !W->isModal() || qobject_cast<QProgressDialog*>(W)) return false;
        if (auto* list = dynamic_cast<TPF100*>(W)) {
            ChooseInProjectList(list, kSample);
            return true;
        }
        if (W->objectName() == QStringLiteral("PF301")) {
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
    TWhenShown fShown;
};

class UndoSlot : public ::testing::Test {
protected:
    TKeptProgramGlobals fKeptGlobals;
    QTemporaryDir fDir;

    void SetUp() override {
        ASSERT_TRUE(fDir.isValid());
        const std::string app = FromQString(fDir.path()) + "/";
        ASSERT_TRUE(CopyFolderTree(std::string(NUPERAKU_SOURCE_DIR) + "/data/program", app));
        InitProgramGlobals(app, {});
        InitDataPath();
        for (std::string* s : {&gDataTmp, &gTmpPath}) s->clear();
        ClearOpenProjectNamesForTest();
        TestResults().Clear();
        ScriptedDialogs().Reset();
    }
    void TearDown() override {
        ScriptedDialogs().Reset();
        for (std::string* s : {&gDataTmp, &gTmpPath}) s->clear();
        ClearOpenProjectNamesForTest();
        TestResults().Clear();
    }

    static bool Open(TPF900& Window) {
        QAction* open = MenuAction(Window, {QStringLiteral("ファイル"), QStringLiteral("開く")});
        if (!open || !open->isEnabled()) return false;
        open->trigger();
        TakePostedCommands();
        return gDataDir == gDataPath + kSample;
    }
    // 構造計算[計算], the column hardware it offers declined.
    static void Calculate(TPF900& Window) {
        ScriptedDialogs().Reset();
        ChooseMenuEntry(Window, "図面・計算", "構造計算[計算]");
    }
    static bool Press(QToolButton* Button) {
        if (!Button || !Button->isEnabled()) return false;
        Button->click();
        TakePostedCommands();
        return true;
    }
    // The model as an undo step holds it, and the results' file image.
    static std::string ModelNow() {
        return UndoMainImage(Model(), {}) + UndoStreamImage(Model()) + UndoSoffitImage(Model());
    }
};

std::vector<std::string> FilesOf(const std::string& Folder, const std::string& Prefix, const std::string& Suffix) {
    std::vector<std::string> files;
    for (const auto& f : std::filesystem::directory_iterator(PathToUtf8(Folder))) {
        const std::string name = f.path().filename().string();
        if (name.rfind(Prefix, 0) == 0 && name.size() >= Suffix.size() &&
            name.compare(name.size() - Suffix.size(), Suffix.size(), Suffix) == 0)
            files.push_back(f.path().string());
    }
    return files;
}

// The main file of Slot with one value of its model spoilt, written back
// as the program writes it.
void SpoilSlotModel(const std::string& Folder, int32_t Slot, const std::function<void(BuildingModel&)>& Spoil) {
    const std::string file = UndoSnapshotFile(Folder, Slot, ".TMP");
    BuildingModel m;
    TUndoEditorState state;
    ReadUndoMainImage(LoadFileBytes(file), m, state);
    Spoil(m);
    SaveFileBytes(file, UndoMainImage(m, state));
}

TEST_F(UndoSlot, ADamagedSlotIsRefusedAndTheProgramGoesOn) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TAnswers answers;
    ASSERT_TRUE(Open(window));
    // The calculation is a step: the slot before it holds the results of
    // the load, another image than now.
    Calculate(window);
    ASSERT_NE(window.Core().Results().Calculated, 0);
    TUndoSnapshots& undo = window.Project().Undo();
    ASSERT_TRUE(undo.CanUndo());
    const std::string folder = undo.Folder();
    const int32_t at = undo.Position();
    const int32_t before = at == 0 ? undo.Depth() : at - 1;
    ASSERT_GT(Model().Columns.Count(), 0);
    ASSERT_GT(Model().Beams.Count(), 0);

    const std::map<std::string, std::string> files = FolderTree(gDataDir);
    const std::string model = ModelNow();
    const std::string results = window.Core().Results().SaveToBytes();
    const std::string mainFile = UndoSnapshotFile(folder, before, ".TMP");
    const std::string mainBytes = LoadFileBytes(mainFile);
    const std::vector<std::string> images = FilesOf(folder, "~QMTHOUSE_PLANG", "_Keisan.TMP");
    ASSERT_EQ(images.size(), 2u);
    std::map<std::string, std::string> imageBytes;
    for (const std::string& f : images) imageBytes[f] = LoadFileBytes(f);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct TCase {
        const char* What;
        std::function<void()> Damage;
        const char* Named;
    };
    const TCase cases[] = {
        {"results image cut",
         [&] {
             for (const std::string& f : images)
                 std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
         },
         "計算結果"},
        {"NaN column width",
         [&] { SpoilSlotModel(folder, before, [&](BuildingModel& M) { M.Columns[1].Width = nan; }); }, "柱の1件目"},
        {"NaN beam coordinate",
         [&] { SpoilSlotModel(folder, before, [&](BuildingModel& M) { M.Beams[1].Line.P1.Y = nan; }); },
         "梁の1件目"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        c.Damage();
        ScriptedDialogs().Reset();
        ASSERT_TRUE(Press(window.btnUndo));
        const std::string said = ScriptedDialogs().LastText();
        EXPECT_NE(said.find(c.Named), std::string::npos) << PathToUtf8(said);
        EXPECT_NE(said.find("元に戻せません"), std::string::npos) << PathToUtf8(said);
        EXPECT_EQ(said.find("Keisan.dat"), std::string::npos) << PathToUtf8(said);
        EXPECT_EQ(ScriptedDialogs().Count(), 1);
        // Nothing of the slot was taken: the model, the results, the
        // history and every project file as before.
        EXPECT_EQ(ModelNow(), model);
        EXPECT_EQ(window.Core().Results().SaveToBytes(), results);
        EXPECT_EQ(undo.Position(), at);
        EXPECT_TRUE(window.btnUndo->isEnabled());
        EXPECT_EQ(FolderTree(gDataDir), files);
        // The slot mended.
        SaveFileBytes(mainFile, mainBytes);
        for (const auto& [f, b] : imageBytes) SaveFileBytes(f, b);
    }
    // The program goes on: the whole slot is undone and redone.
    ScriptedDialogs().Reset();
    ASSERT_TRUE(Press(window.btnUndo));
    EXPECT_EQ(ScriptedDialogs().Count(), 0) << PathToUtf8(ScriptedDialogs().LastText());
    EXPECT_NE(undo.Position(), at);
    EXPECT_NE(window.Core().Results().SaveToBytes(), results);
    ASSERT_TRUE(Press(window.btnRedo));
    EXPECT_EQ(ModelNow(), model);
    EXPECT_EQ(window.Core().Results().SaveToBytes(), results);
    EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
}

// 梁[自動] changes the plan: the results of the calculation before it no
// longer hold, and the report they would make is not offered as current.
TEST_F(UndoSlot, AutomaticBeamsAskForTheCalculationAgain) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TAnswers answers;
    ASSERT_TRUE(Open(window));
    Calculate(window);
    const TKeisanMain& results = window.Core().Results();
    ASSERT_NE(results.Calculated, 0);
    ASSERT_EQ(results.NeedsRecalc, 0);
    QAction* report = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("壁量計算書出力")});
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(report->isEnabled());
    const std::string model = ModelNow();

    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    ChooseMenuEntry(window, "自動配置", "梁[自動]");
    EXPECT_NE(results.NeedsRecalc, 0);
    EXPECT_FALSE(report->isEnabled());
    EXPECT_NE(FromQString(report->statusTip()).find("構造計算[計算] をやり直してください"), std::string::npos)
        << FromQString(report->statusTip());

    // Undone, the plan and its current results come back; redone, stale again.
    ASSERT_TRUE(Press(window.btnUndo));
    EXPECT_EQ(ModelNow(), model);
    EXPECT_EQ(results.NeedsRecalc, 0);
    EXPECT_TRUE(report->isEnabled());
    ASSERT_TRUE(Press(window.btnRedo));
    EXPECT_NE(results.NeedsRecalc, 0);
    EXPECT_FALSE(report->isEnabled());
    // Calculated again: offered again.
    ScriptedDialogs().SetDefaultAnswer(mrNone);
    Calculate(window);
    EXPECT_EQ(results.NeedsRecalc, 0);
    EXPECT_TRUE(report->isEnabled());
    EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
}

}  // namespace

}  // namespace undo_slot_test
