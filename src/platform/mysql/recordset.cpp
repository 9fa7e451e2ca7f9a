/*
 * Copies the column names and rows out of a MySQL result in the constructor, which then frees that
 * result. Later calls work on the copies alone: first_row and next_row move current_, and value
 * reads the row it stands on. The char pointers handed out point into these strings, so they last
 * no longer than the recordset.
 */
#include "platform/mysql/recordset.h"

#include <cstring>

namespace platform::mysql {
namespace {

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Column names compare like the server compares them: ASCII letters without regard to case. The two
// bytes of a GBK character are compared as they are, since a trail byte may look like a letter.
bool same_column_name(const std::string& column, const char* name) {
    const size_t length = std::strlen(name);
    if (column.size() != length) return false;
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(column[i]);
        // Lowering trail bytes would make 0x81 0x41 equal to 0x81 0x61, two different characters.
        // The extra ++i steps over the trail byte; a lead byte in last place has no partner and is
        // compared alone below.
        if (c >= 0x81 && i + 1 < length) {
            if (column[i] != name[i] || column[i + 1] != name[i + 1]) return false;
            ++i;
            continue;
        }
        if (ascii_lower(column[i]) != ascii_lower(name[i])) return false;
    }
    return true;
}

}  // namespace

Recordset::Recordset(MYSQL_RES* result) {
    const unsigned int count = mysql_num_fields(result);
    const MYSQL_FIELD* fields = mysql_fetch_fields(result);
    column_names_.reserve(count);
    for (unsigned int i = 0; i < count; ++i) column_names_.emplace_back(fields[i].name, fields[i].name_length);

    rows_.reserve(size_t(mysql_num_rows(result)));
    while (MYSQL_ROW row = mysql_fetch_row(result)) {
        const unsigned long* lengths = mysql_fetch_lengths(result);
        std::vector<std::string>& values = rows_.emplace_back();
        values.reserve(count);
        // The length keeps bytes after an embedded zero in the copy; NULL becomes an empty string
        // and cannot be told from one later.
        for (unsigned int i = 0; i < count; ++i)
            values.emplace_back(row[i] == nullptr ? std::string() : std::string(row[i], lengths[i]));
    }
    mysql_free_result(result);
}

bool Recordset::first_row() {
    current_ = 0;
    return current_ < rows_.size();
}

bool Recordset::next_row() {
    // Stops at rows_.size(): with two rows current_ goes 0, 1, 2 and then stays at 2.
    if (current_ < rows_.size()) ++current_;
    return current_ < rows_.size();
}

const char* Recordset::column_name(int32_t index) const {
    if (index < 0 || index >= column_count()) return nullptr;
    return column_names_[size_t(index)].c_str();
}

int32_t Recordset::column_index(const char* name) const {
    if (name == nullptr) return -1;
    // The exact pass comes first so that, with columns ID and id, asking for "id" gives 1 and not
    // 0.
    for (size_t i = 0; i < column_names_.size(); ++i)
        if (column_names_[i] == name) return int32_t(i);
    for (size_t i = 0; i < column_names_.size(); ++i)
        if (same_column_name(column_names_[i], name)) return int32_t(i);
    return -1;
}

const char* Recordset::value(int32_t index) const {
    if (current_ >= rows_.size() || index < 0 || index >= column_count()) return nullptr;
    return rows_[current_][size_t(index)].c_str();
}

}  // namespace platform::mysql
