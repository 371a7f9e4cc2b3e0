// The window as a designer meets it on the shipped sample: openings of
// each kind the opening page offers, framed as their kind asks; a lean-to's
// eave side picked where another level's line lies over it; a void room
// entered through the room page kept beside the plan; the post feet that
// nothing holds named after the automatic joints.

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
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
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
#include "tally/ui/tally_forms.h"
#include "tests/support/accepting_user.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/plan_click.h"
#include "tests/support/project_list_choice.h"
#include "tests/support/project_menu.h"
#include "tests/support/settled.h"
#include "tests/support/shipped_program_copy.h"
#include "tests/support/started_window.h"
#include "tests/support/tally_csv_rows.h"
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
class SillLessFeet : public OpeningKinds {};
class BuildingInfoPlace : public OpeningKinds {};
class DoorsAndWideSweep : public OpeningKinds {};

// Every window answered: the project list opens the sample, a message box
// its first はい or OK.
struct TUser {
    std::vector<std::string> Said;
    // What the designer does on the next input pages (PF301, TF301) before
    // their 確定; a page with none left is confirmed as offered.
    std::deque<std::function<void(QWidget*)>> Pages;
    // What the designer does in 建物情報.
    std::function<void(QWidget*)> BuildingInfo;
    TWhenShown Watch{[this](QWidget* W) { return Answer(W); }};
    bool Answer(QWidget* W) {
        if (auto* list = dynamic_cast<TPF100*>(W)) {
            ChooseOnceListed(list, kSample);
            return true;
        }
        if (W->objectName() == QLatin1String("PF105") && BuildingInfo) {
            BuildingInfo(W);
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
            if (no) PressFirstOf(box, {QStringLiteral("いいえ")});
            else AcceptBox(box);
            return true;
        }
        // 開口メーカー変更: the shipped maker.
        if (ChooseOpeningMaker(W, QStringLiteral("標準開口"))) return true;
        // 集計: the stock lengths as offered, the member list, its CSV出力,
        // and the way back out.
        if (dynamic_cast<TSF000*>(W)) {
            for (QPushButton* b : W->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("集計処理")) {
                    b->click();
                    break;
                }
            return true;
        }
        if (auto* menu = dynamic_cast<TSF005*>(W)) {
            QPointer<QWidget> back(menu);
            if (auto* b = W->findChild<QAbstractButton*>(QStringLiteral("btnSyu0"))) b->click();
            if (back && back->isVisible())
                if (auto* b = back->findChild<QAbstractButton*>(QStringLiteral("btnCan"))) b->click();
            return true;
        }
        if (auto* list = dynamic_cast<TSF001*>(W)) {
            for (QAction* a : list->findChildren<QAction*>())
                if (a->text() == QStringLiteral("CSV出力")) a->trigger();
            list->close();
            return true;
        }
        // The machine settings a fresh installation asks for: confirmed.
        if (W->objectName() == QLatin1String("KF003")) {
            if (auto* b = W->findChild<QAbstractButton*>(QStringLiteral("Btnok"))) b->click();
            return true;
        }
        return RejectUnexpected(W, Said);
    }
};

constexpr double kMm = 100;

void OpenTheSample(TPF900& Window, const QString& Storey, const QString& Pattern = QStringLiteral("全表示")) {
    ASSERT_NO_FATAL_FAILURE(OpenFromMenuSettled(Window, kSample));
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
    QStringList items;
    for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
    ASSERT_GE(at, 0) << Combo << " " << Utf8(Text) << " in " << Utf8(items.join(QLatin1Char('|')));
    c->setCurrentIndex(at);
}

// A wall of GW1 (studs at the 455 pitch) between two points of the plan,
// through 壁 → 入力: its ends, then its side.
void EnterStudWall(TPF900& Window, TUser& User, const TPoint2D& A, const TPoint2D& B, const TPoint2D& Side) {
    User.Pages.push_back([](QWidget* W) { ChooseLine(W, "cmbWallInp_Code", QStringLiteral("GW1")); });
    ASSERT_TRUE(Start(Window, QStringLiteral("壁"), QStringLiteral("入力")));
    for (const TPoint2D& p : {A, B, Side}) ClickMm(Window, p.X, p.Y);
    PressEscape(Window);
}

