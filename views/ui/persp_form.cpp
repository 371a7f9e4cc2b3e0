/*
 * Hosts the perspective view in a Qt window: the state object TPF30P holds scene, navigation,
 * patterns and presets, and the form turns mouse, key, button and list input into calls on it.
 * Those calls mostly run inside Guarded, which reports failures in a message box, and then Sync or
 * SyncPresets copies the state back into the controls. The picture travels separately: the state
 * keeps a bitmap and the paint box copies it on each repaint. The free functions at the end manage
 * a single window held in gWindow, and a new form has to go through Open before it is shown,
 * because showing and activating it do nothing to the scene until the state is Created.
 */
#include "views/ui/persp_form.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QCloseEvent>
#include <QShowEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "geometry/ui/paint_box_widget.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/ui/qt_canvas.h"
#include "platform/ui/qt_text.h"
#include "views/pers/persp_window.h"

namespace {

// A QPointer turns null by itself when the form is destroyed, which happens on every accepted
// close because of WA_DeleteOnClose. Tests of gWindow therefore also cover a window the user has
// closed.
QPointer<TPerspectiveForm> gWindow;

// Runs Fn and turns an Exception into an error box, so that it does not travel up through Qt's
// event loop. The rest of Fn is skipped after a throw, but the caller carries on behind Guarded,
// so the usual Sync still brings the controls in line with whatever state was reached. Exceptions
// of other types pass through.
template <class F>
void Guarded(F&& Fn) {
    try {
        Fn();
    } catch (const Exception& E) {
        MessageDlg(E.Message(), mtError, {mbOK});
    }
}

// Virtual-key codes of the paint box.
constexpr uint16_t cVkShift = 16, cVkSpace = 32, cVkLeft = 37, cVkUp = 38, cVkRight = 39, cVkDown = 40;

}  // namespace

