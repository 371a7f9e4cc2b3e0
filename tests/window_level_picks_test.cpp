// A click of a 詳細変更 entry on a drawn line member picks that member, the
// one of the plan's own level, whatever lies under or over it on another
// level. The shipped sample opened from the project list on the "全表示"
// pattern: its 2F floor beams run round the 1F outline, its roof-level
// beams round the 2F square (X 0 to 5,460), one over the other along Y 0
// and X 0. For each member a 詳細変更 entry picks, the member is entered
// through the menu where another level's member lies at the same plan
// place, the plan shown on the member's level, and the drawn member clicked:
// the record its command marks (while its page is up, or after the click
// where the command waits for 入力確定, or by what its page changes where
// it marks nothing) is the member of that level and no other, and no
// candidate menu asks which one was meant. The members: 2F and roof-level
// beams (梁, 横材), a sill and a sleeper under the 2F beams (土台, 大引き,
// 横材), corner braces (火打ち, clicked where the plan draws them), studs
// of GW1 walls one over the other (間柱), walls (壁), dummy members, point
// and line load adjustments on the beams one over the other, the
// lean-to's eave line on the 2F wall line under the roof level's (桁),
// joists one over the other (根太), ledgers on the beams one over the other
// on X 0 (根太掛), ridges and purlins on one grid line of two levels (棟木, 母屋),
// hips, valleys and rafters on hip roofs of the 2F and the roof level over
// the 2F square (隅木, 谷木, 垂木), climbing beams on the 2F hip roof and
// the sample's roof-level roof (登り梁), rafter stops and ties across the
// hip faces of both levels (転止, 垂木繋ぎ), fascias on the Y 0 eaves of
// the hip faces (鼻隠し), barge boards on the west verges of gable roofs of
// both levels (破風下地板), copings and stud receivers on the walls one
// over the other (笠木, 間柱受材).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/paths/program_paths.h"
#include "core/settings/environment_globals.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "geometry/vector_math.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/ui/qt_canvas.h"
#include "project/ui/project_list_window.h"
#include "tests/support/accepting_user.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/plan_click.h"
#include "tests/support/project_list_choice.h"
#include "tests/support/project_menu.h"
#include "tests/support/settled.h"
#include "tests/support/shipped_program_copy.h"
#include "tests/support/started_window.h"
#include "tests/support/when_shown.h"
#include "tests/support/window_menu.h"

