#include "message_server.h"

#include "log.h"
#include "packets.h"
#include "platform/text/gbk.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

#include <optional>

namespace msgserver {
namespace {

std::optional<QByteArray> read_file(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

// IPv4 clients reached through an IPv6 socket are shown as plain IPv4 addresses.
QString address_text(const QHostAddress& address) {
    bool is_ipv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&is_ipv4);
    return is_ipv4 ? QHostAddress(ipv4).toString() : address.toString();
}

}  // namespace

MessageServer::MessageServer(const ServerSettings& settings, SessionStore& store)
    : settings_(settings), store_(store) {
    QObject::connect(&server_, &QSslServer::pendingConnectionAvailable, &server_, [this] { accept_pending(); });
    QObject::connect(&server_, &QSslServer::errorOccurred, &server_,
                     [](QSslSocket* socket, QAbstractSocket::SocketError) {
                         log_line(QStringLiteral("connection from %1 failed before login: %2")
                                      .arg(address_text(socket->peerAddress()), socket->errorString()));
                     });
    lock_timer_.setInterval(settings_.lock_poll_seconds * 1000);
    QObject::connect(&lock_timer_, &QTimer::timeout, &server_, [this] { poll_locks(); });
}

MessageServer::~MessageServer() {
    for (auto& [id, session] : sessions_)
        if (session->socket) session->socket->disconnect();
}

bool MessageServer::start(QString& error) {
    const std::optional<QByteArray> certificate_pem = read_file(settings_.certificate_path, error);
    if (!certificate_pem) return false;
    const std::optional<QByteArray> key_pem = read_file(settings_.private_key_path, error);
    if (!key_pem) return false;
    const QSslCertificate certificate(*certificate_pem, QSsl::Pem);
    if (certificate.isNull()) {
        error = QStringLiteral("%1 holds no PEM certificate").arg(settings_.certificate_path);
        return false;
    }
    const QSslKey key(*key_pem, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey);
    if (key.isNull()) {
        error = QStringLiteral("%1 holds no PEM RSA private key").arg(settings_.private_key_path);
        return false;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_3OrLater);
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);  // clients prove themselves by their session token
    server_.setSslConfiguration(configuration);

    const QHostAddress address(settings_.listen_address);
    if (address.isNull()) {
        error = QStringLiteral("[listen] address %1 is not an IP address").arg(settings_.listen_address);
        return false;
    }
    if (!store_.clear_presence()) {
        error = QStringLiteral("cannot clear the presence table: %1").arg(store_.last_error());
        return false;
    }
    if (!server_.listen(address, quint16(settings_.listen_port))) {
        error = QStringLiteral("cannot listen on %1:%2: %3")
                    .arg(settings_.listen_address)
                    .arg(settings_.listen_port)
                    .arg(server_.errorString());
        return false;
    }
    lock_timer_.start();
    log_line(QStringLiteral("listening on %1:%2").arg(settings_.listen_address).arg(server_.serverPort()));
    return true;
}

ClientSession* MessageServer::find(const QString& id) {
    const auto found = sessions_.find(id);
    return found == sessions_.end() ? nullptr : found->second.get();
}

void MessageServer::accept_pending() {
    while (server_.hasPendingConnections()) {
        auto* socket = qobject_cast<QSslSocket*>(server_.nextPendingConnection());
        if (socket == nullptr) continue;
        auto session = std::make_unique<ClientSession>();
        session->id = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(++connection_count_);
        session->address = address_text(socket->peerAddress());
        session->socket = socket;
        const QString id = session->id;
        sessions_.emplace(id, std::move(session));
        QObject::connect(socket, &QSslSocket::readyRead, socket, [this, id] { read_frames(id); });
        QObject::connect(socket, &QSslSocket::disconnected, socket, [this, id] { on_disconnected(id); });
        // Bytes that arrived with the handshake raise no readyRead of their own.
        read_frames(id);
    }
}

