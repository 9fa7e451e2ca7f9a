/*
 * Reads the listed accounts with name and department in one joined query. The inner join drops
 * accounts without a personnel_file row, so the list can be shorter than presence.
 */
#include "online_users.h"

#include "platform/mysql/row_reader.h"

using platform::mysql::RowReader;

// Sorting uses the full s.since, so logins at 10:05:10 and 10:05:50 both show 10:05 but keep their
// order.
QString online_users_statement() {
    return QStringLiteral(
        "select s.account as account, p.`姓名` as name, p.`部门` as department, "
        "date_format(s.since, '%Y-%m-%d %H:%i') as since "
        "from presence s join personnel_file p on p.`员工编号` = s.account "
        "order by s.since, s.account");
}

std::optional<QList<OnlineUser>> read_online_users(int32_t connection) {
    RowReader rows(connection, online_users_statement());
    if (!rows.valid()) return std::nullopt;
    QList<OnlineUser> users;
    for (; rows.on_row(); rows.next_row())
        users << OnlineUser{rows.text(QStringLiteral("account")), rows.text(QStringLiteral("name")),
                            rows.text(QStringLiteral("department")), rows.text(QStringLiteral("since"))};
    return users;
}
