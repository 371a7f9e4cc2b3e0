/*
 * Hides progress windows while a modal window that came later is showing. An application-wide
 * event filter records modal windows in a shared registry, and Recount then calls Hold or Release
 * on the live holds, which show or hide their window through the callback. Holds and modal windows
 * draw their order from one counter, which makes them comparable.
 */
#include "platform/ui/progress_hold.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct TOpenModal {
    QObject* Window;
    uint64_t Order;
};

// The live holds and the modal windows showing now, each with the order in
// which it came: a hold is held by any modal window that came after it.
struct TRegistry {
    // Not owned: a hold enters itself on construction and takes itself out on destruction.
    std::vector<TProgressHold*> Holds;
    std::vector<TOpenModal> Modals;
    uint64_t Next = 0;
};

TRegistry& Registry() {
    static TRegistry r;
    return r;
}

bool HeldByAModal(const TProgressHold& H) {
    const auto& m = Registry().Modals;
    // With a modal window at 1, a hold at 2 and a modal window at 3, the last one alone holds it.
    return std::any_of(m.begin(), m.end(), [&](const TOpenModal& o) { return o.Order > H.Order(); });
}

void Recount() {
    // A copy: showing a window again may run events that end a hold.
    const std::vector<TProgressHold*> holds = Registry().Holds;
    for (TProgressHold* h : holds) {
        const auto& live = Registry().Holds;
        if (std::find(live.begin(), live.end(), h) == live.end()) continue;
        if (HeldByAModal(*h)) h->Hold();
        else h->Release();
    }
}

void ModalGone(QObject* Window) {
    auto& m = Registry().Modals;
    const auto at = std::find_if(m.begin(), m.end(), [&](const TOpenModal& o) { return o.Window == Window; });
    // A window that was hidden and later destroyed arrives twice, and the second call ends here.
    if (at == m.end()) return;
    m.erase(at);
    Recount();
}

// Watches every window of the program for modal ones being shown and closed.
class TModalWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* Object, QEvent* Event) override {
        const QEvent::Type t = Event->type();
        if (t != QEvent::Show && t != QEvent::Hide) return false;
        auto* w = qobject_cast<QWidget*>(Object);
        if (!w || !w->isWindow() || IsProgressWindow(w)) return false;
        // Handled before the modality check, so a window that stopped being modal while shown is
        // still removed.
        if (t == QEvent::Hide) {
            ModalGone(w);
            return false;
        }
        if (!w->isModal()) return false;
        auto& m = Registry().Modals;
        // A repeated show keeps the first entry and its order.
        if (std::none_of(m.begin(), m.end(), [&](const TOpenModal& o) { return o.Window == w; })) {
            m.push_back({w, ++Registry().Next});
            // Deleted while shown: no hide event comes.
            connect(w, &QObject::destroyed, this, [](QObject* Gone) { ModalGone(Gone); });
        }
        Recount();
        return false;
    }
};

void EnsureWatch() {
    static QPointer<TModalWatch> watch;
    // The application owns the watch, and the pointer turns null when it is deleted, so a later
    // application gets a new one.
    if (watch || !qApp) return;
    watch = new TModalWatch(qApp);
    qApp->installEventFilter(watch);
}

}  // namespace

TProgressHold::TProgressHold(QWidget& Window, std::function<void(bool)> Apply)
    : fWindow(Window), fApply(std::move(Apply)) {
    EnsureWatch();
    fOrder = ++Registry().Next;
    Registry().Holds.push_back(this);
}

TProgressHold::~TProgressHold() {
    auto& h = Registry().Holds;
    h.erase(std::remove(h.begin(), h.end(), this), h.end());
}

bool TProgressHold::Admit(bool Visible) {
    // Kept even while held, because Release reads it to decide whether the window comes back.
    fWanted = Visible;
    return Visible && !fHeld;
}

void TProgressHold::Hold() {
    if (fHeld) return;
    fHeld = true;
    // Leaves fWanted alone, so hiding here does not count as the caller's wish.
    if (fWindow.isVisible()) fApply(false);
}

void TProgressHold::Release() {
    if (!fHeld) return;
    fHeld = false;
    if (fWanted && !fWindow.isVisible()) fApply(true);
}

bool IsProgressWindow(const QObject* Window) {
    const auto& h = Registry().Holds;
    return std::any_of(h.begin(), h.end(), [&](const TProgressHold* p) { return &p->Window() == Window; });
}

QWidget* DialogOwnerWindow() {
    QWidget* w = QApplication::activeWindow();
    while (w && IsProgressWindow(w)) w = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    return w;
}
