#pragma once
// A module window's list of records: a read-only table, one row per record, sortable by any column
// (numbers and dates by their value, not their text), with the count of its rows ("共 N 条") below it
// or wherever the window puts it. A row keeps its record's id, so that opening it finds the record
// again.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <Qt>

#include <functional>
#include <vector>

class QLabel;
class QTableWidget;

namespace module_kit {

struct Cell {
    QString text;
    // What the column sorts by; the text when invalid.
    QVariant sort_key = {};
    // How the text stands in the cell (numbers right-aligned, say); the style's default when empty.
    Qt::Alignment alignment = {};
    // Shown over the cell: the whole of a long text the column may cut.
    QString tip = {};
};

struct Record {
    int id = 0;
    std::vector<Cell> cells;
};

// "共 N 条".
QString count_text(qsizetype count);

// Where the count of rows stands: on its own line below the table, or in the window's own layout
// (beside its buttons, say), which takes count_label().
enum class CountPlace { below_table, window_layout };

class RecordTable : public QWidget {
public:
    // name: the table's object name; the count label is named name + "_条数".
    RecordTable(const QString& name, const QStringList& headers, QWidget* parent,
                CountPlace count_place = CountPlace::below_table);

    // Replaces the rows, keeps the sort column and order, selects the first row.
    void set_records(const std::vector<Record>& records);
    int count() const;
    // The id of the selected row; 0 without one.
    int selected_id() const;
    // Selects the row of the record; false when no row has it.
    bool select_id(int id);
    // The id of the record in row `row` as now sorted.
    int id_at(int row) const;
    // Called with the record's id when a row is double-clicked or Enter pressed on it.
    void on_open(std::function<void(int id)> open);

    QTableWidget* table() const { return table_; }
    QLabel* count_label() const { return count_; }

private:
    QTableWidget* table_;
    QLabel* count_;
    std::function<void(int)> open_;
};

}  // namespace module_kit
