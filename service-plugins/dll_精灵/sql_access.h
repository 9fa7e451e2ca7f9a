#pragma once
// Statements on a connection of the MySQL facility, written as QString (sent as GBK), and the
// recordset of a query read row by row. Values from outside go into statements only through
// sql_literal.
#include <QString>

#include <cstdint>
#include <optional>

// The value as a single-quoted SQL literal escaped on the connection's charset (quotes included);
// nullopt for a bad connection.
std::optional<QString> sql_literal(int32_t connection, const QString& value);

// Runs a statement that returns no rows; true on success.
bool run_statement(int32_t connection, const QString& sql);

// The rows of one query, positioned on the first row; the recordset is freed with the object.
class QueryRows {
public:
    QueryRows(int32_t connection, const QString& sql);
    ~QueryRows();
    QueryRows(const QueryRows&) = delete;
    QueryRows& operator=(const QueryRows&) = delete;

    // False when the statement failed or returned no result set.
    bool valid() const { return recordset_ > 0; }
    // True while positioned on a row.
    bool on_row() const { return on_row_; }
    void next();

    // A column of the current row; nullopt when there is no such column or no current row.
    std::optional<QString> text(const QString& column) const;
    std::optional<int32_t> number(const QString& column) const;

private:
    int32_t recordset_ = 0;
    bool on_row_ = false;
};

// The column of the first row; nullopt when the query fails, has no row or no such column.
std::optional<QString> first_text(int32_t connection, const QString& sql, const QString& column);

// Whether the query returns a row; nullopt when it fails.
std::optional<bool> has_row(int32_t connection, const QString& sql);
