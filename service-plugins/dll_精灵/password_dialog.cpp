/*
 * Asks for the old password and twice for the new one, then has the password changed in the
 * database. OK runs accept(), which calls change_password() and closes the dialog only when that
 * returns an empty text; otherwise the text is shown as the reason. However the dialog ends,
 * clear_fields() empties the three edits.
 */
#include "password_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "account_procedures.h"
#include "password_field.h"
#include "platform/system/login_session_token.h"
#include "platform/window/dialog_frame.h"
#include "platform/window/message_box.h"

PasswordDialog::PasswordDialog(int32_t connection, QString account, QWidget* parent)
    : QDialog(parent), connection_(connection), account_(std::move(account)) {
    setObjectName(QStringLiteral("对话框_修改密码"));
    setWindowTitle(QStringLiteral("修改密码"));
    old_password_ = password_field(QStringLiteral("编辑框_原密码"), this);
    new_password_ = password_field(QStringLiteral("编辑框_新密码"), this);
    repeated_password_ = password_field(QStringLiteral("编辑框_确认密码"), this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("原密码"), old_password_);
    form->addRow(QStringLiteral("新密码"), new_password_);
    form->addRow(QStringLiteral("确认新密码"), repeated_password_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("按钮组"));
    // QDialog::accept is virtual, so the click reaches the override below and not the base
    // version.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // finished is emitted after both acceptance and rejection, so one connection covers OK, Cancel
    // and closing the window.
    connect(this, &QDialog::finished, this, &PasswordDialog::clear_fields);
    platform::frame_dialog(*this, parent);
    platform::fix_dialog_size(*this);
}

QString PasswordDialog::change_password() {
    // The two local checks run first, so an empty or mistyped new password costs no database call.
    // The old password is not judged here but passed on.
    if (new_password_->text().isEmpty()) return QStringLiteral("新密码不能为空。");
    if (new_password_->text() != repeated_password_->text()) return QStringLiteral("两次输入的新密码不一致。");
    return accounts::change_own_password(connection_, platform::login_session_token(), account_, old_password_->text(),
                                         new_password_->text());
}

void PasswordDialog::accept() {
    const QString problem = change_password();
    if (!problem.isEmpty()) {
        platform::message_box(this, problem, windowTitle(), platform::MessageIcon::warning,
                              platform::MessageButtons::ok);
        // Returning without QDialog::accept() keeps the window open with the entries in place for
        // another try.
        return;
    }
    platform::message_box(this, QStringLiteral("密码已修改，下次登录时生效。"), windowTitle(),
                          platform::MessageIcon::information, platform::MessageButtons::ok);
    QDialog::accept();
}

void PasswordDialog::clear_fields() {
    old_password_->clear();
    new_password_->clear();
    repeated_password_->clear();
}
