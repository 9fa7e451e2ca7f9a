#pragma once
// The module menu as one employee may see it. An administrator sees every entry. Otherwise an entry
// is seen when it or one of its ancestors is granted to the employee (a granted folder brings its
// whole sub-tree), or when one of its descendants is, so that the granted entry can be reached.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>

struct MenuEntry {
    int32_t id = 0;
    int32_t parent = 0;  // 0 = top level
    QString name;
    int32_t image = 0;
};

class VisibleMenu {
public:
    VisibleMenu(const QList<MenuEntry>& entries, const QSet<int32_t>& visible_ids);

    bool contains(int32_t id) const { return ids_.contains(id); }
    // The visible children of an entry (0: the top level), in menu order.
    QList<MenuEntry> children(int32_t parent) const { return children_.value(parent); }
    bool has_children(int32_t id) const { return !children_.value(id).isEmpty(); }

private:
    QHash<int32_t, QList<MenuEntry>> children_;
    QSet<int32_t> ids_;
};

// Every sys_menu entry in menu order; nullopt when the query fails.
std::optional<QList<MenuEntry>> read_menu_entries(int32_t connection);
// The entries granted to the account in menu_rights.
std::optional<QSet<int32_t>> read_menu_rights(int32_t connection, const QString& account);
// Whether the account is an administrator (who sees the whole menu).
std::optional<bool> is_administrator(int32_t connection, const QString& account);

// The employee's menu read from sys_menu, administrators and menu_rights; nullopt when a query fails.
std::optional<VisibleMenu> read_visible_menu(int32_t connection, const QString& employee);
