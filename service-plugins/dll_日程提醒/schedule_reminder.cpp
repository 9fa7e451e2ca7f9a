// dll_日程提醒.dll: the schedule entries of a day, and reminders of entries whose time has come.
#include <orvanta_sdk.h>

#include <optional>

#include "common/plugin_version.h"
#include "date_text.h"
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
    const QString day = from_gbk(date_text);
    if (employee_number.isEmpty() || !is_date_text(day)) return 0;
    ScheduleDialog dialog(connection, employee_number, day);
    dialog.exec();
    return 1;
}

// Raises one popup for each of today's entries whose reminder is due and marks it shown, so each is
// raised once. Answers how many were raised.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_日程管理_提醒(int32_t connection, const char* employee, const char* /*code*/) {
    const QString employee_number = from_gbk(employee);
    if (employee_number.isEmpty()) return 0;
    int32_t raised = 0;
    for (const ScheduleEntry& entry : due_reminders(connection, employee_number).value_or(std::vector<ScheduleEntry>())) {
        if (!mark_reminded(connection, entry.id)) continue;
        platform::show_popup(new ReminderPopup(entry));
        ++raised;
    }
    return raised;
}
