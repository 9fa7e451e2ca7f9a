// DLL_邮件.dll: writing a mail to an employee.
#include <orvanta_sdk.h>

#include <optional>

#include "common/plugin_version.h"
#include "compose_dialog.h"
#include "lists_common/employee_name.h"
#include "platform/text/gbk.h"

ORVANTA_PLUGIN_VERSION("2.0.00.06.1127")

using platform::from_gbk;

// Opens the compose dialog from `user` to `recipient` (an employee number); the code "1007" the
// callers pass changes nothing. Answers 1 when the mail was sent, 0 when cancelled; 0 without a
// dialog for an unknown recipient.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_发送邮件(int32_t connection, const char* user, const char* /*code*/,
                                              const char* recipient) {
    const QString sender = from_gbk(user);
    const QString addressee = from_gbk(recipient);
    if (sender.isEmpty() || addressee.isEmpty()) return 0;
    const std::optional<QString> name = lists_common::employee_name(connection, addressee);
    if (!name) return 0;
    ComposeDialog dialog(connection, sender, addressee, *name);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}
