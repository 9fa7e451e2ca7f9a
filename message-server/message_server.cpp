/*
 * Takes client connections from the TLS handshake through the login to their end and keeps one
 * session per connection in sessions_. An accepted descriptor gets time limits and an entry in
 * without_login_; its first packet leads through read_frames() and handle_packet() to
 * check_login(), which queues a check with the worker. The verdict returns to on_verdicts(), which
 * accepts or refuses the login. Sessions leave through on_disconnected(), whether the client went,
 * drop() threw it out or stop() ended the server. Callbacks and timers carry a session's id and
 * look it up again. start() has to succeed before stop() is called, as it creates the worker.
 */
#include "message_server.h"

#include "account_name.h"
#include "log.h"
#include "packets.h"
#include "platform/text/gbk.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHostAddress>
#include <QSysInfo>
#include <QTimer>

#include <optional>

#include <unistd.h>

namespace msgserver {
namespace {

constexpr int accept_error_report_ms = 60 * 1000;

}  // namespace

MessageServer::MessageServer(const ServerSettings& settings, std::unique_ptr<SessionStore> store)
    : settings_(settings),
      store_(std::move(store)),
      attempts_(LoginAttemptLimits{settings.free_per_account, settings.free_per_address,
                                   std::chrono::seconds(settings.max_delay_seconds), std::chrono::minutes(15)}) {}

MessageServer::~MessageServer() {
    // Connections hold callbacks into this object, so those still open are released before its
    // members go.
    for (auto& [id, session] : sessions_)
        if (session->connection) session->connection->release();
}

bool MessageServer::start(QString& error) {
    tls_ = TlsContext::load(settings_.certificate_path, settings_.private_key_path, error);
    if (!tls_) return false;

    const QHostAddress address(settings_.listen_address);
    if (address.isNull()) {
        error = QStringLiteral("[listen] address %1 is not an IP address").arg(settings_.listen_address);
        return false;
    }
    QString listen_error;
    // Listening comes before registering because a missing server_id is made from the port really
    // bound: host alpha on port 7443 becomes "alpha:7443".
    if (!listener_.listen(address, quint16(settings_.listen_port), listen_error)) {
        error = QStringLiteral("cannot listen on %1:%2: %3")
                    .arg(settings_.listen_address)
                    .arg(settings_.listen_port)
                    .arg(listen_error);
        return false;
    }
    // Nothing is accepted before the event loop runs, so the rows of a crash are closed first.
    if (settings_.server_id.isEmpty())
        settings_.server_id = QStringLiteral("%1:%2").arg(QSysInfo::machineHostName()).arg(listener_.port());
    int repaired = 0;
    if (!store_->register_server(settings_.server_id, settings_.listen_address, repaired)) {
        error = QStringLiteral("cannot register the server: %1").arg(store_->last_error());
        listener_.close();
        return false;
    }
    if (repaired > 0)
        log_line(QStringLiteral("closed %1 presence rows an earlier run of %2 left, with the time each can prove")
                     .arg(repaired)
                     .arg(log_value(settings_.server_id)));
    DatabaseWorker::Callbacks callbacks;
    callbacks.verdicts = [this](const QList<LoginVerdict>& verdicts, bool checked) { on_verdicts(verdicts, checked); };
    callbacks.logins_elsewhere = [this](const QList<LoginElsewhere>& logins) { on_logins_elsewhere(logins); };
    callbacks.locked_accounts = [this](const QStringList& accounts) { on_locked_accounts(accounts); };
    callbacks.forgotten = [this] { on_forgotten(); };
    // The worker keeps its own copy of the settings, so server_id has to be settled by now. It
    // also takes over store_, which is empty in this object from here on.
    worker_ = std::make_unique<DatabaseWorker>(settings_, std::move(store_), &owner_, std::move(callbacks));
    worker_->start();
    log_line(QStringLiteral("listening on %1:%2").arg(settings_.listen_address).arg(listener_.port()));
    return true;
}

// Gives nullptr once the session is gone. Timers, verdicts and connection callbacks can run after
// that, which is why they hold an id and not a pointer.
ClientSession* MessageServer::find(const QString& id) {
    const auto found = sessions_.find(id);
    return found == sessions_.end() ? nullptr : found->second.get();
}

void MessageServer::accept_connection(int descriptor) {
    if (stopping_) {
        ::close(descriptor);
        return;
    }
    auto session = std::make_unique<ClientSession>();
    // The number grows with each connection: in process 4120 the third one gets the id "4120-3",
    // and its login check the ticket 3.
    session->arrival = ++connection_count_;
    // The server's own id tells the presence rows of several servers apart; the process id, its runs.
    session->id = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(session->arrival);
    const QString id = session->id;
    TlsConnection::Callbacks callbacks;
    callbacks.encrypted = [this, id] { on_encrypted(id); };
    callbacks.received = [this, id](const QByteArray& bytes) { read_frames(id, bytes); };
    callbacks.ended = [this, id](const QString& error) {
        const ClientSession* session = find(id);
        if (session != nullptr && session->account.isEmpty() && !error.isEmpty())
            log_line(QStringLiteral("connection %1 from %2 failed before login: %3")
                         .arg(id, session->address, log_value(error)));
        on_disconnected(id);
    };
    auto* connection = new TlsConnection(descriptor, tls_->handle(), std::move(callbacks), &owner_);
    session->address = connection->peer_address();
    session->connection = connection;
    // Room is made before the newcomer is entered, so that it cannot be picked itself and the
    // counts end at the limit, not one above it.
    make_room_for(session->address);
    without_login_.emplace(session->arrival, id);
    sessions_.emplace(id, std::move(session));
    // The connection is the timer's context, so the timer goes when the connection object does. It
    // is not cancelled by a finished handshake; it then finds the connection encrypted and does
    // nothing.
    QTimer::singleShot(settings_.handshake_seconds * 1000, connection, [this, id] {
        ClientSession* session = find(id);
        if (session != nullptr && !session->connection->encrypted())
            drop(*session, QStringLiteral("no TLS handshake within %1 s").arg(settings_.handshake_seconds));
    });
}

// Drops the oldest connections without a login until the newcomer fits the limit of its address
// and then that of the whole server. With 5 allowed per address and 5 there, the oldest goes and
// the newcomer is the fifth again. A connection whose login was refused still counts until
// on_disconnected() removes it.
void MessageServer::make_room_for(const QString& address) {
    const auto oldest_of_address = [&]() -> ClientSession* {
        int count = 0;
        ClientSession* oldest = nullptr;
        for (const auto& [arrival, id] : without_login_) {
            ClientSession* session = find(id);
            if (session == nullptr || session->address != address) continue;
            if (oldest == nullptr) oldest = session;
            ++count;
        }
        return count >= settings_.unauthenticated_per_address ? oldest : nullptr;
    };
    // drop() removes the session before it returns, so each turn counts one fewer and the loop
    // ends.
    while (ClientSession* oldest = oldest_of_address())
        drop(*oldest, QStringLiteral("too many connections without a login from its address"));
    while (int(without_login_.size()) >= settings_.unauthenticated_total) {
        ClientSession* oldest = find(without_login_.begin()->second);
        // An entry without a session has nothing to drop; it is erased so that the loop moves on.
        if (oldest == nullptr) {
            without_login_.erase(without_login_.begin());
            continue;
        }
        drop(*oldest, QStringLiteral("too many connections without a login"));
    }
}

void MessageServer::on_encrypted(const QString& id) {
    ClientSession* session = find(id);
    if (session == nullptr) return;
    // The time for the login begins when the handshake is done, so a slow handshake does not eat
    // into it. Once an announcement came, the timer finds `announced` set and leaves the
    // connection to the limits of the check.
    QTimer::singleShot(settings_.login_seconds * 1000, session->connection, [this, id] {
        ClientSession* session = find(id);
        if (session != nullptr && !session->announced)
            drop(*session, QStringLiteral("no login announcement within %1 s").arg(settings_.login_seconds));
    });
}

bool MessageServer::on_accept_failure(const QString& error, bool out_of_descriptors) {
    // Said at most once a minute: a flood would otherwise fill the log.
    if (!accept_error_reported_.isValid() || accept_error_reported_.elapsed() >= accept_error_report_ms) {
        log_line(QStringLiteral("cannot accept connections: %1; serving the others").arg(error));
        accept_error_reported_.start();
    }
    // The oldest connection without a login gives up its descriptor to the newer one.
    if (!out_of_descriptors || without_login_.empty()) return false;
    if (ClientSession* oldest = find(without_login_.begin()->second))
        drop(*oldest, QStringLiteral("the server ran out of descriptors"));
    else
        without_login_.erase(without_login_.begin());
    // Makes the listener accept again at once. Even when just a stale entry was erased,
    // without_login_ has shrunk, so repeated failures end at the empty map, where the answer is
    // false and the listener pauses.
    return true;
}

void MessageServer::read_frames(const QString& id, const QByteArray& bytes) {
    ClientSession* session = find(id);
    if (session == nullptr) return;
    // The reader keeps an unfinished frame between calls: a packet may come in pieces, and several
    // may come in one read.
    session->reader.append(bytes);
    QByteArray packet;
    // A packet may end the session (and remove it): look it up again before each next one.
    while ((session = find(id)) != nullptr) {
        switch (session->reader.take(packet)) {
        case platform::FrameReader::Result::incomplete:
            return;
        case platform::FrameReader::Result::packet:
            handle_packet(*session, packet);
            break;
        case platform::FrameReader::Result::oversized:
            drop(*session, QStringLiteral("a frame longer than the limit"));
            return;
        }
    }
}

// Expects a single packet from a client, the login announcement. drop() destroys the session
// behind the reference, so each call to it here is followed by a return.
void MessageServer::handle_packet(ClientSession& session, const QByteArray& packet) {
    if (session.ending) return;
    if (session.announced) {
        drop(session, QStringLiteral("a packet after the login announcement"));
        return;
    }
    const std::optional<LoginAnnouncement> announcement = parse_login_announcement(packet);
    if (!announcement) {
        drop(session, QStringLiteral("a packet that is not a login announcement"));
        return;
    }
    // Set before the account is looked at, so that the login timer stands back and a second packet
    // is caught even while the check is still waiting for its turn.
    session.announced = true;
    const std::optional<QString> account = stored_account(announcement->employee);
    if (!account) {
        const QString shown = platform::from_gbk(announcement->employee);
        // No check is reserved for such a name, so this attempt counts against the address alone.
        attempts_.refused(session.address, LoginAttempts::Clock::now());
        log_line(QStringLiteral("refused the login of %1 from %2: not an account as stored")
                     .arg(log_value(shown), session.address));
        send_and_end(session, login_answer_packet(false));
        return;
    }
    check_login(session, *account, announcement->token);
}

// Reserves a turn with attempts_, waits for it and then queues the check with the worker. The
// token goes no further than this function: the worker gets its SHA-256 hash as 64 hexadecimal
// digits.
void MessageServer::check_login(ClientSession& session, const QString& account, const QByteArray& token) {
    LoginCheck check;
    // The ticket is also the key in without_login_, by which on_verdicts() finds the connection
    // again.
    check.ticket = session.arrival;
    check.account = account;
    check.token_hash = QString::fromLatin1(QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex());
    check.connection_id = session.id;
    check.address = session.address;
    const std::chrono::milliseconds delay =
        attempts_.reserve_check(session.address, account, LoginAttempts::Clock::now());
    const QString id = session.id;
    const int answer_ms = settings_.answer_seconds * 1000;
    // The check reaches the worker after the wait, so a client that leaves in the meantime costs
    // the database nothing.
    QTimer::singleShot(delay, session.connection, [this, id, check, answer_ms] {
        ClientSession* session = find(id);
        if (session == nullptr || session->ending) return;
        // The worker's deadline and the timer below cover the same span. With answer_seconds at
        // 10, a check not begun within 10 s is discarded there and its client dropped here. Both
        // begin now, so the wait imposed before does not count.
        worker_->check(check, DatabaseWorker::Clock::now() + std::chrono::milliseconds(answer_ms));
        QTimer::singleShot(answer_ms, session->connection, [this, id] {
            ClientSession* session = find(id);
            // An account is set once the login was accepted, and `ending` once it was refused; in
            // both cases the answer came in time.
            if (session == nullptr || !session->account.isEmpty() || session->ending) return;
            log_line(QStringLiteral("the database did not answer the login check of connection %1 within %2 s")
                         .arg(id)
                         .arg(settings_.answer_seconds));
            drop(*session, QStringLiteral("no answer from the database"));
        });
    });
}

void MessageServer::on_verdicts(const QList<LoginVerdict>& verdicts, bool checked) {
    for (const LoginVerdict& verdict : verdicts) {
        // An accepted login has left without_login_ and a dropped connection is erased from it, so
        // just connections still waiting for an answer are found.
        const auto waiting = without_login_.find(verdict.ticket);
        ClientSession* session = waiting == without_login_.end() ? nullptr : find(waiting->second);
        if (session == nullptr || session->ending) {
            // The client left while its check ran: the login it was granted ends at once.
            if (verdict.accepted)
                worker_->end(SessionEnd{verdict.account, verdict.connection_id, 0, verdict.login_session, false});
            continue;
        }
        // An unreachable database is no refusal: the client is dropped without an answer, and
        // nothing is counted against its address. The account's attempt stays counted from the
        // time it was reserved.
        if (!checked) {
            log_line(QStringLiteral("cannot check the login of connection %1 from %2: the database is unavailable")
                         .arg(session->id, session->address));
            drop(*session, QStringLiteral("the database is unavailable"));
            continue;
        }
        if (verdict.accepted) {
            accept_login(*session, verdict);
            continue;
        }
        // The account was counted when the check was reserved; the address is counted now that the
        // login has failed.
        attempts_.refused(session->address, LoginAttempts::Clock::now());
        log_line(QStringLiteral("refused the login of %1 from %2").arg(log_value(verdict.account), session->address));
        send_and_end(*session, login_answer_packet(false));
    }
}

void MessageServer::accept_login(ClientSession& session, const LoginVerdict& verdict) {
    const QString& account = verdict.account;
    // Clears the account's count but not that of the address, so one good login does not wipe out
    // the failures of others behind the same address.
    attempts_.accepted(account);
    // An account without a connection yields an id that no session has, so find() gives nullptr.
    const QString older_id = session_of_account_.value(account);
    if (ClientSession* older = find(older_id); older != nullptr && !older->ending) {
        log_line(QStringLiteral("%1 logged in again from %2; ending its connection from %3")
                     .arg(log_value(account), session.address, older->address));
        send_and_end(*older, logged_in_elsewhere_packet(session.address.toLatin1()));
    }
    session.account = account;
    session.login_session = verdict.login_session;
    session.login_event = verdict.login_event;
    // From here on the connection no longer counts towards the limits and cannot be dropped to
    // make room or to free a descriptor.
    without_login_.erase(session.arrival);
    session.online.start();
    // Replaces the older connection's entry. When that one ends later, on_disconnected() sees the
    // newer id here and leaves it in place.
    session_of_account_.insert(account, session.id);
    log_line(QStringLiteral("accepted the login of %1 from %2 (connection %3)")
                 .arg(log_value(account), session.address, session.id));
    session.connection->write(platform::frame_packet(login_answer_packet(true)));
}

void MessageServer::on_logins_elsewhere(const QList<LoginElsewhere>& logins) {
    for (const LoginElsewhere& login : logins) {
        ClientSession* session = find(session_of_account_.value(login.account));
        // The later login wins; an earlier one elsewhere is ended by its own server.
        if (session == nullptr || session->ending || session->login_event >= login.login_event) continue;
        log_line(QStringLiteral("%1 logged in on another server from %2; ending its connection from %3")
                     .arg(log_value(login.account), log_value(login.address), session->address));
        send_and_end(*session, logged_in_elsewhere_packet(login.address.toLatin1()));
    }
}

void MessageServer::on_locked_accounts(const QStringList& accounts) {
    for (const QString& account : accounts) {
        ClientSession* session = find(session_of_account_.value(account));
        // A lock can be reported again while the connection is still sending its last packet;
        // `ending` keeps it from getting a second one.
        if (session == nullptr || session->ending) continue;
        log_line(QStringLiteral("%1 is locked; ending its connection %2").arg(log_value(account), session->id));
        send_and_end(*session, account_locked_packet());
    }
}

// Ends a session with a last word to the client. The session stays in sessions_ until the
// connection reports its end and on_disconnected() removes it; until then `ending` makes
// handle_packet() ignore what still comes in.
void MessageServer::send_and_end(ClientSession& session, const QByteArray& packet) {
    session.ending = true;
    session.connection->write(platform::frame_packet(packet));
    session.connection->end_after_writing();
}

// Ends a session at once and without a packet, unlike send_and_end(). The session is destroyed
// when this returns, so the caller must not use its reference or pointer again.
void MessageServer::drop(ClientSession& session, const QString& reason) {
    log_line(QStringLiteral("dropping connection %1 from %2 after %3").arg(session.id, session.address, reason));
    session.ending = true;
    const QString id = session.id;
    // Forgotten now: the connection is released without a word to the client.
    on_disconnected(id);
}

// The one place where a session is taken out of sessions_ and its end is queued. A second call for
// the same id finds nothing and returns, so an end is not written twice when drop() or stop() came
// before the connection's own report.
void MessageServer::on_disconnected(const QString& id) {
    const auto found = sessions_.find(id);
    if (found == sessions_.end()) return;
    // Taken out of both maps before the connection is released, so that a callback arriving on the
    // way finds no session.
    std::unique_ptr<ClientSession> session = std::move(found->second);
    sessions_.erase(found);
    without_login_.erase(session->arrival);
    if (session->connection) session->connection->release();
    // Without an accepted login there is no online time and no login session to end.
    if (session->account.isEmpty()) return;
    const int64_t online_ms = session->online.elapsed();
    // A newer login of the same account may own the entry by now; removing it would hide that
    // connection from locks and from logins elsewhere.
    if (session_of_account_.value(session->account) == id) session_of_account_.remove(session->account);
    // A client that ends its connection is done with its token; one the server stops keeps it.
    worker_->end(SessionEnd{session->account, id, online_ms, session->login_session, !stopping_});
    log_line(
        QStringLiteral("%1 went off line (connection %2, %3 ms)").arg(log_value(session->account), id).arg(online_ms));
}

void MessageServer::on_forgotten() {
    QList<PresenceEntry> entries;
    for (const auto& [id, session] : sessions_) {
        // A session without a login has no presence to restore, and one that is ending is about to
        // give it up.
        if (session->account.isEmpty() || session->ending) continue;
        // The old row was closed, so the clock starts again with the restored one and the time
        // before is not reported a second time.
        session->online.start();
        entries << PresenceEntry{session->account, id, session->address, session->login_session, session->login_event};
    }
    worker_->restore(entries);
}

bool MessageServer::stop() {
    // Set first: accept_connection() then closes whatever still arrives, and on_disconnected()
    // queues each end as the server's doing, not the client's.
    stopping_ = true;
    listener_.close();
    int held = 0;
    // The ids are copied because on_disconnected() erases from sessions_, which would invalidate a
    // loop over the map itself.
    std::vector<QString> ids;
    for (const auto& [id, session] : sessions_) {
        ids.push_back(id);
        if (!session->account.isEmpty()) ++held;
    }
    for (const QString& id : ids) {
        ClientSession* session = find(id);
        if (session == nullptr) continue;
        session->ending = true;
        on_disconnected(id);
    }
    int unwritten = 0;
    // Called after the loop, so that the ends of all sessions are queued before the worker's
    // thread is joined. A database timeout of 5 s lets it try for about 10 s, during which this
    // thread is blocked.
    const bool written = worker_->finish(std::chrono::seconds(settings_.database_timeout_seconds * 2), unwritten);
    if (unwritten > 0)
        log_line(QStringLiteral("stopped; the online time of %1 sessions could not be written").arg(unwritten));
    else
        log_line(QStringLiteral("stopped; added the online time of %1 sessions").arg(held));
    // Also false when all ends were written but the server could not be taken out of the registry;
    // run_server() turns it into exit code 1.
    return written;
}

}  // namespace msgserver
