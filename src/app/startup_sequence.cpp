#include "app/startup_sequence.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <chrono>

#include "app/callback_label.h"
#include "app/login_answer.h"
#include "app/minimum_versions.h"
#include "app/personal_window_settings.h"
#include "app/second_start.h"
#include "db/statements.h"
#include "desktop/date_label.h"
#include "desktop/module_panels.h"
#include "desktop/progress_window.h"
#include "desktop/refresh.h"
#include "desktop/refresh_interval.h"
#include "desktop/status_bar_texts.h"
#include "layout/main_window_layout.h"
#include "menu/menu_bar.h"
#include "menu/module_tree.h"
#include "orvanta_sdk.h"
#include "platform/files/files.h"
#include "platform/files/user_files.h"
#include "platform/mysql/row_reader.h"
#include "platform/units/canvas.h"
#include "platform/units/image_list.h"
#include "platform/units/list_view.h"
#include "platform/units/picture_label.h"
#include "platform/units/timer.h"
#include "platform/units/tree_view.h"
#include "platform/window/message_box.h"
#include "platform/window/window_registry.h"
#include "plugins/common_interface.h"
#include "plugins/plugin_files.h"
#include "plugins/startup_plugins.h"
#include "plugins/startup_support.h"
#include "plugins/trace.h"
#include "schedule/schedule_grid.h"
#include "server/server_channel.h"
#include "session/main_window_units.h"
#include "session/program_exit.h"
#include "session/session.h"
#include "session/startup_failure.h"
#include "skin/default_skin_file.h"
#include "skin/skin_application.h"
#include "skin/theme_export.h"

