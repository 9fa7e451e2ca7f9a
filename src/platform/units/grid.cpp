/*
 * A table whose cells get an item only when something is first written to them. The setters go
 * through cell(), which makes that item with the grid's alignment, while reading a text or
 * realigning touches just the items that exist. The table's own signals are passed on with the
 * grid as source, so one handler can serve several grids.
 */
#include "platform/units/grid.h"

#include <QHeaderView>

namespace platform {

Grid::Grid(const QString& name, QWidget* parent) : QTableWidget(parent) {
    register_unit(this, name);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The cells share the grid's area: every row and column is shown without scrolling.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // When no cell is current any more, row and column arrive here as -1.
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { emit current_cell_changed(this, row, column); });
    connect(this, &QTableWidget::cellClicked, this,
            [this](int row, int column) { emit cell_clicked(this, row, column); });
    connect(this, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int column) { emit cell_double_clicked(this, row, column); });
}

// Shrinking deletes the items outside the new size; growing adds cells without items.
void Grid::set_size(int rows, int columns) {
    setRowCount(rows);
    setColumnCount(columns);
}

// nullptr outside the grid, which the setters turn into false. setItem hands the new item to the
// table, which then owns it.
QTableWidgetItem* Grid::cell(int row, int column) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    QTableWidgetItem* existing = item(row, column);
    if (existing != nullptr) return existing;
    auto* made = new QTableWidgetItem;
    made->setTextAlignment(alignment_);
    setItem(row, column, made);
    return made;
}

bool Grid::set_cell_text(int row, int column, const QString& text) {
    QTableWidgetItem* target = cell(row, column);
    if (target == nullptr) return false;
    target->setText(text);
    return true;
}

QString Grid::cell_text(int row, int column) const {
    const QTableWidgetItem* target = item(row, column);
    return target != nullptr ? target->text() : QString();
}

bool Grid::set_cell_text_colour(int row, int column, const QColor& colour) {
    QTableWidgetItem* target = cell(row, column);
    if (target == nullptr) return false;
    target->setForeground(colour);
    return true;
}

bool Grid::set_cell_background(int row, int column, const QColor& colour) {
    QTableWidgetItem* target = cell(row, column);
    if (target == nullptr) return false;
    // An empty QVariant removes the role, whereas a brush made from an invalid colour would still
    // be a set background.
    target->setData(Qt::BackgroundRole, colour.isValid() ? QVariant(QBrush(colour)) : QVariant());
    return true;
}

bool Grid::set_cell_bold(int row, int column, bool bold) {
    QTableWidgetItem* target = cell(row, column);
    if (target == nullptr) return false;
    // Starting from the cell's present font keeps its other attributes.
    QFont font = target->font();
    font.setBold(bold);
    target->setFont(font);
    return true;
}

bool Grid::clear_cell(int row, int column) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return false;
    // takeItem gives up ownership, so the item is deleted here; for a cell without one it returns
    // null and delete does nothing.
    delete takeItem(row, column);
    return true;
}

void Grid::set_alignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column)
            if (QTableWidgetItem* target = item(row, column)) target->setTextAlignment(alignment);
}

bool Grid::select_cell(int row, int column) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return false;
    setCurrentCell(row, column);
    return true;
}

void Grid::clear_current_cell() {
    setCurrentCell(-1, -1);
    clearSelection();
}

// Takes over size and alignment; texts, cell formatting and the current cell stay behind.
QWidget* Grid::make_copy(QWidget* parent) const {
    auto* copy = new Grid(objectName(), parent);
    copy->set_size(rowCount(), columnCount());
    copy->set_alignment(alignment_);
    return copy;
}

}  // namespace platform
