#include "layout/main_window_events.h"

#include <QTimer>

#include "db/statements.h"
#include "desktop/date_label.h"
#include "desktop/online_users.h"
#include "layout/layout_report.h"
#include "layout/main_window_layout.h"
#include "layout/tray_icon.h"
#include "layout/window_geometry.h"
#include "layout/window_placement.h"
#include "orvanta_sdk.h"
#include "platform/units/canvas.h"
#include "platform/units/splitter.h"
#include "platform/units/tab_control.h"
#include "platform/units/transparent_label.h"
#include "platform/window/window_registry.h"
#include "plugins/common_interface.h"
#include "plugins/trace.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace shell {
namespace {

// Set while the handler itself minimises the window: showing it minimised is not a return to be undone.
bool minimising = false;

}  // namespace

MinimiseResponse minimise_response(const QString& answer, bool window_can_come_back) {
    if (answer == plugins::wrong) return MinimiseResponse::stop;
    if (answer == QStringLiteral("是") && window_can_come_back) return MinimiseResponse::hide;
    return MinimiseResponse::minimise;
}

void on_main_window_resized() {
    platform::Window* window = main_window();
    if (window == nullptr) return;
    const QString code = QStringLiteral("001_001_2001_008");
    plugins::trace(code);
    main_window_geometry_changed();
    arrange_main_window();
    // The redraw asks the assistant plug-in for the online text and the skin plug-in for the colour.
    plugins::trace(code);
    plugins::trace(code);
    redraw_online_list_after_resize();
    if (auto* time_label = units().透明标签_时间) {
        time_label->move(time_label_left(window->width(), time_label->width()), time_label->y());
        time_label->resize(256, time_label->height());
        show_date_label();
    }
}

void on_main_window_moved_or_state_changed() {
    platform::Window* window = main_window();
    // The show that minimising itself makes raises this notification again: nothing more to decide.
    if (window == nullptr || minimising) return;
    const QString code = QStringLiteral("001_001_2001_061");
    plugins::trace(code);
    main_window_geometry_changed();
    const platform::WindowState state = window->window_state();
    if (state == platform::WindowState::minimised) {
        const QString answer =
            plugins::single_value(session().connection_handle, db::statements::gxsz_by_employee(employee_number()),
                                  QStringLiteral("主窗口最小化"));
        plugins::trace(code);
        switch (minimise_response(answer, tray_icon_shown())) {
        case MinimiseResponse::stop:
            return;
        case MinimiseResponse::hide:
            window->setVisible(false);
            break;
        case MinimiseResponse::minimise:
            minimising = true;
            ShowWindow(platform::window_handle(window), SW_MINIMIZE);
            minimising = false;
            break;
        }
    } else {
        // A restore from maximised takes the geometry the window had before, which may not fit the
        // screen (a design size larger than the screen, a screen made smaller): checked once the
        // window system has applied it.
        if (state == platform::WindowState::normal && session().saved_window_state != int32_t(state))
            main_window_restored();
        session().saved_window_state = int32_t(state);
    }
    if (auto* grip = units().画板_状态条) grip->setVisible(state != platform::WindowState::maximised);
    schedule_layout_report();
}

void on_main_window_shown() {
    platform::Window* window = main_window();
    if (window == nullptr || minimising) return;
    plugins::trace(QStringLiteral("001_001_2001_062"));
    window->set_window_state(platform::WindowState(session().saved_window_state));
    watch_main_window_screen();
    QTimer::singleShot(0, window, [] { keep_main_window_on_screen(); });
}

void on_splitter_moved(int old_left, int new_left) {
    platform::Window* window = main_window();
    auto* splitter = units().分隔条1;
    if (window == nullptr || splitter == nullptr) return;
    const QString code = QStringLiteral("001_001_2001_016");
    plugins::trace(code);
    session().menu_hidden = false;
    splitter->move(splitter_left_after_drag(splitter->x(), old_left, new_left, window->width()), splitter->y());
    on_main_window_resized();
    plugins::trace(code);
    if (auto* tabs = units().选择夹1) tabs->repaint();
}

void on_panel_scroll_changed(int position) {
    if (auto* content = units().画板_外形框_显示画板) content->move(content->x(), -position);
}

}  // namespace shell
