/*
 * Takes one login from TCP connect to the server's answer without ever blocking, as a state
 * machine that the caller's epoll loop moves on. Starting opens the socket and goes as far as it
 * can; each later advance repeats the step that was interrupted. Every SSL call that cannot finish
 * passes its error to one place, which either changes what epoll watches for or fails the
 * connection. Failure, close and destruction share one release of the SSL object and the socket,
 * after which the object can be started again.
 */
#include "login_connection.h"

#include <QtEndian>

#include <openssl/err.h>
#include <openssl/objects.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace bench {
namespace {

constexpr char packet_tag[] = "qe_oa_may";
// The tag fills bytes 0 to 8, the message code bytes 9 to 12 and the login result bytes 17 to 20,
// so an answer needs at least 21 bytes. Bytes 13 to 16 are not looked at.
constexpr int code_offset = 9;
constexpr int result_offset = 17;
constexpr int answer_size = 21;
constexpr int32_t login_answer = 602;

void append_int(QByteArray& packet, int32_t value) {
    char bytes[4];
    qToLittleEndian<qint32>(value, bytes);
    packet.append(bytes, 4);
}

// Each text follows its length. Account 7 gives "b7" (2 bytes) and "bench-token-7" (13 bytes), so
// the packet is 9 + 4 + 4 + 4 + 2 + 4 + 13 = 40 bytes before framing.
QByteArray login_announcement(int account) {
    const QByteArray employee = "b" + QByteArray::number(account);
    const QByteArray token = "bench-token-" + QByteArray::number(account);
    QByteArray packet(packet_tag);
    append_int(packet, 601);
    append_int(packet, 2);
    append_int(packet, int32_t(employee.size()));
    packet.append(employee);
    append_int(packet, int32_t(token.size()));
    packet.append(token);
    return packet;
}

// The packet's message code, or -1 when it is too short or lacks the tag.
int32_t message_code(const QByteArray& packet) {
    if (packet.size() < code_offset + 4 || !packet.startsWith(packet_tag)) return -1;
    return qFromLittleEndian<qint32>(packet.constData() + code_offset);
}

std::string system_error(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

std::string openssl_error(const char* step) {
    std::string text(step);
    char buffer[256];
    // One failure can leave several entries in the queue; reading them all also empties it for the
    // next call.
    while (const unsigned long code = ERR_get_error()) {
        ERR_error_string_n(code, buffer, sizeof(buffer));
        text += ": ";
        text += buffer;
    }
    return text;
}

}  // namespace

int64_t now_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

ClientContext make_client_context() {
    ClientContext context(SSL_CTX_new(TLS_client_method()));
    if (!context || SSL_CTX_set_min_proto_version(context.get(), TLS1_3_VERSION) != 1) return nullptr;
    // Qt's options for a TLS 1.3 context, so that the client hello carries the same extensions.
    SSL_CTX_set_options(context.get(), (SSL_OP_ALL & ~SSL_OP_DONT_INSERT_EMPTY_FRAGMENTS) | SSL_OP_NO_SSLv3 |
                                           SSL_OP_NO_TLSv1 | SSL_OP_NO_TLSv1_1 | SSL_OP_NO_TLSv1_2 |
                                           SSL_OP_ALLOW_UNSAFE_LEGACY_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE);
    // OpenSSL lets any certificate through here; handshake() compares the key with the pin itself.
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
    SSL_CTX_set_mode(context.get(), SSL_MODE_RELEASE_BUFFERS);
    return context;
}

// The context, the pin and the epoll descriptor are borrowed; the pin is held by reference and
// must outlive the connection.
LoginConnection::LoginConnection(SSL_CTX* context, const PinnedKey& pin, int epoll)
    : context_(context), pin_(pin), epoll_(epoll) {}

LoginConnection::~LoginConnection() { release(); }

LoginConnection::State LoginConnection::start(const sockaddr_in& server, int account) {
    release();
    error_.clear();
    announced_ = false;
    account_ = account;
    reader_ = platform::FrameReader();
    announcement_ = platform::frame_packet(login_announcement(account));
    // Taken before the socket is opened, so a caller's time limit covers the TCP connect too.
    started_ns_ = now_ns();
    descriptor_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor_ < 0) return fail(system_error("socket"));
    ssl_ = SSL_new(context_);
    if (ssl_ == nullptr || SSL_set_fd(ssl_, descriptor_) != 1) return fail(openssl_error("SSL_new"));
    SSL_set_connect_state(ssl_);
    epoll_event event{};
    // epoll keeps this address, so the object must not move while its socket is registered. No
    // events are asked for yet, which agrees with the watched_ of 0 that release() leaves.
    event.data.ptr = this;
    if (epoll_ctl(epoll_, EPOLL_CTL_ADD, descriptor_, &event) != 0) return fail(system_error("epoll_ctl"));
    if (::connect(descriptor_, reinterpret_cast<const sockaddr*>(&server), sizeof(server)) == 0) {
        state_ = State::handshaking;
        return handshake();
    }
    // A non-blocking connect normally goes on in the background; the socket turns writable when it
    // has succeeded or failed.
    if (errno != EINPROGRESS) return fail(system_error("connect"));
    state_ = State::connecting;
    return watch(EPOLLOUT) ? state_ : fail(system_error("epoll_ctl"));
}

