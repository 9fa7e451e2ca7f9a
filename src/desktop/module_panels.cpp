/*
 * Turns the employee's saved panel list and the sys_menu rows into desktop panels, writes the list
 * back, and opens items from a panel's list. Building goes entry by entry: the row's module is
 * checked, the template units are copied, and the finished panel is appended to
 * session().panel_slots. save_panel_list writes the slots in their order, so the order of
 * appending matters. Opening an item searches session().panel_windows instead and hands the
 * selected item's value to the module.
 */
#include "desktop/module_panels.h"

#include <QPointer>

#include <algorithm>

#include "db/query_access.h"
#include "db/statements.h"
#include "desktop/modal_bracket.h"
#include "desktop/module_panel.h"
#include "desktop/panel_list.h"
#include "desktop/refresh.h"
#include "platform/mysql/row_reader.h"
#include "platform/units/canvas.h"
#include "platform/units/colour.h"
#include "platform/units/list_view.h"
#include "platform/units/picture_label.h"
#include "platform/units/shape_box.h"
#include "plugins/common_interface.h"
#include "plugins/module_library.h"
#include "plugins/plugin_exports.h"
#include "plugins/plugin_log.h"
#include "plugins/plugin_text.h"
#include "plugins/startup_plugins.h"
#include "plugins/trace.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace shell {
namespace {

const QString shortcuts_number = QStringLiteral("-1");

// 1 while an item of a module panel is being opened.
int32_t panel_open_guard = 0;

// The slot gets its own copy of the panel, so a field set on the caller's object afterwards would
// not reach it: fill the panel in first.
void append_panel(const ModulePanel& panel) { session().panel_slots.append(std::make_shared<ModulePanel>(panel)); }

// The shortcuts panel over the design's own units; the window's visibility is left to the caller.
void build_shortcuts_panel(int32_t visible) {
    auto* box = units().外形框_快捷方式;
    ModulePanel panel;
    panel.set_shape_box(box);
    panel.set_title(QStringLiteral("快捷方式："));
    panel.set_title_labels(units().标签_快捷方式_左, units().标签_快捷方式_中, units().标签_快捷方式_右);
    panel.set_list_view(units().超级列表框_快捷方式);
    panel.set_number(shortcuts_number);
    panel.apply_skin();
    // The two icon canvases share the box with the list. As in move_into, the hidden flag is read
    // before setParent hides the canvas, and restored after.
    for (platform::Canvas* canvas : {units().画板_快捷方式_大图标, units().画板_快捷方式_小图标}) {
        if (canvas != nullptr && box != nullptr && canvas->parentWidget() != box) {
            const bool shown = !canvas->isHidden();
            canvas->setParent(box);
            canvas->setVisible(shown);
        }
    }
    panel.set_visible(visible);
    append_panel(panel);
}

// The panel of a sys_menu row from a multi-row query, positioned on that row.
void create_panel_of_row(const platform::mysql::RowReader& row, int32_t visible) {
    QString module_file, number, exec_function, refresh_function;
    row.read(QStringLiteral("对应文件"), module_file);
    row.read(QStringLiteral("编号"), number);
    row.read(QStringLiteral("最新执行接口"), exec_function);
    row.read(QStringLiteral("最新刷新接口"), refresh_function);
    create_module_panel(module_file, number, exec_function, refresh_function, visible);
}

// True when the module exports everything a panel needs; else the log says what is missing.
bool module_complete(const QString& module_file, const QString& exec_function, const QString& refresh_function) {
    // The loop stops at the first export it cannot find, so the log names one export even when
    // several are absent.
    for (const QString& name : {QStringLiteral("系统接口_取版本信息"), QStringLiteral("系统接口_取接口信息"),
                                exec_function, refresh_function}) {
        if (module_export(module_file, name) != nullptr) continue;
        qCWarning(plugin_log).noquote() << QStringLiteral(
                                               "no desktop panel for %1: it has no export %2 or cannot be loaded")
                                               .arg(module_file, name);
        return false;
    }
    return true;
}

// Without a version export the text is empty, and version_text_accepted judges it like any other.
QString module_version_text(const QString& module_file) {
    auto* version = plugins::exports::module_version(module_file);
    return version == nullptr ? QString() : plugins::copied_text(version());
}

}  // namespace

void build_desktop_panels() {
    const QString code = QStringLiteral("001_001_2002_018");
    plugins::trace(code);
    // Kept in the session because the query for new panels below needs the same text to leave out
    // modules already listed.
    session().panel_id_list =
        plugins::single_value(session().connection_handle, db::statements::gxsz_quoted_by_employee(employee_number()),
                              QStringLiteral("界面外形框位置"));
    plugins::trace(code);

    bool shortcuts_listed = false;
    for (const PanelListEntry& entry : parse_panel_list(session().panel_id_list)) {
        if (entry.number == shortcuts_number) {
            if (auto* box = units().外形框_快捷方式) box->setVisible(entry.visible != 0);
            build_shortcuts_panel(entry.visible);
            shortcuts_listed = true;
            continue;
        }
        const platform::mysql::RowReader row(
            plugins::multi_row(session().connection_handle, db::statements::sys_menu_panel_by_key(entry.number)));
        // An entry whose number finds no sys_menu row is passed over without a panel.
        if (row.valid() && row.first_row()) create_panel_of_row(row, entry.visible);
    }

    const platform::mysql::RowReader new_panels(
        plugins::multi_row(session().connection_handle, db::statements::sys_menu_new_panels(session().panel_id_list)));
    if (new_panels.valid() && new_panels.first_row()) {
        for (int64_t row = 0, rows = new_panels.row_count(); row < rows; ++row) {
            // The reader stands on one row at a time, so the panel is made from the current row
            // before next_row moves on. Newly found modules start out visible.
            create_panel_of_row(new_panels, 1);
            new_panels.next_row();
        }
    }

    if (!shortcuts_listed) build_shortcuts_panel(1);

    // With every flag at 0, for example a list holding the shortcuts and one module, both hidden,
    // and no new modules, the shortcuts panel's flag becomes 1. One visible panel is enough to
    // skip this.
    const bool any_visible = std::any_of(session().panel_slots.cbegin(), session().panel_slots.cend(),
                                         [](const auto& panel) { return panel->visible() != 0; });
    if (any_visible) return;
    auto* shortcuts_box = units().外形框_快捷方式;
    for (const auto& panel : session().panel_slots)
        if (panel->shape_box() == shortcuts_box) panel->set_visible(1);
}

