// 元に戻す at the window, on the shipped sample opened from the project list:
//   - a step whose undo slot was damaged in the temporary folder (its
//     results image cut, a NaN member width or a NaN coordinate in its
//     model) is refused with a message naming what is damaged, never the
//     project's Keisan.dat; the program goes on with the model, the results
//     and every project file as before, and undo works again once the slot
//     is whole;
//   - a slot not whole (its counter file emptied or cut, one of its files
//     removed, an identifier of 2147483647 in its model) is refused the
//     same way, and the next command and 上書保存 give no identifier twice;
//     the temporary folder removed, 元に戻す says so, keeps everything and
//     starts the history again from there;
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
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bench/bench_settings.h"
#include "calc/driver/keisan_driver.h"
#include "calc/results/main/keisan_generation.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/settings/feature_switches.h"
#include "editor/commands/editor_project.h"
#include "editor/plan/undo_result_parts.h"
#include "editor/plan/undo_snapshots.h"
#include "editor/ui/plan_editor_window.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "platform/ui/qt_text.h"
#include "project/ui/project_list_window.h"
#include "tests/support/allowable_route.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/folder_tree.h"
#include "tests/support/houses/grid_house_runs.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/menu_command.h"
#include "tests/support/project_list_choice.h"
#include "tests/support/started_window.h"
#include "tests/support/test_results.h"
#include "tests/support/when_shown.h"
#include "tests/support/window_menu.h"
#include "tests/support/progress_answer.h"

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
        if (!qobject_cast<QDialog*>(W) || !W->isModal() || LetProgressRun(W)) return false;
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
    // The results as the undo steps keep them: their flags and every member.
    static std::string ResultsNow(const TKeisanMain& R) {
        std::string r = ResultFlagsImage(R);
        for (int s = 1; s <= cKeisanMemberCount; ++s) r += R.SaveSectionToBytes(s);
        return r;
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

// The shared images of the results' members.
std::vector<std::string> ResultImages(const std::string& Folder) {
    std::vector<std::string> images;
    for (const std::string& f : FilesOf(Folder, "~QMTHOUSE_PLANG", ".TMP"))
        if (f.find("_Keisan") != std::string::npos && f.find("_KeisanFlags") == std::string::npos) images.push_back(f);
    return images;
}

// The identifiers a table holds twice, as "table id".
template <class Tab>
void AddRepeatedIds(const char* Name, const Tab& T, std::vector<std::string>& Repeated) {
    std::set<int32_t> seen;
    for (int32_t i = 1; i <= T.Count(); ++i) {
        const int32_t id = T[i].ID;  // of a packed record
        if (!seen.insert(id).second) Repeated.push_back(std::string(Name) + " " + std::to_string(id));
    }
}
std::vector<std::string> RepeatedIds(const BuildingModel& M) {
    std::vector<std::string> repeated;
    AddRepeatedIds("columns", M.Columns, repeated);
    AddRepeatedIds("beams", M.Beams, repeated);
    AddRepeatedIds("sills", M.Sills, repeated);
    AddRepeatedIds("walls", M.Walls, repeated);
    AddRepeatedIds("perimeters", M.Perimeters, repeated);
    return repeated;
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
    // The members the calculation changed have an image of each state.
    const std::vector<std::string> images = ResultImages(folder);
    ASSERT_GE(images.size(), 2u);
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

// A slot missing a file or holding counters or identifiers it was not
// written with is refused whole: nothing of it is taken, and the counters
// stay those of now, so the beams 梁[自動] adds next and the file 上書保存
// writes hold no identifier twice.
TEST_F(UndoSlot, AnIncompleteSlotIsRefusedAndNoIdentifierIsGivenTwice) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TAnswers answers;
    ASSERT_TRUE(Open(window));
    Calculate(window);
    ASSERT_NE(window.Core().Results().Calculated, 0);
    TUndoSnapshots& undo = window.Project().Undo();
    ASSERT_TRUE(undo.CanUndo());
    const std::string folder = undo.Folder();
    const int32_t at = undo.Position();
    const int32_t before = at == 0 ? undo.Depth() : at - 1;
    ASSERT_GT(Model().Columns.Count(), 0);

    const std::map<std::string, std::string> files = FolderTree(gDataDir);
    const std::string model = ModelNow();
    const std::string results = window.Core().Results().SaveToBytes();
    const int32_t beamCounter = Model().FixID.GetCounter(kKindBeam);
    const auto slotFile = [&](const char* Suffix) { return UndoSnapshotFile(folder, before, Suffix); };
    // Every file the undo back to the slot reads, kept to mend it.
    std::map<std::string, std::string> kept;
    for (const char* suffix : {".TMP", "_Stream.TMP", "_Nktn.TMP", "_FixID.TMP", "_KeisanFlags.TMP"})
        kept[slotFile(suffix)] = LoadFileBytes(slotFile(suffix));
    for (const std::string& f : ResultImages(folder)) kept[f] = LoadFileBytes(f);
    const std::string counters = kept[slotFile("_FixID.TMP")];
    ASSERT_GT(counters.size(), 20u);
    // An image of the slot's results that the calculation made another
    // one of: of a member with two images, the older (lower number). The
    // run's own images wait in memory until needed, so the images on disk
    // are those of the slot before, each of a member the run cleared.
    std::map<std::string, std::map<long, std::string>> bySuffix;
    for (const std::string& f : ResultImages(folder)) {
        const std::string name = std::filesystem::path(f).filename().string();
        const size_t number = std::string("~QMTHOUSE_PLANG").size(), end = name.find('_', number);
        bySuffix[name.substr(end)][std::stol(name.substr(number, end - number))] = f;
    }
    std::string older;
    for (const auto& [suffix, images] : bySuffix)
        if (images.size() >= 2 && older.empty()) older = images.begin()->second;
    if (older.empty() && !bySuffix.empty()) older = bySuffix.begin()->second.begin()->second;
    ASSERT_FALSE(older.empty());

    struct TCase {
        std::string What;
        std::function<void()> Damage;
        std::string Named;
    };
    std::vector<TCase> cases = {
        {"counters emptied", [&] { SaveFileBytes(slotFile("_FixID.TMP"), ""); }, "識別番号が壊れています"},
        {"main file removed", [&] { std::filesystem::remove(PathToUtf8(slotFile(".TMP"))); },
         "図面が壊れています（" + ExtractFileName(slotFile(".TMP")) + " がありません）"},
        {"lists removed", [&] { std::filesystem::remove(PathToUtf8(slotFile("_Stream.TMP"))); }, "がありません"},
        {"soffits removed", [&] { std::filesystem::remove(PathToUtf8(slotFile("_Nktn.TMP"))); }, "がありません"},
        {"counters removed", [&] { std::filesystem::remove(PathToUtf8(slotFile("_FixID.TMP"))); },
         "識別番号が壊れています（" + ExtractFileName(slotFile("_FixID.TMP")) + " がありません）"},
        {"results' flags removed", [&] { std::filesystem::remove(PathToUtf8(slotFile("_KeisanFlags.TMP"))); },
         "計算結果の状態が壊れています"},
        {"a results image removed", [&] { std::filesystem::remove(older); }, "計算結果が壊れています"},
        {"column identifier 2147483647",
         [&] { SpoilSlotModel(folder, before, [](BuildingModel& M) { M.Columns[1].ID = 2147483647; }); },
         "柱の1件目の識別番号 2147483647"},
    };
    // Cut at a byte of each part of the file: the first line, a counter, the sum.
    for (const size_t cut : {size_t{1}, counters.size() / 2, counters.size() - 5})
        cases.push_back({"counters cut to " + std::to_string(cut) + " bytes",
                         [&, cut] { SaveFileBytes(slotFile("_FixID.TMP"), counters.substr(0, cut)); },
                         "識別番号が壊れています"});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        c.Damage();
        ScriptedDialogs().Reset();
        ASSERT_TRUE(Press(window.btnUndo));
        const std::string said = ScriptedDialogs().LastText();
        EXPECT_NE(said.find(c.Named), std::string::npos) << PathToUtf8(said);
        EXPECT_NE(said.find("元に戻せません。図面と計算結果は今のままです。"), std::string::npos) << PathToUtf8(said);
        EXPECT_EQ(ScriptedDialogs().Count(), 1);
        EXPECT_EQ(ModelNow(), model);
        EXPECT_EQ(window.Core().Results().SaveToBytes(), results);
        EXPECT_EQ(Model().FixID.GetCounter(kKindBeam), beamCounter);
        EXPECT_EQ(undo.Position(), at);
        EXPECT_TRUE(window.btnUndo->isEnabled());
        EXPECT_EQ(FolderTree(gDataDir), files);
        for (const auto& [f, b] : kept) SaveFileBytes(f, b);
    }

    // The counters of now number the beams 梁[自動] lays again past every
    // identifier held; the file written holds each identifier once, and so
    // does the project opened again.
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    ChooseMenuEntry(window, "自動配置", "梁[自動]");
    EXPECT_EQ(RepeatedIds(Model()), std::vector<std::string>{});
    int32_t highest = 0;
    for (int32_t i = 1; i <= Model().Beams.Count(); ++i) highest = std::max<int32_t>(highest, int32_t{Model().Beams[i].ID});
    EXPECT_GE(Model().FixID.GetCounter(kKindBeam), highest);
    ChooseMenuEntry(window, "ファイル", "上書保存");
    ScriptedDialogs().SetDefaultAnswer(mrNone);
    ASSERT_TRUE(Open(window));
    EXPECT_GT(Model().Beams.Count(), 0);
    EXPECT_EQ(RepeatedIds(Model()), std::vector<std::string>{});
    EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
}

