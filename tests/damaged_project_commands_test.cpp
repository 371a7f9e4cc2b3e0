// The shipped sample with one of its files damaged as a designer's machine
// damages it (a copy cut off half way, a settings file cut in a text
// editor), opened from the project list, then every command that builds,
// places or writes output chosen from the menu. A command that reads what
// the load lost refuses at once, naming the file and the way out, and the
// project folder (its NC and tally output with it) stays byte for byte as
// it was; a command that does not read it runs. Every window is answered
// as a user who declines it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/paths/program_paths.h"
#include "editor/commands/editor_project.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "platform/files.h"
#include "platform/ui/qt_text.h"
#include "project/ui/project_list_window.h"
#include "tests/support/settled.h"
#include "tests/support/window_changes.h"
#include "tests/support/declining_user.h"
#include "tests/support/folder_tree.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/project_list_choice.h"
#include "tests/support/shipped_program_copy.h"
#include "tests/support/started_window.h"
#include "tests/support/window_menu.h"
#include "tests/support/progress_answer.h"
#include "tests/support/work_clock.h"

namespace damaged_project_commands_test {

namespace {

constexpr const char* kSample = "サンプル住宅";
// A command that has worked this long (processor time) has hung.
constexpr qint64 kStepMs = 90000;

std::string Utf8(const QString& S) { return S.toStdString(); }
QString Q(const char* Cp932) { return ToQString(std::string(Cp932)); }

// The commands, in the order of the marks below: menu, entry and the
// caption the refusal names the command by.
struct TCommand {
    const char* Menu;
    const char* Entry;
    const char* Caption;
    bool Greyed = false;  // the sample has nothing it works on
};
const TCommand kCommands[] = {
    {"出力", "NC出力", "NC出力"},
    {"図面・計算", "NCCheck", "NCCheck １部材"},  // its entry is "１部材" below
    {"出力", "集計", "集計"},
    {"出力", "集計(軸組)", "集計(軸組)"},
    {"出力", "集計(羽柄)", "集計(羽柄)"},
    {"出力", "集計(合板)", "集計(合板)"},
    {"出力", "加工エラー一覧", "加工エラー一覧"},
    {"図面・計算", "エラーチェック", "エラーチェック"},
    {"出力", "PDF出力", "PDF出力"},
    {"図面・計算", "構造計算[計算]", "構造計算[計算]"},
    {"図面・計算", "壁量計算書出力", "壁量計算書出力"},
    {"自動配置", "仕口[全自動]", "仕口[全自動]"},
    {"自動配置", "仕口[自動]", "仕口[自動]"},
    {"自動配置", "羽子板ﾎﾞﾙﾄ[自動]", "羽子板ﾎﾞﾙﾄ[自動]"},
    {"自動配置", "羽子板ﾎﾞﾙﾄ[自動(未配置のみ)]", "羽子板ﾎﾞﾙﾄ[自動(未配置のみ)]"},
    {"自動配置", "アンカー[自動]", "アンカー[自動]"},
    {"自動配置", "火打ち[座彫り自動]", "火打ち[座彫り自動]"},
    {"自動配置", "梁[自動]", "梁[自動]"},
    {"自動配置", "布基礎[自動]", "布基礎[自動]", true},  // no sills
    {"自動配置", "外周[自動割付]", "外周[自動割付]"},
    {"自動配置", "桁[自動生成]", "桁[自動生成]"},
    {"自動配置", "棟木[自動]", "棟木[自動]"},
    {"自動配置", "隅木[自動]", "隅木[自動]"},
    {"自動配置", "谷木[自動]", "谷木[自動]"},
    {"自動配置", "転止[自動]", "転止[自動]", true},  // no ridges
    {"自動配置", "柱段[自動]", "柱段[自動]"},
    {"自動配置", "立面図[全生成]", "立面図[全生成]"},
    {"自動配置", "立面図(面材)[全生成]", "立面図(面材)[全生成]"},
    {"自動配置", "立面図(断熱)[全生成]", "立面図(断熱)[全生成]"},
    {"自動配置", "軒裏天井[再生成]", "軒裏天井[再生成]"},
    {"自動配置", "割付番号[自動]", "割付番号[自動]"},
    {"自動配置", "笠木[自動]", "笠木[自動]"},
};
constexpr size_t kCommandCount = std::size(kCommands);

// The menu action of a command.
QAction* ActionOf(TPF900& W, const TCommand& C) {
    if (std::string(C.Entry) == "NCCheck") return MenuAction(W, {Q(C.Menu), Q(C.Entry), Q("１部材")});
    return MenuAction(W, {Q(C.Menu), Q(C.Entry)});
}

// The names of the files that differ between two trees.
std::string Changed(const std::map<std::string, std::string>& Before, const std::map<std::string, std::string>& After) {
    std::string names;
    for (const auto& [name, bytes] : After)
        if (!Before.count(name) || Before.at(name) != bytes) names += " " + name;
    for (const auto& entry : Before)
        if (!After.count(entry.first)) names += " gone " + entry.first;
    return names;
}

// A copy that stopped half way.
void CutInHalf(const std::string& Path) {
    const std::string bytes = LoadFileBytes(Path);
    SaveFileBytes(Path, bytes.substr(0, bytes.size() / 2));
}

// A settings file cut in a text editor in the middle of its keys: the line
// the cut runs through keeps its key without its value.
void CutAtAKey(const std::string& Path) {
    const std::string bytes = LoadFileBytes(Path);
    size_t at = bytes.find('=', bytes.size() / 2);
    ASSERT_NE(at, std::string::npos) << Path;
    SaveFileBytes(Path, bytes.substr(0, at));
}

// The user: the damaged project chosen in the project list, every message
// read and answered with its cancel (a plain message with its OK), every
// other window cancelled.
class TUser {
public:
    TUser() : fChanges([this] { Look(); }) {
        fHang.OnHang([](const std::string& Why) {
            QWidget* top = QApplication::activeModalWidget();
            ADD_FAILURE() << "the step " << Why << "; on top: " << Utf8(DescribeWindow(top, 200));
            if (auto* p = qobject_cast<QProgressDialog*>(top)) p->cancel();
            else if (auto* d = qobject_cast<QDialog*>(top)) d->done(QDialog::Rejected);
        });
    }
    std::vector<std::string> Messages;  // CP932, in order
    std::vector<std::string> Windows;   // the other windows, described

