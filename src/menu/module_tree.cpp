/*
 * Loads the menu tree through the plug-in and keeps its state across runs. At start-up the saved
 * text is parsed, its root loaded and its items expanded again; save_tree_state later writes the
 * same format back. The session's menu_root_id records which part is shown, with 0 for the whole
 * menu. The expanding guard set here is read by open_selected_entry, so a selection caused by
 * loading opens nothing.
 */
#include "menu/module_tree.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>

#include "db/query_access.h"
#include "db/statements.h"
#include "menu/sprite_calls.h"
#include "platform/units/tab_control.h"
#include "platform/units/tree_view.h"
#include "platform/window/window_registry.h"
#include "plugins/common_interface.h"
#include "plugins/plugin_files.h"
#include "plugins/startup_support.h"
#include "plugins/trace.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace shell {

TreeGuards& tree_guards() {
    static TreeGuards guards;
    return guards;
}

namespace {

// Tree-loading forms: the whole menu or a sub-tree (index -1), and an item about to expand.
constexpr int32_t no_item = -1;
// Shares its parameter with the root ids, so a saved root of 0 loads the whole menu without a
// special case.
constexpr int32_t whole_menu = 0;
constexpr int32_t expanding_item = -2;

platform::TreeView* menu_tree() { return units().树型框_主菜单; }

void select_menu_tab() {
    auto* tabs = units().选择夹1;
    if (tabs != nullptr && tabs->selected_page() != 0) tabs->select_page(0);
}

QAction* shortcut_menu_action(QMenu* menu, const char* name) {
    return menu->findChild<QAction*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

}  // namespace

// "[7][3.9]" gives root 7 and ids "3" and "9"; "[7][]" gives root 7 and no ids; "[x]" gives root
// 0; "7" gives no root at all. Groups after the second are ignored.
SavedTreeState parse_tree_state(const QString& text) {
    // The shortest bracketed groups: "[7][3.9]" gives "[7]" and "[3.9]".
    static const QRegularExpression group(QStringLiteral("\\[.*?\\]"));
    QStringList groups;
    for (const QRegularExpressionMatch& match : group.globalMatch(text)) groups << match.captured();
    SavedTreeState state;
    if (groups.isEmpty()) return state;
    const auto inside = [](QString bracketed) { return bracketed.remove(QLatin1Char('[')).remove(QLatin1Char(']')); };
    state.root = inside(groups.at(0)).toInt();  // not a number: 0
    if (groups.size() >= 2) {
        const QString ids = inside(groups.at(1));
        // Splitting an empty text would give one empty id, which restore_expansion would read as 0
        // and search for.
        if (!ids.isEmpty()) state.expanded_ids = ids.split(QLatin1Char('.'));
    }
    return state;
}

QString tree_state_text(int32_t root, const QList<int32_t>& expanded_values) {
    QStringList values;
    for (int32_t value : expanded_values) values << QString::number(value);
    return QStringLiteral("[%1][%2]").arg(root).arg(values.join(QLatin1Char('.')));
}

void load_tree(int32_t item_index, int32_t mode_or_root) {
    plugins::load_tree_items(session().connection_handle, platform::window_handle(menu_tree()), item_index,
                             mode_or_root, session().tree_load_flag);
}

void load_module_tree() {
    const QString saved =
        plugins::single_value(session().connection_handle, db::statements::gxsz_quoted_by_employee(employee_number()),
                              QStringLiteral("界面树型框"));
    // A failed query and an employee without a saved state both fall back to the whole menu.
    if (saved == plugins::wrong || saved.isEmpty()) {
        session().menu_root_id = 0;
        load_tree(no_item, whole_menu);
        return;
    }
    const SavedTreeState state = parse_tree_state(saved);
    // Without any bracketed group nothing is loaded: the menu bar fills the tree later.
    if (!state.root) return;
    // The root is stored before loading, so a later save writes back the part that is shown.
    // "[0][3]" loads the whole menu here and then expands item 3.
    session().menu_root_id = *state.root;
    load_tree(no_item, session().menu_root_id);
    if (!state.expanded_ids.isEmpty()) restore_expansion(state.expanded_ids, 0);
}

// Works in one forward pass because save_tree_state writes the ids in tree order. With top items 3
// and 5 and ids 3, 9: 3 matches at index 0, its loading adds child 9 at index 1, and the next
// search starts at 0 and finds it there.
void restore_expansion(QStringList ids, int start) {
    platform::TreeView* tree = menu_tree();
    if (tree == nullptr) return;
    // Children follow their parent, so the search for the next id goes on from the item that matched;
    // the count grows as expanded items receive their children.
    while (!ids.isEmpty()) {
        // Read again in each round; a count taken before the loop would miss the children just
        // loaded.
        const int count = tree->item_count();
        const int32_t wanted = ids.first().toInt();
        int matched = -1;
        for (int i = start; i < count; ++i) {
            if (tree->item_value(i) == wanted) {
                matched = i;
                break;
            }
        }
        ids.removeFirst();
        // An id that is not found leaves start where it was, so the ids after it can still match.
        if (matched < 0) continue;
        tree->set_expanded(matched, true);
        // The tree raises no notification for an expansion made here.
        on_tree_item_expanding(matched);
        start = matched;
    }
}

void on_tree_item_expanding(int index) {
    const QString code = QStringLiteral("001_001_2001_012");
    // Must be set before the load, since the plug-in may move the selection while it adds
    // children. It is cleared at the end so that the user's next selection opens normally.
    tree_guards().expanding = true;
    plugins::trace(code);
    load_tree(index, expanding_item);
    plugins::trace(code);
    tree_guards().expanding = false;
}

void on_tree_item_collapsed(int /*index*/) { plugins::trace(QStringLiteral("001_001_2001_010")); }

void on_tree_right_click(QPoint global_position) {
    plugins::trace(QStringLiteral("001_001_2001_017"));
    platform::TreeView* tree = menu_tree();
    auto* menu = units().快捷;
    if (tree == nullptr || menu == nullptr) return;
    // Folders are never shortcuts; without a selected entry there is nothing to make one of.
    const int selected = tree->selected_index();
    // An item with children counts as a folder.
    if (selected < 0 || tree->item_has_children(selected)) return;
    if (QAction* create = shortcut_menu_action(menu, "创建快捷方式")) create->setVisible(true);
    // Visibility stays with an action between pop-ups, so the unwanted entries are hidden
    // explicitly each time.
    for (const char* hidden : {"复制", "粘贴", "删除", "分隔线1"})
        if (QAction* action = shortcut_menu_action(menu, hidden)) action->setVisible(false);
    // popup() returns at once; the choice arrives later through the action's triggered signal.
    menu->popup(global_position);
}

void show_whole_menu() {
    const QString code = QStringLiteral("001_001_2001_040");
    plugins::trace(code);
    select_menu_tab();
    // Root 0 means the whole menu is already shown, so only the tab changes and the plug-in file
    // is not even checked. If the file is missing, the root stays as it was and a later click
    // tries again.
    if (session().menu_root_id == 0 || !require_plugin_file(plugins::sprite_dll, true)) return;
    plugins::trace(code);
    load_tree(no_item, whole_menu);
    plugins::trace(code);
    session().menu_root_id = 0;
}

void show_sub_tree(int32_t root_id) {
    session().menu_root_id = root_id;
    load_tree(no_item, root_id);
}

void create_shortcut_from_tree() {
    const QString code = QStringLiteral("001_001_2001_004");
    plugins::trace(code);
    platform::TreeView* tree = menu_tree();
    // A missing tree and an empty selection both become -1, so the check below also protects the
    // later uses of tree.
    const int selected = tree == nullptr ? -1 : tree->selected_index();
    if (selected < 0) return;
    const int32_t shortcuts = platform::window_handle(units().超级列表框_快捷方式);
    const int32_t result =
        plugins::create_shortcut(session().connection_handle, shortcuts, tree->item_text(selected),
                                 tree->item_image(selected), tree->item_value(selected), employee_number());
    plugins::trace(code);
    // The wrapper also answers 0 when the export is missing, so that case shows the second
    // message. Only other results make the shortcut list reload.
    if (result == -1)
        plugins::message_box(QStringLiteral("001_001_00007"));
    else if (result == 0)
        plugins::message_box(QStringLiteral("001_001_00008"));
    else
        plugins::notify_shortcuts_changed();
}

void save_tree_state() {
    if (!db::connection_alive(session().connection_handle)) return;
    QList<int32_t> expanded;
    if (platform::TreeView* tree = menu_tree()) {
        for (int i = 0, count = tree->item_count(); i < count; ++i)
            if (tree->item_expanded(i)) expanded << tree->item_value(i);
    }
    // With root 7 and items 3 and 9 expanded this is "[7][3.9]"; with nothing expanded it is
    // "[7][]", which parses back to an empty list.
    const QString state = tree_state_text(session().menu_root_id, expanded);
    const QString code = QStringLiteral("001_001_2002_022");
    const QString employee = employee_number();
    plugins::trace(code);
    // Decides between update and insert, since the employee may have no row yet.
    const bool has_row =
        plugins::record_exists(session().connection_handle, db::statements::gxsz_quoted_by_employee(employee)) > 0;
    plugins::trace(code);
    plugins::execute_statement(session().connection_handle,
                               has_row ? db::statements::gxsz_update_tree_state(state, employee)
                                       : db::statements::gxsz_insert_tree_state(state, employee));
}

}  // namespace shell
