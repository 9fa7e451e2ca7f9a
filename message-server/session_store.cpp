/*
 * Turns the message server's bookkeeping (logins, presence, online time, account locks,
 * heartbeats) into MySQL statements on a single connection. Statements go through execute, and
 * those that give rows through query, which hands a RowReader to a lambda; a failure leaves its
 * text in last_error_ and a false that the && chains pass up. apply_batch, register_server and
 * close_dead_servers wrap their steps in in_transaction, and the private helpers below them count
 * on that for undoing half-done work. The ages of tokens, heartbeats and login events are measured
 * by the database's now(), so the servers' own clocks need not agree.
 */
#include "session_store.h"

#include "platform/mysql/mysql_client.h"
#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"
#include "platform/text/gbk.h"

#include <orvanta_sdk.h>

#include <QHash>
#include <QMap>

namespace msgserver {
namespace {

using platform::mysql::RowReader;

// The column a token's lifetime counts from.
QString token_time_column(const TokenLifetime& lifetime) {
    // last_seen moves on with an accepted login and with a refreshing heartbeat, so a sliding
    // token lives as long as it is used. The name goes unescaped into SQL and must stay a fixed
    // column name.
    return lifetime.sliding ? QStringLiteral("last_seen") : QStringLiteral("created");
}

// Items go into the statement as they are, so callers pass escaped literals, finished row tuples
// or numbers. MySQL rejects an empty "in ()", which is why callers leave early or skip the
// statement on an empty list.
QString joined(const QStringList& items) { return items.join(QLatin1Char(',')); }

}  // namespace

std::unique_ptr<SessionStore> SessionStore::open(const DatabaseSettings& settings, int timeout_seconds,
                                                 QString& error) {
    // No silent reconnect: statements of a transaction must not go on, on a new connection, after the
    // ones before them were rolled back with the old one. The server's worker opens a new store instead.
    const int32_t flags = timeout_seconds > 0 ? ORV_MYSQL_TIMEOUT_SECONDS(timeout_seconds) : 0;
    const orv_mysql_tls tls = settings.tls.options();
    // The converted strings are temporaries that live until the end of this full expression, long
    // enough for the pointers passed to the call; do not move constData() results into variables.
    const int32_t connection = orv_mysql_connect_tls(
        settings.host.toUtf8().constData(), settings.port, settings.socket.toLocal8Bit().constData(),
        settings.user.toUtf8().constData(), settings.password.toUtf8().constData(),
        platform::to_gbk(settings.database).constData(), settings.charset.toLatin1().constData(), flags, &tls);
    // Handle 0 means failure, so a constructed store holds a nonzero handle and there is none to
    // leak here.
    if (connection == 0) {
        error = QString::fromUtf8(orv_mysql_connect_error());
        return nullptr;
    }
    // Drops the text a failed earlier attempt may have left in the caller's variable.
    error.clear();
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SessionStore>(new SessionStore(connection));
}

// Copying is deleted, so the handle is closed once. MySQL rolls back a transaction still open when
// its connection closes.
SessionStore::~SessionStore() { orv_mysql_close(connection_); }

// The result brings its own quotes: statements place it bare, as in server_id=%1.
QString SessionStore::literal(const QString& value) const {
    return platform::mysql::string_literal(connection_, value);
}

// The error text is copied at once because a later statement on the connection, such as a
// rollback, can replace it. Success does not clear last_error_, so it means something only after a
// false.
bool SessionStore::execute(const QString& sql) {
    if (platform::mysql::execute(connection_, sql)) return true;
    last_error_ = platform::mysql::error(connection_);
    return false;
}

template <typename ReadRows>
bool SessionStore::query(const QString& sql, ReadRows read_rows) {
    if (!execute(sql)) return false;
    RowReader result(platform::mysql::take_result(connection_));
    // The statement itself succeeded here, so execute has set no text and this branch must supply
    // one.
    if (!result.valid()) {
        last_error_ = QStringLiteral("the query returned no rows object");
        return false;
    }
    // A false from read_rows is reported as an unreadable column, so a callback that merely finds
    // no rows has to return true, as the one in lock_account does.
    const bool read = read_rows(result);
    if (!read) last_error_ = QStringLiteral("a column of the query could not be read");
    return read;
}

// Must not be nested: MySQL commits an open transaction when "start transaction" runs. Helpers
// such as close_presence_of therefore run in their caller's transaction and open none.
template <typename Work>
bool SessionStore::in_transaction(Work work) {
    if (!execute(QStringLiteral("start transaction"))) return false;
    // A failed commit takes the same way out as failed work: rollback, then false.
    if (work() && execute(QStringLiteral("commit"))) return true;
    // The rollback can fail too, for example on a lost connection, and would then overwrite the
    // reason the caller needs to see.
    const QString error = last_error_;
    execute(QStringLiteral("rollback"));
    last_error_ = error;
    return false;
}

// Calls `each_row` for every row of the result; false when it fails on one.
template <typename EachRow>
bool for_each_row(RowReader& result, EachRow each_row) {
    // The reader already stands on the first row, so next_row is called only after a row was
    // handled. An empty result skips the loop and counts as success.
    for (bool row = result.row_count() > 0; row; row = result.next_row())
        if (!each_row()) return false;
    return true;
}

bool SessionStore::apply_batch(const QList<LoginCheck>& checks, const QList<PresenceEntry>& restored,
                               const QList<SessionEnd>& ends, const QString& server_id, const TokenLifetime& lifetime,
                               QList<LoginVerdict>& verdicts) {
    verdicts.clear();
    // Ends come last so that a connection accepted and ended in the same batch has its new
    // presence row removed again. An account that ended one connection and logged in on another
    // keeps the new row, since close_sessions matches the connection id as well.
    return in_transaction([&] {
        return check_logins(checks, lifetime, verdicts) && record_logins(checks, server_id, verdicts) &&
               put_presence(restored, server_id) && close_sessions(ends, server_id);
    });
}

bool SessionStore::check_logins(const QList<LoginCheck>& checks, const TokenLifetime& lifetime,
                                QList<LoginVerdict>& verdicts) {
    // One verdict per check, in the same order and refused at first; the index `at` pairs the two
    // lists here and in record_logins.
    for (const LoginCheck& check : checks)
        verdicts.append(LoginVerdict{check.ticket, check.account, check.connection_id});
    if (checks.isEmpty()) return true;
    QStringList hashes;
    for (const LoginCheck& check : checks) hashes << literal(check.token_hash);
    struct Session {
        int64_t id = 0;
        QString account;
    };
    // One query serves the whole batch, and its rows come in no set order, so they are found again
    // by hash. Two checks with the same token share one entry.
    QHash<QString, Session> sessions;  // by token hash
    // The join drops sessions whose account is not in gly. The age limit is strict: with 12 hours,
    // a token last counted at 08:00:00 passes at 19:59:59 and is refused at 20:00:00.
    const QString sql = QStringLiteral(
                            "select s.id, s.account, s.token_hash from login_sessions s "
                            "join gly g on g.`管理员` = s.account "
                            "where s.token_hash in (%1) and g.`锁定用户`<>'1' and s.%2 > now() - interval %3 hour")
                            .arg(joined(hashes), token_time_column(lifetime))
                            .arg(lifetime.hours);
    if (!query(sql, [&](RowReader& result) {
            return for_each_row(result, [&] {
                Session session;
                QString hash;
                if (!result.read(QStringLiteral("id"), session.id) ||
                    !result.read(QStringLiteral("account"), session.account) ||
                    !result.read(QStringLiteral("token_hash"), hash))
                    return false;
                sessions.insert(hash, session);
                return true;
            });
        }))
        return false;
    // The database compares accounts loosely (case, trailing blanks); the session must name the very
    // account announced.
    for (qsizetype at = 0; at < checks.size(); ++at) {
        const auto found = sessions.constFind(checks[at].token_hash);
        // No entry means an unknown or expired token, or a locked or absent account. That is a
        // refusal, not a database failure, so the rest of the batch goes on.
        if (found == sessions.cend() || found->account != checks[at].account) continue;
        verdicts[at].accepted = true;
        verdicts[at].login_session = found->id;
    }
    return true;
}

// Runs after check_logins, whose verdicts it reads and completes. The login events are inserted
// first because the presence rows carry their ids.
bool SessionStore::record_logins(const QList<LoginCheck>& checks, const QString& server_id,
                                 QList<LoginVerdict>& verdicts) {
    QStringList events;
    QStringList session_ids;
    for (qsizetype at = 0; at < checks.size(); ++at) {
        if (!verdicts[at].accepted) continue;
        const LoginCheck& check = checks[at];
        // All four values go in through one arg() call, so a "%2" inside an account or address is
        // not taken for a place marker.
        events << QStringLiteral("(%1,%2,%3,%4)")
                      .arg(literal(check.account), literal(server_id), literal(check.connection_id),
                           literal(check.address));
        session_ids << QString::number(verdicts[at].login_session);
    }
    // With no accepted login the insert would have an empty values list, which is a syntax error.
    if (events.isEmpty()) return true;
    // Maps the new ids back to the checks by connection id, so the accepted checks of a batch need
    // distinct connection ids; with a repeated one, the row read last would win.
    QHash<QString, int64_t> event_of_connection;
    // After an insert of several rows last_insert_id() is the id of the first, and it belongs to
    // this connection, so the select must follow directly. If three logins get 41, 42 and 43, it
    // returns 41 and the select reads from there on; the server_id condition leaves out a row 44
    // that another server added meanwhile.
    if (!execute(QStringLiteral("insert into login_events (account, server_id, server_connection, address) values ") +
                 joined(events)) ||
        !query(QStringLiteral("select id, server_connection from login_events where id >= last_insert_id() and "
                              "server_id=%1")
                   .arg(literal(server_id)),
               [&](RowReader& result) {
                   return for_each_row(result, [&] {
                       int64_t id = 0;
                       QString connection;
                       if (!result.read(QStringLiteral("id"), id) ||
                           !result.read(QStringLiteral("server_connection"), connection))
                           return false;
                       event_of_connection.insert(connection, id);
                       return true;
                   });
               }))
        return false;
    QList<PresenceEntry> entries;
    for (qsizetype at = 0; at < checks.size(); ++at) {
        if (!verdicts[at].accepted) continue;
        const LoginCheck& check = checks[at];
        verdicts[at].login_event = event_of_connection.value(check.connection_id);
        entries << PresenceEntry{check.account, check.connection_id, check.address, verdicts[at].login_session,
                                 verdicts[at].login_event};
    }
    // Setting last_seen restarts a sliding lifetime from this login; a lifetime counted from
    // `created` is not affected.
    return put_presence(entries, server_id) &&
           execute(
               QStringLiteral("update login_sessions set last_seen=now() where id in (%1)").arg(joined(session_ids)));
}

bool SessionStore::put_presence(const QList<PresenceEntry>& entries, const QString& server_id) {
    if (entries.isEmpty()) return true;
    QStringList rows;
    // `since` keeps milliseconds because close_presence_of computes online time from it.
    for (const PresenceEntry& entry : entries)
        rows << QStringLiteral("(%1,%2,%3,now(3),%4,%5,%6)")
                    .arg(literal(entry.account), literal(entry.connection_id), literal(entry.address),
                         literal(server_id))
                    .arg(entry.login_session)
                    .arg(entry.login_event);
    // A row of a later login (on another server, committed first) stays: login_event is assigned last,
    // so every condition before it still sees the row's own.
    const QString later = QStringLiteral("values(login_event) >= login_event");
    // If the row holds login_event 50, an entry with 48 changes nothing, while one with 53
    // replaces all columns and raises it to 53. An equal 50, the same login put back, also
    // replaces them, so `since` starts anew. MySQL makes these assignments from left to right,
    // which is what the order depends on.
    return execute(QStringLiteral("insert into presence (account, server_connection, address, since, server_id, "
                                  "login_session, login_event) values %1 on duplicate key update "
                                  "server_connection=if(%2, values(server_connection), server_connection), "
                                  "address=if(%2, values(address), address), since=if(%2, values(since), since), "
                                  "server_id=if(%2, values(server_id), server_id), "
                                  "login_session=if(%2, values(login_session), login_session), "
                                  "login_event=greatest(login_event, values(login_event))")
                       .arg(joined(rows), later));
}

bool SessionStore::close_sessions(const QList<SessionEnd>& ends, const QString& server_id) {
    if (ends.isEmpty()) return true;
    // Times are summed per account because a CASE takes only its first matching branch. Two ended
    // connections of one account with 4000 and 6000 ms must become a single "then 10000", or the
    // second would be lost.
    QMap<QString, int64_t> time_of_account;
    QStringList connections;
    QStringList tokens;
    for (const SessionEnd& end : ends) {
        time_of_account[end.account] += end.online_ms;
        // The pair names exactly the ended connection; a presence row the account has since gained
        // through another connection stays.
        connections << QStringLiteral("(%1,%2)").arg(literal(end.account), literal(end.connection_id));
        // Other ends leave the token in place, so it can still log in until it expires.
        if (end.delete_token) tokens << QString::number(end.login_session);
    }
    QStringList cases;
    QStringList accounts;
    for (auto it = time_of_account.cbegin(); it != time_of_account.cend(); ++it) {
        cases << QStringLiteral("when %1 then %2").arg(literal(it.key())).arg(it.value());
        accounts << literal(it.key());
    }
    // Time first: whoever no longer finds the account on line finds its time counted.
    return execute(QStringLiteral("update gly set `个性设置_在线时长`=`个性设置_在线时长`+case `管理员` %1 else 0 end "
                                  "where `管理员` in (%2)")
                       .arg(cases.join(QLatin1Char(' ')), joined(accounts))) &&
           execute(QStringLiteral("delete from presence where server_id=%1 and (account, server_connection) in (%2)")
                       .arg(literal(server_id), joined(connections))) &&
           (tokens.isEmpty() ||
            execute(QStringLiteral("delete from login_sessions where id in (%1)").arg(joined(tokens))));
}

bool SessionStore::close_presence_of(const QString& server_id, int& closed) {
    closed = 0;
    // Shared by the count and the delete, so that both address the same rows.
    const QString rows = QStringLiteral("from presence where server_id=%1").arg(literal(server_id));
    // "for update" locks the counted rows until the transaction ends, so the time update and the
    // delete work on the same ones. count(*) gives a row even when nothing matches, so the read
    // needs no check for an empty result.
    return query(QStringLiteral("select count(*) as closed ") + rows + QStringLiteral(" for update"),
                 [&closed](RowReader& result) {
                     int32_t count = 0;
                     if (!result.read(QStringLiteral("closed"), count)) return false;
                     closed = count;
                     return true;
                 }) &&
           (closed == 0 ||
            // The server held each row at least until its last heartbeat.
            (execute(QStringLiteral("update gly g join (select p.account, greatest(0, timestampdiff(microsecond, "
                                    "p.since, s.heartbeat) div 1000) as online_ms from presence p "
                                    "join message_servers s on s.id = p.server_id where p.server_id=%1) t "
                                    "on g.`管理员` = t.account "
                                    "set g.`个性设置_在线时长`=g.`个性设置_在线时长`+t.online_ms")
                         .arg(literal(server_id))) &&
             execute(QStringLiteral("delete ") + rows)));
}

bool SessionStore::register_server(const QString& server_id, const QString& address, int& repaired) {
    return in_transaction([&] {
        // Must come before the insert: a fresh heartbeat written first would count the downtime as
        // online time. After a last heartbeat at 10:00 and a restart at 10:20, that would be 20
        // minutes too many.
        return close_presence_of(server_id, repaired) &&
               execute(QStringLiteral("insert into message_servers (id, address, started, heartbeat) "
                                      "values (%1,%2,now(),now(3)) on duplicate key update "
                                      "address=values(address), started=values(started), heartbeat=values(heartbeat)")
                           .arg(literal(server_id), literal(address)));
    });
}

bool SessionStore::heartbeat(const QString& server_id, const QString& address, bool refresh_tokens, bool& forgotten) {
    const QString id = literal(server_id);
    int32_t beaten = 0;
    // row_count() tells about the statement just before it on this connection, so nothing may come
    // between the update and the select.
    if (!execute(QStringLiteral("update message_servers set heartbeat=now(3) where id=%1").arg(id)) ||
        !query(QStringLiteral("select row_count() as beaten"),
               [&beaten](RowReader& result) { return result.read(QStringLiteral("beaten"), beaten); }))
        return false;
    // Polls are far more than a millisecond apart: no row changed means there was none.
    forgotten = beaten == 0;
    // The server's row is made anew, but the presence rows deleted along with the old one are not
    // put back here; `forgotten` tells the caller. The token refresh goes through presence, so it
    // reaches only connections that have a row there.
    return (!forgotten || execute(QStringLiteral("insert into message_servers (id, address, started, heartbeat) "
                                                 "values (%1,%2,now(),now(3))")
                                      .arg(id, literal(address)))) &&
           (!refresh_tokens ||
            execute(QStringLiteral("update login_sessions s join presence p on p.login_session = s.id "
                                   "set s.last_seen=now() where p.server_id=%1")
                        .arg(id)));
}

bool SessionStore::logins_elsewhere(const QString& server_id, int seconds, QList<LoginElsewhere>& logins) {
    logins.clear();
    // `seconds` is filled in before the literal, so a percent sign in the server id cannot be
    // mistaken for its marker. purge drops events after an hour, so a longer window finds no more.
    // Windows of successive calls may overlap and return a login again; its login_event identifies
    // it.
    const QString sql = QStringLiteral(
                            "select id, account, address from login_events "
                            "where at >= now(3) - interval %1 second and server_id<>%2 order by id")
                            .arg(seconds)
                            .arg(literal(server_id));
    return query(sql, [&logins](RowReader& result) {
        return for_each_row(result, [&] {
            LoginElsewhere login;
            if (!result.read(QStringLiteral("id"), login.login_event) ||
                !result.read(QStringLiteral("account"), login.account) ||
                !result.read(QStringLiteral("address"), login.address))
                return false;
            logins << login;
            return true;
        });
    });
}

bool SessionStore::close_dead_servers(const QString& server_id, int dead_seconds, QStringList& servers, int& repaired) {
    servers.clear();
    repaired = 0;
    QStringList dead;
    // This first look takes no lock and only gathers candidates. Leaving out the own id keeps a
    // server from closing itself after a late heartbeat.
    if (!query(QStringLiteral("select id from message_servers where id<>%1 and heartbeat < now(3) - interval %2 second")
                   .arg(literal(server_id))
                   .arg(dead_seconds),
               [&dead](RowReader& result) {
                   return for_each_row(result, [&] {
                       QString id;
                       if (!result.read(QStringLiteral("id"), id)) return false;
                       dead << id;
                       return true;
                   });
               }))
        return false;
    // Each server gets its own transaction, so a failure on one leaves those before it closed, and
    // `servers` and `repaired` already name them.
    for (const QString& id : dead) {
        int closed = 0;
        bool still_dead = false;
        // Locking the server's row first: of several servers closing it, one does, the others find it gone.
        const bool done = in_transaction([&] {
            // The heartbeat is tested again under the lock because the server may have beaten
            // since the first look. If it beats while the lock is held, its update waits, then
            // finds no row, and heartbeat() reports it as forgotten.
            return query(QStringLiteral("select id from message_servers where id=%1 and heartbeat < now(3) - interval "
                                        "%2 second for update")
                             .arg(literal(id))
                             .arg(dead_seconds),
                         [&still_dead](RowReader& result) {
                             // No row means that the server is alive again or already removed; the
                             // transaction then commits without a change.
                             still_dead = result.row_count() > 0;
                             return true;
                         }) &&
                   (!still_dead ||
                    (close_presence_of(id, closed) &&
                     execute(QStringLiteral("delete from message_servers where id=%1").arg(literal(id)))));
        });
        if (!done) return false;
        if (!still_dead) continue;
        // Reported only after the commit, so a rolled back closing is not counted.
        servers << id;
        repaired += closed;
    }
    return true;
}

bool SessionStore::purge(const TokenLifetime& lifetime, int& tokens) {
    tokens = 0;
    // With the same lifetime this deletes no token that check_logins would accept. At exactly the
    // age limit a token is already refused but stays until a later purge. The three deletes share
    // no transaction, so what one removed stays removed if the next fails.
    return execute(QStringLiteral("delete from login_sessions where %1 < now() - interval %2 hour")
                       .arg(token_time_column(lifetime))
                       .arg(lifetime.hours)) &&
           query(QStringLiteral("select row_count() as deleted"),
                 [&tokens](RowReader& result) {
                     int32_t deleted = 0;
                     if (!result.read(QStringLiteral("deleted"), deleted)) return false;
                     tokens = deleted;
                     return true;
                 }) &&
           execute(QStringLiteral("delete from login_events where at < now(3) - interval 1 hour")) &&
           execute(QStringLiteral("delete from presence_changes where changed < now(3) - interval 1 day"));
}

// Leaves presence rows alone, so the server's connections should be closed first:
// close_dead_servers finds servers through this table and would not come upon rows left behind.
bool SessionStore::unregister_server(const QString& server_id) {
    return execute(QStringLiteral("delete from message_servers where id=%1").arg(literal(server_id)));
}

bool SessionStore::locked_accounts(QStringList& accounts) {
    accounts.clear();
    // '1' is the same flag value that lock_account sets and check_logins refuses.
    return query(QStringLiteral("select `管理员` from gly where `锁定用户`='1'"), [&accounts](RowReader& result) {
        return for_each_row(result, [&] {
            QString account;
            if (!result.read(QStringLiteral("管理员"), account)) return false;
            accounts << account;
            return true;
        });
    });
}

bool SessionStore::presence(QList<PresenceRow>& rows) {
    rows.clear();
    const QString sql = QStringLiteral(
        "select account, server_connection, address, server_id, date_format(since, '%Y-%m-%d %H:%i:%s') as since_text "
        "from presence order by account");
    return query(sql, [&rows](RowReader& result) {
        return for_each_row(result, [&] {
            PresenceRow entry;
            // The comma expression appends the entry only once all its columns were read, and
            // yields true whatever the append returns.
            return result.read(QStringLiteral("account"), entry.account) &&
                   result.read(QStringLiteral("server_connection"), entry.connection_id) &&
                   result.read(QStringLiteral("address"), entry.address) &&
                   result.read(QStringLiteral("server_id"), entry.server_id) &&
                   result.read(QStringLiteral("since_text"), entry.since) && (rows << entry, true);
        });
    });
}

// Looks the account up first because the update's row count could not tell an absent account from
// one already locked: MySQL counts changed rows. An unknown account is a success with `found`
// false. Connections already accepted are not ended here; only later logins are refused.
bool SessionStore::lock_account(const QString& account, bool& found) {
    const QString condition = QStringLiteral(" where `管理员`=%1").arg(literal(account));
    if (!query(QStringLiteral("select `管理员` from gly") + condition, [&found](RowReader& result) {
            found = result.row_count() > 0;
            return true;
        }))
        return false;
    return !found || execute(QStringLiteral("update gly set `锁定用户`='1'") + condition);
}

}  // namespace msgserver
