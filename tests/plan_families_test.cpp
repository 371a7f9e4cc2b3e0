// What a designer enters on the plan is seen and picked there. The shipped
// sample opened from the project list, the "全表示" pattern chosen, and for
// each family of the lists the plan's commands pick from: placed through
// its menu entry with the clicks a designer gives (its page confirmed as
// offered, a value typed where the page asks for one, 入力確定 where the
// command waits for it), seen on the plan (pixels of its colour at its
// place in the window's picture), changed through its 移動, 詳細変更 or
// counterbore entries, picked by a click of its delete command and the pick
// cancelled (the same command on another storey then deletes nothing),
// picked again and deleted, and brought back by 元に戻す.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/results/records/keisan_section_checks.h"
#include "core/paths/program_paths.h"
#include "dialogs/ui/grid_axis_dialog.h"
#include "core/settings/environment_globals.h"
#include "editor/commands/editor_project.h"
#include "editor/operations/operation_table.h"
#include "editor/plan/undo_snapshots.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/access/member_type_codes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/strip_plates.h"
#include "model/tables/roof_records.h"
#include "platform/ui/qt_canvas.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "project/ui/project_list_window.h"
#include "tests/support/accepting_user.h"
#include "tests/support/hang_watchdog.h"
#include "tests/support/input_rows.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/menu_command.h"
#include "tests/support/plan_click.h"
#include "tests/support/project_list_choice.h"
#include "tests/support/project_menu.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/settled.h"
#include "tests/support/shipped_program_copy.h"
#include "tests/support/splice_plate.h"
#include "tests/support/started_window.h"
#include "tests/support/when_shown.h"
#include "tests/support/window_menu.h"

