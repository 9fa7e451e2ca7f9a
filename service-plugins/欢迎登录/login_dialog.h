#pragma once
// The login dialog: employee number and password, checked against the database on OK. On success it
// holds the "employee｜token" answer; repeated failures disable OK for a growing time.
#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QTimer>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

class LoginDialog : public QDialog {
public:
    LoginDialog(int32_t connection, const QString& title, const QByteArray& picture, const QString& last_employee);

    // The GBK "employee｜token" text after an accepted login.
    const QByteArray& answer() const { return answer_; }
    // The employee number as stored, after an accepted login.
    const QString& employee() const { return employee_; }

private:
    void try_login();
    void refuse(const QString& message);
    void show_message(const QString& message);
    // Keeps room under the fields for the longest message, so that one appearing does not make the
    // dialog grow.
    void reserve_message_room();

    int32_t connection_;
    QLineEdit* employee_field_;
    QLineEdit* password_field_;
    QPushButton* ok_button_;
    QLabel* message_label_;
    QTimer retry_timer_;
    int failures_ = 0;
    QByteArray answer_;
    QString employee_;
};
