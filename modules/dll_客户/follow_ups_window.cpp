/*
 * Shows follow-ups in a table with a text filter and a period filter, and reloads it whenever the
 * filters are applied or something may have changed. load() is the one path to the table: it turns
 * the controls into a FollowUpFilter, reads the rows and replaces the shown records. Rows carry
 * the client's id rather than the follow-up's, so opening a row leads to the client.
 */
#include "follow_ups_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "client_details_dialog.h"
#include "client_store.h"
#include "follow_up_dialog.h"
#include "module_kit/module_window.h"
#include "module_kit/record_table.h"
#include "platform/window/message_box.h"

using module_kit::Cell;

namespace clients {

FollowUpsWindow::FollowUpsWindow(const module_kit::ModuleContext& context)
    : context_(context),
      text_(new QLineEdit(this)),
      period_(new QComboBox(this)),
      follow_ups_(new module_kit::RecordTable(
          QStringLiteral("跟进列表"),
          {QStringLiteral("日期"), QStringLiteral("客户"), QStringLiteral("跟进人"), QStringLiteral("内容")}, this)) {
    setObjectName(QStringLiteral("客户跟进"));
    setWindowTitle(QStringLiteral("客户跟进"));
    text_->setObjectName(QStringLiteral("关键字"));
    text_->setPlaceholderText(QStringLiteral("客户姓名或跟进内容"));
    period_->setObjectName(QStringLiteral("时间范围"));
    // The item data is the number of days, which load() reads back; 0 stands for no limit. The
    // labels can change freely, the data cannot.
    period_->addItem(QStringLiteral("最近7天"), 7);
    period_->addItem(QStringLiteral("最近30天"), 30);
    period_->addItem(QStringLiteral("最近90天"), 90);
    period_->addItem(QStringLiteral("全部"), 0);
    // Preselects 30 days before the signal is connected, so this does not trigger a load of its
    // own; the constructor loads once at its end.
    period_->setCurrentIndex(1);
    auto* search_button = new QPushButton(QStringLiteral("查询"), this);
    search_button->setObjectName(QStringLiteral("查询"));
    search_button->setDefault(true);
    connect(search_button, &QPushButton::clicked, this, &FollowUpsWindow::load);
    connect(text_, &QLineEdit::returnPressed, this, &FollowUpsWindow::load);
    connect(period_, &QComboBox::currentIndexChanged, this, &FollowUpsWindow::load);
    // A row's id is its client's: opening it opens the client.
    follow_ups_->on_open([this](int client_id) {
        // The details window opens on its follow-ups page. The list is read again afterwards
        // because the client or the follow-ups may have been changed there.
        open_client(context_, client_id, DetailsPage::follow_ups);
        load();
    });

    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("关键字："), this));
    filters->addWidget(text_, 1);
    filters->addWidget(new QLabel(QStringLiteral("时间："), this));
    filters->addWidget(period_);
    filters->addWidget(search_button);
    auto* add = new QPushButton(QStringLiteral("添加跟进…"), this);
    add->setObjectName(QStringLiteral("添加跟进"));
    connect(add, &QPushButton::clicked, this, &FollowUpsWindow::add);
    auto* open = new QPushButton(QStringLiteral("打开客户"), this);
    open->setObjectName(QStringLiteral("打开客户"));
    connect(open, &QPushButton::clicked, this, [this] {
        // Without a selected row there is no client id to open, so the click does nothing.
        if (follow_ups_->selected_id() <= 0) return;
        open_client(context_, follow_ups_->selected_id(), DetailsPage::follow_ups);
        load();
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(add, QDialogButtonBox::ActionRole);
    buttons->addButton(open, QDialogButtonBox::ActionRole);
    // The Close button has the reject role, so this connection is what makes it close the window.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(follow_ups_, 1);
    layout->addWidget(buttons);
    load();
    module_kit::dress_dialog(*this, QSize(760, 480));
}

void FollowUpsWindow::load() {
    FollowUpFilter filter;
    filter.text = text_->text();
    const int days = period_->currentData().toInt();
    // Today counts as one of the days, hence 1 - days: with 7 days on the 10th, since is the 4th,
    // and the 4th to the 10th are seven days. For 0 the date stays invalid and the statement gets
    // no date condition.
    if (days > 0) filter.since = QDate::currentDate().addDays(1 - days);
    const std::optional<std::vector<FollowUp>> found = read_follow_ups(context_.connection, filter);
    // On a failed read the method returns before set_records(), so the rows already shown stay in
    // place instead of looking like an empty result.
    if (!found) {
        platform::message_box(this, QStringLiteral("读取跟进记录失败，请稍后再试。"), windowTitle(),
                              platform::MessageIcon::warning, platform::MessageButtons::ok);
        return;
    }
    std::vector<module_kit::Record> records;
    // The first value is the record's id. Several follow-ups of one client therefore share an id,
    // and the selection identifies a client, not a single follow-up. The cells follow the order of
    // the headings set in the constructor.
    for (const FollowUp& follow_up : *found)
        records.push_back(
            {follow_up.client_id,
             {Cell{follow_up.date}, Cell{follow_up.client_name}, Cell{follow_up.employee_name}, Cell{follow_up.note}}});
    follow_ups_->set_records(records);
}

void FollowUpsWindow::add() {
    // Id 0 makes the dialog offer its client picker. A cancelled dialog has stored nothing, so the
    // list is reloaded only after acceptance; the new entry shows up if it fits the current
    // filters.
    FollowUpDialog dialog(context_, 0, QString());
    if (dialog.exec() == QDialog::Accepted) load();
}

}  // namespace clients
