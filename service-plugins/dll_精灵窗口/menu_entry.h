#pragma once
// Opening a shortcut's menu entry the way the Shell's shortcuts panel does: a work path of "@" and a
// number names an internal function of dll_精灵.dll; any other work path goes to the desktop's open
// action, run in the program directory.
#include <QString>

#include <cstdint>
#include <optional>

// `工作路径` of the sys_menu row; nullopt when there is no such row or it cannot be read.
std::optional<QString> menu_entry_work_path(int32_t connection, int32_t menu_id);

// True for a work path naming an internal function.
bool names_internal_function(const QString& work_path);

// Runs the internal function through 外部接口_精灵_事件驱动 of dll_精灵.dll and returns when it has
// finished; false when the plug-in or its export is missing.
bool run_internal_function(int32_t connection, int32_t number, const QString& employee);

// Hands a work path that names no internal function to the desktop; false when nothing can open it.
bool open_work_path(const QString& work_path);
