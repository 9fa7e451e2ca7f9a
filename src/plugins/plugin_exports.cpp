/*
 * Pairs each export's name with its plug-in file and the function type to call it through. Callers
 * get a function pointer or nullptr and must test it before calling; nothing is stored here. Where
 * the name is fixed, the macro takes both the type and the look-up string from one identifier, so
 * they cannot drift apart; the two skin getters named at run time go without that check.
 */
#include "plugins/plugin_exports.h"

#include "plugins/plugin_files.h"
#include "plugins/plugin_library.h"

// The export `name` of the plug-in `file`, typed by the SDK's declaration of that very name; returning
// it as the wrapper's typedef fails to compile when the two disagree.
#define FIND_EXPORT(file, name) plugin_function<decltype(name)>(file, #name)

namespace shell::plugins::exports {

orvanta_error_report_fn* error_report() { return FIND_EXPORT(basic_interface_dll, 外部接口_错误报告); }

// Here the macro passes the declared type of 外部接口_信息框 as the template argument and the same name
// as the string to look up; a name the SDK does not declare fails to compile.
orvanta_message_box_fn* message_box() { return FIND_EXPORT(common_interface_dll, 外部接口_信息框); }
orvanta_single_value_query_fn* single_value_query() { return FIND_EXPORT(common_interface_dll, 外部接口_单项查询); }
orvanta_multi_row_query_fn* multi_row_query() { return FIND_EXPORT(common_interface_dll, 外部接口_多项查询); }
orvanta_execute_statement_fn* execute_statement() { return FIND_EXPORT(common_interface_dll, 外部接口_执行语句); }
orvanta_record_exists_fn* record_exists() { return FIND_EXPORT(common_interface_dll, 外部接口_记录是否存在); }
orvanta_server_time_fn* server_time() { return FIND_EXPORT(common_interface_dll, 外部接口_取服务器时间); }
orvanta_main_title_fn* main_title() { return FIND_EXPORT(common_interface_dll, 外部接口_取主标题); }
orvanta_version_check_fn* version_check() { return FIND_EXPORT(common_interface_dll, 外部接口_版本需求检查); }
orvanta_administrator_rights_fn* administrator_rights() {
    return FIND_EXPORT(common_interface_dll, 外部接口_生成管理员权限);
}

orvanta_connect_database_fn* connect_database() { return FIND_EXPORT(connect_database_dll, _接口程序_连接数据库); }
orvanta_welcome_login_fn* welcome_login() { return FIND_EXPORT(login_dll, 外部接口_欢迎登录); }
orvanta_network_settings_fn* network_settings() { return FIND_EXPORT(login_dll, 外部接口_网络设置); }

orvanta_skin_read_file_fn* skin_read_file() { return FIND_EXPORT(skin_dll, 外部接口_界面色_取配置文件); }
// The name is known only at run time, so there is no declaration to take the type from. Nothing
// checks that getter names an export of this type: a path getter's name would compile and then be
// called through the wrong prototype.
orvanta_skin_colour_fn* skin_colour(const char* getter) {
    return plugin_function<orvanta_skin_colour_fn>(skin_dll, getter);
}
orvanta_skin_path_fn* skin_path(const char* getter) { return plugin_function<orvanta_skin_path_fn>(skin_dll, getter); }

orvanta_assistant_initial_settings_fn* assistant_initial_settings() {
    return FIND_EXPORT(sprite_dll, 外部接口_初始设置);
}
orvanta_load_tree_fn* load_tree() { return FIND_EXPORT(sprite_dll, 外部接口_精灵_载入树型框); }
orvanta_read_shortcuts_fn* read_shortcuts() { return FIND_EXPORT(sprite_dll, 外部接口_精灵_读入快捷方式); }
orvanta_create_shortcut_fn* create_shortcut() { return FIND_EXPORT(sprite_dll, 外部接口_精灵_创建快捷方式); }
orvanta_delete_shortcut_fn* delete_shortcut() { return FIND_EXPORT(sprite_dll, 外部接口_精灵_删除快捷方式); }
orvanta_run_internal_function_fn* run_internal_function() { return FIND_EXPORT(sprite_dll, 外部接口_精灵_事件驱动); }
orvanta_online_list_fn* online_list() { return FIND_EXPORT(sprite_dll, 外部接口_精灵_取在线员工列表); }
orvanta_employee_name_fn* employee_name() { return FIND_EXPORT(sprite_dll, 外部接口_精灵_取员工姓名); }
orvanta_online_count_fn* online_count() { return FIND_EXPORT(sprite_dll, 外部接口_精灵_取在线人数); }

orvanta_start_assistant_window_fn* start_assistant_window() { return FIND_EXPORT(sprite_window_dll, 外部接口_精灵); }
// This look-up and assistant_window() share one function type, so the compiler would not notice
// their export names being swapped.
orvanta_assistant_handle_fn* assistant_callback_label() {
    return FIND_EXPORT(sprite_window_dll, 子程序_精灵_取回调标签句柄);
}
orvanta_assistant_handle_fn* assistant_window() { return FIND_EXPORT(sprite_window_dll, 子程序_精灵_取窗口句柄); }
// Found in the window plug-in, unlike the functions that read, create and delete shortcuts, which
// come from sprite_dll.
orvanta_notify_shortcuts_fn* notify_shortcuts() { return FIND_EXPORT(sprite_window_dll, 外部接口_通知刷新快捷方式); }

orvanta_default_scheme_fn* default_scheme() { return FIND_EXPORT(list_dll, 外部接口_取默认方案编号); }
orvanta_refresh_list_fn* refresh_list() { return FIND_EXPORT(list_dll, 外部接口_刷新超表); }
orvanta_filter_fn* filter() { return FIND_EXPORT(list_dll, 外部接口_筛选); }

// The two schedule exports share a plug-in; the look-ups from message_reminder() to about() name a
// different one each.
orvanta_schedule_remind_fn* schedule_remind() { return FIND_EXPORT(schedule_reminder_dll, 外部接口_日程管理_提醒); }
orvanta_latest_schedule_fn* latest_schedule() { return FIND_EXPORT(schedule_reminder_dll, 外部接口_最新日程提醒); }
orvanta_message_reminder_fn* message_reminder() { return FIND_EXPORT(message_reminder_dll, 外部接口_提醒); }
orvanta_send_short_message_fn* send_short_message() { return FIND_EXPORT(short_message_dll, 外部接口_发送短消息); }
orvanta_send_mail_fn* send_mail() { return FIND_EXPORT(mail_dll, 外部接口_发送邮件); }
orvanta_about_fn* about() { return FIND_EXPORT(about_dll, 外部接口_关于); }

// The file comes from the caller, but the export name is fixed, so the type is still checked
// against the SDK's declaration at compile time.
orvanta_module_version_fn* module_version(const QString& module_file) {
    return FIND_EXPORT(module_file, 系统接口_取版本信息);
}
orvanta_module_dispatch_fn* module_dispatch(const QString& module_file) {
    return FIND_EXPORT(module_file, 外部接口_调用dll);
}

}  // namespace shell::plugins::exports
