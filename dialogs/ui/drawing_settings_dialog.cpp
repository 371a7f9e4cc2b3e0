/*
 * Edits drawing patterns in a grid whose cells change look and editor with the type of their row.
 * TAF000 loads its Values, fills the chooser and the table from them, and sends edits back: a cell
 * editor writes the table item, cellChanged copies it to Values.Grid, and 登録 calls
 * Values.Register. Grid row 0 holds the column captions, so table row r is Grid row r + 1
 * throughout. fFilling is set while the code itself refills widgets, so their signals are not
 * taken for user input. TAF002 asks for the target and name of a copy.
 */
#include "dialogs/ui/drawing_settings_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/settings/program_ini.h"
#include "core/paths/program_paths.h"
#include "dialogs/ui/drawing_types_dialog.h"
#include "dialogs/ui/dialog_buttons.h"
#include "editor/view/drawing_pattern_sets.h"
#include "platform/dialogs.h"
#include "platform/ui/qt_text.h"

namespace {

// The calculation kinds enabled at start-up: the wall-quantity kind alone.
constexpr uint8_t kStartCalcKinds = 4;

// 0 and unknown numbers draw a solid line.
Qt::PenStyle PenOf(int Sample) {
    switch (Sample) {
        case 1: return Qt::DashLine;
        case 2: return Qt::DotLine;
        case 3: return Qt::DashDotLine;
        default: return Qt::SolidLine;
    }
}

// Counts from 0, unlike the pens, where 0 is the plain line. Numbers outside 0 to 5 fill solid.
Qt::BrushStyle HatchOf(int Sample) {
    switch (Sample) {
        case 0: return Qt::HorPattern;
        case 1: return Qt::VerPattern;
        case 2: return Qt::FDiagPattern;
        case 3: return Qt::BDiagPattern;
        case 4: return Qt::CrossPattern;
        case 5: return Qt::DiagCrossPattern;
        default: return Qt::SolidPattern;
    }
}

// Shared by the cells and the drop-down icons, so both show the same sample. In a 72 by 14 icon
// the line runs from x 4 to 67 at y 6. Save and restore keep pen and brush from leaking into
// whatever the same painter draws next.
void PaintSample(QPainter& P, const QRect& R, TPatternCellView::TKind Kind, int Sample) {
    P.save();
    if (Kind == TPatternCellView::LineSample) {
        P.setPen(QPen(Qt::black, 1, PenOf(Sample)));
        const int y = R.center().y();
        P.drawLine(R.left() + 4, y, R.right() - 4, y);
    } else {
        P.setPen(Qt::NoPen);
        P.setBrush(QBrush(Qt::black, HatchOf(Sample)));
        P.drawRect(R.adjusted(3, 3, -3, -3));
    }
    P.restore();
}

// Paints and edits the value cells by their row's column type.
class TPatternCellDelegate : public QStyledItemDelegate {
public:
    // The dialog is both the Qt parent and the source of the row types, so it outlives the
    // delegate and the raw pointer stays valid.
    TPatternCellDelegate(TAF000* Dialog) : QStyledItemDelegate(Dialog), fDialog(Dialog) {}

