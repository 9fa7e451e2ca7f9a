/*
 * Reads, checks and stores the records of personnel_file. Reading goes through one select whose
 * column aliases are the names that read_personnel asks for. Writing goes through stored
 * procedures that get the session token and the record as a list of texts in a fixed order.
 * Callers run personnel_problem and joined_date_of first, since the store functions trim some
 * fields but check nothing themselves. A store function answers with an empty text on success.
 */
#include "personnel_records.h"

#include "platform/mysql/sql_literal.h"

#include <QDate>
#include <QRegularExpression>

#include "account_procedures.h"
#include "platform/mysql/row_reader.h"

using platform::mysql::checked_string_literal;
using platform::mysql::RowReader;

namespace {

// The aliases must stay equal to the names used in read_personnel. A missing date becomes an empty
// text instead of NULL.
const QString columns = QStringLiteral(
    "`员工编号` as number, `姓名` as name, `性别` as sex, `部门` as department, `职务` as post, `电话` as phone, "
    "ifnull(date_format(`入职日期`, '%Y-%m-%d'), '') as joined, version");

// The procedures take their arguments by position, so this order is part of the call. The number,
// sex and date are passed on as they are.
QStringList fields(const PersonnelRecord& record) {
    return {record.number,         record.name.trimmed(),  record.sex,   record.department.trimmed(),
            record.post.trimmed(), record.phone.trimmed(), record.joined};
}

}  // namespace

// The literal brings its own quotes, so %1 stands bare, and one arg call fills all five places. It
// is applied to the condition alone, which keeps it away from the date format's percent signs in
// the column list.
QString personnel_statement(const std::optional<QString>& pattern_literal) {
    QString sql = QStringLiteral("select ") + columns + QStringLiteral(" from personnel_file");
    if (pattern_literal)
        sql += QStringLiteral(
                   " where `员工编号` like %1 or `姓名` like %1 or `部门` like %1 or `职务` like %1 or "
                   "`电话` like %1")
                   .arg(*pattern_literal);
    return sql + QStringLiteral(" order by `员工编号`");
}

std::optional<QList<PersonnelRecord>> read_personnel(int32_t connection, const QString& search) {
    std::optional<QString> pattern;
    // A search of spaces only counts as empty and lists everything.
    if (!search.trimmed().isEmpty()) {
        pattern = checked_string_literal(connection, platform::mysql::contains_pattern(search.trimmed()));
        // A search text that cannot be made into a literal counts as a failed read; going on
        // without it would list every record.
        if (!pattern) return std::nullopt;
    }
    RowReader rows(connection, personnel_statement(pattern));
    if (!rows.valid()) return std::nullopt;
    QList<PersonnelRecord> records;
    for (; rows.on_row(); rows.next_row()) {
        const auto text = [&](const char* column) { return rows.text(QLatin1String(column)); };
        records << PersonnelRecord{
            text("number"), text("name"),  text("sex"),    text("department"),
            text("post"),   text("phone"), text("joined"), rows.number(QStringLiteral("version"))};
    }
    return records;
}

// The condition also drops records whose department is NULL, since a comparison with NULL is not
// true.
QStringList personnel_departments(int32_t connection) {
    RowReader rows(connection, QStringLiteral("select distinct `部门` as department from personnel_file "
                                              "where `部门` <> '' order by `部门`"));
    QStringList departments;
    for (; rows.on_row(); rows.next_row()) departments << rows.text(QStringLiteral("department"));
    return departments;
}

// For " 2020-3-1 " the trimmed text gives 2020, 3 and 1, which are written back as "2020-03-01".
// An empty text is a valid answer, distinct from nullopt.
std::optional<QString> joined_date_of(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty()) return QString();
    static const QRegularExpression form(QStringLiteral("^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // The pattern checks only the shape: 2021-02-29 passes it, but is no day in the calendar and
    // is refused here, as are years before 1900.
    if (!date.isValid() || date.year() < 1900) return std::nullopt;
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Returns the first problem found, in the order of the fields. Number and name length are judged
// untrimmed, while department, post and phone are judged without their outer spaces. Those three
// and the date may be empty.
QString personnel_problem(const PersonnelRecord& record) {
    static const QRegularExpression number_form(QStringLiteral("^[0-9A-Za-z]{1,32}$"));
    static const QRegularExpression phone_form(QStringLiteral("^[0-9+() -]{0,32}$"));
    if (!number_form.match(record.number).hasMatch()) return QStringLiteral("“员工编号”须为 1 到 32 个字母或数字。");
    if (record.name.trimmed().isEmpty() || record.name.size() > 32)
        return QStringLiteral("“姓名”不能为空，最多 32 个字。");
    if (record.sex != QStringLiteral("男") && record.sex != QStringLiteral("女"))
        return QStringLiteral("“性别”须为“男”或“女”。");
    if (record.department.trimmed().size() > 32) return QStringLiteral("“部门”最多 32 个字。");
    if (record.post.trimmed().size() > 32) return QStringLiteral("“职务”最多 32 个字。");
    if (!phone_form.match(record.phone.trimmed()).hasMatch())
        return QStringLiteral("“电话”只能由数字、空格和 + - ( ) 组成，最多 32 个字符。");
    if (!joined_date_of(record.joined)) return QStringLiteral("“入职日期”须为 年-月-日 形式的日期，例如 2020-03-01。");
    return QString();
}

QString add_personnel(int32_t connection, const QByteArray& token, const PersonnelRecord& record) {
    return accounts::call_procedure(connection, QStringLiteral("personnel_add"), token, fields(record));
}

// The version goes in right after the number, so the arguments run number, version, name and so
// on: "A7", "3", then the name for version 3 of A7. personnel_add takes the same list without it.
QString edit_personnel(int32_t connection, const QByteArray& token, const PersonnelRecord& record) {
    QStringList arguments = fields(record);
    arguments.insert(1, QString::number(record.version));
    return accounts::call_procedure(connection, QStringLiteral("personnel_edit"), token, arguments);
}

// Sends only the token and no record fields, so the answer depends on the session alone.
QString personnel_refusal(int32_t connection, const QByteArray& token) {
    return accounts::call_procedure(connection, QStringLiteral("personnel_open"), token, {});
}
