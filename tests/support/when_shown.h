#pragma once

// Answers windows as they open. An application-wide filter sees each
// window's show event and hands the window to the answer from the event
// loop that runs next, which for a modal dialog is its own exec() loop: the
// dialog is answered once it is open, however long a loaded machine takes
// to get there, and no timer or poll is involved.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class TWhenShown : public QObject {
public:
    // Answer returns true when it answered the window; false leaves it alone.
    explicit TWhenShown(std::function<bool(QWidget*)> Answer) : fAnswer(std::move(Answer)) {
        qApp->installEventFilter(this);
    }
    ~TWhenShown() override { qApp->removeEventFilter(this); }
    TWhenShown(const TWhenShown&) = delete;
    TWhenShown& operator=(const TWhenShown&) = delete;

    // How many windows were answered.
    int Answered() const { return fAnswered; }
    void SetAnswer(std::function<bool(QWidget*)> Answer) { fAnswer = std::move(Answer); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::Show || !Watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(Watched);
        if (!w->isWindow()) return false;
        QPointer<QWidget> shown(w);
        QMetaObject::invokeMethod(
            this, [this, shown] {
                if (shown && shown->isVisible() && fAnswer && fAnswer(shown)) ++fAnswered;
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<bool(QWidget*)> fAnswer;
    int fAnswered = 0;
};

// Runs Act once, from the event loop, when Window is next shown: for a
// modal window, from its own exec() loop once it is open.
inline void WhenShownNext(QWidget* Window, std::function<void()> Act) {
    auto* watch = new TWhenShown({});
    watch->setParent(Window);
    // The answer stays whole while it runs; the watch goes after it.
    watch->SetAnswer([watch, Window, done = false, Act = std::move(Act)](QWidget* W) mutable {
        if (W != Window || done) return false;
        done = true;
        watch->deleteLater();
        Act();
        return true;
    });
}
