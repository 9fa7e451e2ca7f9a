/*
 * Turns the filter boxes into a ListingFilter, runs it through find_listings and shows the rows in
 * a sortable table that carries each listing's id. Opening a row reads that listing again by its
 * id and runs the details dialog; if something changed there, the search is repeated with the
 * filters as they then stand. The deal type governs the price fields, which are empty and disabled
 * while no type is chosen. The session token is not used by the search, only passed on to the
 * details dialog. Construction ends with a first search, so the window opens with its list filled.
 */
#include "search_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "listing_dialog.h"
#include "listing_fields.h"
#include "listing_store.h"
#include "module_kit/module_window.h"
#include "module_kit/record_table.h"
#include "window_parts.h"

using module_kit::Cell;

namespace house_listings {
namespace {

constexpr Qt::Alignment number_alignment = Qt::AlignRight | Qt::AlignVCenter;

// The label of the entry that does not filter. Searches read the item's data instead of this text:
// an empty string in the boxes made by choice, 0 in the rooms box.
const QString any = QStringLiteral("不限");

// Each entry carries its own text as data, except the first, which carries an empty string. That
// entry must stay at index 0, because reset selects it by position.
QComboBox* choice(const QString& name, const QStringList& texts, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItem(any, QString());
    for (const QString& text : texts) box->addItem(text, text);
    return box;
}

// The field is about ten digits wide but takes twelve characters, so the longest input scrolls
// inside it.
QLineEdit* price_edit(const QString& name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(12);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 10 + 16);
    return edit;
}

QLabel* caption(const QString& text, QWidget* parent) { return new QLabel(text + QStringLiteral("："), parent); }

}  // namespace

