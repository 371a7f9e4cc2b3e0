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
#include <QSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/paths/program_paths.h"
#include "core/settings/environment_globals.h"
#include "editor/panel/parameter_panel.h"
#include "editor/ui/plan_editor_window.h"
#include "errorcheck/ui/error_list_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "calc/driver/keisan_driver.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_walls.h"
#include "calc/views/keisan_warning_list.h"
#include "calc/results/records/keisan_member_joints.h"
#include "model/outlines/roof_plane_height.h"
#include "core/settings/nc_settings.h"
#include "machining/kako_build.h"
#include "machining/kako_record.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/member_info.h"
#include "model/access/member_type_codes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_record_fields.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/ui/qt_canvas.h"
#include "project/ui/project_list_window.h"
#include "roof/panel/roof_option_panel.h"
#include "roof/placement/roof_grid_layout.h"
#include "tally/ui/tally_forms.h"
#include "tests/support/accepting_user.h"
#include "tests/support/allowable_route.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/plan_click.h"
#include "tests/support/project_list_choice.h"
#include "tests/support/project_menu.h"
#include "tests/support/settled.h"
#include "tests/support/shipped_program_copy.h"
#include "tests/support/started_window.h"
#include "tests/support/tally_csv_rows.h"
#include "tests/support/when_shown.h"
#include "tests/support/window_changes.h"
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
class SweepInABracedWall : public OpeningKinds {};
class CanopyOnTwoPosts : public OpeningKinds {};
class DummyMemberSeen : public OpeningKinds {};
class GableRoofMembers : public OpeningKinds {};
class OfferedSections : public OpeningKinds {};
class CeilingUnderlaySizes : public OpeningKinds {};
class StandInRafters : public OpeningKinds {
protected:
    void SetUp() override {
        OpeningKinds::SetUp();
        // The allowable route of a roofed house asks for a roofing product.
        EnterTestRoofingProduct();
    }
};
class WallSideSaid : public OpeningKinds {};
class GableWallHeadTie : public OpeningKinds {};
class MovedPostWalls : public OpeningKinds {};
class WallInsidePost : public OpeningKinds {};
class BraceWallShortOfThePost : public OpeningKinds {
protected:
    void SetUp() override {
        OpeningKinds::SetUp();
        // The allowable route of a roofed house asks for a roofing product.
        EnterTestRoofingProduct();
    }
};
// Run on the allowable route too, so with the roofing product.
class BeamEndIntoASide : public BraceWallShortOfThePost {};
class ProgressAtOnce : public OpeningKinds {};

// Every window answered: the project list opens the sample, a message box
// its first はい or OK.
struct TUser {
    std::vector<std::string> Said;
    // What the designer does on the next input pages (PF301, TF301) before
    // their 確定; a page with none left is confirmed as offered.
    std::deque<std::function<void(QWidget*)>> Pages;
    // What the designer does in 建物情報.
    std::function<void(QWidget*)> BuildingInfo;
    // What the designer does in 計算環境.
    std::function<void(QWidget*)> CalcSettings;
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
        if (W->objectName() == QLatin1String("KF006") && CalcSettings) {
            CalcSettings(W);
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
        // The error list stays open beside the plan, to be read.
        if (dynamic_cast<TEF000*>(W)) return true;
        // The machine settings a fresh installation asks for: confirmed.
        if (W->objectName() == QLatin1String("KF003")) {
            if (auto* b = W->findChild<QAbstractButton*>(QStringLiteral("Btnok"))) b->click();
            return true;
        }
        return RejectUnexpected(W, Said);
    }
};

constexpr double kMm = 100;
// The colour table's rows of the grid and of ダミー材.
constexpr size_t kGridColour = 3, kDummyMemberColour = 55;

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

// Types Text into the page's field, as the designer does.
void TypeInto(QWidget* Page, const char* Field, const QString& Text) {
    auto* e = Page->findChild<QLineEdit*>(QString::fromLatin1(Field));
    ASSERT_TRUE(e && e->isEnabled()) << Field;
    e->selectAll();
    e->insert(Text);
    emit e->editingFinished();
}

// The same, as an answer for the page when it opens.
std::function<void(QWidget*)> TypeOnPage(const char* Edit, const QString& Text) {
    return [Edit, Text](QWidget* W) { TypeInto(W, Edit, Text); };
}

// A wall of GW1 (studs at the 455 pitch) between two points of the plan,
// through 壁 → 入力: its ends, then its side. Also: what else the designer
// sets on the page.
void EnterStudWall(TPF900& Window, TUser& User, const TPoint2D& A, const TPoint2D& B, const TPoint2D& Side,
                   std::function<void(QWidget*)> Also = {}) {
    User.Pages.push_back([Also](QWidget* W) {
        ChooseLine(W, "cmbWallInp_Code", QStringLiteral("GW1"));
        if (Also) Also(W);
    });
    ASSERT_TRUE(Start(Window, QStringLiteral("壁"), QStringLiteral("入力")));
    for (const TPoint2D& p : {A, B, Side}) ClickMm(Window, p.X, p.Y);
    PressEscape(Window);
}

// The plan as the window shows it now.
QImage PlanShot(TQPaintBoxWidget& Plan) {
    Plan.Repaint();
    QApplication::processEvents();
    return Plan.grab().toImage();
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

// The shipped opening maker chosen (the sample names none) and the
// sample's 1F wall on Y 0 between the posts at X 0 and 1,820 deleted.
void ClearTheWallOnY0(TPF900& Window) {
    QAction* maker = MenuAction(Window, {QStringLiteral("設定"), QStringLiteral("開口メーカー変更")});
    ASSERT_TRUE(maker && maker->isEnabled());
    maker->trigger();
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Start(Window, QStringLiteral("壁"), QStringLiteral("削除")));
    ClickMm(Window, 910, 0);
    Window.btnEnter->click();
    Settled();
    PressEscape(Window);
}

// 許容応力度計算 chosen on 建物情報's calculation page, as the designer does.
void ChooseTheAllowableRoute(QWidget* Page) {
    auto* route = Page->findChild<QComboBox*>(QStringLiteral("cmbKeisan_KeisanRute"));
    ASSERT_TRUE(route);
    const int at = route->findText(QStringLiteral("許容応力度計算"), Qt::MatchContains);
    ASSERT_GE(at, 0);
    route->setCurrentIndex(at);
    emit route->activated(at);
}

// 建物情報: the allowable route, the codes it leaves open at their first entries.
void ChooseTheAllowableRouteInBuildingInfo(TPF900& Window, TUser& User) {
    User.BuildingInfo = [](QWidget* W) {
        ASSERT_NO_FATAL_FAILURE(ChooseTheAllowableRoute(W));
        for (QComboBox* b : W->findChildren<QComboBox*>())
            if (b->objectName().startsWith(QStringLiteral("cmbKeisan_")) && b->isEnabled() &&
                b->currentIndex() < 0 && b->count() > 0) {
                b->setCurrentIndex(0);
                emit b->activated(0);
            }
        if (auto* ok = W->findChild<QAbstractButton*>(QStringLiteral("btnOk"))) ok->click();
    };
    QAction* info = MenuAction(Window, {QStringLiteral("設定"), QStringLiteral("建物情報")});
    ASSERT_TRUE(info && info->isEnabled());
    info->trigger();
    ASSERT_TRUE(Settled());
}

// 構造計算[計算], what it says kept apart from what came before.
void RunTheCalculation(TPF900& Window, TUser& User) {
    User.Said.clear();
    QAction* calc = MenuAction(Window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")});
    ASSERT_TRUE(calc && calc->isEnabled());
    calc->trigger();
    ASSERT_TRUE(Settled());
}

// On the sample's 1F: the shipped opening maker chosen (the sample names
// none), wall A of GW1 on Y 0 between the columns at X 0 and 1,820 under
// the 2F beam, and in the lean-to a post at X 5,460 Y 2,730 and wall B of
// GW1 from it to the post at X 7,280, as the test below tells.
void EnterTheTwoWalls(TPF900& Window, TUser& User, std::vector<TWall>& Walls) {
    BuildingModel& m = Window.Core().Building();
    ASSERT_NO_FATAL_FAILURE(ClearTheWallOnY0(Window));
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
// faces (wall A 60 to 1,768, middle 914; wall B 5,512.5 to 7,227.5, the
// new post 105 square as the 柱 page offers it, clicked at 6,370):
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
    // two 105 posts: 1,820 - 52.5 - 52.5 = 1,715.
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
    for (const char* length : {"1707.5", "1715", "3535"})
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
// 52.5 = 487.5, wall B 6,370 - 389 - 5,512.5 = 468.5), standing from the floor to
// the opening's top: 2,330, 2,000 and 2,030; and every stud of the wall
// over the lintel, from the opening's top + 105 to the wall top: wall A
// 2,660 - 2,435 = 225, wall B 2,900 - 2,105 = 795, wall C 2,900 - 2,135 =
// 765. 集計 lists three 窓まぐさ, wall A's 1,707.5, wall B's 1,715 and wall C's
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
    EXPECT_EQ(lintels, (std::vector<std::string>{"1707.5", "1715", "3535"}));
    EXPECT_EQ(mullions, (std::vector<std::string>{"2330 x 2", "2030 x 2", "2000 x 2"})) << "mullions";
    for (const std::string& said : user.Said) EXPECT_EQ(said.rfind("unexpected", 0), std::string::npos) << said;
    window.Core().SetModified(false);
}

// The error list's rows after エラーチェック and its 全検索 from the menu,
// each row's cells joined by " | ".
std::vector<std::string> FullSearchRows(TPF900& Window) {
    std::vector<std::string> rows;
    QAction* check = MenuAction(Window, {QStringLiteral("図面・計算"), QStringLiteral("エラーチェック")});
    EXPECT_TRUE(check && check->isEnabled());
    if (!check) return rows;
    check->trigger();
    Settled();
    TEF000* errors = ErrorListForm();
    EXPECT_NE(errors, nullptr);
    if (!errors) return rows;
    errors->btnReAutoJiku1->click();
    Settled();
    for (QTreeWidget* v : {errors->lstShiku, errors->lstJiku})
        for (int i = 0; i < v->topLevelItemCount(); ++i) {
            std::string row;
            for (int c = 0; c < v->columnCount(); ++c) row += Utf8(v->topLevelItem(i)->text(c)) + " | ";
            rows.push_back(row);
        }
    errors->close();
    Settled();
    return rows;
}

// What the run and the tally make of the braced wall: the 1F's existing X
// walls (令第46条), the wall's brace multiplier and its faces' strength
// kinds in the calculation, the listed braces' lengths, and
// the error search's rows naming a brace.
struct TBracedWallFigures {
    double ExistingX = 0, BraceMult = -1;
    int Faces[2] = {-1, -1};
    std::vector<std::string> Braces, BraceErrors;
};

TBracedWallFigures BracedWallFigures(TPF900& Window, Integer WallId) {
    TBracedWallFigures f;
    const BuildingModel& m = Window.Core().Building();
    QAction* calc = MenuAction(Window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")});
    EXPECT_TRUE(calc && calc->isEnabled());
    if (!calc) return f;
    calc->trigger();
    Settled();
    const TKeisanMain& k = Window.Core().Results();
    f.ExistingX = k.WallComp.GetExistWallX(1);
    for (int32_t i = 0; i < k.Walls.Count(); ++i) {
        const TKeisanWall& w = *k.Walls.GetItem(i);
        if (w.WallIndex < 1 || w.WallIndex > m.Walls.Count() || m.Walls[w.WallIndex].ID != WallId) continue;
        f.BraceMult = w.BraceMult;
        f.Faces[0] = w.StrengthKind1, f.Faces[1] = w.StrengthKind2;
    }
    QAction* tally = MenuAction(Window, {QStringLiteral("出力"), QStringLiteral("集計")});
    EXPECT_TRUE(tally && tally->isEnabled());
    if (!tally) return f;
    tally->trigger();
    Settled();
    for (const std::vector<std::string>& r : TallyListCsvRows())
        if (r[1] == "筋違い") f.Braces.push_back(r[9] + " x " + r[10]);
    std::sort(f.Braces.begin(), f.Braces.end());
    for (const std::string& r : FullSearchRows(Window))
        if (r.find(Utf8(QStringLiteral("筋違い"))) != std::string::npos) f.BraceErrors.push_back(r);
    return f;
}

// 掃出し窓 W1690×H2030 through 開口 → 入力 into a braced wall of the
// sample's 1F: wall A of GW1 on Y 0 between the 120 corner post at X 0 and
// the 105 post at X 1,820, under the 2F beam, 2,660 high, its brace ／
// 45 × 90 chosen on the wall page; its faces are the project's outer
// faces, 構造用合板 (2.5) outside and せっこうボード (0.9) inside. By hand:
// - the brace runs between the posts' faces, 1,820 - 60 - 52.5 = 1,707.5
//   along the wall, and rises the wall's 2,660: the tally lists it at
//   √(1,707.5² + 2,660²) = √9,991,156.25 = 3,160.88 mm;
// - the calculation gives it the 令46条 multiplier of 45 × 90 single, 2.0;
//   with both faces the wall's sum 2.0 + 2.5 + 0.9 = 5.4 is held to the
//   令46条 ceiling of 5.0, over the wall's 1.820 m between the post
//   centres: 9.100 m of the 1F's X walls;
// - the 掃出し, 1,690 wide at the wall's middle and 2,030 high from the
//   floor, leaves 2,660 - 2,030 = 630 mm of face above it: below 1,350 and
//   below 80 % of the height, so neither face is 耐力 any more; and the
//   brace's line from its foot at one post to its head at the other passes
//   through the opening: it cannot stand there. So the brace goes, the
//   designer is told, and the wall counts nothing: the 1F's X walls lose
//   the whole 9.100 m (a brace left standing would have kept 2.0 × 1.820 =
//   3.640 of it); the tally lists the brace no more and the error search
//   names no brace.
// 元に戻す brings the brace back and takes the opening; やり直し the reverse.
TEST_F(SweepInABracedWall, TheBraceItCutsGoesAndTheDesignerIsTold) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("１階")));
    BuildingModel& m = window.Core().Building();
    ASSERT_NO_FATAL_FAILURE(ClearTheWallOnY0(window));
    ASSERT_NO_FATAL_FAILURE(EnterStudWall(window, user, {0, 0}, {1820, 0}, {910, -300}, [](QWidget* W) {
        auto* slash = W->findChild<QRadioButton*>(QStringLiteral("rdoWallInp_FS"));
        ASSERT_TRUE(slash);
        slash->click();
        for (const char* c : {"cmbWallInp_SZai", "cmbWallInp_STou"})
            if (auto* b = W->findChild<QComboBox*>(QString::fromLatin1(c)); b && b->currentIndex() < 0) b->setCurrentIndex(0);
        ChooseLine(W, "cmbWallInp_SW", QStringLiteral("45"));
        ChooseLine(W, "cmbWallInp_SH", QStringLiteral("90"));
    }));
    const Integer wallA = m.Walls[m.Walls.Count()].ID;
    auto braces = [&m, wallA] {
        int n = 0;
        for (int32_t i = 1; i <= m.Hagara.Count(); ++i) n += m.Hagara[i].WallID == wallA && m.Hagara[i].FrameKind == 7;
        return n;
    };
    ASSERT_EQ(braces(), 1);
    const TBracedWallFigures braced = BracedWallFigures(window, wallA);
    EXPECT_DOUBLE_EQ(braced.BraceMult, 2.0);
    EXPECT_NE(std::find(braced.Braces.begin(), braced.Braces.end(), "3160.88 x 1"), braced.Braces.end())
        << ::testing::PrintToString(braced.Braces);

    user.Said.clear();
    ASSERT_NO_FATAL_FAILURE(EnterOpening(window, user, QStringLiteral("掃出し窓"),
                                         QStringLiteral("掃出し窓 W1690×H2030"), {914, 0}));
    ASSERT_EQ(m.Openings.Count(), 1) << ::testing::PrintToString(user.Said);
    EXPECT_NE(std::find(user.Said.begin(), user.Said.end(), Utf8(QStringLiteral("開口と交差する筋違いを削除しました。"))), user.Said.end())
        << ::testing::PrintToString(user.Said);
    auto pattern = [&m, wallA] {
        for (int32_t i = 1; i <= m.Walls.Count(); ++i)
            if (m.Walls[i].ID == wallA) return m.Walls[i].Flags & 0x7800u;
        return 0xFFFFFFFFu;
    };
    EXPECT_EQ(braces(), 0);
    EXPECT_EQ(pattern(), 0u) << "no brace pattern left to put it back";
    window.btnUndo->click();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(m.Openings.Count(), 0);
    EXPECT_EQ(braces(), 1);
    EXPECT_EQ(pattern(), 0x800u);
    window.btnRedo->click();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(m.Openings.Count(), 1);
    EXPECT_EQ(braces(), 0);

    const TBracedWallFigures opened = BracedWallFigures(window, wallA);
    EXPECT_NEAR(braced.ExistingX - opened.ExistingX, 5.0 * 1.82, 1e-6);
    EXPECT_DOUBLE_EQ(opened.BraceMult, 0);
    EXPECT_EQ(braced.Faces[0], 0) << "耐力";
    EXPECT_EQ(braced.Faces[1], 0) << "耐力";
    EXPECT_EQ(opened.Faces[0], 3) << "非耐力";
    EXPECT_EQ(opened.Faces[1], 3) << "非耐力";
    EXPECT_EQ(std::find(opened.Braces.begin(), opened.Braces.end(), "3160.88 x 1"), opened.Braces.end())
        << ::testing::PrintToString(opened.Braces);
    EXPECT_EQ(opened.Braces.size() + 1, braced.Braces.size()) << ::testing::PrintToString(opened.Braces);
    EXPECT_EQ(opened.BraceErrors, std::vector<std::string>{});
    for (const std::string& said : user.Said) EXPECT_EQ(said.rfind("unexpected", 0), std::string::npos) << said;
    window.Core().SetModified(false);
}

