#pragma once
// Query operations built on the common-interface plug-in and the MySQL facility.
#include <QString>

#include <cstdint>
#include <vector>

namespace shell::db {

// Liveness test: "select version()" sent directly on the connection answers a non-empty version.
// Never shows a message.
bool connection_alive(int32_t connection);

// What a query that fails does: show its message, or stay quiet when the connection has gone away
// meanwhile. A refresh tick asks for the latter: a modal box would stop every later tick, and the next
// tick's liveness test finds the connection dead by itself.
enum class QueryFailure { shown, quiet_when_disconnected };

// Rewrites a query into one that names its matching rows by `id`: the first four blank-separated words
// of the statement + " where `id`=a or `id`=b ...", or + " where `id`=0" when nothing matches.
// Failures show their message (see QueryFailure) and answer "".
QString rewrite_to_id_list(int32_t connection, const QString& sql, QueryFailure failure = QueryFailure::shown);

// The schedule date text: 2006年3月7日 (no leading zeros).
QString schedule_date_text(int year, int month, int day);

// The day of a schedule date text when it names a day of that year and month, else 0: "2026年12月7日"
// gives 7 for December 2026 and 0 for January 2026; "2026年12月07日" and "2026年12月32日" give 0.
int schedule_day_in_month(const QString& date_text, int year, int month);

// The days of the month on which the employee has schedule entries, ascending; none when the query
// fails (no message: the calendar then marks nothing).
std::vector<int> schedule_days_with_entries(int32_t connection, const QString& employee, int year, int month);

// Fills the schedule list view (window handle) with the employee's entries of one day through the list
// plug-in. Day, month or year 0, or no employee, shows "001_010_00043" and loads nothing.
void load_schedule_list(int32_t connection, const QString& employee, int year, int month, int day,
                        int32_t schedule_list_view, QueryFailure failure = QueryFailure::shown);

}  // namespace shell::db
