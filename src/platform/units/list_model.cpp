/*
 * Holds rows, columns and icons and tells the attached views about changes. Row inserts and
 * removals are announced singly, while column changes and clearing the rows reset the model, which
 * makes views drop their selection. Texts may be stored for columns that do not exist yet.
 */
#include "platform/units/list_model.h"

namespace platform {

int ListModel::add_row(const QString& caption, int image, int value) {
    const int row = row_count();
    // First and last new row are the same: one row at the end. The begin and end calls must
    // enclose the change, since views update from them.
    beginInsertRows(QModelIndex(), row, row);
    rows_.append(Row{caption, image, value, {}});
    endInsertRows();
    return row;
}

bool ListModel::set_text(int row, int column, const QString& text) {
    if (!has_row(row) || column < 0) return false;
    Row& changed = rows_[row];
    if (column == 0) {
        changed.caption = text;
    } else {
        while (changed.sub_items.size() < column) changed.sub_items.append(QString());
        // Column 0 is the caption, so column 3 is sub-item 2; a shorter list of sub-items has just
        // been filled up with empty texts to reach it.
        changed.sub_items[column - 1] = text;
    }
    // A column that is not shown yet has no valid index to report.
    if (column < columnCount()) emit dataChanged(index(row, column), index(row, column));
    return true;
}

bool ListModel::remove_row(int row) {
    if (!has_row(row)) return false;
    beginRemoveRows(QModelIndex(), row, row);
    rows_.removeAt(row);
    endRemoveRows();
    return true;
}

void ListModel::clear_rows() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

QString ListModel::text(int row, int column) const {
    const Row& shown = rows_[row];
    if (column == 0) return shown.caption;
    return shown.sub_items.value(column - 1);
}

int ListModel::add_column(const QString& title, int width) {
    beginResetModel();
    columns_.append(ListColumn{title, width});
    endResetModel();
    return int(columns_.size()) - 1;
}

// Rows keep their sub-items, which reappear with new columns.
void ListModel::clear_columns() {
    beginResetModel();
    columns_.clear();
    endResetModel();
}

void ListModel::set_icons(const ImageList& images) {
    icons_.clear();
    for (int i = 0; i < images.count(); ++i) icons_.append(QPixmap::fromImage(images.picture(i)));
    // Only column 0 carries icons. Without rows there is no index to name.
    if (!rows_.isEmpty()) emit dataChanged(index(0, 0), index(row_count() - 1, 0), {Qt::DecorationRole});
}

void ListModel::set_text_background(const QColor& colour) {
    text_background_ = colour;
    if (!rows_.isEmpty())
        emit dataChanged(index(0, 0), index(row_count() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

// The rows form a flat table, so a valid parent has no children.
int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : row_count(); }

int ListModel::columnCount(const QModelIndex& parent) const {
    // Without columns the captions still show, in one column.
    return parent.isValid() ? 0 : std::max<int>(1, int(columns_.size()));
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !has_row(index.row())) return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::DecorationRole: {
        const int image = rows_[index.row()].image;
        // An image number without a picture, such as -1, shows no icon.
        if (index.column() != 0 || image < 0 || image >= icons_.size()) return {};
        return icons_[image];
    }
    case Qt::BackgroundRole:
        return text_background_.isValid() ? QVariant(text_background_) : QVariant();
    default:
        return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns_.size())
        return {};
    return columns_[section].title;
}

}  // namespace platform
