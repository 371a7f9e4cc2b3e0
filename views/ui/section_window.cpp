/*
 * Builds the elevation drawing window and ties its Qt widgets to a TSectionWindowModel, which does
 * the drawing and runs the commands. Widget signals and paint box events go down into the model,
 * mostly through Guarded, and the model answers through callbacks such as OnChanged, which makes
 * Sync copy its state back into the widgets. fSyncing is raised during that copy so the signals it
 * causes are not taken for user input. One window at a time is held in gWindow; ShowSectionWindow
 * creates or reuses it, and closing or releasing it empties the pointer.
 */
#include "views/ui/section_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "core/settings/feature_switches.h"
#include "core/paths/program_paths.h"
#include "geometry/ui/button_panel_widget.h"
#include "geometry/ui/paint_box_widget.h"
#include "geometry/vcl_canvas.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ui/qt_canvas.h"
#include "platform/ui/qt_text.h"
#include "views/elevation/section_window_model.h"

namespace {

// A QPointer resets itself when the window is destroyed, so after the user closes it the entry
// points below see null and not a dangling address.
QPointer<TPF30D> gWindow;

// Number of buttons the panel needs: the item count of the longest level anywhere in the menu
// tree, plus one so a go-back button fits beside a full level. With 5 items at the root and 8 in
// the largest submenu the result is 9.
int MenuSlots(const TMenuItem& Root) {
    std::function<int(const TMenuItem&)> longest = [&](const TMenuItem& P) {
        int n = P.Count();
        for (int i = 0; i < P.Count(); ++i) n = std::max(n, longest(*P.Items(i)));
        return n;
    };
    return longest(Root) + 1;
}

QColor GroupColour(Byte Group) {
    switch (Group) {
        case 1: return QColor(128, 0, 128);
        case 2: return QColor(0, 0, 255);
        case 3: return QColor(128, 0, 0);
        case 4: return QColor(0, 128, 0);
        case 5: return QColor(0, 0, 128);
        case 6: return QColor(0, 128, 0);
        default: return QColor(0, 0, 0);
    }
}

// 67 % of the way to grey.
QColor Greyed(const QColor& C) {
    // Integer arithmetic that moves a channel towards 128 from either side: 0 becomes 85, 255
    // becomes 170 and 128 stays. Pure blue (0, 0, 255) therefore turns into (85, 85, 170).
    auto mix = [](int a) { return a + (128 - a) * 67 / 100; };
    return QColor(mix(C.red()), mix(C.green()), mix(C.blue()));
}

// Exceptions never cross the event loop.
template <class F>
void Guarded(F&& Fn) {
    // A caught Exception ends Fn early and is shown in a message box, after which the caller
    // carries on. Statements placed after a Guarded call still run when Fn failed.
    try {
        Fn();
    } catch (const Exception& E) {
        MessageDlg(E.Message(), mtError, {mbOK});
    }
}

}  // namespace