namespace shell {
namespace {

const char instance_mutex_name[] = "qe_oa11300521";
const QString login_code = QStringLiteral("001_001_2001_001");
const QString window_code = QStringLiteral("001_001_2001_031");

void trace_login() { plugins::trace(login_code); }

// The exits after login: the trace, then the end of the start-up. They answer false, which the step
// that ends with them returns.
bool trace_and_fail(StartupFailure failure, const QString& line) {
    trace_login();
    end_startup(failure, line);
    return false;
}

bool message_and_fail(const QString& code, StartupFailure failure, const QString& line) {
    plugins::message_box(code);
    return trace_and_fail(failure, line);
}

// The Shell's own box for a cause no message code names.
bool box_and_fail(StartupFailure failure, const QString& text) {
    trace_login();
    fail_startup(failure, text);
    return false;
}

QString missing_file_line(const QString& file_name) {
    return QStringLiteral("文件 %1 不存在，程序即将关闭").arg(session().run_directory + file_name);
}

// A required plug-in file before the login; when it is missing the user has seen the box that names it
// and the start-up has ended.
bool require_plugin_or_end(const QString& file_name) {
    if (require_plugin_file(file_name, false)) return true;
    end_startup(StartupFailure::plugin_file_missing, missing_file_line(file_name));
    return false;
}

// The same after the login, which is traced as it ends.
bool require_plugin_or_fail(const QString& file_name) {
    if (require_plugin_file(file_name, false)) return true;
    return trace_and_fail(StartupFailure::plugin_file_missing, missing_file_line(file_name));
}

// Why the system settings row could not be read: a database without its system data, or a read
// that failed.
bool fail_without_system_settings() {
    const QString rows =
        plugins::single_value(session().connection_handle, db::statements::xtsz_row_count(), QStringLiteral("n"));
    if (rows == QLatin1String("0"))
        return box_and_fail(StartupFailure::system_data_missing,
                            QStringLiteral("数据库 qevk_oa 缺少系统数据：系统设置（表 xtsz）是空的。"
                                           "请管理员运行 orvanta-database upgrade 载入系统数据，然后重新启动程序。"));
    return box_and_fail(StartupFailure::system_settings_unreadable,
                        QStringLiteral("无法从数据库读取系统设置（表 xtsz）。"
                                       "请检查数据库连接；数据库不完整时，请管理员运行 orvanta-database upgrade。"));
}

// True when the channel opened; otherwise the start-up ends with the message of the cause.
bool server_channel_opened(const ChannelOpening& opening) {
    switch (opening.outcome) {
    case ChannelOpening::Outcome::opened:
        return true;
    case ChannelOpening::Outcome::unreachable:
        return message_and_fail(QStringLiteral("001_001_00012"), StartupFailure::server_unreachable,
                                QStringLiteral("无法连接消息服务器 %1（%2）").arg(opening.server, opening.detail));
    case ChannelOpening::Outcome::key_mismatch:
        return box_and_fail(
            StartupFailure::server_key_mismatch,
            QStringLiteral("消息服务器 %1 出示的密钥与本机信任的密钥不符，已拒绝连接：它可能不是本公司的"
                           "消息服务器。请管理员核对消息服务器的公钥与本机信任的密钥（/etc/orvanta/server.pub，"
                           "没有该文件时为程序内置的密钥）。")
                .arg(opening.server));
    case ChannelOpening::Outcome::key_file_untrusted:
        return box_and_fail(StartupFailure::server_key_file_untrusted,
                            QStringLiteral("不能信任消息服务器的密钥文件：%1，因此不连接消息服务器。"
                                           "请管理员放入消息服务器的公钥，并使该文件属于 root、只有 root 可写"
                                           "（chown root:root，chmod 0644）。")
                                .arg(opening.detail));
    }
    return true;
}

// A settings text as an integer: the number truncated toward zero, 0 for anything that is not one or
// lies outside the 32-bit range.
int32_t settings_number(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !(value > -2147483649.0 && value < 2147483648.0)) return 0;
    return int32_t(value);
}

// Before the database: the drag frame's sides, the tree flag, the program directory and the skin file.
void prepare_window() {
    if (auto* dash = units().画板_虚线) {
        for (QPointer<platform::Canvas>& side : session().dash_frame_sides) {
            side = platform::copy_unit(dash);
            side->raise();
        }
    }
    session().tree_load_flag = 1;
    session().run_directory = platform::program_directory();
    if (!session().run_directory.endsWith(QLatin1Char('/'))) session().run_directory += QLatin1Char('/');
    // The employee's skin file, else the site's; a default one where the employee's goes when neither is there.
    const QString skin_file = QStringLiteral("css.ini");
    const platform::UserFileKind kind = platform::UserFileKind::settings;
    if (!platform::file_exists(platform::file_to_read(skin_file, kind, session().run_directory)))
        write_default_skin_file_if_missing(platform::file_to_write(skin_file, kind, session().run_directory));
}

// The database, a single instance, the plug-in versions. False when the program ends.
bool connect_and_check() {
    // Without the plug-in the connection would fail as if the settings were wrong.
    if (!require_plugin_or_end(plugins::connect_database_dll)) return false;
    const QString settings = platform::database_settings_to_read(session().run_directory);
    // Settings the employee may not read are the administrator's to open up: new settings typed into
    // the network dialog would only hide them.
    if (platform::file_access(settings) == platform::FileAccess::unreadable) {
        fail_startup(StartupFailure::database_settings_unreadable,
                     QStringLiteral("无法读取 %1：权限不足，请联系管理员").arg(settings));
        return false;
    }
    session().connection_handle = plugins::connect_database(settings, QStringLiteral("qevk_oa"));
    if (session().connection_handle <= 0) {
        platform::message_box(main_window(), QStringLiteral("连接MySql错误，请重新配置！"), QStringLiteral("错误："),
                              platform::MessageIcon::error, platform::MessageButtons::ok);
        plugins::network_settings();
        end_startup(StartupFailure::database_unreachable,
                    QStringLiteral("连接MySql错误：无法按 %1 连接数据库 qevk_oa，请重新配置").arg(settings));
        return false;
    }
    // Without the plug-in of the message boxes and the version check, both would stay silent.
    if (!require_plugin_or_end(plugins::common_interface_dll)) return false;
    if (OpenMutexA(MUTEX_MODIFY_STATE, 0, instance_mutex_name) > 0) {
        // The running Shell comes to the front, so that the message is about a window the user sees.
        bring_running_instance_to_front();
        plugins::message_box(QStringLiteral("001_001_00018"));
        end_startup(StartupFailure::already_running, QStringLiteral("程序已经在运行，不能重复启动"));
        return false;
    }
    if (plugins::check_versions(session().connection_handle, minimum_plugin_versions()) == 0) {
        // The plug-in's box has named every file that is too old.
        end_startup(StartupFailure::plugin_versions,
                    QStringLiteral("插件版本检查未通过，请安装与本程序同一版本的插件"));
        return false;
    }
    session().instance_mutex = CreateMutexA(nullptr, 1, instance_mutex_name);
    listen_for_second_start();
    return true;
}

// The login dialog and the user record. False when the program ends.
bool log_in() {
    if (!require_plugin_file(plugins::login_dll, false)) {
        plugins::trace(login_code, session().current_employee);
        end_startup(StartupFailure::plugin_file_missing, missing_file_line(plugins::login_dll));
        return false;
    }
    const QByteArray picture = platform::read_file(session().run_directory + QStringLiteral("style/启动界面.gif"));
    const QString title = plugins::main_title(session().connection_handle);
    const QString answer =
        plugins::welcome_login(session().connection_handle, picture, title,
                               platform::file_to_write(QStringLiteral("sys_qe.ini"), platform::UserFileKind::settings,
                                                       session().run_directory));
    session().user_record = split_login_answer(answer);
    trace_login();
    switch (classify_login(session().user_record)) {
    case LoginOutcome::cancelled:
        // The employee's own choice, not a failure.
        exit_program();
        return false;
    case LoginOutcome::too_few_fields:
        return message_and_fail(QStringLiteral("001_001_00002"), StartupFailure::login_incomplete,
                                QStringLiteral("登录未完成：登录插件的回答少于两项"));
    case LoginOutcome::empty_field:
        return message_and_fail(QStringLiteral("001_001_00001"), StartupFailure::login_incomplete,
                                QStringLiteral("登录信息不完整：登录插件的回答缺少员工编号或第二项"));
    case LoginOutcome::accepted:
        break;
    }
    plugins::prepare_administrator_rights(session().connection_handle, employee_number());
    return true;
}

// The skin, the progress window and the caption.
void dress_window() {
    export_theme_to_skin_file();
    trace_login();
    plugins::reload_skin_file();
    trace_login();
    apply_skin();
    trace_login();
    load_progress_window();
    progress_step(QStringLiteral("正在处理程序皮肤……"));
    trace_login();
    main_window()->setWindowTitle(plugins::main_title(session().connection_handle));
    trace_login();
    progress_step(QStringLiteral("正在与服务器通讯……"));
    trace_login();
}

// The server channel and the lock check. False when the program ends.
bool announce_and_check_lock() {
    const QString use_server = plugins::single_value(session().connection_handle, db::statements::xtsz_settings(),
                                                     QStringLiteral("使用服务器"));
    if (use_server == plugins::wrong) return fail_without_system_settings();
    session().server_enabled = settings_number(use_server) != 0;
    if (session().server_enabled) {
        if (!server_channel_opened(open_server_channel(platform::file_locations(session().run_directory))))
            return false;
        trace_login();
    }
    if (!require_plugin_or_fail(plugins::basic_interface_dll)) return false;
    const QString locked = plugins::single_value(
        session().connection_handle, db::statements::gly_by_account(employee_number()), QStringLiteral("锁定用户"));
    trace_login();
    if (locked == plugins::wrong)
        return box_and_fail(StartupFailure::account_unreadable,
                            QStringLiteral("无法从数据库读取账号 %1（表 gly）。请检查数据库连接，"
                                           "或请管理员确认该账号存在。")
                                .arg(employee_number()));
    if (locked == QLatin1String("1")) {
        if (platform::Timer* timer = units().时钟_主界面刷新时间) timer->set_interval(0);
        return message_and_fail(QStringLiteral("001_001_00006"), StartupFailure::account_locked,
                                QStringLiteral("账号 %1 已被锁定").arg(employee_number()));
    }
    trace_login();
    session().current_employee = employee_number();
    show_employee_number();
    return true;
}

// Panels, menu, date, schedule grid, status bar, assistant plug-in, shortcuts. False when the program
// ends.
bool build_desktop() {
    if (!require_plugin_or_fail(plugins::skin_dll)) return false;
    progress_step(QStringLiteral("正在读入最新列表……"));
    build_desktop_panels();
    trace_login();

    progress_step(QStringLiteral("正在读入程序模块……"));
    trace_login();
    const QString small_icons = plugins::skin_file_path("外部接口_界面色_取树型框小图片图片组");
    compose_tree_image_list(units().树型框_主菜单, platform::read_file(small_icons), QColor(221, 240, 255),
                            units().画板1);
    trace_login();
    trace_login();

    show_date_label();
    trace_login();
    prepare_schedule_grid_titles();
    trace_login();
    fill_schedule_grid();
    trace_login();

    session().menu_hidden = false;
    session().refresh_interval = refresh_interval_from_setting(plugins::single_value(
        session().connection_handle, db::statements::xtsz_settings(), QStringLiteral("主界面刷新时间")));
    trace_login();
    show_online_count_and_operator();
    trace_login();

    if (!require_plugin_or_fail(plugins::sprite_dll)) return false;
    trace_login();
    const int32_t callback_label = platform::window_handle(units().标签_复制_左);
    connect_callback_label(callback_label);
    plugins::assistant_initial_settings(session().connection_handle, platform::window_handle(main_window()),
                                        callback_label, employee_number());
    trace_login();

    load_module_tree();
    trace_login();
    load_menu_bar();
    trace_login();
    draw_menu_bar();
    trace_login();
    if (platform::Timer* timer = units().时钟_主界面刷新时间) timer->set_interval(session().refresh_interval);

    plugins::read_shortcuts(session().connection_handle, platform::window_handle(units().超级列表框_快捷方式),
                            employee_number());
    trace_login();
    return true;
}

// How long the start-up waits for the server's answer to the login announcement: [odbc]
// answer_seconds of sys_qe.ini, 30 when it is missing or not a positive number.
int server_answer_seconds() {
    const int seconds = settings_number(
        platform::read_site_setting(QStringLiteral("sys_qe.ini"), QStringLiteral("odbc"),
                                    QStringLiteral("answer_seconds"), QString(), session().run_directory));
    return seconds > 0 ? seconds : 30;
}

// The server's answer to the login announcement arrives through the channel's handler, which sets
// server_login_accepted or ends the program. A connection lost meanwhile that the user chose to
// survive ends the wait too: no answer can come any more. A server that keeps the connection without
// answering ends the start-up when its time is up, rather than leaving the employee before a desktop
// that never comes.
void wait_for_server() {
    if (!session().server_enabled) return;
    const int seconds = server_answer_seconds();
    const QDeadlineTimer deadline(std::chrono::seconds{seconds});
    // Wakes the loop below when the time is up.
    QTimer time_up;
    time_up.setSingleShot(true);
    time_up.start(std::chrono::seconds{seconds});
    while (!session().server_login_accepted && !server_channel_closed() && !program_ending()) {
        if (deadline.hasExpired()) {
            trace_login();
            fail_startup(StartupFailure::server_no_answer,
                         QStringLiteral("消息服务器在 %1 秒内没有答复登录，程序将退出。"
                                        "请管理员检查消息服务器（orvanta-msgserver）及其数据库是否正常。")
                             .arg(seconds));
            return;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// The assistant window, when its plug-in is installed.
void start_assistant() {
    if (!assistant_window_installed()) return;
    progress_step(QStringLiteral("正在启动精灵窗口……"));
    trace_login();
    plugins::start_assistant_window(platform::window_handle(main_window()),
                                    platform::window_handle(units().标签_复制_左), session().connection_handle,
                                    employee_number());
    SendMessageA(plugins::assistant_callback_label(), ORVANTA_WM_NOTIFY, ORVANTA_ASSISTANT_RELOAD_SHORTCUTS,
                 ORVANTA_ASSISTANT_STARTED);
    trace_login();
}

// The shortcut pictures, the view buttons, the grip and the layout.
void finish_chrome() {
    const QString large_icons = plugins::skin_file_path("外部接口_界面色_取树型框大图片图片组");
    if (auto* shortcuts = units().超级列表框_快捷方式)
        shortcuts->set_large_images(platform::ImageList::from_bytes(platform::read_file(large_icons)));
    draw_view_button(units().画板_快捷方式_大图标, large_icons_view_picture, 1);
    draw_view_button(units().画板_快捷方式_小图标, small_icons_view_picture, 0);
    draw_size_grip(units().画板_状态条);
    arrange_main_window();
}

// How the window appears, from the personal settings; invisible when they cannot be read.
WindowAppearance read_personal_settings() {
    const platform::mysql::RowReader settings(
        plugins::multi_row(session().connection_handle, db::statements::gxsz_by_employee(employee_number())));
    plugins::trace(window_code);
    WindowAppearance appearance;
    if (!settings.valid()) return appearance;
    QString login_mode, minimise_to_hidden, menu_setting;
    settings.read(QStringLiteral("登陆模式"), login_mode);
    settings.read(QStringLiteral("主窗口最小化"), minimise_to_hidden);
    appearance = window_appearance(login_mode, minimise_to_hidden);
    settings.read(QStringLiteral("菜单隐藏"), menu_setting);
    if (menu_column_starts_hidden(menu_setting)) {
        toggle_menu_column();
        plugins::trace(window_code);
    }
    return appearance;
}

}  // namespace

void run_startup_sequence() {
    prepare_window();
    if (!connect_and_check() || !log_in()) return;
    dress_window();
    if (!announce_and_check_lock() || !build_desktop()) return;
    wait_for_server();
    if (program_ending()) return;
    start_assistant();
    finish_chrome();

    progress_step(QStringLiteral("开始载入主界面……"));
    plugins::trace(window_code);
    const WindowAppearance appearance = read_personal_settings();
    if (platform::Timer* timer = units().时钟_主界面刷新时间) timer->set_interval(session().refresh_interval);
    run_refresh();
    plugins::trace(window_code);
    destroy_progress_window();
    if (appearance.visible) main_window()->set_window_state(appearance.state);
    main_window()->setVisible(appearance.visible);
}

}  // namespace shell
