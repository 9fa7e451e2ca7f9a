/*
 * Reads and writes display schemes in two tables: one row per scheme in `display_schemes`, its
 * columns in `display_scheme_columns`, joined by `scheme_number`. A caller finds a number with
 * default_scheme_number, loads it with load_scheme, and hands the loaded scheme on to get its
 * statement or its source's columns. Saving runs in one transaction: find the employee's own
 * scheme or copy the default row, then replace the columns. Text values enter the SQL as quoted
 * literals, the source table as a backticked identifier.
 */
#include "display_scheme.h"

#include <orvanta_sdk.h>

#include <QStringList>

#include "platform/mysql/mysql_client.h"
#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"
#include "sql_identifier.h"

using platform::mysql::RowReader;
using platform::mysql::string_literal;

namespace {

const QString employee_placeholder = QStringLiteral("{员工编号}");

// The named column of the first row, or nullopt when there is no row; further rows are ignored.
std::optional<int32_t> first_number(int32_t connection, const QString& sql, const QString& column) {
    RowReader rows(connection, sql);
    if (!rows.next()) return std::nullopt;
    return rows.number(column);
}

// The employee's own scheme for the code (never the default one).
std::optional<int32_t> own_scheme_number(int32_t connection, const QString& function_code, const QString& employee) {
    return first_number(connection,
                        QStringLiteral("select `scheme_number` from `display_schemes` where `function_code`=%1 and "
                                       "`employee`=%2 and `employee`<>'' order by `scheme_number` limit 1")
                            .arg(string_literal(connection, function_code), string_literal(connection, employee)),
                        QStringLiteral("scheme_number"));
}

// A copy of the default scheme's row (without columns) for the employee; its number, or nullopt.
std::optional<int32_t> copy_default_scheme(int32_t connection, const QString& function_code, const QString& employee) {
    const std::optional<int32_t> source =
        first_number(connection,
                     QStringLiteral("select `scheme_number` from `display_schemes` where `function_code`=%1 and "
                                    "`employee`='' order by `scheme_number` limit 1")
                         .arg(string_literal(connection, function_code)),
                     QStringLiteral("scheme_number"));
    if (!source) return std::nullopt;
    // `scheme_number` is left out of the insert, so the database assigns the new one and
    // last_insert_id() can report it.
    const QString copy = QStringLiteral(
                             "insert into `display_schemes` (`function_code`,`employee`,`name`,`source_table`,"
                             "`default_statement`,`sort_column`) select `function_code`,%1,`name`,`source_table`,"
                             "`default_statement`,`sort_column` from `display_schemes` where `scheme_number`=%2")
                             .arg(string_literal(connection, employee), QString::number(*source));
    if (!platform::mysql::execute(connection, copy)) return std::nullopt;
    // last_insert_id() belongs to the connection and changes with its next insert, so it is read
    // here, before write_columns inserts anything.
    return first_number(connection, QStringLiteral("select last_insert_id() as `number`"), QStringLiteral("number"));
}

// Replaces a scheme's columns: the old rows go first, then a single insert writes the new ones.
// `columns` must not be empty, since the insert would then end after "values"; save_own_scheme
// checks this and supplies the transaction that holds the two statements together.
bool write_columns(int32_t connection, int32_t scheme, const std::vector<SchemeColumn>& columns) {
    if (!platform::mysql::execute(
            connection, QStringLiteral("delete from `display_scheme_columns` where `scheme_number`=%1").arg(scheme)))
        return false;
    QStringList values;
    // Positions count from 1 in vector order: for scheme 7 a first column "a" titled "b" of width
    // 100 becomes (7,1,'a','b',100). The arg() with several arguments fills its places in one
    // pass, so a title holding "%1" stays as typed.
    for (size_t i = 0; i < columns.size(); ++i)
        values << QStringLiteral("(%1,%2,%3,%4,%5)")
                      .arg(QString::number(scheme), QString::number(i + 1),
                           string_literal(connection, columns[i].column_name),
                           string_literal(connection, columns[i].title), QString::number(columns[i].width));
    return platform::mysql::execute(connection, QStringLiteral("insert into `display_scheme_columns` (`scheme_number`,"
                                                               "`position`,`column_name`,`title`,`width`) values ") +
                                                    values.join(QLatin1Char(',')));
}

}  // namespace

int32_t default_scheme_number(int32_t connection, const QString& function_code, const QString& employee) {
    // Own schemes sort before the default one (`employee`='' is false for them).
    return first_number(connection,
                        QStringLiteral("select `scheme_number` from `display_schemes` where `function_code`=%1 and "
                                       "(`employee`=%2 or `employee`='') order by `employee`='', `scheme_number` "
                                       "limit 1")
                            .arg(string_literal(connection, function_code), string_literal(connection, employee)),
                        QStringLiteral("scheme_number"))
        .value_or(0);
}

