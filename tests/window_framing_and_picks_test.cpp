// The window as a designer meets it on the shipped sample: openings of
// each kind the opening page offers, framed as their kind asks; a lean-to's
// eave side picked where another level's line lies over it; a void room
// entered through the room page kept beside the plan.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/paths/program_paths.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "calc/results/main/keisan_main.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "project/ui/project_list_window.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/plan_click.h"
#include "tests/support/settled.h"
#include "tests/support/shipped_program_copy.h"
#include "tests/support/started_window.h"
#include "tests/support/when_shown.h"
#include "tests/support/window_menu.h"

namespace window_framing_and_picks_test {

namespace {

constexpr const char* kSample = "サンプル住宅";

std::string Utf8(const QString& S) { return S.toStdString(); }

class OpeningKinds : public ::testing::Test {
protected:
    TKeptProgramGlobals fKeptGlobals;
    TShippedProgramCopy fProgram;
    void SetUp() override { ASSERT_TRUE(fProgram.Make()); }
};
// Suites of their own, so that ctest runs them side by side.
class LeanToEave : public OpeningKinds {};
class VoidRoom : public OpeningKinds {};

// Every window answered: the project list opens the sample, a message box
// its first はい or OK.
struct TUser {
    std::vector<std::string> Said;
    // What the designer does on the next input pages (PF301, TF301) before
    // their 確定; a page with none left is confirmed as offered.
    std::deque<std::function<void(QWidget*)>> Pages;
    TWhenShown Watch{[this](QWidget* W) { return Answer(W); }};
    bool Answer(QWidget* W) {
        if (auto* list = dynamic_cast<TPF100*>(W)) {
            const int row = list->Model.FindRow(kSample);
            if (row < 0) {
                QPointer<QWidget> again(W);
                QTimer::singleShot(100, qApp, [this, again] {
                    if (again && again->isVisible()) Answer(again);
                });
                return true;
            }
            list->grdData2->setCurrentCell(row, 0);
            if (auto* b = W->findChild<QAbstractButton*>(QStringLiteral("btnOk"))) b->click();
            return true;
        }
        if (W->objectName() == QLatin1String("PF301") || W->objectName() == QLatin1String("TF301")) {
            Said.push_back("page " + Utf8(W->windowTitle()));
            if (!Pages.empty()) {
                const auto act = Pages.front();
                Pages.pop_front();
                act(W);
            }
            if (auto* d = qobject_cast<QDialog*>(W); d && d->isModal())
                if (auto* b = W->findChild<QAbstractButton*>(QStringLiteral("btnOk"))) b->click();
            return true;
        }
        if (auto* box = qobject_cast<QMessageBox*>(W)) {
            Said.push_back(Utf8(box->text()));
            // No hardware is placed by the calculation's offer.
            const bool no = box->text().contains(QStringLiteral("自動配置しますか"));
            for (const QString& want : no ? std::vector<QString>{QStringLiteral("いいえ")}
                                          : std::vector<QString>{QStringLiteral("はい"), QStringLiteral("OK")})
                for (QAbstractButton* b : box->buttons())
                    if (b->text().startsWith(want)) {
                        b->click();
                        return true;
                    }
            box->reject();
            return true;
        }
        // The machine settings a fresh installation asks for: confirmed.
        if (W->objectName() == QLatin1String("KF003")) {
            if (auto* b = W->findChild<QAbstractButton*>(QStringLiteral("Btnok"))) b->click();
            return true;
        }
        if (auto* d = qobject_cast<QDialog*>(W); d && d->isModal()) {
            Said.push_back("unexpected " + Utf8(DescribeWindow(W)));
            d->reject();
            return true;
        }
        return false;
    }
};

void PressEscape(TPF900& Window) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Window.pntBrd, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Window.pntBrd, &up);
    Settled();
}

constexpr double kMm = 100;

void OpenTheSample(TPF900& Window, const QString& Storey, const QString& Pattern = QStringLiteral("全表示")) {
    QAction* open = MenuAction(Window, {QStringLiteral("ファイル"), QStringLiteral("開く")});
    ASSERT_TRUE(open && open->isEnabled());
    open->trigger();
    ASSERT_TRUE(Settled());
    ASSERT_EQ(gDataDir, gDataPath + kSample);
    Window.cmbLayer->setCurrentIndex(Window.cmbLayer->findText(Storey));
    if (const int at = Window.cmbName->findText(Pattern); at >= 0) Window.cmbName->setCurrentIndex(at);
    ASSERT_TRUE(Settled());
}

