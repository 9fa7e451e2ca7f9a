#pragma once
// Reads on a connection of the MySQL facility with GBK statements and values as they are.
#include <QByteArray>

#include <cstdint>
#include <optional>

// The column of the first row the statement returns; nullopt when the statement fails, returns no
// row or has no such column.
std::optional<QByteArray> first_row_value(int32_t connection, const QByteArray& sql, const QByteArray& column);

// True when the statement runs and returns at least one row.
bool returns_a_row(int32_t connection, const QByteArray& sql);

// The product title: `主标题` of the first `xtsz` row, "" when it cannot be read.
QByteArray product_title(int32_t connection);
