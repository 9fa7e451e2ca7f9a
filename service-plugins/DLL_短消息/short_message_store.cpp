/*
 * Builds the SQL for one employee's short messages and turns the result rows into
 * ShortMessageSummary and ShortMessage values. The two statement functions only compose text, and
 * the two read functions run it and map columns by alias, so aliases and reader names must change
 * together. Marking a message read goes through a database procedure with the session token
 * instead of an update composed here.
 */
#include "short_message_store.h"

#include "account_procedures.h"
#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"

using platform::mysql::string_literal;

namespace {

// `姓名` of the employee in column `number` of short message s, as `alias`; the number when there is none.
QString name_of(const QString& number, const QString& alias) {
    // For "sender" and "sender_name" this looks up the name whose 员工编号 equals s.`sender`. Without
    // a match the subquery is NULL and coalesce falls back to the number. The limit is needed
    // because MySQL rejects a scalar subquery with several rows. Both arguments enter the SQL
    // unquoted, so they must be fixed names from the code.
    return QStringLiteral(
               "coalesce((select p.`姓名` from `personnel_file` p where p.`员工编号`=s.`%1` limit 1), s.`%1`) as %2")
        .arg(number, alias);
}

// Cuts the seconds, so 09:07:45 reads 09:07.
const QString sent_minute = QStringLiteral("date_format(s.`sent`, '%Y-%m-%d %H:%i') as sent");

}  // namespace

// Swaps two columns by box: for received messages `recipient` must be the employee and `sender` is
// shown as other, for sent ones the reverse. Sorting uses the full s.`sent`, not the shortened
// alias, and the higher id comes first at equal times. Each arg() fills only the literal it is
// attached to, so numbering restarts at %1.
QString short_message_list_statement(int32_t connection, ShortMessageBox box, const QString& employee) {
    const bool received = box == ShortMessageBox::received;
    const QString other = received ? QStringLiteral("sender") : QStringLiteral("recipient");
    const QString mine = received ? QStringLiteral("recipient") : QStringLiteral("sender");
    return QStringLiteral("select s.`id` as id, s.`%1` as other, ").arg(other) +
           name_of(other, QStringLiteral("other_name")) + QStringLiteral(", s.`text` as text, ") + sent_minute +
           QStringLiteral(
               ", s.`is_read` as is_read from `short_messages` s where s.`%1`=%2 order by s.`sent` desc, s.`id` desc")
               .arg(mine, string_literal(connection, employee));
}

// The condition on sender or recipient keeps an id belonging to other employees from returning a
// row. %2 stands twice and gets the same quoted number in both places.
QString short_message_statement(int32_t connection, const QString& employee, int id) {
    return QStringLiteral("select s.`id` as id, s.`sender` as sender, ") +
           name_of(QStringLiteral("sender"), QStringLiteral("sender_name")) +
           QStringLiteral(", s.`recipient` as recipient, ") +
           name_of(QStringLiteral("recipient"), QStringLiteral("recipient_name")) +
           QStringLiteral(", s.`text` as text, ") + sent_minute +
           QStringLiteral(
               ", s.`is_read` as is_read from `short_messages` s where s.`id`=%1 and (s.`sender`=%2 or "
               "s.`recipient`=%2)")
               .arg(QString::number(id), string_literal(connection, employee));
}

std::optional<QList<ShortMessageSummary>> read_short_messages(int32_t connection, ShortMessageBox box,
                                                              const QString& employee) {
    platform::mysql::RowReader rows(connection, short_message_list_statement(connection, box, employee));
    // Checked before the loop, so that a failed query gives nullopt while an employee without
    // messages gets an empty list.
    if (!rows.valid()) return std::nullopt;
    QList<ShortMessageSummary> messages;
    while (rows.next())
        messages.append({rows.number(QStringLiteral("id")), rows.text(QStringLiteral("other")),
                         rows.text(QStringLiteral("other_name")), rows.text(QStringLiteral("text")),
                         rows.text(QStringLiteral("sent")), rows.number(QStringLiteral("is_read")) != 0});
    return messages;
}

std::optional<ShortMessage> read_short_message(int32_t connection, const QString& employee, int id) {
    platform::mysql::RowReader rows(connection, short_message_statement(connection, employee, id));
    // A failed query and an id without a matching row both end here, and the caller cannot tell
    // them apart.
    if (!rows.next()) return std::nullopt;
    return ShortMessage{rows.number(QStringLiteral("id")),           rows.text(QStringLiteral("sender")),
                        rows.text(QStringLiteral("sender_name")),    rows.text(QStringLiteral("recipient")),
                        rows.text(QStringLiteral("recipient_name")), rows.text(QStringLiteral("text")),
                        rows.text(QStringLiteral("sent")),           rows.number(QStringLiteral("is_read")) != 0};
}

QString mark_short_message_read(int32_t connection, const QByteArray& token, int id) {
    return accounts::call_procedure(connection, QStringLiteral("mark_short_message_read"), token,
                                    {QString::number(id)});
}
