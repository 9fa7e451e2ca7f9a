#pragma once
// The rows of one statement's result with a current row. The rows are copied out of the client
// library's result, so a recordset stays valid after its connection is closed or reconnected.
#include <mysql.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform::mysql {

class Recordset {
public:
    // Copies the stored result, frees it, and positions on the first row.
    explicit Recordset(MYSQL_RES* result);

    bool first_row();
    bool next_row();
    int64_t row_count() const { return int64_t(rows_.size()); }
    int32_t column_count() const { return int32_t(column_names_.size()); }
    // GBK name of a column, nullptr when the index is out of range.
    const char* column_name(int32_t index) const;
    // Index of the column with this name, -1 when there is none.
    int32_t column_index(const char* name) const;
    // The value at a column of the current row ("" for NULL), nullptr when there is no current row
    // or the index is out of range.
    const char* value(int32_t index) const;

private:
    std::vector<std::string> column_names_;
    std::vector<std::vector<std::string>> rows_;
    size_t current_ = 0;  // == rows_.size() when there is no current row
};

}  // namespace platform::mysql
