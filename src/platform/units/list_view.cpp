/*
 * Shows one model through three stacked views that share a selection model, so the row selected in
 * one is selected in the others. Item and column calls go to the model, whose signals refresh the
 * views and, in the report view, the column widths. Picture sizes and the font decide the grid
 * cells of the two icon views, and set_view decides which page and which image list are in use.
 * Right clicks and resizes are picked up by an event filter on the viewports.
 */
#include "platform/units/list_view.h"

#include <QHeaderView>
#include <QListView>
#include <QMouseEvent>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <algorithm>

#include "platform/units/list_model.h"

namespace platform {
namespace {

// Room around a caption inside its grid cell: the item's text margins and the gap to the next cell.
constexpr int cell_padding = 12;
// Captions of up to this many Chinese characters show whole in an icon view.
constexpr int caption_characters = 6;

// Keeps each item of an icon view inside its grid cell, so that a longer caption is elided rather than
// drawn over the next cell.
class GridCellDelegate : public QStyledItemDelegate {
public:
    explicit GridCellDelegate(QListView* view) : QStyledItemDelegate(view), view_(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize hint = QStyledItemDelegate::sizeHint(option, index);
        const QSize cell = view_->gridSize();
        return cell.isValid() ? hint.boundedTo(cell) : hint;
    }

private:
    QListView* view_;
};

// The grid cell of an icon view for pictures of `icon` size and captions up to `caption_width` pixels
// on lines `line_height` high: large icons carry the caption below the picture, small icons beside it.
QSize icon_cell_size(ListView::View view, QSize icon, int caption_width, int line_height) {
    // Pictures of 32 × 32, captions of 72 and lines of 16 pixels give cells of 84 × 60: the wider
    // of picture and caption plus 12, and both heights plus 12.
    if (view == ListView::View::large_icons)
        return {std::max(icon.width(), caption_width) + cell_padding, icon.height() + line_height + cell_padding};
    // Pictures of 16 × 16 with the same text give 16 + 72 + 24 = 112 wide and 16 + 6 = 22 high.
    return {icon.width() + caption_width + 2 * cell_padding, std::max(icon.height(), line_height) + cell_padding / 2};
}

}  // namespace

ListView::ListView(const QString& name, QWidget* parent)
    : QWidget(parent),
      model_(new ListModel(this)),
      pages_(new QStackedLayout(this)),
      large_view_(new QListView),
      small_view_(new QListView),
      report_view_(new QTreeView) {
    register_unit(this, name);

    large_view_->setViewMode(QListView::IconMode);
    large_view_->setMovement(QListView::Static);
    large_view_->setResizeMode(QListView::Adjust);
    small_view_->setViewMode(QListView::ListMode);
    small_view_->setFlow(QListView::LeftToRight);
    small_view_->setWrapping(true);
    small_view_->setResizeMode(QListView::Adjust);
    report_view_->setRootIsDecorated(false);
    report_view_->setItemsExpandable(false);
    report_view_->setUniformRowHeights(true);

    QItemSelectionModel* selection = nullptr;
    for (QAbstractItemView* shown :
         {static_cast<QAbstractItemView*>(large_view_), static_cast<QAbstractItemView*>(small_view_),
          static_cast<QAbstractItemView*>(report_view_)}) {
        shown->setModel(model_);
        // setModel gives each view a selection model of its own; the first one's is then put into
        // the others.
        if (selection == nullptr)
            selection = shown->selectionModel();
        else
            shown->setSelectionModel(selection);
        shown->setSelectionMode(QAbstractItemView::SingleSelection);
        shown->setSelectionBehavior(QAbstractItemView::SelectRows);
        shown->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Mouse events of a scrolling view arrive at its viewport, not at the view itself.
        shown->viewport()->installEventFilter(this);
        connect(shown, &QAbstractItemView::doubleClicked, this,
                [this](const QModelIndex& index) { emit double_clicked(this, index.row()); });
        pages_->addWidget(shown);
    }
    connect(selection, &QItemSelectionModel::selectionChanged, this,
            [this] { emit selection_changed(this, selected_row()); });
    // Connected after setModel, so the header has already rebuilt its sections when the widths are
    // applied.
    connect(model_, &QAbstractItemModel::modelReset, this, &ListView::apply_column_widths);
    for (const auto rows_changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model_, rows_changed, this, [this] {
            if (columns_fit_contents_) fit_columns();
        });
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] {
        if (columns_fit_contents_) fit_columns();
    });
    for (QListView* icons : {large_view_, small_view_}) {
        icons->setItemDelegate(new GridCellDelegate(icons));
        icons->setWordWrap(false);
        icons->setTextElideMode(Qt::ElideRight);
    }
    place_icons_in_grid();
    set_list_background(list_background_);
    set_view(View::large_icons);
}

int ListView::add_column(const QString& title, int width) { return model_->add_column(title, width); }

void ListView::clear_columns() { model_->clear_columns(); }

int ListView::column_count() const { return int(model_->columns().size()); }

void ListView::set_columns_fit_contents(bool fit) {
    columns_fit_contents_ = fit;
    // fit_columns widens the last column itself; otherwise the header stretches it.
    report_view_->header()->setStretchLastSection(!fit);
    apply_column_widths();
}

int ListView::column_width(int column) const { return report_view_->header()->sectionSize(column); }

// Sizes each column to its contents and gives the last one the space left. In a viewport of 300
// pixels with columns needing 80, 60 and 50, the last gets max(50, 300 - 140) = 160. When they
// need more than the viewport has, the last keeps its own width.
void ListView::fit_columns() {
    QHeaderView* header = report_view_->header();
    const int count = model_->columnCount();
    int used = 0;
    for (int column = 0; column < count; ++column) {
        // The wider of the title and the texts.
        report_view_->resizeColumnToContents(column);
        if (column == count - 1)
            header->resizeSection(column,
                                  std::max(header->sectionSize(column), report_view_->viewport()->width() - used));
        used += header->sectionSize(column);
    }
}

