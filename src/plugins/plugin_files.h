/*
 * Bare file names without a directory. plugin_library and the file-existence checks put the
 * session's run_directory in front of them, so one constant serves both for testing that a plug-in
 * is present and for loading it. The prefixes differ in letter case, which matters wherever the
 * file system distinguishes case.
 */
#pragma once
// File names of the service plug-ins the Shell calls (they lie in the program directory).
#include <QString>

namespace shell::plugins {

inline const QString basic_interface_dll = QStringLiteral("dll_基本接口.dll");
inline const QString common_interface_dll = QStringLiteral("dll_公共接口.dll");
inline const QString connect_database_dll = QStringLiteral("连接数据库.dll");
inline const QString login_dll = QStringLiteral("欢迎登录.dll");
inline const QString skin_dll = QStringLiteral("dll_界面色.dll");
inline const QString sprite_dll = QStringLiteral("dll_精灵.dll");
inline const QString sprite_window_dll = QStringLiteral("dll_精灵窗口.dll");
inline const QString list_dll = QStringLiteral("choose.dll");
inline const QString schedule_reminder_dll = QStringLiteral("DLL_日程提醒.dll");
inline const QString message_reminder_dll = QStringLiteral("dll_短消息提醒.dll");
inline const QString short_message_dll = QStringLiteral("DLL_短消息.dll");
inline const QString mail_dll = QStringLiteral("DLL_邮件.dll");
inline const QString about_dll = QStringLiteral("dll_关于.dll");

}  // namespace shell::plugins