// The order matters: the paint box must exist before the state, which is constructed on it, and
// the state before the handlers that reach it through fState. Showing the scene is left to
// ShowPerspectiveWindow, which calls Open afterwards.
TPerspectiveForm::TPerspectiveForm(QWidget* Parent, BuildingModel& Building) : QWidget(Parent, Qt::Window) {
    setObjectName(QStringLiteral("PF30P"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("投影図"));
    setMinimumSize(300, 250);
    pntBrd = new TQPaintBoxWidget(this);
    pntBrd->setObjectName(QStringLiteral("pntBrd"));
    pntBrd->SetSize(600, 500);
    pntBrd->setFocusPolicy(Qt::StrongFocus);
    fState = std::make_unique<TPF30P>(Building, *pntBrd);
    TPF30P& s = *fState;
    s.ShowMessage = [](const std::string& Text) { MessageDlg(Text, mtError, {mbOK}); };
    s.Confirm = [](const std::string& Text) { return MessageDlg(Text, mtWarning, mbYesNo) == mrYes; };
    // Held in a replaceable function so that the name can come from somewhere other than this
    // dialog. On cancel it returns false and leaves Name as it was.
    AskPresetName = [this](std::string& Name) {
        bool ok = false;
        const QString t = QInputDialog::getText(this, QStringLiteral("視点と部材種類を登録します"),
                                                QStringLiteral("名称を入力してください"), QLineEdit::Normal,
                                                ToQString(Name), &ok);
        if (ok) Name = FromQString(t);
        return ok;
    };
    // Installed before BuildControls has made the progress bar, hence the null check. The maximum
    // is kept at 1 or more because Qt shows a bar whose minimum and maximum are both 0 as a moving
    // busy indicator; a Max of 0 thus becomes the range 0 to 1.
    s.R.OnProgress = [this](int Position, int Max) {
        if (!pbrCnt) return;
        pbrCnt->setMaximum(std::max(Max, 1));
        pbrCnt->setValue(Position);
    };
    BuildControls();

    // The paint box shows the state's picture; a repaint only copies it.
    pntBrd->NoEraseOnPaint = true;
    pntBrd->OnPaint = [this] {
        if (TCanvas* c = pntBrd->Canvas()) c->Draw(0, 0, fState->Bitmap());
    };
    // The state gets the new size of the paint box and also the width of the whole form, the same
    // measure that ShowPerspectiveWindow stores in FormWidth before Open.
    pntBrd->OnResize = [this] {
        Guarded([this] { fState->Resize(pntBrd->Width(), pntBrd->Height(), width()); });
    };
    // A press counts as left or right just when the other button is not held. With the right
    // button down, a left press gives left = false and right = false, so the state is told of a
    // press that belongs to neither.
    pntBrd->OnMouseDown = [this](TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
        const bool left = Button == mbLeft && !(Shift & ssRight), right = Button == mbRight && !(Shift & ssLeft);
        Guarded([&] { fState->MouseDown(left, right, X, Y); });
    };
    pntBrd->OnMouseMove = [this](TShiftState Shift, int32_t X, int32_t Y) {
        Guarded([&] { fState->MouseMove(X, Y, (Shift & ssCtrl) != 0); });
    };
    // A Walk drag ends with the left button and a Rise drag with the right one. Releasing the
    // other button in the middle of a drag is ignored, so the drag goes on.
    pntBrd->OnMouseUp = [this](TMouseButton Button, TShiftState, int32_t, int32_t) {
        const TPerspDrag d = fState->Nav.Drag();
        if ((d == TPerspDrag::Walk && Button == mbLeft) || (d == TPerspDrag::Rise && Button == mbRight)) {
            Guarded([&] { fState->MouseUp(); });
            SyncPresets();
        }
    };
    // Arrows and Space go to the state as TPerspKey values, followed by the short preset refresh.
    // Shift takes its own path with a full Sync, because it can change what the mouse mode buttons
    // must show. Other keys return before anything is touched.
    pntBrd->OnKeyDown = [this](uint16_t& Key, TShiftState) {
        TPerspKey k = TPerspKey::Other;
        switch (Key) {
            case cVkLeft: k = TPerspKey::Left; break;
            case cVkRight: k = TPerspKey::Right; break;
            case cVkUp: k = TPerspKey::Up; break;
            case cVkDown: k = TPerspKey::Down; break;
            case cVkSpace: k = TPerspKey::Space; break;
            case cVkShift:
                fState->ShiftChanged(true);
                Sync();
                return;
            default: return;
        }
        Guarded([&] { fState->KeyDown(k); });
        SyncPresets();
    };
    // Counterpart of the Shift case in OnKeyDown; releases of other keys need no action.
    pntBrd->OnKeyUp = [this](uint16_t& Key, TShiftState) {
        if (Key != cVkShift) return;
        fState->ShiftChanged(false);
        Sync();
    };
    resize(761, 609);
}

// The members, fState among them, are destroyed before the QWidget base deletes its child widgets.
// The paint box thus outlives the state for a moment, and its paint and resize handlers are
// cleared so that neither can reach the state that is gone.
TPerspectiveForm::~TPerspectiveForm() {
    pntBrd->OnPaint = nullptr;
    pntBrd->OnResize = nullptr;
}

// Creates the controls from top to bottom and connects them to the state. It runs once, from the
// constructor, when fState already exists. The signals of the mode buttons and the pattern box are
// connected near the end, after their initial setup.
void TPerspectiveForm::BuildControls() {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(2, 2, 2, 2);
    // Makes a button, stores it in B and adds it to L. Without a hint the caption doubles as the
    // tool tip. The button takes no focus, so a click leaves the keyboard with the paint box,
    // where the arrow keys, Space and Shift are handled.
    auto tool = [this](QLayout* L, QToolButton*& B, const QString& Name, const QString& Text,
                       const QString& Hint = {}) {
        B = new QToolButton(this);
        B->setObjectName(Name);
        B->setText(Text);
        B->setToolTip(Hint.isEmpty() ? Text : Hint);
        B->setMinimumHeight(26);
        B->setFocusPolicy(Qt::NoFocus);
        L->addWidget(B);
        return B;
    };
    const QString modeNames[4] = {QStringLiteral("全線"), QStringLiteral("線消"), QStringLiteral("面消"),
                                  QStringLiteral("面切")};
    const QString modeHints[4] = {QStringLiteral("全線表示"), QStringLiteral("稜線表示"), QStringLiteral("面表示"),
                                  QStringLiteral("面切")};
    for (int i = 0; i < 4; ++i) {
        tool(top, btnL[size_t(i)], QStringLiteral("btnL%1").arg(i + 1), modeNames[i], modeHints[i]);
        btnL[size_t(i)]->setCheckable(true);
        // Qt keeps one button checked among the auto-exclusive ones of a parent. The walk and
        // select buttons below are checkable without this flag, so they stay out of the group and
        // get their state from Sync.
        btnL[size_t(i)]->setAutoExclusive(true);
    }
    btnL[0]->setChecked(true);
    top->addSpacing(6);
    tool(top, btnWalk, QStringLiteral("btnWalk"), QStringLiteral("移動"));
    tool(top, btnSel, QStringLiteral("btnSel"), QStringLiteral("選択"));
    btnWalk->setCheckable(true);
    btnSel->setCheckable(true);
    btnWalk->setChecked(true);
    top->addSpacing(4);
    cmbName = new QComboBox(this);
    cmbName->setObjectName(QStringLiteral("cmbName"));
    cmbName->setFixedWidth(149);
    cmbName->setMaxVisibleItems(30);
    cmbName->setFocusPolicy(Qt::NoFocus);
    top->addWidget(cmbName);
    tool(top, btnOtherPatterns, QStringLiteral("AdvComboGrid"), QStringLiteral("▼他環境"),
         QStringLiteral("他の作図環境のパターン"));
    top->addSpacing(6);
    cmbName1 = new QComboBox(this);
    cmbName1->setObjectName(QStringLiteral("cmbName1"));
    cmbName1->setFixedWidth(149);
    cmbName1->setMaxVisibleItems(30);
    cmbName1->setFocusPolicy(Qt::NoFocus);
    cmbName1->setToolTip(QStringLiteral("登録した視点と部材種類"));
    top->addWidget(cmbName1);
    tool(top, btnSave, QStringLiteral("btnSave"), QStringLiteral("登録..."), QStringLiteral("視点と部材種類を登録"));
    tool(top, btnDel, QStringLiteral("btnDel"), QStringLiteral("削除"), QStringLiteral("選んだ設定を削除"));
    top->addStretch(1);
    v->addLayout(top);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(pntBrd, 1);
    auto* right = new QVBoxLayout;
    right->setSpacing(1);
    right->setContentsMargins(1, 1, 1, 1);
    auto* rightBox = new QWidget(this);
    rightBox->setFixedWidth(64);
    rightBox->setLayout(right);
    QToolButton* b = nullptr;
    // Adds a button over the full width of the column. The variable b is reused for the next
    // button, so the connection is made at once, and Action is captured by value because this
    // local lambda is gone by the time of a click.
    auto full = [&](const char* Name, const QString& Text, auto Action) {
        tool(right, b, QString::fromLatin1(Name), Text);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(b, &QToolButton::clicked, this, [this, Action] {
            Guarded([&] { Action(*fState); });
            SyncPresets();
        });
    };
    // Puts two half-width buttons in one row. After the loop b points to the second button, so the
    // first is fetched back from position 0 of the row before both are connected.
    auto pair = [&](const char* N1, const QString& T1, auto A1, const char* N2, const QString& T2, auto A2) {
        auto* row = new QHBoxLayout;
        row->setSpacing(1);
        for (int k = 0; k < 2; ++k) {
            tool(row, b, QString::fromLatin1(k ? N2 : N1), k ? T2 : T1);
            b->setFixedWidth(30);
            QFont small = b->font();
            small.setPointSizeF(small.pointSizeF() * 0.75);
            b->setFont(small);
        }
        right->addLayout(row);
        QToolButton* first = qobject_cast<QToolButton*>(row->itemAt(0)->widget());
        connect(first, &QToolButton::clicked, this, [this, A1] {
            Guarded([&] { A1(*fState); });
            SyncPresets();
        });
        connect(b, &QToolButton::clicked, this, [this, A2] {
            Guarded([&] { A2(*fState); });
            SyncPresets();
        });
    };
    // Wraps a navigation step so that the picture is redrawn after it. Fn changes the view alone;
    // without the Redraw the paint box would go on copying the old bitmap. The scene is not
    // rebuilt here, unlike after a change of pattern.
    auto moved = [](auto Fn) {
        return [Fn](TPF30P& S) {
            Fn(S);
            S.Redraw();
        };
    };
    full("SpeedButton20", QStringLiteral("初期画面"), [](TPF30P& S) { S.InitialScreen(); });
    pair("btnZin", QStringLiteral("＋"), moved([](TPF30P& S) { S.Nav.Zoom(true); }), "btnZout", QStringLiteral("－"),
         moved([](TPF30P& S) { S.Nav.Zoom(false); }));
    // Found by object name, so this must come after pair has created both buttons. It replaces the
    // tool tips that repeat the plus and minus signs.
    findChild<QToolButton*>(QStringLiteral("btnZin"))->setToolTip(QStringLiteral("拡大"));
    findChild<QToolButton*>(QStringLiteral("btnZout"))->setToolTip(QStringLiteral("縮小"));
    pair("SpeedButton1", QStringLiteral("< 90ﾟ"), moved([](TPF30P& S) { S.Nav.Turn(-90); }), "SpeedButton2",
         QStringLiteral("90ﾟ >"), moved([](TPF30P& S) { S.Nav.Turn(90); }));
    pair("SpeedButton3", QStringLiteral("< 45ﾟ"), moved([](TPF30P& S) { S.Nav.Turn(-45); }), "SpeedButton4",
         QStringLiteral("45ﾟ >"), moved([](TPF30P& S) { S.Nav.Turn(45); }));
    pair("SpeedButton5", QStringLiteral("< 15ﾟ"), moved([](TPF30P& S) { S.Nav.Turn(-15); }), "SpeedButton6",
         QStringLiteral("15ﾟ >"), moved([](TPF30P& S) { S.Nav.Turn(15); }));
    full("SpeedButton8", QStringLiteral("前に移動"), moved([](TPF30P& S) { S.Nav.Move(1000); }));
    full("SpeedButton10", QStringLiteral("後に移動"), moved([](TPF30P& S) { S.Nav.Move(-1000); }));
    full("SpeedButton7", QStringLiteral("上に移動"), moved([](TPF30P& S) { S.Nav.Lift(300); }));
    full("SpeedButton9", QStringLiteral("下に移動"), moved([](TPF30P& S) { S.Nav.Lift(-300); }));
    full("SpeedButton16", QStringLiteral("上から見る"), moved([](TPF30P& S) { S.Nav.EyeUp(300); }));
    full("SpeedButton17", QStringLiteral("下から見る"), moved([](TPF30P& S) { S.Nav.EyeUp(-300); }));
    full("SpeedButton18", QStringLiteral("上を見る"), moved([](TPF30P& S) { S.Nav.TargetUp(300); }));
    full("SpeedButton19", QStringLiteral("下を見る"), moved([](TPF30P& S) { S.Nav.TargetUp(-300); }));
    right->addStretch(1);
    const QString floors[5] = {QStringLiteral("１　階"), QStringLiteral("２　階"), QStringLiteral("３　階"),
                               QStringLiteral("４　階"), QStringLiteral("５　階")};
    // Counts down so that the highest floor stands at the top. Floors are numbered from 1 but the
    // array from 0: floor 5 is btnFlr[4] and floor 1 is btnFlr[0]. The button's own number f goes
    // to ToggleFloor.
    for (int f = 5; f >= 1; --f) {
        QToolButton*& fb = btnFlr[size_t(f) - 1];
        tool(right, fb, QStringLiteral("btnFlr%1").arg(f), floors[f - 1]);
        fb->setCheckable(true);
        fb->setChecked(true);
        fb->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(fb, &QToolButton::clicked, this, [this, f] {
            Guarded([&] { fState->ToggleFloor(f); });
            Sync();
        });
    }
    body->addWidget(rightBox);

    grdList = new QTableWidget(this);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->setColumnCount(1);
    grdList->horizontalHeader()->hide();
    grdList->verticalHeader()->hide();
    grdList->verticalHeader()->setDefaultSectionSize(16);
    grdList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The table's own selection is off because Sync colours the rows from the pattern state, and
    // clicks reach that state through ListPressed.
    grdList->setSelectionMode(QAbstractItemView::NoSelection);
    grdList->setFocusPolicy(Qt::NoFocus);
    grdList->setFixedWidth(90);
    grdList->setColumnWidth(0, 72);
    grdList->setShowGrid(false);
    body->addWidget(grdList);
    v->addLayout(body, 1);

    auto* status = new QHBoxLayout;
    status->setContentsMargins(0, 0, 0, 0);
    pbrCnt = new QProgressBar(this);
    pbrCnt->setObjectName(QStringLiteral("pbrCnt"));
    pbrCnt->setFixedSize(200, 18);
    pbrCnt->setTextVisible(false);
    status->addWidget(pbrCnt);
    sbtMsg = new QLabel(this);
    sbtMsg->setObjectName(QStringLiteral("sbtMsg"));
    sbtMsg->setFrameShape(QFrame::Panel);
    sbtMsg->setFrameShadow(QFrame::Sunken);
    status->addWidget(sbtMsg, 1);
    v->addLayout(status);

    // One menu serves all rows: ListPressed stores the row in fPopupRow before it opens the menu.
    // The commands are numbered from 1, so the first entry, i = 0, calls PopupCommand with 1 and
    // the last with 4.
    popgrdList = new QMenu(this);
    const char* entries[] = {"選択要素のみ表示", "選択要素以外を表示", "選択要素のグループのみ表示", "マスター値に戻す"};
    for (int i = 0; i < 4; ++i)
        connect(popgrdList->addAction(ToQString(entries[i])), &QAction::triggered, this, [this, i] {
            Guarded([&] {
                fState->Patterns.PopupCommand(i + 1, fPopupRow);
                fState->RebuildScene();
            });
            Sync();
        });

    const TPerspMode modes[4] = {TPerspMode::Wireframe, TPerspMode::HiddenLines, TPerspMode::DepthSorted,
                                 TPerspMode::SplitFaces};
    for (int i = 0; i < 4; ++i)
        connect(btnL[size_t(i)], &QToolButton::clicked, this,
                [this, m = modes[i]] { Guarded([&] { fState->SetMode(m); }); });
    // A click on a checkable button flips it, even when it was already down. Sync then sets both
    // buttons from WalkDown, so exactly one of the two is shown pressed.
    connect(btnWalk, &QToolButton::clicked, this, [this] {
        fState->ChooseMouseMode(true);
        Sync();
    });
    connect(btnSel, &QToolButton::clicked, this, [this] {
        fState->ChooseMouseMode(false);
        Sync();
    });
    // This signal also fires when the program fills the box or sets its index. The fSyncing test
    // stops Sync from selecting a pattern and rebuilding the scene through its own refill.
    connect(cmbName, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (fSyncing) return;
        Guarded([&] {
            fState->Patterns.SelectPattern(i);
            fState->RebuildScene();
        });
        Sync();
    });
    connect(btnOtherPatterns, &QToolButton::clicked, this, [this] { PopupOtherPatterns(); });
    // Unlike currentIndexChanged, activated comes from the user's choice alone, and also when the
    // same entry is picked again, so a preset can be applied anew after the view has moved.
    connect(cmbName1, &QComboBox::activated, this, [this](int i) {
        Guarded([&] { fState->ChoosePreset(i); });
        Sync();
    });
    connect(btnSave, &QToolButton::clicked, this, [this] { SavePresetClicked(); });
    connect(btnDel, &QToolButton::clicked, this, [this] { DeletePresetClicked(); });
    connect(grdList, &QTableWidget::cellPressed, this, [this](int Row, int) { ListPressed(Row); });
}

