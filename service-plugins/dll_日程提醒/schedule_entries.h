#pragma once
// An employee's schedule entries (`zg_rc`) and their reminders.
#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct ScheduleEntry {
    int32_t id = 0;
    QString title;        // 标题
    QString content;      // 内容
    QString start_time;   // 开始时间, HH:MM
    bool remind = false;  // 提醒
};

// The employee's entries of a date text, by start time; nullopt when the read fails.
std::optional<std::vector<ScheduleEntry>> entries_of_day(int32_t connection, const QString& employee,
                                                         const QString& date_text);
struct DatedEntry {
    QDate date;  // 日志日期
    ScheduleEntry entry;
};

// The statement that selects the employee's entries of a month; employee_literal is the employee
// number as an escaped SQL literal.
QString month_statement(const QString& employee_literal, int year, int month);
// The employee's entries of a month, by day and start time; entries whose date text names no day are
// left out. nullopt when the read fails.
std::optional<std::vector<DatedEntry>> entries_of_month(int32_t connection, const QString& employee, int year,
                                                        int month);
// The database server's date, the one the reminders go by; nullopt when the read fails.
std::optional<QDate> server_today(int32_t connection);

bool add_entry(int32_t connection, const QString& employee, const QString& date_text, const ScheduleEntry& entry);
// Changes one of the employee's entries; its reminder is raised again when due.
bool change_entry(int32_t connection, const QString& employee, const ScheduleEntry& entry);
bool delete_entry(int32_t connection, const QString& employee, int32_t id);

// Today's entries (server date) with 提醒 '是', not yet reminded, whose start time has come (server
// time); nullopt when the read fails.
std::optional<std::vector<ScheduleEntry>> due_reminders(int32_t connection, const QString& employee);
// Marks an entry's reminder as shown.
bool mark_reminded(int32_t connection, int32_t id);
