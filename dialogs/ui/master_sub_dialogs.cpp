/*
 * Two small modal dialogs and the function that runs one of them. TMF004 loads the price-user
 * names into a grid as it is built, and Confirm writes them back, closing the dialog after a save
 * that did not throw. TMFSelect just holds a combo box; SelectMetalFolder fills it, opens it at
 * the mouse pointer and turns the picked name into a folder. Reading, saving and the anchor
 * arithmetic are done by functions outside, so what is kept here is widgets and the order of
 * calls.
 */
#include "dialogs/ui/master_sub_dialogs.h"

#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/paths/program_paths.h"
#include "dialogs/master_sub_dialogs_model.h"
#include "platform/dialogs.h"
#include "platform/ui/qt_text.h"

namespace {
QString Q(std::string_view text) { return ToQString(text); }
// CustomizeWindowHint drops the default title-bar hints, so the caption is asked for without a
// system menu or close button. The user leaves through the dialog's buttons or Escape.
constexpr Qt::WindowFlags kNoTitleButtons = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}  // namespace

TMF004::TMF004(QWidget* Owner) : QDialog(Owner, kNoTitleButtons) {
    setWindowTitle(Q("リスト設定"));
    resize(291, 270);
    auto* root = new QVBoxLayout(this);
    grdTankaUser = new QTableWidget(cPriceUsers, 2, this);
    grdTankaUser->setObjectName("grdTankaUser");
    grdTankaUser->horizontalHeader()->setVisible(false);
    grdTankaUser->verticalHeader()->setVisible(false);
    grdTankaUser->setColumnWidth(0, 60);
    grdTankaUser->setColumnWidth(1, 209);
    grdTankaUser->setEditTriggers(QAbstractItemView::AllEditTriggers);
    const auto names = LoadPriceUserNames();
    for (int i = 0; i < cPriceUsers; ++i) {
        auto* label = new QTableWidgetItem(Q(PriceUserLabel(i)));
        // The edit triggers hold for the whole grid, so the label column has to lose its editable
        // flag cell by cell. Confirm reads column 1 alone.
        label->setFlags(label->flags() & ~Qt::ItemIsEditable);
        grdTankaUser->setItem(i, 0, label);
        grdTankaUser->setItem(i, 1, new QTableWidgetItem(Q(names[static_cast<size_t>(i)])));
    }
    root->addWidget(grdTankaUser, 1);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(Q("確定"), this);
    auto* cancel = new QPushButton(Q("中止"), this);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    root->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TMF004::Confirm() {
    std::array<std::string, cPriceUsers> names;
    for (int i = 0; i < cPriceUsers; ++i) {
        // item() is null for a cell that holds no item. Such a row is saved as an empty name, so
        // name i always stays with row i.
        QTableWidgetItem* cell = grdTankaUser->item(i, 1);
        names[static_cast<size_t>(i)] = cell ? FromQString(cell->text()) : std::string();
    }
    try {
        SavePriceUserNames(names);
    } catch (const std::exception& e) {
        MessageDlg(e.what(), mtError, {mbOK});
        return;
    }
    accept();
}

TMFSelect::TMFSelect(QWidget* Owner, const std::vector<std::string>& Choices) : QDialog(Owner, kNoTitleButtons) {
    setWindowTitle(Q("仕口選択"));
    resize(250, 124);
    auto* root = new QVBoxLayout(this);
    root->addWidget(new QLabel(Q("仕口仕様"), this));
    cmbList = new QComboBox(this);
    cmbList->setObjectName("cmbList");
    for (const std::string& name : Choices) cmbList->addItem(Q(name));
    if (cmbList->count() > 0) cmbList->setCurrentIndex(0);
    root->addWidget(cmbList);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(Q("確定"), this);
    ok->setObjectName("btnOk");
    ok->setDefault(true);
    // Escape and 中止 give up: the master is not opened.
    auto* cancel = new QPushButton(Q("中止"), this);
    cancel->setObjectName("btnCancel");
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    root->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<std::string> SelectMetalFolder(QWidget* Owner) {
    const std::vector<std::string> choices = MetalMakerChoices();
    // This result may hold an empty string, when gMetalPath is empty. That is not the same as
    // nullopt, which means the user gave up, so a caller has to test for both.
    if (choices.empty()) return gMetalPath;
    TMFSelect dlg(Owner, choices);
    const QPoint at = QCursor::pos();
    // With a dialog of 250 by 124 and the pointer at (600, 400), centring gives a top left of
    // (475, 338).
    MoveForm(dlg, 4, at.x(), at.y());
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return MetalFolderOf(choices, FromQString(dlg.cmbList->currentText()));
}

void MoveForm(QWidget& Form, int Anchor, int X, int Y) {
    const auto [left, top] = AnchoredTopLeft(Anchor, X, Y, Form.width(), Form.height());
    Form.move(left, top);
}
