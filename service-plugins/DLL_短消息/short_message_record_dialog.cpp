/*
 * Lists an employee's received and sent messages on two tabs and runs the actions on the selected
 * one. Each tab is described by a Page, so the same code builds and reloads both, with the box
 * deciding query and columns. Actions take only the id from the table and read the message again
 * from the database before they use it. Whatever may have changed the stored messages ends in
 * reload(), which refills both tables, restores the selections and sets the buttons anew.
 */
#include "short_message_record_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/message_table.h"
#include "common/recipient_choice.h"
#include "common/skin_plugin.h"
#include "platform/system/login_session_token.h"
#include "platform/window/dialog_frame.h"
#include "platform/window/message_box.h"
#include "send_dialog.h"
#include "short_message_read_dialog.h"

namespace {

// The caption doubles as the object name.
QPushButton* button(const QString& text, QWidget* parent) {
    auto* widget = new QPushButton(text, parent);
    widget->setObjectName(text);
    return widget;
}

// A message's text on one line of the list.
QString one_line(QString text) { return text.replace(QLatin1Char('\n'), QLatin1Char(' ')); }

}  // namespace

// The order matters: both tables and both member buttons must exist before reload() runs at the
// end, since it fills the tables and then calls update_buttons().
ShortMessageRecordDialog::ShortMessageRecordDialog(int32_t connection, const QString& employee, QWidget* parent)
    : QDialog(parent),
      connection_(connection),
      employee_(employee),
      received_{ShortMessageBox::received, QStringLiteral("收到的短消息")},
      sent_{ShortMessageBox::sent, QStringLiteral("发出的短消息")} {
    setObjectName(QStringLiteral("短消息记录"));
    setWindowTitle(QStringLiteral("短消息记录"));
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("选择夹_短消息"));
    // The received page must be added first, because current_page() takes tab 0 for it. The number
    // after the headers is the position of 时间 among them: 2 here, 1 on the sent page.
    tabs_->addTab(
        page_widget(received_,
                    {QStringLiteral("状态"), QStringLiteral("发信人"), QStringLiteral("时间"), QStringLiteral("内容")},
                    2),
        received_.title);
    tabs_->addTab(
        page_widget(sent_,
                    {QStringLiteral("收信人"), QStringLiteral("时间"), QStringLiteral("状态"), QStringLiteral("内容")},
                    1),
        sent_.title);
    open_button_ = button(QStringLiteral("打开"), this);
    reply_button_ = button(QStringLiteral("回复"), this);
    auto* write = button(QStringLiteral("发短消息"), this);
    auto* refresh = button(QStringLiteral("刷新"), this);
    auto* close = button(QStringLiteral("关闭"), this);
    connect(open_button_, &QPushButton::clicked, this, &ShortMessageRecordDialog::open_selected);
    connect(reply_button_, &QPushButton::clicked, this, &ShortMessageRecordDialog::reply_to_selected);
    connect(write, &QPushButton::clicked, this, &ShortMessageRecordDialog::write_new);
    connect(refresh, &QPushButton::clicked, this, &ShortMessageRecordDialog::reload);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Connected only now because adding the first tab already changes the current index, and
    // update_buttons() would then use buttons and a second page not yet created.
    connect(tabs_, &QTabWidget::currentChanged, this, &ShortMessageRecordDialog::update_buttons);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* widget : {open_button_, reply_button_, write, refresh}) buttons->addWidget(widget);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);
    reload();
    resize(640, 420);
    apply_skin_colours(this);
    platform::frame_dialog(*this, parent);
}

// Fills in page.count and page.table, which reload_page() and update_buttons() use without a null
// check. `page` must be a member of the dialog, as its pointers are used long after this call.
QWidget* ShortMessageRecordDialog::page_widget(Page& page, const QStringList& headers, int time_column) {
    auto* widget = new QWidget(this);
    const QString suffix = page.box == ShortMessageBox::received ? QStringLiteral("收到") : QStringLiteral("发出");
    page.count = new QLabel(widget);
    page.count->setObjectName(QStringLiteral("条数_") + suffix);
    // The table must be a direct child of `widget`: reload_page() finds the tab through the
    // table's parent.
    page.table = message_table(QStringLiteral("列表_") + suffix, headers, time_column, widget);
    connect(page.table, &QTableWidget::itemSelectionChanged, this, &ShortMessageRecordDialog::update_buttons);
    connect(page.table, &QTableWidget::itemActivated, this, &ShortMessageRecordDialog::open_selected);
    auto* layout = new QVBoxLayout(widget);
    layout->addWidget(page.count);
    layout->addWidget(page.table, 1);
    return widget;
}

void ShortMessageRecordDialog::reload() {
    reload_page(received_);
    reload_page(sent_);
    update_buttons();
}

