/*
 * Shows one listing on three tabs and writes the user's changes back. The member listing_ holds
 * the listing as last read: it fills the form, supplies the id and version for each write, and is
 * what the form is compared with to find unsaved edits. save() and change_status() write through
 * the store functions, which answer with an empty text or a refusal, and then reload() renews
 * listing_. The page builders create the widgets that show_listing() and load_records() fill, so
 * they must run first.
 */
#include "listing_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "listing_form.h"
#include "module_kit/module_window.h"
#include "module_kit/record_table.h"
#include "platform/window/message_box.h"
#include "record_dialog.h"
#include "status_dialog.h"
#include "window_parts.h"

using module_kit::Cell;

namespace house_listings {
namespace {

QLabel* value_label(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Gives "A（7）" for name A and number 7, and the number alone when the name is empty. Both values
// go into one arg() call, so a "%2" inside a name is not taken for a placeholder.
QString employee_text(const QString& name, const QString& number) {
    return name.isEmpty() ? number : QStringLiteral("%1（%2）").arg(name, number);
}

}  // namespace

QString listing_title(const QString& code) { return QStringLiteral("房源 ") + code; }

ListingDialog::ListingDialog(int32_t connection, QByteArray token, const Listing& listing, QWidget* parent)
    : QDialog(parent),
      connection_(connection),
      token_(std::move(token)),
      listing_(listing),
      tabs_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("房源详情"));
    setWindowTitle(listing_title(listing.code));
    tabs_->setObjectName(QStringLiteral("选择夹_房源"));
    // fields_page() sets form_, status_, agent_ and listed_, and each records_page() call sets its
    // table. Filling them any earlier would go through null pointers.
    tabs_->addTab(fields_page(), QStringLiteral("基本信息"));
    tabs_->addTab(records_page(RecordKind::follow_ups), QStringLiteral("跟进记录"));
    tabs_->addTab(records_page(RecordKind::viewings), QStringLiteral("带看记录"));
    auto* close = named_button(QStringLiteral("关闭"), QStringLiteral("关闭"), this);
    // Closing goes through the overridden reject(), as the Escape key does, so the question about
    // unsaved edits is asked on both ways out.
    connect(close, &QPushButton::clicked, this, &ListingDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(close, 0, Qt::AlignRight);
    show_listing();
    load_records(RecordKind::follow_ups);
    load_records(RecordKind::viewings);
    module_kit::dress_dialog(*this, QSize(560, 440), parent);
}

QWidget* ListingDialog::fields_page() {
    auto* page = new QWidget(this);
    // The false makes the form show the listing's code as a label, since the code of a registered
    // listing is not edited here.
    form_ = new ListingForm(known_districts(connection_), false, page);
    status_ = value_label(QStringLiteral("状态"), page);
    auto* change = named_button(QStringLiteral("变更状态(&S)…"), QStringLiteral("变更状态"), page);
    connect(change, &QPushButton::clicked, this, &ListingDialog::change_status);
    auto* status_row = new QHBoxLayout;
    status_row->addWidget(status_);
    status_row->addWidget(change);
    status_row->addStretch();
    form_->rows()->addRow(QStringLiteral("状态："), status_row);
    agent_ = value_label(QStringLiteral("经纪人"), page);
    form_->rows()->addRow(QStringLiteral("经纪人："), agent_);
    listed_ = value_label(QStringLiteral("登记时间"), page);
    form_->rows()->addRow(QStringLiteral("登记时间："), listed_);
    auto* save = named_button(QStringLiteral("保存修改"), QStringLiteral("保存修改"), page);
    connect(save, &QPushButton::clicked, this, &ListingDialog::save);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(form_);
    layout->addStretch();
    layout->addWidget(save, 0, Qt::AlignRight);
    return page;
}

// Builds the page for either kind and stores its table in follow_ups_ or viewings_. load_records()
// picks the member by the same test.
QWidget* ListingDialog::records_page(RecordKind kind) {
    auto* page = new QWidget(this);
    const bool follow_ups = kind == RecordKind::follow_ups;
    QStringList headers{QStringLiteral("日期"), QStringLiteral("员工")};
    // Only viewings have the client column. load_records() adds its cells in this same order, so a
    // change to the columns must be made in both places.
    if (!follow_ups) headers << QStringLiteral("客户");
    headers << record_text_label(kind);
    auto* table =
        new module_kit::RecordTable(follow_ups ? QStringLiteral("表格_跟进记录") : QStringLiteral("表格_带看记录"),
                                    headers, page, module_kit::CountPlace::window_layout);
    // The table was created with CountPlace::window_layout, so this page places the count label
    // itself, in the row with the add button.
    table->count_label()->setObjectName(follow_ups ? QStringLiteral("跟进条数") : QStringLiteral("带看条数"));
    auto* add = named_button(add_record_title(kind) + QStringLiteral("…"), add_record_title(kind), page);
    connect(add, &QPushButton::clicked, this, [this, kind] { add_record(kind); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(table->count_label());
    bottom->addStretch();
    bottom->addWidget(add);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(table, 1);
    layout->addLayout(bottom);
    (follow_ups ? follow_ups_ : viewings_) = table;
    return page;
}

// Overwrites whatever is typed in the form. A caller that wants to keep unsaved edits has to take
// them out beforehand.
void ListingDialog::show_listing() {
    form_->set_fields(fields_of(listing_));
    status_->setText(listing_.status);
    agent_->setText(employee_text(listing_.agent_name, listing_.agent));
    listed_->setText(listing_.listed);
}

bool ListingDialog::reload() {
    const std::optional<Listing> listing = read_listing(connection_, listing_.id);
    // When the read gives nothing, listing_ and the form keep their former contents.
    if (!listing) return false;
    listing_ = *listing;
    show_listing();
    return true;
}

void ListingDialog::load_records(RecordKind kind) {
    const bool follow_ups = kind == RecordKind::follow_ups;
    module_kit::RecordTable* table = follow_ups ? follow_ups_ : viewings_;
    const auto records = read_listing_records(connection_, kind, listing_.id);
    // A failed read is reported in the count label and leaves the table's rows as they were. A
    // listing without records takes the normal path with an empty row list.
    if (!records) {
        table->count_label()->setText(QStringLiteral("无法读取记录。"));
        return;
    }
    std::vector<module_kit::Record> rows;
    for (const RecordRow& record : *records) {
        std::vector<Cell> cells{Cell{record.date}, Cell{employee_text(record.employee_name, record.employee)}};
        if (!follow_ups) cells.push_back(Cell{record.client_name});
        // The text is also given as the tip, so a long record can be read in full when its column
        // is too narrow.
        cells.push_back(Cell{.text = record.text, .tip = record.text});
        rows.push_back({record.id, std::move(cells)});
    }
    table->set_records(rows);
}

// Checks the fields, then looks for a change, and only then writes, so invalid input and needless
// writes never reach the database.
void ListingDialog::save() {
    const ListingFields fields = form_->fields();
    const QString problem = listing_fields_problem(fields, false);
    if (!problem.isEmpty()) {
        warn(this, problem);
        return;
    }
    // The texts are compared as typed, so "89" and "89.0" differ and count as a change.
    if (fields == fields_of(listing_)) {
        inform(this, QStringLiteral("没有需要保存的修改。"));
        return;
    }
    // The version sent is the one these fields were read at. The form's code is not passed on, as
    // edit_arguments() leaves it out.
    const QString refusal = edit_listing(connection_, token_, listing_.id, listing_.version, fields);
    if (!refusal.isEmpty()) {
        // The form keeps what the user typed, so nothing is lost while they compare.
        warn(this, refusal);
        return;
    }
    changed_ = true;
    // Fetches the version that the next save or status change has to send, and puts the stored
    // form of the values into the fields.
    reload();
    inform(this, QStringLiteral("修改已保存。"));
}

void ListingDialog::change_status() {
    StatusDialog dialog(listing_.code, listing_.status, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const QString refusal =
        change_listing_status(connection_, token_, listing_.id, listing_.version, dialog.status(), dialog.note());
    if (!refusal.isEmpty()) {
        warn(this, refusal);
        return;
    }
    changed_ = true;
    // The form's unsaved edits stay; only the status, the version and the records are read again.
    const ListingFields typed = form_->fields();
    // reload() ends in show_listing(), which replaces the form's contents. The typed fields are
    // therefore taken before it and put back after it.
    reload();
    form_->set_fields(typed);
    load_records(RecordKind::follow_ups);
}

void ListingDialog::add_record(RecordKind kind) {
    RecordDialog dialog(connection_, token_, kind, listing_.id,
                        QStringLiteral("%1  %2").arg(listing_.code, listing_.address), this);
    // Only the table of this kind is read again. The form is not touched, so edits typed there
    // survive adding a record.
    if (dialog.exec() == QDialog::Accepted) load_records(kind);
}

void ListingDialog::reject() {
    const ListingFields typed = form_->fields();
    // The question appears only when the form differs from listing_. Every answer but yes leaves
    // the window open with the edits in place.
    if (!(typed == fields_of(listing_)) &&
        platform::message_box(this, QStringLiteral("基本信息有未保存的修改，确定放弃这些修改并关闭吗？"), windowTitle(),
                              platform::MessageIcon::question,
                              platform::MessageButtons::yes_no) != platform::MessageAnswer::yes)
        return;
    QDialog::reject();
}

}  // namespace house_listings
