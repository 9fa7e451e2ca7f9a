/*
 * Builds the SQL text for reading listings and their follow-up or viewing records; nothing here
 * touches a connection. Each statement is a fixed select, then the conditions the filter asks for
 * joined by "and", then an order that puts the newest first. Follow-ups and viewings share one
 * path: record_source names what differs between them, and records_select and records_order fill
 * it in. The column aliases are what the code in listing_store.cpp reads rows by, so the two must
 * change together.
 */
#include "listing_search.h"

#include <QStringList>

namespace house_listings {
namespace {

// The left join keeps a listing whose agent has no personnel row, with agent_name as ''. The text
// ends after the join, so a caller can append its own where clause with the alias h.
const QString listing_columns = QStringLiteral(
    "select h.`id`, h.`listing_code`, h.`district`, h.`address`, h.`layout`, h.`rooms`, h.`area`, h.`deal_type`, "
    "h.`price`, h.`status`, h.`agent`, ifnull(p.`姓名`, '') as `agent_name`, h.`listed`, h.`version` "
    "from `house_listings` h left join `personnel_file` p on p.`员工编号`=h.`agent`");

// With no conditions there is no "where" at all, so the order clause can follow the select
// directly.
QString where(const QStringList& conditions) {
    return conditions.isEmpty() ? QString() : QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
}

// Fixed notation keeps large prices out of exponent form: 1500000 becomes "1500000.00", not
// "1.5e+06".
QString number(double value) { return QString::number(value, 'f', 2); }

QString date_text(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

// These parts are spliced in as they are: extra_columns must begin with a comma and extra_join
// with a space.
struct RecordSource {
    QString table;
    QString date_column;
    QString extra_columns;
    QString extra_join;
};

// The names are constants of the code; they go between backquotes without `literal`, so text from
// a user must not get in here.
RecordSource record_source(RecordKind kind) {
    if (kind == RecordKind::follow_ups)
        return {QStringLiteral("listing_follow_ups"), QStringLiteral("follow_date"), QStringLiteral(", r.`note`"),
                QString()};
    return {QStringLiteral("listing_viewings"), QStringLiteral("viewing_date"),
            QStringLiteral(", r.`client_id`, ifnull(c.`name`, '') as `client_name`, r.`feedback`"),
            QStringLiteral(" left join `clients` c on c.`id`=r.`client_id`")};
}

// The inner join drops a record whose listing row is gone, while the left joins keep one whose
// employee or client is not found, with an empty name.
QString records_select(const RecordSource& records) {
    return QStringLiteral(
               "select r.`id`, r.`listing_id`, r.`%1` as `record_date`, r.`employee`, "
               "ifnull(p.`姓名`, '') as `employee_name`%2, h.`listing_code`, h.`address` "
               "from `%3` r join `house_listings` h on h.`id`=r.`listing_id` "
               "left join `personnel_file` p on p.`员工编号`=r.`employee`%4")
        .arg(records.date_column, records.extra_columns, records.table, records.extra_join);
}

// The id settles the order of records that share a date, the later added first where ids ascend.
QString records_order(const RecordSource& records) {
    return QStringLiteral(" order by r.`%1` desc, r.`id` desc").arg(records.date_column);
}

}  // namespace

QString listing_search_sql(const ListingFilter& filter, const platform::mysql::Quote& literal) {
    QStringList conditions;
    if (!filter.district.isEmpty()) conditions << QStringLiteral("h.`district`=") + literal(filter.district);
    if (!filter.deal_type.isEmpty()) conditions << QStringLiteral("h.`deal_type`=") + literal(filter.deal_type);
    // With the limit at 5, a filter of 5 gives rooms>=5, 3 gives rooms=3, and 0 adds no condition.
    if (filter.rooms >= rooms_or_more)
        conditions << QStringLiteral("h.`rooms`>=") + literal(QString::number(filter.rooms));
    else if (filter.rooms > 0)
        conditions << QStringLiteral("h.`rooms`=") + literal(QString::number(filter.rooms));
    if (filter.min_price) conditions << QStringLiteral("h.`price`>=") + literal(number(*filter.min_price));
    if (filter.max_price) conditions << QStringLiteral("h.`price`<=") + literal(number(*filter.max_price));
    if (!filter.status.isEmpty()) conditions << QStringLiteral("h.`status`=") + literal(filter.status);
    const QString text = filter.text.trimmed();
    if (!text.isEmpty()) {
        // One quoted pattern fills both %1 places. A "%1" typed by the user stays as typed, since
        // arg does not scan the text it has put in.
        const QString pattern = literal(platform::mysql::contains_pattern(text));
        conditions << QStringLiteral("(h.`address` like %1 or h.`listing_code` like %1)").arg(pattern);
    }
    return listing_columns + where(conditions) + QStringLiteral(" order by h.`listed` desc, h.`id` desc");
}

QString listing_sql(int id) { return listing_columns + QStringLiteral(" where h.`id`=") + QString::number(id); }

QString records_sql(RecordKind kind, const RecordFilter& filter, const platform::mysql::Quote& literal) {
    const RecordSource records = record_source(kind);
    QStringList conditions;
    const QString date = QStringLiteral("r.`%1`").arg(records.date_column);
    // Both bounds are inclusive and independent, so a filter with only `from` set leaves the end
    // open.
    if (filter.from) conditions << date + QStringLiteral(">=") + literal(date_text(*filter.from));
    if (filter.to) conditions << date + QStringLiteral("<=") + literal(date_text(*filter.to));
    const QString text = filter.listing_text.trimmed();
    if (!text.isEmpty()) {
        const QString pattern = literal(platform::mysql::contains_pattern(text));
        conditions << QStringLiteral("(h.`address` like %1 or h.`listing_code` like %1)").arg(pattern);
    }
    if (!filter.employee.isEmpty()) conditions << QStringLiteral("r.`employee`=") + literal(filter.employee);
    return records_select(records) + where(conditions) + records_order(records);
}

QString listing_records_sql(RecordKind kind, int listing_id) {
    const RecordSource records = record_source(kind);
    return records_select(records) + QStringLiteral(" where r.`listing_id`=") + QString::number(listing_id) +
           records_order(records);
}

}  // namespace house_listings
