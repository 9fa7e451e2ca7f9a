#pragma once
// Reads the rows of one statement's result on a connection of the MySQL facility. The reader owns its
// recordset handle and frees it when it goes away, so every path that obtained one frees it. The
// current row is kept by the facility with the recordset, so moving does not change the reader itself.
// Column names and texts are GBK on the connection and QString here, except where bytes are asked for.
#include <QByteArray>
#include <QString>

#include <cstdint>

namespace platform::mysql {

class RowReader {
public:
    // Takes ownership of a recordset handle (from take-result or the multi-row query); 0 or less owns
    // nothing.
    explicit RowReader(int32_t recordset);
    // Runs the statement on the connection and takes its rows; owns nothing when the statement fails
    // or returns no result set.
    RowReader(int32_t connection, const QString& sql);
    ~RowReader() { free(); }
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    bool valid() const { return handle_ > 0; }
    int32_t handle() const { return handle_; }
    int64_t row_count() const;
    // True while positioned on a row; a new reader stands on the first row when there is one.
    bool on_row() const;
    // Moves to the first row; true when positioned on one.
    bool first_row() const;
    // Moves to the next row; true when positioned on one, false past the end.
    bool next_row() const;
    // Walks the rows: the first call stands on the first row, each further call moves to the next one.
    // True while on a row.
    bool next();

    // Reads a column of the current row: false when there is no such column or no current row. A NULL
    // value reads as "" or 0; numbers are the text's leading whole number.
    bool read(const QString& column, QString& value) const;
    bool read(const QString& column, int32_t& value) const;
    bool read(const QString& column, int64_t& value) const;
    // The GBK column name and value as they are.
    bool read(const char* gbk_column, QByteArray& value) const;
    // A column of the current row, "" or 0 when it cannot be read.
    QString text(const QString& column) const;
    int32_t number(const QString& column) const;

    // Frees the recordset now; the reader then owns nothing.
    void free();

private:
    int32_t handle_ = 0;
    bool walking_ = false;
};

}  // namespace platform::mysql
