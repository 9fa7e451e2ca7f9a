// dll_精灵.dll: filling the Shell's module tree from sys_menu, as far as the employee may see it.
// Items carry the entry's `名称` as caption, `状态图片` as image and `id` as value. A folder is added
// with the has-children flag but without children; they are added when it is about to expand.
#include <orvanta_sdk.h>

#include "platform/text/gbk.h"
#include "sprite_session.h"
#include "visible_menu.h"

namespace {

// The occasions of a load call: item index -1 with 0 (whole menu) or an entry's id (its sub-tree);
// an item's index with -2 (it is about to expand) or -1 (it was selected as a leaf).
constexpr int32_t no_item = -1;
constexpr int32_t item_expanding = -2;
constexpr int32_t leaf_selected = -1;

// Adds the visible children of menu entry `parent` below tree item `parent_index` (-1: top level).
bool add_children(int32_t tree, int32_t parent_index, const VisibleMenu& menu, int32_t parent) {
    for (const MenuEntry& entry : menu.children(parent)) {
        const int32_t index = orv_tree_add_item(tree, parent_index, platform::to_gbk(entry.name).constData(),
                                                entry.image, entry.id, menu.has_children(entry.id) ? 1 : 0);
        if (index < 0) return false;
    }
    return true;
}

bool tree_has_item(int32_t tree, int32_t index) { return index >= 0 && index < orv_tree_item_count(tree); }

}  // namespace

// Whole menu (item -1, root 0) or the sub-tree of entry `mode_or_root` (item -1): the tree is cleared
// and gets the top level, or the entry's children, as its top-level items. Item i with -2: the item's
// children are replaced by the entry's visible children. Item i with -1: a leaf was chosen; the tree
// stays as it is. The load flag the Shell passes changes nothing. 1 on success; 0 before the session
// is set up, for a bad tree or item, an entry the employee cannot see or a failed query.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_精灵_载入树型框(int32_t connection, int32_t tree, int32_t item_index,
                                                       int32_t mode_or_root, int32_t /*flag*/) {
    const QString& employee = sprite_session().employee;
    if (employee.isEmpty() || orv_tree_item_count(tree) < 0) return 0;

    if (item_index == no_item) {
        if (mode_or_root < 0) return 0;
        const std::optional<VisibleMenu> menu = read_visible_menu(connection, employee);
        if (!menu) return 0;
        orv_tree_clear(tree);
        if (mode_or_root != 0 && !menu->contains(mode_or_root)) return 0;
        return add_children(tree, -1, *menu, mode_or_root) ? 1 : 0;
    }

    if (!tree_has_item(tree, item_index)) return 0;
    if (mode_or_root == leaf_selected) return 1;
    if (mode_or_root != item_expanding) return 0;
    const int32_t entry = orv_tree_item_value(tree, item_index);
    const std::optional<VisibleMenu> menu = read_visible_menu(connection, employee);
    if (!menu || !menu->contains(entry)) return 0;
    orv_tree_delete_children(tree, item_index);
    return add_children(tree, item_index, *menu, entry) ? 1 : 0;
}
