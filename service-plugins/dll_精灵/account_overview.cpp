/*
 * Reads the accounts with their employee, state and presence, lists the employees who could still
 * get an account, and works out the difference between two sets of rights. Both reads walk a
 * RowReader row by row and answer nullopt when the query fails, so a caller can tell a failure
 * from an empty list. The rights part touches no database: it compares two sets and leaves the
 * writing to its caller.
 */
#include "account_overview.h"

#include <algorithm>

#include "platform/mysql/row_reader.h"

using platform::mysql::RowReader;

namespace {

// The SQL comparisons arrive as the numbers 1 and 0, so a flag is true for a nonzero value.
bool flag(const RowReader& rows, const QString& column) { return rows.number(column) != 0; }

// QSet has no dependable order; sorting makes the same change give the same list each time.
QList<int32_t> sorted(const QSet<int32_t>& ids) {
    QList<int32_t> list(ids.cbegin(), ids.cend());
    std::sort(list.begin(), list.end());
    return list;
}

}  // namespace

// The left joins keep accounts that have no personnel record, no administrator entry or no
// presence row: the first gives empty name and department, the others give false flags.
std::optional<QList<AccountRow>> read_accounts(int32_t connection) {
    RowReader rows(
        connection,
        QStringLiteral(
            "select g.`管理员` as account, ifnull(p.`姓名`, '') as name, ifnull(p.`部门`, '') as department, "
            "g.`锁定用户` = '1' as locked, a.account is not null as administrator, "
            "s.account is not null as on_line, "
            "ifnull(date_format(g.last_login, '%Y-%m-%d %H:%i'), '') as last_login "
            "from gly g left join personnel_file p on p.`员工编号` = g.`管理员` "
            "left join administrators a on a.account = g.`管理员` "
            "left join presence s on s.account = g.`管理员` order by g.`管理员`"));
    if (!rows.valid()) return std::nullopt;
    QList<AccountRow> accounts;
    for (; rows.on_row(); rows.next_row()) {
        // The values fill AccountRow by position, so they must follow the order of its fields.
        // Three of them are bool in a row, and swapping those would still compile.
        accounts << AccountRow{rows.text(QStringLiteral("account")),        rows.text(QStringLiteral("name")),
                               rows.text(QStringLiteral("department")),     flag(rows, QStringLiteral("locked")),
                               flag(rows, QStringLiteral("administrator")), flag(rows, QStringLiteral("on_line")),
                               rows.text(QStringLiteral("last_login"))};
    }
    return accounts;
}

// The number comes first and a space follows it, because NewPasswordDialog::account() cuts the
// chosen text at the first space.
std::optional<QStringList> employees_without_account(int32_t connection) {
    RowReader rows(connection,
                   QStringLiteral("select concat(p.`员工编号`, ' ', p.`姓名`) as employee from personnel_file p "
                                  "where not exists (select 1 from gly g where g.`管理员` = p.`员工编号`) "
                                  "order by p.`员工编号`"));
    if (!rows.valid()) return std::nullopt;
    QStringList employees;
    for (; rows.on_row(); rows.next_row()) employees << rows.text(QStringLiteral("employee"));
    return employees;
}

// With granted {1, 2, 5} and wanted {2, 5, 7, 9}, the grants are 7, 9 and the revokes are 1; equal
// sets give two empty lists.
RightsChange rights_change(const QSet<int32_t>& granted, const QSet<int32_t>& wanted) {
    return {sorted(wanted - granted), sorted(granted - wanted)};
}
