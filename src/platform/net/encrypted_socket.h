#pragma once
// The client end of the server channel: TLS 1.3 to one server whose certificate must carry the pinned
// RSA public key (no certificate authority is trusted). Each send is one frame; each frame received is
// one data event, and the end of the connection one close event, both delivered through the event
// handler on the thread that owns the object (the window thread) while it processes events.
#include "platform/net/frame_reader.h"
#include "platform/net/public_key_pin.h"

#include <QByteArray>
#include <QSslSocket>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QEventLoop;

namespace platform {

class EncryptedSocket {
public:
    enum EventKind : int32_t { no_event = 0, connection_closed = 1, data_arrived = 2 };
    static constexpr int connect_timeout_ms = 10'000;

    EncryptedSocket();
    ~EncryptedSocket();
    EncryptedSocket(const EncryptedSocket&) = delete;
    EncryptedSocket& operator=(const EncryptedSocket&) = delete;

    // The server's key as hex texts; set before connect.
    void set_public_key(const QString& exponent_hex, const QString& modulus_hex);
    // Connects and completes the TLS handshake, processing events meanwhile for at most
    // connect_timeout_ms. False on refusal, timeout, a certificate without the pinned key, or when a
    // connection is already open.
    bool connect(const QString& host, int port, std::function<void()> event_handler);
    // Why the last connect answered false: the server could not be reached in time (the system's words in
    // connect_error()), or it presented a certificate without the pinned key.
    enum class ConnectFailure { none, unreachable, key_mismatch };
    ConnectFailure connect_failure() const { return connect_failure_; }
    QString connect_error() const { return connect_error_; }
    // Sends one packet as one frame. False when not connected or the packet exceeds max_frame_size.
    bool send(const QByteArray& packet);
    // What the event being handled is (no_event outside the handler).
    int32_t event_kind() const { return current_kind_; }
    // The packet of the data event being handled.
    QByteArray receive() const { return current_data_; }

private:
    enum class Phase { idle, connecting, connected, closed };

    void on_ssl_errors();
    void on_encrypted();
    void on_connection_lost();
    void on_ready_read();
    void finish_connecting(bool success);
    void fail_connecting(ConnectFailure failure, const QString& error);
    void close_after_protocol_error(const char* reason);
    void post_event(EventKind kind, const QByteArray& data);
    void deliver(EventKind kind, const QByteArray& data);

    RsaPublicKey pinned_key_;
    std::function<void()> event_handler_;
    std::unique_ptr<QSslSocket> socket_;
    FrameReader reader_;
    Phase phase_ = Phase::idle;
    uint64_t generation_ = 0;  // counts connect calls
    QEventLoop* connect_loop_ = nullptr;
    ConnectFailure connect_failure_ = ConnectFailure::none;
    QString connect_error_;
    EventKind current_kind_ = no_event;
    QByteArray current_data_;
};

}  // namespace platform