// 軸組 → 庇 → 入力 on the sample's 1F between the posts at X 0 and 1,820
// on Y 0, the page as offered (Hｻｲｽﾞ 105, 取付高さ 0): a canopy 105 high
// with its top at the opening's top would hang 105 below it, so it is
// refused and the message names the value to change. The next try, the
// page's 取付高さ 300, takes the posts at X 1,820 and 3,640: the canopy
// runs between those two clicks alone, no point of the refused try left
// behind, and the plan shows it there: the pixels along its line change
// where it is drawn.
TEST_F(CanopyOnTwoPosts, ThePageAsOfferedIsRefusedNamingTheValueAndTheNextTryUsesItsOwnClicks) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("１階")));
    BuildingModel& m = window.Core().Building();
    const int canopies = m.Canopies.Count();
    TQPaintBoxWidget& plan = *window.pntBrd;
    const QImage before = PlanShot(plan);
    ASSERT_TRUE(Start(window, QStringLiteral("庇"), QStringLiteral("入力")));
    user.Said.clear();
    ClickMm(window, 0, 0);
    ClickMm(window, 1820, 0);
    EXPECT_EQ(m.Canopies.Count(), canopies);
    EXPECT_NE(std::find(user.Said.begin(), user.Said.end(),
                        Utf8(QStringLiteral("配置できません。\n取付高さ（0）をHｻｲｽﾞ（105）以上にしてください。"))),
              user.Said.end())
        << ::testing::PrintToString(user.Said);
    user.Pages.push_back([](QWidget* W) {
        auto* e = W->findChild<QLineEdit*>(QStringLiteral("edtHisInpZ"));
        ASSERT_TRUE(e);
        e->selectAll();
        e->insert(QStringLiteral("300"));
        emit e->editingFinished();
    });
    ClickMm(window, 1820, 0);
    ClickMm(window, 3640, 0);
    PressEscape(window);
    ASSERT_EQ(m.Canopies.Count(), canopies + 1) << ::testing::PrintToString(user.Said);
    const TCanopyRec c = m.Canopies[m.Canopies.Count()];
    EXPECT_DOUBLE_EQ(std::min(+c.P1.X, +c.P2.X), 1820 * kMm);
    EXPECT_DOUBLE_EQ(std::max(+c.P1.X, +c.P2.X), 3640 * kMm);
    EXPECT_DOUBLE_EQ(+c.P1.Y, 0);
    EXPECT_DOUBLE_EQ(+c.P2.Y, 0);
    EXPECT_DOUBLE_EQ(+c.Attr22, 300 * kMm);
    const QImage after = PlanShot(plan);
    int changed = 0, elsewhere = 0;
    for (double x = 0; x <= 5460; x += 10) {
        const int px = plan.WorldToPixelX(x * kMm), py = plan.WorldToPixelY(0);
        bool moved = false;
        for (int dy = -3; dy <= 3; ++dy)
            if (py + dy >= 0 && py + dy < after.height() && px >= 0 && px < after.width())
                moved = moved || after.pixel(px, py + dy) != before.pixel(px, py + dy);
        if (x > 1900 && x < 3560) changed += moved;
        if (x < 1700 || x > 3760) elsewhere += moved;
    }
    EXPECT_GT(changed, 100) << "drawn between X 1,820 and 3,640";
    EXPECT_EQ(elsewhere, 0) << "nothing drawn beyond it";
    for (const std::string& said : user.Said) EXPECT_EQ(said.rfind("unexpected", 0), std::string::npos) << said;
    window.Core().SetModified(false);
}

// ダミー材 → 入力 on the sample's 1F between the posts at X 1,820 and 3,640
// on Y 0. The shipped dummy master has no rows, so the page offers no name
// and W = H = 0, and says beside the empty name list that W and H are to
// be typed: a member of no size, which nobody would see, is refused and
// the message names the values to give. With W and H 105 the next try
// takes its own three clicks: the member runs between the posts' faces,
// 1,820 + 52.5 = 1,872.5 to 3,640 - 52.5 = 3,587.5, and the plan shows it
// there.
TEST_F(DummyMemberSeen, OfNoSizeItIsRefusedNamingTheValuesAndOfASizeItIsDrawn) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("１階")));
    BuildingModel& m = window.Core().Building();
    TQPaintBoxWidget& plan = *window.pntBrd;
    const QImage before = PlanShot(plan);
    QString note, width, height;
    int names = -1;
    user.Pages.push_back([&](QWidget* W) {
        auto* label = W->findChild<QLabel*>(QStringLiteral("lblDamyInp_NoName"));
        auto* name = W->findChild<QComboBox*>(QStringLiteral("cmbDamyInp_Name"));
        auto* w = W->findChild<QLineEdit*>(QStringLiteral("edtDamyInp_W"));
        auto* h = W->findChild<QLineEdit*>(QStringLiteral("edtDamyInp_H"));
        ASSERT_TRUE(label && name && w && h);
        if (label->isVisibleTo(W)) note = label->text();
        names = name->count();
        width = w->text(), height = h->text();
    });
    ASSERT_TRUE(Start(window, QStringLiteral("ダミー材"), QStringLiteral("入力")));
    user.Said.clear();
    for (const TPoint2D& p : {TPoint2D{1820, 0}, TPoint2D{3640, 0}, TPoint2D{2730, -200}}) ClickMm(window, p.X, p.Y);
    EXPECT_EQ(names, 0);
    EXPECT_EQ(note, QStringLiteral("マスタに名称なし：Ｗ・Ｈを入力"));
    EXPECT_EQ(width, QStringLiteral("0"));
    EXPECT_EQ(height, QStringLiteral("0"));
    EXPECT_EQ(m.DummyMembers.Count(), 0);
    EXPECT_NE(std::find(user.Said.begin(), user.Said.end(),
                        Utf8(QStringLiteral("ダミー材を配置できません。\n幅（W 0）と高さ（H 0）を0より大きくしてください。"))),
              user.Said.end())
        << ::testing::PrintToString(user.Said);
    user.Pages.push_back([](QWidget* W) {
        for (const char* n : {"edtDamyInp_W", "edtDamyInp_H"}) {
            auto* e = W->findChild<QLineEdit*>(QString::fromLatin1(n));
            ASSERT_TRUE(e) << n;
            e->selectAll();
            e->insert(QStringLiteral("105"));
            emit e->editingFinished();
        }
    });
    for (const TPoint2D& p : {TPoint2D{1820, 0}, TPoint2D{3640, 0}, TPoint2D{2730, -200}}) ClickMm(window, p.X, p.Y);
    PressEscape(window);
    ASSERT_EQ(m.DummyMembers.Count(), 1) << ::testing::PrintToString(user.Said);
    const TDummyMemberRec d = m.DummyMembers[1];
    EXPECT_DOUBLE_EQ(std::min(+d.P1.X, +d.P2.X), 1872.5 * kMm);
    EXPECT_DOUBLE_EQ(std::max(+d.P1.X, +d.P2.X), 3587.5 * kMm);
    EXPECT_DOUBLE_EQ(+d.Width, 105 * kMm);
    const QImage after = PlanShot(plan);
    // The points along its two sides where a pixel, or one above or below,
    // is as asked.
    const auto along = [&](const std::function<bool(int, int)>& Is) {
        int n = 0;
        for (double x = 1900; x < 3560; x += 10)
            for (double y : {-52.5, 52.5}) {
                const int px = plan.WorldToPixelX(x * kMm), py = plan.WorldToPixelY(y * kMm);
                for (int dy = -1; dy <= 1; ++dy)
                    if (px >= 0 && px < after.width() && py + dy >= 0 && py + dy < after.height() && Is(px, py + dy)) {
                        ++n;
                        break;
                    }
            }
        return n;
    };
    EXPECT_GT(along([&](int X, int Y) { return after.pixel(X, Y) != before.pixel(X, Y); }), 100)
        << "drawn along its two sides";
    // In its own colour, which no grey of the grid, the modules or the
    // rooms is: its channels stand apart.
    const QColor own = ToQColor(gEnvColors[kDummyMemberColour]);
    EXPECT_GT(along([&](int X, int Y) { return after.pixelColor(X, Y) == own; }), 100) << "drawn in the ダミー材 colour";
    const int spread = std::max({own.red(), own.green(), own.blue()}) - std::min({own.red(), own.green(), own.blue()});
    EXPECT_GE(spread, 128) << "a grey: " << Utf8(own.name());
    EXPECT_NE(own, ToQColor(gEnvColors[kGridColour]));
    for (const std::string& said : user.Said) EXPECT_EQ(said.rfind("unexpected", 0), std::string::npos) << said;
    window.Core().SetModified(false);
}