// What the framing records of one opening hold.
struct TFraming {
    int Lintels = 0, Sills = 0, Mullions = 0;
    std::vector<long> Above, Below;  // the short studs' heights, mm
    bool operator==(const TFraming&) const = default;
};

TFraming FramingOf(const BuildingModel& M, Integer WallId) {
    TFraming f;
    for (int32_t i = 1; i <= M.Hagara.Count(); ++i) {
        const THagaraRec h = M.Hagara[i];
        if (h.WallID != WallId) continue;
        const long height = std::lround((M.LevelHeight(h.FloorHi) + h.Z2 - M.LevelHeight(h.FloorLo) - h.Z1) / kMm);
        if (h.FrameKind == 1) ++f.Lintels;
        if (h.FrameKind == 2) ++f.Sills;
        if (h.FrameKind == 3) ++f.Mullions;
        if (h.FrameKind == 0 && h.SubKind == 1) f.Above.push_back(height);
        if (h.FrameKind == 0 && h.SubKind == 2) f.Below.push_back(height);
    }
    return f;
}

std::string Describe(const TFraming& F) {
    std::string s = "lintels " + std::to_string(F.Lintels) + ", sills " + std::to_string(F.Sills) + ", mullions " +
                    std::to_string(F.Mullions) + ", above";
    for (long a : F.Above) s += " " + std::to_string(a);
    s += ", below";
    for (long b : F.Below) s += " " + std::to_string(b);
    return s;
}

// One wall of the tests below: its record, where an opening goes in, and
// its top above the 1F, mm.
struct TWall {
    Integer Id;
    TPoint2D Middle;
    long Top;
};

// On the sample's 1F: the shipped opening maker chosen (the sample names
// none), wall A of GW1 on Y 0 between the columns at X 0 and 1,820 under
// the 2F beam, and in the lean-to a post at X 5,460 Y 2,730 and wall B of
// GW1 from it to the post at X 7,280, as the test below tells.
void EnterTheTwoWalls(TPF900& Window, TUser& User, std::vector<TWall>& Walls) {
    BuildingModel& m = Window.Core().Building();
    QAction* maker = MenuAction(Window, {QStringLiteral("設定"), QStringLiteral("開口メーカー変更")});
    ASSERT_TRUE(maker && maker->isEnabled());
    maker->trigger();
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Start(Window, QStringLiteral("壁"), QStringLiteral("削除")));
    ClickMm(Window, 910, 0);
    Window.btnEnter->click();
    Settled();
    PressEscape(Window);
    ASSERT_NO_FATAL_FAILURE(EnterStudWall(Window, User, {0, 0}, {1820, 0}, {910, -300}));
    const Integer wallA = m.Walls[m.Walls.Count()].ID;
    ASSERT_TRUE(Start(Window, QStringLiteral("柱"), QStringLiteral("入力")));
    ClickMm(Window, 5460, 2730);
    PressEscape(Window);
    ASSERT_NO_FATAL_FAILURE(EnterStudWall(Window, User, {5460, 2730}, {7280, 2730}, {6370, 2430}));
    const Integer wallB = m.Walls[m.Walls.Count()].ID;
    ASSERT_NE(wallA, wallB);
    Walls = {{wallA, {914, 0}, 2660}, {wallB, {6370, 2730}, 2900}};
    for (const TWall& w : Walls) EXPECT_EQ(FramingOf(m, w.Id), TFraming{}) << "studs only before";
}