// The temporary folder removed under the program: 元に戻す says so and keeps
// the plan and the results; the folder is made again and the history starts
// from there, so the next change can be undone.
TEST_F(UndoSlot, TheTemporaryFolderRemovedIsSaidAndMadeAgain) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TAnswers answers;
    ASSERT_TRUE(Open(window));
    Calculate(window);
    TUndoSnapshots& undo = window.Project().Undo();
    ASSERT_TRUE(undo.CanUndo());
    const std::string folder = undo.Folder();
    const std::string model = ModelNow();
    const std::string results = window.Core().Results().SaveToBytes();
    std::filesystem::remove_all(PathToUtf8(folder));
    ASSERT_FALSE(DirectoryExists(folder));

    ScriptedDialogs().Reset();
    ASSERT_TRUE(Press(window.btnUndo));
    const std::string said = ScriptedDialogs().LastText();
    EXPECT_NE(said.find("元に戻すデータのフォルダがありません"), std::string::npos) << PathToUtf8(said);
    EXPECT_NE(said.find("作り直しました"), std::string::npos) << PathToUtf8(said);
    EXPECT_NE(said.find("元に戻せません。図面と計算結果は今のままです。"), std::string::npos) << PathToUtf8(said);
    EXPECT_EQ(ModelNow(), model);
    EXPECT_EQ(window.Core().Results().SaveToBytes(), results);
    EXPECT_TRUE(DirectoryExists(folder));
    EXPECT_FALSE(window.btnUndo->isEnabled());

    // The next change (the calculation again, dated anew) is a step again,
    // undone to the state of now.
    Calculate(window);
    ASSERT_NE(window.Core().Results().SaveToBytes(), results);
    ScriptedDialogs().Reset();
    ASSERT_TRUE(Press(window.btnUndo));
    EXPECT_EQ(ScriptedDialogs().Count(), 0) << PathToUtf8(ScriptedDialogs().LastText());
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

