/*
 * Builds the select statements for a folder and for a single mail, and turns their rows into
 * MailSummary and Mail values by column alias. Reading is limited to the employee inside the
 * statement itself, while changes go through stored procedures that get the session token. Both
 * statements hide a mail from the recipient who deleted it and keep it for the sender, so their
 * conditions have to change together.
 */
#include "mail_store.h"

#include "account_procedures.h"
#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"

using platform::mysql::string_literal;

namespace {

// `姓名` of the employee in column `number` of mail m, as `alias`; the number when there is none.
QString name_of(const QString& number, const QString& alias) {
    // The column name and alias enter the SQL unquoted, so they must be fixed names from the code.
    // "limit 1" keeps the subquery to one value if a number occurs twice in the personnel file;
    // MySQL fails a scalar subquery with more rows.
    return QStringLiteral(
               "coalesce((select p.`姓名` from `personnel_file` p where p.`员工编号`=m.`%1` limit 1), m.`%1`) as %2")
        .arg(number, alias);
}

const QString sent_minute = QStringLiteral("date_format(m.`sent`, '%Y-%m-%d %H:%i') as sent");

}  // namespace

QString mail_folder_statement(int32_t connection, MailFolder folder, const QString& employee) {
    const bool inbox = folder == MailFolder::inbox;
    const QString other = inbox ? QStringLiteral("sender") : QStringLiteral("recipient");
    // The deleted flag belongs to the recipient's side, so the sender's list goes on showing a
    // mail the recipient removed.
    const QString mine =
        inbox ? QStringLiteral("m.`recipient`=%1 and m.`recipient_deleted`=0") : QStringLiteral("m.`sender`=%1");
    // Sorting uses the column m.`sent`, not the text cut to the minute, and the id settles the
    // order of equal times.
    return QStringLiteral("select m.`id` as id, m.`%1` as other, ").arg(other) +
           name_of(other, QStringLiteral("other_name")) + QStringLiteral(", m.`subject` as subject, ") + sent_minute +
           QStringLiteral(", m.`is_read` as is_read from `mail` m where ") +
           mine.arg(string_literal(connection, employee)) + QStringLiteral(" order by m.`sent` desc, m.`id` desc");
}

QString mail_statement(int32_t connection, const QString& employee, int id) {
    const QString literal = string_literal(connection, employee);
    // The final arg() call covers just the last literal and puts the employee in twice, as sender
    // and as recipient.
    return QStringLiteral("select m.`id` as id, m.`sender` as sender, ") +
           name_of(QStringLiteral("sender"), QStringLiteral("sender_name")) +
           QStringLiteral(", m.`recipient` as recipient, ") +
           name_of(QStringLiteral("recipient"), QStringLiteral("recipient_name")) +
           QStringLiteral(", m.`subject` as subject, m.`body` as body, ") + sent_minute +
           QStringLiteral(
               ", m.`is_read` as is_read from `mail` m where m.`id`=%1 and (m.`sender`=%2 or "
               "(m.`recipient`=%2 and m.`recipient_deleted`=0))")
               .arg(QString::number(id), literal);
}

std::optional<QList<MailSummary>> read_mail_folder(int32_t connection, MailFolder folder, const QString& employee) {
    platform::mysql::RowReader rows(connection, mail_folder_statement(connection, folder, employee));
    // Keeps a failed query apart from an empty folder, which gives an empty list.
    if (!rows.valid()) return std::nullopt;
    QList<MailSummary> mails;
    while (rows.next())
        mails.append({rows.number(QStringLiteral("id")), rows.text(QStringLiteral("other")),
                      rows.text(QStringLiteral("other_name")), rows.text(QStringLiteral("subject")),
                      rows.text(QStringLiteral("sent")), rows.number(QStringLiteral("is_read")) != 0});
    return mails;
}

std::optional<Mail> read_mail(int32_t connection, const QString& employee, int id) {
    platform::mysql::RowReader rows(connection, mail_statement(connection, employee, id));
    if (!rows.next()) return std::nullopt;
    // Positional as well: the order has to stay that of Mail's fields.
    return Mail{rows.number(QStringLiteral("id")),           rows.text(QStringLiteral("sender")),
                rows.text(QStringLiteral("sender_name")),    rows.text(QStringLiteral("recipient")),
                rows.text(QStringLiteral("recipient_name")), rows.text(QStringLiteral("subject")),
                rows.text(QStringLiteral("body")),           rows.text(QStringLiteral("sent")),
                rows.number(QStringLiteral("is_read")) != 0};
}

// call_procedure() puts the token ahead of the listed arguments, so the procedure receives the
// token and then the id.
QString mark_mail_read(int32_t connection, const QByteArray& token, int id) {
    return accounts::call_procedure(connection, QStringLiteral("mark_mail_read"), token, {QString::number(id)});
}

QString delete_received_mail(int32_t connection, const QByteArray& token, int id) {
    return accounts::call_procedure(connection, QStringLiteral("delete_received_mail"), token, {QString::number(id)});
}
