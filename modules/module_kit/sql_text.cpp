/*
 * Turns values and search texts into SQL literals through a replaceable quoting function.
 */
#include "module_kit/sql_text.h"

#include "lists_common/database_rows.h"
#include "lists_common/like_pattern.h"

namespace module_kit {

Quote connection_quote(int32_t connection) {
    // Captures the handle by value; the connection must still be open when the quote runs.
    return [connection](const QString& value) { return lists_common::sql_literal(connection, value); };
}

// Pattern first, then quoting, so the literal encloses the finished pattern.
QString contains_pattern(const QString& text, const Quote& quote) { return quote(lists_common::contains_pattern(text)); }

}  // namespace module_kit
