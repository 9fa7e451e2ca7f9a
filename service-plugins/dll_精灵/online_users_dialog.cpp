/*
 * Shows the on-line users in a sortable table and starts a short message or a mail to the selected
 * one. The constructor builds the widgets, connects them and calls reload(), which the refresh
 * button calls again later. Each cell carries its row's account as hidden data; selected_account()
 * reads it back, and both the button state and the two send actions depend on it.
 */
#include "online_users_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "colleague_contact.h"
#include "common/skin_plugin.h"
#include "online_users.h"
#include "platform/window/dialog_frame.h"
#include "platform/window/message_box.h"

namespace {

const QString title = QStringLiteral("在线用户");

// The visible text doubles as the object name, so changing a caption also changes the name by
// which the widget can be found.
QPushButton* button(const QString& text, QWidget* parent) {
    auto* widget = new QPushButton(text, parent);
    widget->setObjectName(text);
    return widget;
}

}  // namespace

OnlineUsersDialog::OnlineUsersDialog(int32_t connection, const QString& employee, QWidget* parent)
    : QDialog(parent), connection_(connection), employee_(employee) {
    setObjectName(title);
    setWindowTitle(title);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("在线人数"));
    table_ = new QTableWidget(0, 4, this);
    table_->setObjectName(QStringLiteral("在线列表"));
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("姓名"), QStringLiteral("员工编号"), QStringLiteral("部门"), QStringLiteral("上线时间")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Set before sorting is switched on, because setSortingEnabled(true) sorts at once by the
    // current indicator; column 3 is the login time, so the list opens with the earliest login
    // first.
    table_->horizontalHeader()->setSortIndicator(3, Qt::AscendingOrder);
    table_->setSortingEnabled(true);
    short_message_button_ = button(QStringLiteral("发短消息"), this);
    mail_button_ = button(QStringLiteral("写邮件"), this);
    auto* refresh = button(QStringLiteral("刷新"), this);
    auto* close = button(QStringLiteral("关闭"), this);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &OnlineUsersDialog::update_buttons);
    connect(short_message_button_, &QPushButton::clicked, this, &OnlineUsersDialog::send_short_message);
    connect(mail_button_, &QPushButton::clicked, this, &OnlineUsersDialog::write_mail);
    connect(refresh, &QPushButton::clicked, this, &OnlineUsersDialog::reload);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* widget : {short_message_button_, mail_button_, refresh}) buttons->addWidget(widget);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(count_);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    // Comes after the widgets and connections above, since reload() fills the table and the count
    // label and sets both action buttons.
    reload();
    resize(520, 380);
    apply_skin_colours(this);
    platform::frame_dialog(*this, parent);
}

void OnlineUsersDialog::reload() {
    // Taken before the table is emptied, because clearContents() deletes the items that hold the
    // account.
    const QString selected = selected_account();
    const std::optional<QList<OnlineUser>> users = read_online_users(connection_);
    // With sorting on, setting one cell could move its row at once, and the remaining columns
    // would land in another user's row.
    table_->setSortingEnabled(false);
    table_->clearContents();
    // A failed read shows zero rows, so an outdated list does not stay beside the error text.
    table_->setRowCount(users ? int(users->size()) : 0);
    if (!users) {
        count_->setText(QStringLiteral("无法读取在线用户，请稍后再试。"));
        table_->setSortingEnabled(true);
        update_buttons();
        return;
    }
    for (int row = 0; row < users->size(); ++row) {
        const OnlineUser& user = users->at(row);
        const QStringList texts{user.account == employee_ ? user.name + QStringLiteral("（本人）") : user.name,
                                user.account, user.department, user.since};
        for (int column = 0; column < texts.size(); ++column) {
            auto* item = new QTableWidgetItem(texts.at(column));
            // The account goes into every column, so it can be read from whichever cell is
            // selected, and from the name cell even when that shows the added （本人）.
            item->setData(Qt::UserRole, user.account);
            table_->setItem(row, column, item);
        }
    }
    table_->resizeColumnsToContents();
    // Sorts the new rows by the column and direction the user last chose, not necessarily by login
    // time.
    table_->setSortingEnabled(true);
    // Searches by account because the row may have moved. If the colleague has gone off line,
    // nothing is selected.
    for (int row = 0; row < table_->rowCount(); ++row)
        if (table_->item(row, 0)->data(Qt::UserRole).toString() == selected) table_->selectRow(row);
    count_->setText(QStringLiteral("共 %1 人在线").arg(users->size()));
    // Called directly because itemSelectionChanged need not fire here: on the first fill nothing
    // was selected before or after, and the buttons would stay enabled as they were created.
    update_buttons();
}

QString OnlineUsersDialog::selected_account() const {
    // Selecting a row yields one item per column; all carry the same account, so the first is
    // enough.
    const QList<QTableWidgetItem*> items = table_->selectedItems();
    return items.isEmpty() ? QString() : items.first()->data(Qt::UserRole).toString();
}

void OnlineUsersDialog::update_buttons() {
    // Nobody writes to himself.
    const QString account = selected_account();
    const bool colleague = !account.isEmpty() && account != employee_;
    short_message_button_->setEnabled(colleague);
    mail_button_->setEnabled(colleague);
}

void OnlineUsersDialog::send_short_message() {
    const QString account = selected_account();
    if (account.isEmpty()) return;
    // A false result is reported to the user as the named plug-in not being installed;
    // write_mail() does the same for its own.
    if (!send_short_message_to(connection_, employee_, account)) say_missing(QStringLiteral("DLL_短消息.dll"));
}

void OnlineUsersDialog::write_mail() {
    const QString account = selected_account();
    if (account.isEmpty()) return;
    if (!write_mail_to(connection_, employee_, account)) say_missing(QStringLiteral("DLL_邮件.dll"));
}

void OnlineUsersDialog::say_missing(const QString& file) {
    platform::message_box(this, QStringLiteral("此功能所需的模块 %1 没有安装，请与管理员联系。").arg(file), title,
                          platform::MessageIcon::warning, platform::MessageButtons::ok);
}