// All checks on the module come before any unit is copied, so a refused module adds nothing to the
// window.
void create_module_panel(const QString& module_file, const QString& number, const QString& exec_function,
                         const QString& refresh_function, int32_t visible) {
    if (!module_complete(module_file, exec_function, refresh_function)) return;
    const QString version = module_version_text(module_file);
    if (!version_text_accepted(version)) {
        qCWarning(plugin_log).noquote()
            << QStringLiteral("no desktop panel for %1: its version text \"%2\" is refused").arg(module_file, version);
        return;
    }

    ModulePanel panel;
    panel.set_module_file(module_file);
    panel.set_title(module_panel_title(module_file));
    panel.set_exec_function(exec_function);
    panel.set_refresh_function(refresh_function);
    panel.set_number(number);

    auto* box = platform::copy_unit(units().外形框_复制);
    auto* left = platform::copy_unit(units().标签_复制_左);
    auto* middle = platform::copy_unit(units().标签_复制_中);
    auto* right = platform::copy_unit(units().标签_复制_右);
    auto* list = platform::copy_unit(units().超级列表框_复制);
    if (box == nullptr || left == nullptr || middle == nullptr || right == nullptr || list == nullptr) return;
    if (visible == 1) box->setVisible(true);

    panel.set_visible(visible);
    box->set_line_colour(platform::colour_from_value(plugins::skin_colour("外部接口_界面色_取边框颜色")));
    // The modules fill their lists with columns: the report view shows them.
    list->set_view(platform::ListView::View::report);
    // Shown before the move into the box: move_into carries the hidden flag over, so a copy still
    // hidden here would stay hidden there.
    for (QWidget* shown : std::initializer_list<QWidget*>{left, middle, right, list}) shown->setVisible(true);

    panel.set_shape_box(box);
    panel.set_title_labels(left, middle, right);
    panel.set_list_view(list);
    // Has to follow the three setters, since apply_skin passes over units that are not set yet.
    panel.apply_skin();
    append_panel(panel);
}

void save_panel_list() {
    // Returning here also leaves panel_id_list as it was, so the session's text does not run ahead
    // of the database.
    if (!db::connection_alive(session().connection_handle)) return;
    QVector<PanelListEntry> entries;
    // The text comes from the slots alone: a listed module that got no slot during the build is
    // not in it.
    for (const auto& panel : session().panel_slots) entries.append({panel->number(), panel->visible()});
    const QString text = panel_list_text(entries);
    session().panel_id_list = text;

    const QString code = QStringLiteral("001_001_2002_022");
    const QString employee = employee_number();
    plugins::trace(code);
    // Decides between update and insert; a count of zero or below means the employee has no row
    // yet.
    const bool has_row =
        plugins::record_exists(session().connection_handle, db::statements::gxsz_quoted_by_employee(employee)) > 0;
    plugins::trace(code);
    plugins::execute_statement(session().connection_handle,
                               has_row ? db::statements::gxsz_update_panel_list(text, employee)
                                       : db::statements::gxsz_insert_panel_list(text, employee));
}

void open_panel_item(platform::ListView* list) {
    if (panel_open_guard == 1 || list == nullptr || list->selected_row() < 0 || session().refresh_busy) return;
    // The module may run its own message loop, in which a second double-click can arrive. The
    // guard stays at 1 until the refresh has returned, so such a click is ignored.
    panel_open_guard = 1;
    const QString code = QStringLiteral("001_001_2001_025");
    plugins::trace(code);
    // The list can be destroyed before the action runs; a QPointer then reads as null, where a
    // plain pointer would dangle.
    const QPointer<platform::ListView> source(list);
    run_in_modal_bracket(open_panel_item_bracket, [&source] {
        if (source.isNull()) return;
        for (const auto& panel : session().panel_windows) {
            if (panel->list_view() != source) continue;
            // Read again inside the bracket because the selection may have changed since the check
            // on entry.
            const int row = source->selected_row();
            if (panel->number().isEmpty() || panel->exec_function().isEmpty() || panel->module_file().isEmpty() ||
                row < 0)
                return;
            // The item's value travels as decimal text, so 42 is passed as "42".
            call_module(panel->module_file(), panel->number(), panel->exec_function(),
                        QString::number(source->item_value(row)));
            return;
        }
    });
    plugins::trace(code);
    // The returns above leave only the lambda, so the refresh runs even when no module was called.
    refresh_command();
    panel_open_guard = 0;
}

}  // namespace shell
