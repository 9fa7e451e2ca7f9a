#include "tls_connection.h"

#include "tls_context.h"

#include <QHostAddress>
#include <QSocketNotifier>
#include <QTimer>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <cerrno>
#include <cstring>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace msgserver {
namespace {

// How long a closing connection waits for the peer to close its side.
constexpr int peer_close_wait_ms = 5000;
constexpr int read_chunk = 16 * 1024;

QString address_of_peer(int descriptor) {
    sockaddr_storage storage{};
    socklen_t length = sizeof(storage);
    if (::getpeername(descriptor, reinterpret_cast<sockaddr*>(&storage), &length) != 0) return QString();
    const QHostAddress address(reinterpret_cast<const sockaddr*>(&storage));
    bool is_ipv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&is_ipv4);
    return is_ipv4 ? QHostAddress(ipv4).toString() : address.toString();
}

}  // namespace

TlsConnection::TlsConnection(int descriptor, ssl_ctx_st* context, Callbacks callbacks, QObject* parent)
    : QObject(parent), descriptor_(descriptor), callbacks_(std::move(callbacks)) {
    peer_address_ = address_of_peer(descriptor_);
    // OpenSSL writes each record of the handshake on its own; waiting for acknowledgements between
    // them (Nagle against the peer's delayed acknowledgement) would add tens of milliseconds a login.
    const int no_delay = 1;
    ::setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &no_delay, sizeof(no_delay));
    read_notifier_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read);
    QObject::connect(read_notifier_.get(), &QSocketNotifier::activated, this, [this] { on_readable(); });
    ssl_ = SSL_new(context);
    if (ssl_ == nullptr || SSL_set_fd(ssl_, descriptor_) != 1) {
        const QString error = take_tls_errors(QStringLiteral("cannot start TLS"));
        // Told on the next turn of the event loop, after the owner has stored the connection.
        QTimer::singleShot(0, this, [this, error] { end(error); });
        return;
    }
    SSL_set_accept_state(ssl_);
}

TlsConnection::~TlsConnection() {
    if (ssl_ != nullptr) SSL_free(ssl_);
    read_notifier_.reset();
    write_notifier_.reset();
    if (descriptor_ >= 0) ::close(descriptor_);
}

void TlsConnection::write(const QByteArray& bytes) {
    if (over_ || shut_down_) return;
    outgoing_.append(bytes);
    if (encrypted_) flush();
}

void TlsConnection::end_after_writing() {
    if (over_ || ending_) return;
    ending_ = true;
    if (!encrypted_) {
        end(QString());
        return;
    }
    flush();
}

void TlsConnection::release() {
    // The callbacks stay until the object goes: this may run inside one of them.
    over_ = true;
    stop_notifiers();
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    deleteLater();
}

void TlsConnection::on_readable() {
    if (over_) return;
    if (shut_down_) {
        // Only the peer's end is awaited now; whatever it still sends is dropped.
        char scratch[512];
        ssize_t got = 0;
        while ((got = ::recv(descriptor_, scratch, sizeof(scratch), 0)) > 0) {
        }
        if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) end(QString());
        return;
    }
    if (!encrypted_) {
        continue_handshake();
        return;
    }
    read_records();
}

void TlsConnection::on_writable() {
    if (over_) return;
    want_write(false);
    if (!encrypted_)
        continue_handshake();
    else
        flush();
}

void TlsConnection::continue_handshake() {
    const int result = SSL_do_handshake(ssl_);
    if (result == 1) {
        encrypted_ = true;
        // The client's login follows its last handshake record, which the server does not answer:
        // acknowledge it now, or a client that waits for the acknowledgement before sending a small
        // packet (Nagle) waits for the delayed one.
        const int quick_ack = 1;
        ::setsockopt(descriptor_, IPPROTO_TCP, TCP_QUICKACK, &quick_ack, sizeof(quick_ack));
        if (callbacks_.encrypted) callbacks_.encrypted();
        if (over_) return;
        flush();
        if (!over_) read_records();  // bytes that came with the end of the handshake
        return;
    }
    const int reason = SSL_get_error(ssl_, result);
    if (reason == SSL_ERROR_WANT_READ) return;
    if (reason == SSL_ERROR_WANT_WRITE) {
        want_write(true);
        return;
    }
    end(ssl_error(result, "the TLS handshake failed"));
}