namespace plan_families_test {

namespace {

constexpr const char* kSample = "サンプル住宅";
constexpr double kMm = 100;

std::string Utf8(const QString& S) { return S.toStdString(); }

// Every window a step opens answered as a designer who takes what is
// offered: the project list opens the sample, an input page is confirmed,
// a message box gets its first "はい" or "OK"; what the boxes said is kept.
struct TAnswers {
    std::vector<std::string> Said;
    std::vector<std::pair<const char*, QString>> Typed;  // edits of an input page and their texts
    std::vector<std::pair<const char*, QString>> Chosen;  // combo boxes of an input page and the lines chosen
    std::vector<const char*> Pressed;                     // buttons of an input page pressed before OK
    std::string Opened;                                   // the file an open-file dialog is answered with
    TWhenShown Watch{[this](QWidget* W) { return Answer(W); }};
    bool Answer(QWidget* W) {
        // The file typed into the dialog's name field, as the designer does.
        if (auto* files = qobject_cast<QFileDialog*>(W); files && !Opened.empty()) {
            Said.push_back("page " + Utf8(files->windowTitle()));
            if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(QString::fromStdString(Opened));
            static_cast<QDialog*>(files)->accept();
            return true;
        }
        if (auto* list = dynamic_cast<TPF100*>(W)) {
            ChooseOnceListed(list, kSample);
            return true;
        }
        if (auto* box = qobject_cast<QMessageBox*>(W)) {
            Said.push_back(Utf8(box->text()));
            AcceptBox(box);
            return true;
        }
        if (W->objectName() == QLatin1String("PF301") || W->objectName() == QLatin1String("PF399") ||
            W->objectName() == QLatin1String("TF301")) {
            Said.push_back("page " + Utf8(W->windowTitle()));
            for (const auto& [name, text] : Typed)
                if (auto* e = W->findChild<QLineEdit*>(QString::fromLatin1(name))) {
                    // Typed: the edit's whole text replaced.
                    e->selectAll();
                    e->insert(text);
                    emit e->editingFinished();
                }
            for (const auto& [name, line] : Chosen)
                if (auto* c = W->findChild<QComboBox*>(QString::fromLatin1(name)); c && c->findText(line) >= 0)
                    c->setCurrentIndex(c->findText(line));
            for (const char* name : Pressed)
                if (auto* b = W->findChild<QAbstractButton*>(QString::fromLatin1(name))) b->click();
            // A page beside the plan (not modal) stays open while the
            // designer clicks the plan, as the command reads it then.
            if (auto* d = qobject_cast<QDialog*>(W); d && !d->isModal()) return true;
            ClickNamed(W, "btnOk");
            // A page its OK refused stays open: the designer gives up on it.
            // A page its OK closed is left alone: the command may show it
            // again at once for its next question (屋根面の入力 after 桁の入力).
            if (!W->isVisible()) return true;
            QPointer<QWidget> page(W);
            QTimer::singleShot(0, qApp, [page] {
                if (page && page->isVisible())
                    if (auto* d = qobject_cast<QDialog*>(page.data())) d->reject();
            });
            return true;
        }
        // A name asked for: the one offered.
        if (auto* ask = qobject_cast<QInputDialog*>(W)) {
            Said.push_back("page " + Utf8(ask->windowTitle()));
            ask->accept();
            return true;
        }
        // The candidate menu of a click on several members: the first one.
        if (auto* menu = qobject_cast<QMenu*>(W)) {
            Said.push_back("menu");
            const QList<QAction*> items = menu->actions();
            QAction* first = nullptr;
            for (QAction* a : items)
                if (!a->isSeparator() && a->isEnabled()) {
                    first = a;
                    break;
                }
            if (first) menu->setActiveAction(first);
            if (first) first->trigger();
            menu->close();
            return true;
        }
        // Any other modal window is one the step did not expect.
        return RejectUnexpected(W, Said);
    }
};

// A change of the placed item through another entry of the menu: clicks
// (none: a click at the item's place), 入力確定 when asked, and a value of
// the item that the change must alter; when Colour is set, the change is
// also seen at Where in that colour entry.
struct TChange {
    QString Object;
    QString Entry;
    std::vector<TPoint2D> Clicks;  // mm
    bool Confirm;
    std::function<double(const BuildingModel&)> Value;
    int Colour = -1;
    std::function<TPoint2D(const BuildingModel&)> Where = {};  // model units
    std::vector<std::pair<const char*, QString>> Typed = {};  // on its page
    bool Drag = false;  // the two clicks are the corners of a box dragged over the plan
};

// One family: how it is placed, where its newest item lies, in which
// colour entry it is drawn, how it is changed and how it is deleted.
struct TFamily {
    const char* Name;
    QString Storey;                                // the plan's layer
    QString Object;                                // the object's submenu
    QString Input;                                 // its input entry
    std::vector<TPoint2D> Clicks;                  // mm
    bool ConfirmInput;                             // 入力確定 after the clicks
    std::function<int(const BuildingModel&)> Count;
    std::function<TPoint2D(const BuildingModel&)> At;  // the newest item's place (model units)
    int Colour;                                    // colour-table entry it is drawn in; -1 covered where placed
    QString Delete;                                // its delete entry
    bool ConfirmDelete;
    bool PickInside = false;                       // a region: picked by a click inside it
    std::vector<TChange> Changes = {};
    QString DeleteObject = {};                     // the delete entry's submenu, when not Object's
    std::vector<TPoint2D> DeleteClicks = {};       // mm; none: a click at the item's place
    std::vector<TChange> Before = {};              // what the designer enters first
    std::vector<std::pair<const char*, QString>> Typed = {};  // on its input page
    int Placed = 1;                                // items one input makes (0: some)
    std::function<TPoint2D(const BuildingModel&)> PickAt = {};  // model units; none: At
    std::function<void(const BuildingModel&)> Stored = {};      // what the newest item must hold
};

double BoltX(const BuildingModel& M) { return M.AnkBolts[M.AnkBolts.Count()].X; }
TPoint2D BoltAt(const BuildingModel& M) {
    const TAnkBoltRec& b = M.AnkBolts[M.AnkBolts.Count()];
    return {b.X, b.Y};
}
double BraceCounterbore1(const BuildingModel& M) { return M.Hiuchi[M.Hiuchi.Count()].Counterbore1; }
TPoint2D BraceEnd1(const BuildingModel& M) { return M.Hiuchi[M.Hiuchi.Count()].Line.P1; }
// The newest board's outline: the middle of its first edge, and its middle.
TPoint2D BoardEdgeMiddle(const BuildingModel& M) {
    const TFlplShapeRec& s = M.Floors.Par(M.Floors.Count());
    return {(s.Outline[1].X + s.Outline[2].X) / 2, (s.Outline[1].Y + s.Outline[2].Y) / 2};
}
TPoint2D BoardMiddle(const BuildingModel& M) {
    const TFlplShapeRec& s = M.Floors.Par(M.Floors.Count());
    TPoint2D lo = s.Outline[0], hi = s.Outline[0];
    for (int i = 0; i < s.PointCount; ++i) {
        lo = {std::min(lo.X, s.Outline[i].X), std::min(lo.Y, s.Outline[i].Y)};
        hi = {std::max(hi.X, s.Outline[i].X), std::max(hi.Y, s.Outline[i].Y)};
    }
    return {(lo.X + hi.X) / 2, (lo.Y + hi.Y) / 2};
}

// The middle of a line item.
template <class Rec>
TPoint2D Middle(const Rec& R) {
    return {(R.P1.X + R.P2.X) / 2, (R.P1.Y + R.P2.Y) / 2};
}

// The sample's 2F beam along Y0 carries the adjustments; the plan's 2F is
// 5,460 mm square from the origin.
std::vector<TFamily> Families() {
    auto at = [](double X, double Y) { return TPoint2D{X, Y}; };
    return {
        {"荷重加減(点)", QStringLiteral("２階"), QStringLiteral("荷重加減(点)"), QStringLiteral("入力"),
         {at(1365, 0), at(1365, 0)}, false,
         [](const BuildingModel& M) { return M.Lists.AdjstPos.Count(); },
         [](const BuildingModel& M) { return M.Lists.AdjstPos.GetItem(M.Lists.AdjstPos.Count() - 1).Pos; }, 126,
         QStringLiteral("削除"), true},
        {"荷重加減(面)", QStringLiteral("２階"), QStringLiteral("荷重加減(面)"), QStringLiteral("入力"),
         {at(910, 910), at(2730, 910), at(2730, 2730), at(910, 2730), at(910, 910)}, false,
         [](const BuildingModel& M) { return M.Lists.AdjstFace.Count(); },
         [](const BuildingModel& M) {
             const TAdjstFace& a = M.Lists.AdjstFace.GetItem(M.Lists.AdjstFace.Count() - 1);
             return a.Vertices[0];
         },
         126, QStringLiteral("削除"), true, true},
        {"床ばり荷重", QStringLiteral("２階"), QStringLiteral("床ばり荷重"), QStringLiteral("入力"),
         {at(910, 910), at(2730, 910), at(2730, 2730), at(910, 2730), at(910, 910)}, false,
         [](const BuildingModel& M) { return M.Lists.FlplBeamLoad.Count(); },
         [](const BuildingModel& M) {
             return M.Lists.FlplBeamLoad.GetItem(M.Lists.FlplBeamLoad.Count() - 1).Points[0];
         },
         125, QStringLiteral("削除"), true, true},
        {"構造ブロック分割線", QStringLiteral("２階"), QStringLiteral("構造ブロック"), QStringLiteral("ブロック線入力"),
         {at(2730, 0), at(2730, 5460)}, false,
         [](const BuildingModel& M) { return M.Lists.KouzouBlockLine.Count(); },
         [](const BuildingModel& M) {
             const TKouzouBlockLine& l = M.Lists.KouzouBlockLine.GetItem(M.Lists.KouzouBlockLine.Count() - 1);
             return TPoint2D{(l.Seg.P1.X + l.Seg.P2.X) / 2, (l.Seg.P1.Y + l.Seg.P2.Y) / 2};
         },
         31, QStringLiteral("ブロック線削除"), true},
        {"吹き抜け領域", QStringLiteral("２階"), QStringLiteral("吹き抜け領域"), QStringLiteral("入力"),
         {at(910, 910), at(2730, 910), at(2730, 2730), at(910, 2730), at(910, 910)}, false,
         [](const BuildingModel& M) { return M.Perimeters.Count(); },
         [](const BuildingModel& M) { return M.Perimeters[M.Perimeters.Count()].Outline[0]; }, 17,
         QStringLiteral("削除"), true, true},
        // The sample has no sill: one along Y0 of the 1F first; its bolt
        // stands 300 mm from the sill end nearer the click.
        {"アンカーボルト", QStringLiteral("１階"), QStringLiteral("アンカー"), QStringLiteral("配置"),
         {at(1000, 0)}, false,
         [](const BuildingModel& M) { return M.AnkBolts.Count(); },
         [](const BuildingModel& M) {
             const TAnkBoltRec& b = M.AnkBolts[M.AnkBolts.Count()];
             return TPoint2D{b.X, b.Y};
         },
         174, QStringLiteral("削除"), true, false,
         {{QStringLiteral("アンカー"), QStringLiteral("移動"), {}, false, BoltX, 174, BoltAt,
           {{"Bolt_Idou", QStringLiteral("200")}}},
          {QStringLiteral("アンカー"), QStringLiteral("詳細変更"), {}, false, BoltX, 174, BoltAt,
           {{"KitenFEdit", QStringLiteral("100")}}}},
         {}, {},
         {{QStringLiteral("土台"), QStringLiteral("入力"), {at(0, 0), at(5460, 0)}, false,
           [](const BuildingModel& M) { return double(M.Sills.Count()); }}},
         {{"KitenFEdit", QStringLiteral("300")}}},
        // A brace in the inner corner of the 2F beams on X0 and Y0; its
        // counterbore set at end 1, seen, then taken off by a box over it.
        {"火打ち", QStringLiteral("２階"), QStringLiteral("火打ち"), QStringLiteral("入力"),
         {at(300, 300)}, false,
         [](const BuildingModel& M) { return M.Hiuchi.Count(); },
         [](const BuildingModel& M) {
             const THiuchiRec& h = M.Hiuchi[M.Hiuchi.Count()];
             return TPoint2D{(h.Line.P1.X + h.Line.P2.X) / 2, (h.Line.P1.Y + h.Line.P2.Y) / 2};
         },
         175, QStringLiteral("削除"), true, false,
         {{QStringLiteral("火打ち"), QStringLiteral("座堀入力"), {}, false, BraceCounterbore1, 176, BraceEnd1},
          {QStringLiteral("座彫り"), QStringLiteral("削除"), {}, true, BraceCounterbore1, -1, BraceEnd1, {}, true},
          {QStringLiteral("火打ち"), QStringLiteral("詳細変更"), {}, false,
           [](const BuildingModel& M) { return M.Hiuchi[M.Hiuchi.Count()].Drop; }, -1, {},
           {{"edtHiuchiZ", QStringLiteral("30")}}}}},
        // Boards over the 2F from (0, 0) to (1,820, 1,820), their grid anchored at the origin.
        {"床合板", QStringLiteral("２階"), QStringLiteral("床合板"), QStringLiteral("入力"),
         {at(0, 0), at(0, 0), at(1820, 1820)}, true,
         [](const BuildingModel& M) { return M.Floors.Count(); },
         [](const BuildingModel& M) { return BoardEdgeMiddle(M); },
         92, QStringLiteral("削除"), true, false, {}, {}, {}, {}, {}, 0,
         [](const BuildingModel& M) { return BoardMiddle(M); }},
        // From (0, 0) to (5,460, 0) on the beam along Y0, the beam chosen at
        // (1,820, 0), then 入力確定.
        {"荷重加減(線)", QStringLiteral("２階"), QStringLiteral("荷重加減(線)"), QStringLiteral("入力"),
         {at(0, 0), at(5460, 0), at(1820, 0)}, true,
         [](const BuildingModel& M) { return M.Lists.AdjstLine.Count(); },
         [](const BuildingModel& M) {
             return M.Lists.AdjstLine.GetItem(M.Lists.AdjstLine.Count() - 1).Seg.P1;
         },
         // Its line alone lies on the axis, which the wall-line overlay and
         // the axis drawn after it cover here; its strokes are checked on the
         // recording canvas.
         -1, QStringLiteral("削除"), true, false,
         {{QStringLiteral("荷重加減(線)"), QStringLiteral("詳細変更"), {}, false,
           [](const BuildingModel& M) { return M.Lists.AdjstLine.GetItem(M.Lists.AdjstLine.Count() - 1).Value; },
           -1, {}, {{"edtAdjstInp", QStringLiteral("800")}}}}},
        // Between the 1F posts on Y0 at 0 and 1,820, to the north of them;
        // the pieces between the posts' faces.
        {"ダミー材", QStringLiteral("１階"), QStringLiteral("ダミー材"), QStringLiteral("入力"),
         {at(0, 0), at(1820, 0), at(910, 300)}, false,
         [](const BuildingModel& M) { return M.DummyMembers.Count(); },
         [](const BuildingModel& M) { return Middle(M.DummyMembers[M.DummyMembers.Count()]); }, 55,
         QStringLiteral("削除"), true, false, {}, {}, {}, {},
         {{"edtDamyInp_W", QStringLiteral("45")}, {"edtDamyInp_H", QStringLiteral("90")}}, 0, {},
         [](const BuildingModel& M) { EXPECT_EQ(M.DummyMembers[M.DummyMembers.Count()].Level, 1); }},
        // A groove of the 1F is stored on the 1F, the plan's storey; 100 mm
        // off the axis, which is drawn over it.
        {"壁シャクリ", QStringLiteral("１階"), QStringLiteral("壁シャクリ"), QStringLiteral("入力"),
         {at(0, 0), at(1820, 0), at(910, 300)}, false,
         [](const BuildingModel& M) { return M.WallGrooves.Count(); },
         [](const BuildingModel& M) { return Middle(M.WallGrooves[M.WallGrooves.Count()]); }, 84,
         QStringLiteral("削除"), true, false, {}, {}, {}, {},
         {{"edtSyakuInp_Atsu", QStringLiteral("15")},
          {"edtSyakuInp_Top", QStringLiteral("2000")},
          {"edtSyakuInp_zure", QStringLiteral("100")}},
         0, {},
         [](const BuildingModel& M) { EXPECT_EQ(M.WallGrooves[M.WallGrooves.Count()].Level, 1); }},
        // Between the 1F grid points on Y0 at 0 and 1,820, moved 300 mm to
        // the north side clicked: off the axis, in the 貫 colour.
        {"貫", QStringLiteral("１階"), QStringLiteral("貫"), QStringLiteral("入力"),
         {at(0, 0), at(1820, 0), at(910, 300)}, false,
         [](const BuildingModel& M) { return M.NukiInfo.Count(); },
         [](const BuildingModel& M) { return Middle(M.NukiInfo[M.NukiInfo.Count()]); }, 114,
         QStringLiteral("削除"), true, false, {}, {}, {}, {}, {{"edtNukiInp_Zure", QStringLiteral("300")}}, 1, {},
         [](const BuildingModel& M) {
             const TNukiInfoRec& r = M.NukiInfo[M.NukiInfo.Count()];
             EXPECT_EQ(+r.Level, 1);
             EXPECT_NEAR(+r.P1.Y, 300 * kMm, 1e-6);
             EXPECT_NEAR(+r.P2.Y, 300 * kMm, 1e-6);
         }},
        {"庇", QStringLiteral("１階"), QStringLiteral("庇"), QStringLiteral("入力"), {at(0, 0), at(1820, 0)}, false,
         [](const BuildingModel& M) { return M.Canopies.Count(); },
         [](const BuildingModel& M) { return Middle(M.Canopies[M.Canopies.Count()]); }, 128,
         QStringLiteral("削除"), true, false, {}, {}, {}, {},
         {{"edtHisInpH", QStringLiteral("300")}, {"edtHisInpZ", QStringLiteral("2100")}}, 1, {},
         [](const BuildingModel& M) { EXPECT_EQ(M.Canopies[M.Canopies.Count()].Attr12, 1); }},
        {"床開口", QStringLiteral("２階"), QStringLiteral("床開口"), QStringLiteral("矩形入力"),
         {at(910, 1365), at(1820, 2730)}, false,
         [](const BuildingModel& M) { return M.FloorOpenings.Count(); },
         [](const BuildingModel& M) { return M.FloorOpenings[M.FloorOpenings.Count()].Corner; },
         93, QStringLiteral("削除"), true, false, {}, {}, {}, {}, {}, 1,
         [](const BuildingModel&) { return TPoint2D{1365 * kMm, 2047 * kMm}; }},
    };
}

class PlanFamilies : public ::testing::TestWithParam<size_t> {
protected:
    TKeptProgramGlobals fKeptGlobals;
    TShippedProgramCopy fProgram;
    void SetUp() override { ASSERT_TRUE(fProgram.Make()); }
};

// Pixels of the colour entry within Radius pixels of the world point.
int ColouredNear(const QImage& Shot, TQPaintBoxWidget& Plan, const TPoint2D& P, int Radius, int Entry) {
    const QColor want = ToQColor(gEnvColors[static_cast<size_t>(Entry)]);
    const int px = Plan.WorldToPixelX(P.X), py = Plan.WorldToPixelY(P.Y);
    int n = 0;
    for (int x = px - Radius; x <= px + Radius; ++x)
        for (int y = py - Radius; y <= py + Radius; ++y)
            if (x >= 0 && y >= 0 && x < Shot.width() && y < Shot.height() && Shot.pixelColor(x, y) == want) ++n;
    return n;
}

// A box dragged with the left button from one plan point to another (model units).
void DragPlan(TPF900& Window, const TPoint2D& From, const TPoint2D& To) {
    QWidget* plan = Window.pntBrd;
    auto px = [&](const TPoint2D& P) {
        return QPointF(Window.pntBrd->WorldToPixelX(P.X), Window.pntBrd->WorldToPixelY(P.Y));
    };
    const QPointF a = px(From), b = px(To), mid = (a + b) / 2;
    auto send = [&](QEvent::Type T, const QPointF& At, Qt::MouseButton B, Qt::MouseButtons Held) {
        QMouseEvent e(T, At, plan->mapToGlobal(At), B, Held, Qt::NoModifier);
        QApplication::sendEvent(plan, &e);
    };
    send(QEvent::MouseMove, a, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, mid, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
}

QImage PlanShot(TQPaintBoxWidget& Plan) {
    Plan.Repaint();
    QApplication::processEvents();
    return Plan.grab().toImage();
}

// The menu entry run with its clicks (mm; none: a click at At, model units)
// and 入力確定 when asked.
void RunEntry(TPF900& Window, const QString& Object, const QString& Entry, const std::vector<TPoint2D>& Clicks,
              const TPoint2D& At, bool Confirm, bool Drag, const std::string& Name) {
    QAction* entry = EntryOf(Window.menuBar()->actions(), Object, Entry);
    ASSERT_TRUE(entry && entry->isEnabled()) << Utf8(Object + " " + Entry);
    entry->trigger();
    ASSERT_TRUE(Settled());
    // A click whose command never ends fails here, not the whole run.
    THangWatchdog dog(Name + " " + Utf8(Entry) + " click");
    if (Drag) {
        // A box of 150 mm round the point.
        DragPlan(Window, {At.X - 15000, At.Y - 15000}, {At.X + 15000, At.Y + 15000});
        ASSERT_TRUE(Settled());
    } else if (Clicks.empty()) {
        ClickPlanAt(Window, At.X, At.Y);
        ASSERT_TRUE(Settled());
    }
    for (const TPoint2D& c : Clicks) {
        ClickPlanAt(Window, c.X * kMm, c.Y * kMm);
        ASSERT_TRUE(Settled());
    }
    if (Confirm) {
        Window.btnEnter->click();
        ASSERT_TRUE(Settled());
    }
    PressEscape(Window);
    PressEscape(Window);
}

// ファイル → 開く with the sample chosen in the project list, then the
// storey and the drawing pattern chosen in the toolbar as a designer does
// (an empty one keeps what stands).
void OpenTheSample(TPF900& Window, const QString& Storey = {}, const QString& Pattern = {}) {
    ASSERT_NO_FATAL_FAILURE(OpenFromMenuSettled(Window, kSample));
    if (!Storey.isEmpty()) Window.cmbLayer->setCurrentIndex(Window.cmbLayer->findText(Storey));
    if (!Pattern.isEmpty()) Window.cmbName->setCurrentIndex(Window.cmbName->findText(Pattern));
    ASSERT_TRUE(Settled());
}

// The sample opened on ２階 with every item shown, the whole plan in the window.
void OpenTheWholeSample(TPF900& Window) {
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(Window, QStringLiteral("２階"), QStringLiteral("全表示")));
    Window.pntBrd->ZoomToWorldRect(false, -100000, -100000, 840000, 660000);
    ASSERT_TRUE(Settled());
}

TEST_P(PlanFamilies, IsPlacedSeenPickedDeletedAndBroughtBack) {
    const TFamily f = Families()[GetParam()];
    SCOPED_TRACE(f.Name);
    TStartedWindow started;
    TPF900& window = started.Window;
    TAnswers answers;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, f.Storey, QStringLiteral("全表示")));
    TQPaintBoxWidget& plan = *window.pntBrd;
    plan.ZoomToWorldRect(false, -100000, -100000, 840000, 660000);
    const BuildingModel& m = Model();
    for (const TChange& b : f.Before) {
        const double was = b.Value(m);
        RunEntry(window, b.Object, b.Entry, b.Clicks, {}, b.Confirm, false, f.Name);
        ASSERT_NE(b.Value(m), was) << Utf8(b.Object) << ::testing::PrintToString(answers.Said);
    }
    const int before = f.Count(m);

