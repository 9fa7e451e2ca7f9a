#pragma once
// What the listing windows share: sortable tables, their count line, buttons with names, and how a
// window is dressed and framed like the Shell's other dialogs.
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTableWidgetItem>

#include <vector>

class QDialog;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace house_listings {

// A read-only table of whole rows, one selectable at a time, sortable by a click on a column's title.
QTableWidget* record_table(const QString& name, const QStringList& headers, QWidget* parent);

// A cell whose text sorts by a number (prices, areas, dates as yyyy-MM-dd sort well as text already).
class NumberItem : public QTableWidgetItem {
public:
    NumberItem(const QString& text, double value);
    bool operator<(const QTableWidgetItem& other) const override;
};

// Fills a table from scratch: rows of cells, the first cell of each row keeps `values[row]` as its
// Qt::UserRole data (the row's id). Sorting stays as the user chose it.
void fill_table(QTableWidget& table, const std::vector<std::vector<QTableWidgetItem*>>& rows, const std::vector<int>& values);
// The Qt::UserRole value of the current row's first cell; 0 when no row is current.
int current_value(const QTableWidget& table);

// "共 N 条".
QString count_text(int count);

QPushButton* named_button(const QString& text, const QString& name, QWidget* parent);

// Room a window manager's frame takes around a window: borders and the title bar.
inline const QSize frame_allowance{16, 48};

// The size a window that would like `wanted` takes on a screen whose free area is `available`: within
// the area, frame included, but never below `least` (its layout's needs).
QSize fitted_size(const QSize& wanted, const QSize& least, const QRect& available);

// The skin's colours and the frame of the program's dialogs (owner, modality, least size); a window
// larger than its screen is made to fit it.
void dress_dialog(QDialog& dialog, QWidget* owner);

// Shows a warning or a notice over the window.
void warn(QWidget* window, const QString& text);
void inform(QWidget* window, const QString& text);

}  // namespace house_listings