    void paint(QPainter* P, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        // Column 0 holds the row's own caption and keeps the standard look.
        if (Index.column() < 1) return QStyledItemDelegate::paint(P, Option, Index);
        const TDrawingSettingsModel& m = fDialog->Values;
        const int row = Index.row() + 1;
        const std::string value = FromQString(Index.data().toString());
        // What is drawn is worked out from the row type and the stored text on every paint, so a
        // changed type list needs only a repaint.
        const TPatternCellView v = PatternCellView(m.TypeOfRow(row), Index.column(), value, m.Types());
        const bool selected = Option.state & QStyle::State_Selected;
        // The background is filled by hand because the base class does not paint these cells;
        // without it the selection would not show.
        P->fillRect(Option.rect, selected ? Option.palette.highlight() : QBrush(Qt::white));
        if (v.Kind != TPatternCellView::Label) return PaintSample(*P, Option.rect, v.Kind, v.Sample);
        const Qt::Alignment a = v.Align == TPatternCellView::Left     ? Qt::AlignLeft
                                : v.Align == TPatternCellView::Centre ? Qt::AlignHCenter
                                                                      : Qt::AlignRight;
        P->setPen(selected ? Option.palette.highlightedText().color() : QColor(Qt::black));
        P->drawText(Option.rect.adjusted(3, 0, -3, 0), a | Qt::AlignVCenter, ToQString(v.Text));
    }

    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        const TDrawingSettingsModel& m = fDialog->Values;
        const uint8_t type = m.TypeOfRow(Index.row() + 1);
        const TPatternCellEditor kind = PatternCellEditor(type, Index.column());
        using E = TPatternCellEditor;
        // A null editor tells Qt that the cell cannot be edited.
        if (kind == E::None) return nullptr;
        if (kind == E::Text) return new QLineEdit(Parent);
        if (kind == E::Number || kind == E::SignedNumber) {
            auto* e = new QLineEdit(Parent);
            // The validator belongs to the line edit and goes with it. Both patterns also match an
            // empty text, so a number can be cleared.
            e->setValidator(new QRegularExpressionValidator(
                QRegularExpression(kind == E::SignedNumber ? QStringLiteral("-?[0-9]*") : QStringLiteral("[0-9]*")), e));
            return e;
        }
        auto* c = new QComboBox(Parent);
        const auto values = PatternDropDownValues(kind, type, m.Types());
        const bool samples = kind == E::LineType || kind == E::Hatch;
        if (samples) c->setIconSize(QSize(72, 14));
        for (const std::string& v : values) {
            if (samples) {
                // A line or hatch sample in place of a label.
                QPixmap pix(72, 14);
                pix.fill(Qt::white);
                QPainter p(&pix);
                // The value itself is the sample number, so line and hatch values have to be
                // numeric text for stoi.
                PaintSample(p, pix.rect(), kind == E::Hatch ? TPatternCellView::HatchSample : TPatternCellView::LineSample,
                            std::stoi(v));
                c->addItem(QIcon(pix), QString(), ToQString(v));
                continue;
            }
            // The label is for the eye only; the stored value travels as item data, which the two
            // methods below read and write.
            c->addItem(ToQString(PatternDropDownLabel(kind, v, m.Types())), ToQString(v));
        }
        // One more than the number of entries, so the whole list opens without scrolling.
        c->setMaxVisibleItems(static_cast<int>(values.size()) + 1);
        // A width of 0 leaves the list at its default.
        if (const int w = PatternDropDownWidth(kind)) c->view()->setMinimumWidth(w);
        (void)Option;
        return c;
    }

    void setEditorData(QWidget* Editor, const QModelIndex& Index) const override {
        if (auto* c = qobject_cast<QComboBox*>(Editor)) {
            // Looks up the stored value, not the label. A value missing from the list gives -1,
            // and the box opens with nothing chosen.
            c->setCurrentIndex(c->findData(Index.data().toString()));
            return;
        }
        QStyledItemDelegate::setEditorData(Editor, Index);
    }

    void setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const override {
        if (auto* c = qobject_cast<QComboBox*>(Editor)) {
            // With nothing chosen the cell keeps its old value, so opening and leaving the editor
            // does not wipe a value the list lacks.
            if (c->currentIndex() >= 0) Model->setData(Index, c->currentData().toString());
            return;
        }
        QStyledItemDelegate::setModelData(Editor, Model, Index);
    }

private:
    TAF000* fDialog;
};

}  // namespace

