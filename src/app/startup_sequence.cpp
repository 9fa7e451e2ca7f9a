#include "app/startup_sequence.h"

#include <QCoreApplication>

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
#include "skin/default_skin_file.h"
#include "skin/skin_application.h"
#include "skin/theme_export.h"

namespace shell {
namespace {

const char instance_mutex_name[] = "qe_oa11300521";
const QString login_code = QStringLiteral("001_001_2001_001");
const QString window_code = QStringLiteral("001_001_2001_031");

void trace_login() { plugins::trace(login_code); }

// The exits after login: the trace, then the end of the program. Both answer false, which the step
// that ends with them returns.
bool trace_and_exit() {
    trace_login();
    exit_program();
    return false;
}

bool message_and_exit(const QString& code) {
    plugins::message_box(code);
    return trace_and_exit();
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
    session().connection_handle = plugins::connect_database(
        platform::database_settings_to_read(session().run_directory), QStringLiteral("qevk_oa"));
    if (session().connection_handle <= 0) {
        platform::message_box(main_window(), QStringLiteral("连接MySql错误，请重新配置！"), QStringLiteral("错误："),
                              platform::MessageIcon::error, platform::MessageButtons::ok);
        plugins::network_settings();
        exit_program();
        return false;
    }
    if (OpenMutexA(MUTEX_MODIFY_STATE, 0, instance_mutex_name) > 0) {
        // The running Shell comes to the front, so that the message is about a window the user sees.
        bring_running_instance_to_front();
        plugins::message_box(QStringLiteral("001_001_00018"));
        exit_program();
        return false;
    }
    if (plugins::check_versions(session().connection_handle, minimum_plugin_versions()) == 0) {
        exit_program();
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
        exit_program();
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
        exit_program();
        return false;
    case LoginOutcome::too_few_fields:
        return message_and_exit(QStringLiteral("001_001_00002"));
    case LoginOutcome::empty_field:
        return message_and_exit(QStringLiteral("001_001_00001"));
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

// The server channel and the lock check. False when the sequence stops.
bool announce_and_check_lock() {
    const QString use_server = plugins::single_value(session().connection_handle, db::statements::xtsz_settings(),
                                                     QStringLiteral("使用服务器"));
    if (use_server == plugins::wrong) return false;
    session().server_enabled = settings_number(use_server) != 0;
    if (session().server_enabled) {
        if (!open_server_channel()) return message_and_exit(QStringLiteral("001_001_00012"));
        trace_login();
    }
    if (!require_plugin_file(plugins::basic_interface_dll, false)) return trace_and_exit();
    const QString locked = plugins::single_value(
        session().connection_handle, db::statements::gly_by_account(employee_number()), QStringLiteral("锁定用户"));
    trace_login();
    if (locked == plugins::wrong) return false;
    if (locked == QLatin1String("1")) {
        if (platform::Timer* timer = units().时钟_主界面刷新时间) timer->set_interval(0);
        return message_and_exit(QStringLiteral("001_001_00006"));
    }
    trace_login();
    session().current_employee = employee_number();
    show_employee_number();
    return true;
}

// Panels, menu, date, schedule grid, status bar, assistant plug-in, shortcuts. False when the program
// ends.
bool build_desktop() {
    if (!require_plugin_file(plugins::skin_dll, false)) return trace_and_exit();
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

    if (!require_plugin_file(plugins::sprite_dll, false)) return trace_and_exit();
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

// The server's answer to the login announcement arrives through the channel's handler,
// which sets server_login_accepted or ends the program. A connection lost meanwhile that the user
// chose to survive ends the wait too: no answer can come any more.
void wait_for_server() {
    while (session().server_enabled && !session().server_login_accepted && !server_channel_closed() &&
           !program_ending())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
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
