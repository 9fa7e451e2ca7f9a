/*
 * Builds the modal form for a short message and stores the finished one as a row of
 * `short_messages`. Each public constructor first makes the widget that names the addressee, then
 * delegates to the private one, which lays out the form and keeps either a fixed recipient number
 * or the combo box to ask later. send() checks recipient and length before the insert. The dialog
 * ends as accepted only after a successful insert, which is how callers learn that a message went
 * out.
 */
#include "send_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/skin_plugin.h"
#include "platform/mysql/mysql_client.h"
#include "platform/mysql/sql_literal.h"
#include "platform/window/dialog_frame.h"
#include "platform/window/message_box.h"

using platform::mysql::string_literal;

namespace {

// Compared with QString::size(), which counts UTF-16 code units: a text of 1000 is stored, one of
// 1001 is refused in send().
constexpr int text_length = 1000;  // `short_messages`.`text`

// Has no parent yet, because it is made while the arguments of the delegating constructor are
// evaluated, before the dialog exists; the private constructor adopts it.
QLabel* addressee_label(const QString& recipient, const QString& name) {
    auto* label = new QLabel(QStringLiteral("发送给：%1（%2）").arg(name, recipient));
    label->setObjectName(QStringLiteral("收信人"));
    return label;
}

// "发送给：" and the list of colleagues, in one row.
QWidget* addressee_choice(const QList<Colleague>& colleagues) {
    auto* row = new QWidget;
    QComboBox* choice = recipient_choice(colleagues, row);
    // The private constructor finds the combo box by this name, so the two strings must stay
    // equal.
    choice->setObjectName(QStringLiteral("收信人"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("发送给："), row));
    layout->addWidget(choice, 1);
    return row;
}

}  // namespace

SendDialog::SendDialog(int32_t connection, const QString& sender, const QString& recipient,
                       const QString& recipient_name, QWidget* parent)
    : SendDialog(connection, sender, recipient, addressee_label(recipient, recipient_name), parent) {}

SendDialog::SendDialog(int32_t connection, const QString& sender, const QList<Colleague>& colleagues, QWidget* parent)
    : SendDialog(connection, sender, QString(), addressee_choice(colleagues), parent) {}

// findChild looks for a QComboBox below `addressee`. It finds the one inside the row of
// addressee_choice, but gives nullptr for the label, which bears the same name with another type.
// That nullptr later tells send() to use recipient_.
SendDialog::SendDialog(int32_t connection, const QString& sender, const QString& recipient, QWidget* addressee,
                       QWidget* parent)
    : QDialog(parent),
      connection_(connection),
      sender_(sender),
      recipient_(recipient),
      recipient_choice_(addressee->findChild<QComboBox*>(QStringLiteral("收信人"))),
      text_(new QPlainTextEdit(this)),
      send_button_(new QPushButton(QStringLiteral("发送"), this)) {
    setObjectName(QStringLiteral("发送短消息"));
    setWindowTitle(QStringLiteral("发送短消息"));
    addressee->setParent(this);
    text_->setObjectName(QStringLiteral("消息内容"));
    send_button_->setObjectName(QStringLiteral("发送"));
    // The form starts empty and no textChanged has fired yet, so the button has to be disabled by
    // hand.
    send_button_->setEnabled(false);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("取消"));

    // Trimming serves this test only: a text of spaces keeps the button disabled, while send()
    // stores the text with its outer blanks.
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
    apply_skin_colours(this);
    platform::frame_dialog(*this, parent);
}

void SendDialog::send() {
    const QString recipient = recipient_choice_ != nullptr ? chosen_recipient(*recipient_choice_) : recipient_;
    if (recipient.isEmpty()) {
        platform::message_box(this, QStringLiteral("请选择收信人。"), windowTitle(), platform::MessageIcon::warning,
                              platform::MessageButtons::ok);
        return;
    }
    // QPlainTextEdit has no maximum length of its own, so the limit is checked on sending and the
    // text stays for shortening.
    if (text_->toPlainText().size() > text_length) {
        platform::message_box(this, QStringLiteral("消息内容不能超过 %1 个字。").arg(text_length), windowTitle(),
                              platform::MessageIcon::warning, platform::MessageButtons::ok);
        return;
    }
    // One arg() call fills all three places at once. With chained calls, a "%2" typed in the
    // message would itself be taken for a place to fill.
    const QString sql = QStringLiteral("insert into `short_messages` (`sender`,`recipient`,`text`) values (%1,%2,%3)")
                            .arg(string_literal(connection_, sender_), string_literal(connection_, recipient),
                                 string_literal(connection_, text_->toPlainText()));
    if (!platform::mysql::execute(connection_, sql)) {
        platform::message_box(this, QStringLiteral("短消息发送失败。"), windowTitle(), platform::MessageIcon::warning,
                              platform::MessageButtons::ok);
        return;
    }
    accept();
}