    // Placed. The value a designer types on the load adjustment pages (kg, not 0).
    answers.Typed = {{"edtAdjstInp", QStringLiteral("500")}};
    answers.Typed.insert(answers.Typed.end(), f.Typed.begin(), f.Typed.end());
    RunEntry(window, f.Object, f.Input, f.Clicks, {}, f.ConfirmInput, false, f.Name);
    const int placed = f.Count(m);
    if (f.Placed > 0) {
        ASSERT_EQ(placed, before + f.Placed) << ::testing::PrintToString(answers.Said);
    } else {
        ASSERT_GT(placed, before) << ::testing::PrintToString(answers.Said);
    }
    const TPoint2D where = f.At(m);
    if (f.Stored) f.Stored(m);

    // Seen.
    if (f.Colour >= 0) {
        EXPECT_GT(ColouredNear(PlanShot(plan), plan, where, 4, f.Colour), 0);
    }

    // Changed.
    for (const TChange& c : f.Changes) {
        answers.Typed = c.Typed;
        const double was = c.Value(m);
        RunEntry(window, c.Object, c.Entry, c.Clicks, c.Where ? c.Where(m) : f.At(m), c.Confirm, c.Drag, f.Name);
        EXPECT_NE(c.Value(m), was) << Utf8(c.Object + " " + c.Entry) << ::testing::PrintToString(answers.Said);
        EXPECT_EQ(f.Count(m), placed);
        if (c.Colour >= 0) {
            EXPECT_GT(ColouredNear(PlanShot(plan), plan, c.Where(m), 8, c.Colour), 0) << Utf8(c.Object + " " + c.Entry);
        }
    }

    // A pick cancelled is no pick of the next command: picked with the
    // delete entry and Escape pressed, then the same entry on the other
    // storey confirmed over an empty spot (600 mm outside the plan's
    // origin corner), the item stays.
    answers.Typed.clear();
    // The regions' clicks run round 910..2730 mm: their middle lies inside.
    const TPoint2D pick = f.PickInside ? TPoint2D{1820 * kMm, 1820 * kMm} : f.PickAt ? f.PickAt(m) : f.At(m);
    const QString deleteObject = f.DeleteObject.isEmpty() ? f.Object : f.DeleteObject;
    RunEntry(window, deleteObject, f.Delete, f.DeleteClicks, pick, false, false, f.Name);
    const QString other = f.Storey == QStringLiteral("１階") ? QStringLiteral("２階") : QStringLiteral("１階");
    window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(other));
    ASSERT_TRUE(Settled());
    // An entry the other storey greys (nothing of the family there) cannot
    // take the pick over.
    if (QAction* again = EntryOf(window.menuBar()->actions(), deleteObject, f.Delete); again && again->isEnabled())
        RunEntry(window, deleteObject, f.Delete, {}, {-600 * kMm, -600 * kMm}, true, false, f.Name);
    window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(f.Storey));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(f.Count(m), placed) << "deleted by a pick that was cancelled";

    // Picked and deleted.
    RunEntry(window, deleteObject, f.Delete, f.DeleteClicks, pick, f.ConfirmDelete, false, f.Name);
    EXPECT_EQ(f.Count(m), placed - 1) << ::testing::PrintToString(answers.Said);

    // Brought back.
    ASSERT_TRUE(window.btnUndo->isEnabled());
    window.btnUndo->click();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(f.Count(m), placed);
}

INSTANTIATE_TEST_SUITE_P(EachFamily, PlanFamilies, ::testing::Range<size_t>(0, Families().size()));

// A click of a line input near a placed anchor bolt, with the snap buttons
// as the designer sets them and Ctrl held or not: the member starts at the
// bolt when the object snap may take a member's point, else on the grid.
struct TBoltSnap {
    const char* Name;
    std::vector<int> Down;  // the snap buttons pressed (1..8), the rest released
    bool Ctrl;
    bool AtBolt;
    // 図面を中心に移動 pressed before the click: the plan at its fitted
    // scale, where the object snap reads no member.
    bool Refit = false;
};
void PrintTo(const TBoltSnap& C, std::ostream* Os) { *Os << C.Name; }

class BoltSnap : public ::testing::TestWithParam<TBoltSnap> {
protected:
    TKeptProgramGlobals fKeptGlobals;
    TShippedProgramCopy fProgram;
    void SetUp() override { ASSERT_TRUE(fProgram.Make()); }
};

TEST_P(BoltSnap, LineInputStartsAtTheBoltOnlyThroughTheObjectSnap) {
    const TBoltSnap c = GetParam();
    SCOPED_TRACE(c.Name);
    TStartedWindow started;
    TPF900& window = started.Window;
    TAnswers answers;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("１階"), QStringLiteral("全表示")));
    window.pntBrd->ZoomToWorldRect(false, -100000, -100000, 840000, 660000);
    const BuildingModel& m = Model();
    // A sill along Y0 and its bolt 350 mm from the end: off every grid
    // point of a 910 mm module (227.5, 303.3 and 455 mm steps).
    RunEntry(window, QStringLiteral("土台"), QStringLiteral("入力"), {{0, 0}, {5460, 0}}, {}, false, false, c.Name);
    ASSERT_EQ(m.Sills.Count(), 1);
    answers.Typed = {{"KitenFEdit", QStringLiteral("350")}};
    RunEntry(window, QStringLiteral("アンカー"), QStringLiteral("配置"), {{1000, 0}}, {}, false, false, c.Name);
    ASSERT_EQ(m.AnkBolts.Count(), 1) << ::testing::PrintToString(answers.Said);
    const TPoint2D bolt{m.AnkBolts[1].X, m.AnkBolts[1].Y};
    ASSERT_NEAR(bolt.X, 350 * kMm, 1);
    ASSERT_NEAR(bolt.Y, 0, 1);
    answers.Typed.clear();

    for (int i = 0; i < 8; ++i) {
        const bool down = std::find(c.Down.begin(), c.Down.end(), i + 1) != c.Down.end();
        if (window.btnSnap[i]->isChecked() != down) window.btnSnap[i]->click();
    }
    for (int b : c.Down) ASSERT_TRUE(window.btnSnap[b - 1]->isChecked() && window.btnSnap[b - 1]->isEnabled()) << b;
    if (c.Refit) {
        QPushButton* fit = nullptr;
        for (QPushButton* b : window.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("図面を中心に移動")) fit = b;
        ASSERT_NE(fit, nullptr);
        fit->click();
        ASSERT_TRUE(Settled());
    }

    // A second sill from 12 mm right of and 20 mm above the bolt to (2,730, 1,820).
    QAction* entry = EntryOf(window.menuBar()->actions(), QStringLiteral("土台"), QStringLiteral("入力"));
    ASSERT_TRUE(entry && entry->isEnabled());
    entry->trigger();
    ASSERT_TRUE(Settled());
    {
        THangWatchdog dog(std::string(c.Name) + " click near the bolt");
        const Qt::KeyboardModifiers held = c.Ctrl ? Qt::ControlModifier : Qt::NoModifier;
        QWidget* plan = window.pntBrd;
        const QPointF at(window.pntBrd->WorldToPixelX(bolt.X + 12 * kMm), window.pntBrd->WorldToPixelY(bolt.Y + 20 * kMm));
        const QPointF global = plan->mapToGlobal(at);
        QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, held);
        QApplication::sendEvent(plan, &move);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, held);
        QApplication::sendEvent(plan, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, held);
        QApplication::sendEvent(plan, &release);
        ASSERT_TRUE(Settled());
        ClickPlanAt(window, 2730 * kMm, 1820 * kMm);
        ASSERT_TRUE(Settled());
    }
    PressEscape(window);
    PressEscape(window);
    ASSERT_GT(m.Sills.Count(), 1) << ::testing::PrintToString(answers.Said);
    // The new sill's end nearer the click.
    TPoint2D start{1e12, 1e12};
    for (int i = 2; i <= m.Sills.Count(); ++i)
        for (const TPoint2D& e : {m.Sills[i].Line.P1, m.Sills[i].Line.P2})
            if (std::hypot(e.X - bolt.X, e.Y - bolt.Y) < std::hypot(start.X - bolt.X, start.Y - bolt.Y)) start = e;
    const double off = std::hypot(start.X - bolt.X, start.Y - bolt.Y);
    if (c.AtBolt) {
        EXPECT_LT(off, 1) << start.X << ", " << start.Y;
    } else {
        EXPECT_GT(off, 10 * kMm) << start.X << ", " << start.Y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachSetting, BoltSnap,
    ::testing::Values(TBoltSnap{"通常スナップ, Ctrl", {1}, true, true},
                      TBoltSnap{"線端点スナップ, Ctrl", {6}, true, true},
                      TBoltSnap{"通常スナップ", {1}, false, false},
                      TBoltSnap{"グリッドスナップ only, Ctrl", {3}, true, false},
                      TBoltSnap{"通常スナップ, Ctrl, the plan fitted", {1}, true, false, true}),
    [](const ::testing::TestParamInfo<TBoltSnap>& I) { return std::to_string(I.index); });

class GridAxisMenu : public PlanFamilies {};
class FloorInsulationMenu : public PlanFamilies {};

// 床合板 → 断熱[入力] makes no insulation from its ring yet: the designer
// who closes a ring is told so, and nothing is added.
TEST_F(FloorInsulationMenu, InputSaysItMakesNothing) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TAnswers answers;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("２階")));
    window.pntBrd->ZoomToWorldRect(false, -100000, -100000, 840000, 660000);
    const BuildingModel& m = Model();
    const int before = m.Lists.DanNet.Count();
    const std::vector<TPoint2D> ring = {{910, 1365}, {2730, 1365}, {2730, 2730}, {910, 2730}, {910, 1365}};
    RunEntry(window, QStringLiteral("床合板"), QStringLiteral("断熱[入力]"), ring, {}, false, false, "断熱");
    EXPECT_EQ(m.Lists.DanNet.Count(), before);
    EXPECT_NE(std::find(answers.Said.begin(), answers.Said.end(), Utf8(QStringLiteral("この機能はまだ使用できません。"))),
              answers.Said.end())
        << ::testing::PrintToString(answers.Said);
}

// 設定 → 通り芯 on the sample, which has its axes: the dialog edits them as
// they stand (caption 通り芯編集, as many rows as the sample has axes of
// its own in each direction, their names), and 中止 changes nothing.
TEST_F(GridAxisMenu, EditsTheAxesTheProjectHas) {
    THangWatchdog dog("通り芯", std::chrono::seconds(35));
    TStartedWindow started;
    TPF900& window = started.Window;
    TAnswers answers;
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window));
    const BuildingModel& m = Model();
    int own[2] = {0, 0};
    std::vector<std::string> names[2];
    const TRecordTable<TAxisPosRec>* tables[2] = {&m.AxisPosX, &m.AxisPosY};
    for (int d : {0, 1})
        for (int i = 1; i <= tables[d]->Count(); ++i)
            if ((*tables[d])[i].NoNaming == 0) {
                ++own[d];
                names[d].push_back((*tables[d])[i].Label.str());
            }
    ASSERT_GE(own[0], 2);
    QString caption;
    int shown[2] = {0, 0};
    std::vector<std::string> shownNames[2];
    answers.Watch.SetAnswer([&](QWidget* W) {
        auto* dlg = dynamic_cast<TPF306*>(W);
        if (!dlg) return answers.Answer(W);
        caption = dlg->windowTitle();
        for (int d : {0, 1}) {
            shown[d] = dlg->Values().Dir(d).Count;
            shownNames[d] = dlg->Values().Dir(d).Names;
        }
        dlg->reject();
        return true;
    });
    QAction* axes = EntryOf(window.menuBar()->actions(), QStringLiteral("設定"), QStringLiteral("通り芯"));
    ASSERT_TRUE(axes && axes->isEnabled());
    axes->trigger();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(caption, QStringLiteral("通り芯編集"));
    EXPECT_EQ(shown[0], own[0]);
    EXPECT_EQ(shown[1], own[1]);
    EXPECT_EQ(shownNames[0], names[0]);
    EXPECT_EQ(shownNames[1], names[1]);
    EXPECT_EQ(tables[0]->Count() + tables[1]->Count(), own[0] + own[1]);
}

// The shipped sample's own members on ２階, beams, posts and walls: each
// picked by a click of its delete entry and of its 一括変更 entry and the
// pick cancelled, then the same entry on １階 confirmed over an empty spot
// (600 mm outside the plan's origin corner): the member stays, and nothing
// was changed (no step to undo). Picked again with the delete entry and
// confirmed, it goes, so the click did pick it.
class SampleMembers : public ::testing::Test {
protected:
    TKeptProgramGlobals fKeptGlobals;
    TShippedProgramCopy fProgram;
    void SetUp() override { ASSERT_TRUE(fProgram.Make()); }
};

