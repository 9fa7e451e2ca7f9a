// dll_日程提醒.dll: the schedule entries of a day, and reminders of entries whose time has come.
#include <orvanta_sdk.h>

#include <optional>

#include <QApplication>

#include "common/plugin_version.h"
#include "date_text.h"
#include "month_schedule_dialog.h"
#include "platform/text/gbk.h"
#include "platform/window/popup_stack.h"
#include "reminder_popup.h"
#include "schedule_dialog.h"
#include "schedule_entries.h"

ORVANTA_PLUGIN_VERSION("2.0.00.06.1127")

using platform::from_gbk;

// Shows and edits the employee's entries of the date text (e.g. "2026年12月13日"); the code "1070"
// changes nothing. Answers 1 once the dialog is closed; 0 without a dialog for an empty employee or a
// text that names no day.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_最新日程提醒(int32_t connection, const char* /*code*/, const char* employee,
                                                    const char* date_text) {
    const QString employee_number = from_gbk(employee);
    const std::optional<QDate> day = date_of_text(from_gbk(date_text));
    if (employee_number.isEmpty() || !day) return 0;
    ScheduleDialog dialog(connection, employee_number, *day);
    dialog.exec();
    return 1;
}

// Raises one popup for each of today's entries whose reminder is due and marks it shown, so each is
// raised once. Answers how many were raised.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_日程管理_提醒(int32_t connection, const char* employee, const char* /*code*/) {
    const QString employee_number = from_gbk(employee);
    if (employee_number.isEmpty()) return 0;
    int32_t raised = 0;
    for (const ScheduleEntry& entry :
         due_reminders(connection, employee_number).value_or(std::vector<ScheduleEntry>())) {
        if (!mark_reminded(connection, entry.id)) continue;
        platform::show_popup(new ReminderPopup(entry));
        ++raised;
    }
    return raised;
}

// 我的日程: the employee's schedule of the month of the server's date, with today chosen. Answers 1 once
// the window is closed; 0 without a window for an empty employee.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_日程_我的日程(int32_t connection, const char* employee, const char* /*number*/,
                                                     const char* /*argument*/, int32_t /*mode*/) {
    const QString employee_number = from_gbk(employee);
    if (employee_number.isEmpty()) return 0;
    const QDate today = server_today(connection).value_or(QDate::currentDate());
    MonthScheduleDialog dialog(connection, employee_number, today, QApplication::activeWindow());
    dialog.exec();
    return 1;
}

// The menu's way in (internal functions name this plug-in and a function): calls the function named
// `function` (GBK) with the other arguments; 0 for a name this plug-in does not have.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_调用dll(int32_t connection, const char* employee, const char* number,
                                               const char* function, const char* argument, int32_t mode) {
    static const std::pair<QString, orvanta_module_function_fn*> functions[] = {
        {QStringLiteral("外部接口_日程_我的日程"), &外部接口_日程_我的日程},
    };
    const QString name = from_gbk(function);
    for (const auto& [function_name, run] : functions)
        if (function_name == name) return run(connection, employee, number, argument, mode);
    return 0;
}