// A gable over the sample's 2F square, entered on the 2F plan: 桁[入力]
// round X 0 to 5,460 by Y 0 to 5,460 (名称 軒桁線, the slope as offered,
// 4/10), its X 0 and X 5,460 sides made 妻桁線 with 桁[詳細変更], 屋根面 →
// 自動生成: a face falling to each of the Y 0 and Y 5,460 eaves, the ridge
// on Y 2,730.
// The eave outline's two sides clicked at A and B made 妻桁線 with
// 桁[詳細変更], then 屋根面 → 自動生成 on the outline clicked at its eave E.
void MakeGableSides(TPF900& Window, TUser& User, const TPoint2D& A, const TPoint2D& B, const TPoint2D& E) {
    ASSERT_TRUE(Start(Window, QStringLiteral("桁"), QStringLiteral("詳細変更")));
    ClickMm(Window, A.X, A.Y);
    ClickMm(Window, B.X, B.Y);
    User.Pages.push_back([](QWidget* W) { ChooseLine(W, "cmbKetaInp1Nam", QStringLiteral("妻桁線")); });
    Window.btnEnter->click();
    ASSERT_TRUE(Settled());
    PressEscape(Window);
    ASSERT_TRUE(Start(Window, QStringLiteral("屋根面"), QStringLiteral("自動生成")));
    ClickMm(Window, E.X, E.Y);
    Window.btnEnter->click();
    ASSERT_TRUE(Settled());
    PressEscape(Window);
}

void EnterTheGable(TPF900& Window, TUser& User) {
    User.Pages.push_back([](QWidget* W) { ChooseLine(W, "cmbKetaInp1Nam", QStringLiteral("軒桁線")); });
    ASSERT_TRUE(Start(Window, QStringLiteral("桁"), QStringLiteral("入力")));
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {5460, 0}, {5460, 5460}, {0, 5460}, {0, 0}})
        ClickMm(Window, x, y);
    PressEscape(Window);
    MakeGableSides(Window, User, {0, 2730}, {5460, 2730}, {2730, 0});
}

TPoint2D InMm(const TPoint2D& P) { return {P.X / kMm, P.Y / kMm}; }

// How many of the points (mm) along A-B, every 10 mm but the 80 at each
// end, the plan shows in another colour than before (within a pixel across).
std::pair<int, int> ChangedAlong(TQPaintBoxWidget& Plan, const QImage& Before, const QImage& After, TPoint2D A,
                                 TPoint2D B) {
    const double l = std::hypot(B.X - A.X, B.Y - A.Y);
    int changed = 0, points = 0;
    for (double t = 80; t <= l - 80; t += 10, ++points) {
        const double x = A.X + (B.X - A.X) * t / l, y = A.Y + (B.Y - A.Y) * t / l;
        const int px = Plan.WorldToPixelX(x * kMm), py = Plan.WorldToPixelY(y * kMm);
        bool differs = false;
        for (int dx = -1; dx <= 1 && !differs; ++dx)
            for (int dy = -1; dy <= 1 && !differs; ++dy) {
                const int qx = px + dx, qy = py + dy;
                differs = qx >= 0 && qy >= 0 && qx < After.width() && qy < After.height() &&
                          After.pixel(qx, qy) != Before.pixel(qx, qy);
            }
        if (differs) ++changed;
    }
    return {changed, points};
}

// A machine so slow or so busy that every progress window is past its delay
// at its first step: each one the program makes is shown at once. The user
// of these tests leaves a progress window to run, so 構造計算[計算] and 集計
// end as they do when their windows never show, and nothing is taken for an
// unexpected window.
TEST_F(ProgressAtOnce, TheCalculationAndTheTallyRunToTheirEndUnderTheirProgressWindows) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("１階")));
    int shown = 0;
    QTimer atOnce;
    atOnce.setInterval(0);
    QObject::connect(&atOnce, &QTimer::timeout, [&shown] {
        BringOnWaitingProgress();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (LetProgressRun(w) && w->isVisible()) ++shown;
    });
    atOnce.start();

    const TDateTime before = window.Core().Results().CalcDate;
    ASSERT_NO_FATAL_FAILURE(RunTheCalculation(window, user));
    EXPECT_GT(shown, 0) << "no progress window came during the calculation";
    EXPECT_NE(window.Core().Results().Calculated, 0) << ::testing::PrintToString(user.Said);
    EXPECT_NE(window.Core().Results().CalcDate, before) << "the calculation did not run to its end";

    shown = 0;
    QAction* tally = MenuAction(window, {QStringLiteral("出力"), QStringLiteral("集計")});
    ASSERT_TRUE(tally && tally->isEnabled());
    tally->trigger();
    ASSERT_TRUE(Settled());
    atOnce.stop();
    EXPECT_GT(shown, 0) << "no progress window came during the tally";
    EXPECT_FALSE(TallyListCsvRows().empty()) << "the tally did not run to its end";
    for (const std::string& said : user.Said) {
        EXPECT_EQ(said.rfind("unexpected", 0), std::string::npos) << said;
        EXPECT_EQ(said.find(Utf8(QStringLiteral("中止"))), std::string::npos) << said;
    }
    window.Core().SetModified(false);
}

// On that gable, in the 小屋組図 pattern, through the menu:
// - 垂木繋ぎ[面:基準入力], 基準 on the ridge at X 0 and the south face alone
//   picked, 入力確定: no tie (a tie spans the ridge to the face across it),
//   and the designer is told to pick the faces on both sides; then
// - 基準 on the ridge at X 0 again, both faces picked,
//   入力確定, the page's スパン typed 910: ties on the grid lines X = 910 k
//   that cross the ridge within the faces (X 0 to 5,460, seven; the faces
//   run out to the 500 verges, short of X -910 and 6,370). The ridge stands
//   2,730 x 4/10 = 1,092 over the eaves' wall lines; a tie hangs at 2 x
//   (1,092 div 3) = 728, where each face comes down to 728 mm: 728 / 0.4 =
//   1,820 in from its eave, Y 1,820 and 3,640. So seven ties of 1,820 from
//   Y 1,820 to 3,640, each drawn.
// - 転止[入力] from X 0 to X 5,460 on the ridge: one stop of 5,460, drawn.
// - 破風下地板[入力] on each of the four verges (a click on its roof line,
//   入力確定), the page as offered: at the first section the stock
//   carries a barge board in, 27 x 150 (not a 15 x 15 stand-in), one board
//   a verge, along its roof line in plan, drawn. Its machining length, as
//   集計 lists it: the verge's slope length r x √(1 + 0.4²) for its plan
//   run r, and 27 x 4/10 = 10.8 mm more where its 27 thick end at the
//   ridge is cut plumb.
// 集計 lists the four boards; rafter ties and stops give no row of the list.
TEST_F(GableRoofMembers, RafterTiesStopsAndBargeBoardsAreEnteredDrawnAndListed) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("２階"), QStringLiteral("小屋組図")));
    ASSERT_EQ(Utf8(window.cmbName->currentText()), Utf8(QStringLiteral("小屋組図")));
    BuildingModel& m = window.Core().Building();
    ASSERT_NO_FATAL_FAILURE(EnterTheGable(window, user));
    TQPaintBoxWidget& plan = *window.pntBrd;
    const auto ties = [&m] {
        std::vector<TRosuRec> out;
        for (int32_t i = 1; i <= m.Rosu.Count(); ++i)
            if (m.Rosu[i].Kind == kKindTaruTsunagi) out.push_back(m.Rosu[i]);
        return out;
    };
    ASSERT_TRUE(ties().empty());

    QImage before = PlanShot(plan);
    user.Said.clear();
    for (int page = 0; page < 2; ++page) user.Pages.push_back(TypeOnPage("edtKeepAutSpn", QStringLiteral("910")));
    ASSERT_TRUE(Start(window, QStringLiteral("垂木繋ぎ"), QStringLiteral("面:基準入力")));
    // The south face alone has no face across the ridge to tie to: nothing
    // is placed, the designer is told to pick both, and the try keeps no
    // base point, so the clicks below start a layout of their own.
    ClickMm(window, 0, 2730);
    ClickMm(window, 2730, 1365);
    window.btnEnter->click();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(ties().empty());
    ASSERT_FALSE(user.Said.empty());
    EXPECT_EQ(user.Said.back(), Utf8(ToQString(cGridTiesEmptyMessage)));
    ClickMm(window, 0, 2730);
    ClickMm(window, 2730, 1365);
    ClickMm(window, 2730, 4095);
    window.btnEnter->click();
    ASSERT_TRUE(Settled());
    PressEscape(window);
    QImage after = PlanShot(plan);
    std::vector<double> at;
    for (const TRosuRec& t : ties()) {
        const TPoint2D a = t.P1, b = t.P2;
        SCOPED_TRACE(a.X / kMm);
        EXPECT_NEAR(a.X, b.X, 1);
        at.push_back(std::round(a.X / kMm));
        EXPECT_NEAR(std::min(a.Y, b.Y), 1820 * kMm, 1);
        EXPECT_NEAR(std::max(a.Y, b.Y), 3640 * kMm, 1);
        EXPECT_NEAR(double(t.Z1), 728 * kMm, 1);
        EXPECT_NEAR(double(t.Z2), 728 * kMm, 1);
        const auto [changed, points] = ChangedAlong(plan, before, after, InMm(a), InMm(b));
        EXPECT_GT(changed * 2, points) << "drawn: " << changed << " of " << points;
    }
    std::sort(at.begin(), at.end());
    EXPECT_EQ(at, (std::vector<double>{0, 910, 1820, 2730, 3640, 4550, 5460})) << ::testing::PrintToString(user.Said);
    QAction* detail = EntryOf(window.menuBar()->actions(), QStringLiteral("垂木繋ぎ"), QStringLiteral("詳細変更"));
    EXPECT_TRUE(detail && detail->isEnabled());

    before = after;
    const int rosu = m.Rosu.Count();
    ASSERT_TRUE(Start(window, QStringLiteral("転止"), QStringLiteral("入力")));
    ClickMm(window, 0, 2730);
    ClickMm(window, 5460, 2730);
    PressEscape(window);
    after = PlanShot(plan);
    ASSERT_EQ(m.Rosu.Count(), rosu + 1) << ::testing::PrintToString(user.Said);
    const TRosuRec stop = m.Rosu[m.Rosu.Count()];
    EXPECT_EQ(+stop.Kind, kKindKorobidome);
    const TPoint2D s1 = stop.P1, s2 = stop.P2;
    EXPECT_NEAR(std::min(s1.X, s2.X), 0, 1);
    EXPECT_NEAR(std::max(s1.X, s2.X), 5460 * kMm, 1);
    EXPECT_NEAR(s1.Y, 2730 * kMm, 1);
    EXPECT_NEAR(s2.Y, 2730 * kMm, 1);
    {
        const auto [changed, points] = ChangedAlong(plan, before, after, {0, 2730}, {5460, 2730});
        EXPECT_GT(changed * 2, points) << "the stop drawn: " << changed << " of " << points;
    }

    // The verges' roof lines of the 2F: each clicked at its middle.
    struct TVerge {
        TPoint2D A, B;  // mm
    };
    std::vector<TVerge> verges;
    for (int32_t i = 1; i <= m.RoofLines.Count(); ++i) {
        const TRoofLineRec l = m.RoofLines[i];
        if (l.Floor == 2 && l.LineKind == kRoofLineVerge) verges.push_back({InMm(l.P1), InMm(l.P2)});
    }
    ASSERT_EQ(verges.size(), 4u);
    before = after;
    ASSERT_TRUE(Start(window, QStringLiteral("破風下地板"), QStringLiteral("入力")));
    for (const TVerge& v : verges) {
        ClickMm(window, (v.A.X + v.B.X) / 2, (v.A.Y + v.B.Y) / 2);
        window.btnEnter->click();
        ASSERT_TRUE(Settled());
    }
    PressEscape(window);
    after = PlanShot(plan);
    ASSERT_EQ(m.RoofBoards.Count(), 4) << ::testing::PrintToString(user.Said);
    std::vector<std::string> lengths;
    for (const TVerge& v : verges) {
        SCOPED_TRACE(::testing::Message() << v.A.X << ", " << v.A.Y);
        int on = 0;
        for (int32_t i = 1; i <= m.RoofBoards.Count(); ++i) {
            const TRoofBoardRec r = m.RoofBoards[i];
            const TPoint2D a = InMm(r.P1), b = InMm(r.P2);
            // Along the verge, beside it by half the board's plan width.
            const double w = double(r.Width) / kMm / 2;
            const double mid = (a.Y + b.Y) / 2;
            if (std::fabs(a.X - v.A.X) > w + 0.01 || std::fabs(b.X - v.A.X) > w + 0.01 ||
                mid < std::min(v.A.Y, v.B.Y) || mid > std::max(v.A.Y, v.B.Y))
                continue;
            ++on;
            EXPECT_EQ(+r.Kind, kKindHafuShita);
            EXPECT_NEAR(double(r.Width) / kMm, 27, 0.01);
            EXPECT_NEAR(double(r.Depth) / kMm, 150, 0.01);
            EXPECT_NEAR(std::fabs(a.X - v.A.X), w, 0.01);
            EXPECT_NEAR(std::min(a.Y, b.Y), std::min(v.A.Y, v.B.Y), 0.01);
            EXPECT_NEAR(std::max(a.Y, b.Y), std::max(v.A.Y, v.B.Y), 0.01);
            const auto [changed, points] = ChangedAlong(plan, before, after, a, b);
            EXPECT_GT(changed * 2, points) << "the board drawn: " << changed << " of " << points;
        }
        EXPECT_EQ(on, 1);
        const double run = std::fabs(v.B.Y - v.A.Y);
        const double length = run * std::sqrt(1 + 0.4 * 0.4) + 27 * 0.4;
        lengths.push_back(QString::number(std::round(length * 10) / 10, 'f', 1).toStdString());
    }

    QAction* tally = MenuAction(window, {QStringLiteral("出力"), QStringLiteral("集計")});
    ASSERT_TRUE(tally && tally->isEnabled());
    tally->trigger();
    ASSERT_TRUE(Settled());
    std::vector<std::string> boards;
    int framing = 0;
    for (const std::vector<std::string>& r : TallyListCsvRows()) {
        if (r[1] == "破風下地板") boards.push_back(r[9] + " x " + r[10]);
        if (r[1] == "垂木繋ぎ" || r[1] == "転止" || r[1] == "転び止") ++framing;
    }
    std::vector<std::string> want;
    for (const std::string& l : lengths) want.push_back(l + " x 1");
    std::sort(boards.begin(), boards.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(boards, want);
    EXPECT_EQ(framing, 0);
    for (const std::string& said : user.Said) EXPECT_EQ(said.rfind("unexpected", 0), std::string::npos) << said;
    window.Core().SetModified(false);
}

