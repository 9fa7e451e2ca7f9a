#pragma once
// The change-password dialog: the old password once, the new one twice. OK asks the database to
// change the password of this program's login session, which it does only when the old password is
// right; the new one must pass the password rules. A refusal leaves the dialog open.
#include <QDialog>

#include <cstdint>

class QLineEdit;

class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    PasswordDialog(int32_t connection, QString account, QWidget* parent);

    void accept() override;

private:
    // Why the entered passwords cannot be taken, or "" once the new hash is stored.
    QString change_password();
    void clear_fields();

    int32_t connection_;
    QString account_;
    QLineEdit* old_password_;
    QLineEdit* new_password_;
    QLineEdit* repeated_password_;
};
