#include "reminder_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <optional>

#include "platform/window/message_box.h"
#include "reply_sender.h"

namespace {

constexpr int id_role = Qt::UserRole;
constexpr int sender_role = Qt::UserRole + 1;

}  // namespace

ReminderWindow::ReminderWindow(int32_t connection, const QString& employee, const std::vector<UnreadMessage>& messages)
    : connection_(connection),
      employee_(employee),
      messages_(new QTreeWidget(this)),
      read_button_(new QPushButton(QStringLiteral("已读"), this)),
      reply_button_(new QPushButton(QStringLiteral("回复"), this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("短消息提醒"));
    setWindowTitle(QStringLiteral("您有新的短消息"));
    messages_->setObjectName(QStringLiteral("消息列表"));
    messages_->setHeaderLabels({QStringLiteral("发送人"), QStringLiteral("时间"), QStringLiteral("内容")});
    messages_->setRootIsDecorated(false);
    messages_->header()->setStretchLastSection(true);
    for (const UnreadMessage& message : messages) {
        auto* item = new QTreeWidgetItem(messages_, {message.sender_name, message.sent, message.text});
        item->setData(0, id_role, message.id);
        item->setData(0, sender_role, message.sender);
        item->setToolTip(2, message.text);
    }
    messages_->setCurrentItem(messages_->topLevelItem(0));
    read_button_->setObjectName(QStringLiteral("已读"));
    reply_button_->setObjectName(QStringLiteral("回复"));
    connect(read_button_, &QPushButton::clicked, this, &ReminderWindow::mark_current_read);
    connect(reply_button_, &QPushButton::clicked, this, &ReminderWindow::reply_to_current);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(read_button_);
    buttons->addWidget(reply_button_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(messages_);
    layout->addLayout(buttons);
    resize(460, 260);
}

void ReminderWindow::mark_current_read() {
    if (QTreeWidgetItem* item = messages_->currentItem()) retire(item);
}

void ReminderWindow::reply_to_current() {
    QTreeWidgetItem* item = messages_->currentItem();
    if (item == nullptr) return;
    const std::optional<int32_t> answer = reply_to(connection_, employee_, item->data(0, sender_role).toString());
    if (!answer) {
        platform::message_box(this, QStringLiteral("无法打开短消息发送窗口。"), windowTitle(),
                              platform::MessageIcon::warning, platform::MessageButtons::ok);
        return;
    }
    if (*answer == 1) retire(item);
}

void ReminderWindow::retire(QTreeWidgetItem* item) {
    if (!mark_read(connection_, employee_, item->data(0, id_role).toInt())) {
        platform::message_box(this, QStringLiteral("无法标记为已读。"), windowTitle(), platform::MessageIcon::warning,
                              platform::MessageButtons::ok);
        return;
    }
    delete item;
    if (messages_->topLevelItemCount() == 0) close();
}
