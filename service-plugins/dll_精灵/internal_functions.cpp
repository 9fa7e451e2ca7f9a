// dll_精灵.dll: the internal functions that menu entries name with "@" and a number.
#include <orvanta_sdk.h>

#include <QHash>

#include "about_system.h"
#include "account_admin_dialog.h"
#include "internal_function_table.h"
#include "online_users_dialog.h"
#include "password_dialog.h"
#include "personal_settings_dialog.h"
#include "personnel_file_dialog.h"
#include "personnel_names/personnel_names.h"
#include "platform/library/library.h"
#include "platform/system/login_session_token.h"
#include "platform/text/gbk.h"
#include "platform/window/message_box.h"
#include "platform/window/window_registry.h"
#include "program_files.h"
#include "sprite_session.h"
#include "version_info_dialog.h"
#include "visible_menu.h"

namespace {

// The title shared by the message boxes in this file.
const QString message_title = QStringLiteral("提示");

// Looked up at each use, so a dialog gets the main window the session holds at that moment.
QWidget* dialog_parent() { return platform::widget(sprite_session().main_window); }

bool run_personal_settings(int32_t connection, const QString& employee) {
    const std::optional<PersonalSettings> settings = read_personal_settings(connection, employee);
    const std::optional<QList<SkinTheme>> themes = read_skin_themes(connection);
    // Both reads must succeed before the dialog is built, since it takes the two values by
    // dereferencing the optionals.
    if (!settings || !themes) {
        platform::message_box(dialog_parent(), QStringLiteral("无法读取个性设置，请稍后再试。"), message_title,
                              platform::MessageIcon::warning, platform::MessageButtons::ok);
        return false;
    }
    PersonalSettingsDialog dialog(connection, employee, *settings, *themes, dialog_parent());
    dialog.exec();
    return true;
}

// exec() returns when the dialog closes, so the caller goes on only after the user has finished;
// the other dialogs here run the same way.
void run_change_password(int32_t connection, const QString& employee) {
    PasswordDialog dialog(connection, employee, dialog_parent());
    dialog.exec();
}

// Only administrators get the window; the database checks the right again at every change.
void run_account_administration(int32_t connection, const QString& employee, AccountAdminDialog::Page page) {
    // A failed read counts as no right, so the window stays closed and the user sees the same text
    // as someone who is not an administrator.
    if (!is_administrator(connection, employee).value_or(false)) {
        platform::message_box(dialog_parent(), QStringLiteral("没有“账户管理”权限：只有管理员可以管理账户和权限。"),
                              message_title, platform::MessageIcon::warning, platform::MessageButtons::ok);
        return;
    }
    // The procedures behind the window work with this login's session token, not with the
    // employee's number checked above.
    AccountAdminDialog dialog(connection, platform::login_session_token(), page, dialog_parent());
    dialog.exec();
}

// The database decides who may see and change the personnel file; a refusal is said instead of the window.
void run_personnel_file(int32_t connection) {
    const QByteArray token = platform::login_session_token();
    // An empty text means access is granted; otherwise the text is shown as it came. The same
    // token then serves the dialog.
    const QString refusal = personnel_refusal(connection, token);
    if (!refusal.isEmpty()) {
        platform::message_box(dialog_parent(), refusal, message_title, platform::MessageIcon::warning,
                              platform::MessageButtons::ok);
        return;
    }
    PersonnelFileDialog dialog(connection, token, dialog_parent());
    dialog.exec();
}

void run_version_info(int32_t connection) {
    const std::optional<QStringList> modules = menu_module_files(connection);
    if (!modules) {
        platform::message_box(dialog_parent(), QStringLiteral("无法读取菜单设置，请稍后再试。"), message_title,
                              platform::MessageIcon::warning, platform::MessageButtons::ok);
        return;
    }
    // The check covers the Shell's own plug-ins together with the modules the menu names, hence
    // the menu read before it.
    VersionInfoDialog dialog(inspect_program_files(shell_plugin_files(), *modules), dialog_parent());
    dialog.exec();
}

// The functions built into this plug-in, by the names internal_functions gives them. Each answers
// whether it ran.
bool run_built_in(const QString& name, int32_t connection, const QString& employee) {
    // This entry passes on its own result. Those below answer true however they ended, even after
    // a refusal, because the user has already been told; the export then returns 1.
    if (name == QStringLiteral("个性设置")) return run_personal_settings(connection, employee);
    if (name == QStringLiteral("密码修改")) {
        run_change_password(connection, employee);
        return true;
    }
    if (name == QStringLiteral("员工档案")) {
        run_personnel_file(connection);
        return true;
    }
    if (name == QStringLiteral("版本信息")) {
        run_version_info(connection);
        return true;
    }
    if (name == QStringLiteral("关于本系统")) {
        show_about_system(connection, dialog_parent());
        return true;
    }
    if (name == QStringLiteral("在线用户")) {
        OnlineUsersDialog dialog(connection, employee, dialog_parent());
        dialog.exec();
        return true;
    }
    // Three menu names open the same window on different pages. The map is built at the first call
    // that gets this far and is kept afterwards.
    static const QHash<QString, AccountAdminDialog::Page> administration{
        {QStringLiteral("用户管理"), AccountAdminDialog::Page::accounts},
        {QStringLiteral("权限设置"), AccountAdminDialog::Page::rights},
        {QStringLiteral("操作日志"), AccountAdminDialog::Page::audit},
    };
    if (const auto page = administration.constFind(name); page != administration.constEnd()) {
        run_account_administration(connection, employee, *page);
        return true;
    }
    // An unknown name ends here, and the export reports it as not installed.
    return false;
}

// Shown as information, while failed reads and refusals in this file use the warning icon.
void say_not_installed(const QString& text) {
    platform::message_box(dialog_parent(), text, message_title, platform::MessageIcon::information,
                          platform::MessageButtons::ok);
}

// The module function through the module's 外部接口_调用dll; its answer, or 0 after saying why it could
// not be called.
int32_t run_in_module(const InternalFunction& function, int32_t connection, int32_t number, const QString& employee) {
    const QString missing = QStringLiteral("此功能所需的模块 %1 没有安装，请与管理员联系。").arg(function.module_file);
    // The name comes from a database table, so it is checked before loading: "a.dll" passes,
    // "..\a.dll" does not. The log gets the offending name, the user a general text.
    if (!is_module_file_name(function.module_file)) {
        qWarning("dll_精灵: internal function %d names the module \"%s\", which is not a file name", number,
                 qUtf8Printable(function.module_file));
        say_not_installed(QStringLiteral("此功能尚未安装。"));
        return 0;
    }
    const platform::LoadedLibrary module = platform::load_library(function.module_file);
    if (module.handle <= 0) {
        qWarning("dll_精灵: internal function %d: cannot load %s: %s", number, qUtf8Printable(function.module_file),
                 qUtf8Printable(module.error.detail));
        say_not_installed(missing);
        return 0;
    }
    // The cast is not checked by the compiler: the export must really have the signature of
    // orvanta_module_dispatch_fn.
    auto* dispatch = reinterpret_cast<orvanta_module_dispatch_fn*>(
        platform::library_symbol(module.handle, QStringLiteral("外部接口_调用dll")).address);
    if (dispatch == nullptr) {
        qWarning("dll_精灵: internal function %d: %s has no 外部接口_调用dll", number,
                 qUtf8Printable(function.module_file));
        say_not_installed(missing);
        return 0;
    }
    // The number travels as decimal text, 12 as "12". The converted texts are temporaries that
    // last until dispatch returns. The module's answer goes back unchanged, so a 0 from the module
    // looks the same to the caller as a module that could not be called.
    return dispatch(connection, platform::to_gbk(employee).constData(), QByteArray::number(number).constData(),
                    platform::to_gbk(function.function_name).constData(), "", 0);
}

}  // namespace