// The order here matters: the canvas needs the paint box, the model keeps working on both, and the
// callbacks and menu setup further down use widgets that BuildControls creates.
TPF30D::TPF30D(QWidget* Parent, BuildingModel& Building, TKeisanMain* Results) : QWidget(Parent, Qt::Window) {
    setObjectName(QStringLiteral("PF30D"));
    // Closing the window destroys it, so the next ShowSectionWindow starts with a new model.
    setAttribute(Qt::WA_DeleteOnClose);
    pntBrd = new TQPaintBoxWidget(this);
    pntBrd->setObjectName(QStringLiteral("pntBrd"));
    pntBrd->SetSize(900, 600);
    fCanvas = std::make_unique<TVCLCanvas>(pntBrd->Canvas(), pntBrd);
    if (TFont* f = fCanvas->GetFont()) f->SetName("ＭＳ 明朝");
    fModel = std::make_unique<TSectionWindowModel>(Building, Results, *pntBrd, *fCanvas);
    RegisterSectionWindowModel(fModel.get());
    BuildControls();

    TSectionWindowModel& m = *fModel;
    m.OnChanged = [this] { Sync(); };
    m.RequestRepaint = [this] { pntBrd->Repaint(); };
    // The zero timer lets the current event handler finish before the posted work runs. Passing
    // this as context drops the call if the window is destroyed first.
    m.ScheduleDrain = [this] {
        QTimer::singleShot(0, this, [this] { Guarded([this] { fModel->DrainPosted(); }); });
    };
    // Deferred because close() runs closeEvent, which calls back into the model; a request made
    // from inside a model method must not re-enter it.
    m.CloseWindow = [this] { QTimer::singleShot(0, this, [this] { close(); }); };
    // Name goes in as the proposed text and is overwritten only on OK; after a cancel it is
    // unchanged and the result is false.
    m.AskRename = [this](std::string& Name) {
        bool ok = false;
        const QString t = QInputDialog::getText(this, QStringLiteral("立面図名称変更"), QStringLiteral("立面図の名称を変更"),
                                                QLineEdit::Normal, ToQString(Name), &ok);
        if (ok) Name = FromQString(t);
        return ok;
    };
    // Mirrors the model's current command in the panel: marks the item, opens the level that holds
    // it and presses 選択 if it is the select operation. Only the low 16 bits of Tag are compared. A
    // null item clears both marks. setChecked does not emit clicked, so SelectButton is not called
    // back from here.
    m.OnSelectMenuItem = [this](TMenuItem* Item) {
        btnPanel->Panel.SetActiveItem(Item);
        if (Item && Item->Parent()) btnPanel->Panel.ShowLevel(Item->Parent());
        btnSelect->setChecked(Item && static_cast<uint16_t>(Item->Tag) == cOpBuzaiSelect);
    };

    // The preview goes on top of the finished drawing, so it must come second; if DrawNow throws,
    // it is skipped.
    pntBrd->OnPaint = [this] {
        Guarded([this] {
            fModel->DrawNow();
            fModel->RedrawPreview();
        });
    };
    // The first argument of CommandDispatch tells the running command what happened: 1 press, 2
    // move, 3 release, and 4 for the 入力確定 button. No coordinates are passed on from here.
    pntBrd->OnMouseDown = [this](TMouseButton, TShiftState Shift, int32_t, int32_t) {
        Guarded([&] { fModel->CommandDispatch(1, Shift); });
    };
    pntBrd->OnMouseMove = [this](TShiftState Shift, int32_t, int32_t) {
        const auto t = fModel->CursorTexts();
        sbrPos[0]->setText(ToQString(t[0]));
        sbrPos[1]->setText(ToQString(t[1]));
        Guarded([&] { fModel->CommandDispatch(2, Shift); });
    };
    pntBrd->OnMouseUp = [this](TMouseButton, TShiftState Shift, int32_t, int32_t) {
        Guarded([&] { fModel->CommandDispatch(3, Shift); });
    };
    pntBrd->OnMouseWheel = [this](TShiftState, int32_t Delta, int32_t X, int32_t Y, bool& Handled) {
        Handled = fModel->MouseWheel(Delta, X, Y);
    };
    pntBrd->OnZoomAll = [this] { fModel->FitPaper(false); };
    // Resize events can arrive before the model has set Created; the fit is skipped until then.
    pntBrd->OnResize = [this] {
        if (fModel->Created) fModel->FitPaper(false);
    };
    // 27 is the Escape key; it acts as a click on the panel's button 0.
    pntBrd->OnKeyUp = [this](uint16_t& Key, TShiftState) {
        if (Key == 27) btnPanel->Panel.ClickButton(0);
    };

    // The command menu.
    fModel->LoadSectionMenu(IncludeTrailingPathDelimiter(gMastDir) + "DMainMenu.dat");
    btnPanel->Panel.PrevCaption = "(戻る)";
    // The count comes from the loaded menu, so the menu file has to be read before this line.
    btnPanel->Panel.SetQBtnCount(MenuSlots(fModel->MainMenu1.Items));
    btnPanel->Panel.SetQBtnMenu(&fModel->MainMenu1);
    btnPanel->Panel.OnMenuChanged = [this](TQBtnPanel*) { ButtonPanelLevelChanged(); };
    // The handler already installed is kept and called first. The replacement then shows only
    // buttons that carry a menu item or go back a level, hiding the spare slots of shorter levels.
    auto sync = btnPanel->Panel.OnButtonsChanged;
    btnPanel->Panel.OnButtonsChanged = [this, sync](TQBtnPanel* Sender) {
        if (sync) sync(Sender);
        for (int i = 0; i < btnPanel->Panel.QBtnCount(); ++i) {
            const TQBtn& b = btnPanel->Panel.GetButton(i);
            btnPanel->ButtonWidget(i)->setVisible(b.MenuItem != nullptr || b.Handler == qhGoPrev);
        }
    };
    btnPanel->Panel.SetLoaded();
    btnPanel->Sync();
    // Called once by hand so that the initial buttons also get their visibility set.
    if (btnPanel->Panel.OnButtonsChanged) btnPanel->Panel.OnButtonsChanged(&btnPanel->Panel);
    // Without a select operation in the loaded menu the 選択 button would have nothing to start, so
    // it is hidden.
    btnSelect->setVisible(fModel->GetOpeTypeMenuAll(cOpBuzaiSelect) != nullptr);
    resize(1400, 900);
}

