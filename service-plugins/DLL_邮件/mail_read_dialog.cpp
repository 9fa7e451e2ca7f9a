/*
 * Lays a mail out as the labelled fields of a general reading window and hands that window a
 * callback for answering. The callback leads to write_reply(), which opens a compose dialog
 * already filled with the quoted mail.
 */
#include "mail_read_dialog.h"

#include "common/message_read_dialog.h"
#include "common/recipient_choice.h"
#include "compose_dialog.h"

bool write_reply(int32_t connection, const QString& reader, const Mail& mail, QWidget* parent) {
    ComposeDialog compose(connection, reader, mail.sender, mail.sender_name, parent);
    // All three values go in with one arg() call, so a "%1" inside the name or the body stays
    // plain text; chained calls would replace it.
    const QString quoted = QStringLiteral("\n\n—— %1 于 %2 写道：\n%3").arg(mail.sender_name, mail.sent, mail.body);
    compose.set_text(QStringLiteral("回复：") + mail.subject, quoted);
    return compose.exec() == QDialog::Accepted;
}

void show_mail(int32_t connection, const QString& reader, const Mail& mail, QWidget* parent) {
    const MessageView view{
        QStringLiteral("阅读邮件"),
        {{QStringLiteral("发件人"), person_text(mail.sender_name, mail.sender), QStringLiteral("发件人")},
         {QStringLiteral("收件人"), person_text(mail.recipient_name, mail.recipient), QStringLiteral("收件人")},
         {QStringLiteral("时间"), mail.sent, QStringLiteral("时间")},
         {QStringLiteral("主题"), mail.subject, QStringLiteral("主题")}},
        mail.body,
        QStringLiteral("正文"),
        QSize(520, 400)};
    // Stays empty when the reader is not the recipient, as for a sent mail, unless the employee
    // wrote to himself. The lambda captures its values by copy.
    std::function<bool(QWidget*)> reply;
    if (mail.recipient == reader)
        reply = [connection, reader, mail](QWidget* window) { return write_reply(connection, reader, mail, window); };
    MessageReadDialog dialog(view, reply, parent);
    dialog.exec();
}
