#include "short_message_read_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/skin_plugin.h"
#include "platform/window/dialog_frame.h"
#include "send_dialog.h"

namespace {

QString person(const QString& name, const QString& number) { return QStringLiteral("%1（%2）").arg(name, number); }

QLabel* field(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

bool answer_short_message(int32_t connection, const QString& reader, const ShortMessage& message, QWidget* parent) {
    SendDialog dialog(connection, reader, message.sender, message.sender_name, parent);
    return dialog.exec() == QDialog::Accepted;
}

ShortMessageReadDialog::ShortMessageReadDialog(int32_t connection, const QString& reader, const ShortMessage& message,
                                               QWidget* parent)
    : QDialog(parent), connection_(connection), reader_(reader), message_(message) {
    setObjectName(QStringLiteral("阅读短消息"));
    setWindowTitle(QStringLiteral("阅读短消息"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("发信人："),
                   field(person(message.sender_name, message.sender), QStringLiteral("发信人"), this));
    fields->addRow(QStringLiteral("收信人："),
                   field(person(message.recipient_name, message.recipient), QStringLiteral("收信人"), this));
    fields->addRow(QStringLiteral("时间："), field(message.sent, QStringLiteral("时间"), this));
    auto* text = new QPlainTextEdit(message.text, this);
    text->setObjectName(QStringLiteral("消息内容"));
    text->setReadOnly(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("按钮组"));
    buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("关闭"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (message.recipient == reader) {
        QPushButton* answer = buttons->addButton(QStringLiteral("回复"), QDialogButtonBox::ActionRole);
        answer->setObjectName(QStringLiteral("回复"));
        connect(answer, &QPushButton::clicked, this, &ShortMessageReadDialog::reply);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(text, 1);
    layout->addWidget(buttons);
    resize(400, 280);
    apply_skin_colours(this);
    platform::frame_dialog(*this, parent);
}

void ShortMessageReadDialog::reply() {
    if (answer_short_message(connection_, reader_, message_, this)) accept();
}