namespace window_level_picks_test {

namespace {

constexpr const char* kSample = "サンプル住宅";
constexpr double kMm = 100;

std::string Utf8(const QString& S) { return S.toStdString(); }

// A page action: what the designer does on an input page before its 確定.
using TPageAction = std::function<void(QWidget*)>;

void Type(QWidget* Page, const char* Edit, const QString& Text) {
    auto* e = Page->findChild<QLineEdit*>(QString::fromLatin1(Edit));
    ASSERT_TRUE(e) << Edit;
    e->selectAll();
    e->insert(Text);
    emit e->editingFinished();
}

void Choose(QWidget* Page, const char* Combo, const QString& Text) {
    auto* c = Page->findChild<QComboBox*>(QString::fromLatin1(Combo));
    ASSERT_TRUE(c) << Combo;
    const int at = c->findText(Text);
    ASSERT_GE(at, 0) << Combo << " " << Utf8(Text);
    c->setCurrentIndex(at);
}

// Every window answered. Input pages get the queued action and their 確定;
// while a pick is watched, a page shows what was picked: Watch runs, and a
// modal page is cancelled so nothing changes.
struct TUser {
    std::vector<std::string> Said;
    std::deque<TPageAction> Pages;
    std::function<void()> Watch;
    TPageAction WatchTypes;  // typed on the watched page, then confirmed
    TWhenShown Watcher{[this](QWidget* W) { return Answer(W); }};
    bool Answer(QWidget* W) {
        if (auto* list = dynamic_cast<TPF100*>(W)) {
            ChooseOnceListed(list, kSample);
            return true;
        }
        if (W->objectName() == QLatin1String("PF301") || W->objectName() == QLatin1String("TF301")) {
            Said.push_back("page " + Utf8(W->windowTitle()));
            auto* d = qobject_cast<QDialog*>(W);
            if (Watch) {
                Watch();
                if (WatchTypes) {
                    WatchTypes(W);
                    ClickNamed(W, "btnOk");
                } else if (d && d->isModal()) {
                    d->reject();
                }
                return true;
            }
            if (!Pages.empty()) {
                const TPageAction act = Pages.front();
                Pages.pop_front();
                act(W);
            }
            if (d && d->isModal()) ClickNamed(W, "btnOk");
            return true;
        }
        if (auto* menu = qobject_cast<QMenu*>(W)) {
            std::string items;
            for (QAction* a : menu->actions()) items += " [" + Utf8(a->text()) + "]";
            Said.push_back("candidate menu" + items);
            menu->close();
            return true;
        }
        if (auto* box = qobject_cast<QMessageBox*>(W)) {
            Said.push_back(Utf8(box->text()));
            AcceptBox(box);
            return true;
        }
        return RejectUnexpected(W, Said);
    }
};

void ShowStorey(TPF900& Window, const QString& Storey) {
    Window.cmbLayer->setCurrentIndex(Window.cmbLayer->findText(Storey));
    Settled();
}

// One entry run on a storey's plan: its clicks (mm), 入力確定 when asked,
// its page answered with the action given.
struct TStep {
    QString Storey, Object, Entry;
    std::vector<TPoint2D> Clicks;
    bool Confirm = false;
    TPageAction Page = {};
    // Clicks (mm) taken from the model when the step runs, after Clicks.
    std::function<std::vector<TPoint2D>(const BuildingModel&)> ClicksOnModel = {};
};

void RunStep(TPF900& Window, TUser& User, const TStep& S) {
    ShowStorey(Window, S.Storey);
    if (S.Page) User.Pages.push_back(S.Page);
    QAction* a = EntryOf(Window.menuBar()->actions(), S.Object, S.Entry);
    ASSERT_TRUE(a && a->isEnabled()) << Utf8(S.Object + " " + S.Entry);
    a->trigger();
    ASSERT_TRUE(Settled());
    std::vector<TPoint2D> clicks = S.Clicks;
    if (S.ClicksOnModel)
        for (const TPoint2D& p : S.ClicksOnModel(Window.Core().Building())) clicks.push_back(p);
    for (const TPoint2D& p : clicks) {
        ClickPlanAt(Window, p.X * kMm, p.Y * kMm);
        Settled();
    }
    if (S.Confirm) {
        Window.btnEnter->click();
        Settled();
    }
    PressEscape(Window);
    PressEscape(Window);
    User.Pages.clear();
}

// The members of the kinds near a plan point (model units): on the level,
// or on any level.
struct TMemberAt {
    Integer Id;
    Byte Level;
};
// A member's plan line and level; a dummy member's from its own record,
// which the member descriptions leave out.
struct TLevelLine {
    TPoint2D P1, P2;
    Byte Level;
};
TLevelLine LevelLineOf(const BuildingModel& M, Integer Id) {
    // A load adjustment lies on its beam's level.
    const auto onBeam = [&](Integer Beam, const TPoint2D& A, const TPoint2D& B) {
        TBuzaiInfoRec d{};
        GetMemberInfo(M, Beam, d);
        return TLevelLine{A, B, d.FloorS};
    };
    if (OfsBaseOf(Id) == kBaseAdjstLine) {
        const TAdjstLine& a = M.Lists.AdjstLine.GetItem(Id - OfsBaseValue(kBaseAdjstLine) - 1);
        return onBeam(a.Element, a.Seg.P1, a.Seg.P2);
    }
    if (OfsBaseOf(Id) == kBaseAdjstPos) {
        const TAdjstPos& a = M.Lists.AdjstPos.GetItem(Id - OfsBaseValue(kBaseAdjstPos) - 1);
        return onBeam(a.Element, a.Pos, a.Pos);
    }
    if (OfsBaseOf(Id) == kBaseDummyMember) {
        const TDummyMemberRec r = M.DummyMembers[ResolveMemberId(M, Id) - OfsBaseValue(kBaseDummyMember)];
        return {r.P1, r.P2, r.Level};
    }
    TBuzaiInfoRec d{};
    GetMemberInfo(M, Id, d);
    return {d.P1, d.P2, d.FloorS};
}

// The members of the kinds by identifier; dummy members, which the member
// lists leave out, from their table, and line load adjustments by their
// place in their list.
std::vector<Integer> IdsOf(const BuildingModel& M, const std::vector<Byte>& Kinds) {
    const auto has = [&](Byte K) { return std::find(Kinds.begin(), Kinds.end(), K) != Kinds.end(); };
    if (has(kKindAdjstLine) || has(kKindAdjstPos)) {
        const bool line = has(kKindAdjstLine);
        const int32_t n = line ? M.Lists.AdjstLine.Count() : M.Lists.AdjstPos.Count();
        std::vector<Integer> out;
        for (int32_t i = 1; i <= n; ++i) out.push_back(OfsBaseValue(line ? kBaseAdjstLine : kBaseAdjstPos) + i);
        return out;
    }
    TElementKindSet kinds;
    for (Byte k : Kinds) kinds.Include(k);
    std::vector<Integer> out = MembersOfKinds(M, kinds);
    // Rafter stops and ties have no row of the element lists: from their table.
    for (int32_t i = 1; i <= M.Rosu.Count(); ++i)
        if ((M.Rosu[i].Kind == kKindKorobidome || M.Rosu[i].Kind == kKindTaruTsunagi) && has(M.Rosu[i].Kind))
            out.push_back(MemberIdFromIndex(M, OfsBaseValue(kBaseRosu) + i));
    if (has(kKindDummyMember))
        for (int32_t i = 1; i <= M.DummyMembers.Count(); ++i)
            out.push_back(OfsBaseValue(kBaseDummyMember) + M.DummyMembers[i].ID);
    return out;
}

std::vector<TMemberAt> MembersAt(const BuildingModel& M, const std::vector<Byte>& Kinds, const TPoint2D& P) {
    std::vector<TMemberAt> out;
    for (Integer id : IdsOf(M, Kinds)) {
        const TLevelLine l = LevelLineOf(M, id);
        if (DistancePointSegment(P, l.P1, l.P2) <= 1 * kMm) out.push_back({id, l.Level});
    }
    return out;
}

std::vector<Integer> MarkedOf(const BuildingModel& M, const std::vector<Byte>& Kinds) {
    std::vector<Integer> out;
    for (Integer id : IdsOf(M, Kinds))
        if (IsElementMarked(M, id) != 0) out.push_back(id);
    return out;
}

// The eave lines near a point of the storey, and the marked ones.
std::vector<Integer> KetaAt(const BuildingModel& M, const TPoint2D& P, int Floor) {
    std::vector<Integer> out;
    for (int32_t i = 1; i <= M.Keta.Count(); ++i) {
        const TKetaRec k = M.Keta[i];
        const TPoint2D a = k.P1, b = k.P2;
        if ((Floor < 0 || k.Floor == Floor) && k.Generated == 0 && DistancePointSegment(P, a, b) <= 1 * kMm)
            out.push_back(i);
    }
    return out;
}
std::vector<Integer> MarkedKeta(const BuildingModel& M) {
    std::vector<Integer> out;
    for (int32_t i = 1; i <= M.Keta.Count(); ++i)
        if (M.Keta[i].Mark != 0) out.push_back(i);
    return out;
}

struct TPickCase {
    const char* Name;
    std::vector<TStep> Before;  // what the designer enters first
    QString Storey;             // the plan the 詳細変更 runs on
    Byte Level;                 // its level
    QString Object;             // the 詳細変更's submenu
    TPoint2D Click;             // mm, on the drawn member
    std::vector<Byte> Kinds;    // what the entry picks; empty: eave lines
    bool AtMiddle = false;      // clicked at the middle of the level's newest member, not at Click
    int DrawnIn = -1;           // clicked where the plan shows this colour entry round that middle
    // A command that marks nothing tells its pick by what its page changes:
    // typed there and confirmed, and the member's value read.
    TPageAction Typed = {};
    std::function<double(const BuildingModel&, Integer)> Value = {};
};
void PrintTo(const TPickCase& C, std::ostream* Os) { *Os << C.Name; }

const QString k1F = QStringLiteral("１階"), k2F = QStringLiteral("２階"), kRF = QStringLiteral("Ｒ階");
const QString kRidge = QStringLiteral("棟木"), kPurlin = QStringLiteral("母屋");

TStep Sill() { return {k1F, QStringLiteral("土台"), QStringLiteral("入力"), {{0, 0}, {5460, 0}}}; }
// A wall of GW1 (studs at the 455 pitch) on Y 0 between the posts at X 0
// and 1,820 of the storey, after the storey's wall there is deleted.
std::vector<TStep> StudWall(const QString& Storey) {
    return {{Storey, QStringLiteral("壁"), QStringLiteral("削除"), {{910, 0}}, true},
            {Storey, QStringLiteral("壁"), QStringLiteral("入力"), {{0, 0}, {1820, 0}, {910, -300}}, false,
             [](QWidget* W) { Choose(W, "cmbWallInp_Code", QStringLiteral("GW1")); }}};
}
// A brace in the inner corner of the beams on X 0 and Y 0.
TStep CornerBrace(const QString& Storey) {
    return {Storey, QStringLiteral("火打ち"), QStringLiteral("入力"), {{300, 300}}};
}
TStep Dummy(const QString& Storey) {
    return {Storey, QStringLiteral("ダミー材"), QStringLiteral("入力"), {{0, 0}, {1820, 0}, {910, 300}}, false,
            [](QWidget* W) {
                Type(W, "edtDamyInp_W", QStringLiteral("45"));
                Type(W, "edtDamyInp_H", QStringLiteral("90"));
            }};
}
// 桁[入力] round the corners.
TStep Outline(const QString& Storey, std::vector<TPoint2D> Corners) {
    return {Storey, QStringLiteral("桁"), QStringLiteral("入力"), std::move(Corners)};
}

// The dummy member's page: its width typed, 60 mm.
void DummyWidth(QWidget* W) { Type(W, "edtDamyInp_W", QStringLiteral("60")); }
double DummyWidthOf(const BuildingModel& M, Integer Id) {
    return M.DummyMembers[ResolveMemberId(M, Id) - OfsBaseValue(kBaseDummyMember)].Width;
}

// The line load adjustment's page: its value typed, 800.
void LoadValue(QWidget* W) { Type(W, "edtAdjstInp", QStringLiteral("800")); }
double LoadValueOf(const BuildingModel& M, Integer Id) {
    if (OfsBaseOf(Id) == kBaseAdjstPos) return M.Lists.AdjstPos.GetItem(Id - OfsBaseValue(kBaseAdjstPos) - 1).Value;
    return M.Lists.AdjstLine.GetItem(Id - OfsBaseValue(kBaseAdjstLine) - 1).Value;
}
// 荷重加減(点) → 入力 at X 910 on the beam on Y 0, the beam chosen there.
TStep LoadPoint(const QString& Storey) {
    return {Storey, QStringLiteral("荷重加減(点)"), QStringLiteral("入力"), {{910, 0}, {910, 0}}, false,
            [](QWidget* W) { Type(W, "edtAdjstInp", QStringLiteral("500")); }};
}
// 荷重加減(線) → 入力 along the beam on Y 0 from X 0 to 5,460, the beam
// chosen at X 1,820, then 入力確定; the value typed on its page.
TStep LoadLine(const QString& Storey) {
    return {Storey, QStringLiteral("荷重加減(線)"), QStringLiteral("入力"), {{0, 0}, {5460, 0}, {1820, 0}}, true,
            [](QWidget* W) { Type(W, "edtAdjstInp", QStringLiteral("500")); }};
}

// 根太[入力] on the 1F from X 910 on Y 0 towards Y 1,820, under one of the
// sample's 2F joists at the 455 pitch.
TStep Joist(const QString& Storey) {
    return {Storey, QStringLiteral("根太"), QStringLiteral("入力"), {{910, 0}, {910, 1820}}};
}
// 根太掛[梁選択] on the beam on X 0, on its inner side (the sample's own
// 2F ledgers hang on the beams on Y 0 and 5,460, across its joists).
TStep Ledger(const QString& Storey) {
    return {Storey, QStringLiteral("根太掛"), QStringLiteral("梁選択"), {{0, 2730}, {300, 2730}}};
}
// 笠木[入力] along Y 0 from X 0 to 1,820.
TStep Coping(const QString& Storey) {
    return {Storey, QStringLiteral("笠木"), QStringLiteral("入力"), {{0, 0}, {1820, 0}}};
}
// 間柱受材[入力] on the wall on Y 0 from X 0 to 1,820.
TStep Receiver(const QString& Storey) {
    return {Storey, QStringLiteral("間柱受材"), QStringLiteral("入力"), {{910, 0}, {0, 0}, {1820, 0}}};
}

// 棟木[入力] or 母屋[入力] along the grid line Y 2,730 from X 0 to 5,460.
TStep RoofLineMember(const QString& Storey, const QString& Object) {
    return {Storey, Object, QStringLiteral("入力"), {{0, 2730}, {5460, 2730}}};
}

// Hip roof faces over the 2F square on the 2F and the roof level: 桁[入力]
// round it on each, 屋根面 → 自動生成 on its Y 0 side; then the member entered on
// each level between the grid points given.
// With Faces2FOnly the roof level keeps the sample's own faces, one a side.
std::vector<TStep> RoofMember(const QString& Object, TPoint2D From, TPoint2D To, bool Faces2FOnly = false) {
    const std::vector<TPoint2D> square{{0, 0}, {5460, 0}, {5460, 5460}, {0, 5460}, {0, 0}};
    std::vector<TStep> steps;
    for (const QString& storey : Faces2FOnly ? std::vector<QString>{k2F} : std::vector<QString>{k2F, kRF}) {
        steps.push_back(Outline(storey, square));
        steps.push_back({storey, QStringLiteral("屋根面"), QStringLiteral("自動生成"), {{2730, 0}}, true});
    }
    for (const QString& storey : {k2F, kRF}) steps.push_back({storey, Object, QStringLiteral("入力"), {From, To}});
    return steps;
}

// Hip roof faces over the 2F square on the 2F and the roof level, and a
// fascia entered on each level's Y 0 eave.
std::vector<TStep> Fascias() {
    const std::vector<TPoint2D> square{{0, 0}, {5460, 0}, {5460, 5460}, {0, 5460}, {0, 0}};
    std::vector<TStep> steps;
    for (const QString& storey : {k2F, kRF}) {
        steps.push_back(Outline(storey, square));
        steps.push_back({storey, QStringLiteral("屋根面"), QStringLiteral("自動生成"), {{2730, 0}}, true});
    }
    for (const QString& storey : {k2F, kRF})
        steps.push_back({storey, QStringLiteral("鼻隠し"), QStringLiteral("入力"), {{2730, -464}}, true});
    return steps;
}

// Gable roofs over the 2F square on the 2F and the roof level: 桁[入力]
// round it, its X 0 and X 5,460 sides made 妻桁線 with 桁[詳細変更] and
// the page's 名称, 屋根面 → 自動生成; then 破風下地板[入力] on each level's
// west verge, clicked at the middle of the verge line the faces were given
// there, and 入力確定.
std::vector<TStep> BargeBoards() {
    const std::vector<TPoint2D> square{{0, 0}, {5460, 0}, {5460, 5460}, {0, 5460}, {0, 0}};
    std::vector<TStep> steps;
    for (const QString& storey : {k2F, kRF}) {
        // The page offers the name last chosen on it: 軒桁線 chosen again.
        TStep outline = Outline(storey, square);
        outline.Page = [](QWidget* W) { Choose(W, "cmbKetaInp1Nam", QStringLiteral("軒桁線")); };
        steps.push_back(outline);
        steps.push_back({storey, QStringLiteral("桁"), QStringLiteral("詳細変更"), {{0, 2730}, {5460, 2730}}, true,
                         [](QWidget* W) { Choose(W, "cmbKetaInp1Nam", QStringLiteral("妻桁線")); }});
        steps.push_back({storey, QStringLiteral("屋根面"), QStringLiteral("自動生成"), {{2730, 0}}, true});
    }
    for (const auto& [storey, level] : {std::pair{k2F, 2}, std::pair{kRF, 3}}) {
        TStep board{storey, QStringLiteral("破風下地板"), QStringLiteral("入力"), {}, true};
        board.ClicksOnModel = [level](const BuildingModel& M) {
            std::vector<TPoint2D> at;
            for (int32_t i = 1; i <= M.RoofLines.Count(); ++i) {
                const TRoofLineRec l = M.RoofLines[i];
                const TPoint2D a = l.P1, b = l.P2;
                if (l.Floor == level && l.LineKind == kRoofLineVerge && a.X == b.X && a.X < 0)
                    at = {{a.X / kMm, (a.Y + b.Y) / 2 / kMm}};
            }
            return at;
        };
        steps.push_back(board);
    }
    return steps;
}

std::vector<TPickCase> Cases() {
    const std::vector<Byte> beams{kKindBeam};
    const std::vector<Byte> lineMembers{kKindBeam, kKindSill, kKindSleeper, kKindMunagi, kKindMoya};
    std::vector<TStep> studWalls = StudWall(k1F);
    for (const TStep& s : StudWall(k2F)) studWalls.push_back(s);
    // The lean-to of the house: a 2F eave outline X 5,460 to
    // 7,280 by Y 0 to 5,460 whose west side lies on the 2F wall line X
    // 5,460 and under the roof level's outline over the 2F square.
    const std::vector<TStep> leanTo{
        Outline(kRF, {{0, 0}, {5460, 0}, {5460, 5460}, {0, 5460}, {0, 0}}),
        Outline(k2F, {{5460, 0}, {7280, 0}, {7280, 5460}, {5460, 5460}, {5460, 0}})};
    return {
        {"2F beam under the roof-level beam", {}, k2F, 2, QStringLiteral("梁"), {910, 0}, beams},
        {"roof-level beam over the 2F beam", {}, kRF, 3, QStringLiteral("梁"), {910, 0}, beams},
        {"2F beam as a line member over a sill", {Sill()}, k2F, 2, QStringLiteral("横材"), {910, 0}, lineMembers},
        {"roof-level beam as a line member", {Sill()}, kRF, 3, QStringLiteral("横材"), {910, 0}, lineMembers},
        {"sill under the 2F beam", {Sill()}, k1F, 1, QStringLiteral("横材"), {910, 0}, lineMembers},
        {"sill through its own entry", {Sill()}, k1F, 1, QStringLiteral("土台"), {910, 0}, {kKindSill}},
        {"sleeper under the 2F beam",
         {{k1F, QStringLiteral("大引き"), QStringLiteral("入力"), {{7280, 0}, {7280, 5460}}}}, k1F, 1,
         QStringLiteral("大引き"), {7280, 2000}, {kKindSleeper}},
        {"2F corner brace under the roof level's", {CornerBrace(k2F), CornerBrace(kRF)}, k2F, 2,
         QStringLiteral("火打ち"), {}, {kKindHiuchi}, true, 175},
        {"roof-level corner brace over the 2F's", {CornerBrace(k2F), CornerBrace(kRF)}, kRF, 3,
         QStringLiteral("火打ち"), {}, {kKindHiuchi}, true, 175},
        {"1F stud under a 2F stud", studWalls, k1F, 1, QStringLiteral("間柱"), {455, 0}, {kKindMabashira}},
        {"2F stud over a 1F stud", studWalls, k2F, 2, QStringLiteral("間柱"), {455, 0}, {kKindMabashira}},
        {"1F wall under the 2F wall", {}, k1F, 1, QStringLiteral("壁"), {910, 0}, {kKindWall}},
        {"2F wall over the 1F wall", {}, k2F, 2, QStringLiteral("壁"), {910, 0}, {kKindWall}},
        {"1F dummy member under the 2F's", {Dummy(k1F), Dummy(k2F)}, k1F, 1, QStringLiteral("ダミー材"), {},
         {kKindDummyMember}, true, -1, DummyWidth, DummyWidthOf},
        {"2F dummy member over the 1F's", {Dummy(k1F), Dummy(k2F)}, k2F, 2, QStringLiteral("ダミー材"), {},
         {kKindDummyMember}, true, -1, DummyWidth, DummyWidthOf},
        {"2F line load adjustment under the roof level's", {LoadLine(k2F), LoadLine(kRF)}, k2F, 2,
         QStringLiteral("荷重加減(線)"), {910, 0}, {kKindAdjstLine}, false, -1, LoadValue, LoadValueOf},
        {"roof-level line load adjustment over the 2F's", {LoadLine(k2F), LoadLine(kRF)}, kRF, 3,
         QStringLiteral("荷重加減(線)"), {910, 0}, {kKindAdjstLine}, false, -1, LoadValue, LoadValueOf},
        {"2F point load adjustment under the roof level's", {LoadPoint(k2F), LoadPoint(kRF)}, k2F, 2,
         QStringLiteral("荷重加減(点)"), {910, 0}, {kKindAdjstPos}, false, -1, LoadValue, LoadValueOf},
        {"roof-level point load adjustment over the 2F's", {LoadPoint(k2F), LoadPoint(kRF)}, kRF, 3,
         QStringLiteral("荷重加減(点)"), {910, 0}, {kKindAdjstPos}, false, -1, LoadValue, LoadValueOf},
        {"2F eave line on a wall line under a roof-level eave line", leanTo, k2F, 2, QStringLiteral("桁"),
         {5460, 2000}, {}},
        {"roof-level eave line over a 2F eave line", leanTo, kRF, 3, QStringLiteral("桁"), {5460, 2000}, {}},
        {"1F joist under a 2F joist", {Joist(k1F)}, k1F, 1, QStringLiteral("根太"), {910, 600}, {kKindJoist}},
        {"2F joist over a 1F joist", {Joist(k1F)}, k2F, 2, QStringLiteral("根太"), {910, 600}, {kKindJoist}},
        {"2F joist ledger under the roof level's", {Ledger(k2F), Ledger(kRF)}, k2F, 2, QStringLiteral("根太掛"), {},
         {kKindJoistLedger}, true},
        {"roof-level joist ledger over the 2F's", {Ledger(k2F), Ledger(kRF)}, kRF, 3, QStringLiteral("根太掛"), {},
         {kKindJoistLedger}, true},
        {"1F coping under a 2F coping", {Coping(k1F), Coping(k2F)}, k1F, 1, QStringLiteral("笠木"), {}, {kKindKasagi},
         true},
        {"2F coping over a 1F coping", {Coping(k1F), Coping(k2F)}, k2F, 2, QStringLiteral("笠木"), {}, {kKindKasagi},
         true},
        {"2F ridge under the roof level's", {RoofLineMember(k2F, kRidge), RoofLineMember(kRF, kRidge)}, k2F, 2,
         kRidge, {}, {kKindMunagi}, true},
        {"roof-level ridge over the 2F's", {RoofLineMember(k2F, kRidge), RoofLineMember(kRF, kRidge)}, kRF, 3,
         kRidge, {}, {kKindMunagi}, true},
        {"2F purlin under the roof level's", {RoofLineMember(k2F, kPurlin), RoofLineMember(kRF, kPurlin)}, k2F, 2,
         kPurlin, {}, {kKindMoya}, true},
        {"roof-level purlin over the 2F's", {RoofLineMember(k2F, kPurlin), RoofLineMember(kRF, kPurlin)}, kRF, 3,
         kPurlin, {}, {kKindMoya}, true},
        {"2F hip under the roof level's", RoofMember(QStringLiteral("隅木"), {0, 0}, {2730, 2730}), k2F, 2,
         QStringLiteral("隅木"), {}, {kKindSumigi}, true},
        {"roof-level hip over the 2F's", RoofMember(QStringLiteral("隅木"), {0, 0}, {2730, 2730}), kRF, 3,
         QStringLiteral("隅木"), {}, {kKindSumigi}, true},
        {"2F valley under the roof level's", RoofMember(QStringLiteral("谷木"), {0, 0}, {2730, 2730}), k2F, 2,
         QStringLiteral("谷木"), {}, {kKindTanigi}, true},
        {"roof-level valley over the 2F's", RoofMember(QStringLiteral("谷木"), {0, 0}, {2730, 2730}), kRF, 3,
         QStringLiteral("谷木"), {}, {kKindTanigi}, true},
        {"2F rafter under the roof level's", RoofMember(QStringLiteral("垂木"), {2730, 0}, {2730, 2730}), k2F, 2,
         QStringLiteral("垂木"), {}, {kKindTaru}, true},
        {"roof-level rafter over the 2F's", RoofMember(QStringLiteral("垂木"), {2730, 0}, {2730, 2730}), kRF, 3,
         QStringLiteral("垂木"), {}, {kKindTaru}, true},
        {"2F climbing beam under the roof level's", RoofMember(QStringLiteral("登り梁"), {2730, 0}, {2730, 2730}, true),
         k2F, 2, QStringLiteral("登り梁"), {}, {kKindNoboriBari}, true},
        {"roof-level climbing beam over the 2F's", RoofMember(QStringLiteral("登り梁"), {2730, 0}, {2730, 2730}, true),
         kRF, 3, QStringLiteral("登り梁"), {}, {kKindNoboriBari}, true},
        {"2F fascia under the roof level's", Fascias(), k2F, 2, QStringLiteral("鼻隠し"), {}, {kKindHanakakushi}, true},
        {"roof-level fascia over the 2F's", Fascias(), kRF, 3, QStringLiteral("鼻隠し"), {}, {kKindHanakakushi}, true},
        {"2F rafter stop under the roof level's", RoofMember(QStringLiteral("転止"), {910, 1365}, {4550, 1365}), k2F,
         2, QStringLiteral("転止"), {}, {kKindKorobidome}, true},
        {"roof-level rafter stop over the 2F's", RoofMember(QStringLiteral("転止"), {910, 1365}, {4550, 1365}), kRF,
         3, QStringLiteral("転止"), {}, {kKindKorobidome}, true},
        {"2F rafter tie under the roof level's", RoofMember(QStringLiteral("垂木繋ぎ"), {910, 1365}, {4550, 1365}),
         k2F, 2, QStringLiteral("垂木繋ぎ"), {}, {kKindTaruTsunagi}, true},
        {"roof-level rafter tie over the 2F's", RoofMember(QStringLiteral("垂木繋ぎ"), {910, 1365}, {4550, 1365}),
         kRF, 3, QStringLiteral("垂木繋ぎ"), {}, {kKindTaruTsunagi}, true},
        {"2F barge board under the roof level's", BargeBoards(), k2F, 2, QStringLiteral("破風下地板"), {},
         {kKindHafuShita}, true},
        {"roof-level barge board over the 2F's", BargeBoards(), kRF, 3, QStringLiteral("破風下地板"), {},
         {kKindHafuShita}, true},
        {"1F stud receiver under a 2F one", {Receiver(k1F), Receiver(k2F)}, k1F, 1, QStringLiteral("間柱受材"), {},
         {kKindMabashiraUke}, true},
        {"2F stud receiver over a 1F one", {Receiver(k1F), Receiver(k2F)}, k2F, 2, QStringLiteral("間柱受材"), {},
         {kKindMabashiraUke}, true},
    };
}

class LevelPicks : public ::testing::TestWithParam<TPickCase> {
protected:
    TKeptProgramGlobals fKeptGlobals;
    TShippedProgramCopy fProgram;
    void SetUp() override { ASSERT_TRUE(fProgram.Make()); }
};

// The middle of the newest member of the kinds on the level (model units):
// a brace or a dummy member is clicked there, on its drawing.
TPoint2D MiddleOfNewest(const BuildingModel& M, const std::vector<Byte>& Kinds, Byte Level) {
    TPoint2D middle{};
    for (Integer id : IdsOf(M, Kinds)) {
        const TLevelLine l = LevelLineOf(M, id);
        if (l.Level == Level) middle = {(l.P1.X + l.P2.X) / 2, (l.P1.Y + l.P2.Y) / 2};
    }
    return middle;
}

// The sample opened from the project list on the pattern that draws every
// member.
void OpenOnTheWholePattern(TPF900& Window) {
    ASSERT_NO_FATAL_FAILURE(OpenFromMenuSettled(Window, kSample));
    Window.cmbName->setCurrentIndex(Window.cmbName->findText(QStringLiteral("全表示")));
    ASSERT_TRUE(Settled());
}

TEST_P(LevelPicks, AClickOnTheDrawnMemberPicksTheOneOfThePlansLevel) {
    const TPickCase c = GetParam();
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenOnTheWholePattern(window));
    const BuildingModel& m = window.Core().Building();
    for (const TStep& s : c.Before) ASSERT_NO_FATAL_FAILURE(RunStep(window, user, s)) << Utf8(s.Object + s.Entry);
    ShowStorey(window, c.Storey);