// The sample's roof-level roof, a hip over eave lines round X -455 to
// 5,915 by Y -455 to 5,915 (slope 4/10, eave height 0), made a gable: its
// X -455 and X 5,915 sides 妻桁線 with 桁[詳細変更], 屋根面 → 自動生成.
// Then 妻壁 → 入力(芯) on the roof-level plan along X 0 from Y 0 to 2,730,
// under the south face, the page as offered (its head tie 45 x 105). By
// hand the wall's top is the roof's reference plane, 4/10 up from the
// eave at Y -455, raised by the project's 隅木Ｈ仕様 105 taken square to
// the slope, 105 x √(4² + 10²) / 10 = 113.088: over Y 0 455 x 0.4 +
// 113.088 = 295.088, over Y 2,730 3,185 x 0.4 + 113.088 = 1,387.088 above
// the level. Capped by the roof, the gable wall takes a head tie along its
// top, and the tie's ends take their codes from what they bear on: its
// underside at Y 0 lies its plumb depth, 105 x √1.16 = 113.088, under its
// top, 182.0 above the level, the top of the roof-level beams on Y 0 and
// X 0 (6,432 - 6,250): the start bears on a top face (0); nothing stands
// within 300 mm of its end under the ridge (-1). In the machining data the
// start is then a plain end: the tie's length is its top line's,
// √(2,730² + 1,092²) = 2,940.30 mm, with nothing added for a cut across
// its depth (which would add 1,092 x 105 / 2,730 = 42).
TEST_F(GableWallHeadTie, AGableWallUnderTheRoofTakesAHeadTieWhoseEndsAreMachinedAsTheyBear) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("Ｒ階")));
    BuildingModel& m = window.Core().Building();
    ASSERT_NO_FATAL_FAILURE(MakeGableSides(window, user, {-455, 2730}, {5915, 2730}, {2730, -455}));
    ASSERT_EQ(FacesOn(m, 3).size(), 2u) << "a gable of two faces";

    const int walls = m.Walls.Count(), framing = m.Hagara.Count();
    ASSERT_TRUE(Start(window, QStringLiteral("妻壁"), QStringLiteral("入力(芯)")));
    ClickMm(window, 0, 0);
    ClickMm(window, 0, 2730);
    PressEscape(window);
    ASSERT_EQ(m.Walls.Count(), walls + 1) << ::testing::PrintToString(user.Said);
    const TWallRec wall = m.Walls[m.Walls.Count()];
    EXPECT_EQ(+wall.WallType, 5);
    EXPECT_NEAR(double(wall.Z2), 1387.088 * kMm, 1);
    std::vector<int32_t> ties;
    for (int32_t i = framing + 1; i <= m.Hagara.Count(); ++i)
        if (m.Hagara[i].WallID == wall.ID && (m.Hagara[i].FrameKind == kFrameAtamaTsunagi || m.Hagara[i].FrameKind == kFrameUnset))
            ties.push_back(i);
    ASSERT_EQ(ties.size(), 1u);
    const THagaraRec tie = m.Hagara[ties[0]];
    ASSERT_EQ(+tie.FrameKind, kFrameAtamaTsunagi) << "a head tie, not a top line";
    const TPoint2D t1 = tie.P1, t2 = tie.P2;
    EXPECT_NEAR(t1.Y, 0, 1);
    EXPECT_NEAR(t2.Y, 2730 * kMm, 1);
    EXPECT_NEAR(double(tie.Z1), 295.088 * kMm, 1);
    EXPECT_NEAR(double(tie.Z2), 1387.088 * kMm, 1);
    EXPECT_DOUBLE_EQ(double(tie.Width), 45 * kMm);
    EXPECT_DOUBLE_EQ(double(tie.Depth), 105 * kMm);
    EXPECT_EQ(m.Hagara.Par(ties[0]).Code1, 0);
    EXPECT_EQ(m.Hagara.Par(ties[0]).Code2, -1);

    TElementKindSet kinds;
    kinds.Include(kKindAtamaTsunagi);
    const std::vector<Integer> ids = MembersOfKinds(m, kinds);
    ASSERT_EQ(ids.size(), 1u);
    TNCSet settings(gMastDir, gIniSFile, gIniMFile);
    auto kako = std::make_unique<TKakoData>();
    MakeKakoData(m, KakoMode({0}), settings, ResolveMemberId(m, ids[0]), *kako);
    EXPECT_EQ(kako->Length, 294030) << "the top line's length alone";
    for (const std::string& said : user.Said) EXPECT_EQ(said.rfind("unexpected", 0), std::string::npos) << said;
    window.Core().SetModified(false);
}

// On the sample, a purlin entered on Ｒ階 from the corner post's grid point
// (0, 0) to (1,820, 1,820) crosses the 2F post at (0, 0) (120 mm) below its
// head, so the post no longer stands the wall's whole height. 壁 →
// 入力(芯) on ２階 from (0, 0) to (1,820, 0), where the sample's wall
// already runs from the post's face (60 mm) on, left a wall from the
// post's centre to its face: both its ends in the one post, a wall of no
// length, and 構造計算 stopped on it (「壁長さ情報が0」). Now the entry
// makes no wall and says it lies on a wall of the line, twice; 構造計算
// runs. 元に戻す takes the purlin back, and the entry is refused as
// before it.
TEST_F(WallInsidePost, AWallEntryLeftInsideAPostIsNoneAndTheCalculationRuns) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("Ｒ階")));
    const BuildingModel& m = window.Core().Building();
    const int32_t purlins = m.Rosu.Count();
    // Its top at the roof level (0 above it, not the roof's height there).
    user.Pages.push_back([](QWidget* W) {
        if (auto* roof = W->findChild<QCheckBox*>(QStringLiteral("chkMoyaInpRZ")); roof && roof->isChecked())
            roof->click();
        TypeInto(W, "edtMoyaInpZ", QStringLiteral("0"));
    });
    ASSERT_TRUE(Start(window, QStringLiteral("母屋"), QStringLiteral("入力")));
    ClickMm(window, 0, 0);
    ClickMm(window, 1820, 1820);
    PressEscape(window);
    PressEscape(window);
    ASSERT_EQ(m.Rosu.Count(), purlins + 1) << ::testing::PrintToString(user.Said);
    // Its bottom 105 mm below the roof level (6,250 mm), below the post's
    // head under the roof beam (6,192 mm).
    EXPECT_NEAR(m.LevelHeight(3) + m.Rosu[m.Rosu.Count()].Z1 - m.Rosu[m.Rosu.Count()].Depth, 614500, 1);
    const int32_t walls = m.Walls.Count();
    const auto enter = [&] {
        user.Said.clear();
        window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(QStringLiteral("２階")));
        ASSERT_TRUE(Settled());
        ASSERT_TRUE(Start(window, QStringLiteral("壁"), QStringLiteral("入力(芯)")));
        ClickMm(window, 0, 0);
        ClickMm(window, 1820, 0);
        PressEscape(window);
        PressEscape(window);
        EXPECT_EQ(m.Walls.Count(), walls);
        EXPECT_TRUE(std::any_of(user.Said.begin(), user.Said.end(), [](const std::string& S) {
            return S.find(Utf8(QStringLiteral("同じ通りの他の壁と重なります。"))) != std::string::npos;
        })) << ::testing::PrintToString(user.Said);
    };
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_NO_FATAL_FAILURE(RunTheCalculation(window, user));
    EXPECT_NE(window.Core().Results().Calculated, 0) << ::testing::PrintToString(user.Said);
    for (const std::string& s : user.Said) EXPECT_EQ(s.find("壁長さ情報が0"), std::string::npos) << s;
    while (m.Rosu.Count() > purlins && window.btnUndo->isEnabled()) {
        window.btnUndo->click();
        ASSERT_TRUE(Settled());
    }
    ASSERT_EQ(m.Rosu.Count(), purlins);
    ASSERT_NO_FATAL_FAILURE(enter());
    window.Core().SetModified(false);
}

// 柱[移動] of the sample's 2F post at X 0, Y 2,730 (Y3), the page's 移動量
// 455, towards +Y. Its bearing walls on X 0 stop at the posts' faces: Y0-Y3
// from the 120 corner post's face to this post's, 60 to 2,677.5, and Y3-Y6
// from 2,782.5 to 5,400. Placed anew at 3,185 the post splits the wall
// Y3-Y6 there: from 3,237.5 to 5,400 it keeps a post at each end, but the
// wall Y0-Y3 and the piece from 2,782.5 to 3,132.5 now end where the post
// stood, on nothing. The message names both, each by the axes it spans
// (an end by the first axis beyond it within half a module, 455): the wall
// 「X0Y3～X0Y0」 and the piece 「X0又Y3～X0Y3」, whose end at 3,132.5 has
// no axis within 455 beyond it and reads as the place past Y3 (又Y3). Moved
// once more, to 3,640, the post leaves that piece and the new piece from
// 3,237.5 to 3,587.5 ending where it stood at 3,185: 「X0又Y3～X0Y3」 and
// 「X0又Y3～X0又Y3」.
TEST_F(MovedPostWalls, EveryBearingWallLeftWithoutItsPostIsNamedByItsAxes) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("２階")));
    const auto warning = [](std::initializer_list<QString> Walls) {
        QString s = QStringLiteral("柱を移動しました。");
        for (const QString& w : Walls) s += QStringLiteral("\n・耐力壁（") + w + QStringLiteral("）の端に柱がなくなりました。");
        return Utf8(s + QStringLiteral("\n柱の位置を確かめてください。元に戻すで移動前に戻せます。"));
    };
    const std::string wants[2] = {warning({QStringLiteral("X0Y3～X0Y0"), QStringLiteral("X0又Y3～X0Y3")}),
                                  warning({QStringLiteral("X0又Y3～X0Y3"), QStringLiteral("X0又Y3～X0又Y3")})};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        user.Said.clear();
        user.Pages.push_back([](QWidget* W) {
            auto* e = W->findChild<QLineEdit*>(QStringLiteral("edtClmMov"));
            ASSERT_TRUE(e);
            e->selectAll();
            e->insert(QStringLiteral("455"));
            emit e->editingFinished();
        });
        ASSERT_TRUE(Start(window, QStringLiteral("柱"), QStringLiteral("移動")));
        ClickMm(window, 0, 2730 + 455 * round);
        ClickMm(window, 0, 2730 + 455 * round + 300);
        PressEscape(window);
        ASSERT_FALSE(user.Said.empty());
        EXPECT_EQ(user.Said.back(), wants[round]);
    }
    window.Core().SetModified(false);
}

