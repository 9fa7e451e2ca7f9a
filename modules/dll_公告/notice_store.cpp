/*
 * Runs the notice statements on a connection and copies their rows into plain structs, so callers
 * need not handle result sets. Reads go directly to the tables, while changes go through stored
 * procedures that receive the session token. The list reads tell a failed statement (no value)
 * from one without rows (an empty vector).
 */
#include "notice_store.h"

#include "account_procedures.h"
#include "notice_statements.h"
#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"

using platform::mysql::RowReader;

namespace notices {

// The quoting function comes from the same connection that runs the statement.
std::optional<std::vector<NoticeRow>> list_notices(int32_t connection, const QString& title_text,
                                                   const QString& employee) {
    RowReader rows(connection, list_statement(title_text, employee, platform::mysql::connection_quote(connection)));
    if (!rows.valid()) return std::nullopt;
    std::vector<NoticeRow> found;
    // The values fill NoticeRow by position. Its text fields share one type, so swapping two of
    // them would still compile; keep this order equal to the struct's.
    while (rows.next())
        found.push_back({rows.number(QStringLiteral("id")), rows.text(QStringLiteral("title")),
                         rows.text(QStringLiteral("author_name")), rows.text(QStringLiteral("published")),
                         rows.text(QStringLiteral("my_read_at"))});
    return found;
}

// Takes the first row only. An id without a notice gives nullopt too, which callers use as the
// sign that there is nothing to show.
std::optional<Notice> read_notice(int32_t connection, int id) {
    RowReader rows(connection, notice_statement(id));
    if (!rows.next()) return std::nullopt;
    return Notice{rows.number(QStringLiteral("id")), rows.text(QStringLiteral("title")),
                  rows.text(QStringLiteral("body")), rows.text(QStringLiteral("author_name")),
                  rows.text(QStringLiteral("published"))};
}

// Each row carries the staff total beside its own reader count, so a caller can work out the
// unread number without a second query.
std::optional<std::vector<NoticeStatistics>> read_statistics(int32_t connection) {
    RowReader rows(connection, statistics_statement());
    if (!rows.valid()) return std::nullopt;
    std::vector<NoticeStatistics> found;
    while (rows.next())
        found.push_back({rows.number(QStringLiteral("id")), rows.text(QStringLiteral("title")),
                         rows.text(QStringLiteral("published")), rows.number(QStringLiteral("readers")),
                         rows.number(QStringLiteral("staff"))});
    return found;
}

// Keeps the statement's order, readers first; employees who have not read the notice are included.
std::optional<std::vector<Reader>> read_readers(int32_t connection, int id) {
    RowReader rows(connection, readers_statement(id));
    if (!rows.valid()) return std::nullopt;
    std::vector<Reader> found;
    while (rows.next())
        found.push_back({rows.text(QStringLiteral("员工编号")), rows.text(QStringLiteral("姓名")),
                         rows.text(QStringLiteral("部门")), rows.text(QStringLiteral("read_at"))});
    return found;
}

// The arguments go to the procedure by position: title, then body.
QString publish_notice(int32_t connection, const QByteArray& token, const QString& title, const QString& body) {
    return accounts::call_procedure(connection, QStringLiteral("notice_publish"), token, {title, body});
}

// Procedure arguments are passed as text, hence the conversion of the id.
QString record_reading(int32_t connection, const QByteArray& token, int id) {
    return accounts::call_procedure(connection, QStringLiteral("notice_record_read"), token, {QString::number(id)});
}

}  // namespace notices
