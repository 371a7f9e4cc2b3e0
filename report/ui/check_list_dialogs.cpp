/*
 * Puts check-list grid models on screen in two modal dialogs and brings the ticks back. Each
 * constructor fills its model from the list with Show, then Refresh copies the model into table
 * widgets, so that order is fixed. On OK, Confirm runs TakeTicks on the views first and then the
 * model's Close, which gets the list and supplies the result. On cancel the edited ticks stay in
 * the table widgets and are dropped with the dialog.
 */
#include "report/ui/check_list_dialogs.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"

namespace {

// Both headers are hidden because row 0 of the model is drawn as the heading row by Refresh. The
// parent owns the table.
QTableWidget* MakeGrid(QWidget* Parent, const char* Name, int Tag) {
    auto* t = new QTableWidget(Parent);
    t->setObjectName(QString::fromLatin1(Name));
    t->setProperty("tag", Tag);
    t->setWordWrap(true);
    t->verticalHeader()->hide();
    t->horizontalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(21);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(12);
    t->setFont(f);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

// Cells stay at the top because their text may wrap over several lines; a value without its own
// case falls back to left.
Qt::Alignment AlignmentOf(TGridAlign A) {
    switch (A) {
        case TGridAlign::Centre: return Qt::AlignHCenter | Qt::AlignTop;
        case TGridAlign::Right: return Qt::AlignRight | Qt::AlignTop;
        default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

// Dialog border, no border icons, OK and Cancel at the bottom.
void Frame(QDialog& D, const QString& Caption, QWidget* Body, QPushButton*& Ok, QPushButton*& Cancel) {
    D.setWindowTitle(Caption);
    // CustomizeWindowHint drops the default title bar buttons, so just the caption remains and the
    // user leaves through the two buttons or the keyboard.
    D.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    D.resize(972, 674);
    auto* v = new QVBoxLayout(&D);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(Body, 1);
    auto* panel2 = new QWidget(&D);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFixedHeight(35);
    auto* h = new QHBoxLayout(panel2);
    // This stretch and the equal one after the buttons keep the pair centred at any dialog width.
    h->addStretch(1);
    Ok = new QPushButton(QStringLiteral("確定"), panel2);
    Ok->setObjectName(QStringLiteral("Btnok"));
    Cancel = new QPushButton(QStringLiteral("中止"), panel2);
    Cancel->setObjectName(QStringLiteral("Btncan"));
    for (QPushButton* b : {Ok, Cancel}) {
        b->setFixedSize(70, 25);
        h->addWidget(b);
    }
    h->addStretch(1);
    v->addWidget(panel2);
    QObject::connect(Ok, &QPushButton::clicked, &D, &QDialog::accept);
    QObject::connect(Cancel, &QPushButton::clicked, &D, &QDialog::reject);
}

}  // namespace

// Rebuilds the table from the model. clear() deletes the old items, so item pointers kept from
// before are invalid afterwards, and ticks not yet taken by TakeTicks are lost.
void TCheckListGridView::Refresh() {
    fTable->clear();
    fTable->setColumnCount(fGrid.ColCount);
    fTable->setRowCount(fGrid.RowCount);
    for (int c = 0; c < fGrid.ColCount; ++c) fTable->setColumnWidth(c, fGrid.ColWidths[static_cast<size_t>(c)]);
    for (int r = 0; r < fGrid.RowCount; ++r)
        for (int c = 0; c < fGrid.ColCount; ++c) {
            auto* item = new QTableWidgetItem(ToQString(fGrid.Text(c, r)));
            item->setTextAlignment(AlignmentOf(fGrid.Alignment(c, r)));
            Qt::ItemFlags flags = Qt::ItemIsEnabled;
            const TCheckGridCell* cell = fGrid.Cell(c, r);
            // A tick that may not be edited still shows its state, but without ItemIsUserCheckable
            // a click cannot change it. Row 0 gets no tick box even if its cell has one.
            if (r > 0 && cell && cell->HasCheck) {
                item->setCheckState(cell->Checked ? Qt::Checked : Qt::Unchecked);
                if (fGrid.CanEdit(c, r)) flags |= Qt::ItemIsUserCheckable;
            }
            // With FixedCols 1, the cell in column 0 of row 3 gets the button colour in normal
            // weight, while the whole of row 0 gets the colour and bold type.
            if (r == 0 || c < fGrid.FixedCols) {
                QFont f = fTable->font();
                f.setBold(r == 0);
                item->setFont(f);
                item->setBackground(fTable->palette().button());
            }
            item->setFlags(flags);
            fTable->setItem(r, c, item);
        }
}

// Uses the same conditions as Refresh: row 0, cells without a tick and cells that cannot be edited
// keep their model value. The two tests must stay in step, or a cell drawn without a box would be
// read as unticked.
void TCheckListGridView::TakeTicks() {
    for (int r = 1; r < fGrid.RowCount; ++r)
        for (int c = 0; c < fGrid.ColCount; ++c) {
            const TCheckGridCell* cell = fGrid.Cell(c, r);
            if (!cell || !cell->HasCheck || !fGrid.CanEdit(c, r)) continue;
            const QTableWidgetItem* item = fTable->item(r, c);
            fGrid.CellAt(c, r).Checked = item && item->checkState() == Qt::Checked;
        }
}

TFKOZ13::TFKOZ13(QWidget* Owner, TList_KyoSta_ChkList& List, int32_t Fe) : QDialog(Owner), fList(List) {
    setObjectName(QStringLiteral("FKOZ13"));
    auto* panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* v = new QVBoxLayout(panel1);
    v->setContentsMargins(0, 0, 0, 0);
    APCKyoSta = new QTabWidget(panel1);
    APCKyoSta->setObjectName(QStringLiteral("APCKyoSta"));
    v->addWidget(APCKyoSta);
    const QString captions[4] = {QStringLiteral("基準法施行令３章３節の仕様規定"),
                                 QStringLiteral("水平力に対する構造計算と令46条関連計算"),
                                 QStringLiteral("鉛直荷重と局部荷重に対する構造計算"),
                                 QStringLiteral("地盤と基礎に対する構造計算と仕様規定")};
    const char* sheets[4] = {"ATSKyoSta1", "ATSKyoSta2", "ATSKyoSta3", "ATSKyoSta4"};
    const char* grids[4] = {"AdvKyoSta1", "AdvKyoSta2", "AdvKyoSta3", "AdvKyoSta4"};
    // Has to come before the loop, since Refresh takes its row and column counts from these grids.
    fModel.Show(List, Fe);
    fViews.reserve(4);
    for (int i = 0; i < 4; ++i) {
        auto* sheet = new QWidget(APCKyoSta);
        sheet->setObjectName(QString::fromLatin1(sheets[i]));
        sheet->setProperty("tag", i + 1);
        auto* l = new QVBoxLayout(sheet);
        AdvKyoSta[i] = MakeGrid(sheet, grids[i], i + 1);
        l->addWidget(AdvKyoSta[i]);
        APCKyoSta->addTab(sheet, captions[i]);
        // The view holds a reference to the grid inside fModel, so the model must stay in place as
        // long as the views are used.
        fViews.emplace_back(AdvKyoSta[i], fModel.Grids[i]);
        fViews.back().Refresh();
    }
    // Runs last, as it places the finished panel in the dialog's layout and sets the two button
    // pointers.
    Frame(*this, QStringLiteral("構造計算書　チェックリスト設定"), panel1, Btnok, Btncan);
}

TModalResult TFKOZ13::Confirm() {
    // The ticks of all tabs go into the model before Close, not just those of the tab in front.
    for (TCheckListGridView& v : fViews) v.TakeTicks();
    return fModel.Close(fList, mrOk);
}

TModalResult TFKOZ13::Execute() { return exec() == QDialog::Accepted ? Confirm() : mrCancel; }

TFKOZ11::TFKOZ11(QWidget* Owner, TList_HekSta_ChkList& List) : QDialog(Owner), fList(List) {
    setObjectName(QStringLiteral("FKOZ11"));
    auto* panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* v = new QVBoxLayout(panel1);
    v->setContentsMargins(0, 0, 0, 0);
    AdvHekSta = MakeGrid(panel1, "AdvHekSta", 24);
    v->addWidget(AdvHekSta);
    fModel.Show(List);
    // The single grid still goes through the view vector, so Confirm works as in the four-tab
    // dialog.
    fViews.emplace_back(AdvHekSta, fModel.Grid);
    fViews.back().Refresh();
    Frame(*this, QStringLiteral("壁量計算書　チェックリスト設定"), panel1, Btnok, Btncan);
}

TModalResult TFKOZ11::Confirm() {
    for (TCheckListGridView& v : fViews) v.TakeTicks();
    return fModel.Close(fList, mrOk);
}

TModalResult TFKOZ11::Execute() { return exec() == QDialog::Accepted ? Confirm() : mrCancel; }