// Replaces the whole content of one page. A failed read empties the table and takes the count off
// the tab, so old rows are not mistaken for current ones.
void ShortMessageRecordDialog::reload_page(Page& page) {
    // Taken before the table is refilled, because the rows are replaced; the id finds the message
    // again even when newer ones have moved it down.
    const int selected = selected_message(*page.table);
    const std::optional<QList<ShortMessageSummary>> messages = read_short_messages(connection_, page.box, employee_);
    const int index = tabs_->indexOf(page.table->parentWidget());
    if (!messages) {
        page.count->setText(QStringLiteral("无法读取短消息。"));
        fill_message_table(*page.table, {});
        tabs_->setTabText(index, page.title);
        return;
    }
    const bool received = page.box == ShortMessageBox::received;
    QList<MessageRow> rows;
    int unread = 0;
    // The cells must follow the header order given in the constructor: state, person, time, text
    // for received messages; person, time, state, text for sent ones.
    for (const ShortMessageSummary& message : *messages) {
        const QString who = person_text(message.other_name, message.other);
        if (received) {
            rows.append({{message.read ? QStringLiteral("已读") : QStringLiteral("未读"), who, message.sent,
                          one_line(message.text)},
                         message.id,
                         !message.read});
            if (!message.read) ++unread;
        } else {
            // The last value is false even when the recipient has not read the message, and
            // `unread` is not raised: on this page the state concerns the other person, not the
            // employee.
            rows.append({{who, message.sent, message.read ? QStringLiteral("对方已读") : QStringLiteral("对方未读"),
                          one_line(message.text)},
                         message.id,
                         false});
        }
    }
    fill_message_table(*page.table, rows);
    select_message(*page.table, selected);
    page.count->setText(message_count_text(int(messages->size()), unread, QStringLiteral("条")));
    // Three received messages give the tab 收到的短消息（3）, whether read or not; the unread number goes
    // only into the label above the table.
    tabs_->setTabText(index, QStringLiteral("%1（%2）").arg(page.title).arg(messages->size()));
}

ShortMessageRecordDialog::Page& ShortMessageRecordDialog::current_page() {
    return tabs_->currentIndex() == 0 ? received_ : sent_;
}

// Runs on a change of selection or tab and after each reload. Only the visible page counts: a row
// selected on the sent page enables 打开 but not 回复.
void ShortMessageRecordDialog::update_buttons() {
    const Page& page = current_page();
    const bool chosen = selected_message(*page.table) != 0;
    open_button_->setEnabled(chosen);
    reply_button_->setEnabled(chosen && page.box == ShortMessageBox::received);
}

// An empty result has two causes: nothing is selected, which passes silently, or the read failed,
// which has already been reported here. Callers therefore just stop.
std::optional<ShortMessage> ShortMessageRecordDialog::selected_message_now() {
    const int id = selected_message(*current_page().table);
    if (id == 0) return std::nullopt;
    std::optional<ShortMessage> message = read_short_message(connection_, employee_, id);
    if (!message) {
        say(QStringLiteral("无法读取这条短消息。"));
        reload();
    }
    return message;
}

// Reached from the button and by activating a row in either table. A message is marked read before
// it is shown; if the database refuses, the reason is reported and the message still opens.
void ShortMessageRecordDialog::open_selected() {
    std::optional<ShortMessage> message = selected_message_now();
    if (!message) return;
    // Asks the message, not the page, for its recipient, so one the employee sent to himself is
    // also marked when opened from the sent page.
    if (message->recipient == employee_ && !message->read) {
        const QString refusal = mark_short_message_read(connection_, platform::login_session_token(), message->id);
        if (refusal.isEmpty())
            message->read = true;
        else
            say(refusal);
    }
    show_short_message(connection_, employee_, *message, this);
    // Done even without a reply, since the read state may have changed; a reply sent from the read
    // window appears on the sent page as well.
    reload();
}

// Leaves the read state alone, unlike open_selected(). A cancelled answer changes nothing, so the
// lists are read again only after a sent one.
void ShortMessageRecordDialog::reply_to_selected() {
    const std::optional<ShortMessage> message = selected_message_now();
    if (message && answer_short_message(connection_, employee_, *message, this)) reload();
}

// A null list means the staff could not be read, which differs from a list without colleagues:
// that one still opens the dialog.
void ShortMessageRecordDialog::write_new() {
    const std::optional<QList<Colleague>> colleagues = other_employees(connection_, employee_);
    if (!colleagues) {
        say(QStringLiteral("无法读取员工名单，请稍后再试。"));
        return;
    }
    SendDialog dialog(connection_, employee_, *colleagues, this);
    if (dialog.exec() == QDialog::Accepted) reload();
}

void ShortMessageRecordDialog::say(const QString& text) {
    platform::message_box(this, text, windowTitle(), platform::MessageIcon::warning, platform::MessageButtons::ok);
}