void MessageServer::read_frames(const QString& id) {
    ClientSession* session = find(id);
    if (session == nullptr || !session->socket) return;
    session->reader.append(session->socket->readAll());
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

void MessageServer::handle_packet(ClientSession& session, const QByteArray& packet) {
    if (session.ending) return;
    if (!session.account.isEmpty()) {
        drop(session, QStringLiteral("a packet after the login"));
        return;
    }
    const std::optional<LoginAnnouncement> announcement = parse_login_announcement(packet);
    if (!announcement) {
        drop(session, QStringLiteral("a packet that is not a login announcement"));
        return;
    }
    answer_login(session, platform::from_gbk(announcement->employee), announcement->token);
}

void MessageServer::answer_login(ClientSession& session, const QString& account, const QByteArray& token) {
    bool valid = false;
    if (!store_.check_login(account, token, valid)) {
        log_line(QStringLiteral("cannot check the login of %1: %2").arg(account, store_.last_error()));
        valid = false;
    }
    if (!valid || account.isEmpty()) {
        log_line(QStringLiteral("refused the login of \"%1\" from %2").arg(account, session.address));
        send_and_end(session, login_answer_packet(false));
        return;
    }
    const QString older_id = session_of_account_.value(account);
    if (ClientSession* older = find(older_id); older != nullptr && !older->ending) {
        log_line(QStringLiteral("%1 logged in again from %2; ending its connection from %3")
                     .arg(account, session.address, older->address));
        send_and_end(*older, logged_in_elsewhere_packet(session.address.toLatin1()));
    }
    session.account = account;
    session.online.start();
    session_of_account_.insert(account, session.id);
    if (!store_.record_presence(account, session.id, session.address))
        log_line(QStringLiteral("cannot record the presence of %1: %2").arg(account, store_.last_error()));
    log_line(QStringLiteral("accepted the login of %1 from %2 (connection %3)").arg(account, session.address, session.id));
    session.socket->write(platform::frame_packet(login_answer_packet(true)));
}

void MessageServer::send_and_end(ClientSession& session, const QByteArray& packet) {
    session.ending = true;
    session.socket->write(platform::frame_packet(packet));
    session.socket->disconnectFromHost();
}

void MessageServer::drop(ClientSession& session, const QString& reason) {
    log_line(QStringLiteral("dropping connection %1 from %2 after %3").arg(session.id, session.address, reason));
    session.ending = true;
    session.socket->abort();
}

void MessageServer::on_disconnected(const QString& id) {
    const auto found = sessions_.find(id);
    if (found == sessions_.end()) return;
    std::unique_ptr<ClientSession> session = std::move(found->second);
    sessions_.erase(found);
    if (session->socket) {
        session->socket->disconnect();
        session->socket->deleteLater();
    }
    if (session->account.isEmpty()) return;
    const int64_t online_ms = session->online.elapsed();
    if (session_of_account_.value(session->account) == id) session_of_account_.remove(session->account);
    // Time first: whoever no longer finds the account on line finds its time counted.
    if (!store_.add_online_time(session->account, online_ms))
        log_line(QStringLiteral("cannot add online time of %1: %2").arg(session->account, store_.last_error()));
    if (!store_.remove_presence(session->account, id))
        log_line(QStringLiteral("cannot remove the presence of %1: %2").arg(session->account, store_.last_error()));
    log_line(QStringLiteral("%1 went off line (connection %2, %3 ms)").arg(session->account, id).arg(online_ms));
}

void MessageServer::poll_locks() {
    QStringList locked;
    if (!store_.locked_accounts(locked)) {
        log_line(QStringLiteral("cannot read the locked accounts: %1").arg(store_.last_error()));
        return;
    }
    for (const QString& account : locked) {
        ClientSession* session = find(session_of_account_.value(account));
        if (session == nullptr || session->ending) continue;
        log_line(QStringLiteral("%1 is locked; ending its connection %2").arg(account, session->id));
        send_and_end(*session, account_locked_packet());
    }
}

}  // namespace msgserver