SearchDialog::SearchDialog(int32_t connection, QByteArray token, QWidget* parent)
    : QDialog(parent),
      connection_(connection),
      token_(std::move(token)),
      district_(choice(QStringLiteral("区域"), known_districts(connection), this)),
      deal_type_(choice(QStringLiteral("类型"), deal_types, this)),
      rooms_(new QComboBox(this)),
      min_price_(price_edit(QStringLiteral("最低价格"), this)),
      max_price_(price_edit(QStringLiteral("最高价格"), this)),
      price_unit_(new QLabel(this)),
      status_(choice(QStringLiteral("状态"), statuses, this)),
      text_(new QLineEdit(this)),
      listings_(new module_kit::RecordTable(
          QStringLiteral("表格_房源"),
          {QStringLiteral("房源编号"), QStringLiteral("区域"), QStringLiteral("地址"), QStringLiteral("户型"),
           QStringLiteral("面积(㎡)"), QStringLiteral("类型"), QStringLiteral("价格"), QStringLiteral("状态"),
           QStringLiteral("经纪人"), QStringLiteral("登记时间")},
          this, module_kit::CountPlace::window_layout)) {
    setObjectName(QStringLiteral("房源查询"));
    setWindowTitle(QStringLiteral("房源查询"));
    rooms_->setObjectName(QStringLiteral("户型"));
    rooms_->addItem(any, 0);
    // Exact room counts stop one short of rooms_or_more, and the entry after the loop covers the
    // rest. If the limit were 5, the loop would add 1 to 4 and the last entry would carry 5 as "5
    // or more".
    for (int rooms = 1; rooms < rooms_or_more; ++rooms) rooms_->addItem(QStringLiteral("%1室").arg(rooms), rooms);
    rooms_->addItem(QStringLiteral("%1室及以上").arg(rooms_or_more), rooms_or_more);
    text_->setObjectName(QStringLiteral("关键字"));
    text_->setPlaceholderText(QStringLiteral("地址或房源编号的一部分"));
    price_unit_->setObjectName(QStringLiteral("价格单位"));
    listings_->count_label()->setObjectName(QStringLiteral("条数"));

    auto* find = named_button(QStringLiteral("查询(&F)"), QStringLiteral("查询"), this);
    // named_button leaves buttons out of Enter handling; both settings bring this one back, so
    // Enter in a filter field starts the search.
    find->setDefault(true);
    find->setAutoDefault(true);
    auto* clear = named_button(QStringLiteral("重置"), QStringLiteral("重置"), this);
    auto* open = named_button(QStringLiteral("打开(&O)"), QStringLiteral("打开"), this);
    auto* close = named_button(QStringLiteral("关闭"), QStringLiteral("关闭"), this);
    connect(find, &QPushButton::clicked, this, &SearchDialog::search);
    connect(clear, &QPushButton::clicked, this, &SearchDialog::reset);
    // Without a selected row the id is 0, which open_listing answers with a hint. The table's own
    // opening by double-click or Enter skips such ids, so the hint belongs to this button.
    connect(open, &QPushButton::clicked, this, [this] { open_listing(listings_->selected_id()); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    listings_->on_open([this](int id) { open_listing(id); });
    // Connected after the box was filled, so adding the entries does not call the slot; the
    // constructor calls it once by hand further down.
    connect(deal_type_, &QComboBox::currentIndexChanged, this, &SearchDialog::show_price_unit);

    auto* choices = new QHBoxLayout;
    for (const auto& [text, box] :
         {std::pair{QStringLiteral("区域"), district_}, std::pair{QStringLiteral("类型"), deal_type_},
          std::pair{QStringLiteral("户型"), rooms_}, std::pair{QStringLiteral("状态"), status_}}) {
        choices->addWidget(caption(text, this));
        choices->addWidget(box);
        choices->addSpacing(8);
    }
    choices->addStretch();
    auto* price = new QHBoxLayout;
    price->addWidget(caption(QStringLiteral("价格"), this));
    price->addWidget(min_price_);
    price->addWidget(new QLabel(QStringLiteral("至"), this));
    price->addWidget(max_price_);
    price->addWidget(price_unit_);
    price->addSpacing(8);
    price->addWidget(caption(QStringLiteral("关键字"), this));
    price->addWidget(text_, 1);
    auto* filters = new QVBoxLayout;
    filters->addLayout(choices);
    filters->addLayout(price);
    auto* filter_buttons = new QVBoxLayout;
    filter_buttons->addWidget(find);
    filter_buttons->addWidget(clear);
    auto* top = new QHBoxLayout;
    top->addLayout(filters, 1);
    top->addLayout(filter_buttons);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(listings_->count_label());
    bottom->addStretch();
    bottom->addWidget(open);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(listings_, 1);
    layout->addLayout(bottom);

    // Brings the price fields into line with the initial deal type, since no change signal has
    // arrived yet.
    show_price_unit();
    // A failure here is reported before the dialog has been shown. The window title must be set by
    // now, because warn uses it as the message's title.
    search();
    text_->setFocus();
    module_kit::dress_dialog(*this, QSize(900, 520), parent);
}

// Enables the price range only for a chosen deal type. Without one both fields are also cleared,
// because search reads their text even while they are disabled and an old range would go on
// filtering.
void SearchDialog::show_price_unit() {
    const QString type = deal_type_->currentData().toString();
    const bool priced = !type.isEmpty();
    min_price_->setEnabled(priced);
    max_price_->setEnabled(priced);
    if (!priced) {
        min_price_->clear();
        max_price_->clear();
    }
    // Sale prices and rents are in different units: a range needs the deal type it is in.
    price_unit_->setText(priced ? price_unit(type) : QStringLiteral("（先选类型）"));
}

// Gives up with a message and false on an unusable price range or a failed query; in both cases
// the table keeps the rows of the previous search.
bool SearchDialog::search() {
    const PriceRange range = read_price_range(min_price_->text(), max_price_->text());
    if (!range.problem.isEmpty()) {
        warn(this, range.problem);
        return false;
    }
    ListingFilter filter;
    filter.district = district_->currentData().toString();
    filter.deal_type = deal_type_->currentData().toString();
    filter.rooms = rooms_->currentData().toInt();
    filter.min_price = range.min;
    filter.max_price = range.max;
    filter.status = status_->currentData().toString();
    filter.text = text_->text();
    // A result without a value means the query failed. An empty list is a valid answer and goes on
    // to empty the table.
    const auto listings = find_listings(connection_, filter);
    if (!listings) {
        warn(this, QStringLiteral("无法查询房源，请稍后再试。"));
        return false;
    }
    // The area and price cells carry a number as sort key beside their text, so 95 sorts before
    // 120; compared as text, "120" would come first. The other cells have no key and sort by what
    // they show.
    std::vector<module_kit::Record> records;
    for (const Listing& listing : *listings)
        records.push_back(
            {listing.id,
             {Cell{listing.code}, Cell{listing.district}, Cell{listing.address}, Cell{listing.layout},
              Cell{plain_number(listing.area), listing.area.toDouble(), number_alignment}, Cell{listing.deal_type},
              Cell{price_text(listing.price, listing.deal_type), listing.price.toDouble(), number_alignment},
              Cell{listing.status}, Cell{listing.agent_name}, Cell{listing.listed}}});
    listings_->set_records(records);
    return true;
}

// Puts the filters back to their start and searches once, after the last of them is set.
void SearchDialog::reset() {
    // The prices need no line of their own. Moving the deal type back to index 0 signals
    // show_price_unit, which clears them; if it was at 0 already, no signal comes, but the fields
    // are empty and disabled anyway.
    for (QComboBox* box : {district_, deal_type_, rooms_, status_}) box->setCurrentIndex(0);
    text_->clear();
    search();
}

// Takes ids from the table as well as from the open button, where 0 stands for no selection.
void SearchDialog::open_listing(int id) {
    if (id <= 0) {
        inform(this, QStringLiteral("请先在列表中选择一条房源。"));
        return;
    }
    // The table shows the state of the last search, so the listing is read again: it may have been
    // edited or removed since. If it is gone, the new search brings the list up to date.
    const std::optional<Listing> listing = read_listing(connection_, id);
    if (!listing) {
        warn(this, QStringLiteral("该房源已不存在。"));
        search();
        return;
    }
    ListingDialog details(connection_, token_, *listing, this);
    details.exec();
    // exec returns when the details are closed, and the dialog object is still alive to be asked.
    // Without a change the list is left alone, which keeps the selected row; a search would select
    // the first one.
    if (details.changed()) search();
}

}  // namespace house_listings
