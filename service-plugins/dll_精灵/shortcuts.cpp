// dll_精灵.dll: the employee's shortcuts, stored in `shortcuts` and shown in the Shell's list view.
#include <orvanta_sdk.h>

#include "platform/mysql/mysql_client.h"
#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"
#include "platform/text/gbk.h"
#include "shortcut_list.h"

using platform::mysql::checked_string_literal;
using platform::mysql::execute;
using platform::mysql::RowReader;

namespace {

// Answer of the create call when the employee already has a shortcut to the entry.
constexpr int32_t shortcut_exists = -1;

QString shortcut_condition(const QString& account_literal, int32_t menu_id) {
    return QStringLiteral(" where employee=") + account_literal + QStringLiteral(" and menu_id=") +
           QString::number(menu_id);
}

}  // namespace

// Fills the list with the employee's shortcuts. 1, or 0 for a bad list or a failed query.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_精灵_读入快捷方式(int32_t connection, int32_t list, const char* employee) {
    return fill_shortcut_list(connection, list, platform::from_gbk(employee)) ? 1 : 0;
}

// Stores a shortcut to menu entry `value` after the employee's others and appends it to the list.
// 1 when created; -1 when the employee has one to that entry already (the list is left alone); 0 for
// a bad list, an entry that does not exist or a failed statement.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_精灵_创建快捷方式(int32_t connection, int32_t list, const char* text,
                                                         int32_t image, int32_t value, const char* employee) {
    if (orv_list_count(list) < 0) return 0;
    const QString caption = platform::from_gbk(text);
    const std::optional<QString> account = checked_string_literal(connection, platform::from_gbk(employee));
    const std::optional<QString> caption_literal = checked_string_literal(connection, caption);
    if (!account || !caption_literal || platform::from_gbk(employee).isEmpty()) return 0;

    const RowReader entry(connection, QStringLiteral("select id from sys_menu where id=%1").arg(value));
    if (!entry.on_row()) return 0;
    const RowReader existing(connection,
                             QStringLiteral("select id from shortcuts") + shortcut_condition(*account, value));
    if (!existing.valid()) return 0;
    if (existing.on_row()) return shortcut_exists;

    // One substitution pass, so that a marker inside a value is never replaced.
    const QString insert =
        QStringLiteral(
            "insert into shortcuts (employee, menu_id, caption, image, sort_order) "
            "select %1, %2, %3, %4, coalesce(max(sort_order), 0) + 1 from shortcuts where employee=%1")
            .arg(*account, QString::number(value), *caption_literal, QString::number(image));
    if (!execute(connection, insert)) return 0;
    return orv_list_add_item(list, text, image, value) >= 0 ? 1 : 0;
}

// Deletes the shortcut behind list item `index` (0-based; its value is the menu entry) and removes
// the item. 1 when deleted; 0 for a bad list or index, a shortcut the employee does not have or a
// failed statement (the list is then left as it was).
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_精灵_删除快捷方式(int32_t connection, int32_t list, int32_t index,
                                                         const char* employee) {
    if (index < 0 || index >= orv_list_count(list)) return 0;
    const std::optional<QString> account = checked_string_literal(connection, platform::from_gbk(employee));
    if (!account) return 0;
    const QString condition = shortcut_condition(*account, orv_list_item_value(list, index));
    if (!RowReader(connection, QStringLiteral("select id from shortcuts") + condition).on_row()) return 0;
    if (!execute(connection, QStringLiteral("delete from shortcuts") + condition)) return 0;
    return orv_list_delete_item(list, index);
}
