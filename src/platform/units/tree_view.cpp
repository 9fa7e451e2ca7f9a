/*
 * Keeps a tree whose items are named by their position in a depth-first walk. No index is stored:
 * item_at and index_of rebuild the walk when called, so an index holds only until items are added
 * or removed before it. Image index, value and has-children flag live in the item's own data, and
 * icons are derived from the image index and the current image list. Qt's expand and collapse
 * signals arrive for user and program changes alike; changing_by_program_ separates the two before
 * a notification goes out.
 */
#include "platform/units/tree_view.h"

#include <QMouseEvent>

namespace platform {
namespace {

enum ItemData { image_data = Qt::UserRole, value_data, has_children_data };

// Pre-order walk: with A holding B and C, followed by D, the indexes are A 0, B 1, C 2, D 3.
void append_in_order(QTreeWidgetItem* item, QList<QTreeWidgetItem*>& items) {
    items.append(item);
    for (int i = 0; i < item->childCount(); ++i) append_in_order(item->child(i), items);
}

// Every item in tree order.
QList<QTreeWidgetItem*> items_in_order(const QTreeWidget& tree) {
    QList<QTreeWidgetItem*> items;
    // The invisible root only holds the top-level items and is not listed itself, so index 0 is
    // the first top-level item.
    const QTreeWidgetItem* root = tree.invisibleRootItem();
    for (int i = 0; i < root->childCount(); ++i) append_in_order(root->child(i), items);
    return items;
}

}  // namespace

TreeView::TreeView(const QString& name, QWidget* parent) : QTreeWidget(parent) {
    register_unit(this, name);
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTreeWidget::itemExpanded, this, &TreeView::user_expanded);
    connect(this, &QTreeWidget::itemCollapsed, this, &TreeView::user_collapsed);
    // No program flag is tested here, so a change made through select_index is reported as well.
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { emit item_selected(this, selected_index()); });
    set_background_colour(background_colour_);
}

// Insertion shifts later items: with A 0 and B 1, adding a child to A returns 1 and B becomes 2.
int TreeView::add_item(int parent_index, const QString& caption, int image, int value, bool has_children) {
    QTreeWidgetItem* parent = nullptr;
    if (parent_index != -1) {
        parent = item_at(parent_index);
        if (parent == nullptr) return -1;
    }
    auto* item = new QTreeWidgetItem(QStringList{caption});
    item->setData(0, image_data, image);
    item->setData(0, value_data, value);
    item->setData(0, has_children_data, has_children);
    // ShowIndicator draws the expander on a childless item too, so the user can open a folder
    // whose children are still to be loaded.
    item->setChildIndicatorPolicy(has_children ? QTreeWidgetItem::ShowIndicator
                                               : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    // Reads the image index back from the item, so it must follow the setData calls.
    show_icon(item);
    if (parent != nullptr)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    return index_of(item);
}

bool TreeView::delete_children(int index) {
    QTreeWidgetItem* item = item_at(index);
    if (item == nullptr) return false;
    // takeChildren hands ownership to the caller, and deleting a child deletes its own
    // descendants. The has-children flag stays as it was, so a folder can be filled again.
    qDeleteAll(item->takeChildren());
    return true;
}

int TreeView::item_count() const { return int(items_in_order(*this).size()); }

// value() gives nullptr for an index out of range, negative ones included; has_item and the
// bad-index results rest on this.
QTreeWidgetItem* TreeView::item_at(int index) const { return items_in_order(*this).value(index); }

// A null item matches nothing and gives -1, which is how a top-level item's parent and a click on
// empty space are reported.
int TreeView::index_of(const QTreeWidgetItem* item) const {
    const QList<QTreeWidgetItem*> items = items_in_order(*this);
    for (int i = 0; i < items.size(); ++i)
        if (items[i] == item) return i;
    return -1;
}

QString TreeView::item_text(int index) const { return item_at(index)->text(0); }

int TreeView::item_image(int index) const { return item_at(index)->data(0, image_data).toInt(); }

int TreeView::item_value(int index) const { return item_at(index)->data(0, value_data).toInt(); }

bool TreeView::item_has_children(int index) const {
    const QTreeWidgetItem* item = item_at(index);
    return item->data(0, has_children_data).toBool() || item->childCount() > 0;
}

bool TreeView::item_expanded(int index) const { return item_at(index)->isExpanded(); }

int TreeView::item_parent(int index) const { return index_of(item_at(index)->parent()); }

bool TreeView::set_expanded(int index, bool expanded) {
    QTreeWidgetItem* item = item_at(index);
    if (item == nullptr) return false;
    // setExpanded emits Qt's signal before it returns, so the flag has to enclose the call.
    changing_by_program_ = true;
    item->setExpanded(expanded);
    changing_by_program_ = false;
    return true;
}

int TreeView::selected_index() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : index_of(selected.first());
}

bool TreeView::select_index(int index) {
    if (index == -1) {
        clearSelection();
        return true;
    }
    QTreeWidgetItem* item = item_at(index);
    if (item == nullptr) return false;
    // In single-selection mode making an item current also selects it.
    setCurrentItem(item);
    return true;
}

// The refusal is read as soon as the emit returns, so a handler must run directly, not through a
// queued connection. The flag belongs to this unit: a handler connected to a template must call
// refuse_expansion on the source it receives, which may be a copy.
void TreeView::user_expanded(QTreeWidgetItem* item) {
    if (changing_by_program_) return;
    expansion_refused_ = false;
    emit item_expanding(this, index_of(item));
    if (!expansion_refused_) return;
    expansion_refused_ = false;
    // Keeps the closing of a refused item from being raised as item_collapsed.
    changing_by_program_ = true;
    item->setExpanded(false);
    changing_by_program_ = false;
}

void TreeView::user_collapsed(QTreeWidgetItem* item) {
    if (changing_by_program_) return;
    emit item_collapsed(this, index_of(item));
}

void TreeView::set_background_colour(const QColor& colour) {
    background_colour_ = colour;
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colour);
    setPalette(colours);
}

void TreeView::show_icon(QTreeWidgetItem* item) const {
    const QImage picture = images_.picture(item->data(0, image_data).toInt());
    item->setIcon(0, picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
}

void TreeView::set_image_list(const ImageList& images) {
    images_ = images;
    setIconSize(images.picture_size());
    // Items store only an image index, so existing icons are looked up again; the list may be set
    // before or after the items are added.
    for (QTreeWidgetItem* item : items_in_order(*this)) show_icon(item);
}

void TreeView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // Mouse events of an item view carry viewport coordinates, which itemAt expects; hence the
        // mapping through viewport() and not through the tree.
        const QPoint position = event->position().toPoint();
        emit right_clicked(this, index_of(itemAt(position)), viewport()->mapToGlobal(position));
    }
    QTreeWidget::mouseReleaseEvent(event);
}

QWidget* TreeView::make_copy(QWidget* parent) const {
    auto* copy = new TreeView(objectName(), parent);
    copy->set_background_colour(background_colour_);
    copy->set_image_list(images_);
    return copy;
}

}  // namespace platform
