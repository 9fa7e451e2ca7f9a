/*
 * Connects the signals of the main window and its units to the layout code: size and position, the
 * menu column, panel dragging, the size grip and the status bar. The handlers themselves hold the
 * behaviour; the lambdas here mostly drop arguments that a handler does not take. The main window
 * is the context of these connections, so they end with it. Finally the tray icon and the layout
 * report are set up, and the report is hooked to the end of each desktop refresh.
 */
#include <QObject>

#include "desktop/refresh.h"
#include "layout/layout_handlers.h"
#include "layout/layout_report.h"
#include "layout/main_window_events.h"
#include "layout/main_window_layout.h"
#include "layout/panel_drag.h"
#include "layout/size_grip.h"
#include "layout/status_bar_pointer.h"
#include "layout/tray_icon.h"
#include "platform/units/bar.h"
#include "platform/units/canvas.h"
#include "platform/units/colour.h"
#include "platform/units/image_button.h"
#include "platform/units/picture_label.h"
#include "platform/units/splitter.h"
#include "platform/units/status_bar.h"
#include "platform/units/timer.h"
#include "session/main_window_units.h"

namespace shell {
namespace {

void connect_window(platform::Window* window) {
    QObject::connect(window, &platform::Window::resized, window, [] { on_main_window_resized(); });
    QObject::connect(window, &platform::Window::moved, window, [] { on_main_window_moved_or_state_changed(); });
    // Moves and state changes share one handler, which is not told which of the two happened.
    QObject::connect(window, &platform::Window::state_changed, window, [] { on_main_window_moved_or_state_changed(); });
    QObject::connect(window, &platform::Window::shown, window, [] { on_main_window_shown(); });
}

// Each unit is checked for null on its own, so a missing splitter, button or scroll bar leaves the
// others working.
void connect_menu_column(platform::Window* window) {
    if (auto* splitter = units().分隔条1)
        QObject::connect(
            splitter, &platform::Splitter::moved, window,
            [](platform::Splitter*, int old_left, int new_left) { on_splitter_moved(old_left, new_left); });
    if (auto* hide_button = units().超级按钮2)
        QObject::connect(hide_button, &platform::ImageButton::clicked, window, [] { toggle_menu_column(); });
    if (auto* scroll_bar = units().多功能条_外形框)
        QObject::connect(scroll_bar, &platform::Bar::changed, window,
                         [](platform::Bar*, int position) { on_panel_scroll_changed(position); });
}

// The middle title labels of the shortcuts panel and of the module-panel template (its copies raise the
// template's notifications), the drag timer and the dashed pen that the frame's sides copy.
void connect_panel_drag(platform::Window* window) {
    // One set of handlers serves both labels. The release handler is given the label that raised
    // the signal, so it can tell them apart.
    for (platform::PictureLabel* label : {units().标签_快捷方式_中, units().标签_复制_中}) {
        if (label == nullptr) continue;
        QObject::connect(label, &platform::PictureLabel::mouse_pressed, window, &on_title_label_pressed);
        QObject::connect(label, &platform::PictureLabel::mouse_moved, window, &on_title_label_moved);
        QObject::connect(label, &platform::PictureLabel::mouse_released, window,
                         [](platform::PictureLabel* source, Qt::MouseButton button, QPoint) {
                             on_title_label_released(source, button);
                         });
    }
    // This only connects the tick; the timer is not started here. While it runs, each tick looks
    // for the drop target again.
    if (auto* timer = units().时钟_虚线框)
        QObject::connect(timer, &platform::Timer::tick, window, [] { track_drop_target(); });
    // The drag picture and the dashed-frame template show only through the drag.
    if (auto* picture = units().画板_拖动) picture->hide();
    // The pen is set once here, before any drag, because the frame's sides take theirs from this
    // canvas. A change of the frame's look belongs here.
    if (auto* dash = units().画板_虚线) {
        dash->hide();
        dash->set_pen_style(Qt::DashLine);
        dash->set_pen_colour(platform::colour_from_value(6316128));
        dash->set_pen_width(1);
    }
}

void connect_chrome(platform::Window* window) {
    if (auto* grip = units().画板_状态条)
        QObject::connect(grip, &platform::Canvas::mouse_pressed, window,
                         [](platform::Canvas* source, Qt::MouseButton button, QPoint position) {
                             // The position arrives relative to the grip and is turned into screen
                             // coordinates, which do not shift when the grip moves with the
                             // window's corner. Other buttons are ignored.
                             if (button == Qt::LeftButton) on_grip_pressed(source->mapToGlobal(position));
                         });
    if (auto* status_bar = units().状态条1) {
        QObject::connect(status_bar, &platform::StatusBar::mouse_moved, window,
                         [](platform::StatusBar*, QPoint position) { on_status_bar_pointer_moved(position); });
        // Unlike the grip, the status bar passes the button on, so the handler decides which
        // buttons count. The position stays relative to the status bar.
        QObject::connect(status_bar, &platform::StatusBar::mouse_released, window,
                         [](platform::StatusBar*, Qt::MouseButton button, QPoint position) {
                             on_status_bar_released(button, position);
                         });
    }
}

}  // namespace

// To be called once, after the main window and its units exist: a second call would connect the
// signals again and run the handlers twice for one event.
void connect_layout_handlers() {
    platform::Window* window = main_window();
    // Without a main window nothing is set up, the tray icon and the layout report included.
    if (window == nullptr) return;
    connect_window(window);
    connect_menu_column(window);
    connect_panel_drag(window);
    connect_chrome(window);
    install_tray_icon();
    enable_layout_report();
    // There is room for one such action: a later set_after_refresh call would replace the report,
    // not add to it.
    set_after_refresh(&schedule_layout_report);
}

}  // namespace shell
