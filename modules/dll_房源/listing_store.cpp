/*
 * Runs the listing module's reads and changes over a connection the caller supplies. Reads send a
 * select through RowReader and copy each row into plain structs, so the windows hold no open
 * result. Changes go through the accounts helpers with the session token and hand back their text,
 * empty on success. Nothing is cached here: after a change, a window has to read again to see it.
 */
#include "listing_store.h"

#include "account_procedures.h"
#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"

namespace house_listings {
namespace {

// Reads the row the reader stands on, so next() must have returned true before. Columns are found
// by name and must match those in listing_columns.
Listing listing_from(const platform::mysql::RowReader& rows) {
    const auto text = [&rows](const char* column) { return rows.text(QString::fromUtf8(column)); };
    Listing listing;
    listing.id = rows.number(QStringLiteral("id"));
    listing.code = text("listing_code");
    listing.district = text("district");
    listing.address = text("address");
    listing.layout = text("layout");
    listing.rooms = rows.number(QStringLiteral("rooms"));
    listing.area = text("area");
    listing.deal_type = text("deal_type");
    listing.price = text("price");
    listing.status = text("status");
    listing.agent = text("agent");
    listing.agent_name = text("agent_name");
    // Sixteen characters keep the minutes and drop the seconds: "2024-03-05 14:30:00" becomes
    // "2024-03-05 14:30".
    listing.listed = text("listed").left(16);
    listing.version = rows.number(QStringLiteral("version"));
    return listing;
}

// Shared by the filtered read and the one for a single listing, whose selects have the same
// columns. A failed statement gives nullopt, while a statement that finds nothing gives an empty
// vector; callers show a message only for the first.
std::optional<std::vector<RecordRow>> records_of(int32_t connection, RecordKind kind, const QString& sql) {
    platform::mysql::RowReader rows(connection, sql);
    if (!rows.valid()) return std::nullopt;
    std::vector<RecordRow> records;
    // The two kinds keep their text under different column names; from here on both are
    // RecordRow::text.
    const QString text_column = kind == RecordKind::follow_ups ? QStringLiteral("note") : QStringLiteral("feedback");
    // The braces fill RecordRow by position, so a field added to or moved in the struct needs the
    // same change here. Most fields are QString, and a swapped pair would still compile.
    while (rows.next())
        records.push_back({rows.number(QStringLiteral("id")), rows.number(QStringLiteral("listing_id")),
                           rows.text(QStringLiteral("record_date")), rows.text(QStringLiteral("employee")),
                           rows.text(QStringLiteral("employee_name")), rows.text(text_column),
                           rows.text(QStringLiteral("client_name")), rows.text(QStringLiteral("listing_code")),
                           rows.text(QStringLiteral("address"))});
    return records;
}

// An invalid date is sent as empty text, a valid one in ISO form such as "2024-03-05".
QString date_argument(const QDate& date) { return date.isValid() ? date.toString(Qt::ISODate) : QString(); }

}  // namespace

// The quoting function is made from the same connection that runs the statement, because the
// escaping depends on the connection.
std::optional<std::vector<Listing>> find_listings(int32_t connection, const ListingFilter& filter) {
    platform::mysql::RowReader rows(connection,
                                    listing_search_sql(filter, platform::mysql::connection_quote(connection)));
    if (!rows.valid()) return std::nullopt;
    std::vector<Listing> listings;
    while (rows.next()) listings.push_back(listing_from(rows));
    return listings;
}

std::optional<Listing> read_listing(int32_t connection, int id) {
    platform::mysql::RowReader rows(connection, listing_sql(id));
    // A single next() covers both outcomes: without a first row, whatever the cause, the answer is
    // nullopt.
    if (!rows.next()) return std::nullopt;
    return listing_from(rows);
}

std::optional<std::vector<RecordRow>> read_records(int32_t connection, RecordKind kind, const RecordFilter& filter) {
    return records_of(connection, kind, records_sql(kind, filter, platform::mysql::connection_quote(connection)));
}

std::optional<std::vector<RecordRow>> read_listing_records(int32_t connection, RecordKind kind, int listing_id) {
    return records_of(connection, kind, listing_records_sql(kind, listing_id));
}

// Listings with an empty district are left out: in ListingFilter "" stands for any district, so it
// could not be searched for as a value.
QStringList known_districts(int32_t connection) {
    platform::mysql::RowReader rows(connection, QStringLiteral("select distinct `district` from `house_listings` "
                                                               "where `district`<>'' order by `district`"));
    QStringList districts;
    while (rows.next()) districts << rows.text(QStringLiteral("district"));
    return districts;
}

// Clients with the same name come in id order, which keeps their places stable between reads; the
// phone lets the user tell them apart.
std::vector<ClientChoice> known_clients(int32_t connection) {
    platform::mysql::RowReader rows(
        connection, QStringLiteral("select `id`, `name`, `phone` from `clients` order by `name`, `id`"));
    std::vector<ClientChoice> clients;
    while (rows.next())
        clients.push_back(
            {rows.number(QStringLiteral("id")), rows.text(QStringLiteral("name")), rows.text(QStringLiteral("phone"))});
    return clients;
}

// Starts from the rooms column with 0 halls, and the parsed layout then overrides both. A layout
// giving (3, 2) sets 3 rooms and 2 halls; one that does not parse leaves the column's rooms and 0
// halls.
ListingFields fields_of(const Listing& listing) {
    ListingFields fields{
        listing.code,      listing.district,           listing.address, listing.rooms, 0, plain_number(listing.area),
        listing.deal_type, plain_number(listing.price)};
    if (const auto layout = parse_layout(listing.layout)) {
        fields.rooms = layout->first;
        fields.halls = layout->second;
    }
    return fields;
}

// On a refusal `id` keeps the value the caller gave it, so the returned text must be checked
// first. On success it is the first column of the first row, or 0 when the procedure returned no
// row.
QString register_listing(int32_t connection, const QByteArray& token, const ListingFields& fields, int& id) {
    QString error;
    const auto rows = accounts::call_procedure_rows(connection, QStringLiteral("register_listing"), token,
                                                    register_arguments(fields), {QStringLiteral("id")}, error);
    if (!rows) return error;
    id = rows->isEmpty() ? 0 : rows->front().front().toInt();
    return QString();
}

// The listing's id and version go ahead of the form's fields in the argument list, an order the
// procedure's parameters have to match.
QString edit_listing(int32_t connection, const QByteArray& token, int id, int version, const ListingFields& fields) {
    return accounts::call_procedure(
        connection, QStringLiteral("edit_listing"), token,
        QStringList{QString::number(id), QString::number(version)} + edit_arguments(fields));
}

// The note is trimmed here, so callers can pass the text of an input field as it is.
QString change_listing_status(int32_t connection, const QByteArray& token, int id, int version, const QString& status,
                              const QString& note) {
    return accounts::call_procedure(connection, QStringLiteral("change_listing_status"), token,
                                    {QString::number(id), QString::number(version), status, note.trimmed()});
}

QString add_follow_up(int32_t connection, const QByteArray& token, int listing_id, const QDate& date,
                      const QString& note) {
    return accounts::call_procedure(connection, QStringLiteral("add_listing_follow_up"), token,
                                    {QString::number(listing_id), date_argument(date), note.trimmed()});
}

QString add_viewing(int32_t connection, const QByteArray& token, int listing_id, const QDate& date, int client_id,
                    const QString& feedback) {
    // The client is sent as text: 7 becomes "7", while 0 or less becomes an empty argument for a
    // viewer who is not registered.
    return accounts::call_procedure(connection, QStringLiteral("add_listing_viewing"), token,
                                    {QString::number(listing_id), date_argument(date),
                                     client_id > 0 ? QString::number(client_id) : QString(), feedback.trimmed()});
}

}  // namespace house_listings