// What a page's combos show.
std::vector<std::string> ShownSizes(QWidget* W, const std::vector<const char*>& Names) {
    std::vector<std::string> s;
    for (const char* n : Names) {
        auto* c = W->findChild<QComboBox*>(QString::fromLatin1(n));
        s.push_back(c ? Utf8(c->currentText()) : std::string("no ") + n);
    }
    return s;
}

// What the sample's input pages offer before the designer chooses (its
// 環境.ini leaves every size open, so a page shows its list's first line):
// the first section the shipped timber stock carries for the member, never
// a stand-in 90 x 90 sill or 15 x 15 joist. The stock, by hand: 土台
// 105 x 105 and 120 x 120 (ヒノキ, ヒバ); 根太 45 x 45, 45 x 60 and 45 x 105.
TEST_F(OfferedSections, SillAndJoistPagesOfferTheFirstStockedSection) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("１階"), QStringLiteral("全表示")));
    struct TCase {
        QString Menu;
        const char *Width, *Height;
        std::vector<std::string> Offered;
    };
    const std::vector<TCase> cases{{QStringLiteral("土台"), "cmbBasInpW", "cmbBasInpH", {"105", "105"}},
                                   {QStringLiteral("根太"), "cmbJstInpW", "cmbJstInpH", {"45", "45"}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(Utf8(c.Menu));
        std::vector<std::string> seen;
        user.Pages.clear();
        user.Said.clear();
        user.Pages.push_back([&](QWidget* W) { seen = ShownSizes(W, {c.Width, c.Height}); });
        ASSERT_TRUE(Start(window, c.Menu, QStringLiteral("入力")));
        ClickMm(window, 1365, 1365);
        ClickMm(window, 2275, 1365);
        PressEscape(window);
        EXPECT_EQ(seen, c.Offered) << ::testing::PrintToString(user.Said);
    }
    window.Core().SetModified(false);
}

// 柱 → 入力 on the sample's 1F (its 環境.ini leaves every post kind's size
// open), each post clicked at a free grid point of the lean-to. The shipped
// stock carries posts 105 x 105 and 120 x 120 only (SOURCES.md), so the
// page opens at 管柱 105 x 105, the first stocked section, and a kind
// changed in its combo shows a stocked section too, never a 90 x 90 stand-in.
// Each kind keeps what it showed last: 通し柱 picked, 120 x 120 chosen and
// placed at (6,370, 2,730) gives a 通し柱 record 120 wide and deep; the
// next 柱 → 入力 opens at 通し柱 120 x 120, and 管柱 chosen there shows its
// own 105 x 105 again, placed at (5,460, 2,730) as a 105 x 105 管柱.
TEST_F(OfferedSections, ThePostPageOffersAStockedSectionAndEachKindKeepsItsOwn) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("１階")));
    const BuildingModel& m = window.Core().Building();
    const auto shown = [](QWidget* W) { return ShownSizes(W, {"cmbClmInpTyp", "cmbClmInpW", "cmbClmInpH"}); };
    using S = std::vector<std::string>;
    struct TPost {
        Byte Kind;
        double W, H;
        bool operator==(const TPost&) const = default;
    };
    const auto last = [&] {
        const TColmRec& c = m.Columns[m.Columns.Count()];
        return TPost{c.ColmType, c.Width / kMm, c.Depth / kMm};
    };
    struct TStep {
        TPoint2D At;
        QString Kind, Size;  // chosen on the page, after the kind's offer is seen
        S Opens, KindShows;
        TPost Placed;
    };
    const std::string through = Utf8(QStringLiteral("通し柱")), storey = Utf8(QStringLiteral("管柱"));
    const TStep steps[] = {
        {{6370, 2730}, QStringLiteral("通し柱"), QStringLiteral("120"), {storey, "105", "105"}, {through, "105", "105"},
         {0, 120, 120}},
        {{5460, 2730}, QStringLiteral("管柱"), QString(), {through, "120", "120"}, {storey, "105", "105"},
         {1, 105, 105}},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(Utf8(step.Kind));
        S opens, kindShows;
        user.Said.clear();
        user.Pages.push_back([&](QWidget* W) {
            opens = shown(W);
            ChooseLine(W, "cmbClmInpTyp", step.Kind);
            kindShows = shown(W);
            if (!step.Size.isEmpty())
                for (const char* n : {"cmbClmInpW", "cmbClmInpH"}) ChooseLine(W, n, step.Size);
        });
        const int posts = m.Columns.Count();
        ASSERT_TRUE(Start(window, QStringLiteral("柱"), QStringLiteral("入力")));
        ClickMm(window, step.At.X, step.At.Y);
        PressEscape(window);
        EXPECT_EQ(opens, step.Opens);
        EXPECT_EQ(kindShows, step.KindShows);
        ASSERT_EQ(m.Columns.Count(), posts + 1) << ::testing::PrintToString(user.Said);
        EXPECT_EQ(last(), step.Placed) << int(last().Kind) << " " << last().W << " x " << last().H;
    }
    window.Core().SetModified(false);
}

// The ceiling underlay pages as the sample offers them (its 環境.ini has no
// 羽柄 section, so every slot is open and a page shows its lists' first
// line). The shipped material sheets, read by hand in
// data/program/Master/QMT/MastSet1.CSV and MastSet2.CSV: the first width and
// the first height usable at positions 48 (野縁, 周囲野縁), 49 (野縁受材),
// 50 (吊木), 51 (吊木受材) and 60 (吊木受支持梁) are both "15" (code 0, its
// usage flag 1 at each). The stock carries none of these members, so no list
// is narrowed to a stocked section.
struct TCeilingPage {
    QString Entry;
    QString Area;  // the layout laid first, for an input
    std::vector<TPoint2D> Clicks;
    std::vector<const char*> Sizes;  // the page's width and height combos
    std::vector<int> Kinds;          // of the members it lays
};

// The 2F's first bay (0, 0) to (1,820, 1,820), the outline closed at its
// first point and the base point clicked there.
const std::vector<TPoint2D> kCeilingBay = {{0, 0}, {1820, 0}, {1820, 1820}, {0, 1820}, {0, 0}, {0, 0}};
const std::vector<const char*> kJoistSizes = {"cmbClplSitaji_ONobuchi_W",  "cmbClplSitaji_ONobuchi_H",
                                              "cmbClplSitaji_Nobuchi_W",   "cmbClplSitaji_Nobuchi_H",
                                              "cmbClplSitaji_NobuchiUK_W", "cmbClplSitaji_NobuchiUK_H"};
const std::vector<const char*> kHangerSizes = {"cmbClplSitaji_Turigi_W",    "cmbClplSitaji_Turigi_H",
                                               "cmbClplSitaji_TurigiUK_W",  "cmbClplSitaji_TurigiUK_H",
                                               "cmbClplSitaji_TuriUKBeam_W", "cmbClplSitaji_TuriUKBeam_H"};
const std::vector<const char*> kMemberSizes = {"cmbGeneInpW", "cmbGeneInpH"};

std::vector<const char*> Joined(std::vector<const char*> A, const std::vector<const char*>& B) {
    A.insert(A.end(), B.begin(), B.end());
    return A;
}

// Every page of the ceiling underlay's layouts and inputs: the three layouts
// and the four inputs (each in an area of its kind, picked at (455, 455)).
// The hanger layouts lay no 吊木受支持梁 in this bay: those lines run at
// twice the 910 hanger-bearer pitch from the base point (0, 0), so on X 0
// and X 1,820, the bay's edges; the page still shows their size.
const std::vector<TCeilingPage>& CeilingPages() {
    static const std::vector<TCeilingPage> pages = {
        {QStringLiteral("割付"), QString(), kCeilingBay, Joined(kJoistSizes, kHangerSizes), {15, 16, 17, 18}},
        {QStringLiteral("野縁割付"), QString(), kCeilingBay, kJoistSizes, {15, 16}},
        {QStringLiteral("吊木割付"), QString(), kCeilingBay, kHangerSizes, {17, 18}},
        {QStringLiteral("野縁入力"), QStringLiteral("野縁割付"), {{455, 455}, {455, 0}, {455, 1820}}, kMemberSizes, {15}},
        {QStringLiteral("野縁受材入力"), QStringLiteral("野縁割付"), {{455, 455}, {0, 455}, {1820, 455}}, kMemberSizes, {16}},
        {QStringLiteral("吊木入力"), QStringLiteral("吊木割付"), {{455, 455}, {455, 455}}, kMemberSizes, {17}},
        {QStringLiteral("吊木受材入力"), QStringLiteral("吊木割付"), {{455, 455}, {0, 455}, {1820, 455}}, kMemberSizes, {18}},
    };
    return pages;
}

// One entry of 天井下地材 with its clicks, then Escape.
void EnterCeiling(TPF900& Window, const QString& Entry, const std::vector<TPoint2D>& Clicks) {
    ASSERT_TRUE(Start(Window, QStringLiteral("天井下地材"), Entry)) << Utf8(Entry);
    for (const TPoint2D& p : Clicks) ClickMm(Window, p.X, p.Y);
    PressEscape(Window);
}

// The ceiling members laid after the first Before records: kind, W and H.
std::vector<std::tuple<int, double, double>> CeilingMembersAfter(const BuildingModel& M, int32_t Before) {
    std::vector<std::tuple<int, double, double>> out;
    for (int32_t i = Before + 1; i <= M.Hagara.Count(); ++i) {
        const THagaraRec h = M.Hagara[i];
        out.emplace_back(int(h.FrameKind), h.Width / kMm, h.Depth / kMm);
    }
    return out;
}

TEST_F(CeilingUnderlaySizes, EveryPageOffersTheMastersFirstSizeAndLaysItsMembersAtIt) {
    for (const TCeilingPage& page : CeilingPages()) {
        SCOPED_TRACE(Utf8(page.Entry));
        TStartedWindow started;
        TPF900& window = started.Window;
        TUser user;
        ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("２階")));
        const BuildingModel& m = window.Core().Building();
        if (!page.Area.isEmpty()) {
            ASSERT_NO_FATAL_FAILURE(EnterCeiling(window, page.Area, kCeilingBay));
        }
        // Twice: the second page opens as the first left it.
        for (int k = 1; k <= 2; ++k) {
            SCOPED_TRACE(k);
            std::vector<std::string> shown;
            user.Said.clear();
            user.Pages.push_back([&](QWidget* W) { shown = ShownSizes(W, page.Sizes); });
            const int32_t before = m.Hagara.Count();
            ASSERT_NO_FATAL_FAILURE(EnterCeiling(window, page.Entry, page.Clicks));
            EXPECT_EQ(shown, std::vector<std::string>(page.Sizes.size(), "15")) << ::testing::PrintToString(user.Said);
            const auto laid = CeilingMembersAfter(m, before);
            ASSERT_FALSE(laid.empty()) << ::testing::PrintToString(user.Said);
            std::set<int> kinds;
            for (const auto& [kind, w, h] : laid) {
                kinds.insert(kind);
                EXPECT_EQ(w, 15) << kind;
                EXPECT_EQ(h, 15) << kind;
            }
            EXPECT_EQ(kinds, std::set<int>(page.Kinds.begin(), page.Kinds.end()));
        }
        window.Core().SetModified(false);
    }
}

