/*
 * Turns the key and mouse events passing through the application into a table of 256 bits, indexed
 * by Windows virtual key. eventFilter sets and clears the bits, translating keys with
 * VirtualKeyOf, and KeyDown reads them, asking Qt as well about the modifiers. Install has to run
 * before the filter sees events, and the destructor gives up the global keyboard state.
 */
#include "geometry/ui/key_state_filter.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

TKeyStateFilter::TKeyStateFilter(QObject* Parent) : QObject(Parent) {}

// Clears the global pointer only while it still names this object, so a filter installed later
// stays in place.
TKeyStateFilter::~TKeyStateFilter() {
    if (KeyboardState() == this) SetKeyboardState(nullptr);
}

void TKeyStateFilter::Install() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
    SetKeyboardState(this);
}

// Letters, digits and function keys run in sequence in both numberings, so an offset is enough:
// Key_C gives 0x43. The keypad flag matters only for digits: Key_5 gives 0x65 from the keypad and
// 0x35 otherwise.
uint16_t TKeyStateFilter::VirtualKeyOf(int QtKey, bool Keypad) {
    if (QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z) return uint16_t(0x41 + (QtKey - Qt::Key_A));
    if (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9)
        return Keypad ? uint16_t(0x60 + (QtKey - Qt::Key_0)) : uint16_t(0x30 + (QtKey - Qt::Key_0));
    if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F24) return uint16_t(VK_F1 + (QtKey - Qt::Key_F1));
    switch (QtKey) {
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Delete:
            return VK_DELETE;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Key_Backtab; both forms share one code.
        case Qt::Key_Backtab:
            return VK_TAB;
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Shift:
            return VK_SHIFT;
        case Qt::Key_Control:
            return VK_CONTROL;
        case Qt::Key_Alt:
            return VK_MENU;
        case Qt::Key_Plus:
            return 0x6B;
        case Qt::Key_Minus:
            return 0x6D;
        default:
            return 0;
    }
}

bool TKeyStateFilter::KeyDown(uint16_t VirtualKey) const {
    // The bitset's index operator does no range check, so codes from 256 up are turned away first.
    if (VirtualKey >= fDown.size()) return false;
    if (fDown[VirtualKey]) return true;
    // Modifiers pressed before the program had the focus are still known to Qt.
    Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
    switch (VirtualKey) {
        case VK_SHIFT:
            return mods & Qt::ShiftModifier;
        case VK_CONTROL:
            return mods & Qt::ControlModifier;
        case VK_MENU:
            return mods & Qt::AltModifier;
        default:
            return false;
    }
}

bool TKeyStateFilter::eventFilter(QObject* Watched, QEvent* Event) {
    switch (Event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(Event);
            // Some platforms report a held key as repeated release and press pairs; skipping them
            // keeps the bit set until the real release.
            if (key->isAutoRepeat()) break;
            uint16_t vk = VirtualKeyOf(key->key(), key->modifiers() & Qt::KeypadModifier);
            if (vk != 0) fDown[vk] = Event->type() == QEvent::KeyPress;
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            // buttons() is the state after the event: it includes a button just pressed and lacks
            // one just released, so all three bits can be copied whatever the event was.
            Qt::MouseButtons b = static_cast<QMouseEvent*>(Event)->buttons();
            fDown[VK_LBUTTON] = b & Qt::LeftButton;
            fDown[VK_RBUTTON] = b & Qt::RightButton;
            fDown[VK_MBUTTON] = b & Qt::MiddleButton;
            break;
        }
        case QEvent::ApplicationDeactivate:
            // Releases in other programs are never seen: forget what was held.
            fDown.reset();
            break;
        default:
            break;
    }
    // The base filter returns false, so the event still goes on to its receiver.
    return QObject::eventFilter(Watched, Event);
}
