#include "online_users.h"

#include "sql_access.h"

QString online_users_statement() {
    return QStringLiteral("select s.account as account, p.`姓名` as name, p.`部门` as department, "
                          "date_format(s.since, '%Y-%m-%d %H:%i') as since "
                          "from presence s join personnel_file p on p.`员工编号` = s.account "
                          "order by s.since, s.account");
}

std::optional<QList<OnlineUser>> read_online_users(int32_t connection) {
    QueryRows rows(connection, online_users_statement());
    if (!rows.valid()) return std::nullopt;
    QList<OnlineUser> users;
    for (; rows.on_row(); rows.next())
        users << OnlineUser{rows.text(QStringLiteral("account")).value_or(QString()),
                            rows.text(QStringLiteral("name")).value_or(QString()),
                            rows.text(QStringLiteral("department")).value_or(QString()),
                            rows.text(QStringLiteral("since")).value_or(QString())};
    return users;
}
