/*
 * Builds the print dialog in code and turns its state into two results: page numbers in From and
 * To, and an output target left in the shared Printer() object. KeepTallyPdf later reads the file
 * name from that same object, so it must run before another print choice replaces it. A test
 * answer bypasses the whole dialog, printer selection included.
 */
#include "tally/ui/tally_print_dialog.h"

#include "tally/tally_print_answer_test_slot.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <functional>

#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/ui/qt_text.h"
#include "project/work_copy.h"

void KeepTallyPdf() {
    const std::string file = Printer().FileName();
    // An empty name means a real printer was chosen, so there is no file to keep.
    if (file.empty() || KeepOutputInWorkCopy(file)) return;
    MessageDlg(file + "\n作業用コピーに反映できなかったため、保存しないで閉じるとこの出力は消えます。", mtWarning, {mbOK});
}

bool AskTallyPrint(QWidget* Parent, int PageCount, int CurrentPage, int& From, int& To) {
    // Tests answer the dialog without showing it.
    if (const auto& answer = tally_print_answer::sAnswer) return answer(PageCount, CurrentPage, From, To);
    QDialog dlg(Parent);
    dlg.setWindowTitle(QStringLiteral("印刷"));
    auto* form = new QFormLayout(&dlg);
    auto* printers = new QComboBox(&dlg);
    for (const std::string& p : Printer().Printers()) printers->addItem(ToQString(p));
    // Added last so that the rows above keep their Printers() index, which is passed to
    // SetPrinterIndex below.
    printers->addItem(QStringLiteral("PDF ファイル"));
    form->addRow(QStringLiteral("プリンタ"), printers);
    auto* all = new QRadioButton(QStringLiteral("すべて"), &dlg);
    auto* pages = new QRadioButton(QStringLiteral("ページ指定"), &dlg);
    auto* selection = new QRadioButton(QStringLiteral("表示中のページ"), &dlg);
    pages->setChecked(true);
    auto* from = new QSpinBox(&dlg);
    auto* to = new QSpinBox(&dlg);
    // The ranges come before the values because a spin box clamps to its current range, 0 to 99 by
    // default.
    from->setRange(1, PageCount);
    to->setRange(1, PageCount);
    from->setValue(CurrentPage);
    to->setValue(PageCount);
    form->addRow(all);
    auto* range = new QHBoxLayout;
    range->addWidget(pages);
    range->addWidget(from);
    range->addWidget(new QLabel(QStringLiteral("～"), &dlg));
    range->addWidget(to);
    form->addRow(range);
    form->addRow(selection);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    if (dlg.exec() != QDialog::Accepted) return false;
    From = from->value();
    // A reversed range shrinks to its first page: 5 to 3 prints page 5 alone.
    To = std::max(from->value(), to->value());
    if (all->isChecked()) From = 1, To = PageCount;
    if (selection->isChecked()) From = To = CurrentPage;
    if (printers->currentIndex() == printers->count() - 1) {
        QString file = QFileDialog::getSaveFileName(Parent, QStringLiteral("PDF ファイル"), QString(),
                                                    QStringLiteral("PDF (*.pdf)"));
        // Cancelling here leaves the printer settings untouched, though From and To are already
        // written.
        if (file.isEmpty()) return false;
        Printer().SetFileName(FromQString(file));
    } else {
        // Clears the name left by an earlier PDF choice, which KeepTallyPdf would otherwise pick
        // up.
        Printer().SetFileName("");
        Printer().SetPrinterIndex(printers->currentIndex());
    }
    return true;
}
