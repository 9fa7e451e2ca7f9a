#include "schedule_entries.h"

#include "lists_common/database_rows.h"

using lists_common::Rows;
using lists_common::sql_literal;

namespace {

const QString yes = QStringLiteral("是");
const QString no = QStringLiteral("否");
const QString today_date_text =
    QStringLiteral("CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', DAY(CURDATE()), '日')");

std::optional<std::vector<ScheduleEntry>> read_entries(int32_t connection, const QString& sql) {
    Rows rows(connection, sql);
    if (!rows.ok()) return std::nullopt;
    std::vector<ScheduleEntry> entries;
    while (rows.next())
        entries.push_back({rows.number(QStringLiteral("id")), rows.text(QStringLiteral("标题")),
                           rows.text(QStringLiteral("内容")), rows.text(QStringLiteral("开始时间")),
                           rows.text(QStringLiteral("提醒")) == yes});
    return entries;
}

}  // namespace

std::optional<std::vector<ScheduleEntry>> entries_of_day(int32_t connection, const QString& employee,
                                                         const QString& date_text) {
    return read_entries(connection, QStringLiteral("select * from `zg_rc` where `职工编号`=%1 and `日志日期`=%2 "
                                                   "order by `开始时间`, `id`")
                                        .arg(sql_literal(connection, employee), sql_literal(connection, date_text)));
}

bool add_entry(int32_t connection, const QString& employee, const QString& date_text, const ScheduleEntry& entry) {
    return platform::mysql::execute(
        connection,
        QStringLiteral("insert into `zg_rc` (`职工编号`,`日志日期`,`标题`,`内容`,`开始时间`,`提醒`,`已提醒`) "
                       "values (%1,%2,%3,%4,%5,%6,%7)")
            .arg(sql_literal(connection, employee), sql_literal(connection, date_text),
                 sql_literal(connection, entry.title), sql_literal(connection, entry.content),
                 sql_literal(connection, entry.start_time), sql_literal(connection, entry.remind ? yes : no),
                 sql_literal(connection, no)));
}

bool change_entry(int32_t connection, const QString& employee, const ScheduleEntry& entry) {
    return platform::mysql::execute(
        connection, QStringLiteral("update `zg_rc` set `标题`=%1, `内容`=%2, `开始时间`=%3, `提醒`=%4, `已提醒`=%5 "
                                   "where `id`=%6 and `职工编号`=%7")
                        .arg(sql_literal(connection, entry.title), sql_literal(connection, entry.content),
                             sql_literal(connection, entry.start_time),
                             sql_literal(connection, entry.remind ? yes : no), sql_literal(connection, no),
                             QString::number(entry.id), sql_literal(connection, employee)));
}

bool delete_entry(int32_t connection, const QString& employee, int32_t id) {
    return platform::mysql::execute(connection, QStringLiteral("delete from `zg_rc` where `id`=%1 and `职工编号`=%2")
                                                    .arg(QString::number(id), sql_literal(connection, employee)));
}

std::optional<std::vector<ScheduleEntry>> due_reminders(int32_t connection, const QString& employee) {
    // Start times are zero-padded HH:MM, so they compare as texts.
    return read_entries(connection,
                        QStringLiteral("select * from `zg_rc` where `职工编号`=%1 and `日志日期`=%2 and `提醒`=%3 and "
                                       "`已提醒`=%4 and `开始时间`<>'' and `开始时间`<=DATE_FORMAT(NOW(), '%H:%i') "
                                       "order by `开始时间`, `id`")
                            .arg(sql_literal(connection, employee), today_date_text, sql_literal(connection, yes),
                                 sql_literal(connection, no)));
}

bool mark_reminded(int32_t connection, int32_t id) {
    return platform::mysql::execute(
        connection, QStringLiteral("update `zg_rc` set `已提醒`=%1 where `id`=%2")
                        .arg(sql_literal(connection, yes), QString::number(id)));
}
