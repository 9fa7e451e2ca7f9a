/*
 * Shows follow-ups or viewings in a table, filtered by date, listing and employee. search() is the
 * one path from the filters to the table: the constructor, the find button, adding a record and
 * closing a listing's details all go through it. Each table row carries the id of its listing, not
 * of the record, and that id is what open_listing() receives. The connection, token and kind given
 * at construction are passed on to the dialogs opened from here as they need them.
 */
#include "records_window.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "listing_dialog.h"
#include "listing_store.h"
#include "module_kit/module_window.h"
#include "module_kit/record_table.h"
#include "record_dialog.h"
#include "window_parts.h"

using module_kit::Cell;

namespace house_listings {
namespace {

// The range a records window opens with: the last month.
constexpr int days_shown = 30;

QDateEdit* date_edit(const QString& name, const QDate& date, QWidget* parent) {
    auto* edit = new QDateEdit(date, parent);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return edit;
}

// Gives "name（number）", or the number alone when the select found no personnel row and so returned
// an empty name.
QString employee_text(const RecordRow& record) {
    return record.employee_name.isEmpty() ? record.employee
                                          : QStringLiteral("%1（%2）").arg(record.employee_name, record.employee);
}

}  // namespace

// Doubles as the object name and is worked into the message for a failed read.
QString records_title(RecordKind kind) {
    return kind == RecordKind::follow_ups ? QStringLiteral("房源跟进记录") : QStringLiteral("带看记录");
}

// The range ends today and starts 30 days earlier: opened on 31 March, it runs from 1 March.
RecordsWindow::RecordsWindow(int32_t connection, QByteArray token, QString employee, RecordKind kind, QWidget* parent)
    : QDialog(parent),
      connection_(connection),
      token_(std::move(token)),
      employee_(std::move(employee)),
      kind_(kind),
      from_(date_edit(QStringLiteral("起始日期"), QDate::currentDate().addDays(-days_shown), this)),
      to_(date_edit(QStringLiteral("截止日期"), QDate::currentDate(), this)),
      listing_(new QLineEdit(this)),
      own_(new QCheckBox(QStringLiteral("只看我的"), this)) {
    setObjectName(records_title(kind));
    setWindowTitle(records_title(kind));
    // The order must match the cells built in search(), where the client's cell is likewise added
    // for viewings only, between the employee and the text.
    QStringList headers{QStringLiteral("日期"), QStringLiteral("房源编号"), QStringLiteral("地址"),
                        QStringLiteral("员工")};
    if (kind == RecordKind::viewings) headers << QStringLiteral("客户");
    headers << record_text_label(kind);
    // Created here, not in the initializer list, because its headers depend on the kind. The count
    // label is left to this window's layout, which puts it at the bottom left.
    records_ =
        new module_kit::RecordTable(QStringLiteral("表格_记录"), headers, this, module_kit::CountPlace::window_layout);
    listing_->setObjectName(QStringLiteral("房源"));
    listing_->setPlaceholderText(QStringLiteral("房源编号或地址"));
    own_->setObjectName(QStringLiteral("只看我的"));
    records_->count_label()->setObjectName(QStringLiteral("条数"));

    auto* find = named_button(QStringLiteral("查询(&F)"), QStringLiteral("查询"), this);
    // As the default button, it lets Enter in the listing field start the search.
    find->setDefault(true);
    find->setAutoDefault(true);
    auto* add = named_button(add_record_title(kind) + QStringLiteral("(&A)…"), add_record_title(kind), this);
    auto* open = named_button(QStringLiteral("打开房源(&O)"), QStringLiteral("打开房源"), this);
    auto* close = named_button(QStringLiteral("关闭"), QStringLiteral("关闭"), this);
    connect(find, &QPushButton::clicked, this, &RecordsWindow::search);
    connect(add, &QPushButton::clicked, this, &RecordsWindow::add_record);
    // With no row selected the id is not positive, and open_listing() answers with a hint instead.
    connect(open, &QPushButton::clicked, this, [this] { open_listing(records_->selected_id()); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    records_->on_open([this](int id) { open_listing(id); });

    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("日期："), this));
    filters->addWidget(from_);
    filters->addWidget(new QLabel(QStringLiteral("至"), this));
    filters->addWidget(to_);
    filters->addSpacing(8);
    filters->addWidget(new QLabel(QStringLiteral("房源："), this));
    filters->addWidget(listing_, 1);
    filters->addWidget(own_);
    filters->addWidget(find);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(records_->count_label());
    bottom->addStretch();
    bottom->addWidget(add);
    bottom->addWidget(open);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(records_, 1);
    layout->addLayout(bottom);

    // Needs the filters and the table, so it comes after both are built. Its result is not used:
    // after a failed read the window still opens, with an empty table.
    search();
    module_kit::dress_dialog(*this, QSize(820, 460), parent);
}

// When it returns false the table has not been touched, so the rows of the last successful search
// stay on view.
bool RecordsWindow::search() {
    // Equal dates pass and show a single day.
    if (from_->date() > to_->date()) {
        warn(this, QStringLiteral("“起始日期”不能晚于“截止日期”。"));
        return false;
    }
    // An empty employee means everyone's records; the listing text goes in untrimmed because
    // records_sql trims it.
    RecordFilter filter{from_->date(), to_->date(), listing_->text(), own_->isChecked() ? employee_ : QString()};
    const auto records = read_records(connection_, kind_, filter);
    if (!records) {
        warn(this, QStringLiteral("无法读取%1，请稍后再试。").arg(records_title(kind_)));
        return false;
    }
    std::vector<module_kit::Record> rows;
    // Cells are added strictly in header order, since nothing but their position ties them to a
    // column.
    for (const RecordRow& record : *records) {
        std::vector<Cell> cells{Cell{record.date}, Cell{record.listing_code}, Cell{record.address},
                                Cell{employee_text(record)}};
        if (kind_ == RecordKind::viewings) cells.push_back(Cell{record.client_name});
        // A text can run to hundreds of characters, more than a column shows, so the tip carries
        // it whole.
        cells.push_back(Cell{.text = record.text, .tip = record.text});
        // A row keeps its listing's id: opening it opens the listing.
        rows.push_back({record.listing_id, std::move(cells)});
    }
    records_->set_records(rows);
    return true;
}

// Listing id 0 makes the dialog offer its own list of listings, so the row selected here plays no
// part. A cancelled dialog leaves the filters and the table as they are.
void RecordsWindow::add_record() {
    RecordDialog dialog(connection_, token_, kind_, 0, QString(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The new record is today's or earlier: the range is widened to show it.
    if (to_->date() < QDate::currentDate()) to_->setDate(QDate::currentDate());
    // The start date, the listing text and the own-records box still apply, so the new record is
    // listed only if it meets them. With the end at 1 March and today 5 March, the search runs up
    // to 5 March.
    search();
}

// Reached from the button and from opening a row, both with a listing's id.
void RecordsWindow::open_listing(int id) {
    if (id <= 0) {
        inform(this, QStringLiteral("请先在列表中选择一条记录。"));
        return;
    }
    // Read afresh because the table may be out of date and its rows lack most fields; the details
    // then start from the current values and version.
    const std::optional<Listing> listing = read_listing(connection_, id);
    if (!listing) {
        warn(this, QStringLiteral("该房源已不存在。"));
        return;
    }
    ListingDialog details(connection_, token_, *listing, this);
    details.exec();
    // Runs however the details were closed, since the listing's code or address shown in the rows
    // may have changed meanwhile.
    search();
}

}  // namespace house_listings