// An opening of the group and name through 開口 → 入力 at the point.
void EnterOpening(TPF900& Window, TUser& User, const QString& Group, const QString& Name, const TPoint2D& At) {
    User.Pages.push_back([Group, Name](QWidget* W) {
        ChooseLine(W, "cmbOpenInp_Group", Group);
        ChooseLine(W, "cmbOpenInp_Name", Name);
    });
    ASSERT_TRUE(Start(Window, QStringLiteral("開口"), QStringLiteral("入力")));
    ClickMm(Window, At.X, At.Y);
    PressEscape(Window);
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

// The opening page's 窓, 掃出し窓 and ドア groups on the sample's 1F, each size in
// two walls of GW1 (studs at 455, 910 and 1,365 mm from the bay's first
// column line), entered as a designer does: 壁 → 削除 and 壁 → 入力 on
// Y 0 between the columns at X 0 and 1,820, under the 2F beam (240 deep),
// so the wall stands 2,900 - 240 = 2,660 above the 1F; and in the
// one-storey lean-to, a post at X 5,460 Y 2,730 (柱 → 入力) and a wall on
// Y 2,730 to the post at X 7,280, no beam over it: 2,900 high. Each
// opening goes in through 開口 → 入力 at the wall's middle, its group and
// name chosen on the page (the shipped maker, 標準開口, chosen through 設定 →
// 開口メーカー変更 first: the sample names none), nothing else touched (frame clearances 0, the
// page's 30 x 105 lintel and sill, placement limits 150), then 元に戻す.
// By hand, for an opening W wide with its top at T (windows 2,000, H high;
// 掃出し 2,030 from the floor; 玄関ドア 2,330 and 室内ドア 2,000 from the
// floor) centred on a wall running between column
// faces (wall A 60 to 1,768, middle 914; wall B 5,505 to 7,227.5, the new
// post 90 square as the 柱 page offers it, clicked at 6,370):
// - one lintel: the wall top is more than 150 above T;
// - a sill when the bottom (2,000 - H) is more than 150 above the floor:
//   every window, no 掃出し and no door;
// - a mullion on each side whose gap to the wall end exceeds 150: for W 780
//   and 1,235 both, for W 1,690 neither (914 - 845 - 60 = 9), for the
//   doors both (wall A: 914 - 440 - 60 = 414, 914 - 389 - 60 = 465);
// - the lintel and the sill run the whole wall, column face to column
//   face, so each of the wall's three studs becomes a short stud over the
//   lintel, from its top T + 105 to the wall top, and under a window's sill
//   one more, from the floor to the sill's foot 2,000 - H - 105.
TEST_F(OpeningKinds, EachSizeOfTheWindowSweepAndDoorGroupsIsFramedAsItsKindAsks) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("１階")));
    BuildingModel& m = window.Core().Building();
    std::vector<TWall> walls;
    ASSERT_NO_FATAL_FAILURE(EnterTheTwoWalls(window, user, walls));
    const Integer wallA = walls[0].Id;

    struct TKind {
        QString Group, Name;
        long W, H, Top;
        bool FromFloor;  // its bottom on the floor: no sill, no stud under it
    };
    std::vector<TKind> kinds;
    for (long w : {780, 1235, 1690})
        for (long h : {370, 570, 770, 970, 1170, 1370})
            kinds.push_back({QStringLiteral("窓"), QStringLiteral("引違い窓 W%1×H%2").arg(w).arg(h), w, h, 2000, false});
    kinds.push_back({QStringLiteral("掃出し窓"), QStringLiteral("掃出し窓 W1690×H2030"), 1690, 2030, 2030, true});
    kinds.push_back({QStringLiteral("ドア"), QStringLiteral("玄関ドア W880×H2330"), 880, 2330, 2330, true});
    kinds.push_back({QStringLiteral("ドア"), QStringLiteral("室内ドア W778×H2000"), 778, 2000, 2000, true});
    for (const TWall& w : walls) {
        for (const TKind& k : kinds) {
            SCOPED_TRACE(Utf8(k.Name) + (w.Id == wallA ? " under the 2F beam" : " in the lean-to"));
            const int openings = m.Openings.Count();
            ASSERT_NO_FATAL_FAILURE(EnterOpening(window, user, k.Group, k.Name, w.Middle));
            ASSERT_EQ(m.Openings.Count(), openings + 1) << (user.Said.empty() ? "" : user.Said.back());
            TFraming want;
            want.Lintels = 1;
            want.Sills = k.FromFloor ? 0 : 1;
            want.Mullions = k.W < 1690 ? 2 : 0;
            const size_t studs = 3;
            want.Above.assign(studs, w.Top - (k.Top + 105));
            if (!k.FromFloor) want.Below.assign(studs, 2000 - k.H - 105);
            TFraming got = FramingOf(m, w.Id);
            EXPECT_EQ(got, want) << Describe(got) << " where " << Describe(want);
            window.btnUndo->click();
            ASSERT_TRUE(Settled());
            ASSERT_EQ(m.Openings.Count(), openings);
        }
    }

    // The 掃出し in both walls and a 垂れ壁, then 出力 → 集計 from the menu
    // (the sample's own window and door framing carry no section and are
    // not listed). By hand the tally lists three 窓まぐさ: wall A's 1,820 -
    // 60 - 52.5 = 1,707.5 between the 120 corner post and the 105 post,
    // wall B's, and the 垂れ壁's 3,640 - 105 = 3,535 between its two 105
    // posts; no 窓台 and no 方立て; and the short studs over the two 掃出し:
    // wall A's three, 2,660 - 2,135 = 525 high, and wall B's three, 2,900 -
    // 2,135 = 765, each with its head let 9 into the member above: 534 and
    // 774 mm (the 垂れ壁 has no studs). Wall B's lintel runs between its
    // 90 post and the 105 post: 1,820 - 45 - 52.5 = 1,722.5.
    for (const TWall& w : walls)
        ASSERT_NO_FATAL_FAILURE(EnterOpening(window, user, QStringLiteral("掃出し窓"),
                                             QStringLiteral("掃出し窓 W1690×H2030"), w.Middle));
    // A 垂れ壁 on Y 2,730 between the 105 posts at X 0 and 3,640, its foot
    // 2,030 above the 1F, its 窓まぐさ ticked as the page offers it.
    user.Pages.push_back([](QWidget* W) {
        if (auto* r = W->findChild<QRadioButton*>(QStringLiteral("RdoWallInp1_Tare"))) r->click();
        if (auto* e = W->findChild<QLineEdit*>(QStringLiteral("edtWallInp1_Z2"))) {
            e->selectAll();
            e->insert(QStringLiteral("2030"));
            emit e->editingFinished();
        }
        auto* lintel = W->findChild<QCheckBox*>(QStringLiteral("chkWallInp1_Magu"));
        EXPECT_TRUE(lintel && lintel->isChecked());
    });
    ASSERT_TRUE(Start(window, QStringLiteral("雑壁"), QStringLiteral("入力")));
    for (const TPoint2D& p : {TPoint2D{0, 2730}, TPoint2D{3640, 2730}, TPoint2D{1820, 2430}}) ClickMm(window, p.X, p.Y);
    PressEscape(window);
    QAction* tally = MenuAction(window, {QStringLiteral("出力"), QStringLiteral("集計")});
    ASSERT_TRUE(tally && tally->isEnabled());
    tally->trigger();
    ASSERT_TRUE(Settled());
    std::map<std::string, int> framed;
    std::map<long, int> shortStuds;
    std::vector<std::string> lintels;
    for (const std::vector<std::string>& r : TallyListCsvRows()) {
        const int count = std::atoi(r[10].c_str());
        if (r[1] == "窓まぐさ" || r[1] == "窓台" || r[1] == "方立て") framed[r[1]] += count;
        if (r[1] == "窓まぐさ") lintels.push_back(r[9]);
        if (r[1] == "間柱") shortStuds[std::lround(std::atof(r[9].c_str()))] += count;
    }
    EXPECT_EQ(framed, (std::map<std::string, int>{{"窓まぐさ", 3}}));
    for (const char* length : {"1707.5", "1722.5", "3535"})
        EXPECT_NE(std::find(lintels.begin(), lintels.end(), length), lintels.end()) << length;
    EXPECT_EQ(shortStuds, (std::map<long, int>{{534, 3}, {774, 3}}));
    for (const std::string& said : user.Said) EXPECT_EQ(said.rfind("unexpected", 0), std::string::npos) << said;
    window.Core().SetModified(false);
}

