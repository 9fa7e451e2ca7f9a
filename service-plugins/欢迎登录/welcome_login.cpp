// 欢迎登录.dll: the login dialog the Shell opens at start-up.
#include <orvanta_sdk.h>

#include "common/plugin_version.h"
#include "login_dialog.h"
#include "platform/files/ini_file.h"
#include "platform/text/gbk.h"

ORVANTA_PLUGIN_VERSION("2.0.00.06.1127")

namespace {

const QString login_section = QStringLiteral("login");
const QString last_employee_key = QStringLiteral("last_employee");

}  // namespace

// Shows the login dialog on the connection and answers "employee｜token" (GBK) after an accepted
// login, "-1" when the user cancels. The picture bytes, when they decode, are shown above the fields;
// the settings file `ini_path` remembers the last employee number. `mode` is 1 for the start-up login,
// the only login there is.
ORVANTA_PLUGIN_EXPORT const char* 外部接口_欢迎登录(int32_t connection, int32_t, const unsigned char* picture,
                                                    int32_t picture_size, const char* title, const char* ini_path) {
    static QByteArray answer;
    const QString settings = platform::from_gbk(ini_path);
    const QByteArray picture_bytes = picture != nullptr && picture_size > 0
                                         ? QByteArray(reinterpret_cast<const char*>(picture), picture_size)
                                         : QByteArray();
    const QString last_employee =
        settings.isEmpty() ? QString() : platform::read_ini_value(settings, login_section, last_employee_key).trimmed();

    LoginDialog dialog(connection, platform::from_gbk(title), picture_bytes, last_employee);
    if (dialog.exec() != QDialog::Accepted) {
        answer = "-1";
        return answer.constData();
    }
    if (!settings.isEmpty() &&
        !platform::write_ini_value(settings, login_section, last_employee_key, dialog.employee()))
        qWarning("欢迎登录: cannot remember the employee number in %s", qUtf8Printable(settings));
    answer = dialog.answer();
    return answer.constData();
}
