#include "platform/mysql/mysql_client.h"

#include <orvanta_sdk.h>

#include "platform/text/gbk.h"

#include <QByteArray>

namespace platform::mysql {

bool execute(int32_t connection, const QString& sql) {
    return orv_mysql_execute(connection, to_gbk(sql).constData()) == 1;
}

int32_t take_result(int32_t connection) { return orv_mysql_take_result(connection); }

bool read_text(int32_t recordset, const QString& column, QString& value) {
    const char* text = nullptr;
    if (orv_mysql_read_text(recordset, to_gbk(column).constData(), &text) != 1) return false;
    value = from_gbk(text);
    return true;
}

bool read_int(int32_t recordset, const QString& column, int32_t& value) {
    return orv_mysql_read_int(recordset, to_gbk(column).constData(), &value) == 1;
}

bool read_int64(int32_t recordset, const QString& column, int64_t& value) {
    return orv_mysql_read_int64(recordset, to_gbk(column).constData(), &value) == 1;
}

std::optional<QString> literal(int32_t connection, const QString& value) {
    const QByteArray bytes = to_gbk(value);
    QByteArray escaped(bytes.size() * 2 + 1, '\0');
    const int32_t length = orv_mysql_escape(connection, bytes.constData(), escaped.data(), int32_t(escaped.size()));
    if (length < 0) return std::nullopt;
    escaped.truncate(length);
    return QLatin1Char('\'') + from_gbk(escaped) + QLatin1Char('\'');
}

QString escape(int32_t connection, const QString& value) {
    const std::optional<QString> quoted = literal(connection, value);
    return quoted ? quoted->mid(1, quoted->size() - 2) : QString();
}

QString error(int32_t connection) { return from_gbk(orv_mysql_error(connection)); }

}  // namespace platform::mysql
