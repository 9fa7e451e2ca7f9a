/*
 * Collects a new password twice and hands it out once it passes the checks. The constructor fixes
 * one of two modes, a choice of employee or a given account, and employees_ being null or not
 * records which. The OK button leads to accept(), which closes the dialog only when no problem is
 * found. The caller reads account() and password() after that, while the dialog still exists.
 */
#include "new_password_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "password_field.h"
#include "password_rules.h"
#include "platform/window/dialog_frame.h"
#include "platform/window/message_box.h"

// An empty employee list selects the mode for an existing account, so a caller creating an account
// must deal with "nobody left to choose" before it opens this dialog.
NewPasswordDialog::NewPasswordDialog(const QString& title, const QStringList& employees, const QString& account,
                                     int min_length, QWidget* parent)
    : QDialog(parent), account_(account), min_length_(min_length) {
    setObjectName(QStringLiteral("对话框_新密码"));
    setWindowTitle(title);
    // Created without a parent; the outer layout takes ownership in addLayout below.
    auto* form = new QFormLayout;
    if (!employees.isEmpty()) {
        employees_ = new QComboBox(this);
        employees_->setObjectName(QStringLiteral("组合框_员工"));
        employees_->addItems(employees);
        form->addRow(QStringLiteral("员工"), employees_);
    } else {
        form->addRow(QStringLiteral("账户"), new QLabel(account, this));
    }
    password_ = password_field(QStringLiteral("编辑框_新密码"), this);
    repeated_ = password_field(QStringLiteral("编辑框_确认密码"), this);
    form->addRow(QStringLiteral("新密码"), password_);
    form->addRow(QStringLiteral("确认新密码"), repeated_);
    auto* rules =
        new QLabel(QStringLiteral("至少 %1 个字符，含字母和数字（或其他符号），不含账户名。").arg(min_length), this);
    rules->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("按钮组"));
    // accept is virtual, so although the connection names QDialog::accept, the button runs the
    // override with the checks.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(rules);
    layout->addWidget(buttons);
    platform::frame_dialog(*this, parent);
    platform::fix_dialog_size(*this);
}

// Empties the fields before Qt destroys them; the child widgets still exist while this body runs.
// A text already returned by password() is a separate QString and stays as it is.
NewPasswordDialog::~NewPasswordDialog() {
    password_->clear();
    repeated_->clear();
}

// The list shows "number name", and the part before the first space is the account: "1001 Li"
// gives "1001". With nothing selected the text is empty, and so is the account.
QString NewPasswordDialog::account() const {
    return employees_ != nullptr ? employees_->currentText().section(QLatin1Char(' '), 0, 0) : account_;
}

QString NewPasswordDialog::password() const { return password_->text(); }

// The first problem found is the one shown. The account is checked first because the password
// rules need it, and the two fields are compared before the rules judge the password.
void NewPasswordDialog::accept() {
    QString problem;
    if (account().isEmpty())
        problem = QStringLiteral("请选择员工。");
    else if (password_->text() != repeated_->text())
        problem = QStringLiteral("两次输入的新密码不一致。");
    else
        problem = accounts::password_problem(password_->text(), account(), min_length_);
    if (!problem.isEmpty()) {
        platform::message_box(this, problem, windowTitle(), platform::MessageIcon::warning,
                              platform::MessageButtons::ok);
        // Returning without calling the base class keeps the dialog open with the entries in
        // place, so the user can correct them.
        return;
    }
    QDialog::accept();
}
