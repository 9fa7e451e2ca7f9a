#pragma once
// The message server: accepts TLS clients, checks each one's login announcement against the login
// sessions, answers it, tells an account's older connection that it logged in elsewhere, tells locked
// accounts so, and keeps presence and online time in the database.
#include "client_session.h"
#include "server_settings.h"
#include "session_store.h"

#include <QHash>
#include <QSslServer>
#include <QTimer>

#include <memory>
#include <unordered_map>

namespace msgserver {

class MessageServer {
public:
    MessageServer(const ServerSettings& settings, SessionStore& store);
    ~MessageServer();
    MessageServer(const MessageServer&) = delete;
    MessageServer& operator=(const MessageServer&) = delete;

    // Loads the certificate and key and listens. False with `error` when it cannot.
    bool start(QString& error);
    quint16 port() const { return server_.serverPort(); }

private:
    ClientSession* find(const QString& id);
    void accept_pending();
    void read_frames(const QString& id);
    void handle_packet(ClientSession& session, const QByteArray& packet);
    void answer_login(ClientSession& session, const QString& account, const QByteArray& token);
    // Sends a last packet and closes once it is written.
    void send_and_end(ClientSession& session, const QByteArray& packet);
    // Closes at once, without a word to the client.
    void drop(ClientSession& session, const QString& reason);
    void on_disconnected(const QString& id);
    void poll_locks();

    const ServerSettings settings_;
    SessionStore& store_;
    QSslServer server_;
    QTimer lock_timer_;
    std::unordered_map<QString, std::unique_ptr<ClientSession>> sessions_;  // by id
    QHash<QString, QString> session_of_account_;  // account -> id of its accepted session
    quint64 connection_count_ = 0;
};

}  // namespace msgserver
