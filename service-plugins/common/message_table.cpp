/*
 * Builds and drives the list widget shared by the message windows. message_table sets up an empty
 * table, fill_message_table replaces its rows, and the two selection functions translate between a
 * row and a message id. The id is stored in the items themselves, so it travels with its row when
 * the user re-sorts.
 */
#include "message_table.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace {
constexpr int id_role = Qt::UserRole;
// Columns fit their texts up to this width; longer texts are cut and shown whole in the tooltip.
constexpr int widest_column = 260;
}  // namespace

QTableWidget* message_table(const QString& name, const QStringList& headers, int time_column, QWidget* parent) {
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setStretchLastSection(true);
    // Set before sorting is switched on, because setSortingEnabled(true) sorts at once by whatever
    // column the indicator names.
    table->horizontalHeader()->setSortIndicator(time_column, Qt::DescendingOrder);
    table->setSortingEnabled(true);
    return table;
}

void fill_message_table(QTableWidget& table, const QList<MessageRow>& rows) {
    // Sorting stays as the user chose it; rows are placed unsorted and sorted once at the end.
    table.setSortingEnabled(false);
    // Drops the old items but keeps the headers and the sort indicator.
    table.clearContents();
    table.setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const MessageRow& message = rows.at(row);
        for (int column = 0; column < message.texts.size(); ++column) {
            auto* item = new QTableWidgetItem(message.texts.at(column));
            // Each cell carries the id, so any item of a row can answer for it.
            item->setData(id_role, message.id);
            QFont font = item->font();
            font.setBold(message.unread);
            item->setFont(font);
            item->setToolTip(message.texts.at(column));
            table.setItem(row, column, item);
        }
    }
    table.resizeColumnsToContents();
    for (int column = 0; column < table.columnCount(); ++column)
        table.setColumnWidth(column, std::min(table.columnWidth(column), widest_column));
    // Sorts the finished rows by the indicator's column; were it on during the loop, setItem could
    // move a row before its other cells were placed.
    table.setSortingEnabled(true);
}

int selected_message(const QTableWidget& table) {
    const QList<QTableWidgetItem*> items = table.selectedItems();
    // Ids are expected to be non-zero, since 0 doubles as "no selection".
    return items.isEmpty() ? 0 : items.first()->data(id_role).toInt();
}

void select_message(QTableWidget& table, int id) {
    for (int row = 0; row < table.rowCount(); ++row) {
        // Column 0 is enough to find the id; a row without texts has no item there.
        const QTableWidgetItem* item = table.item(row, 0);
        if (item != nullptr && item->data(id_role).toInt() == id) {
            table.selectRow(row);
            return;
        }
    }
}

QString message_count_text(int count, int unread, const QString& unit) {
    const QString total = QStringLiteral("共 %1 %2").arg(count).arg(unit);
    // With count 12, unread 3 and unit 条 this gives "共 12 条，未读 3 条"; with unread 0 only the first
    // half.
    return unread > 0 ? total + QStringLiteral("，未读 %1 %2").arg(unread).arg(unit) : total;
}