TEST_F(SampleMembers, ACancelledPickDeletesNothingOnTheOtherStorey) {
    const struct {
        const char* name;
        QString object, bulk;
        std::function<int(const BuildingModel&)> count;  // on ２階
        std::function<TPoint2D(const BuildingModel&)> at;
    } members[] = {
        {"梁", QStringLiteral("梁"), QStringLiteral("梁一括変更"),
         [](const BuildingModel& M) {
             int n = 0;
             for (int32_t i = 1; i <= M.Beams.Count(); ++i) n += M.Beams[i].Floor == 2;
             return n;
         },
         [](const BuildingModel& M) {
             for (int32_t i = 1; i <= M.Beams.Count(); ++i)
                 if (M.Beams[i].Floor == 2) {
                     const TSegment2D l = M.Beams[i].Line;
                     return TPoint2D{(l.P1.X + l.P2.X) / 2, (l.P1.Y + l.P2.Y) / 2};
                 }
             return TPoint2D{};
         }},
        {"柱", QStringLiteral("柱"), QStringLiteral("柱一括変更"),
         [](const BuildingModel& M) {
             int n = 0;
             for (int32_t i = 1; i <= M.Columns.Count(); ++i) n += M.Columns[i].FloorLo == 2;
             return n;
         },
         [](const BuildingModel& M) {
             for (int32_t i = 1; i <= M.Columns.Count(); ++i)
                 if (M.Columns[i].FloorLo == 2) return TPoint2D(M.Columns[i].Pos);
             return TPoint2D{};
         }},
        {"壁", QStringLiteral("壁"), QStringLiteral("壁一括変更"),
         [](const BuildingModel& M) {
             int n = 0;
             for (int32_t i = 1; i <= M.Walls.Count(); ++i) n += M.Walls[i].FloorLo == 2;
             return n;
         },
         [](const BuildingModel& M) {
             for (int32_t i = 1; i <= M.Walls.Count(); ++i)
                 if (M.Walls[i].FloorLo == 2) {
                     const TPoint2D a = M.Walls[i].P1, b = M.Walls[i].P2;
                     return TPoint2D{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
                 }
             return TPoint2D{};
         }},
    };
    for (const auto& c : members) {
        SCOPED_TRACE(c.name);
        TStartedWindow started;
        TPF900& window = started.Window;
        TAnswers answers;
        ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, QStringLiteral("２階"), QStringLiteral("全表示")));
        window.pntBrd->ZoomToWorldRect(false, -100000, -100000, 840000, 660000);
        ASSERT_TRUE(Settled());
        const BuildingModel& m = Model();
        const int before = c.count(m);
        ASSERT_GT(before, 0);
        const TPoint2D pick = c.at(m);
        for (const auto& [object, entry] : {std::pair{c.object, QStringLiteral("削除")},
                                            std::pair{QStringLiteral("一括変更"), c.bulk}}) {
            SCOPED_TRACE(Utf8(entry));
            RunEntry(window, object, entry, {}, pick, false, false, c.name);
            window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(QStringLiteral("１階")));
            ASSERT_TRUE(Settled());
            QAction* again = EntryOf(window.menuBar()->actions(), object, entry);
            ASSERT_TRUE(again && again->isEnabled());
            RunEntry(window, object, entry, {}, {-600 * kMm, -600 * kMm}, true, false, c.name);
            window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(QStringLiteral("２階")));
            ASSERT_TRUE(Settled());
            EXPECT_EQ(c.count(m), before) << "deleted by a pick that was cancelled";
            EXPECT_FALSE(window.btnUndo->isEnabled()) << "changed by a pick that was cancelled";
        }

        RunEntry(window, c.object, QStringLiteral("削除"), {}, pick, true, false, c.name);
        EXPECT_EQ(c.count(m), before - 1) << ::testing::PrintToString(answers.Said);
        window.Core().SetModified(false);
    }
}


// One member of each family the families' test places, entered as it
// enters it (what it needs first before it, a counterbore its change
// enters after it) on ２階 and on １階 wherever the entry is offered there,
// and a strip plate across a splice of the longest
// 2F beam; PlatePick is where a click picks that plate.
void PlaceOneOfEachFamily(TPF900& Window, TAnswers& Answers, TPoint2D* PlatePick = nullptr) {
    const BuildingModel& m = Model();
    auto offered = [&](const QString& Object, const QString& Entry) {
        QAction* e = EntryOf(Window.menuBar()->actions(), Object, Entry);
        return e && e->isEnabled();
    };
    for (const TFamily& f : Families()) {
        const QString other = f.Storey == QStringLiteral("１階") ? QStringLiteral("２階") : QStringLiteral("１階");
        for (const QString& on : {f.Storey, other}) {
            SCOPED_TRACE(std::string(f.Name) + " on " + Utf8(on));
            Window.cmbLayer->setCurrentIndex(Window.cmbLayer->findText(on));
            ASSERT_TRUE(Settled());
            bool ready = true;
            for (const TChange& b : f.Before) {
                ready = ready && offered(b.Object, b.Entry);
                if (ready) RunEntry(Window, b.Object, b.Entry, b.Clicks, {}, b.Confirm, false, f.Name);
            }
            if (!ready || !offered(f.Object, f.Input)) continue;
            Answers.Typed = {{"edtAdjstInp", QStringLiteral("500")}};
            Answers.Typed.insert(Answers.Typed.end(), f.Typed.begin(), f.Typed.end());
            const int before = f.Count(m);
            RunEntry(Window, f.Object, f.Input, f.Clicks, {}, f.ConfirmInput, false, f.Name);
            // On its own storey it is placed as the families' test places it.
            if (on == f.Storey) {
                EXPECT_GT(f.Count(m), before) << ::testing::PrintToString(Answers.Said);
            }
            // A change that enters a member of a family of its own (a counterbore) is entered too.
            for (const TChange& c : f.Changes) {
                if (!c.Entry.endsWith(QStringLiteral("入力")) || f.Count(m) <= before || !offered(c.Object, c.Entry))
                    continue;
                Answers.Typed = c.Typed;
                RunEntry(Window, c.Object, c.Entry, c.Clicks, c.Where ? c.Where(m) : f.At(m), c.Confirm, c.Drag, f.Name);
            }
        }
    }
    Answers.Typed.clear();
    Window.cmbLayer->setCurrentIndex(Window.cmbLayer->findText(QStringLiteral("２階")));
    ASSERT_TRUE(Settled());
    splice_plate::TSplice splice;
    ASSERT_NO_FATAL_FAILURE(splice_plate::SplitTheLongestBeam(Window, splice));
    ASSERT_NO_FATAL_FAILURE(splice_plate::PlateTheSplice(Window, splice, splice.Far1));
    EXPECT_EQ(m.Tanzaku.Count(), 1) << ::testing::PrintToString(Answers.Said);
    if (PlatePick) *PlatePick = splice_plate::Along(splice.Mid, splice.Far1, 100 * kMm);
}

// 上書保存 and the project opened again on ２階, so that 元に戻す goes back
// to the plan as saved and no further.
void SaveAndOpenAgain(TPF900& Window, TAnswers& Answers) {
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(Window));
    ScriptedDialogs().SetDefaultAnswer(mrNone);
    ASSERT_FALSE(Window.Core().Modified()) << ::testing::PrintToString(Answers.Said);
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(Window, QStringLiteral("２階")));
    ASSERT_FALSE(Window.btnUndo->isEnabled());
}

// Every delete and 一括変更 entry of the operation table, walked row by row
// on the shipped sample with one member of each family above placed on
// both storeys (PlaceOneOfEachFamily), the whole-house entries run
// (RunWholeHouseEntries) and what every input row places kept
// (PlaceWhatEachInputRowPlaces): the entry's box dragged over the whole of
// ２階 (or a click on the item, for a row that picks by a click only) and
// Escape pressed, then the same entry on １階 confirmed over an empty spot
// (600 mm outside the plan's origin corner). Nothing was changed: there is
// no step to undo. A family held on another layer only is picked there and
// confirmed on １階, or on the first layer that offers the entry. A delete
// entry then picks with the same box and confirms, and something goes, so
// the box did pick. A row whose family only a step of its own makes has
// that step just before it (its set-up, below), taken back with the row.
// A row the sample cannot try so is listed below with the reason; a new
// row is tried or named.
struct TRowNotTried {
    const char* Row;  // its menu object and caption
    const char* Why;
};
const TRowNotTried kRowsNotTried[] = {
    {"壁断熱 削除",
     "nothing makes one: 壁断熱[入力] and [二点指示] gather their points only and answer 「この機能はまだ使用できま"
     "せん。」, 壁面材断熱[自動生成] makes nothing"},
    {"壁面材 削除",
     "nothing makes one: 壁面材[二点指示] gathers its points only and answers 「この機能はまだ使用できません。」, "
     "壁面材断熱[自動生成] makes nothing"},
    {"面材 削除", "nothing makes one: the panel polygon inputs answer 「この機能はまだ使用できません。」"},
    {"断熱 削除", "nothing makes one: 断熱[入力] and the other panel polygon inputs answer 「この機能はまだ使用できま"
                 "せん。」"},
    {"天井下地材 エリア削除",
     "nothing makes one: it takes areas of kind 9, which the layout stores only when it lays neither joists nor "
     "hangers, and every layout lays one of them ([割付] and [野縁割付] store kind 10, [吊木割付] kind 11)"},
    {"天井点検口 削除",
     "nothing makes one: it takes floor openings that made their own dependent items (flag 8192), and only "
     "天井点検口[入力] would make one, whose rectangle is a preview that follows the pointer and turns on a right "
     "click while a left click places nothing"},
    {"床スペーサー 削除", "nothing makes one: 床スペーサー[入力] runs no command of its own"},
    {"野地領域 削除", "nothing makes one: 野地領域[自動] lays nothing under its element kind, and the other "
                     "野地領域 inputs start from a region"},
};

// Rows whose family is made only over what a step of its own leaves: on
// the row's layer, just before it, each entry of the menu run with its
// clicks (mm), its message boxes answered はい. Whatever they did is taken
// back with the row, so that the rows after it meet the plan as saved.
struct TDeleteRowSetUp {
    const char* Row;
    const char* Layer;
    std::vector<std::pair<std::vector<const char*>, std::vector<TPoint2D>>> Steps;  // a menu path, its clicks
};
const TDeleteRowSetUp kDeleteRowSetUps[] = {
    // A floor division snaps to the crossings of the wall lines the last
    // 構造計算 found on the storey below, which the plan as saved has none
    // of: the run finds the 1F's X 0, 3,640 and 7,280 and Y 0 and 5,460;
    // the 2F division from (0, 0) to (3,640, 5,460) lies on three of the
    // outermost lines (X 0, Y 0, Y 5,460), its direction clicked inside it.
    {"別計算床区画削除 別計算床区画削除", "２階",
     {{{"図面・計算", "構造計算[計算]"}, {}},
      {{"部屋・領域・荷重", "別計算床区画指定"}, {{0, 0}, {3640, 5460}, {1820, 2730}}}}},
};

// The plan's layer chosen in the toolbar.
bool OnStorey(TPF900& Window, const QString& S) {
    Window.cmbLayer->setCurrentIndex(Window.cmbLayer->findText(S));
    return Settled();
}

// 元に戻す until there is nothing left to undo.
void UndoAll(TPF900& Window) {
    while (Window.btnUndo->isEnabled()) {
        Window.btnUndo->click();
        if (!Settled()) return;
    }
}

// 元に戻す back to the undo position Mark.
void UndoTo(TPF900& Window, int32_t Mark) {
    while (Window.Project().Undo().Position() != Mark && Window.btnUndo->isEnabled()) {
        Window.btnUndo->click();
        if (!Settled()) return;
    }
}

// The layers of the toolbar, First first.
std::vector<QString> LayersFrom(TPF900& Window, const QString& First) {
    std::vector<QString> layers = {First};
    for (int i = 0; i < Window.cmbLayer->count(); ++i)
        if (Window.cmbLayer->itemText(i) != First) layers.push_back(Window.cmbLayer->itemText(i));
    return layers;
}

// A row's menu entry; a command alone in its object stands as the object's own entry.
QAction* LeafEntry(const QList<QAction*>& Level, const QString& Text) {
    for (QAction* a : Level) {
        if (!a->menu() && a->text() == Text) return a;
        if (a->menu())
            if (QAction* found = LeafEntry(a->menu()->actions(), Text)) return found;
    }
    return nullptr;
}
QAction* RowEntry(TPF900& Window, const QString& Object, const QString& Caption) {
    QAction* e = EntryOf(Window.menuBar()->actions(), Object, Caption);
    return e || Object != Caption ? e : LeafEntry(Window.menuBar()->actions(), Caption);
}

// Whether a message box said something: a page, a candidate menu or a window no step expected is not.
bool SaidWhy(const TAnswers& Answers) {
    for (const std::string& s : Answers.Said)
        if (s.rfind("page ", 0) != 0 && s != "menu" && s.rfind("unexpected ", 0) != 0) return true;
    return false;
}

