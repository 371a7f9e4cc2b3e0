#pragma once

// The plan of the program's window driven as a designer drives it: the
// storey box, the menu, clicks on the plan, 入力確定 and Escape, and the
// picture the plan shows. Message boxes are accepted and their texts kept;
// the room page, when shown or when a command starts, is given the room
// kind RoomKind, and answered OK when it waits for it; the report is closed
// as soon as it is shown.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QMessageBox>
#include <QTimer>

#include <string>
#include <utility>
#include <vector>

#include "core/operations/operation_codes.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/accepting_user.h"
#include "tests/support/plan_click.h"
#include "tests/support/settled.h"
#include "tests/support/when_shown.h"
#include "tests/support/window_menu.h"

class TPlanSteps {
public:
    explicit TPlanSteps(TPF900& Window)
        : W(Window), fWatch([this](QWidget* Shown) {
              if (Shown->objectName() == QLatin1String("PF301")) {
                  GiveRoomKind(Shown);
                  // A change's page waits for its OK.
                  if (Shown->isModal()) ClickNamed(Shown, "btnOk");
                  return true;
              }
              if (NoteAndAcceptBox(Shown, Said)) return true;
              if (auto* d = qobject_cast<QDialog*>(Shown); d && Shown->objectName() == QLatin1String("FKOZ10")) {
                  QTimer::singleShot(0, d, &QDialog::reject);
                  return true;
              }
              return false;
          }) {}

    TPF900& W;
    QString RoomKind = QStringLiteral("吹抜け");
    std::vector<std::string> Said;

    // On the plan of Level with every item shown, the plan's rectangle
    // X0..X1 by Y0..Y1 (mm) in view.
    bool Shown(int Level, double X0, double Y0, double X1, double Y1) {
        if (!Storey(Level)) return false;
        W.cmbName->setCurrentIndex(W.cmbName->findText(QStringLiteral("全表示")));
        W.pntBrd->ZoomToWorldRect(false, X0 * 100, Y0 * 100, X1 * 100, Y1 * 100);
        return Settled();
    }
    // The plan of Level (1 the first storey, the storeys + 1 the roof's)
    // chosen in the storey box by the name it reads there ("３階", "Ｒ階");
    // false when the box has no such line or it is not the plan shown then.
    bool Storey(int Level) {
        const QString name = Level == Levels() ? QStringLiteral("Ｒ階")
                                               : QString(QChar(0xFF10 + Level)) + QStringLiteral("階");
        const int at = W.cmbLayer->findText(name);
        if (at < 0) return false;
        W.cmbLayer->setCurrentIndex(at);
        return Settled() && W.Core().CurrentFloor() == Level;
    }
    int Levels() const { return W.cmbLayer->count(); }
    QImage Drawn() {
        W.pntBrd->Repaint();
        QApplication::processEvents();
        return W.pntBrd->grab().toImage();
    }
    bool Entry(const QString& Object, const QString& Caption) {
        QAction* a = EntryOf(W.menuBar()->actions(), Object, Caption);
        if (!a || !a->isEnabled()) return false;
        a->trigger();
        if (!Settled()) return false;
        // The page already beside the plan takes the kind as well.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("PF301") && w->isVisible()) GiveRoomKind(w);
        return Settled();
    }
    void Click(double X, double Y) {
        ClickPlanAt(W, X * 100, Y * 100);
        Settled();
    }
    // 部屋 → 凸形: its corners, closed on the first, then the label point
    // inside.
    void Room(std::vector<std::pair<double, double>> Corners, std::pair<double, double> Label) {
        ASSERT_TRUE(Entry(QStringLiteral("部屋"), QStringLiteral("凸形")));
        W.btnEnter->click();
        Settled();
        Corners.push_back(Corners.front());
        for (const auto& [x, y] : Corners) Click(x, y);
        Click(Label.first, Label.second);
        PressEscape(W);
        PressEscape(W);
    }
    // Object → Caption (削除, 変更) of what lies under the point, then
    // 入力確定 when Confirm (a change's page confirms it with its OK).
    void OnPoint(const QString& Object, const QString& Caption, double X, double Y, bool Confirm = true) {
        ASSERT_TRUE(Entry(Object, Caption));
        Click(X, Y);
        if (Confirm) W.btnEnter->click();
        Settled();
        PressEscape(W);
        PressEscape(W);
    }
    // 構造計算[計算], the run's questions answered いいえ.
    void Calculate() {
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrNo);
        W.SubMenu().Click(cOpKeisanGo);
        ASSERT_TRUE(Settled());
        ScriptedDialogs().SetDefaultAnswer(mrNone);
        ASSERT_NE(W.Core().Results().Calculated, 0) << PathToUtf8(ScriptedDialogs().LastText());
    }

private:
    void GiveRoomKind(QWidget* Page) const {
        if (auto* c = Page->findChild<QComboBox*>(QStringLiteral("cmbRoomInp_dtype")))
            c->setCurrentIndex(c->findText(RoomKind));
    }

    TWhenShown fWatch;
};