    void Play(TPF900& Window, const std::function<void()>& Do) {
        Messages.clear();
        Windows.clear();
        fAnswering.Clear();
        fChanges.Start();
        fHang.Start();
        Do();
        Settle(300);
        // An interactive command is left with Escape and a right click.
        PressEscapeOver(Window.pntBrd);
        Settle(3);
        RightClickOver(Window.pntBrd);
        Settle(30);
        fHang.Stop();
        fChanges.Stop();
        // Windows of their own (the error list) the user closes himself.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &Window && w->isVisible() && !w->isModal() && w->isWindow() && qobject_cast<QDialog*>(w)) w->close();
        QApplication::processEvents();
    }

    bool Said(const std::string& Part) const {
        for (const std::string& m : Messages)
            if (m.find(Part) != std::string::npos) return true;
        return false;
    }

private:
    // The command's end by its own steps (a popup open counts as a step).
    void Settle(qint64) {
        Settled(fHang.LeftMs(), [] { return QApplication::activePopupWidget() != nullptr; });
    }

    // From the event loop whenever a window is shown, hidden or made modal.
    void Look() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        QWidget* top = QApplication::activeModalWidget();
        if (!top || !top->isVisible() || LetProgressRun(top)) return;
        // A window whose answer still runs: the window it opened has closed.
        if (fAnswering.Has(top)) return;
        // One still up after its answer stays, and is answered again.
        const bool again = fStayed == top;
        QPointer<QWidget> w(top);
        if (auto* list = dynamic_cast<TPF100*>(top)) {
            // Chosen once: the choice is made from the list's own loop.
            if (fChosen != list) ChooseInProjectList(list, kSample);
            fChosen = list;
            return;
        }
        if (!again) {
            if (auto* box = qobject_cast<QMessageBox*>(top)) Messages.push_back(FromQString(box->text()));
            else Windows.push_back(Utf8(DescribeWindow(top, 80)));
        }
        fAnswering.Begin(top);
        QMetaObject::invokeMethod(
            top,
            [this, w, again] {
                if (w) {
                    if (QAbstractButton* b = again ? nullptr : CancelButtonOf(w)) b->click();
                    // done(): past a reject() that refuses.
                    else if (auto* d = qobject_cast<QDialog*>(w.data())) d->done(QDialog::Rejected);
                    else w->close();
                }
                fAnswering.End(w);
                // Closed: a later showing of it is a window of its own.
                fStayed = w && w->isVisible() ? w : nullptr;
                fChanges.Post();
            },
            Qt::QueuedConnection);
    }

