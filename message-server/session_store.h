#pragma once
// What the message server keeps in the database: it checks login sessions, keeps the presence table,
// adds online time to gly, reads or sets the lock flag, and shares the database with the other message
// servers through their heartbeats and the accepted logins. Every value is escaped into its statement.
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
    QString server_id;
};

// A login announcement to check; `connection_id` and `address` are this server's connection.
struct LoginCheck {
    quint64 ticket = 0;
    QString account;
    QString token_hash;  // hex SHA-256 of the token, the form login_sessions keeps
    QString connection_id;
    QString address;
};

struct LoginVerdict {
    quint64 ticket = 0;
    QString account;        // as checked
    QString connection_id;  // as checked
    bool accepted = false;
    int64_t login_session = 0;  // login_sessions.id of the token when accepted
    int64_t login_event = 0;    // login_events.id of the accepted login
};

// An accepted connection that ended: its time is added, its presence row closed, and, when the client
// ended it, its token deleted (the Shell logs in anew with a new one).
struct SessionEnd {
    QString account;
    QString connection_id;
    int64_t online_ms = 0;
    int64_t login_session = 0;
    bool delete_token = false;
};

// A held connection, as its presence row names it.
struct PresenceEntry {
    QString account;
    QString connection_id;
    QString address;
    int64_t login_session = 0;
    int64_t login_event = 0;
};

// An account's login accepted by another server.
struct LoginElsewhere {
    int64_t login_event = 0;
    QString account;
    QString address;
};

struct TokenLifetime {
    int hours = 12;
    bool sliding = true;
};

class SessionStore {
public:
    // nullptr when the database refuses; `error` then says why (never with the password).
    // `timeout_seconds` above 0 bounds connecting and every read or write.
    static std::unique_ptr<SessionStore> open(const DatabaseSettings& settings, int timeout_seconds, QString& error);
    ~SessionStore();
    SessionStore(const SessionStore&) = delete;
    SessionStore& operator=(const SessionStore&) = delete;

    // Each returns false when the database failed (a transaction is then rolled back); last_error()
    // says why.

    // In one transaction: checks every login (the account has a session whose token hashes to the
    // hash, not older than the lifetime, and the account exists in gly and is not locked; the account
    // is compared byte for byte), records each accepted one (login event, presence row, token use),
    // puts `restored` connections back in presence, on line from now, and closes every ended session.
    // `verdicts` answers the checks in their order.
    bool apply_batch(const QList<LoginCheck>& checks, const QList<PresenceEntry>& restored,
                     const QList<SessionEnd>& ends, const QString& server_id, const TokenLifetime& lifetime,
                     QList<LoginVerdict>& verdicts);

    // Closes the presence rows a crash of this server left (adding the time each can prove, up to its
    // last heartbeat) and registers the server with a fresh heartbeat. `repaired`: rows closed.
    bool register_server(const QString& server_id, const QString& address, int& repaired);
    // The server's heartbeat; `refresh_tokens` also marks the tokens of the connections it holds as used.
    // `forgotten`: another server had taken this one as stopped and closed its rows (it registers again).
    bool heartbeat(const QString& server_id, const QString& address, bool refresh_tokens, bool& forgotten);
    // Logins accepted by other servers in the last `seconds`.
    bool logins_elsewhere(const QString& server_id, int seconds, QList<LoginElsewhere>& logins);
    // Closes the presence rows of every other server without a heartbeat for `dead_seconds` and
    // forgets the server. `servers`: the ones closed; `repaired`: rows closed.
    bool close_dead_servers(const QString& server_id, int dead_seconds, QStringList& servers, int& repaired);
    // Deletes expired tokens, login events older than an hour and presence changes older than a day.
    // `tokens`: tokens deleted.
    bool purge(const TokenLifetime& lifetime, int& tokens);
    bool unregister_server(const QString& server_id);

    bool locked_accounts(QStringList& accounts);
    bool presence(QList<PresenceRow>& rows);
    // `found`: whether gly has the account.
    bool lock_account(const QString& account, bool& found);

    const QString& last_error() const { return last_error_; }

private:
    explicit SessionStore(int32_t connection) : connection_(connection) {}
    QString literal(const QString& value) const;
    bool execute(const QString& sql);
    // Runs a query and hands its rows (positioned on the first row, maybe empty) to read_rows.
    template <typename ReadRows>
    bool query(const QString& sql, ReadRows read_rows);
    // Runs `work` inside a transaction; commits when it succeeds, rolls back when not.
    template <typename Work>
    bool in_transaction(Work work);
    bool check_logins(const QList<LoginCheck>& checks, const TokenLifetime& lifetime, QList<LoginVerdict>& verdicts);
    bool record_logins(const QList<LoginCheck>& checks, const QString& server_id, QList<LoginVerdict>& verdicts);
    // Presence rows for the connections, on line from now; a row of the account is replaced.
    bool put_presence(const QList<PresenceEntry>& entries, const QString& server_id);
    bool close_sessions(const QList<SessionEnd>& ends, const QString& server_id);
    // Adds to each presence row of `server_id` its provable time (from its login to the server's last
    // heartbeat) and deletes the rows.
    bool close_presence_of(const QString& server_id, int& closed);

    int32_t connection_;
    QString last_error_;
};

}  // namespace msgserver