// The entry of the object's submenu, started; false when greyed or missing.
bool Start(TPF900& Window, const QString& Object, const QString& Entry) {
    QAction* a = EntryOf(Window.menuBar()->actions(), Object, Entry);
    if (!a || !a->isEnabled()) return false;
    a->trigger();
    return Settled();
}

void ClickMm(TPF900& Window, double X, double Y) {
    ClickPlanAt(Window, X * kMm, Y * kMm);
    Settled();
}

// Chooses the line of the page's combo whose text is Text, as the designer does.
void ChooseLine(QWidget* Page, const char* Combo, const QString& Text) {
    auto* c = Page->findChild<QComboBox*>(QString::fromLatin1(Combo));
    ASSERT_TRUE(c) << Combo;
    const int at = c->findText(Text);
    ASSERT_GE(at, 0) << Combo << " " << Utf8(Text);
    c->setCurrentIndex(at);
}

// The faces of face set 1 on the floor.
std::vector<TRoofFaceRec> FacesOn(const BuildingModel& M, uint8_t Floor) {
    std::vector<TRoofFaceRec> out;
    for (int32_t i = 1; i <= M.RoofFaces.Count(); ++i)
        if (M.RoofFaces[i].Layer == 1 && M.RoofFaces[i].Floor == Floor) out.push_back(M.RoofFaces[i]);
    return out;
}

