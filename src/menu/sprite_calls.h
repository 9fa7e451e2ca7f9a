#pragma once
// The assistant plug-ins' calls of the module menu: tree loading, shortcuts and internal functions.
// A missing plug-in or export answers the call's failure value.
#include <QString>

#include <cstdint>

namespace shell::plugins {

// 外部接口_精灵_载入树型框(connection, tree, item index, mode or root, flag); 0 when missing.
int32_t load_tree_items(int32_t connection, int32_t tree, int32_t item_index, int32_t mode_or_root, int32_t flag);
// 外部接口_精灵_创建快捷方式(connection, list, caption, image, value, employee); 0 when missing.
int32_t create_shortcut(int32_t connection, int32_t list, const QString& caption, int32_t image, int32_t value,
                        const QString& employee);
// 外部接口_精灵_事件驱动(connection, event number, employee): runs an internal function to its end.
void run_internal_function(int32_t connection, int32_t event_number, const QString& employee);
// 外部接口_通知刷新快捷方式 of the assistant window: it reloads its shortcuts.
void notify_shortcuts_changed();

}  // namespace shell::plugins
