/*
 * Works out where windows go: it reads a screen's work area, then sizes or moves a widget so that
 * it fits there. Stored bounds and first-show placement share one dynamic property on the form;
 * once it is set, the first-show placement leaves the form alone. Frameless windows hand their
 * moving and sizing to the window system.
 */
#include "core/ui/window_placement.h"

#include <algorithm>

#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QVariant>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include "core/operations/input_state.h"

TRect GetWorkArea() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {0, 0, 0, 0};
    QRect r = screen->availableGeometry();
    if (r.isEmpty()) r = screen->geometry();
    // QRect::right() is left + width - 1, so the exclusive right and bottom edges are computed
    // from the sizes.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void FitFormToWorkArea(QWidget* Form) {
    if (!Form) return;
    TRect r = FitRectToWorkArea(GetWorkArea());
    Form->setGeometry(r.Left, r.Top, r.Width(), r.Height());
}

TRect WindowWorkArea(const QWidget* Window) {
    QScreen* s = Window && Window->screen() ? Window->screen() : QGuiApplication::primaryScreen();
    if (!s) return {0, 0, 1920, 1080};
    const QRect r = s->availableGeometry();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void FitPanelWindow(QWidget* Window, int32_t Width, int32_t Height) {
    // Activating the layout first brings the size hint up to date. A design width of 300 with a
    // hint of 340 gives 340.
    if (Window->layout()) Window->layout()->activate();
    const QSize hint = Window->sizeHint();
    Window->setFixedSize(std::max({Width, hint.width(), 120}), std::max({Height, hint.height(), 40}));
    // A page placed under the click before it grew to its final size would
    // hang its bottom buttons off the screen: moved back inside the work area.
    if (Window->isWindow()) ClampFormToWorkArea(Window);
}

bool RunPanelModal(QDialog* Window) {
    Window->setModal(true);
    const bool ok = Window->exec() == QDialog::Accepted;
    Window->setModal(false);
    return ok;
}

bool DragFramelessWindow(QWidget* Window, QObject* Watched, QEvent* Event, int Frame,
                         std::initializer_list<const QObject*> Handles) {
    if (Event->type() != QEvent::MouseButtonPress) return false;
    auto* m = static_cast<QMouseEvent*>(Event);
    if (m->button() != Qt::LeftButton) return false;
    const bool onWindow = Watched == Window;
    if (!onWindow && std::find(Handles.begin(), Handles.end(), Watched) == Handles.end()) return false;
    QWindow* w = Window->windowHandle();
    // Before the native window exists there is nothing to drag, yet the press still counts as
    // taken.
    if (!w) return true;
    Qt::Edges edges;
    // Border tests apply to presses on the window itself, since positions are relative to the
    // watched widget. With Frame 6 and width 200, x 0 to 5 is left and 194 to 199 right; a corner
    // joins two edges, and a press further in starts a move.
    if (onWindow) {
        const QPoint p = m->position().toPoint();
        if (p.x() < Frame) edges |= Qt::LeftEdge;
        if (p.x() >= Window->width() - Frame) edges |= Qt::RightEdge;
        if (p.y() < Frame) edges |= Qt::TopEdge;
        if (p.y() >= Window->height() - Frame) edges |= Qt::BottomEdge;
    }
    if (edges) w->startSystemResize(edges);
    else w->startSystemMove();
    return true;
}

namespace {

constexpr const char* kPlacedProperty = "nuperakuPlaced";

// Right and bottom are corrected before left and top, so a rectangle larger than the area keeps
// its top left corner visible: 1200 wide at 100 in an area from 0 to 999 goes to -200, then back
// to 0. The size stays as it was.
QRect InsideArea(QRect G, const QRect& Area) {
    if (G.right() > Area.right()) G.moveRight(Area.right());
    if (G.bottom() > Area.bottom()) G.moveBottom(Area.bottom());
    if (G.left() < Area.left()) G.moveLeft(Area.left());
    if (G.top() < Area.top()) G.moveTop(Area.top());
    return G;
}

// The owner's plan in global coordinates, or its client area.
QRect OwnerPlanRect(const QWidget* Form) {
    const QWidget* owner = Form->parentWidget() ? Form->parentWidget()->window() : nullptr;
    if (!owner) return {};
    const QWidget* plan = owner->findChild<const QWidget*>(QStringLiteral("pntBrd"));
    if (!plan || !plan->isVisible()) plan = owner;
    return {plan->mapToGlobal(QPoint(0, 0)), plan->size()};
}

// Waits for the form's Show event and is a child of the form, so it is deleted with it.
class TFirstShowPlacer : public QObject {
public:
    TFirstShowPlacer(QWidget* Form, TPlanCorner Corner) : QObject(Form), fCorner(Corner) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        auto* form = static_cast<QWidget*>(Watched);
        if (Event->type() != QEvent::Show || FormPlaced(form)) return false;
        const QRect plan = OwnerPlanRect(form);
        if (!plan.isEmpty()) {
            constexpr int cGap = 8;
            const QRect f = form->frameGeometry();
            const int top = fCorner == TPlanCorner::TopRight ? plan.top() + cGap : plan.bottom() - f.height() - cGap;
            form->move(plan.right() - f.width() - cGap + (form->x() - f.x()), top + (form->y() - f.y()));
        }
        ClampFormToWorkArea(form);
        // Marked even when no owner was found, so a later showing does not place the form again.
        MarkFormPlaced(form);
        return false;
    }

private:
    TPlanCorner fCorner;
};

}  // namespace

