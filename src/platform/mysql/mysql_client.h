#pragma once
// QString wrappers over the MySQL client facility for the Shell's own code: statements, column names
// and values are converted to and from GBK here.
#include <QString>

#include <cstdint>
#include <optional>

namespace platform::mysql {

bool execute(int32_t connection, const QString& sql);
// The recordset of the last executed statement (0 when it has none).
int32_t take_result(int32_t connection);
bool read_text(int32_t recordset, const QString& column, QString& value);
bool read_int(int32_t recordset, const QString& column, int32_t& value);
bool read_int64(int32_t recordset, const QString& column, int64_t& value);
// The value escaped for a single-quoted SQL literal on the connection (GBK-safe).
QString escape(int32_t connection, const QString& value);
// The value as that literal, quotes included; nullopt when the connection cannot escape.
std::optional<QString> literal(int32_t connection, const QString& value);
// The connection's last error text.
QString error(int32_t connection);

}  // namespace platform::mysql
