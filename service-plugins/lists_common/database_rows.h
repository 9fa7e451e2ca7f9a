#pragma once
// Statements in QString on a connection of the platform's MySQL facility, shared by the list,
// reminder, short-message and mail plug-ins.
#include <orvanta_sdk.h>

#include <QString>

#include <cstdint>

#include "platform/mysql/mysql_client.h"

namespace lists_common {

// The value as a single-quoted SQL literal, escaped on the connection's charset.
inline QString sql_literal(int32_t connection, const QString& value) {
    return QLatin1Char('\'') + platform::mysql::escape(connection, value) + QLatin1Char('\'');
}

// The rows one statement returns, walked from the first; freed with the object.
class Rows {
public:
    Rows(int32_t connection, const QString& sql)
        : handle_(platform::mysql::execute(connection, sql) ? platform::mysql::take_result(connection) : 0) {}
    ~Rows() {
        if (handle_ > 0) orv_mysql_free(handle_);
    }
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    // False when the statement failed or returned no result set.
    bool ok() const { return handle_ > 0; }
    int32_t handle() const { return handle_; }
    int64_t count() const { return handle_ > 0 ? orv_mysql_row_count(handle_) : 0; }
    // Moves to the next row (the first call to the first row): true while on a row.
    bool next() {
        if (handle_ <= 0) return false;
        const bool on = started_ ? orv_mysql_next_row(handle_) == 1 : orv_mysql_first_row(handle_) == 1;
        started_ = true;
        return on;
    }
    // A column of the current row; "" or 0 when the row has no such column.
    QString text(const QString& column) const {
        QString value;
        platform::mysql::read_text(handle_, column, value);
        return value;
    }
    int32_t number(const QString& column) const {
        int32_t value = 0;
        platform::mysql::read_int(handle_, column, value);
        return value;
    }

private:
    int32_t handle_;
    bool started_ = false;
};

}  // namespace lists_common
