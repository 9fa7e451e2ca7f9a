/*
 * Runs the login conversation: OK leads to try_login, which asks accounts::log_in and then either
 * stores the answer and accepts or shows a message. A wrong or locked login goes through refuse,
 * which counts it and keeps OK disabled until retry_timer_ fires. The enabled state of OK is
 * therefore the gate for attempts, and try_login tests it itself. Without a connection the
 * constructor disables OK, and nothing enables it again.
 */
#include "login_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "account_procedures.h"
#include "client_address.h"
#include "platform/system/login_session_token.h"
#include "platform/text/gbk.h"
#include "platform/window/dialog_frame.h"

namespace {

const QString wrong_credentials = QStringLiteral("员工编号或密码错误。");
const QString account_locked = QStringLiteral("该账户已被锁定，请与系统管理员联系。");
const QString database_unavailable = QStringLiteral("无法访问数据库，请检查网络设置后重试，或取消登录。");

// Seconds OK stays disabled after the n-th failure in a row: 1, 2, 4, ... at most 30.
int retry_delay_seconds(int failures) { return std::min(30, 1 << std::min(failures - 1, 5)); }

QLineEdit* named_field(const char* name, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    return field;
}

}  // namespace

LoginDialog::LoginDialog(int32_t connection, const QString& title, const QByteArray& picture,
                         const QString& last_employee)
    : connection_(connection),
      employee_field_(named_field("login_employee", this)),
      password_field_(named_field("login_password", this)),
      message_label_(new QLabel(this)) {
    setObjectName(QStringLiteral("login_dialog"));
    setWindowTitle(title.isEmpty() ? QStringLiteral("登录") : title);

    auto* layout = new QVBoxLayout(this);
    QPixmap pixmap;
    // Picture bytes that cannot be decoded are treated like a missing picture: the dialog opens
    // without one.
    if (!picture.isEmpty() && pixmap.loadFromData(picture)) {
        auto* picture_label = new QLabel(this);
        picture_label->setObjectName(QStringLiteral("login_picture"));
        picture_label->setPixmap(pixmap);
        layout->addWidget(picture_label);
    }

    auto* form = new QFormLayout;
    employee_field_->setText(last_employee);
    password_field_->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("员工编号："), employee_field_);
    form->addRow(QStringLiteral("密码："), password_field_);
    layout->addLayout(form);

    message_label_->setObjectName(QStringLiteral("login_message"));
    message_label_->setWordWrap(true);
    message_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(message_label_);

    auto* buttons = new QDialogButtonBox(this);
    ok_button_ = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    ok_button_->setObjectName(QStringLiteral("login_ok"));
    ok_button_->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("login_cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &LoginDialog::try_login);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    retry_timer_.setSingleShot(true);
    connect(&retry_timer_, &QTimer::timeout, this, [this] { ok_button_->setEnabled(true); });

    if (connection_ <= 0) {
        show_message(database_unavailable);
        ok_button_->setEnabled(false);
    }
    (last_employee.isEmpty() ? employee_field_ : password_field_)->setFocus();
    platform::frame_dialog(*this);
    reserve_message_room();
}

// Measures the three messages wrapped to the dialog's inner width and makes the tallest the
// label's minimum height before the size is fixed. The layout must already be in place, since its
// margins are read here. A new message belongs in this list too, or it may need more room than was
// kept.
void LoginDialog::reserve_message_room() {
    const QMargins margins = layout()->contentsMargins();
    // The zero height does not limit the result, because boundingRect reports the full height of
    // the wrapped text. With a width of 400 and margins of 11 on both sides, lines wrap at 378.
    const QRect line(0, 0, width() - margins.left() - margins.right(), 0);
    int height = 0;
    for (const QString& text : {wrong_credentials, account_locked, database_unavailable})
        height = std::max(height, message_label_->fontMetrics().boundingRect(line, Qt::TextWordWrap, text).height());
    message_label_->setMinimumHeight(height);
    platform::fix_dialog_size(*this);
}

void LoginDialog::try_login() {
    // A disabled OK means a running delay or no connection, so a call arriving then must not reach
    // the database.
    if (!ok_button_->isEnabled()) return;
    const QString employee = employee_field_->text().trimmed();
    const QString password = password_field_->text();
    // Emptied before the outcome is known, so another attempt needs the password typed again, even
    // after a database failure.
    password_field_->clear();
    // The database makes a refused login wait longer with every failure: the pointer says it is working.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const accounts::LoginAnswer answer = accounts::log_in(connection_, employee, password, client_address());
    // Qt stacks override cursors, so each one set needs exactly one restore; doing it before the
    // switch covers its early returns.
    QApplication::restoreOverrideCursor();

    switch (answer.outcome) {
    case accounts::LoginOutcome::refused:
        refuse(wrong_credentials);
        return;
    case accounts::LoginOutcome::locked:
        refuse(account_locked);
        return;
    case accounts::LoginOutcome::unavailable:
        // Not counted as a failure: OK stays enabled and the user can retry at once.
        show_message(database_unavailable);
        return;
    case accounts::LoginOutcome::accepted:
        break;
    }
    // Only the account and the separator are converted to GBK; the token's bytes are appended as
    // they are. Both results are stored before accept() closes the dialog, so they are ready when
    // the caller reads them.
    answer_ = platform::to_gbk(answer.account + QStringLiteral("｜")) + answer.token;
    employee_ = answer.account;
    platform::set_login_session_token(answer.token);
    accept();
}

// The count goes up first because the delay formula starts from 1. The third failure waits 1 << 2
// = 4 seconds, so the timer gets 4000 ms; from the sixth on, 1 << 5 = 32 is cut to 30. The count
// is not reset while the dialog lives.
void LoginDialog::refuse(const QString& message) {
    ++failures_;
    show_message(message);
    ok_button_->setEnabled(false);
    retry_timer_.start(retry_delay_seconds(failures_) * 1000);
    password_field_->setFocus();
}

void LoginDialog::show_message(const QString& message) { message_label_->setText(message); }
