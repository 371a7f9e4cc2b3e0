/*
 * Puts two small tool windows beside a command panel: one fills seven combos from a model and
 * registers a standard size, the other inserts a stored text line into a line edit. The two
 * install functions give the panel closures that create, place, move and close these windows. The
 * closures share one QPointer per dialog, which reads null once a closed window has deleted
 * itself. Constructors set and destructors clear a global open flag per dialog class, and the
 * close and move closures test both flag and pointer.
 */
#include "dialogs/ui/side_master_dialogs.h"

#include <QComboBox>
#include <memory>
#include <QFormLayout>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "core/masters/master_catalogue.h"
#include "dialogs/ui/master_sub_dialogs.h"
#include "editor/panel/parameter_panel.h"
#include "roof/panel/roof_option_panel.h"
#include "platform/ui/qt_canvas.h"
#include "platform/ui/qt_text.h"
#include "core/masters/master_columns.h"

namespace {

QString Q(std::string_view text) { return ToQString(text); }

// CustomizeWindowHint drops the default title bar buttons, so the window shows a bare title and is
// closed through the panel's closures.
constexpr Qt::WindowFlags kDocked = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// A colour line: a swatch of the colour master row, then its name.
class TSwatchDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The row's colour code comes from UserRole, where TMF002::Show stored it. The swatch stays
    // white when the colour master is not loaded or has no row with that code.
    void paint(QPainter* P, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        P->save();
        const bool selected = Option.state & QStyle::State_Selected;
        P->fillRect(Option.rect, Option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        QColor colour(Qt::white);
        const Integer code = Index.data(Qt::UserRole).toInt();
        if (gMastColor) {
            const int at = gMastColor->IndexOfCode(code);
            if (at >= 0) {
                colour = ToQColor(static_cast<TColor>(gMastColor->Get(at)->Ints[TColourColumns::Colour]));
            }
        }
        // drawRect reaches one pixel past the rectangle at the right and bottom, so the height is
        // cut by 2 to keep the frame inside the row. The swatch ends about 20 pixels in and the
        // text starts at 23.
        const QRect swatch(Option.rect.left() + 1, Option.rect.top(), 19, Option.rect.height() - 2);
        P->fillRect(swatch, colour);
        P->setPen(Qt::black);
        P->drawRect(swatch);
        P->drawText(Option.rect.adjusted(23, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, Index.data().toString());
        P->restore();
    }
};

// The object name lets a widget be looked up with findChild, the way the text master finds its
// target edit.
QComboBox* NamedCombo(QWidget* Owner, const char* Name) {
    auto* c = new QComboBox(Owner);
    c->setObjectName(Name);
    return c;
}

}  // namespace

TMF002::TMF002(QWidget* Owner) : QDialog(Owner, kDocked) {
    gStandardSizeAddOpen = true;
    setModal(false);
    setFixedWidth(259);
    auto* form = new QFormLayout(this);
    cmbUse = NamedCombo(this, "cmbUse");
    cmbZaisyu = NamedCombo(this, "cmbZaisyu");
    cmbToukyu = NamedCombo(this, "cmbToukyu");
    cmbWidth = NamedCombo(this, "cmbWidth");
    cmbHeight = NamedCombo(this, "cmbHeight");
    cmbLong = NamedCombo(this, "cmbLong");
    cmbColor = NamedCombo(this, "cmbColor");
    // The combo is the delegate's parent, so both are deleted together.
    cmbColor->setItemDelegate(new TSwatchDelegate(cmbColor));
    form->addRow(Q("標準木取り"), cmbUse);
    form->addRow(Q("材種・等級"), cmbZaisyu);
    form->addRow(Q("等級"), cmbToukyu);
    form->addRow(Q("Ｗ"), cmbWidth);
    form->addRow(Q("Ｈ"), cmbHeight);
    form->addRow(Q("定尺・厚み"), cmbLong);
    form->addRow(Q("色種"), cmbColor);
    btnAdd = new QPushButton(Q("登録"), this);
    btnAdd->setObjectName("btnAdd");
    form->addRow(btnAdd);
    connect(btnAdd, &QPushButton::clicked, this, [this] { Register(); });
    // activated comes from a user's choice only, not from filling the combo. A new species changes
    // the grades in the model, so just that combo is shown again.
    connect(cmbZaisyu, &QComboBox::activated, this, [this](int i) {
        fModel.SpeciesChosen(i);
        Show(cmbToukyu, fModel.Grade);
    });
}

TMF002::~TMF002() { gStandardSizeAddOpen = false; }

// Signals are blocked so that the refill does not look like a change of choice. The index is set
// last because clear() drops it and it needs its items in place; -1 leaves nothing chosen.
void TMF002::Show(QComboBox* Combo, const TComboState& State) {
    QSignalBlocker block(Combo);
    Combo->clear();
    for (int i = 0; i < State.Items.Count(); ++i)
        Combo->addItem(Q(State.Items[i]), static_cast<int>(State.Items.Objects(i)));
    Combo->setCurrentIndex(State.ItemIndex);
}

// With no current row the text is cleared too, so the model does not keep one from an earlier
// choice.
void TMF002::Read(QComboBox* Combo, TComboState& State) {
    State.Select(Combo->currentIndex());
    if (Combo->currentIndex() < 0) State.Text.clear();
}

// A failing Prepare is reported, and the window still opens with what the model then holds. The
// size is settled before MoveForm, so the window is placed at its final size.
void TMF002::ShowStandardSizeAdd(const std::string& Caption, int Anchor, int X, int Y,
                                 const TStandardSizePreset& Preset, Integer MemberType) {
    try {
        fModel.Prepare(MemberType, Preset);
    } catch (const std::exception& e) {
        MessageDlg(e.what(), mtError, {mbOK});
    }
    setWindowTitle(Q(Caption));
    // The pairing of combo and model state must stay the same as in Register, or a choice would be
    // read back into another field.
    const std::pair<QComboBox*, const TComboState*> combos[] = {
        {cmbUse, &fModel.Use},       {cmbZaisyu, &fModel.Species}, {cmbToukyu, &fModel.Grade}, {cmbWidth, &fModel.Width},
        {cmbHeight, &fModel.Height}, {cmbLong, &fModel.Length},    {cmbColor, &fModel.Color}};
    for (const auto& [combo, state] : combos) Show(combo, *state);
    adjustSize();
    MoveForm(*this, Anchor, X, Y);
    show();
}

// The model does not follow the combos while the user works, so all seven are read back first. An
// empty message shows no box, and the window stays open for the next registration.
void TMF002::Register() {
    const std::pair<QComboBox*, TComboState*> combos[] = {
        {cmbUse, &fModel.Use},       {cmbZaisyu, &fModel.Species}, {cmbToukyu, &fModel.Grade}, {cmbWidth, &fModel.Width},
        {cmbHeight, &fModel.Height}, {cmbLong, &fModel.Length},    {cmbColor, &fModel.Color}};
    for (const auto& [combo, state] : combos) Read(combo, *state);
    std::string message;
    TMsgDlgType type = mtInformation;
    fModel.Register(message, type);
    if (!message.empty()) MessageDlg(message, type, {mbOK});
}

TMF003::TMF003(QWidget* Owner) : QDialog(Owner, kDocked) {
    gTextMasterOpen = true;
    setWindowTitle(Q("文字ﾏｽﾀｰ"));
    setModal(false);
    resize(236, 287);
    auto* root = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cmbClass = NamedCombo(this, "cmbClass");
    cmbClass->setEditable(true);
    for (const std::string& name : fModel.Classes()) cmbClass->addItem(Q(name));
    form->addRow(Q("分類"), cmbClass);
    root->addLayout(form);
    root->addWidget(new QLabel(Q("挿入文字列"), this));
    lbMoji = new QListWidget(this);
    lbMoji->setObjectName("lbMoji");
    root->addWidget(lbMoji, 1);
    btnAdd = new QPushButton(Q("挿入"), this);
    btnAdd->setObjectName("btnAdd");
    root->addWidget(btnAdd);
    // The combo is editable, so this also runs at each typed character. A text that matches no
    // class exactly gives index -1.
    connect(cmbClass, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        ShowClass(cmbClass->findText(text, Qt::MatchExactly));
    });
    connect(lbMoji, &QListWidget::currentRowChanged, this, [this](int row) { btnAdd->setEnabled(row >= 0); });
    connect(lbMoji, &QListWidget::itemDoubleClicked, this, [this] { InsertSelected(); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { InsertSelected(); });
    // The first class added to the empty combo became current before the signal was connected, so
    // setting index 0 may raise nothing. The direct ShowClass call fills the list in that case.
    cmbClass->setCurrentIndex(fModel.Classes().empty() ? -1 : 0);
    ShowClass(cmbClass->currentIndex());
}

TMF003::~TMF003() { gTextMasterOpen = false; }

// The button state is set here as well as in the row signal, because an empty list following an
// empty list leaves the row at -1 and raises no signal.
void TMF003::ShowClass(int Index) {
    lbMoji->clear();
    for (const std::string& line : fModel.Lines(Index)) lbMoji->addItem(Q(line));
    lbMoji->setCurrentRow(lbMoji->count() > 0 ? 0 : -1);
    btnAdd->setEnabled(lbMoji->currentRow() >= 0);
}

// Target may be null and is kept in a QPointer, so InsertSelected does nothing when the edit is
// absent or already destroyed.
void TMF003::ShowTextMaster(int Anchor, int X, int Y, QLineEdit* Target) {
    fTarget = Target;
    MoveForm(*this, Anchor, X, Y);
    show();
}

void TMF003::InsertSelected() {
    QListWidgetItem* item = lbMoji->currentItem();
    if (!item || !fTarget) return;
    // The text is handled as UTF-16 because QLineEdit counts its positions in those units. In
    // "abcdef" with "cde" selected, start is 2 and length 3; without a selection they are the
    // cursor position and 0.
    const std::u16string text = fTarget->text().toStdU16String();
    const int start = fTarget->hasSelectedText() ? fTarget->selectionStart() : fTarget->cursorPosition();
    const int length = fTarget->hasSelectedText() ? static_cast<int>(fTarget->selectedText().size()) : 0;
    int caret = 0;
    const std::u16string result = InsertOverSelection(text, start, length, item->text().toStdU16String(), caret);
    // setText moves the cursor to the end, so the caret has to be set after it.
    fTarget->setText(QString::fromStdU16String(result));
    fTarget->deselect();
    fTarget->setCursorPosition(caret);
}

// The closures keep a plain pointer to the panel window and must not be called after it is gone.
void InstallSideMasterDialogs(TPF301& Panel, QWidget& PanelWindow) {
    // Owned by the panel window; the pointers clear when a dialog goes.
    auto size = std::make_shared<QPointer<TMF002>>();
    auto text = std::make_shared<QPointer<TMF003>>();
    QWidget* window = &PanelWindow;
    // QRect::right() is one less than left plus width, so the sum is used: a frame at 100 with
    // width 300 gives 400, just outside it.
    auto rightEdge = [window] {
        const QRect f = window->frameGeometry();
        return QPoint(f.left() + f.width(), f.top());
    };
    Panel.OpenMemberList = [size, window, rightEdge](int Position) {
        // The old window is deleted at once, not closed: deletion after close() is deferred, and
        // its destructor would then clear the open flag after the new constructor had set it.
        if (*size) delete size->data();
        auto* dlg = new TMF002(window);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        *size = dlg;
        const QPoint at = rightEdge();
        dlg->ShowStandardSizeAdd("部材リスト", 0, at.x(), at.y(), TStandardSizePreset(), Position);
    };
    Panel.CloseMemberList = [size] {
        if (gStandardSizeAddOpen && *size) (*size)->close();
    };
    Panel.OpenTextMaster = [text, window](int32_t X, int32_t Y) {
        if (*text) delete text->data();
        auto* dlg = new TMF003(window);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        *text = dlg;
        // The edit is looked up anew at each opening; findChild gives null when the panel has none
        // of that name.
        dlg->ShowTextMaster(0, X, Y, window->findChild<QLineEdit*>("mmMojiInp_Moji"));
    };
    Panel.CloseTextMaster = [text] {
        if (gTextMasterOpen && *text) (*text)->close();
    };
    Panel.MoveSideWindows = [size, text](int32_t X, int32_t Y) {
        if (gStandardSizeAddOpen && *size) MoveForm(**size, 0, X, Y);
        if (gTextMasterOpen && *text) MoveForm(**text, 0, X, Y);
    };
}

// Same life cycle as at the parameter panel, but the caller supplies the position. The open flag
// is shared by all TMF002 windows, so the pointer tells whether this panel has one.
void InstallRoofSideMasterDialogs(TTF301& Panel, QWidget& PanelWindow) {
    auto size = std::make_shared<QPointer<TMF002>>();
    QWidget* window = &PanelWindow;
    Panel.OpenMemberList = [size, window](int Kind, int32_t X, int32_t Y) {
        if (*size) delete size->data();
        auto* dlg = new TMF002(window);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        *size = dlg;
        dlg->ShowStandardSizeAdd("部材リスト", 0, X, Y, TStandardSizePreset(), Kind);
    };
    Panel.CloseMemberList = [size] {
        if (gStandardSizeAddOpen && *size) (*size)->close();
    };
}
