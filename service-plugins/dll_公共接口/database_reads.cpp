#include "database_reads.h"

#include <orvanta_sdk.h>

#include "platform/text/gbk.h"

std::optional<QByteArray> first_row_value(int32_t connection, const QByteArray& sql, const QByteArray& column) {
    if (orv_mysql_execute(connection, sql.constData()) != 1) return std::nullopt;
    const int32_t rows = orv_mysql_take_result(connection);
    if (rows <= 0) return std::nullopt;
    const char* value = nullptr;
    std::optional<QByteArray> result;
    if (orv_mysql_first_row(rows) == 1 && orv_mysql_read_text(rows, column.constData(), &value) == 1)
        result = QByteArray(value != nullptr ? value : "");
    orv_mysql_free(rows);
    return result;
}

bool returns_a_row(int32_t connection, const QByteArray& sql) {
    if (orv_mysql_execute(connection, sql.constData()) != 1) return false;
    const int32_t rows = orv_mysql_take_result(connection);
    if (rows <= 0) return false;
    const bool found = orv_mysql_row_count(rows) > 0;
    orv_mysql_free(rows);
    return found;
}

std::optional<QByteArray> sql_literal(int32_t connection, const QByteArray& value) {
    QByteArray escaped(2 * value.size() + 1, '\0');
    const int32_t length = orv_mysql_escape(connection, value.constData(), escaped.data(), escaped.size());
    if (length < 0) return std::nullopt;
    escaped.truncate(length);
    return '\'' + escaped + '\'';
}

QByteArray product_title(int32_t connection) {
    static const QByteArray sql = platform::to_gbk(QStringLiteral("select `主标题` from `xtsz` order by `id` limit 1"));
    static const QByteArray column = platform::to_gbk(QStringLiteral("主标题"));
    return first_row_value(connection, sql, column).value_or(QByteArray());
}
