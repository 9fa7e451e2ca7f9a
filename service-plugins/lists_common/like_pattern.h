#pragma once
// The LIKE pattern that finds a text anywhere in a column: its own % _ and \ match themselves.
// Quote the result as a literal before it goes into a statement.
#include <QString>

namespace lists_common {

inline QString contains_pattern(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

}  // namespace lists_common