// Runs internal function `event_number` (decimal text) for the employee, as the table internal_functions
// names it, and returns when it has finished: 1 when it ran (a module function: its answer), 0 for a
// number that is not installed (after saying so), no employee or a failed read.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_精灵_事件驱动(int32_t connection, const char* event_number,
                                                     const char* employee) {
    // This stands before the checks, so it also happens for calls that end with 0.
    personnel_names::name_cache().end_run();
    const QString number_text = platform::from_gbk(event_number).trimmed();
    const QString account = platform::from_gbk(employee);
    // Without an employee the call ends silently; no message box is shown.
    if (account.isEmpty()) return 0;
    bool is_number = false;
    // Text such as "", "abc" or "2147483648", which is beyond int32_t, clears is_number. The next
    // step then skips the query and treats the entry as not installed.
    const int32_t number = number_text.toInt(&is_number);
    const FunctionLookup lookup =
        is_number ? look_up_internal_function(connection, number) : FunctionLookup{LookupOutcome::not_installed, {}};
    // A failed read gets its own message, so that a database problem is not mistaken for a
    // function that is not installed.
    if (lookup.outcome == LookupOutcome::failed) {
        platform::message_box(dialog_parent(), QStringLiteral("无法读取功能设置，请稍后再试。"), message_title,
                              platform::MessageIcon::warning, platform::MessageButtons::ok);
        return 0;
    }
    // A module file decides the route: an entry that has one goes to that module even if its
    // function name equals a built-in's. Built-ins are tried only when the file is empty.
    if (lookup.outcome == LookupOutcome::found && !lookup.function.module_file.isEmpty())
        return run_in_module(lookup.function, connection, number, account);
    if (lookup.outcome == LookupOutcome::found && run_built_in(lookup.function.function_name, connection, account))
        return 1;
    // Logs the text as received, since number holds no useful value when the conversion failed.
    qWarning("dll_精灵: internal function \"%s\" is not installed", qUtf8Printable(number_text));
    say_not_installed(QStringLiteral("此功能尚未安装。"));
    return 0;
}
