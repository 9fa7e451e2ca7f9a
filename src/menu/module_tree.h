#pragma once
// The module menu tree 树型框_主菜单: filled by the assistant plug-in, which part of the menu it shows,
// the expansion saved per employee, and the tree's expand, collapse and right-button events.
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace shell {

// What the module tree's handlers are in the middle of: the selections an expand notification causes
// are not openings, and selections while an entry opens are ignored.
struct TreeGuards {
    bool expanding = false;
    bool opening = false;
};
TreeGuards& tree_guards();

// The saved tree state "[root][id.id.id]" taken apart: the root of the first bracketed group (0 when
// it is not a number) and the ids of the second group. No root when the text holds no bracketed group.
struct SavedTreeState {
    std::optional<int32_t> root;
    QStringList expanded_ids;
};
SavedTreeState parse_tree_state(const QString& text);
// The text saved for a root and the values of the expanded items in tree order: [7][3.9], [7][].
QString tree_state_text(int32_t root, const QList<int32_t>& expanded_values);

// The tree-loading call of the assistant plug-in on 树型框_主菜单 (item index, mode or root).
void load_tree(int32_t item_index, int32_t mode_or_root);

// Start-up: the sub-tree the employee last saw, with the items expanded that were expanded then.
void load_module_tree();
// Expands, from item `start` on, the items whose values are the ids in turn; ids without an item
// are skipped.
void restore_expansion(QStringList ids, int start);

// Tree events.
void on_tree_item_expanding(int index);
void on_tree_item_collapsed(int index);
void on_tree_right_click(QPoint global_position);

// 超级按钮_主菜单: the whole menu again, on the menu tab.
void show_whole_menu();
// The sub-tree of one top-level entry.
void show_sub_tree(int32_t root_id);
// "创建快捷方式": the selected entry becomes a shortcut of the employee.
void create_shortcut_from_tree();
// Writes the tree state to the employee's gxsz row (nothing when the connection is dead).
void save_tree_state();

}  // namespace shell
