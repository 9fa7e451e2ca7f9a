/*
 * Works out which menu entries an employee sees and keeps them as lists of children per parent.
 * read_visible_menu reads the entries, asks whether the account is an administrator, and reads the
 * single grants only if it is not. The ids found go to VisibleMenu, which keeps just the entries
 * that can be reached from the top level. A query that fails ends the run with nullopt, so a
 * failure is not mistaken for an empty menu.
 */
#include "visible_menu.h"

#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"

using platform::mysql::checked_string_literal;
using platform::mysql::RowReader;

std::optional<QList<MenuEntry>> read_menu_entries(int32_t connection) {
    // This order is the display order: the later steps only append, so siblings keep it. The id
    // settles ties between equal `排序` values.
    RowReader rows(connection,
                   QStringLiteral("select id, `上级`, `名称`, `状态图片` from sys_menu order by `排序`, id"));
    if (!rows.valid()) return std::nullopt;
    QList<MenuEntry> entries;
    for (; rows.on_row(); rows.next_row()) {
        int32_t id = 0;
        int32_t parent = 0;
        QString name;
        int32_t image = 0;
        if (!rows.read(QStringLiteral("id"), id) || !rows.read(QStringLiteral("上级"), parent) ||
            !rows.read(QStringLiteral("名称"), name) || !rows.read(QStringLiteral("状态图片"), image))
            return std::nullopt;
        entries.append(MenuEntry{id, parent, name, image});
    }
    return entries;
}

std::optional<QSet<int32_t>> read_menu_rights(int32_t connection, const QString& account) {
    const std::optional<QString> account_literal = checked_string_literal(connection, account);
    if (!account_literal) return std::nullopt;
    RowReader rows(connection, QStringLiteral("select menu_id from menu_rights where account=") + *account_literal);
    if (!rows.valid()) return std::nullopt;
    QSet<int32_t> granted;
    for (; rows.on_row(); rows.next_row()) {
        int32_t id = 0;
        if (!rows.read(QStringLiteral("menu_id"), id)) return std::nullopt;
        granted.insert(id);
    }
    return granted;
}

std::optional<bool> is_administrator(int32_t connection, const QString& account) {
    const std::optional<QString> account_literal = checked_string_literal(connection, account);
    if (!account_literal) return std::nullopt;
    const RowReader rows(connection,
                         QStringLiteral("select account from administrators where account=") + *account_literal);
    if (!rows.valid()) return std::nullopt;
    return rows.on_row();
}

namespace {

// Granted entries, their sub-trees and their ancestors. The visited sets keep a cycle in `上级` from
// looping.
QSet<int32_t> entries_reaching_grants(const QList<MenuEntry>& entries, const QSet<int32_t>& granted) {
    // Example: 1 is at the top, 2 and 4 are under 1, and 3 is under 2. A grant for 2 adds 2 and 3
    // on the way down and 1 on the way up; 4 stays hidden.
    QHash<int32_t, int32_t> parent_of;
    QHash<int32_t, QList<int32_t>> child_ids;
    for (const MenuEntry& entry : entries) {
        parent_of.insert(entry.id, entry.parent);
        child_ids[entry.parent].append(entry.id);
    }
    QSet<int32_t> visible;
    QList<int32_t> below(granted.cbegin(), granted.cend());
    while (!below.isEmpty()) {
        const int32_t id = below.takeLast();
        // Also drops a grant whose id has no menu entry.
        if (!parent_of.contains(id) || visible.contains(id)) continue;
        visible.insert(id);
        below.append(child_ids.value(id));
    }
    QSet<int32_t> ancestors_done;
    for (const int32_t id : granted) {
        int32_t parent = parent_of.value(id, 0);
        // The walk up ends at the top level, at a parent without an entry, or at an ancestor that
        // an earlier walk passed, since everything above that one was added then.
        while (parent != 0 && parent_of.contains(parent) && !ancestors_done.contains(parent)) {
            ancestors_done.insert(parent);
            visible.insert(parent);
            parent = parent_of.value(parent);
        }
    }
    return visible;
}

}  // namespace

VisibleMenu::VisibleMenu(const QList<MenuEntry>& entries, const QSet<int32_t>& visible_ids) {
    QHash<int32_t, QList<MenuEntry>> visible_children;
    for (const MenuEntry& entry : entries)
        if (visible_ids.contains(entry.id)) visible_children[entry.parent].append(entry);
    // Only what hangs below the top level through visible parents can be shown.
    QList<int32_t> pending{0};
    // An entry whose parent is not visible waits under a key that is never taken from pending, so
    // it enters neither ids_ nor children_. This holds for an administrator's set too.
    while (!pending.isEmpty()) {
        const int32_t parent = pending.takeLast();
        for (const MenuEntry& child : visible_children.value(parent)) {
            // An id is accepted only once, which ends the loop even for an entry that is its own
            // parent, such as id 0 under 0.
            if (ids_.contains(child.id)) continue;
            ids_.insert(child.id);
            children_[parent].append(child);
            pending.append(child.id);
        }
    }
}

std::optional<VisibleMenu> read_visible_menu(int32_t connection, const QString& employee) {
    const std::optional<QList<MenuEntry>> entries = read_menu_entries(connection);
    if (!entries) return std::nullopt;
    const std::optional<bool> administrator = is_administrator(connection, employee);
    if (!administrator) return std::nullopt;
    QSet<int32_t> visible;
    if (*administrator) {
        for (const MenuEntry& entry : *entries) visible.insert(entry.id);
    } else {
        const std::optional<QSet<int32_t>> granted = read_menu_rights(connection, employee);
        if (!granted) return std::nullopt;
        visible = entries_reaching_grants(*entries, *granted);
    }
    return VisibleMenu(*entries, visible);
}
