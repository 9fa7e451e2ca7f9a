#pragma once
// One accepted TCP connection as the server side of TLS, over a non-blocking descriptor and the
// server's shared context. Small by design: a logged-in Shell holds its connection all day, so what a
// connection keeps while idle is what the server needs per employee (OpenSSL gives its buffers back
// between records). The owner hears of the finished handshake, of decrypted bytes and of the end.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

struct ssl_st;
struct ssl_ctx_st;
class QSocketNotifier;

namespace msgserver {

class TlsConnection : public QObject {
public:
    struct Callbacks {
        std::function<void()> encrypted;
        std::function<void(const QByteArray& bytes)> received;
        // The connection is over: `error` says why when it failed, empty when it ended in order.
        std::function<void(const QString& error)> ended;
    };

    // Takes over `descriptor` and starts the handshake.
    TlsConnection(int descriptor, ssl_ctx_st* context, Callbacks callbacks, QObject* parent);
    ~TlsConnection() override;
    TlsConnection(const TlsConnection&) = delete;
    TlsConnection& operator=(const TlsConnection&) = delete;

    // The peer's IP address as text (IPv4 clients of an IPv6 socket as plain IPv4), empty if unknown.
    const QString& peer_address() const { return peer_address_; }
    bool encrypted() const { return encrypted_; }
    // Sends the bytes as soon as the peer takes them.
    void write(const QByteArray& bytes);
    // Sends what is written, ends TLS and closes once the peer has closed too (or after a while).
    void end_after_writing();
    // Closes at once; no callback follows. The object deletes itself later.
    void release();

private:
    void on_readable();
    void on_writable();
    void continue_handshake();
    void read_records();
    void flush();
    void want_write(bool wanted);
    void finish_ending();
    void stop_notifiers();
    // Ends the connection and tells the owner once.
    void end(const QString& error);
    QString ssl_error(int result, const char* what);

    int descriptor_;
    ssl_st* ssl_ = nullptr;
    Callbacks callbacks_;
    QString peer_address_;
    QByteArray outgoing_;
    std::unique_ptr<QSocketNotifier> read_notifier_;
    std::unique_ptr<QSocketNotifier> write_notifier_;  // made when a write has to wait
    bool encrypted_ = false;
    bool ending_ = false;     // end_after_writing() was called
    bool shut_down_ = false;  // our side is closed; waiting for the peer's
    bool over_ = false;       // the owner was told, or released it
};

}  // namespace msgserver
