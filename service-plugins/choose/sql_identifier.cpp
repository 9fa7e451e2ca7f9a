/*
 * Puts a name in backticks, after refusing names that cannot be quoted so.
 */
#include "sql_identifier.h"

std::optional<QString> quoted_identifier(const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1Char('`'))) return std::nullopt;
    return QLatin1Char('`') + name + QLatin1Char('`');
}
