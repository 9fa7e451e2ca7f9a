/*
 * Wraps the plug-in's exported functions for the menu code: each wrapper fetches its export, gives
 * up quietly when it is null, and otherwise passes Qt texts as GBK bytes. Those byte arrays last
 * only until the call returns.
 */
#include "menu/sprite_calls.h"

#include "platform/text/gbk.h"
#include "plugins/plugin_exports.h"

namespace shell::plugins {

int32_t load_tree_items(int32_t connection, int32_t tree, int32_t item_index, int32_t mode_or_root, int32_t flag) {
    auto* load = exports::load_tree();
    return load == nullptr ? 0 : load(connection, tree, item_index, mode_or_root, flag);
}

int32_t create_shortcut(int32_t connection, int32_t list, const QString& caption, int32_t image, int32_t value,
                        const QString& employee) {
    auto* create = exports::create_shortcut();
    // The caller treats 0 as a failed creation, so a missing export is reported to the user.
    if (create == nullptr) return 0;
    return create(connection, list, platform::to_gbk(caption).constData(), image, value,
                  platform::to_gbk(employee).constData());
}

void run_internal_function(int32_t connection, int32_t event_number, const QString& employee) {
    auto* drive = exports::run_internal_function();
    if (drive == nullptr) return;
    // The export takes the number as decimal text: 42 is passed as "42".
    drive(connection, QByteArray::number(event_number).constData(), platform::to_gbk(employee).constData());
}

void notify_shortcuts_changed() {
    if (auto* notify = exports::notify_shortcuts()) notify();
}

}  // namespace shell::plugins
