#pragma once
// The modal dialog that writes a mail to one employee.
#include <QDialog>

#include <cstdint>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class ComposeDialog : public QDialog {
    Q_OBJECT
public:
    ComposeDialog(int32_t connection, const QString& sender, const QString& recipient, const QString& recipient_name,
                  QWidget* parent = nullptr);

private:
    // Stores the mail and closes the dialog; a failed insert is reported and the dialog stays.
    void send();

    int32_t connection_;
    QString sender_;
    QString recipient_;
    QLineEdit* subject_;
    QPlainTextEdit* body_;
    QPushButton* send_button_;
};
