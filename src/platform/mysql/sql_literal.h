#pragma once
// Values written into statements on a connection of the MySQL facility: string literals escaped on the
// connection's charset, integer and NULL literals, and LIKE patterns that take a text as typed.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace platform::mysql {

// The value as a single-quoted literal escaped on the connection's charset, quotes included; nullopt
// when the connection handle is bad.
std::optional<QString> checked_string_literal(int32_t connection, const QString& value);
// The same for GBK bytes taken as they are (statements kept in GBK end to end).
std::optional<QByteArray> checked_string_literal(int32_t connection, const QByteArray& gbk_value);
// The literal for a statement that runs on the same connection: a bad handle, on which no statement
// runs, gives ''.
QString string_literal(int32_t connection, const QString& value);

// The body of a single-quoted literal for statements written before a connection is at hand: NUL, LF,
// CR, backslash, both quotes and Ctrl-Z get a backslash, exactly as a gbk or utf8 connection escapes
// them. Whole characters are escaped before the text is encoded, so a backslash never becomes the
// trail byte of a double-byte character.
QString escaped_text(const QString& value);

// A LIKE pattern that finds `text` anywhere: its own % _ and \ match themselves. It is a value: write
// it into the statement as a string literal.
QString contains_pattern(const QString& text);

// A quoting function: statement texts built through one are pure functions of their input.
using Quote = std::function<QString(const QString&)>;
// string_literal on the connection.
Quote connection_quote(int32_t connection);

}  // namespace platform::mysql
