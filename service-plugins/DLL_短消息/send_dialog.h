#pragma once
// The modal dialog that sends a short message to one employee.
#include <QDialog>

#include <cstdint>

class QPlainTextEdit;
class QPushButton;

class SendDialog : public QDialog {
    Q_OBJECT
public:
    SendDialog(int32_t connection, const QString& sender, const QString& recipient, const QString& recipient_name,
               QWidget* parent = nullptr);

private:
    // Stores the message and closes the dialog; a failed insert is reported and the dialog stays.
    void send();

    int32_t connection_;
    QString sender_;
    QString recipient_;
    QPlainTextEdit* text_;
    QPushButton* send_button_;
};
