#include "send_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "lists_common/database_rows.h"
#include "platform/window/dialog_frame.h"
#include "platform/window/message_box.h"

using lists_common::sql_literal;

SendDialog::SendDialog(int32_t connection, const QString& sender, const QString& recipient,
                       const QString& recipient_name, QWidget* parent)
    : QDialog(parent),
      connection_(connection),
      sender_(sender),
      recipient_(recipient),
      text_(new QPlainTextEdit(this)),
      send_button_(new QPushButton(QStringLiteral("发送"), this)) {
    setObjectName(QStringLiteral("发送短消息"));
    setWindowTitle(QStringLiteral("发送短消息"));
    auto* addressee = new QLabel(QStringLiteral("发送给：%1（%2）").arg(recipient_name, recipient), this);
    addressee->setObjectName(QStringLiteral("收信人"));
    text_->setObjectName(QStringLiteral("消息内容"));
    send_button_->setObjectName(QStringLiteral("发送"));
    send_button_->setEnabled(false);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("取消"));

    connect(text_, &QPlainTextEdit::textChanged, this,
            [this] { send_button_->setEnabled(!text_->toPlainText().trimmed().isEmpty()); });
    connect(send_button_, &QPushButton::clicked, this, &SendDialog::send);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(send_button_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(addressee);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    resize(380, 240);
    platform::frame_dialog(*this, parent);
}

void SendDialog::send() {
    const QString sql = QStringLiteral("insert into `short_messages` (`sender`,`recipient`,`text`) values (%1,%2,%3)")
                            .arg(sql_literal(connection_, sender_), sql_literal(connection_, recipient_),
                                 sql_literal(connection_, text_->toPlainText()));
    if (!platform::mysql::execute(connection_, sql)) {
        platform::message_box(this, QStringLiteral("短消息发送失败。"), windowTitle(),
                              platform::MessageIcon::warning, platform::MessageButtons::ok);
        return;
    }
    accept();
}
