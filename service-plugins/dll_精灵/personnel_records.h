#pragma once
// The personnel file (personnel_file): reading and searching the records, checking a record before it
// is stored, and storing it through the personnel procedures with the session of this program's login.
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

struct PersonnelRecord {
    QString number;      // 员工编号
    QString name;        // 姓名
    QString sex;         // 性别: 男 or 女
    QString department;  // 部门
    QString post;        // 职务
    QString phone;       // 电话
    QString joined;      // 入职日期 as YYYY-MM-DD, "" when unknown
    int32_t version = 0;
};

// The statement that lists the records, by number; with a pattern literal (the search text's
// platform::mysql::contains_pattern as an escaped SQL literal) only those whose number, name, department,
// post or phone contains it.
QString personnel_statement(const std::optional<QString>& pattern_literal);

// The records whose fields contain `search` (all for an empty one); nullopt when the read fails.
std::optional<QList<PersonnelRecord>> read_personnel(int32_t connection, const QString& search);

// The departments the records name, for choosing one; empty when the read fails.
QStringList personnel_departments(int32_t connection);

// Why the record cannot be stored ("" when it can), naming the field at fault. The database checks the
// same again.
QString personnel_problem(const PersonnelRecord& record);

// The date typed as YYYY-MM-DD (or Y-M-D) written as YYYY-MM-DD; "" for an empty one; nullopt for
// anything that is not a day.
std::optional<QString> joined_date_of(const QString& typed);

// Stores a new record, or changes one that still has the version it was read with: "" when done, else
// the database's refusal.
QString add_personnel(int32_t connection, const QByteArray& token, const PersonnelRecord& record);
QString edit_personnel(int32_t connection, const QByteArray& token, const PersonnelRecord& record);

// "" when the session may run 员工档案, else the database's refusal.
QString personnel_refusal(int32_t connection, const QByteArray& token);
