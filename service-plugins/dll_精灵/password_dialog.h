#pragma once
// The change-password dialog: the old password once, the new one twice. OK checks the old password
// against the stored hash and stores the new one's hash; a refusal leaves the dialog open.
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
