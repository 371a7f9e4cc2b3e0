/*
 * Puts the display layer table on screen and passes each user action to TDisplayLayersModel, which
 * holds the rows and decides which buttons and fields are usable. EditDisplayLayers loads the
 * model's grids into the dialog, fills the list, runs it and writes back only after 確定. A row
 * click goes through Values.Select to ShowEdits; a button hands the field texts to Values, then
 * the list is rebuilt from it. List rows are counted from 1 in the model, with 0 for no row.
 */
#include "dialogs/ui/display_layers_dialog.h"
#include "dialogs/ui/dialog_buttons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/ui/qt_text.h"

// Values is still empty here, so the caller loads it and calls FillList before showing the dialog.
TPF307::TPF307(QWidget* Owner, int Storeys) : QDialog(Owner) {
    setObjectName(QStringLiteral("PF307"));
    setWindowTitle(QStringLiteral("表示層設定"));
    auto* top = new QVBoxLayout(this);
    lstMain = new QTreeWidget(this);
    lstMain->setObjectName(QStringLiteral("lstMain"));
    lstMain->setRootIsDecorated(false);
    lstMain->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("名称"), QStringLiteral("階"),
                              QStringLiteral("基準高"), QStringLiteral("範囲")});
    // Column 0 carries the ID and is only hidden, so the texts of a row keep the same column order
    // as the headers.
    lstMain->setColumnHidden(0, true);
    lstMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    top->addWidget(lstMain);
    auto* form = new QFormLayout;
    auto edit = [&](const char* Name, const QString& Label, const QString& Text) {
        auto* e = new QLineEdit(Text, this);
        e->setObjectName(QString::fromLatin1(Name));
        form->addRow(Label, e);
        return e;
    };
    edtName = edit("edtName", QStringLiteral("名称"), QString());
    cmbFloor = new QComboBox(this);
    cmbFloor->setObjectName(QStringLiteral("cmbFloor"));
    for (const std::string& s : DisplayLayerStoreyItems(Storeys)) cmbFloor->addItem(ToQString(s));
    // Adding the first entry to an empty combo box selects it; -1 takes that back, so no storey
    // looks chosen.
    cmbFloor->setCurrentIndex(-1);
    form->addRow(QStringLiteral("階"), cmbFloor);
    edtKijun = edit("edtKijun", QStringLiteral("基準高"), QStringLiteral("0"));
    edtMax = edit("edtMax", QStringLiteral("上側範囲"), QStringLiteral("0"));
    edtMin = edit("edtMin", QStringLiteral("下側範囲"), QStringLiteral("0"));
    top->addLayout(form);
    auto* buttons = new QHBoxLayout;
    btnAdd = AddRowButton(this, buttons, "btnAdd", QStringLiteral("追加"));
    btnChg = AddRowButton(this, buttons, "btnChg", QStringLiteral("変更"));
    btnDel = AddRowButton(this, buttons, "btnDel", QStringLiteral("削除"));
    buttons->addStretch(1);
    btnOk = AddRowButton(this, buttons, "btnOk", QStringLiteral("確定"));
    btnCan = AddRowButton(this, buttons, "btnCan", QStringLiteral("中止"));
    // Nothing is selected yet. From here on ShowEdits sets these buttons from the states the model
    // returns.
    btnChg->setEnabled(false);
    btnDel->setEnabled(false);
    top->addLayout(buttons);
    connect(lstMain, &QTreeWidget::itemSelectionChanged, this, [this] { RowClicked(); });
    // The numbers are the Tag that ButtonClicked branches on: 0 adds, 1 changes, 2 deletes.
    connect(btnAdd, &QPushButton::clicked, this, [this] { ButtonClicked(0); });
    connect(btnChg, &QPushButton::clicked, this, [this] { ButtonClicked(1); });
    connect(btnDel, &QPushButton::clicked, this, [this] { ButtonClicked(2); });
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCan, &QPushButton::clicked, this, &QDialog::reject);
}

void TPF307::FillList() {
    // Clearing the list and setting the current item would otherwise run RowClicked halfway
    // through the refill and overwrite the edit fields.
    QSignalBlocker block(lstMain);
    lstMain->clear();
    for (const auto& row : Values.ListRows()) {
        QStringList texts;
        for (const std::string& t : row) texts << ToQString(t);
        lstMain->addTopLevelItem(new QTreeWidgetItem(texts));
    }
    const int current = Values.Current();
    // Current counts from 1, so 3 selects the item at index 2, and below 1 the list is left
    // without a selection.
    if (current >= 1) lstMain->setCurrentItem(lstMain->topLevelItem(current - 1));
}

// Heights go over as typed text with no conversion here, and StoreyIndex is -1 when no storey is
// chosen.
TDisplayLayersModel::TEdits TPF307::Edits() const {
    TDisplayLayersModel::TEdits e;
    e.Name = FromQString(edtName->text());
    e.StoreyIndex = cmbFloor->currentIndex();
    e.Base = FromQString(edtKijun->text());
    e.Upper = FromQString(edtMax->text());
    e.Lower = FromQString(edtMin->text());
    return e;
}

void TPF307::ShowEdits(const TDisplayLayersModel::TEdits& E, const TDisplayLayersModel::TStates& S) {
    btnAdd->setEnabled(S.Add);
    btnChg->setEnabled(S.Change);
    btnDel->setEnabled(S.Delete);
    edtName->setText(ToQString(E.Name));
    cmbFloor->setCurrentIndex(E.StoreyIndex);
    edtKijun->setText(ToQString(E.Base));
    edtMax->setText(ToQString(E.Upper));
    edtMin->setText(ToQString(E.Lower));
    // Storey and heights are locked or freed together; the name field is not touched by the
    // states.
    for (QWidget* w : std::initializer_list<QWidget*>{cmbFloor, edtKijun, edtMax, edtMin})
        w->setEnabled(S.StoreyAndHeights);
}

void TPF307::RowClicked() {
    const auto rows = lstMain->selectedItems();
    // The second item has index 1 and becomes row 2; an empty selection becomes 0.
    const int row = rows.isEmpty() ? 0 : lstMain->indexOfTopLevelItem(rows.front()) + 1;
    TDisplayLayersModel::TEdits e;
    // Select fills e and returns the states. ShowEdits takes e by reference, so it sees the filled
    // values; passed by value, e could be copied before Select has run.
    ShowEdits(e, Values.Select(row, e));
}

void TPF307::ButtonClicked(int Tag) {
    if (Tag == 0) {
        Values.Add(Edits());
    } else if (Tag == 1) {
        Values.Change(Edits());
    } else {
        Values.Delete();
        // Selecting row 0 after a delete brings the fields and buttons to the state for no
        // selection.
        TDisplayLayersModel::TEdits e;
        ShowEdits(e, Values.Select(0, e));
    }
    FillList();
    // FillList blocks the list's signals, so after an add or change the fields are refreshed by
    // calling the handler directly. A delete has already set them.
    if (Tag != 2) RowClicked();
}

bool EditDisplayLayers(QWidget* Owner) {
    TPF307 dlg(Owner, OpenBuildInfo().FloorCount);
    dlg.Values.Load(Model().Grids);
    dlg.FillList();
    // Leaving by 中止 returns before Confirm, so the edits end with the dialog.
    if (dlg.exec() != QDialog::Accepted) return false;
    BuildingModel& m = Model();
    dlg.Values.Confirm(m.Grids, m.FixID);
    return true;
}
