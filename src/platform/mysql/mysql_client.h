#pragma once
// QString wrappers over the MySQL client facility: statements and error texts are converted to and
// from GBK here. Rows are read with RowReader, values go into statements through sql_literal.h.
#include <QString>

#include <cstdint>

namespace platform::mysql {

bool execute(int32_t connection, const QString& sql);
// The recordset of the last executed statement (0 when it has none).
int32_t take_result(int32_t connection);
// The connection's last error text.
QString error(int32_t connection);

}  // namespace platform::mysql
