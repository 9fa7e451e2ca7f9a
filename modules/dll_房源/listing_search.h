#pragma once
// The statements that find house listings and their follow-up and viewing records for the search and
// record windows. Pure: every value reaches the statement through `literal`, which quotes it as a
// single-quoted SQL literal escaped on the connection (platform::mysql::connection_quote).
#include <QDate>
#include <QString>

#include <optional>

#include "platform/mysql/sql_literal.h"

namespace house_listings {

// The fewest rooms the filter's "or more" choice stands for.
constexpr int rooms_or_more = 5;

struct ListingFilter {
    QString district;   // "" for any
    QString deal_type;  // 出售, 出租 or "" for any
    int rooms = 0;      // 0 for any; rooms_or_more for that many or more
    // In the deal type's unit: 万元 for sales, 元 per month for rents.
    std::optional<double> min_price;
    std::optional<double> max_price;
    QString status;  // "" for any
    QString text;    // part of the address or the listing code; "" for any
};

// The listings the filter names, newest first, with the agent's name (agent_name) and every column
// the search window and the details window show.
QString listing_search_sql(const ListingFilter& filter, const platform::mysql::Quote& literal);

// One listing by id, with its agent's name.
QString listing_sql(int id);

// Which records a records window shows: a date range (either end open), a listing (part of its code
// or address) and, when `employee` is set, only that employee's.
struct RecordFilter {
    std::optional<QDate> from;
    std::optional<QDate> to;
    QString listing_text;
    QString employee;
};

enum class RecordKind { follow_ups, viewings };

// The records of the kind the filter names, newest first, each with its listing's code and address
// and the employee's name (and the client's name for viewings).
QString records_sql(RecordKind kind, const RecordFilter& filter, const platform::mysql::Quote& literal);

// The records of the kind for one listing, newest first.
QString listing_records_sql(RecordKind kind, int listing_id);

}  // namespace house_listings
