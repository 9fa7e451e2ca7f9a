#pragma once
// Who is on line, as the window 在线用户 lists them: the accounts in `presence` (kept by the message
// server) that the staff records name, earliest login first.
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// The columns account, name, department and since (to the minute).
QString online_users_statement();

struct OnlineUser {
    QString account;
    QString name;
    QString department;
    QString since;
};

// nullopt when the read fails.
std::optional<QList<OnlineUser>> read_online_users(int32_t connection);
