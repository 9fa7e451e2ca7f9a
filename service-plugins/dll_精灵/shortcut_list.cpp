/*
 * Refills a list view with an employee's shortcuts from the database. All rows are read into
 * memory before the list is touched, so a failure while reading leaves the old items in place.
 */
#include "shortcut_list.h"

#include <orvanta_sdk.h>

#include <QList>

#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"
#include "platform/text/gbk.h"

using platform::mysql::checked_string_literal;
using platform::mysql::RowReader;

namespace {

struct Shortcut {
    QString caption;
    int32_t image = 0;
    int32_t menu_id = 0;
};

}  // namespace

bool fill_shortcut_list(int32_t connection, int32_t list, const QString& employee) {
    // A negative count marks a handle that is not a usable list, so no query is made for it.
    if (orv_list_count(list) < 0) return false;
    const std::optional<QString> account = checked_string_literal(connection, employee);
    if (!account) return false;
    // The id settles the order of shortcuts with the same sort_order.
    RowReader rows(connection, QStringLiteral("select caption, image, menu_id from shortcuts where employee=") +
                                   *account + QStringLiteral(" order by sort_order, id"));
    if (!rows.valid()) return false;
    QList<Shortcut> shortcuts;
    for (; rows.on_row(); rows.next_row()) {
        Shortcut shortcut;
        if (!rows.read(QStringLiteral("caption"), shortcut.caption) ||
            !rows.read(QStringLiteral("image"), shortcut.image) ||
            !rows.read(QStringLiteral("menu_id"), shortcut.menu_id))
            return false;
        shortcuts.append(shortcut);
    }
    // From here on the old items are gone, so a failed add below leaves the list partly filled.
    orv_list_clear(list);
    for (const Shortcut& shortcut : shortcuts)
        if (orv_list_add_item(list, platform::to_gbk(shortcut.caption).constData(), shortcut.image, shortcut.menu_id) <
            0)
            return false;
    return true;
}