    TPoint2D at{c.Click.X * kMm, c.Click.Y * kMm};
    const bool keta = c.Kinds.empty();
    if (c.AtMiddle) at = MiddleOfNewest(m, c.Kinds, c.Level);
    // What lies there: the member of the plan's level, and another level's.
    std::vector<Integer> want, others;
    if (keta) {
        want = KetaAt(m, at, c.Level);
        for (Integer k : KetaAt(m, at, -1))
            if (m.Keta[k].Floor != c.Level) others.push_back(k);
    } else {
        for (const TMemberAt& e : MembersAt(m, c.Kinds, at)) (e.Level == c.Level ? want : others).push_back(e.Id);
        if (c.Object == QStringLiteral("横材") || c.Object == QStringLiteral("土台") ||
            c.Object == QStringLiteral("大引き"))
            for (const TMemberAt& e : MembersAt(m, {kKindBeam}, at))
                if (e.Level != c.Level) others.push_back(e.Id);
    }
    ASSERT_EQ(want.size(), 1u) << "the member of the level at the point" << ::testing::PrintToString(user.Said);
    ASSERT_FALSE(others.empty()) << "another level's member at the point";
    TPoint2D click = at;
    if (c.DrawnIn >= 0) {
        // The middle of what the plan draws in the member's colour within
        // 300 mm of its record's middle: a click on the drawing, wherever
        // the record's line lies.
        TQPaintBoxWidget& plan = *window.pntBrd;
        plan.Repaint();
        QApplication::processEvents();
        const QImage shot = plan.grab().toImage();
        const QColor colour = ToQColor(gEnvColors[static_cast<size_t>(c.DrawnIn)]);
        const int r = std::max(2, plan.WorldToPixelX(300 * kMm) - plan.WorldToPixelX(0));
        const int cx = plan.WorldToPixelX(at.X), cy = plan.WorldToPixelY(at.Y);
        long sx = 0, sy = 0, n = 0;
        for (int x = cx - r; x <= cx + r; ++x)
            for (int y = cy - r; y <= cy + r; ++y)
                if (x >= 0 && y >= 0 && x < shot.width() && y < shot.height() && shot.pixelColor(x, y) == colour)
                    sx += x, sy += y, ++n;
        ASSERT_GT(n, 0) << "the member drawn";
        click = {plan.PixelToWorldX(double(sx) / n), plan.PixelToWorldY(double(sy) / n)};
    }

