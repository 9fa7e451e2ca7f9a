#include "menu/sprite_calls.h"

#include "platform/text/gbk.h"
#include "plugins/plugin_files.h"
#include "plugins/plugin_library.h"

namespace shell::plugins {

int32_t load_tree_items(int32_t connection, int32_t tree, int32_t item_index, int32_t mode_or_root, int32_t flag) {
    using LoadTree = int32_t(int32_t, int32_t, int32_t, int32_t, int32_t);
    auto* load = plugin_function<LoadTree>(sprite_dll, "外部接口_精灵_载入树型框");
    return load == nullptr ? 0 : load(connection, tree, item_index, mode_or_root, flag);
}

int32_t create_shortcut(int32_t connection, int32_t list, const QString& caption, int32_t image, int32_t value,
                        const QString& employee) {
    using CreateShortcut = int32_t(int32_t, int32_t, const char*, int32_t, int32_t, const char*);
    auto* create = plugin_function<CreateShortcut>(sprite_dll, "外部接口_精灵_创建快捷方式");
    if (create == nullptr) return 0;
    return create(connection, list, platform::to_gbk(caption).constData(), image, value,
                  platform::to_gbk(employee).constData());
}

void run_internal_function(int32_t connection, int32_t event_number, const QString& employee) {
    using EventDrive = int32_t(int32_t, const char*, const char*);
    auto* drive = plugin_function<EventDrive>(sprite_dll, "外部接口_精灵_事件驱动");
    if (drive == nullptr) return;
    drive(connection, QByteArray::number(event_number).constData(), platform::to_gbk(employee).constData());
}

void notify_shortcuts_changed() {
    using Notify = int32_t();
    if (auto* notify = plugin_function<Notify>(sprite_window_dll, "外部接口_通知刷新快捷方式")) notify();
}

}  // namespace shell::plugins