// Handles a press on a row of the kind list; rows without a kind, marked by a negative number, are
// ignored. The right button opens the menu, and other presses change the selection with Shift and
// Ctrl passed on, then rebuild the scene.
void TPerspectiveForm::ListPressed(int Row) {
    TPF30P& s = *fState;
    if (s.Patterns.KindOfRow(Row) < 0) return;
    if (QApplication::mouseButtons() & Qt::RightButton) {
        // The menu opened by popup returns at once and its command runs later, so the row has to
        // be remembered in a member.
        fPopupRow = Row;
        popgrdList->popup(QCursor::pos());
        return;
    }
    const Qt::KeyboardModifiers k = QApplication::keyboardModifiers();
    Guarded([&] {
        s.Patterns.ClickRow(Row, (k & Qt::ShiftModifier) != 0, (k & Qt::ControlModifier) != 0);
        s.RebuildScene();
    });
    Sync();
}

// Offers the patterns of the other environments in submenus. Disabled environments and the current
// one, StructMode, are left out, and if none remains no menu is opened. The menu can live on the
// stack because exec waits until it closes; the environment and pattern numbers are copied into
// each action.
void TPerspectiveForm::PopupOtherPatterns() {
    TPF30P& s = *fState;
    QMenu menu(this);
    for (int env = 0; env < cPerspEnvCount; ++env) {
        if (!s.Patterns.EnvEnabled[size_t(env)] || env == s.Patterns.StructMode) continue;
        QMenu* sub = menu.addMenu(ToQString(PerspEnvironmentName(env)));
        TStringList names;
        s.Patterns.EnvPatterns[size_t(env)].FillNames(names);
        for (int r = 0; r < names.Count(); ++r)
            connect(sub->addAction(ToQString(names.Strings(r))), &QAction::triggered, this, [this, env, r] {
                Guarded([&] {
                    fState->Patterns.ChooseOtherPattern(env, r);
                    fState->RebuildScene();
                });
                Sync();
            });
    }
    if (menu.isEmpty()) return;
    menu.exec(btnOtherPatterns->mapToGlobal(QPoint(0, btnOtherPatterns->height())));
}

