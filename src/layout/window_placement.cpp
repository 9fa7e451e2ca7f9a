#include "layout/window_placement.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#include "platform/units/window.h"
#include "session/main_window_units.h"

namespace shell {

QRect client_rect_on_screen(const QRect& client, const QRect& frame, const QRect& available) {
    if (available.isEmpty() || frame.isEmpty()) return client;
    // What the frame adds around the client area on each side.
    const int left = client.left() - frame.left();
    const int top = client.top() - frame.top();
    const int extra_width = frame.width() - client.width();
    const int extra_height = frame.height() - client.height();

    const int width = std::min(frame.width(), available.width());
    const int height = std::min(frame.height(), available.height());
    const int x = std::clamp(frame.left(), available.left(), available.left() + available.width() - width);
    const int y = std::clamp(frame.top(), available.top(), available.top() + available.height() - height);
    return QRect(x + left, y + top, width - extra_width, height - extra_height);
}

void keep_main_window_on_screen() {
    platform::Window* window = main_window();
    if (window == nullptr || !window->isVisible() || window->window_state() != platform::WindowState::normal) return;
    const QScreen* screen = window->screen();
    if (screen == nullptr) return;
    const QRect client = window->geometry();
    const QRect placed = client_rect_on_screen(client, window->frameGeometry(), screen->availableGeometry());
    if (placed == client) return;
    window->setGeometry(placed);
}

namespace {

// Expired except for a moment after a restore from maximised.
QDeadlineTimer restore_settling(0);

}  // namespace

void main_window_restored() {
    constexpr int settling_ms = 1500;
    restore_settling.setRemainingTime(settling_ms);
    platform::Window* window = main_window();
    if (window == nullptr) return;
    QTimer::singleShot(0, window, [] { keep_main_window_on_screen(); });
    // The window system may tell the frame's final extent without moving or resizing the window again:
    // one last check once the restore has settled.
    QTimer::singleShot(settling_ms, window, [] { keep_main_window_on_screen(); });
}

void main_window_geometry_changed() {
    if (!restore_settling.hasExpired()) keep_main_window_on_screen();
}

void watch_main_window_screen() {
    platform::Window* window = main_window();
    if (window == nullptr) return;
    QWindow* handle = window->windowHandle();
    // Every show calls this: the window's native handle is watched once.
    static QPointer<QWindow> watched_window;
    if (handle == nullptr || handle == watched_window) return;
    watched_window = handle;
    // One watched screen at a time: the one the window is on.
    static QMetaObject::Connection watched;
    const auto watch = [window](QScreen* screen) {
        QObject::disconnect(watched);
        if (screen != nullptr)
            watched = QObject::connect(screen, &QScreen::availableGeometryChanged, window,
                                       [] { keep_main_window_on_screen(); });
    };
    watch(handle->screen());
    QObject::connect(handle, &QWindow::screenChanged, window, [watch](QScreen* screen) {
        watch(screen);
        keep_main_window_on_screen();
    });
}

}  // namespace shell
