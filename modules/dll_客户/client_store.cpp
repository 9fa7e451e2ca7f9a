/*
 * Turns statement results into records and passes changes on to stored procedures. Reads build
 * their SQL with the connection's own quoting, walk the rows with a RowReader and copy each into a
 * plain struct, so callers hold no open result. List reads return nullopt for a failed statement
 * and an empty vector for no match. Changes hand over the session token and text arguments, and
 * return the procedure call's message unchanged.
 */
#include "client_store.h"

#include "account_procedures.h"
#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"

using platform::mysql::RowReader;

namespace clients {
namespace {

// Text that is no number, including empty text, becomes 0, which the budget conditions treat as no
// limit.
double decimal(const RowReader& rows, const QString& column) { return rows.text(column).toDouble(); }

// Copies the reader's current row, so next() must have returned true before. It expects the column
// names of the client select, which both client reads share.
ClientRecord client_of(const RowReader& rows) {
    ClientRecord record;
    record.id = rows.number(QStringLiteral("id"));
    record.version = rows.number(QStringLiteral("version"));
    record.fields.name = rows.text(QStringLiteral("name"));
    record.fields.phone = rows.text(QStringLiteral("phone"));
    record.fields.deal_type = rows.text(QStringLiteral("deal_type"));
    record.fields.district = rows.text(QStringLiteral("district"));
    record.fields.rooms = rows.number(QStringLiteral("rooms"));
    record.fields.budget_min = decimal(rows, QStringLiteral("budget_min"));
    record.fields.budget_max = decimal(rows, QStringLiteral("budget_max"));
    record.fields.wish = rows.text(QStringLiteral("wish"));
    record.agent_name = rows.text(QStringLiteral("agent_name"));
    record.created = rows.text(QStringLiteral("created"));
    return record;
}

// The fields after the token, in the procedures' order.
QStringList client_arguments(const ClientFields& fields) {
    // The arguments are matched by position, and registering and updating both use this list, so a
    // changed order affects both procedures. Numbers travel as text, the amounts in the same
    // format as in the statements.
    return {fields.name,
            fields.phone,
            fields.deal_type,
            fields.district,
            QString::number(fields.rooms),
            amount_text(fields.budget_min),
            amount_text(fields.budget_max),
            fields.wish};
}

}  // namespace

std::optional<std::vector<ClientRecord>> search_clients(int32_t connection, const ClientFilter& filter) {
    RowReader rows(connection, search_statement(filter, platform::mysql::connection_quote(connection)));
    // Checked before the loop, because afterwards a failed statement would look the same as a
    // search without matches.
    if (!rows.valid()) return std::nullopt;
    std::vector<ClientRecord> found;
    while (rows.next()) found.push_back(client_of(rows));
    return found;
}

std::optional<ClientRecord> read_client(int32_t connection, int id) {
    RowReader rows(connection, client_statement(id));
    // Only next() is asked here, so nullopt does not tell the caller whether the client is missing
    // or the read failed.
    if (!rows.next()) return std::nullopt;
    return client_of(rows);
}

std::optional<std::vector<FollowUp>> read_follow_ups(int32_t connection, const FollowUpFilter& filter) {
    RowReader rows(connection, follow_ups_statement(filter, platform::mysql::connection_quote(connection)));
    if (!rows.valid()) return std::nullopt;
    std::vector<FollowUp> found;
    // The values fill FollowUp by position, in the order its fields are declared. left(10) keeps
    // the day alone: "2024-05-01 00:00:00" becomes "2024-05-01".
    while (rows.next())
        found.push_back({rows.number(QStringLiteral("id")), rows.number(QStringLiteral("client_id")),
                         rows.text(QStringLiteral("client_name")), rows.text(QStringLiteral("follow_date")).left(10),
                         rows.text(QStringLiteral("employee_name")), rows.text(QStringLiteral("note"))});
    return found;
}

std::optional<std::vector<MatchedListing>> matching_listings(int32_t connection, const ClientFields& requirements) {
    RowReader rows(connection, match_statement(requirements, platform::mysql::connection_quote(connection)));
    if (!rows.valid()) return std::nullopt;
    std::vector<MatchedListing> found;
    // Filled by position as well: area and price are both doubles, so swapping them would still
    // compile and show wrong figures.
    while (rows.next())
        found.push_back({rows.number(QStringLiteral("id")), rows.text(QStringLiteral("listing_code")),
                         rows.text(QStringLiteral("district")), rows.text(QStringLiteral("address")),
                         rows.text(QStringLiteral("layout")), decimal(rows, QStringLiteral("area")),
                         decimal(rows, QStringLiteral("price")), rows.text(QStringLiteral("deal_type")),
                         rows.text(QStringLiteral("agent_name"))});
    return found;
}

// Returns a plain list without a failure state; a caller sees an empty list both when there are no
// districts and when none could be read.
QStringList read_districts(int32_t connection) {
    RowReader rows(connection, districts_statement());
    QStringList districts;
    while (rows.next()) districts << rows.text(QStringLiteral("district"));
    return districts;
}

QString register_client(int32_t connection, const QByteArray& token, const ClientFields& fields) {
    return accounts::call_procedure(connection, QStringLiteral("client_register"), token, client_arguments(fields));
}

QString update_client(int32_t connection, const QByteArray& token, int id, int version, const ClientFields& fields) {
    // The id and version come ahead of the shared fields. The version must be the one read
    // together with the record being edited, or the procedure cannot notice a change made in
    // between.
    return accounts::call_procedure(
        connection, QStringLiteral("client_update"), token,
        QStringList{QString::number(id), QString::number(version)} + client_arguments(fields));
}

QString add_follow_up(int32_t connection, const QByteArray& token, int client_id, const QDate& date,
                      const QString& note) {
    // No employee is passed; the token is the only thing here that ties the entry to the login.
    // The date goes as yyyy-MM-dd.
    return accounts::call_procedure(connection, QStringLiteral("client_add_follow_up"), token,
                                    {QString::number(client_id), date.toString(Qt::ISODate), note});
}

}  // namespace clients
