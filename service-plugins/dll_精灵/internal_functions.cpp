// dll_精灵.dll: the internal functions that menu entries name with "@" and a number.
#include <orvanta_sdk.h>


#include "account_admin_dialog.h"
#include "account_overview.h"
#include "password_dialog.h"
#include "personal_settings_dialog.h"
#include "platform/system/login_session_token.h"
#include "platform/text/gbk.h"
#include "platform/window/message_box.h"
#include "platform/window/window_registry.h"
#include "sprite_session.h"

namespace {

// The numbers of the internal functions (sys_menu 个性设置 "@1127", 密码修改 "@1133"; 用户管理 "@1123",
// 权限设置 "@1124" and 操作日志 "@1131" open the administration window on their page).
constexpr int personal_settings_function = 1127;
constexpr int change_password_function = 1133;
constexpr int accounts_function = 1123;
constexpr int rights_function = 1124;
constexpr int audit_function = 1131;

const QString message_title = QStringLiteral("提示");

QWidget* dialog_parent() { return platform::widget(sprite_session().main_window); }

bool run_personal_settings(int32_t connection, const QString& employee) {
    const std::optional<PersonalSettings> settings = read_personal_settings(connection, employee);
    const std::optional<QList<SkinTheme>> themes = read_skin_themes(connection);
    if (!settings || !themes) {
        platform::message_box(dialog_parent(), QStringLiteral("无法读取个性设置，请稍后再试。"), message_title,
                              platform::MessageIcon::warning, platform::MessageButtons::ok);
        return false;
    }
    PersonalSettingsDialog dialog(connection, employee, *settings, *themes, dialog_parent());
    dialog.exec();
    return true;
}

void run_change_password(int32_t connection, const QString& employee) {
    PasswordDialog dialog(connection, employee, dialog_parent());
    dialog.exec();
}

// Only administrators get the window; the database checks the right again at every change.
void run_account_administration(int32_t connection, const QString& employee, AccountAdminDialog::Page page) {
    if (!is_administrator(connection, employee)) {
        platform::message_box(dialog_parent(), QStringLiteral("没有“账户管理”权限：只有管理员可以管理账户和权限。"),
                              message_title, platform::MessageIcon::warning, platform::MessageButtons::ok);
        return;
    }
    AccountAdminDialog dialog(connection, platform::login_session_token(), page, dialog_parent());
    dialog.exec();
}

}  // namespace

// Runs internal function `event_number` (decimal text) for the employee and returns when it has
// finished: 1 when it ran, 0 for an unknown number (after saying so), no employee or a failed read.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_精灵_事件驱动(int32_t connection, const char* event_number,
                                                   const char* employee) {
    const QString number_text = platform::from_gbk(event_number).trimmed();
    const QString account = platform::from_gbk(employee);
    if (account.isEmpty()) return 0;
    bool is_number = false;
    const int number = number_text.toInt(&is_number);
    if (is_number && number == personal_settings_function) return run_personal_settings(connection, account) ? 1 : 0;
    if (is_number && number == change_password_function) {
        run_change_password(connection, account);
        return 1;
    }
    if (is_number && (number == accounts_function || number == rights_function || number == audit_function)) {
        run_account_administration(connection, account,
                                   number == accounts_function ? AccountAdminDialog::Page::accounts
                                   : number == rights_function ? AccountAdminDialog::Page::rights
                                                               : AccountAdminDialog::Page::audit);
        return 1;
    }
    platform::message_box(dialog_parent(), QStringLiteral("功能 %1 暂不可用。").arg(number_text), message_title,
                          platform::MessageIcon::information, platform::MessageButtons::ok);
    return 0;
}
