#pragma once
// Display schemes: which columns of its source a function's list shows, in which order, under which
// titles and widths. A scheme with an empty employee is everyone's default for its function code; an
// employee's own scheme for the same code wins over it.
#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct SchemeColumn {
    QString column_name;
    QString title;
    int32_t width = 100;

    bool operator==(const SchemeColumn&) const = default;
};

struct DisplayScheme {
    int32_t number = 0;
    QString function_code;
    QString employee;
    QString name;
    QString source_table;
    QString default_statement;
    // The column whose text orders the rows of a list filled through the scheme; "" keeps the order
    // of the statement.
    QString sort_column;
    std::vector<SchemeColumn> columns;  // leftmost first
};

// The employee's own scheme for the function code, else the default one, else 0.
int32_t default_scheme_number(int32_t connection, const QString& function_code, const QString& employee);

// The scheme with its columns; nullopt when it does not exist or cannot be read.
std::optional<DisplayScheme> load_scheme(int32_t connection, int32_t number);

// The scheme's default statement for the employee (the placeholder {员工编号} replaced by the
// employee number as a quoted literal).
QString default_statement_for(int32_t connection, const DisplayScheme& scheme, const QString& employee);

struct SourceColumn {
    QString name;
    // A number the database hands out to identify rows (auto-increment): nothing an employee reads.
    bool internal = false;
};

// The columns of the scheme's source table in table order; nullopt when the name is unusable or the
// table cannot be read.
std::optional<std::vector<SourceColumn>> source_columns(int32_t connection, const DisplayScheme& scheme);

// Column name → title, as the schemes on the source table title its columns, the default schemes'
// titles first: the caption of a column the employee's own scheme leaves out.
QHash<QString, QString> column_captions(int32_t connection, const QString& source_table);

// Stores the columns as the employee's own scheme for the function code, creating that scheme from
// the default one when he has none. All or nothing; false when it could not be stored.
bool save_own_scheme(int32_t connection, const QString& function_code, const QString& employee,
                     const std::vector<SchemeColumn>& columns);