// Copies the state into the controls, which never serve as the source themselves. It is called
// after changes that can affect more than the presets. fSyncing stays set during the refill so
// that the pattern box's signal is ignored.
void TPerspectiveForm::Sync() {
    fSyncing = true;
    TPF30P& s = *fState;
    cmbName->clear();
    for (int i = 0; i < s.Patterns.PatternNames.Count(); ++i) cmbName->addItem(ToQString(s.Patterns.PatternNames.Strings(i)));
    cmbName->setCurrentIndex(s.Patterns.PatternIndex);
    btnWalk->setChecked(s.WalkDown);
    btnSel->setChecked(!s.WalkDown);
    for (int f = 1; f <= 5; ++f) btnFlr[size_t(f) - 1]->setChecked(s.Nav.FloorShown[size_t(f) - 1]);
    const int rows = s.Patterns.RowCount;
    // With no rows the list disappears and the paint box, which has the stretch in that layout,
    // takes over its width.
    grdList->setVisible(rows > 0);
    grdList->setRowCount(rows);
    QFont bold = grdList->font();
    bold.setBold(true);
    for (int r = 0; r < rows; ++r) {
        const int kind = s.Patterns.KindOfRow(r);
        // The table takes ownership of the item in setItem and deletes the one it replaces, so
        // fresh items on every Sync do not pile up.
        auto* item = new QTableWidgetItem(ToQString(TPerspPatterns::KindCaption(kind)));
        item->setTextAlignment(Qt::AlignCenter);
        item->setFont(bold);
        item->setForeground(ToQColor(s.Patterns.RowTextColor(r)));
        // A shown kind looks pressed, a hidden one raised.
        item->setBackground(s.Patterns.IsShown(kind) ? QColor(200, 200, 200) : QColor(240, 240, 240));
        grdList->setItem(r, 0, item);
    }
    sbtMsg->setText(QStringLiteral("面 %1").arg(qulonglong(s.R.Scene.Faces.size())));
    SyncPresets();
    fSyncing = false;
}

