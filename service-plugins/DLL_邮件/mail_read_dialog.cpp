#include "mail_read_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/skin_plugin.h"
#include "compose_dialog.h"
#include "platform/window/dialog_frame.h"

namespace {

QString person(const QString& name, const QString& number) { return QStringLiteral("%1（%2）").arg(name, number); }

QLabel* field(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

}  // namespace

bool write_reply(int32_t connection, const QString& reader, const Mail& mail, QWidget* parent) {
    ComposeDialog compose(connection, reader, mail.sender, mail.sender_name, parent);
    const QString quoted = QStringLiteral("\n\n—— %1 于 %2 写道：\n%3").arg(mail.sender_name, mail.sent, mail.body);
    compose.set_text(QStringLiteral("回复：") + mail.subject, quoted);
    return compose.exec() == QDialog::Accepted;
}

MailReadDialog::MailReadDialog(int32_t connection, const QString& reader, const Mail& mail, QWidget* parent)
    : QDialog(parent), connection_(connection), reader_(reader), mail_(mail) {
    setObjectName(QStringLiteral("阅读邮件"));
    setWindowTitle(QStringLiteral("阅读邮件"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("发件人："), field(person(mail.sender_name, mail.sender), QStringLiteral("发件人"), this));
    fields->addRow(QStringLiteral("收件人："),
                   field(person(mail.recipient_name, mail.recipient), QStringLiteral("收件人"), this));
    fields->addRow(QStringLiteral("时间："), field(mail.sent, QStringLiteral("时间"), this));
    fields->addRow(QStringLiteral("主题："), field(mail.subject, QStringLiteral("主题"), this));
    auto* body = new QPlainTextEdit(mail.body, this);
    body->setObjectName(QStringLiteral("正文"));
    body->setReadOnly(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("按钮组"));
    buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("关闭"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (mail.recipient == reader) {
        QPushButton* answer = buttons->addButton(QStringLiteral("回复"), QDialogButtonBox::ActionRole);
        answer->setObjectName(QStringLiteral("回复"));
        connect(answer, &QPushButton::clicked, this, &MailReadDialog::reply);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(body, 1);
    layout->addWidget(buttons);
    resize(520, 400);
    apply_skin_colours(this);
    platform::frame_dialog(*this, parent);
}

void MailReadDialog::reply() {
    if (write_reply(connection_, reader_, mail_, this)) accept();
}