// The entry run with the clicks given (mm), or, when none are given, with
// a click for each prompt of its status line round the bay from the origin
// until it makes a step or a box says why (eight at most); 入力確定 once a
// step that waits for it has its pick or its points (ClicksBeforeConfirm)
// and, when Finish, once more if it still waits; then Esc twice. The prompt after the
// clicks goes to Asks. False when the window did not settle.
bool RunWithPromptClicks(TPF900& Window, TAnswers& Answers, QAction* Entry, const std::string& Name,
                         std::vector<TPoint2D>& Clicks, bool Given, bool Finish, QString* Asks = nullptr,
                         bool Hover = false) {
    TUndoSnapshots& undo = Window.Project().Undo();
    const int32_t before = undo.Position();
    Entry->trigger();
    if (!Settled()) return false;
    THangWatchdog dog(Name + " click");
    // The status line shows a step's prompt from the next event the plan
    // gets: it is refreshed before the command takes the event, so after a
    // click it still shows the step the click answered. The pointer is
    // moved where it last clicked before each read, as the designer's hand
    // moves before the next click; before the first click, with Hover, over
    // the plan while the first step's prompt is blank. Read without that
    // move, a first step's blank prompt sends the first click to the bay's
    // corner, which the roof face of the eave beyond it covers too: a face
    // pick there is taken back by the face click after it.
    size_t clicked = 0;
    const auto prompt = [&] {
        if (clicked > 0) {
            HoverPlanAt(Window, Clicks[clicked - 1].X * kMm, Clicks[clicked - 1].Y * kMm);
            Settled();
        } else if (Hover && Window.sbrMsg[1]->text().trimmed().isEmpty()) {
            HoverPlan(Window);
            Settled();
        }
        return Window.sbrMsg[1]->text();
    };
    auto done = [&] { return undo.Position() != before || SaidWhy(Answers); };
    QString asked;
    size_t onStep = 0;  // clicks given on the step that waits for 入力確定
    for (size_t k = 0; Given ? k < Clicks.size() : k < 8 && !done(); ++k) {
        const QString ask = prompt();
        onStep = ask == asked ? onStep + 1 : 1;
        asked = ask;
        if (!Given) Clicks.push_back(InputRowClick(ask, Clicks, onStep - 1));
        ClickPlanAt(Window, Clicks[k].X * kMm, Clicks[k].Y * kMm);
        clicked = k + 1;
        if (!Settled()) return false;
        // The step's picks or points given, 入力確定 as the designer presses it.
        if (onStep == ClicksBeforeConfirm(ask) && !done() && prompt() == ask && Window.btnEnter->isEnabled()) {
            Window.btnEnter->click();
            if (!Settled()) return false;
        }
    }
    if (Finish && !done() && Window.btnEnter->isEnabled()) {
        Window.btnEnter->click();
        if (!Settled()) return false;
    }
    if (Asks) *Asks = prompt();
    PressEscape(Window);
    PressEscape(Window);
    return Settled();
}

// Every input row of the operation table run as the input rows' walk runs
// it, on ２階 and on １階 where it is offered there, else on the first other
// layer it places on; what it places is kept, so that the delete and change
// rows find their families on the plan.
void PlaceWhatEachInputRowPlaces(TPF900& Window, TAnswers& Answers) {
    TUndoSnapshots& undo = Window.Project().Undo();
    std::vector<QString> layers = {QStringLiteral("２階"), QStringLiteral("１階")};
    for (const QString& l : LayersFrom(Window, QStringLiteral("２階")))
        if (std::find(layers.begin(), layers.end(), l) == layers.end()) layers.push_back(l);
    for (int i = 0; i < cOpeTypeCount; ++i) {
        const TOperationDescriptor& d = OperationDescriptor(static_cast<TOpeType>(i));
        if (!IsInputRow(d)) continue;
        const auto [object, caption] = MenuPlaceOf(d);
        const std::string name = Utf8(object + QLatin1Char(' ') + caption);
        SCOPED_TRACE(name);
        bool placed = false;
        for (size_t k = 0; k < layers.size() && !(placed && k >= 2); ++k) {
            ASSERT_TRUE(OnStorey(Window, layers[k]));
            QAction* entry = RowEntry(Window, object, caption);
            if (!entry || !entry->isEnabled()) continue;
            const int32_t before = undo.Position();
            Answers.Said.clear();
            std::vector<TPoint2D> clicks;
            ASSERT_TRUE(RunWithPromptClicks(Window, Answers, entry, name, clicks, false, true));
            placed = placed || undo.Position() != before;
        }
    }
    Answers.Said.clear();
}

// The whole-house entries that make what the roof, foundation, soffit and
// perimeter rows pick from, each run on the layers it is offered on until
// it makes a step: the sample's hip roof on Ｒ階 takes its ridge, hips,
// valleys and stops, its soffits, sheathing over its south face and a
// fascia on its south eave, the verge on X 1,820 of the 2F roof face an
// input row made over the first bay a barge board (each clicked,
// 入力確定); the 1F sill its strip foundation. Then the entries whose
// captions name neither 入力 nor 配置, which the input rows' walk does not
// run (foundation posts, blocks, a ground beam and a damper on the strip
// foundation, a reinforcing post, a temporary grid point, a barge cut on the 2F beam on X0, a groove set on
// the post at the origin, the three ceiling layouts over the 2F's first
// three bays, each outline closed and its base point clicked), and the inputs whose bay clicks meet a member
// already there or whose page opens empty: a sleeper, a foundation, a mat,
// a sundry wall, a gable wall and a panel wall with its head tie, each on a
// line of its own, the foundation pages' sizes typed (they open with every
// size 0, which their OK refuses). Then a DXF drawing read as an underlay.
struct TWholeHouseEntry {
    const char* Object;  // 自動配置, or the object's submenu
    const char* Caption;
    std::vector<TPoint2D> Clicks = {};  // mm; then 入力確定
    std::vector<std::pair<const char*, const char*>> Typed = {};  // on its page
    std::vector<const char*> Pressed = {};                        // on its page
    const char* Opens = nullptr;  // a file's text, written and chosen in its open-file dialog
};

// A drawing another CAD wrote on paper at 1:100, read as an underlay: a
// line 18.2 mm long and a circle of radius 4.55 mm standing on its middle,
// 1,820 mm and 455 mm on the plan (ASCII DXF, entities only).
constexpr const char* kUnderlayDxf =
    "  0\nSECTION\n  2\nENTITIES\n"
    "  0\nLINE\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n18.2\n 21\n0.0\n 31\n0.0\n"
    "  0\nCIRCLE\n  8\n0\n 10\n9.1\n 20\n4.55\n 30\n0.0\n 40\n4.55\n"
    "  0\nENDSEC\n  0\nEOF\n";
const TWholeHouseEntry kWholeHouseEntries[] = {
    {"自動配置", "棟木[自動]"},     {"自動配置", "隅木[自動]"},       {"自動配置", "谷木[自動]"},
    {"自動配置", "転止[自動]"},     {"自動配置", "軒裏天井[再生成]"}, {"自動配置", "布基礎[自動]"},
    {"自動配置", "ダンパー[自動]"}, {"自動配置", "外周[自動割付]"},   {"自動配置", "断熱自動"},
    {"野地合板", "自動割付", {{2730, 300}}}, {"鼻隠し", "入力", {{2730, -455}}},
    {"破風下地板", "入力", {{1820, 682}}},
    {"基礎束", "グリッド・通り芯", {{910, 910}}},
    {"基礎ブロック", "グリッド・通り芯", {{0, 910}, {1820, 910}}},
    {"地中梁", "グリッド・通り芯間", {{0, 0}, {1820, 0}, {910, 300}}},
    {"ダンパー", "布基礎基準", {{2730, 0}, {5000, 0}}},
    {"補強柱", "柱指示", {{1820, 0}, {1820, 300}}},
    {"仮グリッド", "追加", {{455, 455}, {455, 800}}},
    {"ｹﾗﾊﾞｶｯﾄ", "指示", {{0, 2730}}},
    {"大引き", "入力", {{0, 2730}, {1820, 2730}}},
    {"基礎", "入力", {{0, 3640}, {1820, 3640}},
     {{"edtKisoInp_StandW", "150"}, {"edtKisoInp_FuchiW", "450"}, {"edtKisoInp_TopKabH", "70"},
      {"edtKisoInp_BtmKabH", "70"}, {"edtKisoInp_AbaPichi", "200"}, {"edtKisoInp_FuchiPichi", "200"}}},
    {"ベタ基礎", "矩形", {{2730, 1820}, {4550, 3640}},
     {{"edtFnbInp_H", "150"}, {"edtFnbInp_TopKabH", "70"}, {"edtFnbInp_BtmKabH", "70"}, {"edtFnbInp_XEB", "200"},
      {"edtFnbInp_XCT", "200"}, {"edtFnbInp_YEB", "200"}, {"edtFnbInp_YCT", "200"}}},
    {"雑壁", "入力", {{910, 910}, {1820, 910}, {1365, 1210}}},
    {"妻壁", "入力", {{2730, 910}, {3640, 910}, {3185, 1210}}},
    {"パネル壁", "入力", {{4550, 910}, {5460, 910}, {5005, 1210}}},
    {"柱シャクリ", "手動", {{0, 0}}, {}, {"lblClmSyak1"}},
    {"天井下地材", "割付", {{0, 0}, {1820, 0}, {1820, 1820}, {0, 1820}, {0, 0}, {0, 0}}},
    {"天井下地材", "野縁割付", {{1820, 0}, {3640, 0}, {3640, 1820}, {1820, 1820}, {1820, 0}, {1820, 0}}},
    {"天井下地材", "吊木割付", {{3640, 0}, {5460, 0}, {5460, 1820}, {3640, 1820}, {3640, 0}, {3640, 0}}},
    {"図形処理", "読込", {{1820, 1820}}, {}, {}, kUnderlayDxf},
};

void RunWholeHouseEntries(TPF900& Window, TAnswers& Answers) {
    TUndoSnapshots& undo = Window.Project().Undo();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    for (const TWholeHouseEntry& w : kWholeHouseEntries) {
        const QString object = ToQString(w.Object), caption = ToQString(w.Caption);
        const std::string name = Utf8(object + QLatin1Char(' ') + caption);
        SCOPED_TRACE(name);
        bool made = false;
        Answers.Typed.clear();
        for (const auto& [edit, text] : w.Typed) Answers.Typed.push_back({edit, ToQString(text)});
        Answers.Pressed = w.Pressed;
        TScratchFolder files;
        Answers.Opened.clear();
        if (w.Opens) {
            files.Write("underlay.dxf", w.Opens);
            Answers.Opened = files.File("underlay.dxf");
        }
        for (const QString& layer : LayersFrom(Window, QStringLiteral("２階"))) {
            // What a layer where the entry lays nothing said is not the
            // next layer's answer.
            Answers.Said.clear();
            ASSERT_TRUE(OnStorey(Window, layer));
            QAction* entry = MenuAction(Window, {object, caption});
            if (!entry) entry = RowEntry(Window, object, caption);
            if (!entry || !entry->isEnabled()) continue;
            const int32_t before = undo.Position();
            std::vector<TPoint2D> clicks = w.Clicks;
            ASSERT_TRUE(RunWithPromptClicks(Window, Answers, entry, name, clicks, true, !clicks.empty()));
            made = undo.Position() != before;
            if (made) break;
        }
        if (!made) std::printf("%s made nothing: %s\n", name.c_str(), ::testing::PrintToString(Answers.Said).c_str());
    }
    ScriptedDialogs().SetDefaultAnswer(mrNone);
    Answers.Said.clear();
    Answers.Typed.clear();
    Answers.Pressed.clear();
    Answers.Opened.clear();
}

// Each row not tried is listed, and each listed row was not tried.
template <class List>
void ExpectListedAsNotTried(const std::map<std::string, std::string>& Untried, const List& Listed) {
    std::map<std::string, std::string> listed;
    for (const auto& r : Listed) listed[Utf8(ToQString(r.Row))] = r.Why;
    for (const auto& [name, why] : Untried)
        EXPECT_TRUE(listed.count(name)) << name << " was not tried (" << why << ") and is not listed";
    for (const auto& [name, why] : listed)
        EXPECT_TRUE(Untried.count(name)) << name << " is listed as not tried but was tried";
}