// The smaller part of Sync, used alone after moves of the view, which leave the pattern box, the
// floors and the kind list as they are. It refills the preset box, restores the index and asks the
// state whether deleting is possible. Signals of the box stay blocked until the function returns.
void TPerspectiveForm::SyncPresets() {
    const TPerspPresets& p = fState->Presets;
    const QSignalBlocker block(cmbName1);
    cmbName1->clear();
    for (int i = 0; i < p.ItemCount(); ++i) cmbName1->addItem(ToQString(p.ItemText(i)));
    cmbName1->setCurrentIndex(p.ItemIndex);
    btnDel->setEnabled(fState->CanDeletePreset());
}

// The state proposes a name and the dialog may change it. A cancelled dialog, or an AskPresetName
// that is not set, ends here without saving.
void TPerspectiveForm::SavePresetClicked() {
    std::string name = fState->PresetNameOffered();
    if (!AskPresetName || !AskPresetName(name)) return;
    Guarded([&] { fState->SavePreset(name); });
    Sync();
}

void TPerspectiveForm::DeletePresetClicked() {
    Guarded([&] { fState->DeletePreset(); });
    Sync();
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored, and do not reread the presets. A show by the program does, provided the state is
// Created.
void TPerspectiveForm::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    if (Event->spontaneous() || !fState->Created) return;
    Guarded([&] { fState->ReadPresets(); });
    Sync();
}

