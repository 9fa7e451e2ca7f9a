/*
 * Builds the SQL text for reading clients, follow-ups, listings and districts; nothing here runs a
 * statement. The filtered builders collect a condition for each filter field that is set, join
 * them with "and" behind a fixed select and append the sort order. Text from a filter goes through
 * the given quote function, while numbers are formatted straight in. The personnel table is
 * left-joined, so a row whose agent or employee has no entry there is still returned, with a null
 * name.
 */
#include "client_statements.h"

#include <QStringList>

namespace clients {
namespace {

// Ends before any "where", so that the search and the single-client read can each append their own
// conditions. The row mapping in the store looks these columns up by name, so a renamed alias has
// to change there too.
const QString client_columns = QStringLiteral(
    "select c.`id`, c.`name`, c.`phone`, c.`deal_type`, c.`district`, c.`rooms`, c.`budget_min`, c.`budget_max`, "
    "c.`wish`, c.`agent`, c.`created`, c.`version`, p.`姓名` as `agent_name` from `clients` c "
    "left join `personnel_file` p on p.`员工编号`=c.`agent`");

// The statement with its conditions, "where" only when there are any.
QString with_conditions(const QString& select, const QStringList& conditions) {
    return conditions.isEmpty() ? select
                                : select + QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
}

}  // namespace

QString search_statement(const ClientFilter& filter, const platform::mysql::Quote& quote) {
    QStringList conditions;
    const QString text = filter.text.trimmed();
    if (!text.isEmpty()) {
        const QString pattern = quote(platform::mysql::contains_pattern(text));
        // One arg() call fills both %1 places and does not scan the inserted text again, so
        // percent signs in the pattern survive. The parentheses keep the "or" together once
        // further conditions are joined with "and".
        conditions << QStringLiteral("(c.`name` like %1 or c.`phone` like %1)").arg(pattern);
    }
    if (!filter.deal_type.isEmpty()) conditions << QStringLiteral("c.`deal_type`=") + quote(filter.deal_type);
    if (!filter.district.trimmed().isEmpty())
        conditions << QStringLiteral("c.`district`=") + quote(filter.district.trimmed());
    if (filter.rooms > 0) conditions << QStringLiteral("c.`rooms`=%1").arg(filter.rooms);
    if (filter.price > 0) {
        const QString price = amount_text(filter.price);
        // A stored budget_max of 0 means no upper limit. For a price of 100, budgets 80 to 120 and
        // 80 to 0 match, while 80 to 90 and 110 to 150 do not.
        conditions << QStringLiteral("c.`budget_min`<=%1 and (c.`budget_max`=0 or c.`budget_max`>=%1)").arg(price);
    }
    return with_conditions(client_columns, conditions) +
           QStringLiteral(" order by c.`created` desc, c.`id` desc limit 1000");
}

QString client_statement(int id) { return client_columns + QStringLiteral(" where c.`id`=%1").arg(id); }

QString match_statement(const ClientFields& requirements, const platform::mysql::Quote& quote) {
    // These two conditions are unconditional, so even empty requirements list only offers of the
    // answering deal type. Each budget bound is added on its own: 50 to 80 gives both limits, 50
    // to 0 only the lower one.
    QStringList conditions{QStringLiteral("l.`status`='在售'"),
                           QStringLiteral("l.`deal_type`=") + quote(listing_deal_type(requirements.deal_type))};
    if (!requirements.district.isEmpty()) conditions << QStringLiteral("l.`district`=") + quote(requirements.district);
    if (requirements.rooms > 0) conditions << QStringLiteral("l.`rooms`=%1").arg(requirements.rooms);
    if (requirements.budget_min > 0) conditions << QStringLiteral("l.`price`>=") + amount_text(requirements.budget_min);
    if (requirements.budget_max > 0) conditions << QStringLiteral("l.`price`<=") + amount_text(requirements.budget_max);
    return with_conditions(QStringLiteral("select l.`id`, l.`listing_code`, l.`district`, l.`address`, l.`layout`, "
                                          "l.`rooms`, l.`area`, l.`deal_type`, l.`price`, l.`agent`, "
                                          "p.`姓名` as `agent_name` from `house_listings` l left join "
                                          "`personnel_file` p on p.`员工编号`=l.`agent`"),
                           conditions) +
           QStringLiteral(" order by l.`price`, l.`id`");
}

QString follow_ups_statement(const FollowUpFilter& filter, const platform::mysql::Quote& quote) {
    QStringList conditions;
    if (filter.client_id > 0) conditions << QStringLiteral("f.`client_id`=%1").arg(filter.client_id);
    const QString text = filter.text.trimmed();
    if (!text.isEmpty()) {
        const QString pattern = quote(platform::mysql::contains_pattern(text));
        conditions << QStringLiteral("(c.`name` like %1 or f.`note` like %1)").arg(pattern);
    }
    // A default-constructed QDate is invalid, which is how an unset start day leaves follow-ups of
    // all dates in.
    if (filter.since.isValid())
        conditions << QStringLiteral("f.`follow_date`>=") + quote(filter.since.toString(Qt::ISODate));
    // The client is inner-joined, unlike the employee: a follow-up without its client row is left
    // out.
    return with_conditions(QStringLiteral("select f.`id`, f.`client_id`, c.`name` as `client_name`, f.`follow_date`, "
                                          "f.`employee`, p.`姓名` as `employee_name`, f.`note` from "
                                          "`client_follow_ups` f join `clients` c on c.`id`=f.`client_id` left join "
                                          "`personnel_file` p on p.`员工编号`=f.`employee`"),
                           conditions) +
           QStringLiteral(" order by f.`follow_date` desc, f.`id` desc limit 1000");
}

QString districts_statement() {
    // "union" drops duplicates, so a district found in both tables appears once, and "order by 1"
    // sorts the combined result. The <>'' test also leaves out nulls, since comparing null is
    // never true.
    return QStringLiteral(
        "select `district` from `house_listings` where `district`<>'' union "
        "select `district` from `clients` where `district`<>'' order by 1");
}

QString listing_statement(int id) {
    return QStringLiteral(
               "select l.*, p.`姓名` as `agent_name` from `house_listings` l left join `personnel_file` p "
               "on p.`员工编号`=l.`agent` where l.`id`=%1")
        .arg(id);
}

}  // namespace clients