// A barge cut set on a 2F beam end through ｹﾗﾊﾞｶｯﾄ[指示] is offered to
// ｹﾗﾊﾞｶｯﾄ[詳細変更] and [削除], which take it off again; 元に戻す brings it
// back. The cut word (a cut present, bit 1, and the type 桁 of a beam,
// bit 8) is what a beam end holds.
TEST_F(SampleMembers, ABeamsBargeCutIsOfferedToItsChangeAndDelete) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TAnswers answers;
    ASSERT_NO_FATAL_FAILURE(OpenTheWholeSample(window));
    const BuildingModel& m = Model();
    auto cuts = [&] {
        std::vector<uint32_t> words;
        for (int32_t i = 1; i <= m.Beams.Count(); ++i)
            for (const uint32_t w : {+m.Beams[i].EndFlags2S, +m.Beams[i].EndFlags2E})
                if (w != 0) words.push_back(w);
        return words;
    };
    auto offered = [&](const char* Caption) {
        QAction* e = RowEntry(window, QStringLiteral("ｹﾗﾊﾞｶｯﾄ"), ToQString(Caption));
        return e && e->isEnabled();
    };
    ASSERT_TRUE(cuts().empty());
    EXPECT_FALSE(offered("削除"));
    EXPECT_FALSE(offered("詳細変更"));
    // The beam on X0 of the 2F, clicked between its ends.
    const TPoint2D beam{0, 2730 * kMm};
    RunEntry(window, QStringLiteral("ｹﾗﾊﾞｶｯﾄ"), QStringLiteral("指示"), {}, beam, true, false, "barge cut");
    const std::vector<uint32_t> set = cuts();
    ASSERT_EQ(set.size(), 1u) << ::testing::PrintToString(answers.Said);
    EXPECT_EQ(set[0] & (1u | 8u | 16u | 32u), 1u | 8u);
    EXPECT_TRUE(offered("削除"));
    EXPECT_TRUE(offered("詳細変更"));
    RunEntry(window, QStringLiteral("ｹﾗﾊﾞｶｯﾄ"), QStringLiteral("削除"), {}, beam, true, false, "barge cut");
    EXPECT_TRUE(cuts().empty());
    EXPECT_FALSE(offered("削除"));
    EXPECT_FALSE(offered("詳細変更"));
    window.btnUndo->click();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(cuts(), set);
    EXPECT_TRUE(offered("削除"));
    window.Core().SetModified(false);
}

// A 補強柱 placed through 補強柱[柱指示] against the 2F post X2Y0 is
// bolted to that post and carries nothing of its own: 構造計算[計算] runs
// to its end and checks the same members as without it (the post adds no
// section row, and raises no 「断面算定部材Ｌが0以下」); 元に戻す takes it
// off and the run checks the same members again.
TEST_F(SampleMembers, AReinforcingPostIsNoMemberOfTheSectionChecks) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TAnswers answers;
    ASSERT_NO_FATAL_FAILURE(OpenTheWholeSample(window));
    const BuildingModel& m = Model();
    auto reinforcing = [&] {
        std::vector<int32_t> at;
        for (int32_t i = 1; i <= m.Columns.Count(); ++i)
            if (m.Columns[i].ColmType == kColmTypeHokyo) at.push_back(OfsBaseValue(kBaseColumn) + i);
        return at;
    };
    auto checkedAfterARun = [&] {
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        ChooseMenuEntry(window, "図面・計算", "構造計算[計算]");
        ScriptedDialogs().SetDefaultAnswer(mrNone);
        const TKeisanMain& r = window.Core().Results();
        EXPECT_NE(r.Calculated, 0) << ScriptedDialogs().LastText();
        EXPECT_LT(window.Core().Warnings().IndexOfCode(TCalcWarning::SectionLengthZero), 0);
        std::vector<int32_t> ofs;
        for (int32_t i = 0; i < r.SectionChecks.Count(); ++i) ofs.push_back(r.SectionChecks.GetItem(i)->OfsIndex);
        return ofs;
    };
    ASSERT_TRUE(reinforcing().empty());
    const std::vector<int32_t> without = checkedAfterARun();
    ASSERT_FALSE(without.empty());
    for (int twice = 0; twice < 2; ++twice) {
        SCOPED_TRACE(twice);
        ASSERT_TRUE(OnStorey(window, QStringLiteral("２階")));
        RunEntry(window, QStringLiteral("補強柱"), QStringLiteral("柱指示"), {{1820, 0}, {1820, 300}}, {}, false,
                 false, "reinforcing post");
        const std::vector<int32_t> posts = reinforcing();
        ASSERT_EQ(posts.size(), 1u) << ::testing::PrintToString(answers.Said);
        const std::vector<int32_t> with = checkedAfterARun();
        EXPECT_EQ(with, without);
        EXPECT_EQ(std::count(with.begin(), with.end(), posts[0]), 0);
        UndoAll(window);
        ASSERT_TRUE(reinforcing().empty());
        EXPECT_EQ(checkedAfterARun(), without);
        UndoAll(window);
    }
    window.Core().SetModified(false);
}

TEST_F(SampleMembers, EveryDeleteAndBulkChangeRowTakesNoCancelledPick) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TAnswers answers;
    ASSERT_NO_FATAL_FAILURE(OpenTheWholeSample(window));
    TPoint2D platePick;
    ASSERT_NO_FATAL_FAILURE(PlaceOneOfEachFamily(window, answers, &platePick));
    ASSERT_NO_FATAL_FAILURE(PlaceWhatEachInputRowPlaces(window, answers));
    ASSERT_NO_FATAL_FAILURE(RunWholeHouseEntries(window, answers));
    ASSERT_NO_FATAL_FAILURE(SaveAndOpenAgain(window, answers));
    window.pntBrd->ZoomToWorldRect(false, -100000, -100000, 840000, 660000);
    ASSERT_TRUE(Settled());
    auto storey = [&](const QString& S) { return OnStorey(window, S); };
    TUndoSnapshots& undo = window.Project().Undo();
    // The plan as the row's walk starts from: after its set-up, if any.
    int32_t mark = undo.Position();
    auto changed = [&] { return undo.Position() != mark; };
    auto undoAll = [&] { UndoTo(window, mark); };
    // Rows that pick by a click on the item alone, and the item's point.
    const std::map<std::string, TPoint2D> clickPicks = {
        {Utf8(QStringLiteral("短冊金物 削除")), platePick},
    };
    // The row's pick: a click on its item where it picks so, else a box
    // from 900 mm outside the plan's origin corner to 940 mm past its far
    // one (the sample's roof reaches 455 mm past the walls).
    auto dragAll = [&](QAction* Entry, const std::string& Row) {
        Entry->trigger();
        if (!Settled()) return;
        THangWatchdog dog("pick over the plan");
        if (const auto at = clickPicks.find(Row); at != clickPicks.end())
            ClickPlanAt(window, at->second.X, at->second.Y);
        else
            DragPlan(window, {-900 * kMm, -900 * kMm}, {6400 * kMm, 6400 * kMm});
        (void)Settled();
    };
    auto EntryAt = [&](const QString& Object, const QString& Caption) { return RowEntry(window, Object, Caption); };
    const std::vector<QString> layers = LayersFrom(window, QStringLiteral("２階"));
    std::map<std::string, std::string> untried;
    int tried = 0;
    for (int i = 0; i < cOpeTypeCount; ++i) {
        const TOperationDescriptor& d = OperationDescriptor(static_cast<TOpeType>(i));
        if (!d.Family) continue;
        const auto [object, caption] = MenuPlaceOf(d);
        const bool deletes = caption.contains(QStringLiteral("削除"));
        if (!deletes && !caption.contains(QStringLiteral("一括変更"))) continue;
        const std::string name = Utf8(object + QLatin1Char(' ') + caption);
        SCOPED_TRACE(name);
        const TDeleteRowSetUp* setUp = nullptr;
        for (const TDeleteRowSetUp& u : kDeleteRowSetUps)
            if (name == Utf8(ToQString(u.Row))) setUp = &u;
        const int32_t saved = undo.Position();
        if (setUp) {
            ASSERT_TRUE(storey(ToQString(setUp->Layer)));
            ScriptedDialogs().SetDefaultAnswer(mrYes);
            for (const auto& [path, given] : setUp->Steps) {
                std::vector<QString> at;
                for (const char* p : path) at.push_back(ToQString(p));
                QAction* step = MenuAction(window, at);
                ASSERT_TRUE(step && step->isEnabled()) << Utf8(at.back());
                const int32_t before = undo.Position();
                std::vector<TPoint2D> clicks = given;
                ASSERT_TRUE(RunWithPromptClicks(window, answers, step, name + " set-up", clicks, true, false));
                EXPECT_NE(undo.Position(), before) << Utf8(at.back()) << ::testing::PrintToString(answers.Said);
            }
            ScriptedDialogs().SetDefaultAnswer(mrNone);
            answers.Said.clear();
        }
        mark = undo.Position();
        // ２階 first, then the other layers for a family the sample holds elsewhere.
        bool shown = false, enabled = false, picked = false;
        for (const QString& on : layers) {
            if (picked) break;
            ASSERT_TRUE(storey(on));
            QAction* entry = EntryAt(object, caption);
            shown = shown || entry;
            if (!entry || !entry->isEnabled()) continue;
            enabled = true;
            // The confirm on １階 (on ２階 from １階), else on the first other
            // layer that offers the entry, else on the same.
            QString other = on;
            {
                std::vector<QString> others = {on == QStringLiteral("１階") ? QStringLiteral("２階")
                                                                            : QStringLiteral("１階")};
                for (const QString& l : layers)
                    if (l != on && l != others.front()) others.push_back(l);
                for (const QString& l : others) {
                    ASSERT_TRUE(storey(l));
                    if (QAction* e = EntryAt(object, caption); e && e->isEnabled()) {
                        other = l;
                        break;
                    }
                }
                ASSERT_TRUE(storey(on));
                entry = EntryAt(object, caption);
                ASSERT_TRUE(entry && entry->isEnabled());
            }
            auto confirmOnOther = [&] {
                if (!storey(other)) return;
                if (QAction* again = EntryAt(object, caption); again && again->isEnabled()) {
                    again->trigger();
                    if (!Settled()) return;
                    ClickPlanAt(window, -600 * kMm, -600 * kMm);
                    if (!Settled()) return;
                    window.btnEnter->click();
                    if (!Settled()) return;
                    PressEscape(window);
                    PressEscape(window);
                }
                (void)storey(on);
            };
            dragAll(entry, name);
            PressEscape(window);
            PressEscape(window);
            answers.Said.clear();
            confirmOnOther();
            if (changed()) {
                const auto said = answers.Said;
                undoAll();
                // Whether the confirm over nothing changes the plan by itself.
                confirmOnOther();
                ADD_FAILURE() << name << ": the pick on " << Utf8(on) << " was cancelled, yet "
                              << Utf8(other) << "'s confirm changed the plan; alone it "
                              << (changed() ? "changes it too" : "changes nothing")
                              << ::testing::PrintToString(said);
                undoAll();
            }
            if (!deletes) {
                picked = true;
                break;
            }
            // The box does pick: the same pick confirmed deletes.
            ASSERT_TRUE(storey(on));
            dragAll(entry, name);
            window.btnEnter->click();
            ASSERT_TRUE(Settled());
            PressEscape(window);
            PressEscape(window);
            picked = changed();
            undoAll();
        }
        UndoTo(window, saved);
        mark = saved;
        if (!shown) untried[name] = "not in the menu";
        else if (!enabled) untried[name] = "greyed on every layer of the sample: none of its family there";
        else if (!picked) untried[name] = "its box picks nothing of the sample on any layer";
        window.Core().SetModified(false);
        if (!untried.count(name)) ++tried;
    }
    ExpectListedAsNotTried(untried, kRowsNotTried);
    EXPECT_GT(tried, 0);
    std::printf("rows tried: %d, not tried: %zu\n", tried, untried.size());
    for (const auto& [name, why] : untried) std::printf("    {\"%s\", \"%s\"},\n", name.c_str(), why.c_str());
}


// Every input row of the operation table, walked on the shipped sample on
// the layers its entry is enabled on (２階 first) until it places, else
// judged on the first that said why: a click for each prompt its status
// line shows with the pointer over the plan, at the sample's own grid points (a bay-wide
// square from the origin, a side 300 mm off the line, the south eave or
// face for a roof pick), 入力確定 when a step waits for it, a modal page
// taken as offered and a page beside the plan left open. It places
// something (there is a step to undo) or a message box says why. Then a
// try at other points (the square from 3,640 mm, 3,640 mm) is broken off by
// Escape before its last click, and the row run again with the first
// clicks must draw the same plan as the first time: no point of the try
// that was broken off is left behind. A row the sample cannot judge so is
// listed with its reason; a new row is tried or named. A row that picks
// what the sample lacks is tried with that entered first (its set-up,
// below), and what it does is named there.
const std::vector<TRowNotTried> kInputRowsNotTried = {
    {"天井点検口 入力",
     "a preview only: the opening's rectangle (a grid module square, narrowed between framing members) follows the "
     "pointer and a right click turns it to the next quadrant; a left click does nothing and the command never "
     "changes the plan (how an opening is made from the preview is left open)"},
    {"野地領域 切取　入力",
     "asks 「野地領域を指示」 on every layer: the sample holds no sheathing region and nothing makes one: 野地領域[自動] "
     "selects faces and lays nothing under its element kind (whether it is to lay regions is left open), 野地合板's "
     "inputs lay boards only, and every other 野地領域 input starts from a region"},
    {"野地領域 合成　入力",
     "asks 「野地領域を指示」 on every layer: the sample holds no sheathing region and nothing makes one: 野地領域[自動] "
     "selects faces and lays nothing under its element kind (whether it is to lay regions is left open), 野地合板's "
     "inputs lay boards only, and every other 野地領域 input starts from a region"},
};