TAF002::TAF002(QWidget* Owner, const std::vector<TDrawingSettingsModel::TCopyTarget>& Targets, int Preselected)
    : QDialog(Owner), fTargets(Targets) {
    setObjectName(QStringLiteral("AF002"));
    setWindowTitle(QStringLiteral("コピー先・名称を指示"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(QStringLiteral("コピー先"), this));
    auto* area = new QScrollArea(this);
    auto* inner = new QWidget(area);
    auto* radios = new QVBoxLayout(inner);
    rdgTarget = new QButtonGroup(this);
    for (size_t i = 0; i < Targets.size(); ++i) {
        auto* r = new QRadioButton(ToQString(Targets[i].Text), inner);
        // The button id is the index into fTargets, which Target uses to get from the checked
        // button to the ID.
        rdgTarget->addButton(r, static_cast<int>(i));
        radios->addWidget(r);
        // A Preselected of -1 matches no index and leaves all buttons unchecked.
        if (static_cast<int>(i) == Preselected) r->setChecked(true);
    }
    area->setWidget(inner);
    area->setWidgetResizable(true);
    top->addWidget(area);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("名称"), this));
    edtName = new QLineEdit(QStringLiteral("未設定"), this);
    edtName->setObjectName(QStringLiteral("edtName"));
    nameRow->addWidget(edtName);
    top->addLayout(nameRow);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("確定"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("btnCan"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TAF002::Target(int32_t& ID) const {
    const int i = rdgTarget->checkedId();
    // checkedId is -1 when no button is checked; ID is then left as it was.
    if (i < 0 || i >= static_cast<int>(fTargets.size())) return false;
    ID = fTargets[static_cast<size_t>(i)].ID;
    return true;
}

std::string TAF002::Name() const { return FromQString(edtName->text()); }

// The name is checked before the target, and each complaint returns without accept, so the prompt
// stays open with its entries kept.
void TAF002::Confirm() {
    const std::string name = Name();
    // 未設定 is the text the field starts with, so leaving it untouched counts as no name.
    if (name.empty() || name == "未設定") {
        MessageDlg("名称を入力してください", mtWarning, {mbOK});
        return;
    }
    int32_t id = 0;
    if (!Target(id)) {
        MessageDlg("コピー先を指示してください", mtWarning, {mbOK});
        return;
    }
    accept();
}

TAF000::TAF000(QWidget* Owner, int, int Kind, int PatternIndex, const std::string& Folder, uint8_t CalcKinds)
    : QDialog(Owner), fFolder(Folder) {
    setObjectName(QStringLiteral("AF000"));
    setWindowTitle(ToQString(GetProductName() + " 図面設定"));
    resize(1000, 640);
    // Must come before the widgets: the layer tabs, the kind tab and the chooser are all built
    // from what is loaded here.
    Values.Load(Folder, CalcKinds, Kind, PatternIndex);
    auto* top = new QVBoxLayout(this);
    tabLayer = new QTabBar(this);
    tabLayer->setObjectName(QStringLiteral("tabLayer"));
    for (int layer : Values.LayerTabs()) {
        const int t = tabLayer->addTab(ToQString(cPatternSetNames[static_cast<size_t>(layer)]));
        // The tabs show only the layers that Values lists, so a tab's position need not be its
        // layer number; the number is kept as tab data for the switch.
        tabLayer->setTabData(t, layer);
        if (layer == Values.Layer()) tabLayer->setCurrentIndex(t);
    }
    tabLayer->setVisible(!Values.LayerTabs().empty());
    top->addWidget(tabLayer);
    tabControl = new QTabBar(this);
    tabControl->setObjectName(QStringLiteral("tabControl"));
    for (const char* k : cDrawPatternKindNames) tabControl->addTab(ToQString(k));
    tabControl->setCurrentIndex(Values.Kind());
    top->addWidget(tabControl);
    auto* chooserRow = new QHBoxLayout;
    cmbList = new QComboBox(this);
    cmbList->setObjectName(QStringLiteral("cmbList"));
    cmbList->setMaxVisibleItems(30);
    chooserRow->addWidget(cmbList, 1);
    edtName = new QLineEdit(QStringLiteral("未設定"), this);
    edtName->setObjectName(QStringLiteral("edtName"));
    chooserRow->addWidget(edtName, 1);
    top->addLayout(chooserRow);
    grdList = new QTableWidget(this);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->setColumnCount(cPatternGridColumns);
    grdList->verticalHeader()->hide();
    grdList->setColumnWidth(0, 150);
    // The delegate reads Values through the dialog, so the grid has to be refilled or repainted
    // after Values changes.
    grdList->setItemDelegate(new TPatternCellDelegate(this));
    grdList->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                             QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    top->addWidget(grdList, 1);
    auto* buttons = new QHBoxLayout;
    btnCopy = AddRowButton(this, buttons, "btnCopy", QStringLiteral("コピー"));
    btnTyp = AddRowButton(this, buttons, "btnTyp", QStringLiteral("ﾀｲﾌﾟ設定"));
    buttons->addStretch(1);
    btnOk = AddRowButton(this, buttons, "btnOk", QStringLiteral("登録"));
    btnCan = AddRowButton(this, buttons, "btnCan", QStringLiteral("戻る"));
    top->addLayout(buttons);

    // Connected only after the tabs have their starting index, so building the dialog triggers no
    // switch. The test for a negative index skips the moment when the chooser is empty.
    connect(cmbList, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (fFilling || i < 0) return;
        Values.ChoosePattern(i);
        edtName->setText(ToQString(Values.PatternName()));
        ShowGrid();
    });
    // Stores the name and rewrites just the current chooser entry, which contains it; a full
    // ShowChooser would also rebuild the grid.
    auto nameDone = [this] {
        Values.SetPatternName(FromQString(edtName->text()));
        const int i = Values.ChooserIndex();
        cmbList->setItemText(i, ToQString(PatternChooserText(i, Values.PatternName())));
    };
    connect(edtName, &QLineEdit::editingFinished, this, nameDone);
    connect(tabControl, &QTabBar::currentChanged, this, [this](int i) {
        if (fFilling) return;
        grdList->setCurrentCell(-1, -1);  // an open editor closes first
        Values.SwitchKind(i);
        ShowChooser();
    });
    connect(tabLayer, &QTabBar::currentChanged, this, [this](int t) {
        if (fFilling || t < 0) return;
        // As with the kinds, leaving the cell first lets a pending edit reach the grid of the old
        // layer before it is switched.
        grdList->setCurrentCell(-1, -1);
        Values.SwitchLayer(tabLayer->tabData(t).toInt());
        ShowChooser();
    });
    // The one place where table edits reach Values.Grid. Column 0 is the row's caption and is
    // never written back.
    connect(grdList, &QTableWidget::cellChanged, this, [this](int r, int c) {
        if (fFilling || c < 1) return;
        Values.Grid[static_cast<size_t>(r + 1)][static_cast<size_t>(c)] = FromQString(grdList->item(r, c)->text());
    });
    // On leaving a cell, WidthRule gets its column, its text and the text of the cell entered, and
    // answers with what the left cell is to hold. With no cell left behind, the entered cell
    // counts as clicked.
    connect(grdList, &QTableWidget::currentCellChanged, this, [this](int r, int c, int pr, int pc) {
        if (fFilling) return;
        if (pr >= 0 && pc >= 0 && grdList->item(pr, pc)) {
            const std::string left = FromQString(grdList->item(pr, pc)->text());
            const std::string kept = WidthRule.Moving(pc, left, r >= 0 && c >= 0 && grdList->item(r, c)
                                                                    ? FromQString(grdList->item(r, c)->text())
                                                                    : std::string());
            // Setting the item raises cellChanged, which carries the corrected text into
            // Values.Grid.
            if (kept != left) grdList->item(pr, pc)->setText(ToQString(kept));
        } else if (r >= 0 && c >= 0 && grdList->item(r, c)) {
            WidthRule.Clicked(FromQString(grdList->item(r, c)->text()));
        }
        // Captions follow the row's type, so they are renewed only when the row changes.
        if (r != pr && r >= 0) ShowCaptions(r + 1);
    });
    // A click on the cell that is already current raises no currentCellChanged, so WidthRule is
    // told here as well.
    connect(grdList, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (grdList->item(r, c)) WidthRule.Clicked(FromQString(grdList->item(r, c)->text()));
    });
    connect(btnCopy, &QPushButton::clicked, this, [this] { CopyPattern(); });
    connect(btnTyp, &QPushButton::clicked, this, [this] { EditTypes(); });
    // A failed registration leaves the dialog open with the edits still in it.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (RegisterPatterns()) accept();
    });
    connect(btnCan, &QPushButton::clicked, this, &QDialog::reject);
    ShowChooser();
}