void TlsConnection::read_records() {
    QByteArray received;
    QString failure;
    errno = 0;
    bool peer_closed = false;
    char chunk[read_chunk];
    for (;;) {
        const int got = SSL_read(ssl_, chunk, sizeof(chunk));
        if (got > 0) {
            received.append(chunk, got);
            continue;
        }
        const int reason = SSL_get_error(ssl_, got);
        if (reason == SSL_ERROR_WANT_READ) break;
        if (reason == SSL_ERROR_WANT_WRITE) {
            want_write(true);
            break;
        }
        // A peer that just closes (a Shell that ends or dies) ends in order too: see the context's options.
        if (reason == SSL_ERROR_ZERO_RETURN)
            peer_closed = true;
        else
            failure = ssl_error(got, "reading failed");
        break;
    }
    if (!received.isEmpty() && callbacks_.received) callbacks_.received(received);
    if (over_) return;
    if (peer_closed)
        end(QString());
    else if (!failure.isEmpty())
        end(failure);
}

void TlsConnection::flush() {
    while (!outgoing_.isEmpty()) {
        const int sent = SSL_write(ssl_, outgoing_.constData(), int(outgoing_.size()));
        if (sent > 0) {
            outgoing_.remove(0, sent);
            continue;
        }
        const int reason = SSL_get_error(ssl_, sent);
        if (reason == SSL_ERROR_WANT_WRITE) {
            want_write(true);
            return;
        }
        if (reason == SSL_ERROR_WANT_READ) return;  // goes on when the peer's bytes come
        end(ssl_error(sent, "writing failed"));
        return;
    }
    outgoing_ = QByteArray();  // gives the buffer back
    if (ending_) {
        finish_ending();
        return;
    }
    // All written and nothing half read: an idle connection keeps no TLS buffers (OpenSSL refuses
    // while a record is pending, and makes them again for the next one).
    SSL_free_buffers(ssl_);
}

void TlsConnection::finish_ending() {
    if (shut_down_) return;
    shut_down_ = true;
    SSL_shutdown(ssl_);
    ERR_clear_error();
    ::shutdown(descriptor_, SHUT_WR);
    QTimer::singleShot(peer_close_wait_ms, this, [this] { end(QString()); });
}

void TlsConnection::want_write(bool wanted) {
    if (!wanted) {
        if (write_notifier_) write_notifier_->setEnabled(false);
        return;
    }
    if (!write_notifier_) {
        write_notifier_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Write);
        QObject::connect(write_notifier_.get(), &QSocketNotifier::activated, this, [this] { on_writable(); });
    }
    write_notifier_->setEnabled(true);
}

// Disabled, not deleted: this may run inside one of their own signals. They go with the object.
void TlsConnection::stop_notifiers() {
    read_notifier_->setEnabled(false);
    if (write_notifier_) write_notifier_->setEnabled(false);
}

void TlsConnection::end(const QString& error) {
    if (over_) return;
    over_ = true;
    stop_notifiers();
    const std::function<void(const QString&)> ended = std::move(callbacks_.ended);
    if (ended) ended(error);
}

QString TlsConnection::ssl_error(int result, const char* what) {
    const int reason = SSL_get_error(ssl_, result);
    const int system_errno = errno;
    QString detail = take_tls_errors(QString());
    if (detail.isEmpty())
        detail = reason == SSL_ERROR_SYSCALL ? (system_errno == 0 ? QStringLiteral("the peer closed the connection")
                                                                  : QString::fromLocal8Bit(std::strerror(system_errno)))
                                             : QStringLiteral("TLS error %1").arg(reason);
    return QStringLiteral("%1: %2").arg(QLatin1String(what), detail);
}

}  // namespace msgserver
