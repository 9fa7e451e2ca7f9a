/*
 * Checks the database connection, reads an employee's schedule days and fills the schedule list.
 * Loading a day builds its date text, turns the matching statement into one that names rows by id,
 * and hands that text to the list plug-in. The calendar's path runs the other way: date texts read
 * from the table are parsed back into day numbers. Nothing is kept between calls.
 */
#include "db/query_access.h"

#include <orvanta_sdk.h>

#include <QDate>
#include <QStringList>

#include <algorithm>

#include "db/statements.h"
#include "platform/files/files.h"
#include "platform/mysql/row_reader.h"
#include "platform/text/gbk.h"
#include "plugins/common_interface.h"
#include "plugins/list_plugin.h"
#include "plugins/plugin_files.h"
#include "plugins/trace.h"
#include "session/session.h"

namespace shell::db {

// A successful execute is not enough: a result without rows, an unreadable column and an empty
// text all count as a dead connection.
bool connection_alive(int32_t connection) {
    if (orv_mysql_execute(connection, platform::to_gbk(statements::liveness_probe()).constData()) != 1) return false;
    platform::mysql::RowReader result(orv_mysql_take_result(connection));
    QString version;
    if (result.first_row()) result.read(QStringLiteral("version()"), version);
    return !version.isEmpty();
}

QString rewrite_to_id_list(int32_t connection, const QString& sql, QueryFailure failure) {
    const QString location = QStringLiteral("001_001_2001_023");
    plugins::trace(location);
    if (connection == 0) {
        plugins::message_box(QStringLiteral("001_002_00001"));
        plugins::trace(location);
        return QString();
    }
    // The given statement runs here just to collect ids; the rewritten text is returned, not run.
    platform::mysql::RowReader rows(plugins::multi_row(connection, sql));
    if (!rows.valid()) {
        // In quiet mode the probe decides: on a live connection the statement itself failed, which
        // is still shown; on a dead one "" comes back without a box.
        if (failure == QueryFailure::shown || connection_alive(connection))
            plugins::message_box(QStringLiteral("001_035_00016"));
        plugins::trace(location);
        return QString();
    }
    // Splitting at single blanks keeps empty words, so the statement has to open with exactly
    // "select * from table": a doubled blank among these words would push the table name out of
    // the first four.
    const QStringList words = sql.split(QLatin1Char(' '));
    if (words.size() < 4) {
        plugins::message_box(QStringLiteral("001_001_00015"));
        rows.free();
        plugins::trace(location);
        return QString();
    }
    const QString base = words.mid(0, 4).join(QLatin1Char(' '));
    const auto count = static_cast<int32_t>(rows.row_count());
    QStringList terms;
    if (count > 0) {
        rows.first_row();
        for (int32_t row = 1; row <= count; ++row) {
            int32_t id = 0;
            if (rows.read(QStringLiteral("id"), id) && id != 0) terms << QStringLiteral("`id`=%1").arg(id);
            rows.next_row();
        }
    }
    rows.free();
    // Rows whose id reads as 0 add nothing; with no usable id the query matches nothing.
    if (terms.isEmpty()) terms << QStringLiteral("`id`=0");
    plugins::trace(location);
    // Ids 5 and 9 in `zg_rc` give "select * from `zg_rc` where `id`=5 or `id`=9". Whatever
    // followed the fourth word, an order or a limit included, is dropped.
    return base + QStringLiteral(" where ") + terms.join(QStringLiteral(" or "));
}

QString schedule_date_text(int year, int month, int day) {
    return QStringLiteral("%1年%2月%3日").arg(year).arg(month).arg(day);
}

int schedule_day_in_month(const QString& date_text, int year, int month) {
    // The closing 月 keeps month 1 from matching the start of month 12.
    const QString prefix = QStringLiteral("%1年%2月").arg(year).arg(month);
    if (!date_text.startsWith(prefix) || !date_text.endsWith(QStringLiteral("日"))) return 0;
    // Takes what lies between the prefix and the final 日: "2026年12月7日" has 10 characters, the
    // prefix 8, so 10 - 8 - 1 leaves the one character "7".
    const QStringView digits = QStringView(date_text).mid(prefix.size(), date_text.size() - prefix.size() - 1);
    // Plain decimal digits without a leading zero, as the date texts are written.
    if (digits.isEmpty() || digits.front() == QLatin1Char('0')) return 0;
    for (const QChar digit : digits)
        if (digit < QLatin1Char('0') || digit > QLatin1Char('9')) return 0;
    // A run of digits too long for an int converts to 0 and so ends as "no such day" too. An
    // invalid year or month has 0 days, which rejects every day number.
    const int day = digits.toInt();
    return day <= QDate(year, month, 1).daysInMonth() ? day : 0;
}

std::vector<int> schedule_days_with_entries(int32_t connection, const QString& employee, int year, int month) {
    std::vector<int> days;
    if (employee.isEmpty() || !QDate(year, month, 1).isValid()) return days;
    platform::mysql::RowReader rows(
        plugins::multi_row(connection, statements::zg_rc_dates_of_month(employee, year, month)));
    if (!rows.valid()) return days;
    const auto count = static_cast<int32_t>(rows.row_count());
    if (count > 0) rows.first_row();
    for (int32_t row = 1; row <= count; ++row) {
        QString date_text;
        if (rows.read(QStringLiteral("日志日期"), date_text)) {
            // The statement's pattern tests the beginning of the text alone, so a row such as
            // "2026年12月07日" can arrive here; it parses to 0 and is left out.
            const int day = schedule_day_in_month(date_text, year, month);
            if (day != 0) days.push_back(day);
        }
        rows.next_row();
    }
    // unique() removes neighbouring duplicates only, hence the sort first: 7, 3, 7 becomes 3, 7, 7
    // and then 3, 7.
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

void load_schedule_list(int32_t connection, const QString& employee, int year, int month, int day,
                        int32_t schedule_list_view, QueryFailure failure) {
    const QString location = QStringLiteral("001_001_2001_019");
    plugins::trace(location);
    if (year == 0 || month == 0 || day == 0 || employee.isEmpty()) {
        plugins::message_box(QStringLiteral("001_010_00043"));
        plugins::trace(location);
        return;
    }
    const QString date_text = schedule_date_text(year, month, day);
    // When the list plug-in's file is absent from the run directory, the list is left as it is and
    // no message appears.
    if (!platform::file_exists(session().run_directory + plugins::list_dll)) {
        plugins::trace(location);
        return;
    }
    const int32_t scheme = plugins::default_scheme_number(connection, QStringLiteral("001_003"), employee);
    const QString sql =
        rewrite_to_id_list(connection, statements::zg_rc_by_employee_and_date(employee, date_text), failure);
    plugins::refresh_list_view(connection, schedule_list_view, scheme, sql, 1, 1, employee);
    plugins::trace(location);
}

}  // namespace shell::db
