#pragma once
// The rows and columns of a list view, shared by its three views. Column 0 is the caption, sub-item
// texts follow from column 1; the icons come from the image list the view in front uses.
#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QStringList>

#include "platform/units/image_list.h"

namespace platform {

struct ListColumn {
    QString title;
    int width = 0;
};

class ListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int add_row(const QString& caption, int image, int value);
    // Column 0 replaces the caption. False for a bad row or a negative column.
    bool set_text(int row, int column, const QString& text);
    bool remove_row(int row);
    void clear_rows();
    int row_count() const { return int(rows_.size()); }
    bool has_row(int row) const { return row >= 0 && row < row_count(); }
    // For a good row: its texts (beyond the set sub-items: ""), image index and value.
    QString text(int row, int column) const;
    int image(int row) const { return rows_[row].image; }
    int value(int row) const { return rows_[row].value; }

    int add_column(const QString& title, int width);
    void clear_columns();
    const QList<ListColumn>& columns() const { return columns_; }

    void set_icons(const ImageList& images);
    void set_text_background(const QColor& colour);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        QString caption;
        int image = -1;
        int value = 0;
        QStringList sub_items;
    };

    QList<Row> rows_;
    QList<ListColumn> columns_;
    QList<QPixmap> icons_;
    QColor text_background_;
};

}  // namespace platform
