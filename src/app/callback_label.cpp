/*
 * Turns numbered notifications on one label into Shell actions: leaving, stopping or restarting
 * the refresh timer, and refilling the shortcut list. connect_callback_label ties the label's
 * window events to on_callback_notification, which traces and then picks the action by the first
 * number. The timer and the list are fetched anew for each command, and when one is null its
 * command does nothing.
 */
#include "app/callback_label.h"

#include "app/leaving.h"
#include "platform/units/list_view.h"
#include "platform/units/timer.h"
#include "platform/window/window_events.h"
#include "platform/window/window_registry.h"
#include "plugins/startup_plugins.h"
#include "plugins/trace.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace shell {
namespace {

platform::Timer* refresh_timer() { return units().时钟_主界面刷新时间; }

void reload_shortcuts() {
    auto* shortcuts = units().超级列表框_快捷方式;
    if (shortcuts == nullptr) return;
    shortcuts->clear();
    plugins::read_shortcuts(session().connection_handle, platform::window_handle(shortcuts), employee_number());
}

}  // namespace

void connect_callback_label(int32_t label_handle) {
    platform::WindowEvents* events = platform::window_events(label_handle);
    if (events == nullptr) return;
    // events is also the context object, so the connection ends when it is destroyed.
    QObject::connect(events, &platform::WindowEvents::notified, events, &on_callback_notification);
}

void on_callback_notification(int first, int /*second*/) {
    plugins::trace(QStringLiteral("001_001_2001_059"));
    switch (first) {
    case callback_exit:
        exit_button_action();
        break;
    case callback_logout:
        logout_button_action();
        break;
    case callback_stop_refresh:
        // session().refresh_interval is left as it is, so the restart command can bring the old
        // pace back.
        if (platform::Timer* timer = refresh_timer()) timer->set_interval(0);
        break;
    case callback_restart_refresh:
        if (platform::Timer* timer = refresh_timer()) timer->set_interval(session().refresh_interval);
        break;
    case callback_reload_shortcuts:
        reload_shortcuts();
        break;
    default:
        break;
    }
}

}  // namespace shell
