// DLL_短消息.dll: sending a short message to an employee.
#include <orvanta_sdk.h>

#include <optional>

#include "common/plugin_version.h"
#include "lists_common/employee_name.h"
#include "platform/text/gbk.h"
#include "send_dialog.h"

ORVANTA_PLUGIN_VERSION("2.0.00.06.1127")

using platform::from_gbk;

// Opens the send dialog from `user` to `recipient` (an employee number). The codes and the other
// arguments are fixed by the callers ("1004", 1, "", "", 0, "", "", "1004") and change nothing here.
// Answers 1 when the message was sent, 0 when cancelled; 0 without a dialog for an unknown recipient.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_发送短消息(int32_t connection, const char* user, const char* /*code*/,
                                                const char* recipient, int32_t /*one*/, const char* /*a*/,
                                                const char* /*b*/, int32_t /*zero*/, const char* /*c*/,
                                                const char* /*d*/, const char* /*code2*/) {
    const QString sender = from_gbk(user);
    const QString addressee = from_gbk(recipient);
    if (sender.isEmpty() || addressee.isEmpty()) return 0;
    const std::optional<QString> name = lists_common::employee_name(connection, addressee);
    if (!name) return 0;
    SendDialog dialog(connection, sender, addressee, *name);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}
