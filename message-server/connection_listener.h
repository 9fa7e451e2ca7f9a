#pragma once
// The listening socket of the message server. It accepts by itself and hands every descriptor straight
// to its owner, which runs the TLS handshake and its time limit: no queue of pending handshakes can
// fill up and stop it from accepting. When an accept fails, as when the process is out of descriptors,
// it asks its owner to free one and goes on at once; when none was freed it waits a little instead of
// spinning on the listening socket, which stays readable.
#include <QHostAddress>
#include <QSocketNotifier>
#include <QString>

#include <functional>
#include <memory>

namespace msgserver {

class ConnectionListener {
public:
    // `on_connection` takes over an accepted, non-blocking descriptor. `on_accept_failure` hears of an
    // accept that failed, and whether for want of descriptors or memory; it says whether it closed a
    // connection to make room.
    ConnectionListener(std::function<void(int descriptor)> on_connection,
                       std::function<bool(const QString& error, bool out_of_descriptors)> on_accept_failure);
    ~ConnectionListener();
    ConnectionListener(const ConnectionListener&) = delete;
    ConnectionListener& operator=(const ConnectionListener&) = delete;

    // False with `error` when the address cannot be bound.
    bool listen(const QHostAddress& address, quint16 port, QString& error);
    quint16 port() const { return port_; }
    // Stops listening; new connections are refused by the system.
    void close();

private:
    void accept_all();

    std::function<void(int)> on_connection_;
    std::function<bool(const QString&, bool)> on_accept_failure_;
    int descriptor_ = -1;
    quint16 port_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace msgserver
