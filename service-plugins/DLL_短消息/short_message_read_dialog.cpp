/*
 * Shows one short message in a read window and lets its recipient answer through a SendDialog. The
 * window gets the answer as a callback, whose result tells it whether a reply was sent.
 */
#include "short_message_read_dialog.h"

#include "common/message_read_dialog.h"
#include "common/recipient_choice.h"
#include "send_dialog.h"

// The roles swap: a message from 1001 read by 1002 is answered with 1002 as sender and 1001 as
// recipient.
bool answer_short_message(int32_t connection, const QString& reader, const ShortMessage& message, QWidget* parent) {
    SendDialog dialog(connection, reader, message.sender, message.sender_name, parent);
    return dialog.exec() == QDialog::Accepted;
}

void show_short_message(int32_t connection, const QString& reader, const ShortMessage& message, QWidget* parent) {
    const MessageView view{
        QStringLiteral("阅读短消息"),
        {{QStringLiteral("发信人"), person_text(message.sender_name, message.sender), QStringLiteral("发信人")},
         {QStringLiteral("收信人"), person_text(message.recipient_name, message.recipient), QStringLiteral("收信人")},
         {QStringLiteral("时间"), message.sent, QStringLiteral("时间")}},
        message.text,
        QStringLiteral("消息内容"),
        QSize(400, 280)};
    // Stays empty for a message the reader only sent, and then no reply is offered. The test looks
    // at the recipient, so a message to oneself can be answered.
    std::function<bool(QWidget*)> reply;
    if (message.recipient == reader)
        reply = [connection, reader, message](QWidget* window) {
            return answer_short_message(connection, reader, message, window);
        };
    MessageReadDialog dialog(view, reply, parent);
    dialog.exec();
}
