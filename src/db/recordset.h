#pragma once
// A recordset handle of the MySQL facility owned by the caller: freed when the object goes away, so
// every path that obtained a handle > 0 frees it.
#include <QString>

#include <cstdint>

namespace shell::db {

class Recordset {
public:
    // Takes ownership of a handle returned by the multi-row query or take-result; 0 or less owns nothing.
    explicit Recordset(int32_t handle) : handle_(handle) {}
    ~Recordset() { free(); }
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    bool valid() const { return handle_ > 0; }
    int32_t handle() const { return handle_; }
    // Number of rows; only the low 32 bits bound a counted walk.
    int64_t row_count() const;
    // Moves to the first row; true when positioned on one.
    bool first_row() const;
    void next_row() const;
    // Reads a column of the current row; false when it is missing or there is no current row.
    bool read(const QString& column, QString& value) const;
    bool read(const QString& column, int32_t& value) const;
    void free();

private:
    int32_t handle_;
};

}  // namespace shell::db
