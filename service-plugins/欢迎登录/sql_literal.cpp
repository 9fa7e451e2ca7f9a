/*
 * Escapes a value through the given connection and wraps the result in single quotes, ready to
 * stand in a statement.
 */
#include "sql_literal.h"

#include <orvanta_sdk.h>

std::optional<QByteArray> sql_literal(int32_t connection, const QByteArray& value) {
    // Worst case: each byte becomes two and a NUL follows, so 3 bytes need 7.
    QByteArray escaped(2 * value.size() + 1, '\0');
    const int32_t length = orv_mysql_escape(connection, value.constData(), escaped.data(), int32_t(escaped.size()));
    if (length < 0) return std::nullopt;
    escaped.truncate(length);
    return '\'' + escaped + '\'';
}