// Rows that pick what the sample lacks, finished as a designer finishes
// them: on their layer, what they pick entered first (before each try, so
// that a try taken back leaves the set-up as it was), then the row's own
// prompts answered and its page taken as offered; what each then does.
// A set-up step: an entry of the menu, its clicks (mm) and the lines
// chosen on its page.
struct TSetUpStep {
    const char* Object;
    const char* Caption;
    std::vector<TPoint2D> Clicks;
    std::vector<std::pair<const char*, QString>> Chosen = {};
};
struct TRowSetUp {
    const char* Row;
    const char* Layer;
    std::vector<TSetUpStep> Steps;
    bool Places;       // else it says why
    const char* Says;  // the message's first line, when it says why
    // An edit of the row's page typed before its OK, and its text.
    const char* Edit = nullptr;
    const char* Text = nullptr;
    // The row's own clicks (mm), where the bay's would not give what its
    // steps ask for.
    std::vector<TPoint2D> Clicks = {};
};
// Ceiling underlay areas over the 2F's first bay, (0, 0) to (1,820, 1,820),
// each outline closed at its first point and its base point clicked there,
// the page as offered: 天井下地材[野縁割付] stores an area of the joists'
// kind, [吊木割付] one of the hangers' (the whole layout, [割付], lays both
// and stores the joists' kind only).
const std::vector<TPoint2D> kFirstBayOutline = {{0, 0}, {1820, 0}, {1820, 1820}, {0, 1820}, {0, 0}, {0, 0}};
const std::vector<TSetUpStep> kJoistArea = {{"天井下地材", "野縁割付", kFirstBayOutline}};
const std::vector<TSetUpStep> kHangerArea = {{"天井下地材", "吊木割付", kFirstBayOutline}};
const TRowSetUp kInputRowSetUps[] = {
    // In the area laid over the first bay (picked at (455, 455), inside it:
    // the area is not drawn, and a click on its corner may fall outside), a
    // joist on X 455 and a bearer on Y 455 from edge to edge, a hanger at
    // (455, 455), a hanger bearer on Y 455, each page as offered.
    {"天井下地材 野縁入力", "２階", kJoistArea, true, nullptr, nullptr, nullptr, {{455, 455}, {455, 0}, {455, 1820}}},
    {"天井下地材 野縁受材入力", "２階", kJoistArea, true, nullptr, nullptr, nullptr, {{455, 455}, {0, 455}, {1820, 455}}},
    {"天井下地材 吊木入力", "２階", kHangerArea, true, nullptr, nullptr, nullptr, {{455, 455}, {455, 455}}},
    {"天井下地材 吊木受材入力", "２階", kHangerArea, true, nullptr, nullptr, nullptr, {{455, 455}, {0, 455}, {1820, 455}}},
    // A brace in the inner corner of the 2F beams on X 0 and Y 0 (火打ち[入力]
    // at (300, 300), the page as offered; both braces of the master have a
    // bolt), its ends at (504.19, 52.5) and (52.5, 504.19). The row's click
    // on it at (400, 157), on the line x + y = 556.69 and 148 mm from its
    // first end (491 from the second), sets the first end's counterbore.
    {"火打ち 座堀入力", "２階", {{"火打ち", "入力", {{300, 300}}}}, true, nullptr, nullptr, nullptr, {{400, 157}}},
    // A sill along Y 0 on the 1F; the page's distance from the sill's end
    // (0 until a distance is confirmed, which the command refuses and
    // names) typed as 455.
    {"アンカー 配置", "１階", {{"土台", "入力", {{0, 0}, {1820, 0}}}}, true, nullptr, "KitenFEdit", "455"},
    // A temporary axis across the bay, from grid point to grid point,
    // picked at its start; the member's point then clicked at the bay's
    // next corner, (1,820, 0): on the 2F a post stands there, under the
    // roof level's roof the strut's foot would lie above its head.
    {"柱 斜め仮芯入力", "２階", {{"仮芯", "グリッド間", {{0, 0}, {1820, 1820}}}}, false, "柱と重なりがあり配置できません。"},
    {"小屋束 斜め仮芯入力", "Ｒ階", {{"仮芯", "グリッド間", {{0, 0}, {1820, 1820}}}}, false,
     "小屋束の下端が上端より下にならないため配置できません。"},
    // A splice: the 2F floor beam along Y 0 (X 0 to 7,280) split by
    // 梁[分割] at the post on X 1,820 (picked there, split there, the side
    // clicked north of it), so that two beam ends meet at (1,820, 0). The
    // corners hold none: there one beam runs to the other's outer face.
    // The row's first click, at the corner (0, 0), picks the X 0 beam's end
    // that meets no other end; its second, at (1,820, 0), picks the splice.
    {"短冊金物 入力", "２階", {{"梁", "分割", {{1820, 0}, {1820, 0}, {2020, 300}}}}, true, nullptr},
    // The roof level's hip made a gable: the eave outline's X -455 and
    // X 5,915 sides made 妻桁線 by 桁[詳細変更] and 入力確定, 屋根面 →
    // 自動生成 on the outline at its south eave and 入力確定: two faces
    // falling to Y -455 and Y 5,915, their verges on X -455 and X 5,915.
    // The south face picked at (2,730, 0); the first bound at (0, 0) and
    // the second at (5,460, 0) take the verges nearest them; the start at
    // (2,730, 910), and the page as offered. (The bay's clicks take the
    // west verge for both bounds, which the command refuses and names.)
    {"ケラバ横垂木自動配置 ケラバ横垂木自動配置", "Ｒ階",
     {{"桁", "詳細変更", {{-455, 2730}, {5915, 2730}}, {{"cmbKetaInp1Nam", QStringLiteral("妻桁線")}}},
      {"屋根面", "自動生成", {{2730, -455}}}},
     true, nullptr, nullptr, nullptr, {{2730, 0}, {0, 0}, {5460, 0}, {2730, 910}}},
    // A rafter on the roof level's south face, 垂木[入力] from (2,730, 0) to
    // (2,730, 1,365), points its input snaps to unmoved; the row picks it at
    // (2,730, 682), shows the east side at (3,030, 682) and takes the page's
    // distance as offered.
    {"垂木 オフセット入力", "Ｒ階", {{"垂木", "入力", {{2730, 0}, {2730, 1365}}}}, true, nullptr, nullptr, nullptr,
     {{2730, 682}, {3030, 682}}},
    // A rafter tie across the south face, 垂木繋ぎ[入力] from (1,820, 1,365)
    // to (3,640, 1,365), points its input snaps to unmoved; the row picks
    // it at (2,730, 1,365), shows the eave side at (2,730, 1,065) and takes
    // the page's distance as offered.
    {"垂木繋ぎ オフセット入力", "Ｒ階", {{"垂木繋ぎ", "入力", {{1820, 1365}, {3640, 1365}}}}, true, nullptr, nullptr,
     nullptr, {{2730, 1365}, {2730, 1065}}},
    // A 合掌: two rising beams up the south and the north face to the hip's
    // apex, 登り梁[入力] from (2,730, 0) and from (2,730, 5,460) to
    // (2,730, 2,730), each page as offered; the row picks the south beam's
    // upper end at (2,730, 2,630) and takes the bolt's page as offered.
    {"合掌頂部ボルト 入力", "Ｒ階",
     {{"登り梁", "入力", {{2730, 0}, {2730, 2730}}}, {"登り梁", "入力", {{2730, 5460}, {2730, 2730}}}}, true, nullptr,
     nullptr, nullptr, {{2730, 2630}}},
};

TEST_F(SampleMembers, EveryInputRowPlacesOrSaysWhyAndKeepsNoPointOfABrokenOffTry) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TAnswers answers;
    ASSERT_NO_FATAL_FAILURE(OpenTheWholeSample(window));
    const std::vector<QString> layers = LayersFrom(window, QStringLiteral("２階"));
    auto said = [&] { return SaidWhy(answers); };
    std::map<std::string, std::string> untried;
    int rows = 0, placed = 0, refused = 0;
    for (int i = 0; i < cOpeTypeCount; ++i) {
        const TOperationDescriptor& d = OperationDescriptor(static_cast<TOpeType>(i));
        if (!IsInputRow(d)) continue;
        ++rows;
        const auto [object, caption] = MenuPlaceOf(d);
        const std::string name = Utf8(object + QLatin1Char(' ') + caption);
        SCOPED_TRACE(name);
        QString asks;  // the status line's prompt after the clicks
        const TRowSetUp* setUp = nullptr;
        for (const TRowSetUp& u : kInputRowSetUps)
            if (name == Utf8(ToQString(u.Row))) setUp = &u;
        // The undo position before the row's own clicks: after its set-up.
        int32_t mark = 0;
        auto run = [&](std::vector<TPoint2D>& Clicks, bool Given, bool Finish) {
            if (setUp)
                for (const TSetUpStep& step : setUp->Steps) {
                    std::vector<TPoint2D> given = step.Clicks;
                    QAction* first = RowEntry(window, ToQString(step.Object), ToQString(step.Caption));
                    if (!first || !first->isEnabled()) return false;
                    answers.Chosen = step.Chosen;
                    const bool ran = RunWithPromptClicks(window, answers, first, name + " set-up", given, true, true);
                    answers.Chosen.clear();
                    if (!ran) return false;
                    answers.Said.clear();
                }
            mark = window.Project().Undo().Position();
            if (setUp && !setUp->Clicks.empty() && !Given) {
                Clicks = setUp->Clicks;
                Given = true;
            }
            QAction* entry = RowEntry(window, object, caption);
            if (!entry || !entry->isEnabled()) return false;
            if (setUp && setUp->Edit) answers.Typed = {{setUp->Edit, ToQString(setUp->Text)}};
            const bool ran = RunWithPromptClicks(window, answers, entry, name, Clicks, Given, Finish, &asks, true);
            answers.Typed.clear();
            return ran;
        };
        auto placedNow = [&] { return window.Project().Undo().Position() != mark; };
        // On each layer its entry is enabled on, ２階 first, until it places or says why.
        bool shown = false, places = false, says = false;
        QString on;
        std::vector<TPoint2D> clicks;
        QImage first;
        std::vector<std::string> firstSaid;
        auto tryOn = [&](const QString& Layer) {
            on = Layer;
            clicks.clear();
            answers.Said.clear();
            const bool ran = run(clicks, false, true);
            places = placedNow();
            says = said();
            first = PlanShot(*window.pntBrd);
            firstSaid = answers.Said;
            UndoAll(window);
            return ran;
        };
        QString refusedOn;  // the first layer it said why on
        const std::vector<QString> rowLayers = setUp ? std::vector<QString>{ToQString(setUp->Layer)} : layers;
        for (const QString& layer : rowLayers) {
            ASSERT_TRUE(OnStorey(window, layer));
            QAction* entry = RowEntry(window, object, caption);
            shown = shown || entry;
            // A row greyed until its set-up has entered what it picks is tried after it.
            if (!entry || (!entry->isEnabled() && !setUp)) continue;
            ASSERT_TRUE(tryOn(layer));
            if (places) break;
            if (says && refusedOn.isEmpty()) refusedOn = layer;
        }
        // Refused on every layer: judged where it first said why.
        if (!places && !refusedOn.isEmpty()) {
            ASSERT_TRUE(OnStorey(window, refusedOn));
            ASSERT_TRUE(tryOn(refusedOn));
        }
        if (!shown) {
            untried[name] = "not in the menu";
            continue;
        }
        if (on.isEmpty()) {
            untried[name] = "greyed on every layer of the sample: what it enters on is not there";
            continue;
        }
        if (!places && !says) {
            untried[name] = asks.isEmpty() ? std::string("places nothing and says nothing at the bay's grid points")
                                           : Utf8(QStringLiteral("after the bay's clicks it still asks 「") + asks +
                                                  QStringLiteral("」 on every layer"));
            window.Core().SetModified(false);
            continue;
        }
        places ? ++placed : ++refused;
        if (setUp) {
            EXPECT_EQ(places, setUp->Places) << name;
            if (!setUp->Places) {
                const std::string says = Utf8(ToQString(setUp->Says));
                EXPECT_TRUE(std::any_of(firstSaid.begin(), firstSaid.end(),
                                        [&](const std::string& S) { return S.substr(0, S.find('\n')) == says; }))
                    << name << ::testing::PrintToString(firstSaid);
            }
        }
        if (!places)
            for (const std::string& m : firstSaid)
                if (m.rfind("page ", 0) != 0 && m != "menu" && m.rfind("unexpected ", 0) != 0) {
                    std::printf("refused: %s on %s: %s\n", name.c_str(), Utf8(on).c_str(), m.c_str());
                    break;
                }
        // A try elsewhere broken off before its last click (a row that
        // places at each click has placed there).
        std::vector<TPoint2D> elsewhere;
        for (size_t k = 0; k + 1 < clicks.size(); ++k) elsewhere.push_back({clicks[k].X + 3640, clicks[k].Y + 3640});
        ASSERT_TRUE(run(elsewhere, true, false));
        UndoAll(window);
        answers.Said.clear();
        ASSERT_TRUE(run(clicks, true, true));
        EXPECT_EQ(placedNow(), places)
            << name << " on " << Utf8(on) << ": after a broken-off try the same clicks "
            << (places ? "placed nothing" : "placed something") << ::testing::PrintToString(answers.Said)
            << " first " << ::testing::PrintToString(firstSaid);
        EXPECT_TRUE(PlanShot(*window.pntBrd) == first)
            << name << " on " << Utf8(on) << ": after a broken-off try the same clicks drew another plan";
        UndoAll(window);
        window.Core().SetModified(false);
    }
    ExpectListedAsNotTried(untried, kInputRowsNotTried);
    EXPECT_GT(placed, 0);
    std::printf("input rows: %d, placed: %d, refused with a message: %d, not tried: %zu\n", rows, placed, refused,
                untried.size());
    for (const auto& [name, why] : untried) std::printf("    {\"%s\", \"%s\"},\n", name.c_str(), why.c_str());
}

