/*
 * Forwards row access to the MySQL facility while a handle is held; without one, counts answer 0
 * and moves and reads answer false. Column names are sent as GBK and texts are converted back from
 * it.
 */
#include "db/recordset.h"

#include <orvanta_sdk.h>

#include "platform/text/gbk.h"

namespace shell::db {

int64_t Recordset::row_count() const { return valid() ? orv_mysql_row_count(handle_) : 0; }

bool Recordset::first_row() const { return valid() && orv_mysql_first_row(handle_) == 1; }

void Recordset::next_row() const {
    if (valid()) orv_mysql_next_row(handle_);
}

bool Recordset::read(const QString& column, QString& value) const {
    const char* text = nullptr;
    if (!valid() || orv_mysql_read_text(handle_, platform::to_gbk(column).constData(), &text) != 1) return false;
    value = platform::from_gbk(text);
    return true;
}

bool Recordset::read(const QString& column, int32_t& value) const {
    return valid() && orv_mysql_read_int(handle_, platform::to_gbk(column).constData(), &value) == 1;
}

// Clearing the handle makes a second call, or the destructor after an explicit free, do nothing.
void Recordset::free() {
    if (valid()) orv_mysql_free(handle_);
    handle_ = 0;
}

}  // namespace shell::db