// The ドア group's two doors and the wide 掃出し through 集計, on the
// walls of the test above and a third: wall C of GW1 on Y 2,730 between
// the 105 posts at X 0 and 3,640, two 1,820 bays with no post between and
// no beam over them, 2,900 high like wall B; its studs at the 455 pitch,
// 3,640 / 455 = 8 steps, seven studs. 玄関ドア W880×H2330 in wall A,
// 室内ドア W778×H2000 in wall B, 掃出し窓 W2560×H2030 in the middle of wall
// C (X 540 to 3,100). By hand, as above: each gets a lintel the length of
// its wall and, its foot on the floor, no sill; a mullion on each side, the
// gaps to the wall ends exceeding 150 (wall A 474 - 60 = 414, wall C 540 -
// 52.5 = 487.5, wall B 6,370 - 389 - 5,505 = 476), standing from the floor to
// the opening's top: 2,330, 2,000 and 2,030; and every stud of the wall
// over the lintel, from the opening's top + 105 to the wall top: wall A
// 2,660 - 2,435 = 225, wall B 2,900 - 2,105 = 795, wall C 2,900 - 2,135 =
// 765. 集計 lists three 窓まぐさ, wall A's 1,707.5, wall B's 1,722.5 and wall C's
// 3,640 - 105 = 3,535; six 方立て; no 窓台; and the short studs, each with
// its head let 9 into the member above: 234 x 3, 804 x 3 and 774 x 7.
TEST_F(DoorsAndWideSweep, AreFramedAsTheirKindAsksThroughTheTally) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("１階")));
    BuildingModel& m = window.Core().Building();
    std::vector<TWall> walls;
    ASSERT_NO_FATAL_FAILURE(EnterTheTwoWalls(window, user, walls));
    ASSERT_NO_FATAL_FAILURE(EnterStudWall(window, user, {0, 2730}, {3640, 2730}, {1820, 2430}));
    walls.push_back({m.Walls[m.Walls.Count()].ID, {1820, 2730}, 2900});
    struct TCase {
        QString Group, Name;
        TFraming Want;
    };
    const TCase cases[] = {
        {QStringLiteral("ドア"), QStringLiteral("玄関ドア W880×H2330"), {1, 0, 2, {225, 225, 225}, {}}},
        {QStringLiteral("ドア"), QStringLiteral("室内ドア W778×H2000"), {1, 0, 2, {795, 795, 795}, {}}},
        {QStringLiteral("掃出し窓"), QStringLiteral("掃出し窓 W2560×H2030"),
         {1, 0, 2, {765, 765, 765, 765, 765, 765, 765}, {}}},
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(Utf8(cases[i].Name));
        const int openings = m.Openings.Count();
        ASSERT_NO_FATAL_FAILURE(EnterOpening(window, user, cases[i].Group, cases[i].Name, walls[i].Middle));
        ASSERT_EQ(m.Openings.Count(), openings + 1) << (user.Said.empty() ? "" : user.Said.back());
        const TFraming got = FramingOf(m, walls[i].Id);
        EXPECT_EQ(got, cases[i].Want) << Describe(got) << " where " << Describe(cases[i].Want);
    }
    QAction* tally = MenuAction(window, {QStringLiteral("出力"), QStringLiteral("集計")});
    ASSERT_TRUE(tally && tally->isEnabled());
    tally->trigger();
    ASSERT_TRUE(Settled());
    std::map<std::string, int> framed;
    std::map<long, int> shortStuds;
    std::vector<std::string> lintels, mullions;
    for (const std::vector<std::string>& r : TallyListCsvRows()) {
        const int count = std::atoi(r[10].c_str());
        if (r[1] == "窓まぐさ" || r[1] == "窓台" || r[1] == "方立て") framed[r[1]] += count;
        if (r[1] == "窓まぐさ") lintels.push_back(r[9]);
        if (r[1] == "方立て") mullions.push_back(r[9] + " x " + r[10]);
        if (r[1] == "間柱") shortStuds[std::lround(std::atof(r[9].c_str()))] += count;
    }
    EXPECT_EQ(framed, (std::map<std::string, int>{{"窓まぐさ", 3}, {"方立て", 6}}));
    std::sort(lintels.begin(), lintels.end());
    EXPECT_EQ(lintels, (std::vector<std::string>{"1707.5", "1722.5", "3535"}));
    EXPECT_EQ(mullions, (std::vector<std::string>{"2330 x 2", "2030 x 2", "2000 x 2"})) << "mullions";
    for (const std::string& said : user.Said) EXPECT_EQ(said.rfind("unexpected", 0), std::string::npos) << said;
    window.Core().SetModified(false);
}

