/*
 * Reads and writes the schedule table through SQL text whose string values are escaped by
 * string_literal(). Reads turn rows into ScheduleEntry values and return nullopt on failure, so
 * callers can tell a failed read from an empty result. The reminder cycle runs through the `已提醒`
 * column: adding or changing an entry sets it to 否, due_reminders() selects entries still at 否,
 * and mark_reminded() sets 是. Dates are stored as text, so lookups depend on the exact form that
 * date_text.h defines.
 */
#include "schedule_entries.h"

#include <algorithm>

#include "date_text.h"
#include "platform/mysql/mysql_client.h"
#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"

using platform::mysql::RowReader;
using platform::mysql::string_literal;

namespace {

const QString yes = QStringLiteral("是");
const QString no = QStringLiteral("否");
// An SQL expression, inserted without quotes so that the server's clock decides the day. MONTH()
// and DAY() return plain numbers, so 5 March 2026 gives 2026年3月5日, the same form as date_text().
const QString today_date_text =
    QStringLiteral("CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', DAY(CURDATE()), '日')");

// Needs a current row, so next() must have returned true. Any reminder text other than 是 reads as
// false.
ScheduleEntry entry_of(const RowReader& rows) {
    return {rows.number(QStringLiteral("id")), rows.text(QStringLiteral("标题")), rows.text(QStringLiteral("内容")),
            rows.text(QStringLiteral("开始时间")), rows.text(QStringLiteral("提醒")) == yes};
}

std::optional<std::vector<ScheduleEntry>> read_entries(int32_t connection, const QString& sql) {
    RowReader rows(connection, sql);
    if (!rows.valid()) return std::nullopt;
    std::vector<ScheduleEntry> entries;
    while (rows.next()) entries.push_back(entry_of(rows));
    return entries;
}

}  // namespace

std::optional<std::vector<ScheduleEntry>> entries_of_day(int32_t connection, const QString& employee,
                                                         const QString& date_text) {
    // Both literals go into one arg() call, which replaces the markers in a single pass; a "%2"
    // inside the employee text would not be replaced again.
    return read_entries(connection,
                        QStringLiteral("select * from `zg_rc` where `职工编号`=%1 and `日志日期`=%2 "
                                       "order by `开始时间`, `id`")
                            .arg(string_literal(connection, employee), string_literal(connection, date_text)));
}

// The percent sign after the second marker is the LIKE wildcard: March 2026 gives '2026年3月%',
// which matches that month's days whether they have one digit or two.
QString month_statement(const QString& employee_literal, int year, int month) {
    // The prefix holds digits, 年 and 月 only: nothing in it needs escaping or acts as a wildcard.
    return QStringLiteral(
               "select * from `zg_rc` where `职工编号`=%1 and `日志日期` like '%2%' order by `开始时间`, `id`")
        .arg(employee_literal, month_prefix(year, month));
}

std::optional<std::vector<DatedEntry>> entries_of_month(int32_t connection, const QString& employee, int year,
                                                        int month) {
    RowReader rows(connection, month_statement(string_literal(connection, employee), year, month));
    if (!rows.valid()) return std::nullopt;
    std::vector<DatedEntry> entries;
    while (rows.next()) {
        const std::optional<QDate> date = date_of_text(rows.text(QStringLiteral("日志日期")));
        // The LIKE pattern also lets through texts such as 2026年3月32日; date_of_text() gives
        // nullopt for them and the row is skipped.
        if (date && date->year() == year && date->month() == month) entries.push_back({*date, entry_of(rows)});
    }
    // The query gives start-time order; a stable sort by day keeps it within each day.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DatedEntry& a, const DatedEntry& b) { return a.date < b.date; });
    return entries;
}

std::optional<QDate> server_today(int32_t connection) {
    RowReader rows(connection, QStringLiteral("select date_format(curdate(), '%Y-%m-%d') as today"));
    // Covers a failed read as well as a result without a row.
    if (!rows.next()) return std::nullopt;
    const QDate today = QDate::fromString(rows.text(QStringLiteral("today")), Qt::ISODate);
    if (!today.isValid()) return std::nullopt;
    return today;
}

// The entry's id is not used. `已提醒` starts as 否, without which due_reminders() would not pick the
// entry up.
bool add_entry(int32_t connection, const QString& employee, const QString& date_text, const ScheduleEntry& entry) {
    return platform::mysql::execute(
        connection,
        QStringLiteral("insert into `zg_rc` (`职工编号`,`日志日期`,`标题`,`内容`,`开始时间`,`提醒`,`已提醒`) "
                       "values (%1,%2,%3,%4,%5,%6,%7)")
            .arg(string_literal(connection, employee), string_literal(connection, date_text),
                 string_literal(connection, entry.title), string_literal(connection, entry.content),
                 string_literal(connection, entry.start_time), string_literal(connection, entry.remind ? yes : no),
                 string_literal(connection, no)));
}

// The employee number in the condition keeps an id belonging to someone else from being changed.
// The date is not updated, so an entry stays on its day.
bool change_entry(int32_t connection, const QString& employee, const ScheduleEntry& entry) {
    return platform::mysql::execute(
        connection,
        QStringLiteral("update `zg_rc` set `标题`=%1, `内容`=%2, `开始时间`=%3, `提醒`=%4, `已提醒`=%5 "
                       "where `id`=%6 and `职工编号`=%7")
            .arg(string_literal(connection, entry.title), string_literal(connection, entry.content),
                 string_literal(connection, entry.start_time), string_literal(connection, entry.remind ? yes : no),
                 string_literal(connection, no), QString::number(entry.id), string_literal(connection, employee)));
}

bool delete_entry(int32_t connection, const QString& employee, int32_t id) {
    return platform::mysql::execute(connection, QStringLiteral("delete from `zg_rc` where `id`=%1 and `职工编号`=%2")
                                                    .arg(QString::number(id), string_literal(connection, employee)));
}

// Empty start times are excluded explicitly because an empty text sorts before every time and
// would always count as due. At 10:05 an unreminded entry for 09:30 is still returned, so a
// reminder missed earlier in the day is caught up; yesterday's are not.
std::optional<std::vector<ScheduleEntry>> due_reminders(int32_t connection, const QString& employee) {
    // Start times are zero-padded HH:MM, so they compare as texts.
    return read_entries(connection,
                        QStringLiteral("select * from `zg_rc` where `职工编号`=%1 and `日志日期`=%2 and `提醒`=%3 and "
                                       "`已提醒`=%4 and `开始时间`<>'' and `开始时间`<=DATE_FORMAT(NOW(), '%H:%i') "
                                       "order by `开始时间`, `id`")
                            .arg(string_literal(connection, employee), today_date_text, string_literal(connection, yes),
                                 string_literal(connection, no)));
}

// Until this is stored, due_reminders() keeps returning the entry for the rest of the day. A later
// change_entry() sets the mark back.
bool mark_reminded(int32_t connection, int32_t id) {
    return platform::mysql::execute(connection, QStringLiteral("update `zg_rc` set `已提醒`=%1 where `id`=%2")
                                                    .arg(string_literal(connection, yes), QString::number(id)));
}
