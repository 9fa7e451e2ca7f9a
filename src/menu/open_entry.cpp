#include "menu/open_entry.h"

#include "db/statements.h"
#include "desktop/modal_bracket.h"
#include "menu/module_tree.h"
#include "menu/sprite_calls.h"
#include "platform/mysql/row_reader.h"
#include "platform/system/process.h"
#include "platform/units/tree_view.h"
#include "plugins/common_interface.h"
#include "plugins/trace.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace shell {

namespace {

// The tree-loading form that tells the plug-in which leaf was chosen.
constexpr int32_t leaf_selected = -1;

// The program directory without its trailing separator.
QString working_directory() {
    QString directory = session().run_directory;
    if (directory.endsWith(QLatin1Char('/')) && directory.size() > 1) directory.chop(1);
    return directory;
}

// Opens the entry of a recordset positioned on its row.
void open_row(platform::mysql::RowReader& row) {
    QString work_path;
    if (!row.read(QStringLiteral("工作路径"), work_path)) return;
    if (!names_internal_function(work_path)) {
        // The path reaches the desktop's open action as one argument: nothing in it is interpreted.
        platform::shell_open(work_path, working_directory());
        row.free();
        return;
    }
    int32_t id = 0;
    if (!row.read(QStringLiteral("id"), id)) return;
    session().selected_item_id = event_number_of(work_path);
    row.free();
    // The modal bracket of an internal function, with the trace before the timer starts again.
    stop_refresh_timer();
    hide_assistant_window();
    plugins::run_internal_function(session().connection_handle, session().selected_item_id, employee_number());
    show_assistant_window();
    plugins::trace(QStringLiteral("001_001_2001_013"));
    restart_refresh_timer();
}

}  // namespace

bool names_internal_function(const QString& work_path) { return work_path.startsWith(QLatin1Char('@')); }

int32_t event_number_of(const QString& work_path) {
    QString number = work_path;
    return number.remove(QLatin1Char('@')).toInt();
}

void open_selected_entry() {
    auto* tree = units().树型框_主菜单;
    const int selected = tree == nullptr ? -1 : tree->selected_index();
    // Selections made while the plug-in loads an item's children are not openings.
    if (tree_guards().expanding || selected < 0) {
        tree_guards().expanding = false;
        return;
    }
    tree_guards().expanding = false;
    const QString code = QStringLiteral("001_001_2001_013");
    plugins::trace(code);
    if (tree_guards().opening || tree->item_has_children(selected)) return;

    tree_guards().opening = true;
    load_tree(selected, leaf_selected);
    plugins::trace(code);
    // The plug-in may have changed the tree: the entry is the one selected now.
    const int chosen = tree->selected_index();
    if (chosen >= 0) {
        platform::mysql::RowReader row(plugins::multi_row(
            session().connection_handle, db::statements::sys_menu_by_id_for_tree(tree->item_value(chosen))));
        plugins::trace(code);
        if (row.valid() && row.first_row()) open_row(row);
    }
    tree_guards().opening = false;
}

}  // namespace shell
