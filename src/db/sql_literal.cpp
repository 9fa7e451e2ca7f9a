/*
 * Escapes a value one character at a time for use between single quotes, so that a'b becomes a\'b.
 */
#include "db/sql_literal.h"

namespace shell::db {

QString sql_literal(const QString& value) {
    QString out;
    // Reserves the unescaped length; each escaped character adds one more, so the string may still
    // grow.
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case 0x00: out += QLatin1String("\\0"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case 0x1A: out += QLatin1String("\\Z"); break;
        case '\\':
        case '\'':
        case '"':
            out += QLatin1Char('\\');
            out += c;
            break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace shell::db