TPF30D::~TPF30D() {
    // A window released for another one leaves that one registered.
    if (SectionWindowModel() == fModel.get()) RegisterSectionWindowModel(nullptr);
    // The paint box is a child widget, deleted by the QWidget destructor after fModel is already
    // gone. Clearing the handler keeps a late paint from reaching the destroyed model.
    pntBrd->OnPaint = nullptr;
}

// Creates the widgets and layouts first and connects the signals last, so filling the combo boxes
// here does not call the model. pntBrd must already exist, as it is placed in the middle of the
// body row.
void TPF30D::BuildControls() {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(2);
    auto* top = new QHBoxLayout;
    // Takes the button member by reference and fills it in; without a hint the caption doubles as
    // the tooltip.
    auto tool = [this, top](QToolButton*& B, const char* Name, const QString& Text, const QString& Hint = {}) {
        B = new QToolButton(this);
        B->setObjectName(QString::fromLatin1(Name));
        B->setText(Text);
        B->setToolTip(Hint.isEmpty() ? Text : Hint);
        B->setMinimumHeight(26);
        top->addWidget(B);
    };
    cmbTori = new QComboBox(this);
    cmbTori->setObjectName(QStringLiteral("cmbTori"));
    cmbTori->setMinimumWidth(160);
    top->addWidget(cmbTori);
    tool(btnSwichi, "btnSwichi", QStringLiteral("始終点入替"), QStringLiteral("立面図の始点と終点を入れ替えます"));
    tool(btnUpDate, "btnUpDate", QStringLiteral("更新"));
    top->addSpacing(8);
    top->addWidget(new QLabel(QStringLiteral("用紙"), this));
    cmbPaper = new QComboBox(this);
    cmbPaper->setObjectName(QStringLiteral("cmbPaper"));
    // The combo row is used directly as the model's PaperIndex, so entries must stay in
    // SectionPapers order.
    for (const TSectionPaper& p : SectionPapers) cmbPaper->addItem(ToQString(p.Name));
    top->addWidget(cmbPaper);
    top->addWidget(new QLabel(QStringLiteral("縮尺 1/"), this));
    cmbCutSize = new QComboBox(this);
    cmbCutSize->setObjectName(QStringLiteral("cmbCutSize"));
    cmbCutSize->setEditable(true);
    for (const char* s : SectionScaleTexts) cmbCutSize->addItem(ToQString(s));
    // The line edit exists only once the combo is editable. Three characters limit a typed scale
    // to 1/999.
    if (cmbCutSize->lineEdit()) cmbCutSize->lineEdit()->setMaxLength(3);
    top->addWidget(cmbCutSize);
    top->addWidget(new QLabel(QStringLiteral("X"), this));
    edtOffX = new QLineEdit(this);
    edtOffX->setObjectName(QStringLiteral("edtOffX"));
    edtOffX->setFixedWidth(60);
    top->addWidget(edtOffX);
    top->addWidget(new QLabel(QStringLiteral("Y"), this));
    edtOffY = new QLineEdit(this);
    edtOffY->setObjectName(QStringLiteral("edtOffY"));
    edtOffY->setFixedWidth(60);
    top->addWidget(edtOffY);
    tool(btnCenter, "btnCenter", QStringLiteral("中心"), QStringLiteral("図面を中心に移動"));
    top->addSpacing(8);
    cmbName = new QComboBox(this);
    cmbName->setObjectName(QStringLiteral("cmbName"));
    cmbName->setMinimumWidth(140);
    top->addWidget(cmbName);
    tool(btnOtherPatterns, "AdvComboGrid", QStringLiteral("▼他環境"), QStringLiteral("他の作図環境のパターン"));
    top->addSpacing(8);
    tool(btnUndo, "btnUndo", QStringLiteral("元に戻す"));
    tool(btnRedo, "btnRedo", QStringLiteral("やり直し"));
    tool(btnEnter, "btnEnter", QStringLiteral("入力確定"));
    chkEnter = new QCheckBox(QStringLiteral("連続"), this);
    chkEnter->setObjectName(QStringLiteral("chkEnter"));
    chkEnter->setToolTip(QStringLiteral("ダイアログ入力を省略します"));
    top->addWidget(chkEnter);
    tool(btnSelect, "btnSelect", QStringLiteral("選択"), QStringLiteral("オブジェクト選択"));
    btnSelect->setCheckable(true);
    top->addStretch(1);
    v->addLayout(top);

    auto* body = new QHBoxLayout;
    btnPanel = new TQBtnPanelWidget(this);
    btnPanel->setObjectName(QStringLiteral("btnPanel"));
    btnPanel->setFixedWidth(150);
    btnPanel->Panel.SetQBtnWidth(140);
    btnPanel->Panel.SetQBtnHeight(24);
    body->addWidget(btnPanel);
    body->addWidget(pntBrd, 1);
    grdList = new QTableWidget(this);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->setColumnCount(2);
    grdList->horizontalHeader()->hide();
    grdList->verticalHeader()->hide();
    grdList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdList->setSelectionMode(QAbstractItemView::NoSelection);
    grdList->setFixedWidth(170);
    grdList->setColumnWidth(0, 110);
    grdList->setColumnWidth(1, 44);
    // Mouse events over the cells of an item view are delivered to its viewport, so the filter has
    // to sit there and not on the table.
    grdList->viewport()->installEventFilter(this);
    body->addWidget(grdList);
    v->addLayout(body, 1);

    auto* status = new QHBoxLayout;
    for (QLabel*& l : sbrMsg) {
        l = new QLabel(this);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        status->addWidget(l, 2);
    }
    for (QLabel*& l : sbrPos) {
        l = new QLabel(this);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setFixedWidth(130);
        status->addWidget(l);
    }
    v->addLayout(status);

    popgrdList = new QMenu(this);
    const char* entries[] = {"選択要素のみ表示", "選択要素以外を表示", "選択要素のグループのみ表示", "マスター値に戻す"};
    for (int i = 0; i < 4; ++i) {
        QAction* a = popgrdList->addAction(ToQString(entries[i]));
        // The model numbers the entries from 1: the first sends 1, マスター値に戻す sends 4. fPopupRow is
        // read when the entry is chosen, so it gives the row last right-clicked.
        connect(a, &QAction::triggered, this, [this, i] { Guarded([&] { fModel->ListPopup(i + 1, fPopupRow); }); });
    }

    // currentIndexChanged also fires when Sync refills the list, hence the fSyncing test;
    // otherwise a refresh would choose a mark by itself.
    connect(cmbTori, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!fSyncing) Guarded([&] { fModel->MarkChosen(i); });
    });
    connect(btnSwichi, &QToolButton::clicked, this, [this] { Guarded([&] { fModel->SwapMarkEnds(); }); });
    connect(btnUpDate, &QToolButton::clicked, this, [this] {
        Guarded([&] {
            fModel->LoadSettings(true);
            fModel->Redraw();
        });
    });
    connect(cmbPaper, &QComboBox::currentIndexChanged, this, [this] { EditsChanged(); });
    // Fires on every keystroke in the scale box, whereas the two offset fields below report only
    // on Return or when focus leaves them.
    connect(cmbCutSize, &QComboBox::currentTextChanged, this, [this] { EditsChanged(); });
    connect(edtOffX, &QLineEdit::editingFinished, this, [this] { EditsChanged(); });
    connect(edtOffY, &QLineEdit::editingFinished, this, [this] { EditsChanged(); });
    connect(btnCenter, &QToolButton::clicked, this, [this] { Guarded([&] { fModel->CentreDrawing(); }); });
    connect(cmbName, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!fSyncing) Guarded([&] { fModel->ChoosePattern(i); });
    });
    connect(btnOtherPatterns, &QToolButton::clicked, this, [this] { PopupOtherPatterns(); });
    connect(btnUndo, &QToolButton::clicked, this, [this] { Guarded([&] { fModel->UndoClick(); }); });
    connect(btnRedo, &QToolButton::clicked, this, [this] { Guarded([&] { fModel->RedoClick(); }); });
    connect(btnEnter, &QToolButton::clicked, this, [this] { Guarded([&] { fModel->CommandDispatch(4, 0); }); });
    // toggled, unlike clicked, is also emitted by setChecked in Sync, so the flag is needed here.
    connect(chkEnter, &QCheckBox::toggled, this, [this](bool On) {
        if (!fSyncing) fModel->ContinuousChecked = On;
    });
    connect(btnSelect, &QToolButton::clicked, this, [this](bool Down) { Guarded([&] { fModel->SelectButton(Down); }); });
    // cellPressed carries neither button nor modifiers, so both are read from the application
    // state. The middle button is tested before the right one; anything else counts as a normal
    // click.
    connect(grdList, &QTableWidget::cellPressed, this, [this](int Row, int Column) {
        const Qt::KeyboardModifiers k = QApplication::keyboardModifiers();
        TShiftState s = 0;
        if (k & Qt::ShiftModifier) s |= ssShift;
        if (k & Qt::ControlModifier) s |= ssCtrl;
        const Qt::MouseButtons b = QApplication::mouseButtons();
        Guarded([&] {
            if (b & Qt::MiddleButton) fModel->ListMiddleClick();
            else if (b & Qt::RightButton) {
                // popup() returns at once, before an entry is picked, so the row has to be
                // remembered for the menu's handlers.
                fPopupRow = Row;
                popgrdList->popup(QCursor::pos());
            } else {
                fModel->ListClick(Column, Row, s);
            }
        });
    });
}

