/*
 * Shows records as table rows, keeps the record's id inside the cells and reports the id of a row
 * that is opened. set_records replaces all rows while keeping the sort column the user chose.
 * Sorting moves whole rows, so selection and opening go by the id stored in the row, not by its
 * position in the records. Double-click and Enter both end in the handler given to on_open, and do
 * nothing while there is none.
 */
#include "module_kit/record_table.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "lists_common/column_widths.h"

namespace module_kit {
namespace {

constexpr int id_role = Qt::UserRole + 1;
// Separate from the id, so that a cell can sort by a value other than its text.
constexpr int key_role = Qt::UserRole + 2;
// The most a column takes when fitted to its texts (with room around them); the last one stretches
// over what is left.
constexpr int widest_column = 260;

// A table cell that sorts by its key if it has one. The key is stored only when valid, which is
// how the comparison recognises cells without it.
class SortableItem : public QTableWidgetItem {
public:
    explicit SortableItem(const Cell& cell) : QTableWidgetItem(cell.text) {
        if (cell.sort_key.isValid()) setData(key_role, cell.sort_key);
        if (cell.alignment != Qt::Alignment()) setTextAlignment(cell.alignment);
        if (!cell.tip.isEmpty()) setToolTip(cell.tip);
    }

    // Keys are compared only when both cells have one; a mixed pair falls back to the locale's
    // text order. Keys that cannot be ordered count as not less.
    bool operator<(const QTableWidgetItem& other) const override {
        const QVariant mine = data(key_role);
        const QVariant theirs = other.data(key_role);
        if (mine.isValid() && theirs.isValid()) return QVariant::compare(mine, theirs) == QPartialOrdering::Less;
        return text().localeAwareCompare(other.text()) < 0;
    }
};

// Opens the current row on Enter, as a double-click does.
class Table : public QTableWidget {
public:
    Table(int columns, QWidget* parent, std::function<void()> open)
        : QTableWidget(0, columns, parent), open_(std::move(open)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Returning without the base class leaves the event accepted, so Enter opens the row and
        // does not also press the dialog's default button. With no current row the key takes its
        // usual way.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
            open_();
            return;
        }
        QTableWidget::keyPressEvent(event);
    }

private:
    std::function<void()> open_;
};

}  // namespace

QString count_text(qsizetype count) { return QStringLiteral("共 %1 条").arg(count); }

// The callback given to the table looks at open_ only when Enter is pressed, so the handler may be
// set any time after construction.
RecordTable::RecordTable(const QString& name, const QStringList& headers, QWidget* parent, CountPlace count_place)
    : QWidget(parent),
      table_(new Table(int(headers.size()), this,
                       [this] {
                           if (open_ && selected_id() > 0) open_(selected_id());
                       })),
      count_(new QLabel(count_text(0), this)) {
    table_->setObjectName(name);
    count_->setObjectName(name + QStringLiteral("_条数"));
    table_->setHorizontalHeaderLabels(headers);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows keep the statement's order until a column is chosen.
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Switching sorting on sorts at once by the indicated column, so the indicator has to be
    // cleared before this line.
    table_->setSortingEnabled(true);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setSortIndicatorShown(true);
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (open_ && id_at(row) > 0) open_(id_at(row));
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_, 1);
    // In the other case the label is still a child of this widget but in no layout; the window has
    // to place it itself.
    if (count_place == CountPlace::below_table) layout->addWidget(count_);
}

// Replaces all rows, restores the chosen sorting and selects the top row. An empty vector leaves
// no row, a count of 0 and no selection.
void RecordTable::set_records(const std::vector<Record>& records) {
    const int sort_column = table_->horizontalHeader()->sortIndicatorSection();
    const Qt::SortOrder order = table_->horizontalHeader()->sortIndicatorOrder();
    // With sorting on, setItem could move a row as soon as its sort column is filled, and the
    // remaining cells would land in another row.
    table_->setSortingEnabled(false);
    table_->clearContents();
    table_->setRowCount(int(records.size()));
    for (int row = 0; row < int(records.size()); ++row) {
        const Record& record = records[std::size_t(row)];
        // A record with fewer cells than columns leaves the rest blank; surplus cells are ignored.
        for (int column = 0; column < table_->columnCount() && column < int(record.cells.size()); ++column) {
            auto* item = new SortableItem(record.cells[std::size_t(column)]);
            // The id goes into every cell, but id_at reads it from column 0, so a record needs at
            // least one cell to be opened.
            item->setData(id_role, record.id);
            table_->setItem(row, column, item);
        }
    }
    table_->resizeColumnsToContents();
    // The last column is left out because it stretches. A column fitted to 400 pixels is cut to
    // 260, while a narrow one gets the padding on top of its fitted width.
    for (int column = 0; column + 1 < table_->columnCount(); ++column)
        table_->setColumnWidth(column,
                               std::min(table_->columnWidth(column) + lists_common::cell_padding, widest_column));
    table_->setSortingEnabled(true);
    // Section -1 means no column was chosen, and the records keep the order they came in.
    if (sort_column >= 0 && sort_column < table_->columnCount()) table_->sortItems(sort_column, order);
    count_->setText(count_text(records.size()));
    // Done after sorting, so the row selected is the one shown on top.
    if (!records.empty()) table_->selectRow(0);
}

int RecordTable::count() const { return table_->rowCount(); }

int RecordTable::selected_id() const { return id_at(table_->currentRow()); }

// Selects the first row with this id; if there is none, the selection stays as it was.
bool RecordTable::select_id(int id) {
    for (int row = 0; row < table_->rowCount(); ++row)
        if (id_at(row) == id) {
            table_->selectRow(row);
            return true;
        }
    return false;
}

// Gives 0 for a negative row, which is what currentRow returns without a selection, and for a row
// without a first cell. Callers treat 0 as nothing to open, so record ids must be positive.
int RecordTable::id_at(int row) const {
    const QTableWidgetItem* item = row >= 0 ? table_->item(row, 0) : nullptr;
    return item != nullptr ? item->data(id_role).toInt() : 0;
}

// Replaces an earlier handler; an empty function switches opening off.
void RecordTable::on_open(std::function<void(int id)> open) { open_ = std::move(open); }

}  // namespace module_kit