// The input walk's clicks follow the prompt of the step each answers: the
// status line shows a step's prompt only from the next event after the
// click that reached it, so the walk moves the pointer before each read.
// Three rows whose later steps ask for something else than the next
// corner of the bay, each run once as the walk runs it and taken back:
// 壁[入力] asks 始点, 終点, then 位置を指示, a point 300 mm off the line
// from (0, 0) to (1,820, 0) at its middle: (910, 300); 間柱[入力] asks
// 始点, 終点, then 壁を選択して[入力確定], the wall on that line picked at
// its middle, (910, 0), and confirmed; 野地合板[基準入力] on Ｒ階 asks
// 基準を指示, then 屋根面を指示して、[入力確定], the south face picked
// 300 mm inside the wall on Y 0 at (2,730, 300) and confirmed. The studs
// and the boards are placed; the wall is refused, a wall of the sample
// standing there. Read a step late, each of those clicks went to the next
// corner instead.
TEST_F(SampleMembers, EachClickOfTheInputWalkAnswersItsOwnStepsPrompt) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TAnswers answers;
    ASSERT_NO_FATAL_FAILURE(OpenTheWholeSample(window));
    struct TCase {
        const char* Layer;
        const char* Object;
        const char* Caption;
        std::vector<TPoint2D> Clicks;  // mm
        bool Places;
    };
    const TCase cases[] = {
        {"２階", "壁", "入力", {{0, 0}, {1820, 0}, {910, 300}}, false},
        {"２階", "間柱", "入力", {{0, 0}, {1820, 0}, {910, 0}}, true},
        {"Ｒ階", "野地合板", "基準入力", {{0, 0}, {2730, 300}}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Object) + " " + c.Caption);
        ASSERT_TRUE(OnStorey(window, ToQString(c.Layer)));
        QAction* entry = RowEntry(window, ToQString(c.Object), ToQString(c.Caption));
        ASSERT_TRUE(entry && entry->isEnabled());
        std::vector<TPoint2D> clicks;
        answers.Said.clear();
        const int32_t before = window.Project().Undo().Position();
        ASSERT_TRUE(RunWithPromptClicks(window, answers, entry, c.Object, clicks, false, true, nullptr, true));
        EXPECT_EQ(window.Project().Undo().Position() != before, c.Places) << ::testing::PrintToString(answers.Said);
        EXPECT_EQ(SaidWhy(answers), !c.Places) << ::testing::PrintToString(answers.Said);
        ASSERT_EQ(clicks.size(), c.Clicks.size()) << ::testing::PrintToString(answers.Said);
        for (size_t k = 0; k < clicks.size(); ++k) {
            EXPECT_EQ(clicks[k].X, c.Clicks[k].X) << k;
            EXPECT_EQ(clicks[k].Y, c.Clicks[k].Y) << k;
        }
        UndoAll(window);
    }
    window.Core().SetModified(false);
}

// The roof level's offset copies and apex bolt lie where they are entered,
// through the menu on the sample's Ｒ階: a hip of 4/10 over eave lines
// round X -455 to 5,915 by Y -455 to 5,915, its south face the triangle
// (-455, -455), (5,915, -455), (2,730, 2,730); each member entered between
// points its input snaps to unmoved. The offset pages offer 455 mm (half
// the 910 module). By hand:
// - a rafter from (2,730, 0) to (2,730, 1,365), picked at (2,730, 682) and
//   shown its east side at (3,030, 682): a copy on X 3,185 over the same
//   Y 0 to 1,365 (the new line meets the face's east hip x + y = 5,460 at
//   Y 2,275, past the picked rafter's range); shown the west side, a copy
//   on X 2,275;
// - a rafter tie from (1,820, 1,365) to (3,640, 1,365), picked at (2,730,
//   1,365) and shown the eave side at (2,730, 1,065): a copy on Y 910 over
//   X 1,820 to 3,640 (the face spans X 910 to 4,550 there); the north side,
//   at (2,730, 1,665): on Y 1,820, where the hips close the face to X 1,820
//   to 3,640, so the copy runs hip to hip;
// - a rising beam entered from (2,730, 0) to (2,730, 1,365), seated on the
//   roof-level beam on Y 0 (105 wide): from its inner face, Y 52.5; its
//   upper end picked at (2,730, 1,265), the bolt's page as offered: one
//   apex bolt (joint 62) on that end, 高さ 0, alone (no beam meets it);
//   picked again, the end holds its bolt and nothing more is entered;
// - a 合掌: rising beams from (2,730, 0) and from (2,730, 5,460) to the
//   apex (2,730, 2,730), their tops there 3,185 x 0.4 = 1,274 over the
//   eaves (at the lower ends (455 + 52.5) x 0.4 = 203); the south beam's
//   upper end picked at (2,730, 2,630), 高さ typed 120: a bolt on each
//   upper end under one bolt number, both 120 (the partner's end stands
//   as high as the picked one).
// Each step taken back by 元に戻す leaves the plan as before it.
TEST_F(SampleMembers, TheRoofLevelsOffsetCopiesAndApexBoltLieWhereEntered) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TAnswers answers;
    ASSERT_NO_FATAL_FAILURE(OpenTheWholeSample(window));
    ASSERT_TRUE(OnStorey(window, QStringLiteral("Ｒ階")));
    const BuildingModel& m = window.Core().Building();
    TUndoSnapshots& undo = window.Project().Undo();
    auto enter = [&](const char* Object, const char* Caption, std::vector<TPoint2D> Clicks) {
        QAction* entry = RowEntry(window, ToQString(Object), ToQString(Caption));
        if (!entry || !entry->isEnabled()) return false;
        answers.Said.clear();
        const int32_t before = undo.Position();
        return RunWithPromptClicks(window, answers, entry, Object, Clicks, true, true) && undo.Position() != before;
    };
    auto ends = [](const TPoint2D& A, const TPoint2D& B) {
        // mm, the lower end first
        const bool swap = A.Y > B.Y + 1 || (std::fabs(A.Y - B.Y) <= 1 && A.X > B.X);
        const TPoint2D a = swap ? B : A, b = swap ? A : B;
        return std::vector<double>{std::round(a.X / kMm), std::round(a.Y / kMm), std::round(b.X / kMm),
                                   std::round(b.Y / kMm)};
    };
    auto lastRafter = [&] { return ends(m.Taru[m.Taru.Count()].P1, m.Taru[m.Taru.Count()].P2); };
    auto lastTie = [&] { return ends(m.Rosu[m.Rosu.Count()].P1, m.Rosu[m.Rosu.Count()].P2); };

    ASSERT_TRUE(enter("垂木", "入力", {{2730, 0}, {2730, 1365}})) << ::testing::PrintToString(answers.Said);
    ASSERT_EQ(m.Taru.Count(), 1);
    EXPECT_EQ(lastRafter(), (std::vector<double>{2730, 0, 2730, 1365}));
    struct TCopy {
        TPoint2D Side;
        std::vector<double> Ends;
    };
    for (const TCopy& c : {TCopy{{3030, 682}, {3185, 0, 3185, 1365}}, TCopy{{2430, 682}, {2275, 0, 2275, 1365}}}) {
        SCOPED_TRACE(c.Side.X);
        const int32_t mark = undo.Position();
        ASSERT_TRUE(enter("垂木", "オフセット入力", {{2730, 682}, c.Side})) << ::testing::PrintToString(answers.Said);
        ASSERT_EQ(m.Taru.Count(), 2);
        EXPECT_EQ(lastRafter(), c.Ends);
        window.btnUndo->click();
        ASSERT_TRUE(Settled());
        EXPECT_EQ(undo.Position(), mark);
        EXPECT_EQ(m.Taru.Count(), 1);
    }

    ASSERT_TRUE(enter("垂木繋ぎ", "入力", {{1820, 1365}, {3640, 1365}})) << ::testing::PrintToString(answers.Said);
    ASSERT_EQ(m.Rosu.Count(), 1);
    EXPECT_EQ(lastTie(), (std::vector<double>{1820, 1365, 3640, 1365}));
    for (const TCopy& c : {TCopy{{2730, 1065}, {1820, 910, 3640, 910}}, TCopy{{2730, 1665}, {1820, 1820, 3640, 1820}}}) {
        SCOPED_TRACE(c.Side.Y);
        ASSERT_TRUE(enter("垂木繋ぎ", "オフセット入力", {{2730, 1365}, c.Side})) << ::testing::PrintToString(answers.Said);
        ASSERT_EQ(m.Rosu.Count(), 2);
        EXPECT_EQ(lastTie(), c.Ends);
        window.btnUndo->click();
        ASSERT_TRUE(Settled());
        EXPECT_EQ(m.Rosu.Count(), 1);
    }
    UndoAll(window);

    ASSERT_TRUE(enter("登り梁", "入力", {{2730, 0}, {2730, 1365}})) << ::testing::PrintToString(answers.Said);
    ASSERT_EQ(m.Rosu.Count(), 1);
    const TRosuRec beam = m.Rosu[1];
    const std::vector<double> beamEnds = ends(beam.P1, beam.P2);
    EXPECT_EQ(beamEnds, (std::vector<double>{2730, 53, 2730, 1365}));
    const Byte upper = beam.P2.Y > beam.P1.Y ? 1 : 0;
    ASSERT_TRUE(enter("合掌頂部ボルト", "入力", {{2730, 1265}})) << ::testing::PrintToString(answers.Said);
    ASSERT_EQ(m.Bolts.Count(), 1);
    const TBoltRec bolt = m.Bolts[1];
    const Integer host = bolt.Host, beamId = beam.ID;
    const int code = bolt.Code, side = bolt.Side;
    EXPECT_EQ(code, 62);
    EXPECT_EQ(host, beamId + 3000000);
    EXPECT_EQ(side, int(upper));
    EXPECT_EQ(double(bolt.Params.get(0)), 0);
    EXPECT_FALSE(enter("合掌頂部ボルト", "入力", {{2730, 1265}})) << ::testing::PrintToString(answers.Said);
    EXPECT_EQ(m.Bolts.Count(), 1);
    window.btnUndo->click();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(m.Bolts.Count(), 0);
    EXPECT_EQ(m.Rosu.Count(), 1);
    UndoAll(window);
    for (const TPoint2D foot : {TPoint2D{2730, 0}, TPoint2D{2730, 5460}})
        ASSERT_TRUE(enter("登り梁", "入力", {foot, {2730, 2730}})) << ::testing::PrintToString(answers.Said);
    ASSERT_EQ(m.Rosu.Count(), 2);
    for (int32_t i = 1; i <= 2; ++i) {
        const TRosuRec r = m.Rosu[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(ends(r.P1, r.P2), i == 1 ? (std::vector<double>{2730, 53, 2730, 2730})
                                           : (std::vector<double>{2730, 2730, 2730, 5408}));
        const TPoint2D top = r.P2;
        EXPECT_NEAR(top.Y, 2730 * kMm, 1);
        EXPECT_NEAR(double(r.Z2), 1274 * kMm, 1);
        EXPECT_NEAR(double(r.Z1), 203 * kMm, 1);
    }
    answers.Typed = {{"edtGeneFpEdit", QStringLiteral("120")}};
    ASSERT_TRUE(enter("合掌頂部ボルト", "入力", {{2730, 2630}})) << ::testing::PrintToString(answers.Said);
    answers.Typed.clear();
    ASSERT_EQ(m.Bolts.Count(), 2);
    const Integer pairNo = TBoltRec(m.Bolts[1]).BoltNo;
    for (int32_t i = 1; i <= 2; ++i) {
        const TBoltRec b = m.Bolts[i];
        SCOPED_TRACE(i);
        const Integer no = b.BoltNo, host = b.Host, beamId = TRosuRec(m.Rosu[i]).ID;
        const int code = b.Code, side = b.Side;
        EXPECT_EQ(no, pairNo);
        EXPECT_EQ(code, 62);
        EXPECT_EQ(host, beamId + 3000000);
        EXPECT_EQ(side, 1);
        EXPECT_NEAR(double(b.Params.get(0)), 120 * kMm, 1e-6);
    }
    UndoAll(window);
    window.Core().SetModified(false);
}

}  // namespace

}  // namespace plan_families_test
