#pragma once
// The message server: accepts TLS clients, checks each one's login announcement against the login
// sessions, answers it, tells an account's older connection, here or on another server, that it logged
// in elsewhere, tells locked accounts so, and keeps presence and online time in the database. The TLS
// work runs on the event loop; the database work on the worker's thread.
#include "client_session.h"
#include "connection_listener.h"
#include "database_worker.h"
#include "login_attempts.h"
#include "server_settings.h"
#include "session_store.h"
#include "tls_context.h"

#include <QElapsedTimer>
#include <QHash>

#include <map>
#include <memory>
#include <unordered_map>

namespace msgserver {

class MessageServer {
public:
    MessageServer(const ServerSettings& settings, std::unique_ptr<SessionStore> store);
    ~MessageServer();
    MessageServer(const MessageServer&) = delete;
    MessageServer& operator=(const MessageServer&) = delete;

    // Loads the certificate and key, closes what a crash of this server left in the database,
    // registers the server and listens. False with `error` when it cannot.
    bool start(QString& error);
    quint16 port() const { return listener_.port(); }
    // Stops accepting, ends every connection and adds the online time of the logged-in ones, closes
    // their presence rows and leaves the registry. False when the database could not take it all.
    bool stop();

private:
    ClientSession* find(const QString& id);
    void accept_connection(int descriptor);
    // Drops the oldest connections without a login until one more fits within the limits.
    void make_room_for(const QString& address);
    void on_encrypted(const QString& id);
    // Says whether a connection was closed to make room.
    bool on_accept_failure(const QString& error, bool out_of_descriptors);
    void read_frames(const QString& id, const QByteArray& bytes);
    void handle_packet(ClientSession& session, const QByteArray& packet);
    // Hands the check to the database once the login attempts allow it, and bounds the wait for it.
    void check_login(ClientSession& session, const QString& account, const QByteArray& token);
    void on_verdicts(const QList<LoginVerdict>& verdicts, bool checked);
    void accept_login(ClientSession& session, const LoginVerdict& verdict);
    void on_logins_elsewhere(const QList<LoginElsewhere>& logins);
    void on_locked_accounts(const QStringList& accounts);
    // The rows of the held connections were closed, with their time, by another server: they go back
    // on line from now.
    void on_forgotten();
    // Sends a last packet and closes once it is written.
    void send_and_end(ClientSession& session, const QByteArray& packet);
    // Closes at once, without a word to the client.
    void drop(ClientSession& session, const QString& reason);
    void on_disconnected(const QString& id);

    ServerSettings settings_;              // with the server's id once started
    std::unique_ptr<SessionStore> store_;  // until start() hands it to the worker
    ConnectionListener listener_{
        [this](int descriptor) { accept_connection(descriptor); },
        [this](const QString& error, bool out_of_descriptors) { return on_accept_failure(error, out_of_descriptors); }};
    QObject owner_;  // parent of the client sockets and context of the server's timers
    std::unique_ptr<TlsContext> tls_;
    std::unique_ptr<DatabaseWorker> worker_;
    LoginAttempts attempts_;
    std::unordered_map<QString, std::unique_ptr<ClientSession>> sessions_;  // by id
    QHash<QString, QString> session_of_account_;                            // account -> id of its accepted session
    std::map<quint64, QString> without_login_;  // arrival -> id of the sessions with no accepted login
    bool stopping_ = false;
    QElapsedTimer accept_error_reported_;  // failed accepts are logged once a minute at most
    quint64 connection_count_ = 0;
};

}  // namespace msgserver
