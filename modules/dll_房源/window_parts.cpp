#include "window_parts.h"

#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include <algorithm>

#include "common/skin_plugin.h"
#include "platform/window/dialog_frame.h"
#include "platform/window/message_box.h"

namespace house_listings {
namespace {

constexpr int column_padding = 12;
constexpr int widest_column = 320;

}  // namespace

QTableWidget* record_table(const QString& name, const QStringList& headers, QWidget* parent) {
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
    // Rows keep the statement's order until the user sorts by a column.
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->setSortingEnabled(true);
    return table;
}

NumberItem::NumberItem(const QString& text, double value) : QTableWidgetItem(text) {
    setData(Qt::UserRole + 1, value);
    setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

bool NumberItem::operator<(const QTableWidgetItem& other) const {
    const QVariant theirs = other.data(Qt::UserRole + 1);
    if (!theirs.isValid()) return QTableWidgetItem::operator<(other);
    return data(Qt::UserRole + 1).toDouble() < theirs.toDouble();
}

void fill_table(QTableWidget& table, const std::vector<std::vector<QTableWidgetItem*>>& rows, const std::vector<int>& values) {
    const bool sorting = table.isSortingEnabled();
    table.setSortingEnabled(false);
    table.clearContents();
    table.setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row)
        for (int column = 0; column < int(rows[row].size()); ++column) {
            QTableWidgetItem* item = rows[row][column];
            if (column == 0) item->setData(Qt::UserRole, values[row]);
            table.setItem(row, column, item);
        }
    if (!rows.empty()) {
        // As wide as the texts with room around them, up to a limit; the last column takes what is left.
        table.resizeColumnsToContents();
        for (int column = 0; column + 1 < table.columnCount(); ++column)
            table.setColumnWidth(column, std::min(table.columnWidth(column) + column_padding, widest_column));
    }
    table.setSortingEnabled(sorting);
    if (!rows.empty()) table.selectRow(0);
}

int current_value(const QTableWidget& table) {
    const int row = table.currentRow();
    if (row < 0 || table.item(row, 0) == nullptr) return 0;
    return table.item(row, 0)->data(Qt::UserRole).toInt();
}

QString count_text(int count) { return QStringLiteral("共 %1 条").arg(count); }

QPushButton* named_button(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QSize fitted_size(const QSize& wanted, const QSize& least, const QRect& available) {
    const QSize room = available.size() - frame_allowance;
    return wanted.boundedTo(room).expandedTo(least);
}

void dress_dialog(QDialog& dialog, QWidget* owner) {
    apply_skin_colours(&dialog);
    platform::frame_dialog(dialog, owner);
    const QWidget* placed = dialog.parentWidget() != nullptr ? dialog.parentWidget() : &dialog;
    if (const QScreen* screen = placed->screen())
        dialog.resize(fitted_size(dialog.size(), dialog.minimumSize(), screen->availableGeometry()));
}

void warn(QWidget* window, const QString& text) {
    platform::message_box(window, text, window->windowTitle(), platform::MessageIcon::warning,
                          platform::MessageButtons::ok);
}

void inform(QWidget* window, const QString& text) {
    platform::message_box(window, text, window->windowTitle(), platform::MessageIcon::information,
                          platform::MessageButtons::ok);
}

}  // namespace house_listings