void TAF000::ShowChooser() {
    // Without the flag, clearing and refilling would raise index changes, and the first added
    // entry would choose pattern 0 over the current one.
    fFilling = true;
    cmbList->clear();
    for (const std::string& s : Values.ChooserItems()) cmbList->addItem(ToQString(s));
    cmbList->setCurrentIndex(Values.ChooserIndex());
    // Dropped before ShowGrid, which sets and clears the same flag itself. The flag does not nest,
    // so a caller cannot keep it raised across ShowGrid.
    fFilling = false;
    edtName->setText(ToQString(Values.PatternName()));
    ShowGrid();
}

void TAF000::ShowGrid() {
    fFilling = true;
    // The caption row is not a table row: a Grid of 11 rows gives a table of 10. Grid must have at
    // least that caption row, which ShowCaptions reads.
    const int rows = static_cast<int>(Values.Grid.size()) - 1;
    grdList->setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cPatternGridColumns; ++c) {
            auto* item = new QTableWidgetItem(ToQString(Values.Grid[static_cast<size_t>(r + 1)][static_cast<size_t>(c)]));
            Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // Asks the same rule as the delegate's createEditor, so a cell that has no editor is
            // not marked editable either.
            if (c >= 1 && PatternCellEditor(Values.TypeOfRow(r + 1), c) != TPatternCellEditor::None)
                f |= Qt::ItemIsEditable;
            item->setFlags(f);
            // The table owns the item and deletes the one it replaces, so item pointers must not
            // be kept across a refill.
            grdList->setItem(r, c, item);
        }
    fFilling = false;
    // With no current row the captions are those of Grid row 1.
    ShowCaptions(grdList->currentRow() >= 0 ? grdList->currentRow() + 1 : 1);
}

