#pragma once
// The modal window of one of the employee's mail folders: the received mail (open, reply, delete) or
// the sent mail (open to read).
#include <QDialog>

#include <cstdint>

#include "mail_store.h"

class QLabel;
class QPushButton;
class QTableWidget;

class MailFolderDialog : public QDialog {
    Q_OBJECT
public:
    MailFolderDialog(int32_t connection, const QString& employee, MailFolder folder, QWidget* parent = nullptr);

private:
    // Reads the folder again, keeping the selected mail selected.
    void reload();
    void update_buttons();
    // Shows the selected mail; opening a received unread one marks it read first.
    void open_selected();
    void reply_to_selected();
    void delete_selected();
    // The selected mail as the database has it now; says so and reloads when it is gone.
    std::optional<Mail> selected_mail();
    void say(const QString& text);

    int32_t connection_;
    QString employee_;
    MailFolder folder_;
    QLabel* count_;
    QTableWidget* table_;
    QPushButton* open_button_;
    QPushButton* reply_button_ = nullptr;   // inbox only
    QPushButton* delete_button_ = nullptr;  // inbox only
};