    std::vector<Integer> picked;
    bool watched = false;
    auto look = [&] {
        picked = keta ? MarkedKeta(m) : MarkedOf(m, c.Kinds);
        watched = true;
    };
    std::vector<double> was;
    if (c.Value)
        for (Integer id : IdsOf(m, c.Kinds)) was.push_back(c.Value(m, id));
    user.WatchTypes = c.Typed;
    // 間柱受材's detail entry is called 変更.
    const QString entry = c.Object == QStringLiteral("間柱受材") ? QStringLiteral("変更") : QStringLiteral("詳細変更");
    QAction* detail = EntryOf(window.menuBar()->actions(), c.Object, entry);
    ASSERT_TRUE(detail && detail->isEnabled()) << Utf8(c.Object);
    detail->trigger();
    ASSERT_TRUE(Settled());
    user.Said.clear();
    user.Watch = look;
    ClickPlanAt(window, click.X, click.Y);
    Settled();
    // A command that waits for 入力確定 keeps its mark after the click.
    if (!watched) look();
    user.Watch = nullptr;
    user.WatchTypes = nullptr;
    if (c.Value) {
        picked.clear();
        const std::vector<Integer> ids = IdsOf(m, c.Kinds);
        for (size_t i = 0; i < ids.size() && i < was.size(); ++i)
            if (c.Value(m, ids[i]) != was[i]) picked.push_back(ids[i]);
    }
    EXPECT_EQ(picked, want) << ::testing::PrintToString(user.Said) << " clicked at " << click.X / kMm << ", "
                            << click.Y / kMm;
    for (const std::string& said : user.Said) EXPECT_EQ(said.rfind("candidate menu", 0), std::string::npos) << said;
    PressEscape(window);
    PressEscape(window);
    window.Core().SetModified(false);
}

class LevelLedgers : public ::testing::Test {
protected:
    TKeptProgramGlobals fKeptGlobals;
    TShippedProgramCopy fProgram;
    void SetUp() override { ASSERT_TRUE(fProgram.Make()); }
};

// 根太掛[梁選択] with its page as offered (上端 0 against the storey's own
// level) hangs the ledger with its top at that level, as the sample's own
// ledgers, made by 根太[範囲], hang: 0 above the storey, 3,350 mm above the
// ground on the 2F and 6,250 on the roof level. So a ledger asked for on
// the 2F beam on Y 0, whose face already carries the sample's 27 x 90
// ledger at that height, is not hung a second time, and 詳細変更 confirmed
// as offered leaves the ledger's height as it was. 根太[入力] the same.
TEST_F(LevelLedgers, ALedgerHangsAtItsStoreysLevelAndNeverOnTheSamplesOwn) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    // The pattern that draws the ledgers, so that a click picks one.
    ASSERT_NO_FATAL_FAILURE(OpenOnTheWholePattern(window));
    const BuildingModel& m = window.Core().Building();
    ASSERT_EQ(m.JoistLedgers.Count(), 2);
    const auto top = [&](int32_t I) {
        const TJoistLedgerRec r = m.JoistLedgers[I];
        return double(m.LevelHeight(r.Floor) + r.Z) / kMm;
    };
    for (int32_t i = 1; i <= 2; ++i) EXPECT_DOUBLE_EQ(top(i), 3350) << i;
    ASSERT_NO_FATAL_FAILURE(RunStep(window, user, Ledger(k2F)));
    ASSERT_EQ(m.JoistLedgers.Count(), 3);
    EXPECT_EQ(m.JoistLedgers[3].Floor, 2);
    EXPECT_DOUBLE_EQ(m.JoistLedgers[3].Z, 0);
    EXPECT_DOUBLE_EQ(top(3), 3350);
    // On the beam on Y 0, beside the sample's own ledger at that height.
    ASSERT_NO_FATAL_FAILURE(RunStep(window, user, {k2F, QStringLiteral("根太掛"), QStringLiteral("梁選択"),
                                                   {{910, 0}, {910, 300}}}));
    EXPECT_EQ(m.JoistLedgers.Count(), 3);
    ASSERT_NO_FATAL_FAILURE(RunStep(window, user, Ledger(kRF)));
    ASSERT_EQ(m.JoistLedgers.Count(), 4);
    EXPECT_EQ(m.JoistLedgers[4].Floor, 3);
    EXPECT_DOUBLE_EQ(top(4), 6250);
    // 詳細変更 of a member clicked on the storey's plan (mm), its page
    // confirmed as offered: the page's title.
    const auto detailAt = [&](const QString& Storey, const QString& Object, TPoint2D At) {
        ShowStorey(window, Storey);
        QAction* detail = EntryOf(window.menuBar()->actions(), Object, QStringLiteral("詳細変更"));
        if (!detail || !detail->isEnabled()) return std::string("no entry");
        detail->trigger();
        Settled();
        user.Said.clear();
        ClickPlanAt(window, At.X * kMm, At.Y * kMm);
        Settled();
        PressEscape(window);
        PressEscape(window);
        for (const std::string& said : user.Said)
            if (said.rfind("page ", 0) == 0) return said;
        return ::testing::PrintToString(user.Said);
    };
    // The new 2F ledger's.
    EXPECT_EQ(detailAt(k2F, QStringLiteral("根太掛"), {66, 2730}), Utf8(QStringLiteral("page 根太掛詳細変更")));
    EXPECT_DOUBLE_EQ(top(3), 3350);