// The lines under a heading of a message (each begins with a full-width blank).
QStringList SectionOf(const QString& Said, const QString& Heading) {
    QStringList lines;
    const qsizetype at = Said.indexOf(Heading);
    if (at < 0) return lines;
    const QStringList rest = Said.mid(at).split(QLatin1Char('\n'));
    for (qsizetype i = 1; i < rest.size() && rest[i].startsWith(QStringLiteral("　")); ++i) lines << rest[i].mid(1);
    return lines;
}

// 仕口[全自動] on the sample, which has neither 土台 nor 基礎: the closing
// message names the thirteen 1F post feet, which stand at the 1F level on
// nothing, as ends whose hardware nothing holds. With a 土台 along Y 0 from
// X 0 to 5,460 (土台 → 入力) the posts along it at X 1,820 and 3,640
// (柱[5], [6]) stand on it and are named no more; the nine posts off Y 0
// stay named.
TEST_F(SillLessFeet, TheClosingListNamesTheFeetNothingHolds) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("１階")));
    const QString heading = QStringLiteral("次の1階の柱脚は土台にも基礎にも載っていないため、柱脚の金物を留めるものがありません");
    auto feet = [&](std::initializer_list<int> Columns) {
        QStringList out;
        for (int c : Columns) out << QStringLiteral("1階 柱[%1] 柱脚").arg(c);
        return out;
    };
    auto run = [&] {
        user.Said.clear();
        QAction* a = MenuAction(window, {QStringLiteral("自動配置"), QStringLiteral("仕口[全自動]")});
        EXPECT_TRUE(a && a->isEnabled());
        if (a) a->trigger();
        EXPECT_TRUE(Settled());
        return user.Said.empty() ? QString() : QString::fromStdString(user.Said.back());
    };
    QString said = run();
    EXPECT_EQ(SectionOf(said, heading), feet({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})) << Utf8(said);
    EXPECT_TRUE(said.contains(QStringLiteral("（13件）"))) << Utf8(said);

    ASSERT_TRUE(Start(window, QStringLiteral("土台"), QStringLiteral("入力")));
    ClickMm(window, 0, 0);
    ClickMm(window, 5460, 0);
    PressEscape(window);
    ASSERT_EQ(window.Core().Building().Sills.Count(), 1);
    said = run();
    const QStringList named = SectionOf(said, heading);
    for (const QString& off : feet({2, 3, 4, 8, 9, 10, 11, 12, 13})) EXPECT_TRUE(named.contains(off)) << Utf8(off);
    for (const QString& on : feet({5, 6})) EXPECT_FALSE(named.contains(on)) << Utf8(on);
    window.Core().SetModified(false);
}

