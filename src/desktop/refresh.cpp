#include "desktop/refresh.h"

#include <QCursor>
#include <QPointer>
#include <QWidget>

#include "app/global_state.h"
#include "app/main_window.h"
#include "app/progress_window.h"
#include "app/startup_support.h"
#include "db/query_access.h"
#include "db/statements.h"
#include "desktop/online_users.h"
#include "desktop/refresh_interval.h"
#include "desktop/status_bar_texts.h"
#include "layout/layout_report.h"
#include "menu/modal_bracket.h"
#include "menu/module_panel.h"
#include "orvanta_sdk.h"
#include "platform/text/gbk.h"
#include "platform/units/list_view.h"
#include "platform/units/timer.h"
#include "platform/window/display_flush.h"
#include "platform/window/window_registry.h"
#include "plugins/common_interface.h"
#include "plugins/list_plugin.h"
#include "plugins/plugin_exports.h"
#include "plugins/trace.h"

namespace shell {
namespace {

const QString refresh_code = QStringLiteral("001_001_2001_031");
const QString schedule_reminder_dll = QStringLiteral("DLL_日程提醒.dll");

// The window of the short-message reminder plug-in; a new one is asked for only while this is no window.
int32_t message_reminder_window = 0;

void trace_refresh() { plugins::trace(refresh_code); }

// The visible panels, in slot order, reload their lists.
void refresh_module_panels() {
    panel_windows.clear();
    for (const auto& panel : panel_slots)
        if (panel->visible() != 0) panel_windows.append(panel);
    for (const auto& panel : panel_windows) panel->refresh();
}

// The day's schedule list and the reminders due.
void refresh_schedule() {
    const int32_t list = platform::window_handle(unit<platform::ListView>(QStringLiteral("超级列表框_日程")));
    const QString employee = employee_number();
    if (require_plugin_file(schedule_reminder_dll, true)) {
        // The server's date is asked for each part, as the reminder plug-in's own callers do.
        const int year = server_now().date().year();
        const int month = server_now().date().month();
        const int day = server_now().date().day();
        db::load_schedule_list(connection_handle, employee, year, month, day, list);
    } else {
        const int32_t scheme = plugins::default_scheme_number(connection_handle, QStringLiteral("001_003"), employee);
        plugins::refresh_list_view(connection_handle, list, scheme, QStringLiteral("select"), 0, 1, employee);
    }
    trace_refresh();
    if (!require_plugin_file(schedule_reminder_dll, true)) return;
    if (auto* remind = plugins::exports::schedule_remind())
        remind(connection_handle, platform::to_gbk(employee).constData(), "1070");
    trace_refresh();
}

// The short-message reminder window, when the employee wants it and none is open. False when
// the employee's settings cannot be read (the refresh ends there).
bool open_message_reminder() {
    if (IsWindow(message_reminder_window) != 0) return true;
    const QString wanted = plugins::single_value(connection_handle, db::statements::gxsz_by_employee(employee_number()),
                                                 QStringLiteral("短消息方式"));
    trace_refresh();
    if (wanted == plugins::wrong) return false;
    if (wanted != QLatin1String("1") || !require_plugin_file(QStringLiteral("dll_短消息.dll"), true) ||
        IsWindow(message_reminder_window) != 0)
        return true;
    if (auto* remind = plugins::exports::message_reminder())
        message_reminder_window = remind(connection_handle, platform::to_gbk(employee_number()).constData());
    trace_refresh();
    return true;
}

// A changed interval restarts the timer with it. False when it cannot be read.
bool reread_interval() {
    const QString text =
        plugins::single_value(connection_handle, db::statements::xtsz_settings(), QStringLiteral("主界面刷新时间"));
    trace_refresh();
    if (text == plugins::wrong) return false;
    const int32_t interval = refresh_interval_from_setting(text);
    if (interval == refresh_interval) return true;
    refresh_interval = interval;
    if (auto* timer = unit<platform::Timer>(QStringLiteral("时钟_主界面刷新时间"))) timer->set_interval(interval);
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
        if (had_own_cursor_) window_->setCursor(own_cursor_);
        else window_->unsetCursor();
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
    if (server_enabled != 0 && server_login_accepted == 0) {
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

}  // namespace

void run_refresh() {
    trace_refresh();
    if (refresh_busy == 1 || !db::connection_alive(connection_handle)) return;
    refresh_busy = 1;
    {
        const BusyPointer busy;
        refresh_desktop();
    }
    refresh_busy = 0;
    // The lists may have grown scroll bars.
    schedule_layout_report();
}

void refresh_command() {
    const QString code = QStringLiteral("001_001_2001_056");
    plugins::trace(code);
    run_refresh();
    plugins::trace(code);
}

}  // namespace shell
