/*
 * Lists a scheme's columns as checkable rows and reads the choice back from them. The rows are
 * where the employee's edits live: add_row puts title, width and column name into an item,
 * double-clicks and the move buttons alter the list, and chosen_columns collects the checked items
 * from top to bottom. scheme_ stays as it was loaded, so that changed can compare against it.
 */
#include "filter_page.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int title_column = 0;
// The width and the column name travel with the row as item data, since the list displays just the
// title.
constexpr int width_role = Qt::UserRole;
constexpr int name_role = Qt::UserRole + 1;
constexpr int32_t new_column_width = 100;

}  // namespace

FilterPage::FilterPage(const DisplayScheme& scheme, const std::vector<SourceColumn>& source_columns,
                       const QHash<QString, QString>& captions, QWidget* parent)
    : QWidget(parent), scheme_(scheme), columns_(new QTreeWidget(this)) {
    setObjectName(scheme.function_code);
    columns_->setObjectName(QStringLiteral("字段列表"));
    columns_->setHeaderLabels({QStringLiteral("显示标题")});
    columns_->setRootIsDecorated(false);
    // Only a double-click on the title edits it.
    columns_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(columns_, &QTreeWidget::itemDoubleClicked, columns_, [this](QTreeWidgetItem* item, int column) {
        if (column == title_column) columns_->editItem(item, title_column);
    });

    // A scheme column that the source lacks gets no row. chosen_columns then differs from scheme_,
    // so changed is true from the start and OK stores the scheme without that column.
    const auto in_source = [&](const QString& name) {
        return std::any_of(source_columns.begin(), source_columns.end(),
                           [&](const SourceColumn& column) { return column.name == name; });
    };
    const auto in_scheme = [&](const QString& name) {
        return std::any_of(scheme.columns.begin(), scheme.columns.end(),
                           [&](const SchemeColumn& column) { return column.column_name == name; });
    };
    for (const SchemeColumn& column : scheme.columns)
        if (in_source(column.column_name)) add_row(column, true);
    for (const SourceColumn& column : source_columns)
        if (!column.internal && !in_scheme(column.name))
            add_row({column.name, captions.value(column.name, column.name), new_column_width}, false);

    auto* up = new QPushButton(QStringLiteral("上移"), this);
    up->setObjectName(QStringLiteral("上移"));
    auto* down = new QPushButton(QStringLiteral("下移"), this);
    down->setObjectName(QStringLiteral("下移"));
    connect(up, &QPushButton::clicked, this, [this] { move_current(-1); });
    connect(down, &QPushButton::clicked, this, [this] { move_current(1); });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(up);
    buttons->addWidget(down);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(columns_, 1);
    layout->addLayout(buttons);
}

QString FilterPage::caption() const { return scheme_.name.isEmpty() ? scheme_.function_code : scheme_.name; }

std::vector<SchemeColumn> FilterPage::chosen_columns() const {
    std::vector<SchemeColumn> chosen;
    for (int i = 0; i < columns_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = columns_->topLevelItem(i);
        if (item->checkState(title_column) != Qt::Checked) continue;
        // The title is the text as edited, the name the one set in add_row, so retitling a row
        // does not change which column it stands for.
        chosen.push_back({item->data(title_column, name_role).toString(), item->text(title_column),
                          item->data(title_column, width_role).toInt()});
    }
    return chosen;
}

void FilterPage::add_row(const SchemeColumn& column, bool checked) {
    auto* item = new QTreeWidgetItem(columns_, {column.title});
    // ItemIsEditable is needed even with the edit triggers off: editItem opens no editor on an
    // item without it.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
    item->setCheckState(title_column, checked ? Qt::Checked : Qt::Unchecked);
    item->setData(title_column, width_role, column.width);
    item->setData(title_column, name_role, column.column_name);
}

void FilterPage::move_current(int step) {
    QTreeWidgetItem* item = columns_->currentItem();
    if (item == nullptr) return;
    const int from = columns_->indexOfTopLevelItem(item);
    const int to = from + step;
    if (to < 0 || to >= columns_->topLevelItemCount()) return;
    // takeTopLevelItem removes the row without deleting it. `to` is right in both directions
    // although later rows have moved up: going from 0 to 1, the old row 1 sits at 0 after the
    // removal, and inserting at 1 lands behind it.
    columns_->takeTopLevelItem(from);
    columns_->insertTopLevelItem(to, item);
    // Made current again so that repeated clicks keep moving the same row.
    columns_->setCurrentItem(item);
}
