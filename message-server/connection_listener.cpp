/*
 * Opens a non-blocking listening socket and turns its readiness in the Qt event loop into accepted
 * descriptors, each passed at once to the owner's callback. listen() binds the socket and ties a
 * notifier to it; every wakeup then runs accept_all(). Socket and notifier belong together:
 * close() and the destructor release both. When an accept fails for more than a passing cause, the
 * owner's second callback decides whether to go on at once or to pause.
 */
#include "connection_listener.h"

#include <QTimer>

#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace msgserver {
namespace {

constexpr int listen_backlog = 128;
constexpr int retry_ms = 200;           // after an accept that failed with nothing to free
constexpr int accepts_per_wakeup = 64;  // then the event loop gets its turn

QString system_error() { return QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace

ConnectionListener::ConnectionListener(std::function<void(int)> on_connection,
                                       std::function<bool(const QString&, bool)> on_accept_failure)
    : on_connection_(std::move(on_connection)), on_accept_failure_(std::move(on_accept_failure)) {}

ConnectionListener::~ConnectionListener() { close(); }

void ConnectionListener::close() {
    // The notifier goes first, so that it no longer watches the descriptor once that is closed and
    // its number can be used again. A second call finds nothing left to close, which the
    // destructor relies on after an explicit close().
    notifier_.reset();
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
}

bool ConnectionListener::listen(const QHostAddress& address, quint16 port, QString& error) {
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        auto* ipv4 = reinterpret_cast<sockaddr_in*>(&storage);
        ipv4->sin_family = AF_INET;
        ipv4->sin_port = htons(port);
        ipv4->sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof(sockaddr_in);
    } else {
        auto* ipv6 = reinterpret_cast<sockaddr_in6*>(&storage);
        ipv6->sin6_family = AF_INET6;
        ipv6->sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        // toIPv6Address() gives the bytes in network order already, unlike the IPv4 number above,
        // which needs htonl.
        std::memcpy(&ipv6->sin6_addr, bytes.c, sizeof(bytes.c));
        length = sizeof(sockaddr_in6);
    }
    descriptor_ = ::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor_ < 0) {
        error = system_error();
        return false;
    }
    const int reuse = 1;
    ::setsockopt(descriptor_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
    if (::bind(descriptor_, reinterpret_cast<sockaddr*>(&storage), length) != 0 ||
        ::listen(descriptor_, listen_backlog) != 0 ||
        ::getsockname(descriptor_, reinterpret_cast<sockaddr*>(&storage), &length) != 0) {
        // Read before ::close(), which may overwrite errno.
        error = system_error();
        ::close(descriptor_);
        descriptor_ = -1;
        return false;
    }
    // getsockname() has put the bound address into `storage`, so a requested port 0 yields the
    // number the system picked.
    port_ = ntohs(storage.ss_family == AF_INET ? reinterpret_cast<sockaddr_in*>(&storage)->sin_port
                                               : reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port);
    notifier_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { accept_all(); });
    return true;
}

void ConnectionListener::accept_all() {
    // Connections left over keep the socket readable and wake the notifier again: 150 waiting ones
    // are taken as 64, 64 and 22.
    for (int accepted = 0; accepted < accepts_per_wakeup;) {
        const int descriptor = ::accept4(descriptor_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor >= 0) {
            ++accepted;
            on_connection_(descriptor);
            continue;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) return;
        // A connection that went away before it was accepted, or a signal: go on with the next one.
        if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO) continue;
        const bool out_of_descriptors = errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM;
        if (on_accept_failure_(system_error(), out_of_descriptors)) continue;
        notifier_->setEnabled(false);
        // The notifier is the timer's context: when close() destroys it, the pending call goes too
        // and cannot reach an empty notifier_.
        QTimer::singleShot(retry_ms, notifier_.get(), [this] { notifier_->setEnabled(true); });
        return;
    }
}

}  // namespace msgserver
