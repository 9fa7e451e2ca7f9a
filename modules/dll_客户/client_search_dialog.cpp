/*
 * Lists clients by filter and opens the one picked. search() reads the filter controls afresh each
 * time, queries the database and replaces the list; it runs at construction, on request and after
 * a client's window closes. Each row carries its client's id, which open() hands to open_client().
 * The list is thus read again after each visit to a client, since the details may have been
 * changed there.
 */
#include "client_search_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "client_details_dialog.h"
#include "client_store.h"
#include "module_kit/module_window.h"
#include "module_kit/record_table.h"
#include "platform/window/message_box.h"

using module_kit::Cell;

namespace clients {

ClientSearchDialog::ClientSearchDialog(const module_kit::ModuleContext& context)
    : context_(context),
      text_(new QLineEdit(this)),
      deal_type_(new QComboBox(this)),
      district_(new QComboBox(this)),
      rooms_(new QSpinBox(this)),
      price_(new QLineEdit(this)),
      found_(new module_kit::RecordTable(
          QStringLiteral("客户列表"),
          {QStringLiteral("客户"), QStringLiteral("电话"), QStringLiteral("交易"), QStringLiteral("区域"),
           QStringLiteral("居室"), QStringLiteral("预算"), QStringLiteral("经纪人"), QStringLiteral("登记日期"),
           QStringLiteral("其他要求")},
          this)) {
    setObjectName(QStringLiteral("客户查询"));
    setWindowTitle(QStringLiteral("客户查询"));
    text_->setObjectName(QStringLiteral("关键字"));
    text_->setPlaceholderText(QStringLiteral("姓名或电话"));
    deal_type_->setObjectName(QStringLiteral("交易类型"));
    // The item data, not the label, goes into the filter: 全部 carries an empty string, the others
    // their own value.
    deal_type_->addItem(QStringLiteral("全部"), QString());
    deal_type_->addItem(buying, buying);
    deal_type_->addItem(renting, renting);
    district_->setObjectName(QStringLiteral("区域"));
    // Unlike in the client form, this box is not editable, so a district can only be picked from
    // the list and its data can be relied on in search().
    district_->addItem(QStringLiteral("全部"), QString());
    for (const QString& district : read_districts(context_.connection)) district_->addItem(district, district);
    rooms_->setObjectName(QStringLiteral("居室"));
    // The same range as in the client form; 0 shows as 不限 and goes into the filter as 0.
    rooms_->setRange(0, 20);
    rooms_->setSpecialValueText(QStringLiteral("不限"));
    rooms_->setSuffix(QStringLiteral(" 室"));
    price_->setObjectName(QStringLiteral("可接受价格"));
    price_->setPlaceholderText(QStringLiteral("预算内的价格"));
    auto* search_button = new QPushButton(QStringLiteral("查询"), this);
    search_button->setObjectName(QStringLiteral("查询"));
    search_button->setDefault(true);
    connect(search_button, &QPushButton::clicked, this, &ClientSearchDialog::search);
    connect(text_, &QLineEdit::returnPressed, this, &ClientSearchDialog::search);
    connect(price_, &QLineEdit::returnPressed, this, &ClientSearchDialog::search);

    auto* filters = new QGridLayout;
    filters->addWidget(new QLabel(QStringLiteral("关键字："), this), 0, 0);
    filters->addWidget(text_, 0, 1);
    filters->addWidget(new QLabel(QStringLiteral("交易类型："), this), 0, 2);
    filters->addWidget(deal_type_, 0, 3);
    filters->addWidget(new QLabel(QStringLiteral("区域："), this), 0, 4);
    filters->addWidget(district_, 0, 5);
    filters->addWidget(new QLabel(QStringLiteral("居室："), this), 1, 0);
    filters->addWidget(rooms_, 1, 1);
    filters->addWidget(new QLabel(QStringLiteral("可接受价格："), this), 1, 2);
    filters->addWidget(price_, 1, 3);
    filters->addWidget(search_button, 1, 5);
    filters->setColumnStretch(1, 2);
    filters->setColumnStretch(3, 1);
    filters->setColumnStretch(5, 1);

    auto* open = new QPushButton(QStringLiteral("打开"), this);
    open->setObjectName(QStringLiteral("打开"));
    // The local button is named open as well and hides the method, hence the explicit this->.
    // Without a selected row the click does nothing.
    connect(open, &QPushButton::clicked, this, [this] {
        if (found_->selected_id() > 0) this->open(found_->selected_id());
    });
    // The table passes the id of the row being opened, so no check of the selection is needed on
    // this path.
    found_->on_open([this](int id) { this->open(id); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(open, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(found_, 1);
    layout->addWidget(buttons);
    // Fills the list with the filters still at their initial settings, so the window opens with
    // clients already shown; a failed query reports itself at this point, before the window is
    // visible.
    search();
    module_kit::dress_dialog(*this, QSize(860, 520));
}

// The table is touched only at the very end, so a bad price or a failed query leaves the previous
// list in place.
void ClientSearchDialog::search() {
    ClientFilter filter;
    filter.text = text_->text();
    filter.deal_type = deal_type_->currentData().toString();
    filter.district = district_->currentData().toString();
    filter.rooms = rooms_->value();
    const QString price = price_->text().trimmed();
    // A blank price leaves the filter's own default in force. Once something is typed it has to be
    // a number above 0, so both "abc" and "0" are refused before the database is asked.
    if (!price.isEmpty()) {
        bool ok = false;
        filter.price = price.toDouble(&ok);
        if (!ok || filter.price <= 0) {
            platform::message_box(this, QStringLiteral("“可接受价格”应是大于0的数。"), windowTitle(),
                                  platform::MessageIcon::warning, platform::MessageButtons::ok);
            return;
        }
    }
    const std::optional<std::vector<ClientRecord>> found = search_clients(context_.connection, filter);
    // No value means that the query failed; an empty list is a valid answer and clears the table.
    if (!found) {
        platform::message_box(this, QStringLiteral("查询客户失败，请稍后再试。"), windowTitle(),
                              platform::MessageIcon::warning, platform::MessageButtons::ok);
        return;
    }
    std::vector<module_kit::Record> records;
    // Open requirements are spelled out as 不限 so that no cell looks forgotten. The cells for rooms
    // and budget also receive the bare number beside their text; for the budget this is the upper
    // limit, which is 0 for a client who gave only a lower one. The registration time is cut to
    // its first 10 characters, the length of a date such as 2024-05-01.
    for (const ClientRecord& client : *found) {
        const ClientFields& fields = client.fields;
        records.push_back(
            {client.id,
             {Cell{fields.name}, Cell{fields.phone}, Cell{fields.deal_type},
              Cell{fields.district.isEmpty() ? QStringLiteral("不限") : fields.district},
              Cell{fields.rooms > 0 ? QStringLiteral("%1室").arg(fields.rooms) : QStringLiteral("不限"), fields.rooms},
              Cell{budget_text(fields.deal_type, fields.budget_min, fields.budget_max), fields.budget_max},
              Cell{client.agent_name}, Cell{client.created.left(10)}, Cell{fields.wish}}});
    }
    found_->set_records(records);
}

// Returns to the list only after the client's window has closed. If the client is gone, a message
// says so and the search that follows brings the list up to date.
void ClientSearchDialog::open(int id) {
    if (!open_client(context_, id))
        platform::message_box(this, QStringLiteral("该客户已不存在。"), windowTitle(),
                              platform::MessageIcon::information, platform::MessageButtons::ok);
    search();
    // search() has replaced the rows, so the row is selected again by its id; after an edit the
    // client may no longer meet the filters and so be absent from the list.
    found_->select_id(id);
}

}  // namespace clients
