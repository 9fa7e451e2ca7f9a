#pragma once
// Query operations built on the common-interface plug-in and the MySQL facility.
#include <QString>

#include <cstdint>

namespace shell::db {

// Liveness test: "select version()" sent directly on the connection answers a non-empty version.
// Never shows a message.
bool connection_alive(int32_t connection);

// Rewrites a query into one that names its matching rows by `id`: the first four blank-separated words
// of the statement + " where `id`=a or `id`=b ...", or + " where `id`=0" when nothing matches.
// Failures show their message and answer "".
QString rewrite_to_id_list(int32_t connection, const QString& sql);

// The schedule date text: 2006年3月7日 (no leading zeros).
QString schedule_date_text(int year, int month, int day);

// Fills the schedule list view (window handle) with the employee's entries of one day through the list
// plug-in. Day, month or year 0, or no employee, shows "001_010_00043" and loads nothing.
void load_schedule_list(int32_t connection, const QString& employee, int year, int month, int day,
                        int32_t schedule_list_view);

}  // namespace shell::db
