#pragma once
// The modal window 短消息记录: the employee's received and sent short messages on two pages, with
// counts; a message opens to be read (a received unread one is marked read) or answered.
#include <QDialog>

#include <cstdint>
#include <optional>

#include "short_message_store.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

class ShortMessageRecordDialog : public QDialog {
    Q_OBJECT
public:
    ShortMessageRecordDialog(int32_t connection, const QString& employee, QWidget* parent = nullptr);

private:
    struct Page {
        ShortMessageBox box;
        QString title;
        QLabel* count = nullptr;
        QTableWidget* table = nullptr;
    };

    QWidget* page_widget(Page& page, const QStringList& headers, int time_column);
    // Reads both pages again, keeping the selected messages selected.
    void reload();
    void reload_page(Page& page);
    void update_buttons();
    Page& current_page();
    // The selected message of the current page as the database has it now; says so and reloads when
    // it cannot be read.
    std::optional<ShortMessage> selected_message_now();
    void open_selected();
    void reply_to_selected();
    void write_new();
    void say(const QString& text);

    int32_t connection_;
    QString employee_;
    Page received_;
    Page sent_;
    QTabWidget* tabs_;
    QPushButton* open_button_;
    QPushButton* reply_button_;
};