    TAnswering fAnswering;
    TWindowChanges fChanges;
    TStepHang fHang{double(kStepMs) / 1000};
    QPointer<QWidget> fStayed, fChosen;
};

// One damaged file: how the user's machine damaged it, what the open says,
// and for each command in the order above 'x' where it refuses, '.' where
// it runs. The way out the refusals give.
struct TDamage {
    const char* File;
    void (*Damage)(const std::string& Path);
    const char* OpenSays;
    const char* Marks;
    const char* WayOut;
};

constexpr const char* kReopen = "ファイルを元に戻してから物件を開き直してください。";
constexpr const char* kBuildingInfo = "建物情報を開いて表示される値を確かめ、確定すると保存し直せます";

// Why each column reads as it does: every command builds on the storeys
// and the plan. DataWork.ini names the makers and machine (NC, tally,
// hardware, error search), the roof settings, the calculation route and
// its settings, and keeps the strap-bolt dialog's choices. The roof: every
// output, the roof members and what reads their joints, the elevations'
// search, the soffits and their numbers. The soffits: the calculation's
// loads, its report, the plan drawn and their own regeneration. The joint
// data: every output and each placement that reads or replaces joints,
// bolts and anchors. 構造計算用設定.ini: the calculation, its report, the
// joints that check the columns again. 環境.ini: the machining values, the
// tally, the error search, the drawings, the section search, the numbering,
// and the roof settings the roof members and the soffits are built by.
// 仕口設定.ini: the NC settings every output and the calculation read, and
// the joint, bolt, anchor and counterbore placements. A cut counter file
// is rebuilt from the tables and a cut result file counts as not
// calculated: neither stops anything.
const TDamage kDamages[] = {
    {"BUILD.DAT", CutInHalf, "BUILD.DAT", "xxxxxxxx xxxxxxxx xxxxxxxx xxxxxxxx", kReopen},
    {"DataWork.ini", CutAtAKey, "DataWork.ini", "xxxxxxxx xxxxxxx. ....xxxx x.......", kBuildingInfo},
    {"PlanData.prs", CutInHalf, "PlanData.prs", "xxxxxxxx xxxxxxxx xxxxxxxx xxxxxxxx", kReopen},
    {"RoofData.prs", CutInHalf, "RoofData.prs", "xxxxxxxx xxxxxxx. x...xxxx x.xxxxx.", kReopen},
    {"Nktn.prs", CutInHalf, "Nktn.prs", "........ xxx..... ........ .....x..", kReopen},
    {"KanaData.prs", CutInHalf, "KanaData.prs", "xxxxxxxx xxxxxxxx x....... ........", kReopen},
    {"FixID.ini", CutAtAKey, nullptr, "........ ........ ........ ........", kReopen},
    {"Keisan.dat", CutInHalf, nullptr, "........ ........ ........ ........", kReopen},
    {"構造計算用設定.ini", CutAtAKey, "構造計算用設定.ini", "........ .xxxx... ........ ........",
     "設定 → 計算環境 で、このファイルを別の名前で残し、標準の設定から作り直せます。"},
    {"環境.ini", CutAtAKey, "環境.ini", "xxxxxxxx x.x..... ....xxxx x.xxxxx.",
     "設定 → 環境設定 で、このファイルを別の名前で残し、標準の設定から作り直せます。"},
    {"仕口設定.ini", CutAtAKey, "仕口設定.ini", "xxxxxxxx .x.xxxxx x....... ........",
     "設定 → 仕口設定 で、このファイルを別の名前で残し、標準の設定から作り直せます。"},
};

class DamagedProjectCommands : public ::testing::Test {
protected:
    // Put back after TearDown, the last member to go.
    TKeptProgramGlobals fKeptGlobals;
    // Message boxes are windows, as on the desktop.
    TShippedProgramCopy fProgram;
    void SetUp() override { ASSERT_TRUE(fProgram.Make()); }

