#include "module_kit/sql_text.h"

#include "lists_common/database_rows.h"

namespace module_kit {

Quote connection_quote(int32_t connection) {
    return [connection](const QString& value) { return lists_common::sql_literal(connection, value); };
}

QString contains_pattern(const QString& text, const Quote& quote) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return quote(QLatin1Char('%') + escaped + QLatin1Char('%'));
}

}  // namespace module_kit
