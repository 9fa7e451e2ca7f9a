#include "desktop/refresh.h"

#include <QCursor>
#include <QPointer>
#include <QWidget>

#include "db/query_access.h"
#include "db/statements.h"
#include "desktop/modal_bracket.h"
#include "desktop/module_panel.h"
#include "desktop/online_users.h"
#include "desktop/progress_window.h"
#include "desktop/refresh_interval.h"
#include "desktop/status_bar_texts.h"
#include "orvanta_sdk.h"
#include "platform/text/gbk.h"
#include "platform/units/list_view.h"
#include "platform/units/timer.h"
#include "platform/window/display_flush.h"
#include "platform/window/window_registry.h"
#include "plugins/common_interface.h"
#include "plugins/list_plugin.h"
#include "plugins/plugin_exports.h"
#include "plugins/plugin_files.h"
#include "plugins/startup_support.h"
#include "plugins/trace.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace shell {
namespace {

const QString refresh_code = QStringLiteral("001_001_2001_031");

// The window of the short-message reminder plug-in; a new one is asked for only while this is no window.
int32_t message_reminder_window = 0;

void trace_refresh() { plugins::trace(refresh_code); }

// The visible panels, in slot order, reload their lists.
void refresh_module_panels() {
    session().panel_windows.clear();
    for (const auto& panel : session().panel_slots)
        if (panel->visible() != 0) session().panel_windows.append(panel);
    for (const auto& panel : session().panel_windows) panel->refresh();
}

// The day's schedule list and the reminders due.
void refresh_schedule() {
    const int32_t list = platform::window_handle(units().超级列表框_日程);
    const QString employee = employee_number();
    if (require_plugin_file(plugins::schedule_reminder_dll, true)) {
        // The server's date is asked for each part, as the reminder plug-in's own callers do.
        const int year = server_now().date().year();
        const int month = server_now().date().month();
        const int day = server_now().date().day();
        db::load_schedule_list(session().connection_handle, employee, year, month, day, list,
                               db::QueryFailure::quiet_when_disconnected);
    } else {
        const int32_t scheme =
            plugins::default_scheme_number(session().connection_handle, QStringLiteral("001_003"), employee);
        plugins::refresh_list_view(session().connection_handle, list, scheme, QStringLiteral("select"), 0, 1, employee);
    }
    trace_refresh();
    if (!require_plugin_file(plugins::schedule_reminder_dll, true)) return;
    if (auto* remind = plugins::exports::schedule_remind())
        remind(session().connection_handle, platform::to_gbk(employee).constData(), "1070");
    trace_refresh();
}

// The short-message reminder window, when the employee wants it and none is open. False when
// the employee's settings cannot be read (the refresh ends there).
bool open_message_reminder() {
    if (IsWindow(message_reminder_window) != 0) return true;
    const QString wanted = plugins::single_value(
        session().connection_handle, db::statements::gxsz_by_employee(employee_number()), QStringLiteral("短消息方式"));
    trace_refresh();
    if (wanted == plugins::wrong) return false;
    if (wanted != QLatin1String("1") || !require_plugin_file(QStringLiteral("dll_短消息.dll"), true) ||
        IsWindow(message_reminder_window) != 0)
        return true;
    if (auto* remind = plugins::exports::message_reminder())
        message_reminder_window = remind(session().connection_handle, platform::to_gbk(employee_number()).constData());
    trace_refresh();
    return true;
}

// A changed interval restarts the timer with it. False when it cannot be read.
bool reread_interval() {
    const QString text = plugins::single_value(session().connection_handle, db::statements::xtsz_settings(),
                                               QStringLiteral("主界面刷新时间"));
    trace_refresh();
    if (text == plugins::wrong) return false;
    const int32_t interval = refresh_interval_from_setting(text);
    if (interval == session().refresh_interval) return true;
    session().refresh_interval = interval;
    if (auto* timer = units().时钟_主界面刷新时间) timer->set_interval(interval);
    return true;
}

// While it lives, the main window's pointer shows that the desktop is being refreshed; the pointer
// stays usable, and the program's other windows (a message the refresh shows) keep theirs.
class BusyPointer {
public:
    BusyPointer() : window_(main_window()) {
        if (window_ == nullptr) return;
        had_own_cursor_ = window_->testAttribute(Qt::WA_SetCursor);
        own_cursor_ = window_->cursor();
        window_->setCursor(Qt::BusyCursor);
        // The refresh keeps the event loop waiting: the pointer changes now, not after it.
        platform::flush_display_requests();
    }
    ~BusyPointer() {
        if (window_.isNull()) return;
        if (had_own_cursor_)
            window_->setCursor(own_cursor_);
        else
            window_->unsetCursor();
    }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    QPointer<QWidget> window_;
    bool had_own_cursor_ = false;
    QCursor own_cursor_;
};

// One refresh of the desktop, with refresh_busy held.
void refresh_desktop() {
    if (session().server_enabled && !session().server_login_accepted) {
        stop_refresh_timer();
        plugins::message_box(QStringLiteral("001_001_00016"));
        trace_refresh();
        return;
    }
    progress_step(QStringLiteral("正在刷新最新列表……"));
    refresh_module_panels();
    progress_step(QStringLiteral("正在读取日程提醒……"));
    refresh_schedule();
    redraw_online_list_for_refresh();
    trace_refresh();
    show_online_count_and_operator();
    if (!open_message_reminder()) return;
    reread_interval();
}

// What runs after every refresh; see set_after_refresh.
void (*after_refresh_action)() = nullptr;

}  // namespace

void set_after_refresh(void (*action)()) { after_refresh_action = action; }

void run_refresh() {
    trace_refresh();
    if (session().refresh_busy || !db::connection_alive(session().connection_handle)) return;
    session().refresh_busy = true;
    {
        const BusyPointer busy;
        refresh_desktop();
    }
    session().refresh_busy = false;
    if (after_refresh_action != nullptr) after_refresh_action();
}

void refresh_command() {
    const QString code = QStringLiteral("001_001_2001_056");
    plugins::trace(code);
    run_refresh();
    plugins::trace(code);
}

}  // namespace shell
