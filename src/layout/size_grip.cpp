/*
 * Resizes the main window from its bottom-right corner. The window system is asked first; if it
 * refuses or there is no native handle, a blocking pointer loop resizes the window on each move.
 */
#include "layout/size_grip.h"

#include <QWindow>

#include "layout/main_window_layout.h"
#include "layout/pointer_loop.h"
#include "platform/units/canvas.h"
#include "session/main_window_units.h"

namespace shell {

void on_grip_pressed(QPoint screen_position) {
    platform::Window* window = main_window();
    if (window == nullptr) return;
    // The window manager's own sizing when there is one; otherwise the window follows the pointer.
    QWindow* system_window = window->windowHandle();
    const bool system_sizing =
        system_window != nullptr && system_window->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
    if (!system_sizing) {
        const QSize start = window->size();
        follow_pointer_until_release(screen_position, [&](QPoint pointer) {
            // Measured from the press, not from the previous move: a start of 800 x 600 with the
            // pointer 30 right and 10 down gives 830 x 610.
            const QPoint change = pointer - screen_position;
            window->resize(start.width() + change.x(), start.height() + change.y());
        });
    }
    draw_size_grip(units().画板_状态条);
}

}  // namespace shell