void RestoreFormBounds(QWidget* Form, const std::array<int, 4>& B) {
    QRect g = Form->geometry();
    if (B[0] >= 0) g.moveTop(B[0]);
    if (B[1] >= 0) g.moveLeft(B[1]);
    if (B[2] > 0) g.setWidth(B[2]);
    if (B[3] > 0) g.setHeight(B[3]);
    if (QScreen* screen = QGuiApplication::primaryScreen()) g = InsideArea(g, screen->availableGeometry());
    Form->setGeometry(g);
    // A stored size alone does not count as a place: the first showing may still put the form
    // beside the plan.
    if (B[0] >= 0 && B[1] >= 0) MarkFormPlaced(Form);
}

void PlaceBesidePlanOnFirstShow(QWidget* Form, TPlanCorner Corner) {
    Form->installEventFilter(new TFirstShowPlacer(Form, Corner));
}

void MarkFormPlaced(QWidget* Form) { Form->setProperty(kPlacedProperty, true); }

bool FormPlaced(const QWidget* Form) { return Form->property(kPlacedProperty).toBool(); }

void ClampFormToWorkArea(QWidget* Form) {
    const TRect w = WindowWorkArea(Form);
    const QRect area(w.Left, w.Top, w.Width(), w.Height());
    QRect f = Form->frameGeometry();
    // Before a window manager has framed it, a captioned window counts its
    // title bar, which the frame will add above the client area.
    if (!Form->isVisible() && f == Form->geometry() && !(Form->windowFlags() & Qt::FramelessWindowHint))
        f.setTop(f.top() - Form->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    // The correction is a difference of frame corners applied to the position: an estimated frame
    // top of -20 in an area starting at 0 moves the form down by 20.
    const QRect inside = InsideArea(f, area);
    if (inside.topLeft() != f.topLeft()) Form->move(Form->pos() + (inside.topLeft() - f.topLeft()));
}

// QScrollArea caps its own hint, hence the page's is used. A page of 400 x 300 with frame width 1
// and a 17 pixel bar asks for 419 x 302.
QSize TPageScroller::sizeHint() const {
    const QWidget* page = widget();
    if (!page) return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    const int bar = BarRoom ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    return page->sizeHint() + QSize(frame + bar, frame);
}
