/*
 * Builds one window for two folders: the folder given at construction decides the columns, the
 * buttons and the statement behind the table. A row is tied to the database by its mail id, so
 * opening, replying and deleting first fetch the mail again through selected_mail() and work on
 * that fresh copy. Marking and deleting go to the database under the login session token, after
 * which reload() refills the table instead of patching one row. reload() ends in update_buttons(),
 * so the buttons follow the selection after a refill too.
 */
#include "mail_folder_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/message_table.h"
#include "common/recipient_choice.h"
#include "common/skin_plugin.h"
#include "mail_read_dialog.h"
#include "platform/system/login_session_token.h"
#include "platform/window/dialog_frame.h"
#include "platform/window/message_box.h"

namespace {

// The caption doubles as the object name, so changing a caption also changes what findChild or a
// style sheet has to look for.
QPushButton* button(const QString& text, QWidget* parent) {
    auto* widget = new QPushButton(text, parent);
    widget->setObjectName(text);
    return widget;
}

}  // namespace

MailFolderDialog::MailFolderDialog(int32_t connection, const QString& employee, MailFolder folder, QWidget* parent)
    : QDialog(parent), connection_(connection), employee_(employee), folder_(folder) {
    const bool inbox = folder == MailFolder::inbox;
    setObjectName(inbox ? QStringLiteral("邮件收件箱") : QStringLiteral("已发邮件"));
    setWindowTitle(objectName());
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("邮件数"));
    // The order of the headings must match the order of the cells that reload() appends for the
    // same folder; nothing checks it.
    table_ =
        inbox ? message_table(
                    QStringLiteral("邮件列表"),
                    {QStringLiteral("状态"), QStringLiteral("发件人"), QStringLiteral("时间"), QStringLiteral("主题")},
                    2, this)
              : message_table(
                    QStringLiteral("邮件列表"),
                    {QStringLiteral("收件人"), QStringLiteral("时间"), QStringLiteral("状态"), QStringLiteral("主题")},
                    1, this);
    open_button_ = button(QStringLiteral("打开"), this);
    auto* refresh = button(QStringLiteral("刷新"), this);
    auto* close = button(QStringLiteral("关闭"), this);
    connect(open_button_, &QPushButton::clicked, this, &MailFolderDialog::open_selected);
    connect(refresh, &QPushButton::clicked, this, &MailFolderDialog::reload);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &MailFolderDialog::update_buttons);
    connect(table_, &QTableWidget::itemActivated, this, &MailFolderDialog::open_selected);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(open_button_);
    // For the sent folder both pointers stay null, which update_buttons() allows for.
    if (inbox) {
        reply_button_ = button(QStringLiteral("回复"), this);
        delete_button_ = button(QStringLiteral("删除"), this);
        connect(reply_button_, &QPushButton::clicked, this, &MailFolderDialog::reply_to_selected);
        connect(delete_button_, &QPushButton::clicked, this, &MailFolderDialog::delete_selected);
        buttons->addWidget(reply_button_);
        buttons->addWidget(delete_button_);
    }
    buttons->addWidget(refresh);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(count_);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    // Comes after the label, table and buttons are created, because reload() writes to all of
    // them.
    reload();
    resize(640, 420);
    apply_skin_colours(this);
    platform::frame_dialog(*this, parent);
}

void MailFolderDialog::reload() {
    // Taken before the refill replaces the rows, so that the same mail can be selected again by
    // its id afterwards.
    const int selected = selected_message(*table_);
    const std::optional<QList<MailSummary>> mails = read_mail_folder(connection_, folder_, employee_);
    // A failed read drops the old rows, and the label tells it apart from an empty folder, which
    // shows a count instead.
    if (!mails) {
        count_->setText(QStringLiteral("无法读取邮件。"));
        fill_message_table(*table_, {});
        update_buttons();
        return;
    }
    const bool inbox = folder_ == MailFolder::inbox;
    QList<MessageRow> rows;
    int unread = 0;
    for (const MailSummary& mail : *mails) {
        const QString who = person_text(mail.other_name, mail.other);
        if (inbox) {
            rows.append({{mail.read ? QStringLiteral("已读") : QStringLiteral("未读"), who, mail.sent, mail.subject},
                         mail.id,
                         !mail.read});
            // Counted for the inbox alone: three received mails with one unread give
            // message_count_text(3, 1, ...). Among the sent mails the flag tells whether the other
            // side has read it, so three of them give (3, 0, ...).
            if (!mail.read) ++unread;
        } else {
            rows.append(
                {{who, mail.sent, mail.read ? QStringLiteral("对方已读") : QStringLiteral("对方未读"), mail.subject},
                 mail.id,
                 false});
        }
    }
    fill_message_table(*table_, rows);
    select_message(*table_, selected);
    count_->setText(message_count_text(int(mails->size()), unread, QStringLiteral("封")));
    // Called directly as well as through the selection signal, so the buttons are right even when
    // the refill leaves the selection unchanged.
    update_buttons();
}

void MailFolderDialog::update_buttons() {
    // Id 0 means that no row is selected.
    const bool chosen = selected_message(*table_) != 0;
    for (QPushButton* widget : {open_button_, reply_button_, delete_button_})
        if (widget != nullptr) widget->setEnabled(chosen);
}

// Without a selection it returns quietly. A failed query and a vanished mail both come back as
// nullopt from read_mail(), which is why the message says only that the mail may have been
// deleted.
std::optional<Mail> MailFolderDialog::selected_mail() {
    const int id = selected_message(*table_);
    if (id == 0) return std::nullopt;
    std::optional<Mail> mail = read_mail(connection_, employee_, id);
    if (!mail) {
        say(QStringLiteral("无法读取这封邮件，它可能已被删除。"));
        reload();
    }
    return mail;
}

void MailFolderDialog::open_selected() {
    std::optional<Mail> mail = selected_mail();
    if (!mail) return;
    // The flag comes from the fresh read, so a mail marked elsewhere since the list was filled is
    // not marked again. A refusal is shown but does not stop the mail from opening.
    if (folder_ == MailFolder::inbox && !mail->read) {
        const QString refusal = mark_mail_read(connection_, platform::login_session_token(), mail->id);
        if (refusal.isEmpty())
            mail->read = true;
        else
            say(refusal);
    }
    // Blocks until the reading window closes; the reload then shows the new read state.
    show_mail(connection_, employee_, *mail, this);
    reload();
}

void MailFolderDialog::reply_to_selected() {
    const std::optional<Mail> mail = selected_mail();
    if (mail) write_reply(connection_, employee_, *mail, this);
}

void MailFolderDialog::delete_selected() {
    const std::optional<Mail> mail = selected_mail();
    if (!mail) return;
    // Anything but a yes leaves the mail as it is. The question names the subject just read from
    // the database.
    if (platform::message_box(this, QStringLiteral("删除邮件“%1”？").arg(mail->subject), windowTitle(),
                              platform::MessageIcon::question,
                              platform::MessageButtons::yes_no) != platform::MessageAnswer::yes)
        return;
    const QString refusal = delete_received_mail(connection_, platform::login_session_token(), mail->id);
    if (!refusal.isEmpty()) say(refusal);
    // Runs after a refusal too, so the list shows what the database really holds.
    reload();
}

void MailFolderDialog::say(const QString& text) {
    platform::message_box(this, text, windowTitle(), platform::MessageIcon::warning, platform::MessageButtons::ok);
}