// 設定 → 建物情報 on the sample (壁量計算): choosing 許容応力度計算 on its
// calculation page shows more of that page, which scrolls; the dialog keeps
// the size and place it opened with, inside the screen.
TEST_F(BuildingInfoPlace, ChoosingTheAllowableRouteKeepsTheDialogsSizeAndPlace) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("１階")));
    QRect opened, chosen;
    user.BuildingInfo = [&](QWidget* W) {
        opened = W->frameGeometry();
        auto* route = W->findChild<QComboBox*>(QStringLiteral("cmbKeisan_KeisanRute"));
        ASSERT_TRUE(route);
        const int at = route->findText(QStringLiteral("許容応力度計算"), Qt::MatchContains);
        ASSERT_GE(at, 0);
        route->setCurrentIndex(at);
        emit route->activated(at);
        QApplication::processEvents();
        chosen = W->frameGeometry();
        if (auto* b = W->findChild<QAbstractButton*>(QStringLiteral("btnCan"))) b->click();
    };
    QAction* info = MenuAction(window, {QStringLiteral("設定"), QStringLiteral("建物情報")});
    ASSERT_TRUE(info && info->isEnabled());
    info->trigger();
    ASSERT_TRUE(Settled());
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(chosen, opened);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(opened));
    window.Core().SetModified(false);
}

}  // namespace

}  // namespace window_framing_and_picks_test