// Row counts as in Grid, from 1. The model rewrites Grid row 0 for that row's type, and the header
// is then taken from it.
void TAF000::ShowCaptions(int Row) {
    Values.ShowColumnCaptions(Row);
    QStringList labels;
    for (const std::string& s : Values.Grid[0]) labels << ToQString(s);
    grdList->setHorizontalHeaderLabels(labels);
}

void TAF000::CopyPattern() {
    const int source = Values.ChooserIndex();
    // The chooser can stand on an entry with no directory record behind it; there is nothing to
    // copy then.
    if (source < 0 || source >= static_cast<int>(Values.Directory().size())) return;
    const int32_t sourceId = Values.Directory()[static_cast<size_t>(source)].ID;
    int pre = -1;
    const auto targets = Values.CopyTargets(sourceId, pre);
    TAF002 prompt(this, targets, pre);
    int32_t targetId = 0;
    // The prompt is still alive after exec, so target and name can be read from it here and below.
    if (prompt.exec() != QDialog::Accepted || !prompt.Target(targetId)) return;
    Values.Copy(sourceId, targetId, prompt.Name());
    // The copy may change the pattern names or the pattern on view, so chooser, name and grid are
    // all shown anew.
    ShowChooser();
}

void TAF000::EditTypes() {
    {
        TAF001 dlg(this, fFolder);
        dlg.exec();
    }
    // Read again however the type dialog was closed, since its result is not looked at. Cells draw
    // from this list, so a repaint is enough and the grid's items stay.
    Values.LoadTypeList(fFolder);
    grdList->viewport()->update();
}

// The error text comes from Register; the false result is what keeps the dialog open.
bool TAF000::RegisterPatterns() {
    std::string error;
    if (Values.Register(fFolder, error)) return true;
    MessageDlg(error, mtError, {mbOK});
    return false;
}

// True only after 登録 went through; 戻る and closing the window give false.
bool ShowDrawingSettings(QWidget* Owner, int Kind, int PatternIndex) {
    TAF000 dlg(Owner, gPatternSetNo, Kind, PatternIndex, gMastDir, kStartCalcKinds);
    return dlg.exec() == QDialog::Accepted;
}