// Copies all four paper fields whichever one changed, then lets the model work out the result. The
// texts are handed over as typed, with no number check here.
void TPF30D::EditsChanged() {
    if (fSyncing) return;
    fModel->PaperIndex = cmbPaper->currentIndex();
    fModel->ScaleText = FromQString(cmbCutSize->currentText());
    fModel->OffsetXText = FromQString(edtOffX->text());
    fModel->OffsetYText = FromQString(edtOffY->text());
    Guarded([&] { fModel->OffsetsEdited(); });
}

void TPF30D::ButtonPanelLevelChanged() {
    // Opening a group starts its tool item.
    TMenuItem* shown = btnPanel->Panel.CurrentLevel;
    // Starts the first visible, enabled tool item lying directly under the opened level, and
    // leaves the loop at once so that only one command is started. If none qualifies, the running
    // command is left alone.
    for (TMenuItem* item : fModel->SecToolItems)
        if (item->Parent() == shown && item->Visible && item->Enabled) {
            btnPanel->Panel.SetActiveItem(item);
            item->Click();
            return;
        }
}

void TPF30D::PopupOtherPatterns() {
    QMenu menu(this);
    static const char* names[3] = {"一般", "許容応力度計算", "壁量計算"};
    // Env indexes names, so it must lie between 0 and 2.
    for (const auto& col : fModel->FillPatternGrid(fModel->StructMode())) {
        QMenu* sub = menu.addMenu(ToQString(names[col.Env]));
        for (size_t r = 0; r < col.Names.size(); ++r) {
            // Grid rows count from 1, so the third name (r = 2) is sent as row 3. The values are
            // captured by copy because the handlers run after the loop has ended.
            const int env = col.Env, row = static_cast<int>(r) + 1;
            connect(sub->addAction(ToQString(col.Names[r])), &QAction::triggered, this,
                    [this, env, row] { Guarded([&] { fModel->PatternGridClick(row, env); }); });
        }
    }
    // exec() runs its own event loop, in which a scheduled drain may fire. The counter tells the
    // model that a menu is open; it has to be lowered again before the explicit DrainPosted call
    // below.
    fModel->ModalDepth++;
    menu.exec(btnOtherPatterns->mapToGlobal(QPoint(0, btnOtherPatterns->height())));
    fModel->ModalDepth--;
    fModel->DrainPosted();
}