LoginConnection::State LoginConnection::advance() {
    switch (state_) {
    case State::connecting: {
        // Writable does not mean connected: SO_ERROR holds the outcome, which is put into errno
        // for system_error() to word.
        int error = 0;
        socklen_t length = sizeof(error);
        if (getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return fail(system_error("connect"));
        if (error != 0) {
            errno = error;
            return fail(system_error("connect"));
        }
        state_ = State::handshaking;
        return handshake();
    }
    case State::handshaking:
        return handshake();
    case State::awaiting_answer:
        return read_answer();
    case State::logged_in:
        return check_still_held();
    // Neither state has a socket or an SSL object, so there is nothing to go on with.
    case State::idle:
    case State::failed:
        break;
    }
    return state_;
}

LoginConnection::State LoginConnection::handshake() {
    // SSL_get_error() also looks at the thread's error queue, which all connections of the thread
    // share. An entry left by another one would be taken for a failure of this call.
    ERR_clear_error();
    const int result = SSL_do_handshake(ssl_);
    if (result != 1) return wait_for(SSL_get_error(ssl_, result), "TLS handshake");
    if (SSL_version(ssl_) != TLS1_3_VERSION) return fail("the server did not agree on TLS 1.3");
    // Must come before read_answer(), which sends the token.
    if (!pin_.matches(SSL_get0_peer_certificate(ssl_)))
        return fail("the server's certificate does not carry the pinned key");
    state_ = State::awaiting_answer;
    // Goes straight on: the server may be waiting for the announcement, and then no event would
    // come to wake this connection.
    return read_answer();
}

LoginConnection::State LoginConnection::read_answer() {
    if (!announced_) {
        ERR_clear_error();
        // An interrupted SSL_write must be repeated with the same data, so the announcement stays
        // unchanged in a member. Partial writes are not enabled, so a positive result means all of
        // it was taken.
        const int written = SSL_write(ssl_, announcement_.constData(), int(announcement_.size()));
        if (written <= 0) return wait_for(SSL_get_error(ssl_, written), "sending the login announcement");
        announced_ = true;
    }
    char buffer[4096];
    // Reads until a frame is complete or OpenSSL wants more from the socket. Stopping earlier
    // could leave decrypted bytes inside OpenSSL, which epoll does not report.
    for (;;) {
        ERR_clear_error();
        const int received = SSL_read(ssl_, buffer, sizeof(buffer));
        if (received <= 0) return wait_for(SSL_get_error(ssl_, received), "reading the login answer");
        reader_.append(QByteArray(buffer, received));
        QByteArray packet;
        switch (reader_.take(packet)) {
        case platform::FrameReader::Result::incomplete:
            continue;
        case platform::FrameReader::Result::oversized:
            return fail("the server sent a frame longer than the limit");
        case platform::FrameReader::Result::packet:
            break;
        }
        const int32_t code = message_code(packet);
        // The size check also keeps the read of the result below inside the packet.
        if (code != login_answer || packet.size() < answer_size)
            return fail("packet " + std::to_string(code) + " where the login answer was due");
        if (qFromLittleEndian<qint32>(packet.constData() + result_offset) == 0)
            return fail("the server refused the login");
        state_ = State::logged_in;
        return watch(EPOLLIN) ? state_ : fail(system_error("epoll_ctl"));
    }
}

LoginConnection::State LoginConnection::check_still_held() {
    char buffer[4096];
    ERR_clear_error();
    const int received = SSL_read(ssl_, buffer, sizeof(buffer));
    if (received <= 0) {
        const int error = SSL_get_error(ssl_, received);
        // Records without application data, such as TLS 1.3 session tickets, wake epoll but give
        // SSL_read nothing to return; the session is still held then.
        return error == SSL_ERROR_WANT_READ ? state_ : wait_for(error, "holding the session");
    }
    reader_.append(QByteArray(buffer, received));
    QByteArray packet;
    if (reader_.take(packet) != platform::FrameReader::Result::packet) return state_;
    return fail("the server sent packet " + std::to_string(message_code(packet)) + " to a held session");
}

// While OpenSSL only waits, state_ stays as it is, so the next advance() repeats the same call.
LoginConnection::State LoginConnection::wait_for(int ssl_error, const char* step) {
    switch (ssl_error) {
    case SSL_ERROR_WANT_READ:
        return watch(EPOLLIN) ? state_ : fail(system_error("epoll_ctl"));
    case SSL_ERROR_WANT_WRITE:
        return watch(EPOLLOUT) ? state_ : fail(system_error("epoll_ctl"));
    case SSL_ERROR_ZERO_RETURN:
        return fail(std::string(step) + ": the server closed the connection");
    case SSL_ERROR_SYSCALL:
        // With an empty queue the system call itself failed and errno tells why; 0 means the
        // connection ended without close_notify.
        if (ERR_peek_error() == 0) {
            if (errno == 0) return fail(std::string(step) + ": the server closed the connection");
            return fail(system_error(step));
        }
        [[fallthrough]];
    default:
        return fail(openssl_error(step));
    }
}

bool LoginConnection::watch(uint32_t events) {
    // Saves a system call when nothing changes. Interest in writing has to be dropped once it is
    // served, since an idle socket is nearly always writable and would wake the loop again and
    // again.
    if (events == watched_) return true;
    epoll_event event{};
    event.events = events;
    event.data.ptr = this;
    if (epoll_ctl(epoll_, EPOLL_CTL_MOD, descriptor_, &event) != 0) return false;
    watched_ = events;
    return true;
}

void LoginConnection::close() {
    // Only a finished handshake can be ended with close_notify; in other states the socket is just
    // closed.
    if (ssl_ != nullptr && state_ == State::logged_in) {
        ERR_clear_error();
        SSL_shutdown(ssl_);  // sends close_notify; the server's own is not waited for
    }
    release();
    state_ = State::idle;
}

std::string LoginConnection::agreed_parameters() const {
    // Empty before a start and after close() or a failure, because release() frees the SSL object.
    if (ssl_ == nullptr) return std::string();
    const int group = int(SSL_get_negotiated_group(ssl_));
    const char* group_name = OBJ_nid2sn(group & ~TLSEXT_nid_unknown);
    return std::string(SSL_get_version(ssl_)) + " " + SSL_get_cipher_name(ssl_) + " " +
           (group_name != nullptr ? group_name : std::to_string(group));
}

// Callers build the reason before this runs, so closing the socket cannot change the errno it was
// worded from.
LoginConnection::State LoginConnection::fail(const std::string& reason) {
    error_ = reason;
    release();
    state_ = State::failed;
    return state_;
}

void LoginConnection::release() {
    // SSL_set_fd() leaves the descriptor to its owner, so freeing the SSL object does not close
    // it. The reset members let release() run twice, as after a failure and then in the
    // destructor.
    if (ssl_ != nullptr) SSL_free(ssl_);
    ssl_ = nullptr;
    // Closing the socket also takes it out of the epoll set.
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    // If EPOLLOUT stayed here, watch(EPOLLOUT) on the next start would change nothing, and the new
    // socket would never report its connect.
    watched_ = 0;
}

}  // namespace bench
