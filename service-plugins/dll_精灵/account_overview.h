#pragma once
// What the administration window shows besides the menu (visible_menu.h), read with the shared
// credential: the accounts with their employee, state and presence, and the employees without an
// account. Changes go through the account procedures (account_procedures.h), never through these.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

struct AccountRow {
    QString account;
    QString name;
    QString department;
    bool locked = false;
    bool administrator = false;
    bool on_line = false;
    QString last_login;  // "yyyy-MM-dd HH:mm", "" when never
};

std::optional<QList<AccountRow>> read_accounts(int32_t connection);
// "number name" of each employee in personnel_file without an account, by number.
std::optional<QStringList> employees_without_account(int32_t connection);

// The entries to grant and to revoke to go from `granted` to `wanted`, each in ascending order.
struct RightsChange {
    QList<int32_t> grants;
    QList<int32_t> revokes;
};
RightsChange rights_change(const QSet<int32_t>& granted, const QSet<int32_t>& wanted);
