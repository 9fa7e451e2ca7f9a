#pragma once
// The exports the Shell calls, each looked up by its name with the prototype the SDK declares for it
// (orvanta_exports.h), the same declaration the plug-in's definition is compiled against. A look-up
// answers nullptr when the plug-in cannot be loaded or lacks the export (orvanta.plugins says why);
// what a caller does then is its own choice.
#include <orvanta_sdk.h>

#include <QString>

namespace shell::plugins::exports {

// dll_基本接口.dll
orvanta_error_report_fn* error_report();

// dll_公共接口.dll
orvanta_message_box_fn* message_box();
orvanta_single_value_query_fn* single_value_query();
orvanta_multi_row_query_fn* multi_row_query();
orvanta_execute_statement_fn* execute_statement();
orvanta_record_exists_fn* record_exists();
orvanta_server_time_fn* server_time();
orvanta_main_title_fn* main_title();
orvanta_version_check_fn* version_check();
orvanta_administrator_rights_fn* administrator_rights();

// 连接数据库.dll and 欢迎登录.dll
orvanta_connect_database_fn* connect_database();
orvanta_welcome_login_fn* welcome_login();
orvanta_network_settings_fn* network_settings();

// dll_界面色.dll; the getters are named by the caller (e.g. "外部接口_界面色_取背景颜色").
orvanta_skin_read_file_fn* skin_read_file();
orvanta_skin_colour_fn* skin_colour(const char* getter);
orvanta_skin_path_fn* skin_path(const char* getter);

// dll_精灵.dll
orvanta_assistant_initial_settings_fn* assistant_initial_settings();
orvanta_load_tree_fn* load_tree();
orvanta_read_shortcuts_fn* read_shortcuts();
orvanta_create_shortcut_fn* create_shortcut();
orvanta_delete_shortcut_fn* delete_shortcut();
orvanta_run_internal_function_fn* run_internal_function();
orvanta_online_list_fn* online_list();
orvanta_employee_name_fn* employee_name();
orvanta_online_count_fn* online_count();

// dll_精灵窗口.dll
orvanta_start_assistant_window_fn* start_assistant_window();
orvanta_assistant_handle_fn* assistant_callback_label();
orvanta_assistant_handle_fn* assistant_window();
orvanta_notify_shortcuts_fn* notify_shortcuts();

// choose.dll
orvanta_default_scheme_fn* default_scheme();
orvanta_refresh_list_fn* refresh_list();
orvanta_filter_fn* filter();

// DLL_日程提醒.dll, dll_短消息提醒.dll, DLL_短消息.dll, DLL_邮件.dll, dll_关于.dll
orvanta_schedule_remind_fn* schedule_remind();
orvanta_latest_schedule_fn* latest_schedule();
orvanta_message_reminder_fn* message_reminder();
orvanta_send_short_message_fn* send_short_message();
orvanta_send_mail_fn* send_mail();
orvanta_about_fn* about();

// A module file of the program directory.
orvanta_module_version_fn* module_version(const QString& module_file);
orvanta_module_dispatch_fn* module_dispatch(const QString& module_file);

}  // namespace shell::plugins::exports
