#pragma once
// The short messages of one employee in table `short_messages`: the statements that list the received
// or the sent ones and read one, and marking a received one read, which the database does for the
// employee's own session only.
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

enum class ShortMessageBox {
    received,
    sent,
};

// The employee's received or sent short messages, newest first, with the columns id, other (the
// sender of a received one, the recipient of a sent one), other_name (`姓名`, the number when the
// staff records lack it), text, sent (to the minute) and is_read.
QString short_message_list_statement(int32_t connection, ShortMessageBox box, const QString& employee);

// The short message `id` when the employee sent or received it, with the columns id, sender,
// sender_name, recipient, recipient_name, text, sent (to the minute) and is_read.
QString short_message_statement(int32_t connection, const QString& employee, int id);

struct ShortMessageSummary {
    int id = 0;
    QString other;
    QString other_name;
    QString text;
    QString sent;
    bool read = false;
};

struct ShortMessage {
    int id = 0;
    QString sender;
    QString sender_name;
    QString recipient;
    QString recipient_name;
    QString text;
    QString sent;
    bool read = false;
};

// nullopt when the read fails.
std::optional<QList<ShortMessageSummary>> read_short_messages(int32_t connection, ShortMessageBox box,
                                                              const QString& employee);
// nullopt when the read fails or the message is not the employee's.
std::optional<ShortMessage> read_short_message(int32_t connection, const QString& employee, int id);

// Marks a received short message read for the account of the login session (token): "" when done,
// else the database's refusal.
QString mark_short_message_read(int32_t connection, const QByteArray& token, int id);
