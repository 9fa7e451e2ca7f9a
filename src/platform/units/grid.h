#pragma once
// Grid: rows × columns of cell texts without headers, not editable by the user, one current cell.
#include <QColor>
#include <QTableWidget>

#include "platform/units/unit.h"

namespace platform {

class Grid : public QTableWidget, public Unit {
    Q_OBJECT
public:
    Grid(const QString& name, QWidget* parent);

    void set_size(int rows, int columns);
    // False outside the grid.
    bool set_cell_text(int row, int column, const QString& text);
    // "" outside the grid and for cells never set.
    QString cell_text(int row, int column) const;
    bool set_cell_text_colour(int row, int column, const QColor& colour);
    // An invalid colour takes the cell's background away (the grid's own shows).
    bool set_cell_background(int row, int column, const QColor& colour);
    bool set_cell_bold(int row, int column, bool bold);
    // Empties a cell of its text and its formatting. False outside the grid.
    bool clear_cell(int row, int column);
    // Alignment of every cell's text, now and of cells set later.
    void set_alignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return alignment_; }
    // False outside the grid.
    bool select_cell(int row, int column);
    // No cell is current or selected afterwards.
    void clear_current_cell();

    QWidget* make_copy(QWidget* parent) const override;

signals:
    void current_cell_changed(platform::Grid* source, int row, int column);
    void cell_clicked(platform::Grid* source, int row, int column);
    void cell_double_clicked(platform::Grid* source, int row, int column);

private:
    QTableWidgetItem* cell(int row, int column);

    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

}  // namespace platform
