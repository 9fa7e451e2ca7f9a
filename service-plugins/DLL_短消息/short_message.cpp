// DLL_短消息.dll: sending a short message to an employee, and the menu's short-message functions:
// sending and the record of the employee's received and sent messages.
#include <orvanta_sdk.h>

#include <optional>

#include "common/plugin_version.h"
#include "common/recipient_choice.h"
#include "lists_common/employee_name.h"
#include "platform/text/gbk.h"
#include "platform/window/message_box.h"
#include "send_dialog.h"
#include "short_message_record_dialog.h"

ORVANTA_PLUGIN_VERSION("2.0.00.06.1127")

using platform::from_gbk;

namespace {

int32_t send_to_chosen(int32_t connection, const QString& employee) {
    const std::optional<QList<Colleague>> colleagues = other_employees(connection, employee);
    if (!colleagues) {
        platform::message_box(nullptr, QStringLiteral("无法读取员工名单，请稍后再试。"), QStringLiteral("发送短消息"),
                              platform::MessageIcon::warning, platform::MessageButtons::ok);
        return 0;
    }
    SendDialog dialog(connection, employee, *colleagues);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

int32_t show_record(int32_t connection, const QString& employee) {
    ShortMessageRecordDialog dialog(connection, employee);
    dialog.exec();
    return 1;
}

}  // namespace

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

// The menu's short-message functions by name for `employee`, returning when their window closes:
// 外部接口_短消息_发送 (1 when a message was sent) and 外部接口_短消息_记录 (1). 0 for another name or
// no employee. The number, argument and mode change nothing.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_调用dll(int32_t connection, const char* employee, const char* /*number*/,
                                               const char* function, const char* /*argument*/, int32_t /*mode*/) {
    const QString user = from_gbk(employee);
    const QString name = from_gbk(function);
    if (user.isEmpty()) return 0;
    if (name == QStringLiteral("外部接口_短消息_发送")) return send_to_chosen(connection, user);
    if (name == QStringLiteral("外部接口_短消息_记录")) return show_record(connection, user);
    qWarning("DLL_短消息: no function \"%s\"", qUtf8Printable(name));
    return 0;
}