std::optional<DisplayScheme> load_scheme(int32_t connection, int32_t number) {
    DisplayScheme scheme;
    {
        RowReader rows(connection,
                       QStringLiteral("select * from `display_schemes` where `scheme_number`=%1").arg(number));
        if (!rows.next()) return std::nullopt;
        scheme.number = number;
        scheme.function_code = rows.text(QStringLiteral("function_code"));
        scheme.employee = rows.text(QStringLiteral("employee"));
        scheme.name = rows.text(QStringLiteral("name"));
        scheme.source_table = rows.text(QStringLiteral("source_table"));
        scheme.default_statement = rows.text(QStringLiteral("default_statement"));
        scheme.sort_column = rows.text(QStringLiteral("sort_column"));
    }
    RowReader rows(connection,
                   QStringLiteral("select `column_name`,`title`,`width` from `display_scheme_columns` where "
                                  "`scheme_number`=%1 order by `position`")
                       .arg(number));
    // A failed query gives nullopt, while a scheme without column rows loads with empty `columns`;
    // fill_list_view turns such a scheme away itself.
    if (!rows.valid()) return std::nullopt;
    while (rows.next())
        scheme.columns.push_back({rows.text(QStringLiteral("column_name")), rows.text(QStringLiteral("title")),
                                  rows.number(QStringLiteral("width"))});
    return scheme;
}

QString default_statement_for(int32_t connection, const DisplayScheme& scheme, const QString& employee) {
    // The literal brings its own quotes, so the stored statement needs the bare placeholder:
    // `employee`={员工编号} becomes `employee`='1001' for employee 1001. Each occurrence is replaced,
    // in a copy that leaves the scheme unchanged.
    QString statement = scheme.default_statement;
    return statement.replace(employee_placeholder, string_literal(connection, employee));
}

std::optional<std::vector<SourceColumn>> source_columns(int32_t connection, const DisplayScheme& scheme) {
    // SHOW COLUMNS takes a table identifier, so the name goes through quoted_identifier and not
    // string_literal.
    const std::optional<QString> table = quoted_identifier(scheme.source_table);
    if (!table) return std::nullopt;
    RowReader rows(connection, QStringLiteral("show columns from %1").arg(*table));
    if (!rows.valid()) return std::nullopt;
    std::vector<SourceColumn> columns;
    // SHOW COLUMNS calls its result columns Field and Extra; Extra holds auto_increment for a
    // column the database numbers itself.
    while (rows.next())
        columns.push_back(
            {rows.text(QStringLiteral("Field")),
             rows.text(QStringLiteral("Extra")).contains(QStringLiteral("auto_increment"), Qt::CaseInsensitive)});
    return columns;
}

QHash<QString, QString> column_captions(int32_t connection, const QString& source_table) {
    // The comparison `employee`<>'' is 0 for default schemes and 1 for the others, so the rows of
    // the defaults come first.
    RowReader rows(
        connection,
        QStringLiteral("select c.`column_name`, c.`title` from `display_scheme_columns` c join `display_schemes` s "
                       "on s.`scheme_number`=c.`scheme_number` where s.`source_table`=%1 and c.`title`<>'' "
                       "order by s.`employee`<>'', s.`scheme_number`, c.`position`")
            .arg(string_literal(connection, source_table)));
    QHash<QString, QString> captions;
    while (rows.next()) {
        const QString column = rows.text(QStringLiteral("column_name"));
        // The first title read wins: when the default scheme titles a column "A" and an employee's
        // scheme titles it "B", the caption is "A".
        if (!captions.contains(column)) captions.insert(column, rows.text(QStringLiteral("title")));
    }
    return captions;
}

bool save_own_scheme(int32_t connection, const QString& function_code, const QString& employee,
                     const std::vector<SchemeColumn>& columns) {
    // An empty employee would make copy_default_scheme add another default scheme, and an empty
    // column list would break the insert in write_columns.
    if (employee.isEmpty() || columns.empty()) return false;
    if (!platform::mysql::execute(connection, QStringLiteral("start transaction"))) return false;
    std::optional<int32_t> scheme = own_scheme_number(connection, function_code, employee);
    if (!scheme) scheme = copy_default_scheme(connection, function_code, employee);
    // A newly copied row and its columns are committed together. When the copy, its number or the
    // columns fail, control falls through to the rollback, which also takes back the deletion of
    // the old columns.
    if (scheme && *scheme > 0 && write_columns(connection, *scheme, columns))
        return platform::mysql::execute(connection, QStringLiteral("commit"));
    platform::mysql::execute(connection, QStringLiteral("rollback"));
    return false;
}
