#pragma once
// Calls into the connect, login, skin, assistant and assistant-window plug-ins that the start-up makes.
// A missing plug-in or export answers the call's failure value.
#include <QByteArray>
#include <QString>

#include <cstdint>

namespace shell::plugins {

// _接口程序_连接数据库: the connection handle, > 0 when connected; 0 when the plug-in is missing.
int32_t connect_database(const QString& settings_path, const QString& database);

// 外部接口_欢迎登录(connection, 1, picture, picture size, title, ini path): the "｜"-separated user fields.
// A missing plug-in answers "" (which the start-up treats as too few fields).
QString welcome_login(int32_t connection, const QByteArray& picture, const QString& title, const QString& ini_path);
// 外部接口_网络设置: the connection settings dialog.
void network_settings();

// 外部接口_界面色_取配置文件: the skin plug-in (re)reads css.ini.
void reload_skin_file();
// A picture or image-list getter of the skin plug-in (no arguments): the file's path, "" when missing.
QString skin_file_path(const char* getter);
// A colour getter of the skin plug-in: the colour value, 0 when missing.
int32_t skin_colour(const char* getter);

// 外部接口_初始设置(connection, main window, callback label, employee).
void assistant_initial_settings(int32_t connection, int32_t main_window, int32_t callback_label,
                                const QString& employee);
// 外部接口_精灵_读入快捷方式(connection, list view, employee).
void read_shortcuts(int32_t connection, int32_t list_view, const QString& employee);

// 外部接口_精灵(main window, callback label, connection, employee, "1034", "1007", "1004").
void start_assistant_window(int32_t main_window, int32_t callback_label, int32_t connection, const QString& employee);
// 子程序_精灵_取回调标签句柄: the assistant window's callback label, 0 when unavailable.
int32_t assistant_callback_label();

}  // namespace shell::plugins
