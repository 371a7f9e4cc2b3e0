// The menus keep their place: an entry that is not available is greyed
// where it stands, never removed, and says why on the status line. The
// shipped sample opened with its project settings (DataWork.ini) cut off
// half way shows every entry of 設定 in the order it has without a
// project; and on the sample as shipped 名前を付けて保存 stays available
// right after 上書保存.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>

#include <functional>
#include <string>
#include <vector>

#include "core/paths/program_paths.h"
#include "editor/commands/editor_project.h"
#include "editor/plan/plan_editor_core.h"
#include "editor/ui/plan_editor_window.h"
#include "platform/files.h"
#include "platform/ui/qt_text.h"
#include "project/ui/project_list_window.h"
#include "tests/support/declining_user.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/project_list_choice.h"
#include "tests/support/shipped_program_copy.h"
#include "tests/support/started_window.h"
#include "tests/support/settled.h"
#include "tests/support/when_shown.h"
#include "tests/support/window_menu.h"
#include "tests/support/progress_answer.h"

namespace menu_place_test {

namespace {

constexpr const char* kSample = "サンプル住宅";

std::string Utf8(const QString& S) { return S.toStdString(); }

// One entry of a menu as the user sees it.
struct TEntry {
    QString Caption;
    bool Enabled;
    QString Why;
    bool operator==(const TEntry&) const = default;
};

// The entries of a menu bar menu shown in their order (separators left out).
std::vector<TEntry> EntriesOf(TPF900& Window, const QString& Menu) {
    std::vector<TEntry> out;
    QAction* top = MenuAction(Window, {Menu});
    if (!top || !top->menu()) return out;
    for (QAction* a : top->menu()->actions())
        if (a->isVisible() && !a->isSeparator()) out.push_back({a->text(), a->isEnabled(), a->statusTip()});
    return out;
}

std::vector<QString> CaptionsOf(const std::vector<TEntry>& Entries) {
    std::vector<QString> out;
    for (const TEntry& e : Entries) out.push_back(e.Caption);
    return out;
}

// The user who opens the sample from the project list and reads every
// message with its one button (OK) or its cancel, but for a question that
// holds Agree, answered with its yes; Said holds the texts.
void Play(const std::function<void()>& Do, std::vector<QString>& Said, const QString& Agree = {}) {
    // Each window answered when it opens, from its own exec() loop.
    const TWhenShown answer([&](QWidget* top) {
        if (!top->isModal() || LetProgressRun(top)) return false;
        if (auto* list = dynamic_cast<TPF100*>(top)) {
            ChooseInProjectList(list, kSample);
            return true;
        }
        if (auto* box = qobject_cast<QMessageBox*>(top)) {
            Said.push_back(box->text());
            if (!Agree.isEmpty() && box->text().contains(Agree))
                for (QAbstractButton* b : box->buttons())
                    if (box->buttonRole(b) == QMessageBox::YesRole || box->buttonRole(b) == QMessageBox::AcceptRole) {
                        b->click();
                        return true;
                    }
        }
        if (QAbstractButton* cancel = CancelButtonOf(top)) cancel->click();
        else ADD_FAILURE() << "no way out of " << Utf8(DescribeWindow(top, 200));
        return true;
    });
    Do();
    EXPECT_TRUE(Settled()) << "the command did not end";
}

void Choose(TPF900& Window, const std::vector<QString>& Path, std::vector<QString>& Said, const QString& Agree = {}) {
    QAction* a = MenuAction(Window, Path);
    ASSERT_NE(a, nullptr) << Utf8(Path.back());
    ASSERT_TRUE(a->isEnabled()) << Utf8(Path.back()) << " is greyed";
    Play([a] { a->trigger(); }, Said, Agree);
}

class MenuPlace : public ::testing::Test {
protected:
    TKeptProgramGlobals fKeptGlobals;
    TShippedProgramCopy fProgram;
    void SetUp() override { ASSERT_TRUE(fProgram.Make()); }
};

// Without a project every entry of 設定 that needs one is greyed and says
// so. The sample opened with DataWork.ini cut in half (its metal maker lost,
// so 仕口設定 has no hardware to offer) shows the same entries in the same
// places: 機械設定 is not dropped, 仕口設定 is greyed and names the way out
// (建物情報), and 建物情報 stays where a designer aims at it.
TEST_F(MenuPlace, ADamagedProjectKeepsEveryEntryOfTheSettingsMenuInItsPlace) {
    const std::string settings = gAppPath + "Data/" + kSample + "/DataWork.ini";
    const std::string bytes = LoadFileBytes(settings);
    ASSERT_FALSE(bytes.empty());
    SaveFileBytes(settings, bytes.substr(0, bytes.size() / 2));

    TStartedWindow started;
    TPF900& window = started.Window;
    const QString menu = QStringLiteral("設定");
    const std::vector<TEntry> closed = EntriesOf(window, menu);
    ASSERT_FALSE(closed.empty());
    for (const TEntry& e : closed) {
        if (!e.Enabled) {
            EXPECT_TRUE(e.Why.contains(QStringLiteral("物件が開かれていません"))) << Utf8(e.Caption);
        }
    }

    std::vector<QString> said;
    Choose(window, {QStringLiteral("ファイル"), QStringLiteral("開く")}, said);
    ASSERT_EQ(gDataDir, gAppPath + "Data/" + kSample);
    const std::vector<TEntry> open = EntriesOf(window, menu);
    EXPECT_EQ(CaptionsOf(open), CaptionsOf(closed));
    auto entry = [&open](const char* Caption) {
        for (const TEntry& e : open)
            if (e.Caption == ToQString(std::string(Caption))) return e;
        return TEntry{};
    };
    for (const char* present : {"機械設定", "仕口設定", "建物情報", "開口メーカー変更"})
        EXPECT_FALSE(entry(present).Caption.isEmpty()) << present << " is gone";
    const TEntry joints = entry("仕口設定");
    EXPECT_FALSE(joints.Enabled);
    EXPECT_TRUE(joints.Why.contains(QStringLiteral("建物情報"))) << Utf8(joints.Why);
    EXPECT_TRUE(entry("建物情報").Enabled);
    for (const TEntry& e : open) {
        if (!e.Enabled) {
            EXPECT_FALSE(e.Why.isEmpty()) << Utf8(e.Caption) << " is greyed without a word";
        }
    }
    window.Core().SetModified(false);
}

// On the sample as shipped: a change, 上書保存 from the menu, and then
// 名前を付けて保存 is still there to choose, while 上書保存 waits for the
// next change.
TEST_F(MenuPlace, SaveAsStaysAvailableAfterSaving) {
    TStartedWindow started;
    TPF900& window = started.Window;
    std::vector<QString> said;
    Choose(window, {QStringLiteral("ファイル"), QStringLiteral("開く")}, said);
    ASSERT_EQ(gDataDir, gAppPath + "Data/" + kSample);
    QAction* saveAs = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("名前を付けて保存")});
    QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
    ASSERT_TRUE(saveAs && save);
    EXPECT_TRUE(saveAs->isEnabled()) << "an open project, unchanged";

    window.cmbPaper->setCurrentIndex(window.cmbPaper->currentIndex() == 0 ? 1 : 0);
    QApplication::processEvents();
    ASSERT_TRUE(window.Core().Modified());
    ASSERT_TRUE(save->isEnabled());
    said.clear();
    Choose(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")}, said, QStringLiteral("保存しますか"));
    ASSERT_EQ(said.size(), 1u);
    EXPECT_FALSE(window.Core().Modified());
    EXPECT_TRUE(saveAs->isVisible());
    EXPECT_TRUE(saveAs->isEnabled()) << "greyed right after 上書保存";
    EXPECT_FALSE(save->isEnabled());
}

}  // namespace

}  // namespace menu_place_test