// Rebuilds the element list from the model: column 0 holds the element kind in its group colour,
// column 1 the matching name kind. Hidden kinds are drawn in grey tones.
void TPF30D::FillList() {
    const TSectionWindowModel& m = *fModel;
    grdList->setVisible(m.ListVisible());
    grdList->setRowCount(m.ListRowCount());
    for (int r = 0; r < m.ListRowCount(); ++r) {
        const TSectionElementRow* e = m.EntryOfRow(r);
        if (!e) continue;
        const bool shown = m.ItemShown(e->Kind);
        for (int c = 0; c < 2; ++c) {
            // A negative kind means there is no such entry and gives an empty cell.
            const Integer k = c == 0 ? e->Kind : e->NameKind;
            auto* item = new QTableWidgetItem(k < 0 ? QString() : ToQString(TSectionWindowModel::ListCellText(k)));
            item->setTextAlignment(Qt::AlignCenter);
            QFont f = grdList->font();
            if (c == 0) {
                f.setBold(true);
                item->setForeground(shown ? GroupColour(e->Group) : Greyed(GroupColour(e->Group)));
                item->setBackground(shown ? QColor(200, 215, 235) : QColor(240, 240, 240));
            } else if (k >= 0) {
                // One point smaller than the list font but at least 6, so 9 becomes 8 and 6 stays
                // 6.
                f.setPointSize(std::max(6, f.pointSize() - 1));
                // A name is highlighted only if its element is shown too; its own flag is not
                // enough.
                const bool on = shown && m.ItemShown(k);
                item->setForeground(shown ? QColor(0, 0, 0) : QColor(128, 128, 128));
                item->setBackground(on ? QColor(200, 215, 235) : QColor(240, 240, 240));
            } else {
                item->setBackground(Qt::white);
            }
            item->setFont(f);
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // refills do not pile up.
            grdList->setItem(r, c, item);
        }
        grdList->setRowHeight(r, 20);
    }
}

