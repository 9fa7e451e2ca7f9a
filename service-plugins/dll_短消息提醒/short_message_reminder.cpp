// dll_短消息提醒.dll: the reminder window of unread short messages.
#include <orvanta_sdk.h>

#include <optional>

#include "common/plugin_version.h"
#include "platform/text/gbk.h"
#include "platform/window/popup_stack.h"
#include "platform/window/window_registry.h"
#include "reminder_window.h"
#include "unread_messages.h"

ORVANTA_PLUGIN_VERSION("2.0.00.06.1127")

// Opens the reminder window when the employee has unread short messages and answers its window
// handle; answers 0 and shows nothing when there are none or they cannot be read.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_提醒(int32_t connection, const char* employee) {
    const QString employee_number = platform::from_gbk(employee);
    if (employee_number.isEmpty()) return 0;
    const std::optional<std::vector<UnreadMessage>> messages = unread_messages(connection, employee_number);
    if (!messages || messages->empty()) return 0;
    auto* window = new ReminderWindow(connection, employee_number, *messages);
    platform::show_popup(window);
    return platform::window_handle(window);
}
