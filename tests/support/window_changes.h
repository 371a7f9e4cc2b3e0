#pragma once

// A harness that answers the windows a command opens looks at them when a
// window is shown, hidden, or becomes modal or stops being it, not on the
// beat of a timer: whatever the load,
// it sees each window once it is open and the one under it once it has
// closed, and never a moment in between.

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>

#include "tests/support/progress_answer.h"

class TWindowChanges : public QObject {
public:
    // Look runs from the event loop after a window was shown or hidden;
    // several changes before it runs give one look.
    explicit TWindowChanges(std::function<void()> Look) : fLook(std::move(Look)) { qApp->installEventFilter(this); }
    ~TWindowChanges() override { qApp->removeEventFilter(this); }
    TWindowChanges(const TWindowChanges&) = delete;
    TWindowChanges& operator=(const TWindowChanges&) = delete;

    void Start() {
        fOn = true;
        Post();
    }
    void Stop() { fOn = false; }

    // One more look, from the event loop that runs next.
    void Post() {
        if (!fOn || fPosted) return;
        fPosted = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                fPosted = false;
                if (fOn) fLook();
            },
            Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        const QEvent::Type t = Event->type();
        // A window shown becomes modal after its show event (its show
        // handler may still be running then): the windows it blocks are told.
        if ((t == QEvent::Show || t == QEvent::Hide || t == QEvent::WindowBlocked || t == QEvent::WindowUnblocked) &&
            Watched->isWidgetType() && static_cast<QWidget*>(Watched)->isWindow())
            Post();
        return false;
    }

private:
    std::function<void()> fLook;
    bool fOn = false;
    bool fPosted = false;
};

// The windows whose answer is running: a window its answer opened has
// closed and left it on top, but the answer goes on (it closes the window,
// or leaves it up when its OK was refused). Not a window shown anew.
class TAnswering {
public:
    void Begin(QWidget* W) { fWindows.emplace_back(W); }
    void End(QWidget* W) {
        const auto at = std::find_if(fWindows.begin(), fWindows.end(), [W](const QPointer<QWidget>& p) { return p == W; });
        if (at != fWindows.end()) fWindows.erase(at);
        fWindows.erase(std::remove(fWindows.begin(), fWindows.end(), nullptr), fWindows.end());
    }
    bool Has(const QWidget* W) const {
        return W && std::any_of(fWindows.begin(), fWindows.end(), [W](const QPointer<QWidget>& p) { return p == W; });
    }
    void Clear() { fWindows.clear(); }

    // Runs Act on the active modal window unless its answer already runs
    // further down (a window Act opens runs its own loop, where the next
    // look sees the window under it, still being answered). True when the
    // window is still up after its answer: it wants another look.
    template <class F>
    bool OnTop(F&& Act) {
        QWidget* top = QApplication::activeModalWidget();
        if (Has(top)) return false;
        QPointer<QWidget> w(top);
        if (top) Begin(top);
        Act();
        if (!top) return false;
        End(w);
        return w && w->isVisible() && w == QApplication::activeModalWidget() && !LetProgressRun(w.data());
    }

private:
    std::vector<QPointer<QWidget>> fWindows;
};

// What the clock does while a user reads a window: a progress window that
// waits to show itself (its own show timer running) shows now, so one that
// would come over the window is seen at once, not after its delay.
inline void BringOnWaitingProgress() {
    for (QWidget* w : QApplication::allWidgets()) {
        auto* p = qobject_cast<QProgressDialog*>(w);
        if (!p || p->isVisible() || p->wasCanceled()) continue;
        const QList<QTimer*> timers = p->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        if (std::any_of(timers.begin(), timers.end(), [](const QTimer* t) { return t->isActive(); }))
            QMetaObject::invokeMethod(p, "forceShow", Qt::DirectConnection);
    }
}
