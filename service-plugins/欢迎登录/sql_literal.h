#pragma once
// Values inserted into statements, escaped on the connection.
#include <QByteArray>

#include <cstdint>
#include <optional>

// The GBK value as a single-quoted SQL literal on the connection's charset (quotes included); nullopt
// for a bad connection.
std::optional<QByteArray> sql_literal(int32_t connection, const QByteArray& value);
