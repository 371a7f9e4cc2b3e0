/*
 * Shows a small frameless window with a message and a bar while a long calculation step runs.
 * Callers reach it through the factory set by InstallProgressWinKz. Changes of text and steps are
 * repainted at once, so they appear even while the event loop is not running.
 */
#include "calc/ui/progress_win_kz.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>

#include "platform/ui/qt_text.h"

namespace {

constexpr int cWidth = 340;
constexpr int cHeight = 70;

void Polyline(QPainter& P, const QColor& Colour, std::initializer_list<QPoint> Points) {
    P.setPen(QPen(Colour, 1, Qt::SolidLine));
    const std::vector<QPoint> pts(Points);
    P.drawPolyline(pts.data(), static_cast<int>(pts.size()));
}

}  // namespace

// The Shadow rectangle is drawn first and Midlight then covers its left and top, leaving Shadow on
// the right and bottom. Reordering the calls changes the corners.
void DrawRaisedFrame(QPainter& P, const QPalette& Pal, int L, int T, int R, int B) {
    P.save();
    P.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Polyline(P, Pal.color(QPalette::Light), {{L + 1, B - 2}, {L + 1, T + 1}, {R - 1, T + 1}});
    Polyline(P, Pal.color(QPalette::Dark), {{L + 1, B - 1}, {R - 1, B - 1}, {R - 1, T}});
    Polyline(P, Pal.color(QPalette::Shadow), {{L, T}, {L, B}, {R, B}, {R, T}, {L, T}});
    Polyline(P, Pal.color(QPalette::Midlight), {{L, B - 1}, {L, T}, {R, T}});
    P.restore();
}

TProgressWinKz::TProgressWinKz(QWidget* Owner)
    : QWidget(Owner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("ProgressWinKz"));
    resize(cWidth, cHeight);
    fLabel = new QLabel(QStringLiteral("ProgressWin"), this);
    fLabel->setObjectName(QStringLiteral("Label"));
    fLabel->move(10, 10);
    fLabel->resize(cWidth - 20, 16);
    fBar = new QProgressBar(this);
    fBar->setObjectName(QStringLiteral("ProgressBar"));
    fBar->setTextVisible(false);
    fBar->setGeometry(10, cHeight - 40, cWidth - 20, 20);
    // An owner at left 100 and 1000 wide puts the window at 100 + (1000 - 340) / 2 = 430.
    if (Owner) {
        const QRect r = Owner->geometry();
        move(r.left() + (r.width() - cWidth) / 2, r.top() + (r.height() - cHeight) / 2);
    }
}

void TProgressWinKz::SetBar(int Position, int Max, bool) {
    // The range comes first, since QProgressBar ignores a value outside it.
    fBar->setRange(0, Max);
    fBar->setValue(Position);
}

// show and hide both pass here, so fHold decides what reaches Qt.
void TProgressWinKz::setVisible(bool Visible) { QWidget::setVisible(fHold.Admit(Visible)); }

void TProgressWinKz::ShowNow() {
    show();
    repaint();
}

void TProgressWinKz::SetMessage(std::string_view Text) {
    fLabel->setText(ToQString(Text));
    fLabel->repaint();
}

void TProgressWinKz::StepMessage(std::string_view Text) {
    SetMessage(Text);
    // Extra steps leave a full bar full.
    if (fBar->value() < fBar->maximum()) fBar->setValue(fBar->value() + 1);
    fBar->repaint();
}

void TProgressWinKz::MoveBelowOwnHeight() { move(x(), y() + height()); }

void TProgressWinKz::paintEvent(QPaintEvent* Event) {
    QWidget::paintEvent(Event);
    QPainter painter(this);
    DrawRaisedFrame(painter, palette(), 0, 0, width() - 1, height() - 1);
}

void InstallProgressWinKz(QWidget* MainForm) {
    // If the main form is gone, the pointer yields null and the window is made without an owner.
    QPointer<QWidget> owner(MainForm);
    SetKeisanProgressFactory(
        [owner]() -> std::unique_ptr<TKeisanProgressWin> { return std::make_unique<TProgressWinKz>(owner.data()); });
}
