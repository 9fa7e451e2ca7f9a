// DLL_邮件.dll: writing mail to an employee, and the menu's mail functions: writing, the inbox and the
// sent mail of the employee.
#include <orvanta_sdk.h>

#include <optional>

#include "common/plugin_version.h"
#include "common/recipient_choice.h"
#include "compose_dialog.h"
#include "lists_common/employee_name.h"
#include "mail_folder_dialog.h"
#include "platform/text/gbk.h"
#include "platform/window/message_box.h"

ORVANTA_PLUGIN_VERSION("2.0.00.06.1127")

using platform::from_gbk;

namespace {

int32_t write_mail(int32_t connection, const QString& employee) {
    const std::optional<QList<Colleague>> colleagues = other_employees(connection, employee);
    if (!colleagues) {
        platform::message_box(nullptr, QStringLiteral("无法读取员工名单，请稍后再试。"), QStringLiteral("写邮件"),
                              platform::MessageIcon::warning, platform::MessageButtons::ok);
        return 0;
    }
    ComposeDialog dialog(connection, employee, *colleagues);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

int32_t show_folder(int32_t connection, const QString& employee, MailFolder folder) {
    MailFolderDialog dialog(connection, employee, folder);
    dialog.exec();
    return 1;
}

}  // namespace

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

// The menu's mail functions by name for `employee`, returning when their window closes: 外部接口_邮件_写邮件
// (1 when a mail was sent), 外部接口_邮件_收件箱 and 外部接口_邮件_已发送 (1). 0 for another name or no
// employee. The number, argument and mode change nothing.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_调用dll(int32_t connection, const char* employee, const char* /*number*/,
                                               const char* function, const char* /*argument*/, int32_t /*mode*/) {
    const QString user = from_gbk(employee);
    const QString name = from_gbk(function);
    if (user.isEmpty()) return 0;
    if (name == QStringLiteral("外部接口_邮件_写邮件")) return write_mail(connection, user);
    if (name == QStringLiteral("外部接口_邮件_收件箱")) return show_folder(connection, user, MailFolder::inbox);
    if (name == QStringLiteral("外部接口_邮件_已发送")) return show_folder(connection, user, MailFolder::sent);
    qWarning("DLL_邮件: no function \"%s\"", qUtf8Printable(name));
    return 0;
}
