/*
 * Shows the progress of a long operation in a small frameless window holding a label and a bar.
 * BeginPhase resets the bar and passes its caption to SetMessage, which repaints at once, as
 * SetPosition does after moving the bar. Showing and hiding both pass through fHold, whose answer
 * decides what reaches QWidget.
 */
#include "model/ui/progress_window.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QProgressBar>

#include "platform/ui/qt_text.h"

namespace {

constexpr int kWidth = 340;
constexpr int kHeight = 70;

// Sunken-look frame around (0, 0, width - 1, height - 1).
void DrawFormFrame3D(QPainter& p, const QPalette& pal, int L, int T, int R, int B) {
    auto line = [&](QColor c, std::initializer_list<QPoint> pts) {
        p.setPen(QPen(c, 1, Qt::SolidLine));
        std::vector<QPoint> v(pts);
        p.drawPolyline(v.data(), static_cast<int>(v.size()));
    };
    line(pal.color(QPalette::Light), {{L + 1, B - 2}, {L + 1, T + 1}, {R - 1, T + 1}});
    line(pal.color(QPalette::Dark), {{L + 1, B - 1}, {R - 1, B - 1}, {R - 1, T}});
    // Order matters: this rectangle covers all four edges, and the Midlight line drawn next takes
    // over the left and top, leaving Shadow at the right and bottom.
    line(pal.color(QPalette::Shadow), {{L, T}, {L, B}, {R, B}, {R, T}, {L, T}});
    line(pal.color(QPalette::Midlight), {{L, B - 1}, {L, T}, {R, T}});
}

}  // namespace

TProgressWin::TProgressWin(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    resize(kWidth, kHeight);
    if (owner) {
        // Truncating division, as the window has always been placed.
        int left = owner->x() + (owner->width() - kWidth) / 2;
        int top = owner->y() + (owner->height() - kHeight) / 2;
        move(left, top);
    }
    Label = new QLabel(QStringLiteral("ProgressWin"), this);
    Label->setObjectName(QStringLiteral("Label"));
    Label->move(10, 10);
    Label->resize(kWidth - 20, 20);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setGeometry(10, kHeight - 40, kWidth - 20, 20);
    ProgressBar->setTextVisible(false);
}

TProgressWin::~TProgressWin() = default;

void TProgressWin::setVisible(bool Visible) { QWidget::setVisible(fHold.Admit(Visible)); }

void TProgressWin::SetMessage(const std::string& text) {
    Label->setText(ToQString(text));
    repaint();  // synchronous: the caller may not return to the event loop
}

void TProgressWin::StepIt() {
    // Past the maximum the bar starts again: with range 0 to 10, a step from 10 gives 11 and so
    // sets 0.
    int next = ProgressBar->value() + 1;
    ProgressBar->setValue(next > ProgressBar->maximum() ? ProgressBar->minimum() : next);
}

void TProgressWin::BeginPhase(std::string_view caption, int max) {
    // A max of 0 or less gives the range 0 to 0, which Qt shows as a busy indicator.
    ProgressBar->setRange(0, max > 0 ? max : 0);
    ProgressBar->setValue(0);
    SetMessage(std::string(caption));
}

void TProgressWin::SetPosition(int position) {
    ProgressBar->setValue(position);
    repaint();
}

void TProgressWin::SetCaption(std::string_view caption) { SetMessage(std::string(caption)); }

void TProgressWin::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!fBorderNone) return;
    QPainter p(this);
    DrawFormFrame3D(p, palette(), 0, 0, width() - 1, height() - 1);
}
