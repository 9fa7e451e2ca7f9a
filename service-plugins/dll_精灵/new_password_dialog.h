#pragma once
// Asks an administrator for a new password: for a new account (the employee chosen from a list) or for
// an existing one. OK takes the password only when both fields agree and it passes the password rules.
#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;

class NewPasswordDialog : public QDialog {
    Q_OBJECT
public:
    // `employees`: "number name" texts to choose the new account from; empty: the password of `account`.
    NewPasswordDialog(const QString& title, const QStringList& employees, const QString& account, int min_length,
                      QWidget* parent);
    ~NewPasswordDialog() override;

    QString account() const;
    QString password() const;
    void accept() override;

private:
    QComboBox* employees_ = nullptr;
    QString account_;
    int min_length_;
    QLineEdit* password_;
    QLineEdit* repeated_;
};
