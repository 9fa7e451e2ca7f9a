/*
 * The exports the Shell and the plug-ins call by name, one prototype each.
 *
 * Every export is declared here through the typedef of its function type. A plug-in or module that
 * defines an export includes this header (through orvanta_sdk.h), so a definition that disagrees with
 * its declaration does not compile; a caller looks the export up by name and calls it through the same
 * typedef. Several plug-ins may define the same export (e.g. 外部接口_调用dll); one declaration serves all.
 *
 * Texts are zero-terminated GBK; a returned text is owned by the plug-in and valid until the next call
 * into that plug-in.
 */
#ifndef ORVANTA_EXPORTS_H
#define ORVANTA_EXPORTS_H

#include "orvanta_sdk.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Every service plug-in ----------------------------------------------------------------------- */

/* The plug-in's version text, e.g. "2.0.00.06.1127" (read by the version check). */
typedef const char* orvanta_plugin_version_fn(void);
ORVANTA_PLUGIN_EXPORT orvanta_plugin_version_fn orvanta_plugin_version;

/* ---- dll_基本接口.dll ---------------------------------------------------------------------------- */

/* Records that the Shell reached a location (a code such as "001_001_2001_031") for the employee. */
typedef void orvanta_error_report_fn(const char* location, const char* employee, int32_t zero);
ORVANTA_PLUGIN_EXPORT orvanta_error_report_fn 外部接口_错误报告;

/* ---- dll_公共接口.dll ---------------------------------------------------------------------------- */

/* Shows the message kept for the code: 5 = yes, 0 = OK, anything else = no or cancel. */
typedef int32_t orvanta_message_box_fn(int32_t connection, const char* code, const char* text);
ORVANTA_PLUGIN_EXPORT orvanta_message_box_fn 外部接口_信息框;
/* The column of the statement's first row, or "{wrong}". */
typedef const char* orvanta_single_value_query_fn(int32_t connection, const char* sql, const char* column);
ORVANTA_PLUGIN_EXPORT orvanta_single_value_query_fn 外部接口_单项查询;
/* A recordset handle > 0 that the caller frees, or 0 or less on failure. */
typedef int32_t orvanta_multi_row_query_fn(int32_t connection, const char* sql);
ORVANTA_PLUGIN_EXPORT orvanta_multi_row_query_fn 外部接口_多项查询;
typedef int32_t orvanta_execute_statement_fn(int32_t connection, const char* sql);
ORVANTA_PLUGIN_EXPORT orvanta_execute_statement_fn 外部接口_执行语句;
/* > 0 when the statement returns a row. */
typedef int32_t orvanta_record_exists_fn(int32_t connection, const char* sql);
ORVANTA_PLUGIN_EXPORT orvanta_record_exists_fn 外部接口_记录是否存在;
/* "YYYY-MM-DD HH:MM:SS", or "{wrong}". */
typedef const char* orvanta_server_time_fn(int32_t connection);
ORVANTA_PLUGIN_EXPORT orvanta_server_time_fn 外部接口_取服务器时间;
/* The product title. */
typedef const char* orvanta_main_title_fn(int32_t connection);
ORVANTA_PLUGIN_EXPORT orvanta_main_title_fn 外部接口_取主标题;
/* 0 refuses the start: a listed file is older than its minimum version. */
typedef int32_t orvanta_version_check_fn(int32_t connection, const char* minimum_versions);
ORVANTA_PLUGIN_EXPORT orvanta_version_check_fn 外部接口_版本需求检查;
typedef int32_t orvanta_administrator_rights_fn(int32_t connection, const char* employee);
ORVANTA_PLUGIN_EXPORT orvanta_administrator_rights_fn 外部接口_生成管理员权限;

/* ---- 连接数据库.dll ------------------------------------------------------------------------------ */

/* The connection handle, > 0 when connected. */
typedef int32_t orvanta_connect_database_fn(const char* settings_path, const char* database);
ORVANTA_PLUGIN_EXPORT orvanta_connect_database_fn _接口程序_连接数据库;

/* ---- 欢迎登录.dll -------------------------------------------------------------------------------- */

/* The login dialog: the "｜"-separated user fields. */
typedef const char* orvanta_welcome_login_fn(int32_t connection, int32_t mode, const unsigned char* picture,
                                             int32_t picture_size, const char* title, const char* ini_path);
ORVANTA_PLUGIN_EXPORT orvanta_welcome_login_fn 外部接口_欢迎登录;
/* The connection settings dialog. */
typedef int32_t orvanta_network_settings_fn(void);
ORVANTA_PLUGIN_EXPORT orvanta_network_settings_fn 外部接口_网络设置;

/* ---- dll_界面色.dll ------------------------------------------------------------------------------ */