// A size chosen on a page is what it offers the next time; a width left
// empty (as where the master holds no size for the member) lays nothing and
// says which member and which values, and the next try as offered lays.
TEST_F(CeilingUnderlaySizes, AChosenSizeIsOfferedAgainAndAMemberOfNoWidthIsRefusedWithAWord) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("２階")));
    const BuildingModel& m = window.Core().Building();
    const std::vector<const char*> joist = {"cmbClplSitaji_Nobuchi_W", "cmbClplSitaji_Nobuchi_H"};
    // 野縁 45 x 45 chosen: the bay's inner joists are 45 x 45, and the next
    // layout page shows 45 x 45 for them.
    std::vector<std::string> shown;
    user.Pages.push_back([&](QWidget* W) {
        for (const char* n : joist) ChooseLine(W, n, QStringLiteral("45"));
    });
    int32_t before = m.Hagara.Count();
    ASSERT_NO_FATAL_FAILURE(EnterCeiling(window, QStringLiteral("野縁割付"), kCeilingBay));
    int inner = 0;
    for (const auto& [kind, w, h] : CeilingMembersAfter(m, before))
        if (kind == 15 && w == 45 && h == 45) ++inner;
    EXPECT_GT(inner, 0) << ::testing::PrintToString(user.Said);
    // The next layout page keeps the chosen 野縁.
    user.Pages.push_back([&](QWidget* W) { shown = ShownSizes(W, joist); });
    before = m.Hagara.Count();
    ASSERT_NO_FATAL_FAILURE(EnterCeiling(window, QStringLiteral("野縁割付"), kCeilingBay));
    EXPECT_EQ(shown, (std::vector<std::string>{"45", "45"}));
    // The 野縁 input with its width emptied, twice: refused naming 野縁 and
    // its W 0, nothing laid.
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        user.Said.clear();
        user.Pages.push_back([&](QWidget* W) {
            auto* c = W->findChild<QComboBox*>(QStringLiteral("cmbGeneInpW"));
            ASSERT_TRUE(c);
            if (c->isEditable()) c->setEditText(QString());
            c->setCurrentIndex(-1);
        });
        before = m.Hagara.Count();
        ASSERT_NO_FATAL_FAILURE(EnterCeiling(window, QStringLiteral("野縁入力"), {{455, 455}, {455, 0}, {455, 1820}}));
        EXPECT_EQ(m.Hagara.Count(), before);
        bool said = false;
        for (const std::string& s : user.Said)
            said = said || (s.find(Utf8(QStringLiteral("野縁を配置できません"))) != std::string::npos &&
                            s.find("W 0") != std::string::npos);
        EXPECT_TRUE(said) << ::testing::PrintToString(user.Said);
    }
    // The next try, its page as offered, lays one 野縁 of a real size.
    user.Said.clear();
    before = m.Hagara.Count();
    ASSERT_NO_FATAL_FAILURE(EnterCeiling(window, QStringLiteral("野縁入力"), {{455, 455}, {455, 0}, {455, 1820}}));
    const auto laid = CeilingMembersAfter(m, before);
    ASSERT_EQ(laid.size(), 1u) << ::testing::PrintToString(user.Said);
    EXPECT_EQ(std::get<0>(laid[0]), 15);
    EXPECT_GT(std::get<1>(laid[0]), 0);
    EXPECT_GT(std::get<2>(laid[0]), 0);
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
// (柱[5], [6]) stand on it and are named no more, nor are the two where it
// ends, at X 0 and 5,460 (柱[1], [7]): the sill runs to their centres, so
// each stands half on it. The nine posts off Y 0 stay named, they alone.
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
    EXPECT_EQ(SectionOf(said, heading), feet({2, 3, 4, 8, 9, 10, 11, 12, 13})) << Utf8(said);
    EXPECT_TRUE(said.contains(QStringLiteral("（9件）"))) << Utf8(said);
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
        ASSERT_NO_FATAL_FAILURE(ChooseTheAllowableRoute(W));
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

// The storey box's lines, in its order, joined by "|".
std::string StoreyBoxLines(TPF900& Window) {
    QStringList lines;
    for (int i = 0; i < Window.cmbLayer->count(); ++i) lines << Window.cmbLayer->itemText(i);
    return Utf8(lines.join(QLatin1Char('|')));
}

// The members entered on the 2F plan: posts and walls standing on it,
// floor beams and rooms of it.
std::vector<int> SecondStoreyMembers(const BuildingModel& M) {
    std::vector<int> n(4, 0);
    for (int32_t i = 1; i <= M.Columns.Count(); ++i) n[0] += M.Columns[i].FloorLo == 2;
    for (int32_t i = 1; i <= M.Walls.Count(); ++i) n[1] += M.Walls[i].FloorLo == 2;
    for (int32_t i = 1; i <= M.Beams.Count(); ++i) n[2] += M.Beams[i].Floor == 2;
    for (int32_t i = 1; i <= M.Rooms.Count(); ++i) n[3] += M.Rooms[i].Floor == 2;
    return n;
}

// 設定 → 建物情報: Look done on the dialog, then 確定, which closes it.
void ConfirmBuildingInfo(TPF900& Window, TUser& User, const std::function<void(QWidget*)>& Look) {
    bool confirmed = false;
    User.BuildingInfo = [&](QWidget* W) {
        Look(W);
        W->findChild<QAbstractButton*>(QStringLiteral("btnOk"))->click();
        confirmed = !W->isVisible();
        if (!confirmed) qobject_cast<QDialog*>(W)->reject();
    };
    QAction* info = MenuAction(Window, {QStringLiteral("設定"), QStringLiteral("建物情報")});
    ASSERT_TRUE(info && info->isEnabled());
    info->trigger();
    const bool settled = Settled();
    User.BuildingInfo = {};
    ASSERT_TRUE(settled);
    ASSERT_TRUE(confirmed) << ::testing::PrintToString(User.Said);
}

// 設定 → 建物情報 on a project holding a plan: 建物階数, モジュール and the
// environment master are shown greyed, so the designer can change none of
// them; 確定 as the dialog opened.
void ConfirmBuildingInfoWithItsStoreysAndModuleGreyed(TPF900& Window, TUser& User) {
    ASSERT_NO_FATAL_FAILURE(ConfirmBuildingInfo(Window, User, [](QWidget* W) {
        for (const char* name : {"spnFloor", "edtFloor", "cmbModule", "cmbEnvMstr"}) {
            auto* box = W->findChild<QWidget*>(QLatin1String(name));
            ASSERT_TRUE(box) << name;
            EXPECT_TRUE(box->isVisible()) << name;
            EXPECT_FALSE(box->isEnabled()) << name;
        }
    }));
}

// Every edit of both parameter panels, "P<page> <name>" (plan) or
// "R<page> <name>" (roof), with its text.
std::map<std::string, std::string> PanelEdits(TPF900& Window) {
    std::map<std::string, std::string> edits;
    auto walk = [&](TPanelPageSet& Panel, char Which) {
        for (int i = 0; i < Panel.PageCount(); ++i)
            for (const TPanelControl& c : Panel.Page(i).Controls())
                if (c.Kind == TPanelControlKind::Edit)
                    edits[std::string(1, Which) + std::to_string(i) + " " + c.Name] = c.Text;
    };
    walk(*Window.Panel(), 'P');
    walk(*Window.RoofPanel(), 'R');
    return edits;
}

// The edits whose texts differ between two walks, with the text of the second.
std::map<std::string, std::string> ChangedEdits(const std::map<std::string, std::string>& Before,
                                                const std::map<std::string, std::string>& After) {
    std::map<std::string, std::string> changed;
    for (const auto& [name, text] : After)
        if (!Before.contains(name) || Before.at(name) != text) changed[name] = text;
    return changed;
}

// 設定 → 建物情報 on the sample, which holds a plan: 建物階数 is greyed, and
// 確定 (twice) leaves the plan's storey box as it was, the levels from the
// roof down each named once (Ｒ階|２階|１階), the storey count 2, the 2F's
// members on level 2 and the 2F still shown.
TEST_F(BuildingInfoPlace, TheStoreyCountOfAProjectWithAPlanIsGreyedAndItsLevelsStay) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("２階")));
    ASSERT_EQ(StoreyBoxLines(window), Utf8(QStringLiteral("Ｒ階|２階|１階")));
    const std::vector<int> secondStorey = SecondStoreyMembers(window.Core().Building());
    ASSERT_GT(secondStorey[0], 0);
    ASSERT_GT(secondStorey[1], 0);
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        ASSERT_NO_FATAL_FAILURE(ConfirmBuildingInfoWithItsStoreysAndModuleGreyed(window, user));
        EXPECT_EQ(OpenBuildInfo().FloorCount, 2);
        EXPECT_EQ(StoreyBoxLines(window), Utf8(QStringLiteral("Ｒ階|２階|１階")));
        EXPECT_EQ(window.cmbLayer->currentText(), QStringLiteral("２階"));
        EXPECT_EQ(window.Core().CurrentFloor(), 2);
        EXPECT_EQ(SecondStoreyMembers(window.Core().Building()), secondStorey);
    }
    window.Core().SetModified(false);
}

// 仮芯 → Entry with two clicks (mm), Page done on its page before its 確定,
// then the command left by Escape.
void EnterTempAxis(TPF900& Window, TUser& User, const QString& Entry, const TPoint2D& A, const TPoint2D& B,
                   std::function<void(QWidget*)> Page) {
    User.Pages.push_back(std::move(Page));
    ASSERT_TRUE(Start(Window, QStringLiteral("仮芯"), Entry));
    ClickMm(Window, A.X, A.Y);
    ClickMm(Window, B.X, B.Y);
    PressEscape(Window);
    PressEscape(Window);
    const bool settled = Settled();
    User.Pages.clear();
    ASSERT_TRUE(settled);
}

// The storey rows of the parameter panel after 建物情報's 確定 on the
// sample (two storeys, 建物階数 greyed). 仮芯 → グリッド間 from (0, 0) to
// (1,820, 1,820) asks on its page which storeys take the axis: a box for
// each storey 1 .. the count, the boxes above it greyed, and Ｒ階 for the
// level above the last storey; the storey shown is ticked. On Ｒ階 (level
// 3) boxes 1 and 2 are offered, 3 to 5 greyed, only Ｒ階 ticked, and the
// page as offered puts the axis on level 3; on ２階 box 2 is ticked and the
// axis goes on level 2. So before 確定 and after it, twice; each axis is
// taken back by 元に戻す.
TEST_F(BuildingInfoPlace, ThePanelsStoreyRowsStayAfterTheBuildingInfoOfAProjectWithAPlanIsConfirmed) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("２階")));
    const BuildingModel& m = window.Core().Building();
    // The page's boxes: "1".."5" and "R", offered (o), ticked (x), both (X) or neither (-).
    const auto enter = [&](const QString& Storey, const std::string& Offered, const std::vector<int>& Levels) {
        SCOPED_TRACE(Utf8(Storey));
        window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(Storey));
        ASSERT_TRUE(Settled());
        const int32_t axes = m.AxisLines.Count();
        std::string boxes;
        const auto page = [&](QWidget* W) {
            for (const char* b : {"1", "2", "3", "4", "5", "R"}) {
                auto* c = W->findChild<QCheckBox*>(QStringLiteral("chkTmpGtoGC") + QLatin1String(b));
                ASSERT_TRUE(c) << b;
                boxes += c->isEnabled() ? (c->isChecked() ? 'X' : 'o') : (c->isChecked() ? 'x' : '-');
            }
        };
        ASSERT_NO_FATAL_FAILURE(EnterTempAxis(window, user, QStringLiteral("グリッド間"), {0, 0}, {1820, 1820}, page));
        EXPECT_EQ(boxes, Offered);
        std::vector<int> levels;
        for (int32_t i = axes + 1; i <= m.AxisLines.Count(); ++i) levels.push_back(m.AxisLines[i].Kind);
        EXPECT_EQ(levels, Levels) << ::testing::PrintToString(user.Said);
        window.btnUndo->click();
        ASSERT_TRUE(Settled());
        EXPECT_EQ(m.AxisLines.Count(), axes);
    };
    for (int time = 0; time <= 2; ++time) {
        SCOPED_TRACE(time);
        if (time > 0) {
            ASSERT_NO_FATAL_FAILURE(ConfirmBuildingInfoWithItsStoreysAndModuleGreyed(window, user));
        }
        enter(QStringLiteral("Ｒ階"), "oo---X", {3});
        enter(QStringLiteral("２階"), "oX---o", {2});
    }
    window.Core().SetModified(false);
}

// The offset page's distance after 建物情報's 確定 on the sample (モジュール
// 910, greyed). 仮芯 → オフセット off the X 0 axis (a click on it at Y 455,
// the side 300 east of it): its page's 距離 is the module, 910, and the axis
// goes 910 mm east of X 0, before 確定 and after it, twice. A distance the
// designer typed (1,365) is his: 確定 changes no module, so the page still
// offers 1,365 after it and places there. Each axis is taken back by 元に戻す.
TEST_F(BuildingInfoPlace, TheModuleOfAProjectWithAPlanIsGreyedAndTheOffsetPageKeepsItsDistance) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("２階")));
    const BuildingModel& m = window.Core().Building();
    const auto offset = [&](const QString& Typed, const std::string& Offered, double AtMm) {
        SCOPED_TRACE(Offered + " at " + std::to_string(AtMm));
        const int32_t lines = m.AxisLines.Count();
        std::string offered;
        user.Said.clear();
        const auto page = [&](QWidget* W) {
            auto* e = W->findChild<QLineEdit*>(QStringLiteral("edtTmpOfsD"));
            ASSERT_TRUE(e);
            offered = Utf8(e->text());
            if (!Typed.isEmpty()) TypeInto(W, "edtTmpOfsD", Typed);
        };
        ASSERT_NO_FATAL_FAILURE(EnterTempAxis(window, user, QStringLiteral("オフセット"), {0, 455}, {300, 455}, page));
        EXPECT_EQ(offered, Offered);
        ASSERT_EQ(m.AxisLines.Count(), lines + 1) << ::testing::PrintToString(user.Said);
        EXPECT_EQ(m.AxisLines[lines + 1].Direction, 0);
        EXPECT_DOUBLE_EQ(m.AxisLines[lines + 1].Coord, AtMm * kMm);
        window.btnUndo->click();
        ASSERT_TRUE(Settled());
        EXPECT_EQ(m.AxisLines.Count(), lines);
    };
    offset({}, "910", 910);
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        ASSERT_NO_FATAL_FAILURE(ConfirmBuildingInfoWithItsStoreysAndModuleGreyed(window, user));
        EXPECT_EQ(OpenBuildInfo().Module, 910 * kMm);
        offset({}, "910", 910);
    }
    offset(QStringLiteral("1365"), "910", 1365);
    ASSERT_NO_FATAL_FAILURE(ConfirmBuildingInfoWithItsStoreysAndModuleGreyed(window, user));
    offset({}, "1365", 1365);
    window.Core().SetModified(false);
}

