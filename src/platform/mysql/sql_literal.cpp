#include "platform/mysql/sql_literal.h"

#include <orvanta_sdk.h>

#include "platform/text/gbk.h"

#include <QList>

namespace platform::mysql {

std::optional<QByteArray> checked_string_literal(int32_t connection, const QByteArray& gbk_value) {
    // The facility escapes zero-terminated text, so the pieces between NULs are escaped one by one and
    // each NUL is written as \0 (a NUL byte is never part of a multibyte character). Twice a piece's
    // length and the terminator always hold its escaped text, so only a bad handle fails.
    QByteArray literal(1, '\'');
    const QList<QByteArray> pieces = gbk_value.split('\0');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) literal += "\\0";
        QByteArray escaped(2 * pieces[i].size() + 1, '\0');
        const int32_t length =
            orv_mysql_escape(connection, pieces[i].constData(), escaped.data(), int32_t(escaped.size()));
        if (length < 0) return std::nullopt;
        literal += QByteArrayView(escaped.constData(), length);
    }
    return literal + '\'';
}

std::optional<QString> checked_string_literal(int32_t connection, const QString& value) {
    const std::optional<QByteArray> literal = checked_string_literal(connection, to_gbk(value));
    if (!literal) return std::nullopt;
    return from_gbk(*literal);
}

QString string_literal(int32_t connection, const QString& value) {
    return checked_string_literal(connection, value).value_or(QStringLiteral("''"));
}

QString escaped_text(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case 0x00:
            out += QLatin1String("\\0");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case 0x1A:
            out += QLatin1String("\\Z");
            break;
        case '\\':
        case '\'':
        case '"':
            out += QLatin1Char('\\');
            out += c;
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString contains_pattern(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

Quote connection_quote(int32_t connection) {
    return [connection](const QString& value) { return string_literal(connection, value); };
}

}  // namespace platform::mysql