/* (Re)reads css.ini: 1 when it and its current style were read. */
typedef int32_t orvanta_skin_read_file_fn(void);
ORVANTA_PLUGIN_EXPORT orvanta_skin_read_file_fn 外部接口_界面色_取配置文件;
/* A colour of the current skin. */
typedef int32_t orvanta_skin_colour_fn(void);
ORVANTA_PLUGIN_EXPORT orvanta_skin_colour_fn 外部接口_界面色_取背景颜色;
ORVANTA_PLUGIN_EXPORT orvanta_skin_colour_fn 外部接口_界面色_取边框颜色;
ORVANTA_PLUGIN_EXPORT orvanta_skin_colour_fn 外部接口_界面色_取组件背景色;
/* The path of a picture or image list of the current skin, "" when it has none. */
typedef const char* orvanta_skin_path_fn(void);
ORVANTA_PLUGIN_EXPORT orvanta_skin_path_fn 外部接口_界面色_取主窗口图片;
ORVANTA_PLUGIN_EXPORT orvanta_skin_path_fn 外部接口_界面色_取主程序正常按钮图片;
ORVANTA_PLUGIN_EXPORT orvanta_skin_path_fn 外部接口_界面色_取主程序点燃按钮图片;
ORVANTA_PLUGIN_EXPORT orvanta_skin_path_fn 外部接口_界面色_取主程序正常小按钮图片;
ORVANTA_PLUGIN_EXPORT orvanta_skin_path_fn 外部接口_界面色_取主程序点燃小按钮图片;
ORVANTA_PLUGIN_EXPORT orvanta_skin_path_fn 外部接口_界面色_取隐藏图片;
ORVANTA_PLUGIN_EXPORT orvanta_skin_path_fn 外部接口_界面色_取标签左边图片;
ORVANTA_PLUGIN_EXPORT orvanta_skin_path_fn 外部接口_界面色_取标签中间图片;
ORVANTA_PLUGIN_EXPORT orvanta_skin_path_fn 外部接口_界面色_取标签右边图片;
ORVANTA_PLUGIN_EXPORT orvanta_skin_path_fn 外部接口_界面色_取树型框大图片图片组;
ORVANTA_PLUGIN_EXPORT orvanta_skin_path_fn 外部接口_界面色_取树型框小图片图片组;
ORVANTA_PLUGIN_EXPORT orvanta_skin_path_fn 外部接口_界面色_取超级按钮图片组;

/* ---- dll_精灵.dll -------------------------------------------------------------------------------- */

typedef int32_t orvanta_assistant_initial_settings_fn(int32_t connection, int32_t main_window, int32_t callback_label,
                                                      const char* employee);
ORVANTA_PLUGIN_EXPORT orvanta_assistant_initial_settings_fn 外部接口_初始设置;
/* Fills the menu tree (or the children of one item). */
typedef int32_t orvanta_load_tree_fn(int32_t connection, int32_t tree, int32_t item_index, int32_t mode_or_root,
                                     int32_t flag);
ORVANTA_PLUGIN_EXPORT orvanta_load_tree_fn 外部接口_精灵_载入树型框;
typedef int32_t orvanta_read_shortcuts_fn(int32_t connection, int32_t list, const char* employee);
ORVANTA_PLUGIN_EXPORT orvanta_read_shortcuts_fn 外部接口_精灵_读入快捷方式;
typedef int32_t orvanta_create_shortcut_fn(int32_t connection, int32_t list, const char* text, int32_t image,
                                           int32_t value, const char* employee);
ORVANTA_PLUGIN_EXPORT orvanta_create_shortcut_fn 外部接口_精灵_创建快捷方式;
/* 0 when the shortcut was not deleted. */
typedef int32_t orvanta_delete_shortcut_fn(int32_t connection, int32_t list, int32_t index, const char* employee);
ORVANTA_PLUGIN_EXPORT orvanta_delete_shortcut_fn 外部接口_精灵_删除快捷方式;
/* Runs the internal function of the (decimal) event number. */
typedef int32_t orvanta_run_internal_function_fn(int32_t connection, const char* event_number, const char* employee);
ORVANTA_PLUGIN_EXPORT orvanta_run_internal_function_fn 外部接口_精灵_事件驱动;
typedef const char* orvanta_online_list_fn(int32_t connection, int32_t mode);
ORVANTA_PLUGIN_EXPORT orvanta_online_list_fn 外部接口_精灵_取在线员工列表;
typedef const char* orvanta_employee_name_fn(int32_t connection, const char* account);
ORVANTA_PLUGIN_EXPORT orvanta_employee_name_fn 外部接口_精灵_取员工姓名;
typedef int32_t orvanta_online_count_fn(int32_t connection);
ORVANTA_PLUGIN_EXPORT orvanta_online_count_fn 外部接口_精灵_取在线人数;

/* ---- dll_精灵窗口.dll ---------------------------------------------------------------------------- */

