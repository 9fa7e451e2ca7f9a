/*
 * Runs GBK statements and reduces their results to one value or a yes/no. All reads pass through
 * rows_of, and a RowReader takes the result from there.
 */
#include "database_reads.h"

#include <orvanta_sdk.h>

#include "platform/mysql/row_reader.h"
#include "platform/text/gbk.h"

using platform::mysql::RowReader;

namespace {

// The rows of a GBK statement sent as it is.
int32_t rows_of(int32_t connection, const QByteArray& sql) {
    // 0 stands for a failed statement, so callers see failure as no rows.
    return orv_mysql_execute(connection, sql.constData()) == 1 ? orv_mysql_take_result(connection) : 0;
}

}  // namespace

std::optional<QByteArray> first_row_value(int32_t connection, const QByteArray& sql, const QByteArray& column) {
    RowReader rows(rows_of(connection, sql));
    QByteArray value;
    // An empty value in the row is still a value; nullopt is kept for having none to read.
    if (!rows.first_row() || !rows.read(column.constData(), value)) return std::nullopt;
    return value;
}

bool returns_a_row(int32_t connection, const QByteArray& sql) {
    return RowReader(rows_of(connection, sql)).row_count() > 0;
}

QByteArray product_title(int32_t connection) {
    static const QByteArray sql = platform::to_gbk(QStringLiteral("select `主标题` from `xtsz` order by `id` limit 1"));
    static const QByteArray column = platform::to_gbk(QStringLiteral("主标题"));
    return first_row_value(connection, sql, column).value_or(QByteArray());
}
