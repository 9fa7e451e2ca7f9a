#pragma once
// The modal dialog that sends a short message to one employee: a given one, or one chosen in the
// dialog.
#include <QDialog>

#include <cstdint>

#include "common/recipient_choice.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

class SendDialog : public QDialog {
    Q_OBJECT
public:
    // To the employee `recipient` (number), shown with his name.
    SendDialog(int32_t connection, const QString& sender, const QString& recipient, const QString& recipient_name,
               QWidget* parent = nullptr);
    // To one of `colleagues`, chosen in the field 收信人.
    SendDialog(int32_t connection, const QString& sender, const QList<Colleague>& colleagues,
               QWidget* parent = nullptr);

private:
    SendDialog(int32_t connection, const QString& sender, const QString& recipient, QWidget* addressee,
               QWidget* parent);
    // Stores the message and closes the dialog; a missing recipient or a failed insert is reported and
    // the dialog stays.
    void send();

    int32_t connection_;
    QString sender_;
    QString recipient_;            // "" while it is chosen in recipient_choice_
    QComboBox* recipient_choice_;  // nullptr for a given recipient
    QPlainTextEdit* text_;
    QPushButton* send_button_;
};
