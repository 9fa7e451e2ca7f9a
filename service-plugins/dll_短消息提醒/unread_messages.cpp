#include "unread_messages.h"

#include "platform/mysql/mysql_client.h"
#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"

using platform::mysql::RowReader;
using platform::mysql::string_literal;

std::optional<std::vector<UnreadMessage>> unread_messages(int32_t connection, const QString& employee) {
    RowReader rows(
        connection,
        QStringLiteral("select m.`id`, m.`sender`, coalesce(nullif(p.`姓名`, ''), m.`sender`) as `sender_name`, "
                       "date_format(m.`sent`, '%Y-%m-%d %H:%i') as `sent_text`, m.`text` "
                       "from `short_messages` m left join `personnel_file` p on p.`员工编号`=m.`sender` "
                       "where m.`recipient`=%1 and m.`is_read`=0 order by m.`sent`, m.`id`")
            .arg(string_literal(connection, employee)));
    if (!rows.valid()) return std::nullopt;
    std::vector<UnreadMessage> messages;
    while (rows.next())
        messages.push_back({rows.number(QStringLiteral("id")), rows.text(QStringLiteral("sender")),
                            rows.text(QStringLiteral("sender_name")), rows.text(QStringLiteral("sent_text")),
                            rows.text(QStringLiteral("text"))});
    return messages;
}

bool mark_read(int32_t connection, const QString& employee, int32_t message_id) {
    return platform::mysql::execute(
        connection, QStringLiteral("update `short_messages` set `is_read`=1 where `id`=%1 and `recipient`=%2")
                        .arg(QString::number(message_id), string_literal(connection, employee)));
}
