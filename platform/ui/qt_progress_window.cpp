#include "platform/ui/qt_progress_window.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include "platform/ui/progress_hold.h"
#include "platform/ui/qt_text.h"

namespace {

// What a person can see: a run of a small house makes more than a thousand
// steps a second, and each repaint and event pass costs more than its step.
constexpr auto cShowInterval = std::chrono::milliseconds(33);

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
    fPendingCaption.reset();
    fPendingPosition.reset();
    fDialog->setLabelText(ToQString(caption));
    fDialog->setRange(0, max > 0 ? max : 0);
    fDialog->setValue(0);
    QCoreApplication::processEvents();
    // The phase's first step shows at once.
    fLastShown = {};
}

bool TQtProgressWindow::ShowDue() { return std::chrono::steady_clock::now() - fLastShown >= cShowInterval; }

void TQtProgressWindow::ShowPending() {
    if (fPendingCaption) fDialog->setLabelText(ToQString(*fPendingCaption));
    if (fPendingPosition) fDialog->setValue(*fPendingPosition);
    fPendingCaption.reset();
    fPendingPosition.reset();
    QCoreApplication::processEvents();
    fLastShown = std::chrono::steady_clock::now();
}

void TQtProgressWindow::SetPosition(int position) {
    fPendingPosition = position;
    if (ShowDue()) ShowPending();
}

void TQtProgressWindow::SetCaption(std::string_view caption) {
    fPendingCaption = std::string(caption);
    if (ShowDue()) ShowPending();
}

bool TQtProgressWindow::CancelRequested() {
    if (ShowDue()) ShowPending();
    return fDialog->wasCanceled();
}

void TQtProgressWindow::Finish() {
    if (fPendingCaption || fPendingPosition) ShowPending();
    fDialog->hide();
}