// The calculation's step keeps the results it made in memory until they
// are needed: the step after it, each 元に戻す and やり直し across it, a
// second run and a save right after the run give every state whole. A
// state is the model as a step holds it and the results' flags and the
// file image of each of their members (the key of the plan a save stamps
// is made again at every save).
TEST_F(UndoSlot, TheCalculationsStepGivesBackEveryStateWhole) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TAnswers answers;
    ASSERT_TRUE(Open(window));
    const TKeisanMain& results = window.Core().Results();
    using TState = std::pair<std::string, std::string>;
    const auto now = [&results] { return TState{ModelNow(), ResultsNow(results)}; };
    const TState opened = now();
    Calculate(window);
    ASSERT_NE(results.Calculated, 0);
    const TState calculated = now();
    ASSERT_NE(calculated.second, opened.second);
    // A second run works the first run's results over (its date at least;
    // a 仕口[全自動] that changes no figure is no step): the first run's
    // images are written as they were before it.
    Calculate(window);
    const TState reset = now();
    ASSERT_NE(reset.second, calculated.second);

    ScriptedDialogs().Reset();
    ASSERT_TRUE(Press(window.btnUndo));
    EXPECT_TRUE(now() == calculated) << "元に戻す: the run's results";
    ASSERT_TRUE(Press(window.btnUndo));
    EXPECT_TRUE(now() == opened) << "元に戻す: the results the open read";
    ASSERT_TRUE(Press(window.btnRedo));
    EXPECT_TRUE(now() == calculated) << "やり直し: the run's results";
    ASSERT_TRUE(Press(window.btnRedo));
    EXPECT_TRUE(now() == reset) << "やり直し: the second run's results";
    EXPECT_EQ(ScriptedDialogs().Count(), 0) << PathToUtf8(ScriptedDialogs().LastText());

    // Twice in a row: the second run clears the first's results, which its
    // step needs again.
    Calculate(window);
    const TState first = now();
    Calculate(window);
    ASSERT_NE(now().second, first.second);  // the date of the run at least
    ASSERT_TRUE(Press(window.btnUndo));
    EXPECT_TRUE(now() == first) << "元に戻す of the second run";
    ASSERT_TRUE(Press(window.btnRedo));

    // Saved right after the run: the file holds the results in hand, and
    // the history restarted there gives them back after a change.
    Calculate(window);
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    ChooseMenuEntry(window, "ファイル", "上書保存");
    EXPECT_FALSE(window.Core().Modified());
    const TState saved = now();
    EXPECT_EQ(LoadFileBytes(IncludeTrailingPathDelimiter(gDataDir) + cKeisanFileName), results.SaveToBytes());
    Calculate(window);
    ASSERT_NE(now().second, saved.second);
    ASSERT_TRUE(Press(window.btnUndo));
    EXPECT_TRUE(now() == saved) << "元に戻す after the save";
    EXPECT_FALSE(window.btnUndo->isEnabled());
    window.Core().SetModified(false);
    EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
}

