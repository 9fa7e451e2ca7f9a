#pragma once
// The non-modal window that lists an employee's unread short messages. "已读" marks the chosen
// message read, "回复" answers its sender (and marks it read once the answer is sent). The window
// closes itself when no message is left and is deleted when closed.
#include <QWidget>

#include <cstdint>
#include <vector>

#include "unread_messages.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class ReminderWindow : public QWidget {
    Q_OBJECT
public:
    ReminderWindow(int32_t connection, const QString& employee, const std::vector<UnreadMessage>& messages);

private:
    void mark_current_read();
    void reply_to_current();
    // Marks the item's message read and drops it from the list.
    void retire(QTreeWidgetItem* item);

    int32_t connection_;
    QString employee_;
    QTreeWidget* messages_;
    QPushButton* read_button_;
    QPushButton* reply_button_;
};