// The presets are written here while the state still exists, since an accepted close leads to the
// form's deletion. An empty list is not written.
void TPerspectiveForm::closeEvent(QCloseEvent* Event) {
    if (fState->Presets.ItemCount() > 0) Guarded([&] { fState->WritePresets(); });
    QWidget::closeEvent(Event);
}

// Sync runs even if RebuildScene fails, because Guarded has already dealt with the exception.
void TPerspectiveForm::Rebuild() {
    Guarded([this] { fState->RebuildScene(); });
    Sync();
}

// Rebuilds on each activation of the window, except before the state is Created or while it is
// Busy; the second test keeps a rebuild from starting inside work that is still running.
bool TPerspectiveForm::event(QEvent* Event) {
    // Plan edits show when the user comes back to the window.
    if (Event->type() == QEvent::WindowActivate && fState->Created && !fState->Busy) Rebuild();
    return QWidget::event(Event);
}

// ------------------------------------------------------------------ entry points

TPerspectiveForm* PerspectiveWindow() { return gWindow.data(); }

// Shows the window for Building, creating it if needed. A window on another building is released
// first, which clears gWindow and so leads into the creation branch. StructMode is used on
// creation; an open window on the same building keeps its state and is just brought to the front.
void ShowPerspectiveWindow(QWidget* MainWindow, BuildingModel& Building, int32_t StructMode) {
    if (gWindow && &gWindow->State().Building() != &Building) ReleasePerspectiveWindow();
    if (!gWindow) {
        gWindow = new TPerspectiveForm(MainWindow, Building);
        TPF30P& s = gWindow->State();
        gWindow->setWindowTitle(ToQString(TPF30P::Caption()));
        // Set before Open, so that the state knows the form's width while it opens; the first
        // resize may come later, when the window is shown.
        s.FormWidth = gWindow->width();
        Guarded([&] { s.Open(StructMode); });
        gWindow->Sync();
    }
    TPerspectiveForm* w = gWindow.data();
    if (w->isMinimized()) w->showNormal();
    w->show();
    w->raise();
    w->activateWindow();
}

void ReleasePerspectiveWindow() {
    if (!gWindow) return;
    // Released with the project: no close event, so the presets go now.
    if (gWindow->State().Presets.ItemCount() > 0) Guarded([&] { gWindow->State().WritePresets(); });
    gWindow->hide();
    gWindow->deleteLater();
    // deleteLater destroys the form once control is back in the event loop, so the pointer is
    // cleared by hand. A call of ShowPerspectiveWindow right after this one then makes a new form
    // instead of reviving the old one.
    gWindow = nullptr;
}

// Does nothing without an open window. Otherwise the patterns are reloaded in the state first and
// Sync then refills the pattern box and the kind list from them.
void ReloadPerspectivePatterns() {
    if (!gWindow) return;
    Guarded([&] { gWindow->State().ReloadPatterns(); });
    gWindow->Sync();
}