// 構造計算[計算] again when the images the last step keeps of the results
// cannot be written (the disk full): refused before anything changes, the
// plan, the results and the warning list as they were, and no step of its
// own; once there is room, 元に戻す and やり直し give both states whole.
TEST_F(UndoSlot, ACalculationWhoseUndoImagesCannotBeWrittenChangesNothing) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TAnswers answers;
    ASSERT_TRUE(Open(window));
    const TKeisanMain& results = window.Core().Results();
    const TList_KeisanWarning& warnings = window.Core().Warnings();
    const auto now = [&] {
        std::string r;
        for (int32_t i = 0; i < warnings.Count(); ++i) {
            const TKeisanWarning& w = *warnings.GetItem(i);
            r += std::to_string(w.Code) + " " + std::to_string(w.ElementId) + " " + std::to_string(w.LocateId) + " " +
                 std::to_string(w.Storey) + " " + w.Prefix + " " + w.Detail + " " + std::to_string(w.Highlight) + "\n";
        }
        return std::tuple{ModelNow(), ResultsNow(results), r};
    };
    // The heaviest roof and the highest seismic grade on the calculation
    // page: the sample's walls fall short, and the run's list says so.
    FillCalculationPage(cCalcKindWall, [](TCalcPageModel& P) {
        P.RoofType.ItemIndex = static_cast<int>(P.RoofType.Items.size()) - 1;
        if (P.TouKyuSin.Visible) P.TouKyuSin.ItemIndex = static_cast<int>(P.TouKyuSin.Items.size()) - 1;
    });
    const auto opened = now();
    Calculate(window);
    ASSERT_NE(results.Calculated, 0);
    ASSERT_GT(warnings.Count(), 0) << "the sample's run warns: the list has something to lose";
    const auto calculated = now();
    ASSERT_FALSE(std::get<1>(calculated) == std::get<1>(opened));
    {
        // Room for a part file's header and no member of the sample's results.
        const TFileSizeLimit full(64);
        Calculate(window);
    }
    EXPECT_EQ(ScriptedDialogs().Count(), 1);
    EXPECT_NE(ScriptedDialogs().LastText().find("元に戻すデータを書き込めません"), std::string::npos)
        << PathToUtf8(ScriptedDialogs().LastText());
    EXPECT_TRUE(now() == calculated) << "the refused run changed the plan, the results or the warnings";

    // The warnings are the last run's: no step gives them back.
    const auto planAndResults = [&now] {
        const auto state = now();
        return std::pair{std::get<0>(state), std::get<1>(state)};
    };
    ScriptedDialogs().Reset();
    ASSERT_TRUE(Press(window.btnUndo));
    EXPECT_TRUE(planAndResults() == std::pair(std::get<0>(opened), std::get<1>(opened))) << "元に戻す: as opened";
    EXPECT_FALSE(window.btnUndo->isEnabled()) << "the refused run made no step";
    ASSERT_TRUE(Press(window.btnRedo));
    EXPECT_TRUE(planAndResults() == std::pair(std::get<0>(calculated), std::get<1>(calculated)))
        << "やり直し: the run's";
    EXPECT_EQ(ScriptedDialogs().Count(), 0) << PathToUtf8(ScriptedDialogs().LastText());
    window.Core().SetModified(false);
    EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
}