/* Opens the assistant window. */
typedef int32_t orvanta_start_assistant_window_fn(int32_t main_window, int32_t callback_label, int32_t connection,
                                                  const char* employee, const char* a, const char* b, const char* c);
ORVANTA_PLUGIN_EXPORT orvanta_start_assistant_window_fn 外部接口_精灵;
/* A window handle of the assistant window, 0 when it has none. */
typedef int32_t orvanta_assistant_handle_fn(void);
ORVANTA_PLUGIN_EXPORT orvanta_assistant_handle_fn 子程序_精灵_取回调标签句柄;
ORVANTA_PLUGIN_EXPORT orvanta_assistant_handle_fn 子程序_精灵_取窗口句柄;
/* The assistant window rereads its shortcuts. */
typedef int32_t orvanta_notify_shortcuts_fn(void);
ORVANTA_PLUGIN_EXPORT orvanta_notify_shortcuts_fn 外部接口_通知刷新快捷方式;

/* ---- choose.dll ---------------------------------------------------------------------------------- */

typedef int32_t orvanta_default_scheme_fn(int32_t connection, const char* function_code, const char* employee);
ORVANTA_PLUGIN_EXPORT orvanta_default_scheme_fn 外部接口_取默认方案编号;
/* Fills the list view from the statement in the display scheme. */
typedef int32_t orvanta_refresh_list_fn(int32_t connection, int32_t list, int32_t scheme, const char* sql, int32_t a,
                                        int32_t b, const char* employee);
ORVANTA_PLUGIN_EXPORT orvanta_refresh_list_fn 外部接口_刷新超表;
/* The filter dialog for the ","-separated function codes and their "|"-separated statements. */
typedef int32_t orvanta_filter_fn(int32_t connection, const char* function_codes, const char* employee,
                                  const char* statements);
ORVANTA_PLUGIN_EXPORT orvanta_filter_fn 外部接口_筛选;

/* ---- dll_日程提醒.dll ---------------------------------------------------------------------------- */

typedef int32_t orvanta_schedule_remind_fn(int32_t connection, const char* employee, const char* code);
ORVANTA_PLUGIN_EXPORT orvanta_schedule_remind_fn 外部接口_日程管理_提醒;
/* The schedule of one day ("YYYY-MM-DD"). */
typedef int32_t orvanta_latest_schedule_fn(int32_t connection, const char* code, const char* employee,
                                           const char* date_text);
ORVANTA_PLUGIN_EXPORT orvanta_latest_schedule_fn 外部接口_最新日程提醒;

/* ---- dll_短消息提醒.dll -------------------------------------------------------------------------- */

/* Opens the short-message reminder: its window handle. */
typedef int32_t orvanta_message_reminder_fn(int32_t connection, const char* employee);
ORVANTA_PLUGIN_EXPORT orvanta_message_reminder_fn 外部接口_提醒;

/* ---- DLL_短消息.dll, DLL_邮件.dll, dll_关于.dll -------------------------------------------------- */

typedef int32_t orvanta_send_short_message_fn(int32_t connection, const char* user, const char* code,
                                              const char* recipient, int32_t one, const char* a, const char* b,
                                              int32_t zero, const char* c, const char* d, const char* code2);
ORVANTA_PLUGIN_EXPORT orvanta_send_short_message_fn 外部接口_发送短消息;
typedef int32_t orvanta_send_mail_fn(int32_t connection, const char* user, const char* code, const char* recipient);
ORVANTA_PLUGIN_EXPORT orvanta_send_mail_fn 外部接口_发送邮件;
typedef int32_t orvanta_about_fn(int32_t connection, const char* title, int32_t zero);
ORVANTA_PLUGIN_EXPORT orvanta_about_fn 外部接口_关于;

/* ---- Modules (and the plug-ins reached through the menu's internal functions) -------------------- */

/* The module's version text and its list of functions. */
typedef const char* orvanta_module_version_fn(void);
ORVANTA_PLUGIN_EXPORT orvanta_module_version_fn 系统接口_取版本信息;
typedef const char* orvanta_module_interface_fn(void);
ORVANTA_PLUGIN_EXPORT orvanta_module_interface_fn 系统接口_取接口信息;
/* Calls the module function named `function`; 0 for a name the module does not have. */
typedef int32_t orvanta_module_dispatch_fn(int32_t connection, const char* employee, const char* number,
                                           const char* function, const char* argument, int32_t mode);
ORVANTA_PLUGIN_EXPORT orvanta_module_dispatch_fn 外部接口_调用dll;
/* A module function as 外部接口_调用dll hands it on (argument: a list's window handle or a row's value,
 * as decimal text). Its name is the module's own. */
typedef int32_t orvanta_module_function_fn(int32_t connection, const char* employee, const char* number,
                                           const char* argument, int32_t mode);

#ifdef __cplusplus
}
#endif

#endif
