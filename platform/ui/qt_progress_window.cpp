#include "platform/ui/qt_progress_window.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include "platform/ui/progress_hold.h"
#include "platform/ui/qt_text.h"

namespace {

// The dialog shows itself after its delay, except while a modal window that
// the work opened is up: then it waits until that window has closed.
class THeldProgressDialog : public QProgressDialog {
public:
    explicit THeldProgressDialog(QWidget* parent)
        : QProgressDialog(QString(), QStringLiteral(u"キャンセル"), 0, 0, parent),
          fHold(*this, [this](bool visible) { QProgressDialog::setVisible(visible); }) {}

    void setVisible(bool visible) override { QProgressDialog::setVisible(fHold.Admit(visible)); }

private:
    TProgressHold fHold;
};

}  // namespace

TQtProgressWindow::TQtProgressWindow(QWidget* parent) : fDialog(std::make_unique<THeldProgressDialog>(parent)) {
    fDialog->setWindowModality(Qt::WindowModal);
    fDialog->setMinimumDuration(300);
    fDialog->setAutoClose(false);
    fDialog->setAutoReset(false);
}

TQtProgressWindow::~TQtProgressWindow() = default;

void TQtProgressWindow::BeginPhase(std::string_view caption, int max) {
    fDialog->setLabelText(ToQString(caption));
    fDialog->setRange(0, max > 0 ? max : 0);
    fDialog->setValue(0);
    QCoreApplication::processEvents();
}

void TQtProgressWindow::SetPosition(int position) {
    fDialog->setValue(position);
    QCoreApplication::processEvents();
}

void TQtProgressWindow::SetCaption(std::string_view caption) {
    fDialog->setLabelText(ToQString(caption));
    QCoreApplication::processEvents();
}

bool TQtProgressWindow::CancelRequested() {
    QCoreApplication::processEvents();
    return fDialog->wasCanceled();
}

void TQtProgressWindow::Finish() { fDialog->hide(); }