void ListView::place_icons_in_grid() {
    const QFontMetrics metrics = fontMetrics();
    // The sample is one character repeated, so at 12 pixels each the caption width is 72.
    const int caption = metrics.horizontalAdvance(QString(caption_characters, QChar(0x4E2D)));
    large_view_->setGridSize(
        icon_cell_size(View::large_icons, large_images_.picture_size(), caption, metrics.height()));
    small_view_->setGridSize(
        icon_cell_size(View::small_icons, small_images_.picture_size(), caption, metrics.height()));
}

// Runs after every model reset, so adding a column or clearing the rows also replaces widths
// dragged by the user. While columns fit their contents the stored widths are kept but unused, and
// are applied again when fitting is switched off.
void ListView::apply_column_widths() {
    if (columns_fit_contents_) {
        fit_columns();
        return;
    }
    const QList<ListColumn>& columns = model_->columns();
    for (int i = 0; i < columns.size(); ++i) report_view_->header()->resizeSection(i, columns[i].width);
}

int ListView::add_item(const QString& caption, int image, int value) { return model_->add_row(caption, image, value); }

bool ListView::set_item_text(int row, int column, const QString& text) { return model_->set_text(row, column, text); }

bool ListView::delete_item(int row) { return model_->remove_row(row); }

void ListView::clear() { model_->clear_rows(); }

int ListView::count() const { return model_->row_count(); }

bool ListView::has_row(int row) const { return model_->has_row(row); }

// Neither this nor the model checks the row: call has_row first, as for item_image and item_text.
int ListView::item_value(int row) const { return model_->value(row); }

int ListView::item_image(int row) const { return model_->image(row); }

QString ListView::item_text(int row, int column) const { return model_->text(row, column); }

int ListView::selected_row() const {
    // Any of the three views would do here, as their selection model is the same.
    const QModelIndexList rows = report_view_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

bool ListView::select_row(int row) {
    QItemSelectionModel* selection = report_view_->selectionModel();
    // Only the selection goes; the current index is left as it was.
    if (row == -1) {
        selection->clearSelection();
        return true;
    }
    if (!model_->has_row(row)) return false;
    // Sets the current index too, so keyboard movement continues from this row.
    selection->setCurrentIndex(model_->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

QAbstractItemView* ListView::current_view() const { return static_cast<QAbstractItemView*>(pages_->currentWidget()); }

void ListView::set_view(View view) {
    view_ = view;
    switch (view) {
    case View::large_icons:
        pages_->setCurrentWidget(large_view_);
        break;
    case View::small_icons:
        pages_->setCurrentWidget(small_view_);
        break;
    case View::report:
        pages_->setCurrentWidget(report_view_);
        break;
    }
    // Comes after the page change, because it sets the icon size on the view in front.
    show_icons();
}

void ListView::show_icons() {
    // The report view uses the small pictures as well. The model holds one set of icons at a time,
    // so each switch replaces it.
    const ImageList& images = view_ == View::large_icons ? large_images_ : small_images_;
    model_->set_icons(images);
    current_view()->setIconSize(images.picture_size());
}

// show_icons goes by the current view, so with another view in front these pictures wait until
// set_view chooses them.
void ListView::set_large_images(const ImageList& images) {
    large_images_ = images;
    place_icons_in_grid();
    show_icons();
}

void ListView::set_small_images(const ImageList& images) {
    small_images_ = images;
    place_icons_in_grid();
    show_icons();
}

void ListView::set_list_background(const QColor& colour) {
    list_background_ = colour;
    for (QAbstractItemView* shown :
         {static_cast<QAbstractItemView*>(large_view_), static_cast<QAbstractItemView*>(small_view_),
          static_cast<QAbstractItemView*>(report_view_)}) {
        QPalette colours = shown->palette();
        colours.setColor(QPalette::Base, colour);
        shown->setPalette(colours);
    }
}

void ListView::set_text_background(const QColor& colour) {
    text_background_ = colour;
    model_->set_text_background(colour);
}

void ListView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) place_icons_in_grid();
    QWidget::changeEvent(event);
}

bool ListView::eventFilter(QObject* watched, QEvent* event) {
    // Fitting depends on the viewport's width, so the last column must be measured again.
    if (event->type() == QEvent::Resize && watched == report_view_->viewport() && columns_fit_contents_) fit_columns();
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton) return false;
    const auto* viewport = static_cast<QWidget*>(watched);
    // The position is relative to the viewport, which is what indexAt expects; over empty space it
    // finds nothing and the row is sent as -1.
    const QModelIndex index = current_view()->indexAt(mouse->position().toPoint());
    emit right_clicked(this, index.isValid() ? index.row() : -1, viewport->mapToGlobal(mouse->position().toPoint()));
    // false lets the view handle the event as usual.
    return false;
}

QWidget* ListView::make_copy(QWidget* parent) const {
    auto* copy = new ListView(objectName(), parent);
    for (const ListColumn& column : model_->columns()) copy->add_column(column.title, column.width);
    // Assigned before set_view, whose show_icons passes them to the copy's model. Rows and
    // selection are not copied.
    copy->large_images_ = large_images_;
    copy->small_images_ = small_images_;
    copy->set_view(view_);
    copy->set_list_background(list_background_);
    copy->set_text_background(text_background_);
    copy->set_columns_fit_contents(columns_fit_contents_);
    return copy;
}

}  // namespace platform
