/*
 * Builds the modal form for a mail and stores the finished one as a row of `mail`. The public
 * constructors make either a label for a given recipient or a combo box of colleagues, and the
 * private one puts it into the form. A reply may be prefilled with set_text() before the dialog is
 * run. send() takes the recipient from the combo box if there is one, inserts the row and accepts
 * the dialog; on failure the form stays open with its content.
 */
#include "compose_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "common/skin_plugin.h"
#include "platform/mysql/mysql_client.h"
#include "platform/mysql/sql_literal.h"
#include "platform/window/dialog_frame.h"
#include "platform/window/message_box.h"

using platform::mysql::string_literal;

namespace {

// Enforced by the input field itself, so send() needs no check of its own.
constexpr int subject_length = 200;  // `mail`.`subject`

// Shares its object name with the combo box of addressee_choice(), so the field is called 收件人 in
// both forms of the dialog.
QLabel* addressee_label(const QString& recipient, const QString& name, QWidget* parent) {
    auto* label = new QLabel(person_text(name, recipient), parent);
    label->setObjectName(QStringLiteral("收件人"));
    return label;
}

QComboBox* addressee_choice(const QList<Colleague>& colleagues, QWidget* parent) {
    QComboBox* choice = recipient_choice(colleagues, parent);
    choice->setObjectName(QStringLiteral("收件人"));
    return choice;
}

}  // namespace

// The label is made before the dialog exists and therefore gets nullptr as parent; the private
// constructor adopts it.
ComposeDialog::ComposeDialog(int32_t connection, const QString& sender, const QString& recipient,
                             const QString& recipient_name, QWidget* parent)
    : ComposeDialog(connection, sender, recipient, addressee_label(recipient, recipient_name, nullptr), parent) {}

ComposeDialog::ComposeDialog(int32_t connection, const QString& sender, const QList<Colleague>& colleagues,
                             QWidget* parent)
    : ComposeDialog(connection, sender, QString(), addressee_choice(colleagues, nullptr), parent) {}

// Here `addressee` is itself the label or the combo box, so a cast is enough to tell them apart:
// it gives nullptr for the label, and send() then uses recipient_.
ComposeDialog::ComposeDialog(int32_t connection, const QString& sender, const QString& recipient, QWidget* addressee,
                             QWidget* parent)
    : QDialog(parent),
      connection_(connection),
      sender_(sender),
      recipient_(recipient),
      recipient_choice_(qobject_cast<QComboBox*>(addressee)),
      subject_(new QLineEdit(this)),
      body_(new QPlainTextEdit(this)),
      send_button_(new QPushButton(QStringLiteral("发送"), this)) {
    setObjectName(QStringLiteral("发送邮件"));
    setWindowTitle(QStringLiteral("发送邮件"));
    addressee->setParent(this);
    subject_->setObjectName(QStringLiteral("主题"));
    // Holds for typing and for set_text() alike: a subject of 210 characters is cut to 200.
    subject_->setMaxLength(subject_length);
    body_->setObjectName(QStringLiteral("正文"));
    send_button_->setObjectName(QStringLiteral("发送"));
    send_button_->setEnabled(false);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("取消"));

    // Only the subject decides: a mail with an empty body can be sent, one with a blank subject
    // cannot. As the signal also fires for setText(), a prefilled subject enables the button
    // without typing.
    connect(subject_, &QLineEdit::textChanged, this,
            [this](const QString& text) { send_button_->setEnabled(!text.trimmed().isEmpty()); });
    connect(send_button_, &QPushButton::clicked, this, &ComposeDialog::send);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("收件人："), addressee);
    fields->addRow(QStringLiteral("主题："), subject_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(send_button_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(body_);
    layout->addLayout(buttons);
    resize(460, 360);
    apply_skin_colours(this);
    platform::frame_dialog(*this, parent);
}

// Replaces what the fields held. The cursor goes to the start so that an answer is typed above the
// given text, and the focus goes to the body because the subject is already filled.
void ComposeDialog::set_text(const QString& subject, const QString& body) {
    subject_->setText(subject);
    body_->setPlainText(body);
    body_->moveCursor(QTextCursor::Start);
    body_->setFocus();
}

void ComposeDialog::send() {
    // Asked at the moment of sending, so the last choice in the combo box counts. An empty number
    // means nobody is chosen.
    const QString recipient = recipient_choice_ != nullptr ? chosen_recipient(*recipient_choice_) : recipient_;
    if (recipient.isEmpty()) {
        platform::message_box(this, QStringLiteral("请选择收件人。"), windowTitle(), platform::MessageIcon::warning,
                              platform::MessageButtons::ok);
        return;
    }
    // All four values go into a single arg() call, which does not scan inserted text again. A
    // subject such as "50%4" thus stays as typed instead of taking in the body.
    const QString sql =
        QStringLiteral("insert into `mail` (`sender`,`recipient`,`subject`,`body`) values (%1,%2,%3,%4)")
            .arg(string_literal(connection_, sender_), string_literal(connection_, recipient),
                 string_literal(connection_, subject_->text()), string_literal(connection_, body_->toPlainText()));
    if (!platform::mysql::execute(connection_, sql)) {
        platform::message_box(this, QStringLiteral("邮件发送失败。"), windowTitle(), platform::MessageIcon::warning,
                              platform::MessageButtons::ok);
        return;
    }
    // Reached only after the insert succeeded, so an accepted result means that the mail is
    // stored.
    accept();
}
