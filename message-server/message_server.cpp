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
#include <QSslSocket>

#include <optional>

#include <unistd.h>

namespace msgserver {
namespace {

constexpr int accept_error_report_ms = 60 * 1000;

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
    lock_timer_.setInterval(settings_.lock_poll_seconds * 1000);
    QObject::connect(&lock_timer_, &QTimer::timeout, &owner_, [this] { poll_locks(); });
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
    tls_configuration_ = configuration;

    const QHostAddress address(settings_.listen_address);
    if (address.isNull()) {
        error = QStringLiteral("[listen] address %1 is not an IP address").arg(settings_.listen_address);
        return false;
    }
    if (!store_.clear_presence()) {
        error = QStringLiteral("cannot clear the presence table: %1").arg(store_.last_error());
        return false;
    }
    QString listen_error;
    if (!listener_.listen(address, quint16(settings_.listen_port), listen_error)) {
        error = QStringLiteral("cannot listen on %1:%2: %3")
                    .arg(settings_.listen_address)
                    .arg(settings_.listen_port)
                    .arg(listen_error);
        return false;
    }
    lock_timer_.start();
    log_line(QStringLiteral("listening on %1:%2").arg(settings_.listen_address).arg(listener_.port()));
    return true;
}

ClientSession* MessageServer::find(const QString& id) {
    const auto found = sessions_.find(id);
    return found == sessions_.end() ? nullptr : found->second.get();
}

void MessageServer::accept_connection(int descriptor) {
    auto* socket = new QSslSocket(&owner_);
    if (!socket->setSocketDescriptor(descriptor)) {
        log_line(QStringLiteral("cannot take over an accepted connection: %1").arg(socket->errorString()));
        ::close(descriptor);
        delete socket;
        return;
    }
    auto session = std::make_unique<ClientSession>();
    session->arrival = ++connection_count_;
    session->id = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(session->arrival);
    session->address = address_text(socket->peerAddress());
    session->socket = socket;
    make_room_for(session->address);
    const QString id = session->id;
    without_login_.emplace(session->arrival, id);
    sessions_.emplace(id, std::move(session));
    QObject::connect(socket, &QSslSocket::encrypted, socket, [this, id] { on_encrypted(id); });
    QObject::connect(socket, &QSslSocket::readyRead, socket, [this, id] { read_frames(id); });
    QObject::connect(socket, &QSslSocket::disconnected, socket, [this, id] { on_disconnected(id); });
    QObject::connect(socket, &QSslSocket::errorOccurred, socket, [this, id](QAbstractSocket::SocketError) {
        const ClientSession* session = find(id);
        if (session != nullptr && session->account.isEmpty())
            log_line(QStringLiteral("connection %1 from %2 failed before login: %3")
                         .arg(id, session->address, session->socket->errorString()));
    });
    QTimer::singleShot(settings_.handshake_seconds * 1000, socket, [this, id] {
        ClientSession* session = find(id);
        if (session != nullptr && !session->socket->isEncrypted())
            drop(*session, QStringLiteral("no TLS handshake within %1 s").arg(settings_.handshake_seconds));
    });
    socket->setSslConfiguration(tls_configuration_);
    socket->startServerEncryption();
}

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
    while (ClientSession* oldest = oldest_of_address())
        drop(*oldest, QStringLiteral("too many connections without a login from its address"));
    while (int(without_login_.size()) >= settings_.unauthenticated_total) {
        ClientSession* oldest = find(without_login_.begin()->second);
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
    QTimer::singleShot(settings_.login_seconds * 1000, session->socket, [this, id] {
        ClientSession* session = find(id);
        if (session != nullptr && session->account.isEmpty())
            drop(*session, QStringLiteral("no login announcement within %1 s").arg(settings_.login_seconds));
    });
    // Bytes that arrived with the end of the handshake raise no readyRead of their own.
    read_frames(id);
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
    return true;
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
    without_login_.erase(session.arrival);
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
    const QString id = session.id;
    session.socket->abort();
    // Forgotten now, whether or not the aborted socket still reports its end.
    on_disconnected(id);
}

void MessageServer::on_disconnected(const QString& id) {
    const auto found = sessions_.find(id);
    if (found == sessions_.end()) return;
    std::unique_ptr<ClientSession> session = std::move(found->second);
    sessions_.erase(found);
    without_login_.erase(session->arrival);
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
