/*
 * Runs the shortcuts list: opening an entry, its popup menu, deletion and the switch between two
 * icon sizes. The list's rows carry sys_menu ids, so opening one looks up its row in the database
 * and acts on the work path found there. Filling the list and deleting from it are left to plug-in
 * functions, which get the list as a window handle and the employee number as GBK text. Opening
 * ends with a refresh of the desktop, while a deletion ends with a notification through the
 * plug-in.
 */
#include "desktop/shortcuts.h"

#include <QAction>
#include <QMenu>

#include "db/statements.h"
#include "desktop/modal_bracket.h"
#include "desktop/refresh.h"
#include "platform/files/files.h"
#include "platform/mysql/row_reader.h"
#include "platform/system/process.h"
#include "platform/text/gbk.h"
#include "platform/text/work_path.h"
#include "platform/units/canvas.h"
#include "platform/units/image_list.h"
#include "platform/units/list_view.h"
#include "platform/window/window_registry.h"
#include "plugins/common_interface.h"
#include "plugins/plugin_exports.h"
#include "plugins/startup_plugins.h"
#include "plugins/trace.h"
#include "session/main_window_units.h"
#include "session/session.h"
#include "skin/skin_application.h"

namespace shell {
namespace {

platform::ListView* shortcuts_list() { return units().超级列表框_快捷方式; }

// The plug-in takes the number as decimal text, so 12 is passed as "12". Without the plug-in
// function nothing runs and nothing is reported.
void run_internal_function(int32_t function_number) {
    auto* drive = plugins::exports::run_internal_function();
    if (drive == nullptr) return;
    drive(session().connection_handle, QByteArray::number(function_number).constData(),
          platform::to_gbk(employee_number()).constData());
}

// Opening a shortcut from its sys_menu row: an internal function or a path for the system to open.
void open_work_path(const platform::mysql::RowReader& row) {
    QString work_path;
    if (!row.first_row() || !row.read(QStringLiteral("工作路径"), work_path)) return;
    // Without a leading "@" the path goes to the system, with the run directory as second
    // argument, and the selected item id stays as it was.
    if (!work_path.startsWith(QLatin1Char('@'))) {
        platform::shell_open(work_path, session().run_directory);
        return;
    }
    session().selected_item_id = 0;
    // This read only has to succeed: the id it stores is replaced on the next line by the function
    // number taken from the work path.
    if (!row.read(QStringLiteral("编号"), session().selected_item_id)) return;
    session().selected_item_id = platform::internal_function_number(work_path);
    // A local copy for the lambda, so a change of the session's selected item while the bracket is
    // entered cannot alter which function runs.
    const int32_t function_number = session().selected_item_id;
    run_in_modal_bracket(open_shortcut_bracket, [function_number] { run_internal_function(function_number); });
    plugins::trace(QStringLiteral("001_001_2001_018"));
}

// Actions are found by object name; a name the menu does not have is skipped.
void set_action_visible(QMenu* menu, const char* name, bool visible) {
    if (auto* action = menu->findChild<QAction*>(QString::fromUtf8(name))) action->setVisible(visible);
}

// Switches the view and has the plug-in fill the list again. The list is emptied first, then gets
// the pictures and the view, and is filled last, so the new entries arrive in a list that is
// already set up for them.
void show_icons(platform::ListView::View view) {
    const QString code = QStringLiteral("001_001_2001_074");
    plugins::trace(code);
    platform::ListView* list = shortcuts_list();
    // Asking for the current view ends here, so it does not reload the list either.
    if (list == nullptr || list->view() == view) return;
    list->clear();
    const bool large = view == platform::ListView::View::large_icons;
    const QString images_file = plugins::skin_file_path(large ? "外部接口_界面色_取树型框大图片图片组"
                                                              : "外部接口_界面色_取树型框小图片图片组");
    const platform::ImageList images = platform::ImageList::from_bytes(platform::read_file(images_file));
    if (large) {
        list->set_large_images(images);
        plugins::trace(code);
    } else {
        list->set_small_images(images);
    }
    list->set_view(view);
    // The button of the view now shown is drawn with 1 and the other with 0: large icons give 1
    // and 0, small icons 0 and 1.
    draw_view_button(units().画板_快捷方式_大图标, large_icons_view_picture, large ? 1 : 0);
    draw_view_button(units().画板_快捷方式_小图标, small_icons_view_picture, large ? 0 : 1);
    plugins::read_shortcuts(session().connection_handle, platform::window_handle(list), employee_number());
}

}  // namespace

void open_shortcut(platform::ListView* list) {
    const QString code = QStringLiteral("001_001_2001_018");
    plugins::trace(code);
    if (list == nullptr || list->selected_row() < 0) return;
    const int32_t entry = list->item_value(list->selected_row());
    {
        // The inner block ends the row reader's life before the refresh below starts its own
        // queries.
        const platform::mysql::RowReader row(
            plugins::multi_row(session().connection_handle, db::statements::sys_menu_by_id_for_shortcut(entry)));
        plugins::trace(code);
        // An invalid result skips the refresh as well. A valid one leads to it even when
        // open_work_path finds nothing to open.
        if (!row.valid()) return;
        open_work_path(row);
    }
    list->update();
    refresh_command();
}

void show_shortcut_menu(platform::ListView* list, QPoint global_position) {
    plugins::trace(QStringLiteral("001_001_2001_057"));
    QMenu* menu = units().快捷;
    if (list == nullptr || list->selected_row() < 0 || menu == nullptr) return;
    // Visibility is set at each popup, because the menu also serves the menu tree with other
    // entries.
    set_action_visible(menu, "删除", true);
    for (const char* hidden : {"复制", "粘贴", "创建快捷方式", "分隔线1"}) set_action_visible(menu, hidden, false);
    // popup() returns at once; the chosen entry's action runs later from the event loop.
    menu->popup(global_position);
}

void delete_shortcut() {
    const QString code = QStringLiteral("001_001_2001_058");
    plugins::trace(code);
    const int32_t answer = plugins::message_box(QStringLiteral("001_001_00009"));
    plugins::trace(code);
    if (answer != plugins::answer_yes) return;
    platform::ListView* list = shortcuts_list();
    auto* remove = plugins::exports::delete_shortcut();
    // A missing plug-in function or list counts as 0, the same as a failed deletion, so both end
    // in the message below. The selected row is read here, after the question has been answered,
    // and not when the menu opened.
    const int32_t result = remove == nullptr || list == nullptr
                               ? 0
                               : remove(session().connection_handle, platform::window_handle(list),
                                        list->selected_row(), platform::to_gbk(employee_number()).constData());
    if (result == 0) {
        plugins::trace(code);
        plugins::message_box(QStringLiteral("001_001_00011"));
        plugins::trace(code);
        return;
    }
    if (auto* notify = plugins::exports::notify_shortcuts()) notify();
}

void show_small_icons() { show_icons(platform::ListView::View::small_icons); }

void show_large_icons() { show_icons(platform::ListView::View::large_icons); }

}  // namespace shell
