#pragma once
// The lists of the mail and short-message windows: one message a row, sortable by every column,
// unread ones in bold, each row knowing its message's id.
#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;

// Sorted newest first by `time_column` until the user sorts by another column.
QTableWidget* message_table(const QString& name, const QStringList& headers, int time_column, QWidget* parent);

// Replaces the rows; a row is the texts of its columns, the message's id and whether it is unread.
struct MessageRow {
    QStringList texts;
    int id = 0;
    bool unread = false;
};
void fill_message_table(QTableWidget& table, const QList<MessageRow>& rows);

// The id of the selected row's message; 0 when no row is selected.
int selected_message(const QTableWidget& table);

// Selects the row of the message with this id, if it is listed.
void select_message(QTableWidget& table, int id);

// "共 N 条" with ", 未读 M 条" when some are unread.
QString message_count_text(int count, int unread, const QString& unit);
