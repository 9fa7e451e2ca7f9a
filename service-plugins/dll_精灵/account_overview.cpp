#include "account_overview.h"

#include <QMultiHash>

#include <algorithm>
#include <functional>

#include "sql_access.h"

namespace {

bool flag(const QueryRows& rows, const QString& column) { return rows.number(column).value_or(0) != 0; }

QList<int32_t> sorted(const QSet<int32_t>& ids) {
    QList<int32_t> list(ids.cbegin(), ids.cend());
    std::sort(list.begin(), list.end());
    return list;
}

}  // namespace

std::optional<QList<AccountRow>> read_accounts(int32_t connection) {
    QueryRows rows(connection,
                   QStringLiteral("select g.`管理员` as account, ifnull(p.`姓名`, '') as name, ifnull(p.`部门`, '') as department, "
                                  "g.`锁定用户` = '1' as locked, a.account is not null as administrator, "
                                  "s.account is not null as on_line, "
                                  "ifnull(date_format(g.last_login, '%Y-%m-%d %H:%i'), '') as last_login "
                                  "from gly g left join personnel_file p on p.`员工编号` = g.`管理员` "
                                  "left join administrators a on a.account = g.`管理员` "
                                  "left join presence s on s.account = g.`管理员` order by g.`管理员`"));
    if (!rows.valid()) return std::nullopt;
    QList<AccountRow> accounts;
    for (; rows.on_row(); rows.next()) {
        accounts << AccountRow{rows.text(QStringLiteral("account")).value_or(QString()),
                               rows.text(QStringLiteral("name")).value_or(QString()),
                               rows.text(QStringLiteral("department")).value_or(QString()),
                               flag(rows, QStringLiteral("locked")),
                               flag(rows, QStringLiteral("administrator")),
                               flag(rows, QStringLiteral("on_line")),
                               rows.text(QStringLiteral("last_login")).value_or(QString())};
    }
    return accounts;
}

std::optional<QList<MenuEntry>> read_menu(int32_t connection) {
    QueryRows rows(connection, QStringLiteral("select id, `上级` as parent, `名称` as name from sys_menu order by `排序`, id"));
    if (!rows.valid()) return std::nullopt;
    QList<MenuEntry> entries;
    for (; rows.on_row(); rows.next())
        entries << MenuEntry{rows.number(QStringLiteral("id")).value_or(0), rows.number(QStringLiteral("parent")).value_or(0),
                             rows.text(QStringLiteral("name")).value_or(QString()), 0};
    // Parents first, each followed by its sub-tree; entries whose parent is missing (or that form a
    // loop) end the menu at the top level.
    QMultiHash<int32_t, qsizetype> children;
    for (qsizetype i = 0; i < entries.size(); ++i) children.insert(entries.at(i).parent, i);
    QList<MenuEntry> ordered;
    QList<bool> placed(entries.size(), false);
    const std::function<void(int32_t)> place_children = [&](int32_t parent) {
        QList<qsizetype> below = children.values(parent);
        std::sort(below.begin(), below.end());
        for (const qsizetype i : below) {
            if (placed.at(i)) continue;
            placed[i] = true;
            ordered << entries.at(i);
            place_children(entries.at(i).id);
        }
    };
    place_children(0);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (placed.at(i)) continue;
        placed[i] = true;
        ordered << MenuEntry{entries.at(i).id, 0, entries.at(i).name, 0};
        place_children(entries.at(i).id);
    }
    return ordered;
}

std::optional<QSet<int32_t>> read_menu_rights(int32_t connection, const QString& account) {
    const std::optional<QString> literal = sql_literal(connection, account);
    if (!literal) return std::nullopt;
    QueryRows rows(connection, QStringLiteral("select menu_id from menu_rights where account = ") + *literal);
    if (!rows.valid()) return std::nullopt;
    QSet<int32_t> ids;
    for (; rows.on_row(); rows.next()) ids.insert(rows.number(QStringLiteral("menu_id")).value_or(0));
    return ids;
}

std::optional<QStringList> employees_without_account(int32_t connection) {
    QueryRows rows(connection, QStringLiteral("select concat(p.`员工编号`, ' ', p.`姓名`) as employee from personnel_file p "
                                              "where not exists (select 1 from gly g where g.`管理员` = p.`员工编号`) "
                                              "order by p.`员工编号`"));
    if (!rows.valid()) return std::nullopt;
    QStringList employees;
    for (; rows.on_row(); rows.next()) employees << rows.text(QStringLiteral("employee")).value_or(QString());
    return employees;
}

bool is_administrator(int32_t connection, const QString& account) {
    const std::optional<QString> literal = sql_literal(connection, account);
    return literal && has_row(connection, QStringLiteral("select 1 from administrators where account = ") + *literal).value_or(false);
}

RightsChange rights_change(const QSet<int32_t>& granted, const QSet<int32_t>& wanted) {
    return {sorted(wanted - granted), sorted(granted - wanted)};
}
