/*
 * Answers key queries from two bit sets that an application-wide event filter fills. down_ follows
 * presses and releases; pressed_ remembers a press until it is queried. The filter is installed
 * once, by track_keys or by the first query.
 */
#include "platform/window/key_state.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <bitset>

#include "orvanta_sdk.h"

namespace platform {
namespace {

// The virtual-key code of a Qt key, or -1 for keys that are not tracked.
int virtual_key(int key) {
    // Letters and digits are consecutive in both codes, so the offset carries over: Qt::Key_C
    // gives 'A' + 2, 'C'.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    default:
        return -1;
    }
}

class KeyTracker : public QObject {
public:
    // A key held since its press answers 0x8001, then 0x8000; one tapped between two queries
    // answers 1, then 0. Reading clears the press mark, so callers asking about the same key share
    // it.
    int16_t query(int32_t key) {
        if (key < 0 || size_t(key) >= down_.size()) return 0;
        const int answer = (down_[size_t(key)] ? 0x8000 : 0) | (pressed_[size_t(key)] ? 1 : 0);
        pressed_[size_t(key)] = false;
        return int16_t(answer);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            record(*static_cast<QKeyEvent*>(event));
            break;
        case QEvent::ApplicationStateChange:
            // The release of a held key would go to another application, so the key would seem
            // stuck down. pressed_ is kept: an earlier press is still reported once.
            if (QGuiApplication::applicationState() != Qt::ApplicationActive) down_.reset();
            break;
        default:
            break;
        }
        // Returning false lets the event go on to its receiver.
        return false;
    }

private:
    void record(const QKeyEvent& event) {
        // Auto-repeat pairs come while the key stays down.
        if (event.isAutoRepeat()) return;
        const int key = virtual_key(event.key());
        if (key < 0) return;
        if (event.type() == QEvent::KeyPress) {
            down_[size_t(key)] = true;
            pressed_[size_t(key)] = true;
        } else {
            down_[size_t(key)] = false;
        }
    }

    std::bitset<256> down_;
    std::bitset<256> pressed_;
};

KeyTracker* tracker = nullptr;

}  // namespace

void track_keys(QCoreApplication& application) {
    if (tracker != nullptr) return;
    tracker = new KeyTracker;
    application.installEventFilter(tracker);
}

}  // namespace platform

int16_t GetAsyncKeyState(int32_t virtual_key) {
    if (platform::tracker == nullptr) {
        QCoreApplication* application = QCoreApplication::instance();
        // Nothing is installed without an application object, so a later call tries again.
        if (application == nullptr) return 0;
        platform::track_keys(*application);
    }
    return platform::tracker->query(virtual_key);
}
