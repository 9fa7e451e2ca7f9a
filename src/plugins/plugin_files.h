#pragma once
// File names of the service plug-ins the Shell calls (they lie in the program directory).
#include <QString>

namespace shell::plugins {

inline const QString basic_interface_dll = QStringLiteral("dll_基本接口.dll");
inline const QString common_interface_dll = QStringLiteral("dll_公共接口.dll");
inline const QString list_dll = QStringLiteral("choose.dll");

}  // namespace shell::plugins
