#pragma once
// The short messages an employee has not read yet.
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct UnreadMessage {
    int32_t id = 0;
    QString sender;       // employee number
    QString sender_name;  // the sender's name, else his number
    QString sent;         // "YYYY-MM-DD HH:MM"
    QString text;
};

// Oldest first; nullopt when the read fails.
std::optional<std::vector<UnreadMessage>> unread_messages(int32_t connection, const QString& employee);

// Marks one of the employee's messages read.
bool mark_read(int32_t connection, const QString& employee, int32_t message_id);
