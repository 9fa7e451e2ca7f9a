#pragma once
#include <QString>

namespace shell::db {

// The body of a single-quoted SQL literal for value: the characters NUL, LF, CR, backslash, both
// quotes and Ctrl-Z are escaped with a backslash. Escaping whole characters before the text is encoded
// keeps it safe in GBK too: a backslash never becomes the trail byte of a double-byte character.
// Ordinary values come out unchanged.
QString sql_literal(const QString& value);

}  // namespace shell::db