// Copies the whole model state into the widgets. The early return also stops recursion if the
// model reports a change while a copy is under way.
void TPF30D::Sync() {
    if (fSyncing) return;
    fSyncing = true;
    const TSectionWindowModel& m = *fModel;
    setWindowTitle(ToQString(m.Caption));
    // Clearing and refilling moves the current index: the first addItem into an empty combo
    // selects row 0. The model's index is therefore set after the items, and -1 leaves nothing
    // selected.
    cmbTori->clear();
    for (const auto& it : m.MarkItems) cmbTori->addItem(ToQString(it.Name));
    cmbTori->setCurrentIndex(m.MarkItemIndex);
    cmbPaper->setCurrentIndex(m.PaperIndex);
    cmbCutSize->setCurrentText(ToQString(m.ScaleText));
    edtOffX->setText(ToQString(m.OffsetXText));
    edtOffY->setText(ToQString(m.OffsetYText));
    cmbName->clear();
    for (int i = 0; i < m.PatternNames.Count(); ++i) cmbName->addItem(ToQString(m.PatternNames[i]));
    cmbName->setCurrentIndex(m.PatternIndex());
    chkEnter->setEnabled(m.ContinuousEnabled);
    chkEnter->setChecked(m.ContinuousChecked);
    btnUndo->setEnabled(m.CanUndo);
    btnRedo->setEnabled(m.CanRedo);
    sbrMsg[0]->setText(ToQString(m.StatusPanels[0]));
    sbrMsg[1]->setText(ToQString(m.StatusPanels[1]));
    FillList();
    fSyncing = false;
}

