#pragma once
// The modal dialog that writes a mail to one employee: a given one, or one chosen in the dialog.
#include <QDialog>

#include <cstdint>

#include "common/recipient_choice.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class ComposeDialog : public QDialog {
    Q_OBJECT
public:
    // To the employee `recipient` (number), shown with his name.
    ComposeDialog(int32_t connection, const QString& sender, const QString& recipient, const QString& recipient_name,
                  QWidget* parent = nullptr);
    // To one of `colleagues`, chosen in the field 收件人.
    ComposeDialog(int32_t connection, const QString& sender, const QList<Colleague>& colleagues,
                  QWidget* parent = nullptr);

    // Starts the mail with a subject and a text (a reply), the cursor before the text.
    void set_text(const QString& subject, const QString& body);

private:
    ComposeDialog(int32_t connection, const QString& sender, const QString& recipient, QWidget* addressee,
                  QWidget* parent);
    // Stores the mail and closes the dialog; a missing recipient or a failed insert is reported and the
    // dialog stays.
    void send();

    int32_t connection_;
    QString sender_;
    QString recipient_;            // "" while it is chosen in recipient_choice_
    QComboBox* recipient_choice_;  // nullptr for a given recipient
    QLineEdit* subject_;
    QPlainTextEdit* body_;
    QPushButton* send_button_;
};
