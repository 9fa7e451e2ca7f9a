/*
 * Puts a caption with the requirements above a table of the listings that meet them, and opens one
 * listing in a read-only dialog. show_for() runs the query and turns each result into a table
 * record that carries the listing's id. A double entry point, the table's open callback and the
 * button, hands that id to show_listing(), which reads the listing from the database again instead
 * of using the table's texts.
 */
#include "matched_listings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "client_store.h"
#include "common/skin_plugin.h"
#include "module_kit/details_dialog.h"
#include "module_kit/record_table.h"
#include "platform/mysql/row_reader.h"

using module_kit::Cell;

namespace clients {

MatchedListings::MatchedListings(int32_t connection, QWidget* parent)
    : QWidget(parent),
      connection_(connection),
      requirements_(new QLabel(this)),
      listings_(new module_kit::RecordTable(
          QStringLiteral("匹配房源"),
          {QStringLiteral("房源编号"), QStringLiteral("区域"), QStringLiteral("地址"), QStringLiteral("户型"),
           QStringLiteral("面积"), QStringLiteral("价格"), QStringLiteral("经纪人")},
          this)) {
    requirements_->setObjectName(QStringLiteral("匹配条件"));
    requirements_->setWordWrap(true);
    auto* open = new QPushButton(QStringLiteral("查看房源"), this);
    open->setObjectName(QStringLiteral("查看房源"));
    listings_->on_open([this](int id) { show_listing(connection_, id); });
    // Without a selected row selected_id() is not above zero and the click does nothing.
    connect(open, &QPushButton::clicked, this, [this] {
        if (listings_->selected_id() > 0) show_listing(connection_, listings_->selected_id());
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(open);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(requirements_);
    layout->addWidget(listings_, 1);
    layout->addLayout(buttons);
}

void MatchedListings::show_for(const ClientFields& requirements) {
    const std::optional<std::vector<MatchedListing>> found = matching_listings(connection_, requirements);
    // A missing result means that the read failed, while an empty one means that nothing matches.
    // Only the caption tells the two apart, since the table is empty in both cases.
    requirements_->setText(found ? QStringLiteral("在售房源中符合“%1”的：").arg(requirements_text(requirements))
                                 : QStringLiteral("无法读取房源，请稍后再试。"));
    std::vector<module_kit::Record> records;
    for (const MatchedListing& listing : found.value_or(std::vector<MatchedListing>{})) {
        // The unit is chosen for each listing by its own deal type: 出租 takes the renting unit and
        // other values the buying one.
        const QString unit = budget_unit(listing.deal_type == QStringLiteral("出租") ? renting : buying);
        // Area and price pass the bare number beside the shown text. As text "98㎡" would come
        // after "120㎡", as numbers 98 comes before 120.
        records.push_back({listing.id,
                           {Cell{listing.code}, Cell{listing.district}, Cell{listing.address}, Cell{listing.layout},
                            Cell{amount_text(listing.area) + QStringLiteral("㎡"), listing.area},
                            Cell{amount_text(listing.price) + unit, listing.price}, Cell{listing.agent_name}}});
    }
    listings_->set_records(records);
}

void MatchedListings::clear() {
    requirements_->clear();
    listings_->set_records({});
}

bool show_listing(int32_t connection, int id) {
    platform::mysql::RowReader rows(connection, listing_statement(id));
    // No row means no such listing, and the caller gets false before a dialog is built.
    if (!rows.next()) return false;
    const QString deal_type = rows.text(QStringLiteral("deal_type"));
    const QString unit = budget_unit(deal_type == QStringLiteral("出租") ? renting : buying);
    const QString code = rows.text(QStringLiteral("listing_code"));
    module_kit::DetailsDialog dialog(
        QStringLiteral("房源 ") + code,
        {{QStringLiteral("房源编号"), code},
         {QStringLiteral("交易类型"), deal_type},
         {QStringLiteral("区域"), rows.text(QStringLiteral("district"))},
         {QStringLiteral("地址"), rows.text(QStringLiteral("address"))},
         {QStringLiteral("户型"), rows.text(QStringLiteral("layout"))},
         {QStringLiteral("面积"), amount_text(rows.text(QStringLiteral("area")).toDouble()) + QStringLiteral("㎡")},
         {QStringLiteral("价格"), amount_text(rows.text(QStringLiteral("price")).toDouble()) + unit},
         {QStringLiteral("状态"), rows.text(QStringLiteral("status"))},
         {QStringLiteral("经纪人"), rows.text(QStringLiteral("agent_name"))},
         {QStringLiteral("登记时间"), rows.text(QStringLiteral("listed")).left(16)}});
    apply_skin_colours(&dialog);
    // exec() blocks, so true is returned only after the user has closed the dialog.
    dialog.exec();
    return true;
}

}  // namespace clients