// Every edit of both panels whose start value the module gives, on the
// sample (モジュール 910): a full module, 910, or half of it, 455, by hand
// (the sample's 間柱_ピッチ, 455, is its own; its spans' settings 0 give the
// half module). 建物情報's 確定 with the module greyed changes no edit of
// either panel, twice.
TEST_F(BuildingInfoPlace, EveryStartValueTheModuleGivesStaysAfterTheBuildingInfoOfAProjectWithAPlanIsConfirmed) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("２階")));
    const std::map<std::string, std::string> opened = PanelEdits(window);
    const std::map<std::string, std::string> byHand = {
        {"P2 edtTmpOfsD", "910"},        {"P6 edtClmOfsD", "910"},     {"P9 edtBemOfsD", "910"},
        {"P15 edtBasOfsD", "910"},       {"P17 edtPulOfsD", "910"},    {"P18 edtGneMov", "455"},
        {"P27 edtJstAutSpn", "455"},     {"P28 edtJstOfsD", "455"},    {"P45 edtJstHAutSpn", "455"},
        {"P47 edtJstHOfsD", "455"},      {"P110 EdtTsuukiSoOfs", "455"},
        {"R1 edtTmpOfsD", "910"},        {"R4 edtRosuInp1_MoyaPichi", "910"},
        {"R17 edtClimAutSpn", "455"},    {"R21 edtKeepAutSpn", "455"}, {"R23 edtKeepOfsD", "455"},
        {"R24 edtTaruAutSpn", "455"},    {"R26 edtTaruOfsPich", "455"}, {"R26 edtTaruOfsD", "455"},
        {"R31 edtRoplMovD", "455"},      {"R39 edtMoveLine", "455"},   {"R49 EdtRoplAut3Wdis", "455"}};
    for (const auto& [name, text] : byHand) {
        ASSERT_TRUE(opened.contains(name)) << name;
        EXPECT_EQ(opened.at(name), text) << name;
    }
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        ASSERT_NO_FATAL_FAILURE(ConfirmBuildingInfoWithItsStoreysAndModuleGreyed(window, user));
        EXPECT_EQ(ChangedEdits(opened, PanelEdits(window)), (std::map<std::string, std::string>{}));
    }
    window.Core().SetModified(false);
}

// The sample opened on the floor named and 建物情報 set to 許容応力度計算.
void OpenTheSampleOnTheAllowableRoute(TPF900& Window, TUser& User, const QString& Floor) {
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(Window, Floor));
    ASSERT_NO_FATAL_FAILURE(ChooseTheAllowableRouteInBuildingInfo(Window, User));
}

// The details of the warning rows after the last 構造計算 that say a
// member is checked at a section the stock does not carry.
std::vector<std::string> StandInRows(TPF900& Window) {
    std::vector<std::string> said;
    for (const TWarningRow& r : WarningListRows(Window.Core().Building(), Window.Core().Warnings()))
        if (r.Columns[3].find("在庫にない断面（仮の寸法）で検定している") != std::string::npos) said.push_back(r.Columns[4]);
    return said;
}

// A roofing product in the master (the shipped one holds none), 建物情報
// set to 許容応力度計算 (every list the wall route left open at its first
// line), then the gable of EnterTheGable on the sample's 2F, its
// 屋根面 page as offered: この情報を使用, and the rafter section at the first
// line of the size lists. The shipped stock carries rafters 45 x 60, 45 x 90
// and 45 x 105 only, so the lists' first lines are 45 and 60, no longer the
// 15 x 15 stand-in. 構造計算[計算] from the menu checks the two faces'
// rafters at 45 x 60 and says of neither that it is a stand-in (a stand-in
// kept in an older plan is still said: ExtractInputs).
TEST_F(StandInRafters, TheRoofPageOffersAStockedRafterThatTheAllowableRouteChecksWithoutAStandInWord) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSampleOnTheAllowableRoute(window, user, QStringLiteral("２階")));
    const BuildingModel& m = window.Core().Building();
    const int faces = m.RoofFaces.Count();
    ASSERT_NO_FATAL_FAILURE(EnterTheGable(window, user));
    int gable = 0;
    for (int32_t i = faces + 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        if (f.Layer != 1) continue;  // the faces the calculation takes
        ++gable;
        EXPECT_NE(f.UseRafterInfo, 0);
        EXPECT_NEAR(double(f.RafterWidth), 45 * kMm, 0.01);
        EXPECT_NEAR(double(f.RafterDepth), 60 * kMm, 0.01);
    }
    ASSERT_EQ(gable, 2) << ::testing::PrintToString(user.Said);

    QAction* calc = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")});
    ASSERT_TRUE(calc && calc->isEnabled());
    calc->trigger();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(StandInRows(window), std::vector<std::string>{}) << ::testing::PrintToString(user.Said);
    window.Core().SetModified(false);
}

// A designer can still check a joist at a section the stock lacks: the
// room page's size lists take a typed size. 建物情報 set to 許容応力度計算 as
// above, then 部屋 → 変更 on the sample's first 2F room (a click at its
// name's place), the page's 床構面 set to 構造用合板12mm以上 根太@340以下
// 落とし込み (a diaphragm on joists, so the joists are checked), 根太 この情報を使用,
// 成 45 from the list and 幅 typed. The stock carries joists 45 x 45,
// 45 x 60 and 45 x 105 (SOURCES.md, the stock list): a typed 60 is a width
// the size sheet holds but no joist comes in, so 構造計算[計算] from the menu
// checks the room's joists at 60 x 45 and says so, 「根太 60×45」, once;
// typed 45 again, the next run checks 45 x 45 and says nothing.
TEST_F(StandInRafters, AJoistSizeTypedOnTheRoomPageThatTheStockLacksIsCheckedAndSaid) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSampleOnTheAllowableRoute(window, user, QStringLiteral("２階")));
    const BuildingModel& m = window.Core().Building();
    int32_t room = 0;
    for (int32_t i = 1; i <= m.Rooms.Count() && room == 0; ++i)
        if (m.Rooms[i].Floor == 2 && m.Rooms[i].RoomKind != 2) room = i;
    ASSERT_GT(room, 0);
    const TPoint2D at = m.Rooms[room].AttrPoint;
    const struct {
        QString Width;
        double Checked;
        std::vector<std::string> Said;
    } cases[] = {{QStringLiteral("60"), 60, {"根太 60×45"}}, {QStringLiteral("45"), 45, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.Width));
        user.Said.clear();
        user.Pages.push_back([&c](QWidget* W) {
            ChooseLine(W, "cmbRoomInp_FlplKouM", QStringLiteral("構造用合板12mm以上 根太@340以下 落とし込み"));
            if (auto* r = W->findChild<QRadioButton*>(QStringLiteral("rdoRoomInp_JTrue"))) r->click();
            ChooseLine(W, "cmbRoomInp_JH", QStringLiteral("45"));
            auto* width = W->findChild<QComboBox*>(QStringLiteral("cmbRoomInp_JW"));
            ASSERT_TRUE(width && width->isEditable() && width->isEnabled());
            width->lineEdit()->selectAll();
            width->lineEdit()->insert(c.Width);
        });
        ASSERT_TRUE(Start(window, QStringLiteral("部屋"), QStringLiteral("変更")));
        ClickPlanAt(window, at.X, at.Y);
        Settled();
        PressEscape(window);
        const TRoomRec r = m.Rooms[room];
        EXPECT_NE(r.JoistDirMark, 0) << ::testing::PrintToString(user.Said);
        EXPECT_NEAR(double(r.Length1), c.Checked * kMm, 0.01);
        EXPECT_NEAR(double(r.Length2), 45 * kMm, 0.01);
        ASSERT_NO_FATAL_FAILURE(RunTheCalculation(window, user));
        EXPECT_EQ(StandInRows(window), c.Said) << ::testing::PrintToString(user.Said);
    }
    window.Core().SetModified(false);
}

// The pointer moved over the plan, as the user moves it.
void MoveMm(TPF900& Window, double X, double Y) {
    QWidget* plan = Window.pntBrd;
    const QPointF at(Window.pntBrd->WorldToPixelX(X * kMm), Window.pntBrd->WorldToPixelY(Y * kMm));
    QMouseEvent move(QEvent::MouseMove, at, plan->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plan, &move);
    Settled();
}

// 壁[入力] on the sample's 1F along Y 0 from the 105 post at X 1,820 to the
// 105 post at X 3,640 (the wall there deleted first): after the two ends,
// the status line says what the third click does where the pointer is. On
// the line (within the 20-pixel band) the wall's centre goes on it; 1,000
// below it the wall's face on that side is taken to the posts' faces,
// 52.5 below Y 0, and the line says the centre moves off it. The click
// there, the page's 壁厚 typed 120, places the wall with its centre at
// 120 / 2 - 52.5 = 7.5 above Y 0; back on the line the centre's text
// shows again, and once the wall is made no side is said.
TEST_F(WallSideSaid, TheThirdClickOfAWallSaysWhichFaceGoesWhere) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("１階")));
    BuildingModel& m = window.Core().Building();
    for (double x : {1820.0, 3640.0}) {
        bool found = false;
        for (int32_t i = 1; i <= m.Columns.Count(); ++i)
            if (m.Columns[i].FloorLo == 1 && std::fabs(m.Columns[i].Pos.X - x * kMm) < 1 && std::fabs(m.Columns[i].Pos.Y) < 1) {
                EXPECT_NEAR(double(m.Columns[i].Width), 105 * kMm, 0.01) << x;
                found = true;
            }
        ASSERT_TRUE(found) << x;
    }
    ASSERT_TRUE(Start(window, QStringLiteral("壁"), QStringLiteral("削除")));
    ClickMm(window, 2730, 0);
    window.btnEnter->click();
    Settled();
    PressEscape(window);
    const auto status = [&window] { return window.sbrMsg[1]->text(); };
    const QString centre = QStringLiteral("位置を指示：壁の芯を入力した線に置く");
    const QString face = QStringLiteral("位置を指示：ポインタ側の壁の面を柱の面にそろえる（壁の芯は線からずれる）");
    const int walls = m.Walls.Count();
    user.Pages.push_back(TypeOnPage("edtWallInp_Atu", QStringLiteral("120")));
    ASSERT_TRUE(Start(window, QStringLiteral("壁"), QStringLiteral("入力")));
    ClickMm(window, 1820, 0);
    ClickMm(window, 3640, 0);
    MoveMm(window, 2730, 0);
    EXPECT_EQ(Utf8(status()), Utf8(centre));
    MoveMm(window, 2730, -1000);
    EXPECT_EQ(Utf8(status()), Utf8(face));
    MoveMm(window, 2730, 0);
    EXPECT_EQ(Utf8(status()), Utf8(centre));
    MoveMm(window, 2730, -1000);
    ClickMm(window, 2730, -1000);
    ASSERT_EQ(m.Walls.Count(), walls + 1) << ::testing::PrintToString(user.Said);
    const TWallRec w = m.Walls[m.Walls.Count()];
    EXPECT_NEAR(double(w.Thickness) / kMm, 120, 0.01);
    EXPECT_NEAR(double(w.P1.Y) / kMm, 7.5, 0.01);
    EXPECT_NEAR(double(w.P2.Y) / kMm, 7.5, 0.01);
    EXPECT_FALSE(status().contains(QStringLiteral("：")));
    PressEscape(window);
    EXPECT_FALSE(status().contains(QStringLiteral("：")));
    for (const std::string& said : user.Said) EXPECT_EQ(said.rfind("unexpected", 0), std::string::npos) << said;
    window.Core().SetModified(false);
}