    void Check(const TDamage& D) {
        std::string marks;
        for (const char* c = D.Marks; *c; ++c)
            if (*c != ' ') marks += *c;
        ASSERT_EQ(marks.size(), kCommandCount);
        const std::string folder = gAppPath + "Data/" + kSample;
        D.Damage(folder + "/" + D.File);

        TStartedWindow started;
        TPF900& window = started.Window;
        TUser user;
        QAction* open = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("開く")});
        ASSERT_TRUE(open && open->isEnabled());
        user.Play(window, [open] { open->trigger(); });
        ASSERT_EQ(gDataDir, folder);
        if (D.OpenSays) {
            EXPECT_TRUE(user.Said(D.OpenSays)) << "the open names " << D.File;
        }
        // The level of the roof, as its roof commands need it (with the
        // building information lost there is none, and nothing runs).
        window.SelectStorey(3);
        QApplication::processEvents();
        const std::map<std::string, std::string> before = FolderTree(folder);

        // The refusals first: they change nothing the next one reads.
        int refused = 0;
        for (const bool refuses : {true, false})
            for (size_t i = 0; i < kCommandCount; ++i) {
                if ((marks[i] == 'x') != refuses) continue;
                const TCommand& c = kCommands[i];
                SCOPED_TRACE(std::string(c.Caption) + (refuses ? " refuses" : " runs"));
                QAction* a = ActionOf(window, c);
                ASSERT_NE(a, nullptr);
                const std::string refusal = std::string(c.Caption) + "は、この物件を開いたときに読み込めなかった";
                if (!a->isEnabled()) {
                    // Greyed: nothing of it can run, which only a refusal may be.
                    EXPECT_TRUE(refuses || c.Greyed) << "greyed";
                    continue;
                }
                user.Play(window, [a] { a->trigger(); });
                if (!refuses) {
                    EXPECT_FALSE(user.Said(refusal)) << user.Messages.front();
                    continue;
                }
                if (user.Messages.size() != 1) {
                    ADD_FAILURE() << user.Messages.size() << " messages, the last: "
                                  << (user.Messages.empty() ? std::string() : user.Messages.back());
                    continue;
                }
                ++refused;
                const std::string& said = user.Messages.front();
                EXPECT_TRUE(said.starts_with(refusal)) << said;
                EXPECT_NE(said.find(D.File), std::string::npos) << said;
                EXPECT_NE(said.find(D.WayOut), std::string::npos) << said;
                EXPECT_TRUE(user.Windows.empty()) << user.Windows.front();
                EXPECT_FALSE(window.Project().Modified());
                EXPECT_EQ(Changed(before, FolderTree(folder)), "");
            }
        if (marks.find('x') != std::string::npos) {
            EXPECT_GT(refused, 0) << "every refusing entry was greyed";
        }
        window.Core().SetModified(false);
    }
};

#define NPK_DAMAGED_CASE(Suite, Index)                      \
    class Suite : public DamagedProjectCommands {};         \
    TEST_F(Suite, CommandsThatReadTheLostFileRefuse) { Check(kDamages[Index]); }

NPK_DAMAGED_CASE(DamagedBuildingInfo, 0)
NPK_DAMAGED_CASE(DamagedProjectSettings, 1)
NPK_DAMAGED_CASE(DamagedPlanData, 2)
NPK_DAMAGED_CASE(DamagedRoofData, 3)
NPK_DAMAGED_CASE(DamagedSoffitData, 4)
NPK_DAMAGED_CASE(DamagedJointData, 5)
NPK_DAMAGED_CASE(DamagedIdentifiers, 6)
NPK_DAMAGED_CASE(DamagedCalcResults, 7)
NPK_DAMAGED_CASE(DamagedCalcSettings, 8)
NPK_DAMAGED_CASE(DamagedEnvironment, 9)
NPK_DAMAGED_CASE(DamagedJointSettings, 10)

#undef NPK_DAMAGED_CASE

}  // namespace

}  // namespace damaged_project_commands_test