    // A joist entered alone on the 1F, its page as offered, sits with its
    // top at the 1F level (450 mm above the ground), and keeps it through
    // its 詳細変更.
    const int32_t joists = m.Joists.Count();
    ASSERT_NO_FATAL_FAILURE(RunStep(window, user, Joist(k1F)));
    ASSERT_EQ(m.Joists.Count(), joists + 1);
    const auto joistTop = [&] {
        const TJoistRec r = m.Joists[joists + 1];
        return double(m.LevelHeight(r.Floor) + r.Z) / kMm;
    };
    EXPECT_EQ(m.Joists[joists + 1].Floor, 1);
    EXPECT_DOUBLE_EQ(m.Joists[joists + 1].Z, 0);
    EXPECT_DOUBLE_EQ(joistTop(), 450);
    EXPECT_EQ(detailAt(k1F, QStringLiteral("根太"), {910, 900}).rfind("page ", 0), 0u);
    EXPECT_DOUBLE_EQ(joistTop(), 450);
    window.Core().SetModified(false);
}

INSTANTIATE_TEST_SUITE_P(EachMember, LevelPicks, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TPickCase>& I) {
                             std::string s;
                             for (const char* p = I.param.Name; *p; ++p)
                                 s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return s;
                         });

}  // namespace

}  // namespace window_level_picks_test
