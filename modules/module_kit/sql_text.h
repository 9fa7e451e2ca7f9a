#pragma once
// Pieces of the statements modules build: values become literals through a quoting function (on a
// connection: lists_common::sql_literal), so that the statement texts are pure functions of their
// input.
#include <QString>

#include <cstdint>
#include <functional>

namespace module_kit {

// The value as a complete single-quoted SQL literal.
using Quote = std::function<QString(const QString&)>;

// The quoting of a connection (its charset decides the escaping).
Quote connection_quote(int32_t connection);

// A LIKE pattern that finds `text` anywhere, as a literal: its own % _ and \ match themselves.
QString contains_pattern(const QString& text, const Quote& quote);

}  // namespace module_kit