// Tells the model when the window gains or loses activation; other change events get only the base
// class handling.
void TPF30D::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    if (Event->type() != QEvent::ActivationChange) return;
    Guarded([&] {
        if (isActiveWindow()) fModel->Activated();
        else fModel->Deactivated();
    });
}

// Ends the running command before deactivating the model. The close is accepted even if that fails
// with an Exception, so an error cannot keep the window open.
void TPF30D::closeEvent(QCloseEvent* Event) {
    Guarded([&] {
        fModel->EndOperation();
        fModel->Deactivated();
    });
    Event->accept();
}

// ------------------------------------------------------------------ entry points

TPF30D* SectionWindow() { return gWindow.data(); }

// Opens the window or brings the existing one forward. StructMode is used only when a window is
// created; a reused one keeps its environment. A MarkIndex of -1 keeps the current mark.
void ShowSectionWindow(QWidget* MainWindow, BuildingModel& Building, TKeisanMain* Results, int32_t StructMode,
                       int32_t MarkIndex) {
    // Building and results are compared by address: a window showing other objects cannot be
    // redirected, so it is released and a new one built.
    if (gWindow && (&gWindow->State().Building() != &Building || gWindow->State().Results() != Results))
        ReleaseSectionWindow();
    if (!gWindow) {
        gWindow = new TPF30D(MainWindow, Building, Results);
        Guarded([&] { gWindow->State().Initialise(StructMode); });
        gWindow->State().StartOperation(false);
    }
    TPF30D* w = gWindow.data();
    if (w->isMinimized()) w->showNormal();
    if (MarkIndex != -1) w->State().SelectMarkByIndex(MarkIndex);
    // Fills the widgets before the window is shown, so it does not appear with empty fields.
    w->Sync();
    w->show();
    w->raise();
    w->activateWindow();
    w->State().Redraw();
}

// hide() does not go through closeEvent, so EndOperation is not called on this path. The object
// itself dies later in the event loop, but gWindow is emptied at once so that a successor can be
// created straight away; both then exist for a moment, which is why the destructor checks whose
// model is registered.
void ReleaseSectionWindow() {
    if (!gWindow) return;
    gWindow->deleteLater();
    gWindow->hide();
    gWindow = nullptr;
}

// Does nothing without an open window; a window created later sets itself up through Initialise.
void ReloadSectionPatterns() {
    if (!gWindow) return;
    Guarded([&] { gWindow->State().ReloadPatterns(); });
}
