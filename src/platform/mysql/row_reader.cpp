/*
 * Wraps one SDK recordset handle and reads its current row by column name. The statement
 * constructor executes, takes the result and delegates to the handle constructor, which stores 0
 * for anything not positive. Since the row calls test valid() first, a failed statement behaves
 * like an empty result.
 */
#include "platform/mysql/row_reader.h"

#include <orvanta_sdk.h>

#include "platform/mysql/mysql_client.h"
#include "platform/text/gbk.h"

namespace platform::mysql {
namespace {

int32_t rows_of(int32_t connection, const QString& sql) {
    return execute(connection, sql) ? take_result(connection) : 0;
}

}  // namespace

RowReader::RowReader(int32_t recordset) : handle_(recordset > 0 ? recordset : 0) {}

RowReader::RowReader(int32_t connection, const QString& sql) : RowReader(rows_of(connection, sql)) {}

int64_t RowReader::row_count() const { return valid() ? orv_mysql_row_count(handle_) : 0; }

bool RowReader::on_row() const {
    // Every result has a column; its value is there exactly while the recordset stands on a row.
    const char* value = nullptr;
    return valid() && orv_mysql_read_text_at(handle_, 0, &value) == 1;
}

bool RowReader::first_row() const { return valid() && orv_mysql_first_row(handle_) == 1; }

bool RowReader::next_row() const { return valid() && orv_mysql_next_row(handle_) == 1; }

bool RowReader::next() {
    // walking_ is never cleared: calling first_row() in the middle of a walk makes the following
    // next() go to the second row.
    if (walking_) return next_row();
    walking_ = true;
    return first_row();
}

bool RowReader::read(const QString& column, QString& value) const {
    QByteArray bytes;
    if (!read(to_gbk(column).constData(), bytes)) return false;
    value = from_gbk(bytes);
    return true;
}

bool RowReader::read(const QString& column, int32_t& value) const {
    return valid() && orv_mysql_read_int(handle_, to_gbk(column).constData(), &value) == 1;
}

bool RowReader::read(const QString& column, int64_t& value) const {
    return valid() && orv_mysql_read_int64(handle_, to_gbk(column).constData(), &value) == 1;
}

bool RowReader::read(const char* gbk_column, QByteArray& value) const {
    const char* text = nullptr;
    if (!valid() || orv_mysql_read_text(handle_, gbk_column, &text) != 1) return false;
    // Copies up to the terminating zero, so the caller's bytes do not depend on the SDK's pointer
    // once the row moves or the handle is freed.
    value = QByteArray(text);
    return true;
}

QString RowReader::text(const QString& column) const {
    QString value;
    read(column, value);
    return value;
}

int32_t RowReader::number(const QString& column) const {
    int32_t value = 0;
    read(column, value);
    return value;
}

void RowReader::free() {
    if (valid()) orv_mysql_free(handle_);
    // Zeroing the handle makes a second call, such as the destructor's after an explicit free(),
    // do nothing.
    handle_ = 0;
}

}  // namespace platform::mysql