// The joint re-check of current results works over the members it marks
// and no other: every member whose number stayed holds the image it had,
// on both routes, so that an undo step may share it.
TEST(UndoSlotResultMembers, TheJointReCheckChangesOnlyTheMembersItMarks) {
    TGridHouseProgram program;
    const std::string sFile = gIniSFile;
    const struct {
        uint8_t Kind;
        std::vector<int> Marked;  // 柱脚柱頭接合部, 横架材端部接合部, 土台情報; Ｎ値計算
    } routes[] = {{cCalcKindAllowable, {22, 25, 26}}, {cCalcKindWall, {34}}};
    for (const auto& route : routes) {
        SCOPED_TRACE(int(route.Kind));
        TGridHouseProject h(7, 5);
        CopySampleProjectSettings(h.Folder.Path());
        SetOpenProjectIniSFileForTest(h.Folder.Path() + "/仕口設定.ini");
        WriteRouteSettings(h.Folder.Path(), route.Kind);
        h.House.M->CalcKind = route.Kind;  // as the editor takes it from the settings
        ASSERT_TRUE(RunStructuralCalculation(Model(), &h.House.Root, &h.House.Warnings));
        const TKeisanMain& r = h.House.Root;
        std::vector<std::string> images(cKeisanMemberCount + 1);
        std::vector<uint64_t> numbers(cKeisanMemberCount + 1);
        for (int s = 1; s <= cKeisanMemberCount; ++s)
            images[size_t(s)] = r.SaveSectionToBytes(s), numbers[size_t(s)] = ResultSectionGeneration(r, s);
        ResetGridHouseJoints(h);
        std::vector<int> marked;
        for (int s = 1; s <= cKeisanMemberCount; ++s) {
            if (ResultSectionGeneration(r, s) != numbers[size_t(s)]) marked.push_back(s);
            else EXPECT_EQ(r.SaveSectionToBytes(s), images[size_t(s)]) << "member " << s << " changed unmarked";
        }
        EXPECT_EQ(marked, route.Marked);
    }
    SetOpenProjectIniSFileForTest(sFile);
}

}  // namespace

}  // namespace undo_slot_test
