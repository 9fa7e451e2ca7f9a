#pragma once
// The modal window 在线用户: who is on line, read again on demand, and a short message or a mail to
// the chosen colleague.
#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;
class QTableWidget;

class OnlineUsersDialog : public QDialog {
    Q_OBJECT
public:
    OnlineUsersDialog(int32_t connection, const QString& employee, QWidget* parent = nullptr);

private:
    // Reads who is on line, keeping the chosen colleague chosen while he stays.
    void reload();
    void update_buttons();
    // The account of the selected row; "" when none.
    QString selected_account() const;
    void send_short_message();
    void write_mail();
    // Says that the plug-in `file` cannot be used.
    void say_missing(const QString& file);

    int32_t connection_;
    QString employee_;
    QLabel* count_;
    QTableWidget* table_;
    QPushButton* short_message_button_;
    QPushButton* mail_button_;
};