// The sample's one-storey part, X 5,460 to 7,280, takes a lean-to. On the
// Ｒ階 plan an eave outline over the 2F's own walls, X 0 to 5,460, so an R
// 桁 lies on the 2F wall line X 5,460; on the 2F plan 桁[入力] round the
// lean-to, X 5,460 to 7,280 by Y 0 to 5,460 (the page as offered: 4/10).
// 桁[詳細変更]: a click on the drawn X 5,460 side, where the 2F wall and the
// R 桁 lie with it, marks that side and no other; 入力確定 and the page's
// 名称 片流れ棟桁線 make it the lean-to's ridge side, the three others stay
// 軒桁線; the two ends, picked the same way, become 妻桁線. 屋根面 → 自動生成
// on the outline then makes the lean-to's one face, falling from the X 5,460 side to the X 7,280 eave: by hand
// 1,820 x 4 / 10 = 728 mm higher over the ridge side than over the eave.
TEST_F(LeanToEave, ASideUnderAnotherLevelsLineIsPickedAndBecomesTheRidgeSide) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("Ｒ階")));
    BuildingModel& m = window.Core().Building();
    using TCorners = std::vector<std::pair<double, double>>;
    auto outline = [&window](const TCorners& Corners) {
        ASSERT_TRUE(Start(window, QStringLiteral("桁"), QStringLiteral("入力")));
        for (const auto& [x, y] : Corners) ClickMm(window, x, y);
        PressEscape(window);
    };
    ASSERT_NO_FATAL_FAILURE(outline({{0, 0}, {5460, 0}, {5460, 5460}, {0, 5460}, {0, 0}}));
    window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(QStringLiteral("２階")));
    ASSERT_TRUE(Settled());
    const int before = m.Keta.Count();
    ASSERT_NO_FATAL_FAILURE(outline({{5460, 0}, {7280, 0}, {7280, 5460}, {5460, 5460}, {5460, 0}}));
    ASSERT_EQ(m.Keta.Count(), before + 4);
    auto sideAt = [&m](double X) {
        for (int32_t i = 1; i <= m.Keta.Count(); ++i) {
            const TKetaRec k = m.Keta[i];
            if (k.Floor == 2 && k.P1.X == X * kMm && k.P2.X == X * kMm) return i;
        }
        return 0;
    };
    const int32_t ridge = sideAt(5460), eave = sideAt(7280);
    ASSERT_TRUE(ridge != 0 && eave != 0);

    ASSERT_TRUE(Start(window, QStringLiteral("桁"), QStringLiteral("詳細変更")));
    ClickMm(window, 5460, 2000);
    std::vector<int32_t> marked;
    for (int32_t i = 1; i <= m.Keta.Count(); ++i)
        if (m.Keta[i].Mark == 1) marked.push_back(i);
    EXPECT_EQ(marked, std::vector<int32_t>{ridge});
    user.Pages.push_back([](QWidget* W) { ChooseLine(W, "cmbKetaInp1Nam", QStringLiteral("片流れ棟桁線")); });
    window.btnEnter->click();
    ASSERT_TRUE(Settled());
    PressEscape(window);
    // The two ends become gables, the lean-to's verges.
    ASSERT_TRUE(Start(window, QStringLiteral("桁"), QStringLiteral("詳細変更")));
    ClickMm(window, 6370, 0);
    ClickMm(window, 6370, 5460);
    user.Pages.push_back([](QWidget* W) { ChooseLine(W, "cmbKetaInp1Nam", QStringLiteral("妻桁線")); });
    window.btnEnter->click();
    ASSERT_TRUE(Settled());
    PressEscape(window);
    for (int32_t i = before + 1; i <= m.Keta.Count(); ++i)
        EXPECT_EQ(+m.Keta[i].KetaKind, i == ridge ? 3 : i == eave ? 0 : 1) << "side " << i;

    ASSERT_TRUE(Start(window, QStringLiteral("屋根面"), QStringLiteral("自動生成")));
    ClickMm(window, 7280, 2000);
    window.btnEnter->click();
    ASSERT_TRUE(Settled());
    PressEscape(window);
    const std::vector<TRoofFaceRec> faces = FacesOn(m, 2);
    ASSERT_EQ(faces.size(), 1u);
    const TRoofFaceRec& f = faces[0];
    const double overRidge = PlaneHeightAt(5460, 2730, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
    const double overEave = PlaneHeightAt(7280, 2730, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
    EXPECT_NEAR(overRidge - overEave, 728 * kMm, 1);
    for (const std::string& said : user.Said) EXPECT_EQ(said.rfind("unexpected", 0), std::string::npos) << said;
    window.Core().SetModified(false);
}

// 部屋 → 凸形 on the sample's 2F: the room page comes up beside the plan
// (inside the screen), 領域種類 吹抜け is chosen on it, 入力確定 pressed on
// the window and the page closed out of the way, then the outline given by its corners on the grid, X 1,820 to
// 3,640 and Y 1,365 to 4,095, closed on its first corner, and the label
// placed inside. The room is stored as chosen, a void, and 構造計算 from the
// menu takes it off the 2F floor: by hand 5.46 x 5.46 - 1.82 x 2.73 =
// 29.8116 - 4.9686 = 24.8430 m2; the 1F keeps its 7.28 x 5.46 = 39.7488.
TEST_F(VoidRoom, ChosenOnTheRoomPageItComesOffTheFloorArea) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("２階")));
    BuildingModel& m = window.Core().Building();
    const int rooms = m.Rooms.Count();
    QPointer<QWidget> page;
    user.Pages.push_back([&page](QWidget* W) {
        page = W;
        ChooseLine(W, "cmbRoomInp_dtype", QStringLiteral("吹抜け"));
    });
    ASSERT_TRUE(Start(window, QStringLiteral("部屋"), QStringLiteral("凸形")));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isVisible());
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(room.contains(page->frameGeometry())) << page->frameGeometry().bottom() << " in " << room.bottom();
    window.btnEnter->click();
    Settled();
    // Closed out of the way: the page keeps what was chosen on it.
    page->close();
    Settled();
    for (const auto& [x, y] :
         std::vector<std::pair<double, double>>{{1820, 1365}, {3640, 1365}, {3640, 4095}, {1820, 4095}, {1820, 1365}})
        ClickMm(window, x, y);
    ClickMm(window, 2730, 2730);
    ASSERT_EQ(m.Rooms.Count(), rooms + 1);
    const TRoomRec added = m.Rooms[m.Rooms.Count()];
    EXPECT_EQ(added.Floor, 2);
    EXPECT_EQ(added.RoomKind, 2) << "吹抜け";
    PressEscape(window);
    PressEscape(window);

    QAction* calc = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")});
    ASSERT_TRUE(calc && calc->isEnabled());
    calc->trigger();
    ASSERT_TRUE(Settled());
    const TKeisanMain& k = window.Core().Results();
    EXPECT_NEAR(k.Build.GetFloorArea(2), 5.46 * 5.46 - 1.82 * 2.73, 1e-6);
    EXPECT_NEAR(k.Build.GetFloorArea(1), 7.28 * 5.46, 1e-6);
    for (const std::string& said : user.Said) EXPECT_EQ(said.rfind("unexpected", 0), std::string::npos) << said;
    window.Core().SetModified(false);
}

}  // namespace

}  // namespace window_framing_and_picks_test
