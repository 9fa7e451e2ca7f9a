#pragma once
// Tree view: items with a caption, an image index, a numeric value and a has-children flag (a folder
// whose children are loaded when it is expanded). Items are addressed by a 0-based index in tree
// order: each item before its children, collapsed ones included.
//
// Expansion by the user raises item_expanding once the item has opened; a handler may add the item's
// children, or call refuse_expansion() to close it again. Expansion and collapse made through
// set_expanded raise nothing.
#include <QColor>
#include <QTreeWidget>

#include "platform/units/image_list.h"
#include "platform/units/unit.h"

namespace platform {

class TreeView : public QTreeWidget, public Unit {
    Q_OBJECT
public:
    TreeView(const QString& name, QWidget* parent);

    // Adds an item as the last child of parent_index (-1: top level). Returns its index, or -1 for a
    // bad parent index.
    int add_item(int parent_index, const QString& caption, int image, int value, bool has_children);
    // Removes every child of the item; false for a bad index.
    bool delete_children(int index);
    int item_count() const;
    bool has_item(int index) const { return item_at(index) != nullptr; }
    QTreeWidgetItem* item_at(int index) const;
    int index_of(const QTreeWidgetItem* item) const;

    // For a good index (has_item): the item's caption, image index, value, whether it has children
    // (flagged so, or holding any), whether it is expanded, and its parent's index (-1: top level).
    QString item_text(int index) const;
    int item_image(int index) const;
    int item_value(int index) const;
    bool item_has_children(int index) const;
    bool item_expanded(int index) const;
    int item_parent(int index) const;

    // False for a bad index.
    bool set_expanded(int index, bool expanded);
    // -1 when no item is selected.
    int selected_index() const;
    // -1 clears the selection. False for a bad index.
    bool select_index(int index);
    // Called by an item_expanding handler: the item closes again.
    void refuse_expansion() { expansion_refused_ = true; }

    void set_background_colour(const QColor& colour);
    QColor background_colour() const { return background_colour_; }
    void set_image_list(const ImageList& images);
    const ImageList& image_list() const { return images_; }

    QWidget* make_copy(QWidget* parent) const override;

signals:
    void item_expanding(platform::TreeView* source, int index);
    void item_collapsed(platform::TreeView* source, int index);
    // The selection changed; index is the selected item, or -1.
    void item_selected(platform::TreeView* source, int index);
    // Right button released over the tree; index is the item under the pointer, or -1.
    void right_clicked(platform::TreeView* source, int index, QPoint global_position);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void user_expanded(QTreeWidgetItem* item);
    void user_collapsed(QTreeWidgetItem* item);
    void show_icon(QTreeWidgetItem* item) const;

    QColor background_colour_{Qt::white};
    ImageList images_;
    // Set while the tree itself opens or closes an item, so that no notification is raised.
    bool changing_by_program_ = false;
    bool expansion_refused_ = false;
};

}  // namespace platform