// The sample's 1F wall on Y 0 under the 2F beam, entered again between the
// 120 corner post and the 105 post on X 1,820: 105 thick, 構造用合板 7.5 mm
// N50@150 on one face and せっこうボード 12 mm on the other, one ＼ brace
// 45 × 90 whose head is at the west end under the beam's end; its west end
// then taken 0 to 60 mm short of the corner post's east face (60 mm from
// the post's centre); 「筋かい端部の金物が横架材に緊結」 turned off in
// 計算環境 and the house run on the allowable route.
// The wall quantity, the beam end's brace-wall search and the outline's
// walls take a wall end within half the wall's thickness (105 / 2 =
// 52.5 mm) of a post onto the post's centre. So to 52 mm short the wall
// runs 1,820 mm centre to centre and is the beam end's brace wall:
//   multiplier = brace 2.0 (令46条 表1, 45 × 90 single) + 構造用合板 2.5 +
//   せっこうボード 0.9 (告示1100) = 5.4, the same both ways;
//   Pa = 1.96 N/mm × 5.4 × 1,820 mm = 19,262.88 N;
//   TN3 = Pa × Cμ = 19,262.88 N (the end's joint takes no reverse shear,
//   Cμ 1); TN = max(TN1 3,000, TN2, TN3) = 19,262.88 N (TN2, the chord
//   force of the diaphragm's moment, is under 100 N at its corner).
// 53 and 60 mm short the wall reaches no post at its west end: the 1F
// outline's corner there is held by no south wall, and the run stops
// naming the corner post and the wall whose end falls short of it, by the
// axes it spans: from its west end (113 or 120 mm) the first axis west is
// X0, from its east end at the post's face (1,767.5 mm) the first east is
// X2 on 1,820, both within half the 910 module, on Y0: 外壁（X0Y0～X2Y0）.
TEST_F(BraceWallShortOfThePost, TheBeamEndsTensionIsTheWallsWhileTheWallReachesThePost) {
    struct TCase {
        double Short;  // mm short of the post's face
        bool Found;
    } const cases[] = {{0, true}, {10, true}, {26, true}, {27, true}, {40, true}, {52, true},
                       {53, false}, {60, false}};
    constexpr double kPa = 1.96 * (2.0 + 2.5 + 0.9) * 1820;  // 19,262.88 N
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Short << " mm short of the post's face");
        TStartedWindow started;
        TPF900& window = started.Window;
        TUser user;
        ASSERT_NO_FATAL_FAILURE(OpenTheSampleOnTheAllowableRoute(window, user, QStringLiteral("１階")));
        BuildingModel& m = window.Core().Building();
        // 内容を理解した上で変更する opens the switches to change.
        user.CalcSettings = [](QWidget* W) {
            auto* open = W->findChild<QCheckBox*>(QStringLiteral("chkKeisan_Enable"));
            ASSERT_TRUE(open);
            if (!open->isChecked()) open->click();
            auto* fixed = W->findChild<QCheckBox*>(QStringLiteral("chkSujiMetalBeam"));
            ASSERT_TRUE(fixed);
            if (fixed->isChecked()) fixed->click();
            EXPECT_FALSE(fixed->isChecked());
            if (auto* ok = W->findChild<QAbstractButton*>(QStringLiteral("Btnok"))) ok->click();
        };
        QAction* env = MenuAction(window, {QStringLiteral("設定"), QStringLiteral("計算環境")});
        ASSERT_TRUE(env && env->isEnabled());
        env->trigger();
        ASSERT_TRUE(Settled());
        // Read the switch back as the calculation reads it: from the project's
        // saved settings, not from whatever an earlier run left in memory.
        ASSERT_EQ(LoadCalcKeisanEnv(), "");
        EXPECT_FALSE(CalcKeisanEnv().SujiMetalBeam);

        ASSERT_NO_FATAL_FAILURE(ClearTheWallOnY0(window));
        // 壁 → 入力 from the corner post to the post on X 1,820 ends the wall at
        // the posts' faces; a click snaps to the grid's divisions, so the
        // west end is then taken back by the distance typed in 壁 → 端部伸縮.
        const double west = 60 + c.Short;
        ASSERT_NO_FATAL_FAILURE(EnterStudWall(window, user, {0, 0}, {1820, 0}, {910, -300}, [](QWidget* W) {
            // 手入力: the page's own values, a 105 wall.
            auto* code = W->findChild<QComboBox*>(QStringLiteral("cmbWallInp_Code"));
            ASSERT_TRUE(code && code->count() > 0);
            code->setCurrentIndex(0);
            TypeInto(W, "edtWallInp_Atu", QStringLiteral("105"));
            // Its faces: 構造用合板 7.5 mm N50@150 outside, せっこうボード 12 mm inside.
            ChooseLine(W, "cmbWallInp_FrMen", QStringLiteral("構造用合板（大壁 7.5mm以上 N50@150）"));
            ChooseLine(W, "cmbWallInp_BkMen", QStringLiteral("せっこうボード（大壁 12mm以上 GNF40@150）"));
            // ＼: the brace's head at the west end, under the beam's end.
            auto* back = W->findChild<QRadioButton*>(QStringLiteral("rdoWallInp_FE"));
            ASSERT_TRUE(back);
            back->click();
            for (const char* b : {"cmbWallInp_SZai", "cmbWallInp_STou"})
                if (auto* box = W->findChild<QComboBox*>(QString::fromLatin1(b)); box && box->currentIndex() < 0)
                    box->setCurrentIndex(0);
            ChooseLine(W, "cmbWallInp_SW", QStringLiteral("45"));
            ChooseLine(W, "cmbWallInp_SH", QStringLiteral("90"));
        }));
        if (c.Short > 0) {
            user.Pages.push_back([&c](QWidget* W) {
                TypeInto(W, "edtGneMov", QString::number(-c.Short));
            });
            ASSERT_TRUE(Start(window, QStringLiteral("壁"), QStringLiteral("端部伸縮")));
            for (const TPoint2D& p : {TPoint2D{150, 0}, TPoint2D{60, 0}}) ClickMm(window, p.X, p.Y);
            PressEscape(window);
        }
        int32_t wall = 0;
        for (int32_t i = 1; i <= m.Walls.Count() && wall == 0; ++i) {
            const TWallRec r = m.Walls[i];
            const double y1 = r.P1.Y, y2 = r.P2.Y, x1 = r.P1.X, x2 = r.P2.X;
            if (r.FloorLo == 1 && std::fabs(y1) < 1 && std::fabs(y2) < 1 && std::max(x1, x2) < 1820 * kMm) wall = i;
        }
        ASSERT_GE(wall, 1);
        {
            const TWallRec r = m.Walls[wall];
            const double a = r.P1.X, b = r.P2.X;  // copies: the record is packed
            EXPECT_NEAR(std::min(a, b) / kMm, west, 1e-9);
            EXPECT_NEAR(std::max(a, b) / kMm, 1820 - 52.5, 1e-9);  // at the 105 post's face
            EXPECT_NEAR(r.P1.Y / kMm, 0, 1e-9);
            EXPECT_NEAR(r.P2.Y / kMm, 0, 1e-9);
        }

        ASSERT_NO_FATAL_FAILURE(RunTheCalculation(window, user));
        const TKeisanMain& k = window.Core().Results();
        if (!c.Found) {
            // The outline's walls reach a post by the same half thickness:
            // the 1F outline's corner at the post is held by no south wall,
            // so the run stops and names the corner post, 柱[1] at X 0, Y 0,
            // and the wall.
            EXPECT_EQ(k.Calculated, 0);
            const TColmRec corner = m.Columns[1];
            EXPECT_NEAR(corner.Pos.X, 0, 1e-9);
            EXPECT_NEAR(corner.Pos.Y, 0, 1e-9);
            const std::string said = ::testing::PrintToString(user.Said);
            EXPECT_TRUE(std::any_of(user.Said.begin(), user.Said.end(), [](const std::string& t) {
                return t.find(Utf8(QStringLiteral("1階  柱[1]  床面積が取得できない（1階：外壁（X0Y0～X2Y0）の端が柱[1]に届いていない）"))) !=
                       std::string::npos;
            })) << said;
            window.Core().SetModified(false);
            continue;
        }
        ASSERT_NE(k.Calculated, 0) << ::testing::PrintToString(user.Said);
        // The 2F beam on Y 0 at the corner post.
        const TBeamJointData* end = nullptr;
        for (int32_t i = 0; i < k.BeamJoints.Count() && !end; ++i) {
            const TBeamJoint& j = *k.BeamJoints.GetItem(i);
            const int32_t b = j.OfsIndex - OfsAddress(kBaseBeam, 0);
            if (OfsBaseOf(j.OfsIndex) != kBaseBeam || b < 1 || b > m.Beams.Count()) continue;
            const TBeamRec r = m.Beams[b];
            if (r.Floor != 2 || std::fabs(r.Line.P1.Y) > 1 || std::fabs(r.Line.P2.Y) > 1) continue;
            const double e0 = r.Line.P1.X, e1 = r.Line.P2.X;
            for (int e = 0; e < 2 && !end; ++e) {
                const TBeamJointData& d = *j.GetEndData(e);
                if (d.EndConnect != 0 && std::fabs(e == 0 ? e0 : e1) <= 60 * kMm) end = &d;
            }
        }
        ASSERT_NE(end, nullptr) << "no end-grain check of the 2F beam at the corner post";
        EXPECT_EQ(end->BraceWall, OfsAddress(kBaseWall, wall));
        EXPECT_DOUBLE_EQ(end->ReductionCmu, 1.0);
        for (int n = 0; n < 2; ++n) {
            EXPECT_NEAR(end->GetRequiredTN3(n), kPa, 0.01) << n;
            EXPECT_NEAR(end->GetRequiredTN(n), kPa, 0.01) << n;
        }
        window.Core().SetModified(false);
    }
}


// A 2F beam 105 wide entered with 梁 → 入力 across the sample's 2F from
// X 910, Y 0 to X 910, Y 5,460: it ends on the inner faces of the 105 beams
// on Y 0 and Y 5,460 (Y 52.5 and 5,407.5 mm). Its south end is then taken
// back by the distance typed in 梁 → 端部伸縮 and the house run on the
// allowable route. The section model rests an end on a side it lies short
// of by less than a quarter of the narrower width, 105 / 4 = 26.25 mm: to
// 26 mm back the end still butts into the Y 0 beam and gets the beam-end
// joint check; 27 mm back and more it meets nothing and gets none. Pushed
// into the Y 0 beam instead (a negative back), 1 mm, to its centre line
// (52.5 mm) or 1 mm short of its south face (Y −52.5, 104 mm), the end lies
// inside that beam's outline and frames into it, as the joint relations
// read it too; 1 mm past its south face (106 mm) it lies within the quarter
// of that face and meets it. The north end meets the Y 5,460 beam's face
// in every case.
TEST_F(BeamEndIntoASide, TheEndMeetsTheSideWithinAQuarterOfTheWidth) {
    struct TCase {
        double Back;  // mm taken back from the side's face (pushed into it when negative)
        bool Meets;
    } const cases[] = {{0, true},   {25, true},    {26, true},   {27, false},  {52, false},
                       {53, false}, {-1, true},   {-52.5, true}, {-104, true}, {-106, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Back << " mm back from the side");
        TStartedWindow started;
        TPF900& window = started.Window;
        TUser user;
        ASSERT_NO_FATAL_FAILURE(OpenTheSampleOnTheAllowableRoute(window, user, QStringLiteral("２階")));
        BuildingModel& m = window.Core().Building();

        const int32_t beams = m.Beams.Count();
        user.Pages.push_back([](QWidget* W) { ChooseLine(W, "cmbBemInpW", QStringLiteral("105")); });
        ASSERT_TRUE(Start(window, QStringLiteral("梁"), QStringLiteral("入力")));
        for (const TPoint2D& p : {TPoint2D{910, 0}, TPoint2D{910, 5460}}) ClickMm(window, p.X, p.Y);
        PressEscape(window);
        ASSERT_EQ(m.Beams.Count(), beams + 1) << ::testing::PrintToString(user.Said);
        const int32_t beam = m.Beams.Count();
        if (c.Back != 0) {
            user.Pages.push_back([&c](QWidget* W) { TypeInto(W, "edtGneMov", QString::number(-c.Back)); });
            ASSERT_TRUE(Start(window, QStringLiteral("梁"), QStringLiteral("端部伸縮")));
            for (const TPoint2D& p : {TPoint2D{910, 300}, TPoint2D{910, 52.5}}) ClickMm(window, p.X, p.Y);
            PressEscape(window);
        }
        {
            const TBeamRec r = m.Beams[beam];
            const double w = r.Width, x1 = r.Line.P1.X, x2 = r.Line.P2.X, y1 = r.Line.P1.Y, y2 = r.Line.P2.Y;
            EXPECT_NEAR(w / kMm, 105, 1e-9);
            EXPECT_NEAR(x1 / kMm, 910, 1e-9);
            EXPECT_NEAR(x2 / kMm, 910, 1e-9);
            EXPECT_NEAR(std::min(y1, y2) / kMm, 52.5 + c.Back, 1e-9);
            EXPECT_NEAR(std::max(y1, y2) / kMm, 5407.5, 1e-9);
        }

        ASSERT_NO_FATAL_FAILURE(RunTheCalculation(window, user));
        const TKeisanMain& k = window.Core().Results();
        ASSERT_NE(k.Calculated, 0) << ::testing::PrintToString(user.Said);
        const TBeamJoint* joint = nullptr;
        for (int32_t i = 0; i < k.BeamJoints.Count() && !joint; ++i)
            if (k.BeamJoints.GetItem(i)->OfsIndex == OfsAddress(kBaseBeam, beam)) joint = k.BeamJoints.GetItem(i);
        ASSERT_NE(joint, nullptr);
        const TBeamRec r = m.Beams[beam];
        const double y1 = r.Line.P1.Y, y2 = r.Line.P2.Y;
        const int south = y1 < y2 ? 0 : 1;
        EXPECT_EQ(joint->GetEndData(south)->EndConnect != 0, c.Meets);
        EXPECT_NE(joint->GetEndData(1 - south)->EndConnect, 0);
        window.Core().SetModified(false);
    }
}

}  // namespace

}  // namespace window_framing_and_picks_test
