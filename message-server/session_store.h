#pragma once
// What the message server keeps in the database: it checks login sessions, keeps the presence table,
// adds online time to gly and reads or sets the lock flag. Every value is escaped into its statement.
#include "server_settings.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace msgserver {

struct PresenceRow {
    QString account;
    QString connection_id;
    QString address;
    QString since;
};

class SessionStore {
public:
    // nullptr when the database refuses; `error` then says why (never with the password).
    static std::unique_ptr<SessionStore> open(const DatabaseSettings& settings, QString& error);
    ~SessionStore();
    SessionStore(const SessionStore&) = delete;
    SessionStore& operator=(const SessionStore&) = delete;

    // Each returns false when the database failed; last_error() then says why.

    // `valid`: the account has a login session whose token hashes to the stored hash, and the account
    // exists in gly and is not locked.
    bool check_login(const QString& account, const QByteArray& token, bool& valid);
    // The account's presence row now names this connection.
    bool record_presence(const QString& account, const QString& connection_id, const QString& address);
    // Deletes the account's presence row if it still names this connection.
    bool remove_presence(const QString& account, const QString& connection_id);
    // Removes every presence row (the connections of an earlier run are gone).
    bool clear_presence();
    bool add_online_time(const QString& account, int64_t milliseconds);
    bool locked_accounts(QStringList& accounts);
    bool presence(QList<PresenceRow>& rows);
    // `found`: whether gly has the account.
    bool lock_account(const QString& account, bool& found);

    const QString& last_error() const { return last_error_; }

private:
    explicit SessionStore(int32_t connection) : connection_(connection) {}
    QString literal(const QString& value) const;
    bool execute(const QString& sql);
    // Runs a query and hands its recordset (positioned on the first row, maybe empty) to read_rows.
    template <typename ReadRows>
    bool query(const QString& sql, ReadRows read_rows);

    int32_t connection_;
    QString last_error_;
};

}  // namespace msgserver
