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

}  // namespace shell::plugins
