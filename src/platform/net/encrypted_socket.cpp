#include "platform/net/encrypted_socket.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QSslConfiguration>
#include <QTimer>
#include <QtDebug>

#include <utility>

namespace platform {
namespace {

QSslConfiguration pinned_tls_configuration() {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_3OrLater);
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Trust no authority: every certificate raises an error that only the pinned key clears.
    configuration.setCaCertificates({});
    return configuration;
}

}  // namespace

EncryptedSocket::EncryptedSocket() = default;

EncryptedSocket::~EncryptedSocket() {
    if (!socket_) return;
    // Going away is not an event for the handler.
    socket_->disconnect();
    socket_->abort();
}

void EncryptedSocket::set_public_key(const QString& exponent_hex, const QString& modulus_hex) {
    pinned_key_ = RsaPublicKey{normalised_hex(exponent_hex), normalised_hex(modulus_hex)};
}

bool EncryptedSocket::connect(const QString& host, int port, std::function<void()> event_handler) {
    if (phase_ == Phase::connecting || phase_ == Phase::connected) {
        connect_failure_ = ConnectFailure::unreachable;
        connect_error_ = QStringLiteral("a connection is already open");
        return false;
    }
    connect_failure_ = ConnectFailure::none;
    connect_error_.clear();
    if (socket_) {
        // The handler of the old connection's close event may be what calls connect: let that event
        // finish before its socket goes.
        socket_->disconnect();
        socket_->abort();
        socket_.release()->deleteLater();
    }
    ++generation_;
    event_handler_ = std::move(event_handler);
    reader_ = FrameReader();
    socket_ = std::make_unique<QSslSocket>();
    socket_->setSslConfiguration(pinned_tls_configuration());
    QSslSocket* socket = socket_.get();
    QObject::connect(socket, &QSslSocket::sslErrors, socket, [this] { on_ssl_errors(); });
    QObject::connect(socket, &QSslSocket::encrypted, socket, [this] { on_encrypted(); });
    QObject::connect(socket, &QSslSocket::readyRead, socket, [this] { on_ready_read(); });
    QObject::connect(socket, &QSslSocket::disconnected, socket, [this] { on_connection_lost(); });
    QObject::connect(socket, &QSslSocket::errorOccurred, socket, [this] { on_connection_lost(); });

    phase_ = Phase::connecting;
    QEventLoop loop;
    connect_loop_ = &loop;
    QTimer timeout;
    // A coarse timer may fire up to 5 % early; the bound is promised to the caller.
    timeout.setTimerType(Qt::PreciseTimer);
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, socket, [this] {
        fail_connecting(ConnectFailure::unreachable,
                        QStringLiteral("no TLS connection within %1 ms").arg(connect_timeout_ms));
    });
    timeout.start(connect_timeout_ms);
    socket->connectToHostEncrypted(host, quint16(port));
    if (phase_ == Phase::connecting) loop.exec();
    connect_loop_ = nullptr;
    return phase_ == Phase::connected;
}

void EncryptedSocket::on_ssl_errors() {
    if (matches_pinned_key(socket_->peerCertificate(), pinned_key_)) {
        socket_->ignoreSslErrors();
        return;
    }
    fail_connecting(ConnectFailure::key_mismatch,
                    QStringLiteral("the server's certificate does not carry the configured key"));
}

void EncryptedSocket::on_encrypted() {
    // A certificate that some authority vouches for raises no error: check the key here as well.
    if (!matches_pinned_key(socket_->peerCertificate(), pinned_key_)) {
        fail_connecting(ConnectFailure::key_mismatch,
                        QStringLiteral("the server's certificate does not carry the configured key"));
        return;
    }
    finish_connecting(true);
}

void EncryptedSocket::finish_connecting(bool success) {
    if (phase_ != Phase::connecting) return;
    phase_ = success ? Phase::connected : Phase::closed;
    if (!success) {
        socket_->disconnect();
        socket_->abort();
    }
    if (connect_loop_ != nullptr) connect_loop_->quit();
}

void EncryptedSocket::fail_connecting(ConnectFailure failure, const QString& error) {
    if (phase_ != Phase::connecting) return;
    qWarning("server channel: cannot connect: %s", qPrintable(error));
    connect_failure_ = failure;
    connect_error_ = error;
    finish_connecting(false);
}

void EncryptedSocket::on_connection_lost() {
    if (phase_ == Phase::connecting) {
        fail_connecting(ConnectFailure::unreachable, socket_->errorString());
        return;
    }
    if (phase_ != Phase::connected) return;
    // Frames that arrived before the end are still events, in order, before the close event.
    on_ready_read();
    if (phase_ != Phase::connected) return;
    phase_ = Phase::closed;
    socket_->abort();
    post_event(connection_closed, QByteArray());
}

void EncryptedSocket::on_ready_read() {
    if (phase_ != Phase::connected) return;
    reader_.append(socket_->readAll());
    QByteArray packet;
    for (;;) {
        switch (reader_.take(packet)) {
        case FrameReader::Result::incomplete:
            return;
        case FrameReader::Result::packet:
            post_event(data_arrived, packet);
            break;
        case FrameReader::Result::oversized:
            close_after_protocol_error("a frame longer than the limit");
            return;
        }
    }
}

void EncryptedSocket::close_after_protocol_error(const char* reason) {
    qWarning("server channel: closing the connection after %s", reason);
    phase_ = Phase::closed;
    socket_->disconnect();
    socket_->abort();
    post_event(connection_closed, QByteArray());
}

bool EncryptedSocket::send(const QByteArray& packet) {
    if (phase_ != Phase::connected || packet.size() > max_frame_size) return false;
    const QByteArray frame = frame_packet(packet);
    return socket_->write(frame) == frame.size();
}

void EncryptedSocket::post_event(EventKind kind, const QByteArray& data) {
    // Queued, so the handler runs from the event loop, never inside the socket's own signal; events of
    // an earlier connection still pending are dropped.
    QMetaObject::invokeMethod(
        socket_.get(),
        [this, kind, data, generation = generation_] {
            if (generation == generation_) deliver(kind, data);
        },
        Qt::QueuedConnection);
}

void EncryptedSocket::deliver(EventKind kind, const QByteArray& data) {
    if (!event_handler_) return;
    // A handler that processes events (a message box) may receive the next event inside; the outer
    // handler still sees its own event afterwards.
    const EventKind outer_kind = std::exchange(current_kind_, kind);
    QByteArray outer_data = std::exchange(current_data_, data);
    event_handler_();
    current_kind_ = outer_kind;
    current_data_ = std::move(outer_data);
}

}  // namespace platform
