#pragma once
// List view: rows of a caption, an image index, a numeric value and sub-item texts, shown as a report
// (columns with titles), as large icons or as small icons. The three views show the same rows and
// share one selection; large icons come from the large-icon image list, the other two views use the
// small-icon list. The icon views place their items in a grid of equal cells, each with room for its
// icon and a caption of six Chinese characters in the list's font; longer captions are elided.
#include <QColor>
#include <QWidget>

#include "platform/units/image_list.h"
#include "platform/units/unit.h"

class QAbstractItemView;
class QListView;
class QStackedLayout;
class QTreeView;

namespace platform {

class ListModel;

class ListView : public QWidget, public Unit {
    Q_OBJECT
public:
    enum class View { large_icons, small_icons, report };

    ListView(const QString& name, QWidget* parent);

    // Returns the new column's index.
    int add_column(const QString& title, int width);
    void clear_columns();
    int column_count() const;
    // On: the columns ignore their set widths; each is as wide as its title and contents, and the last
    // one also takes the room left in the view. Kept through every change of the rows and of the size.
    void set_columns_fit_contents(bool fit);
    bool columns_fit_contents() const { return columns_fit_contents_; }
    // Width of a column in the report view.
    int column_width(int column) const;

    // Returns the new row's index.
    int add_item(const QString& caption, int image, int value);
    // Column 0 is the caption, sub-items from column 1. False for a bad row or a negative column.
    bool set_item_text(int row, int column, const QString& text);
    bool delete_item(int row);
    void clear();
    int count() const;
    bool has_row(int row) const;
    // For a good row (has_row): its value, image index and texts ("" for a sub-item never set).
    int item_value(int row) const;
    int item_image(int row) const;
    QString item_text(int row, int column) const;

    // -1 when no row is selected.
    int selected_row() const;
    // -1 clears the selection. False for a bad row.
    bool select_row(int row);

    void set_view(View view);
    View view() const { return view_; }
    void set_large_images(const ImageList& images);
    const ImageList& large_images() const { return large_images_; }
    void set_small_images(const ImageList& images);
    const ImageList& small_images() const { return small_images_; }

    // Background of the list area and behind the item texts.
    void set_list_background(const QColor& colour);
    QColor list_background() const { return list_background_; }
    void set_text_background(const QColor& colour);
    QColor text_background() const { return text_background_; }

    // The view in front (report, large-icon or small-icon view).
    QAbstractItemView* current_view() const;

    QWidget* make_copy(QWidget* parent) const override;

signals:
    void double_clicked(platform::ListView* source, int row);
    // Right button released over the list; row is the row under the pointer, or -1.
    void right_clicked(platform::ListView* source, int row, QPoint global_position);
    void selection_changed(platform::ListView* source, int row);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_icons();
    void apply_column_widths();
    void fit_columns();
    void place_icons_in_grid();

    ListModel* model_;
    QStackedLayout* pages_;
    QListView* large_view_;
    QListView* small_view_;
    QTreeView* report_view_;
    View view_ = View::large_icons;
    ImageList large_images_;
    ImageList small_images_;
    QColor list_background_{Qt::white};
    QColor text_background_;
    bool columns_fit_contents_ = false;
};

}  // namespace platform
