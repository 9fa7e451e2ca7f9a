#pragma once
// One Shell's login to the message server on a non-blocking socket, driven by the caller's epoll loop:
// TCP connect, TLS 1.3 handshake, the server's certificate checked against the pinned key, the login
// announcement (601) and the server's answer (602).
//
// Plain OpenSSL rather than the platform library's EncryptedSocket: that one completes its handshake
// inside a nested event loop, one connection at a time per process, and like every QSslSocket it builds
// an SSL context of its own for each connection. Here one process drives hundreds of handshakes at
// once from one shared context, so that the load generator costs far less than the server it measures.
// The wire is the same: TLS 1.3 with OpenSSL's default groups and suites (as Qt leaves them), no
// session resumption, close_notify at the end, the same frames.
#include "pinned_key.h"
#include "platform/net/frame_reader.h"

#include <QByteArray>

#include <openssl/ssl.h>

#include <cstdint>
#include <memory>
#include <string>

#include <netinet/in.h>

namespace bench {

// Nanoseconds of the monotonic clock.
int64_t now_ns();

struct ContextFree {
    void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};
using ClientContext = std::unique_ptr<SSL_CTX, ContextFree>;
// The context all connections of a process share, set up as the Shell's socket sets up its own: TLS 1.3
// only, no authority trusted (the key pin decides), buffers released while idle. Null when OpenSSL fails.
ClientContext make_client_context();

class LoginConnection {
public:
    enum class State { idle, connecting, handshaking, awaiting_answer, logged_in, failed };

    // The connection registers its socket with `epoll`, with itself as the event's data pointer.
    LoginConnection(SSL_CTX* context, const PinnedKey& pin, int epoll);
    ~LoginConnection();
    LoginConnection(const LoginConnection&) = delete;
    LoginConnection& operator=(const LoginConnection&) = delete;

    // Opens a connection that will announce `account` ("b<account>", token "bench-token-<account>").
    // Needs an idle connection; returns the state reached (failed with error() when the socket
    // cannot be opened).
    State start(const sockaddr_in& server, int account);
    // Goes on after epoll reported the socket ready. A logged-in connection stays logged in while
    // nothing arrives; anything the server sends it afterwards, or its end, is a failure.
    State advance();
    // Ends the connection as the Shell does (close_notify, then the socket closes); idle afterwards.
    void close();

    State state() const { return state_; }
    const std::string& error() const { return error_; }
    // The account of the last start.
    int account() const { return account_; }
    // When start was called.
    int64_t started_ns() const { return started_ns_; }
    // The protocol, suite and key exchange group agreed, as "TLSv1.3 TLS_AES_256_GCM_SHA384 x25519".
    std::string agreed_parameters() const;

private:
    State handshake();
    State read_answer();
    State check_still_held();
    // Retries the interrupted SSL call once OpenSSL's socket is ready for what it waits for.
    State wait_for(int ssl_error, const char* step);
    bool watch(uint32_t events);
    State fail(const std::string& reason);
    void release();

    SSL_CTX* context_;
    const PinnedKey& pin_;
    int epoll_;
    int descriptor_ = -1;
    SSL* ssl_ = nullptr;
    State state_ = State::idle;
    std::string error_;
    int64_t started_ns_ = 0;
    int account_ = 0;
    uint32_t watched_ = 0;
    QByteArray announcement_;  // framed, sent once encrypted
    bool announced_ = false;
    platform::FrameReader reader_;
};

}  // namespace bench
