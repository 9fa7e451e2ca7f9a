/*
 * Runs the Shell's connection to the message server over one shared socket.
 * construct_server_channel must come first, because open_server_channel and on_server_event use
 * the socket without a null check. Opening pins the key, connects and announces the login; the
 * server's answer arrives later through on_server_event, which sends a closed connection to
 * on_connection_closed and data to on_packet. These record the outcome in the session, end the
 * start-up or exit the program.
 */
#include "server/server_channel.h"

#include "platform/files/user_files.h"
#include "platform/net/encrypted_socket.h"
#include "platform/units/timer.h"
#include "plugins/common_interface.h"
#include "plugins/trace.h"
#include "server/packets.h"
#include "server/pinned_server_key.h"
#include "server_public_key.h"
#include "session/main_window_units.h"
#include "session/program_exit.h"
#include "session/session.h"
#include "session/startup_failure.h"

namespace shell {

namespace {

// Owned by this file: created by construct_server_channel and deleted by destroy_server_channel.
platform::EncryptedSocket* server_channel = nullptr;

const QString channel_code = QStringLiteral("001_001_2001_002");
// Nothing sets this back to false, so server_channel_closed keeps answering true once the
// connection was lost.
bool channel_closed = false;

void set_timer(platform::Timer* timer, int interval) {
    if (timer != nullptr) timer->set_interval(interval);
}

void message_and_exit(const QString& code) {
    plugins::message_box(code);
    plugins::trace(channel_code);
    exit_program();
}

// Both timers get the interval 0 before the user is asked. Any answer but yes keeps the program
// running without the channel, and only the refresh timer gets its interval back.
void on_connection_closed() {
    channel_closed = true;
    set_timer(units().时钟_主界面刷新时间, 0);
    set_timer(units().时钟1, 0);
    const int32_t answer = plugins::message_box(QStringLiteral("001_001_00003"));
    plugins::trace(channel_code);
    if (answer == plugins::answer_yes) {
        exit_program();
        return;
    }
    set_timer(units().时钟_主界面刷新时间, session().refresh_interval);
}

void on_packet(const QByteArray& packet) {
    const std::optional<int32_t> code = packet_code(packet);
    if (!code) return;
    switch (*code) {
    // The result is read at offset 17, after the 13-byte head and 4 bytes that are not looked at,
    // so an answer needs at least 21 bytes. Any result other than 0 counts as accepted.
    case message_login_answer: {
        // A packet too short to carry the result is not an answer.
        const std::optional<int32_t> result = packet_integer(packet, 17);
        if (!result) return;
        if (*result != 0) {
            session().server_login_accepted = true;
            return;
        }
        plugins::message_box(QStringLiteral("001_001_00004"));
        plugins::trace(channel_code);
        end_startup(StartupFailure::login_refused_by_server,
                    QStringLiteral("消息服务器拒绝了账号 %1 的登录").arg(user_record_element(1)));
        return;
    }
    case message_logged_in_elsewhere:
        set_timer(units().时钟_主界面刷新时间, 0);
        set_timer(units().时钟1, 500);
        // The text starts at offset 21, after the head and 8 further bytes; a packet that ends
        // earlier stores an empty text. It is stored before message_and_exit begins the shutdown.
        session().other_login_address = packet_text(packet, 21);
        message_and_exit(QStringLiteral("001_001_00005"));
        return;
    case message_account_locked:
        set_timer(units().时钟_主界面刷新时间, 0);
        message_and_exit(QStringLiteral("001_001_00006"));
        return;
    default:
        return;
    }
}

}  // namespace

void construct_server_channel() {
    if (server_channel == nullptr) server_channel = new platform::EncryptedSocket;
}

void destroy_server_channel() {
    delete server_channel;
    // Clearing the pointer makes a second destroy harmless and lets construct_server_channel
    // create a new socket.
    server_channel = nullptr;
}

ChannelOpening open_server_channel(const platform::FileLocations& places) {
    const platform::RsaPublicKey built_in{QString::fromLatin1(server_public_key::exponent_hex),
                                          QString::fromLatin1(server_public_key::modulus_hex)};
    ChannelOpening opening;
    // The reason for a rejected key file is written straight into opening.detail, so the early
    // return below already carries it.
    const std::optional<platform::RsaPublicKey> pinned = pinned_server_key(places, built_in, opening.detail);
    if (!pinned) {
        opening.outcome = ChannelOpening::Outcome::key_file_untrusted;
        return opening;
    }
    // The key has to be set before connect, which can fail with a key mismatch.
    server_channel->set_public_key(pinned->exponent_hex, pinned->modulus_hex);
    const QString settings = QStringLiteral("sys_qe.ini");
    const QString host = platform::read_site_setting(settings, QStringLiteral("odbc"), QStringLiteral("server"),
                                                     QStringLiteral("localhost"), places.program_directory);
    const QString port_text =
        platform::read_site_setting(settings, QStringLiteral("odbc"), QStringLiteral("serverport"),
                                    QStringLiteral("1234"), places.program_directory);
    bool numeric = false;
    const double port = port_text.trimmed().toDouble(&numeric);
    // The port is read as a floating-point number and cut to an integer, so "1234.0" gives 1234.
    // Text that is not a number gives 0, which is still passed to connect.
    const int port_number = numeric ? int(port) : 0;
    // Filled in before connecting, so that a failed opening also names the server that was tried.
    opening.server = QStringLiteral("%1:%2").arg(host).arg(port_number);
    if (!server_channel->connect(host, port_number, &on_server_event)) {
        opening.outcome = server_channel->connect_failure() == platform::EncryptedSocket::ConnectFailure::key_mismatch
                              ? ChannelOpening::Outcome::key_mismatch
                              : ChannelOpening::Outcome::unreachable;
        opening.detail = server_channel->connect_error();
        return opening;
    }
    // The user record must be filled by now, since its elements 1 and 2 are the announced fields.
    // Success here means only that the announcement went out; whether the login is accepted is
    // learned in on_packet.
    if (!server_channel->send(login_announcement(user_record_element(1), user_record_element(2)))) {
        opening.outcome = ChannelOpening::Outcome::unreachable;
        opening.detail = QStringLiteral("the login announcement could not be sent");
    }
    return opening;
}

bool server_channel_closed() { return channel_closed; }

// The callback gets no arguments, so the kind of event and the data are fetched from the shared
// socket. Kinds other than the two handled here are only traced.
void on_server_event() {
    plugins::trace(channel_code);
    switch (server_channel->event_kind()) {
    case platform::EncryptedSocket::connection_closed:
        on_connection_closed();
        return;
    case platform::EncryptedSocket::data_arrived:
        on_packet(server_channel->receive());
        return;
    default:
        return;
    }
}

}  // namespace shell
