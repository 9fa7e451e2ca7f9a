/*
 * Runs SQL text through the platform's MySQL calls and walks a result one row at a time. A
 * QueryRows takes the result right after its statement, and its two fields then tell three
 * outcomes apart: no result set, an empty one, and one that stands on a row.
 */
#include "sql_access.h"

#include <orvanta_sdk.h>

#include "platform/mysql/mysql_client.h"

std::optional<QString> sql_literal(int32_t connection, const QString& value) {
    return platform::mysql::literal(connection, value);
}

bool run_statement(int32_t connection, const QString& sql) { return platform::mysql::execute(connection, sql); }

QueryRows::QueryRows(int32_t connection, const QString& sql) {
    // On failure both fields keep their defaults, so valid() and on_row() are false and the
    // destructor frees nothing.
    if (!platform::mysql::execute(connection, sql)) return;
    recordset_ = platform::mysql::take_result(connection);
    if (recordset_ > 0) on_row_ = orv_mysql_first_row(recordset_) == 1;
}

QueryRows::~QueryRows() {
    if (recordset_ > 0) orv_mysql_free(recordset_);
}

void QueryRows::next() {
    if (on_row_) on_row_ = orv_mysql_next_row(recordset_) == 1;
}

std::optional<QString> QueryRows::text(const QString& column) const {
    QString value;
    if (!on_row_ || !platform::mysql::read_text(recordset_, column, value)) return std::nullopt;
    return value;
}

std::optional<int32_t> QueryRows::number(const QString& column) const {
    int32_t value = 0;
    if (!on_row_ || !platform::mysql::read_int(recordset_, column, value)) return std::nullopt;
    return value;
}

std::optional<QString> first_text(int32_t connection, const QString& sql, const QString& column) {
    const QueryRows rows(connection, sql);
    return rows.text(column);
}

std::optional<bool> has_row(int32_t connection, const QString& sql) {
    const QueryRows rows(connection, sql);
    // Without this test a failed query would look like one that found no row.
    if (!rows.valid()) return std::nullopt;
    return rows.on_row();
}
