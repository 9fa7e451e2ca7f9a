/*
 * Runs a client socket against a TLS server inside the same process and compares what arrives on
 * either side with exact expectations. The server works on the test's own thread, so it moves
 * forward while events are being processed, which the timed waits do as well as the connecting
 * client. The pinned key is set before connecting, and the recording client reads kind and data
 * from inside the handler, where they belong to the event being raised. Tests that expect an exact
 * number of events wait a little longer before comparing, so that a surplus one would show.
 */
#include "platform/net/encrypted_socket.h"

#include "tls_test_server.h"

#include <gtest/gtest.h>
#include <server_public_key.h>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>

#include <utility>
#include <vector>

namespace {

using platform::EncryptedSocket;

// The defaulted comparison lets a whole recorded sequence be checked at once, so a missing, extra
// or misordered event fails the same assertion.
struct Event {
    int32_t kind;
    QByteArray data;
    bool operator==(const Event&) const = default;
};

// A client with the build's server key that records every event it is handed.
class RecordingClient {
public:
    RecordingClient() { socket.set_public_key(server_public_key::exponent_hex, server_public_key::modulus_hex); }

    // The handler captures this object, so a client must stay where it is once connected: a copy's
    // socket would still record into the original. Kind and data are read during the call because
    // outside the handler the kind falls back to no_event.
    bool connect(quint16 port) {
        return socket.connect(QStringLiteral("127.0.0.1"), port, [this] {
            events.push_back({socket.event_kind(), socket.receive()});
        });
    }
    // Waits up to five seconds for at least that many events. More than asked for also counts as
    // success, so callers follow it with a comparison of the full list.
    bool wait_for_events(size_t count) {
        return QTest::qWaitFor([&] { return events.size() >= count; }, 5000);
    }

    EncryptedSocket socket;
    std::vector<Event> events;
};

constexpr int32_t closed = EncryptedSocket::connection_closed;
constexpr int32_t data = EncryptedSocket::data_arrived;

TEST(EncryptedSocket, ConnectsToTheServerWithThePinnedKeyAndExchangesFrames) {
    TlsTestServer server(ORVANTA_SERVER_CERTIFICATE, ORVANTA_SERVER_PRIVATE_KEY);
    RecordingClient client;
    // The key is compared normalised: leading zeros and lower case do not matter.
    client.socket.set_public_key("010001", QString::fromLatin1(server_public_key::modulus_hex).toLower());
    ASSERT_TRUE(client.connect(server.port()));
    QSslSocket* peer = server.client();
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(peer->sessionProtocol(), QSsl::TlsV1_3);

    ASSERT_TRUE(client.socket.send("qe_oa_may hello"));
    // An empty packet is legal and still costs four bytes on the wire, its zero length, so the
    // server must receive two frames.
    ASSERT_TRUE(client.socket.send(QByteArray()));
    const QByteArray expected = platform::frame_packet("qe_oa_may hello") + platform::frame_packet(QByteArray());
    // Waiting for the size alone lets surplus bytes through; the equality after it is what rejects
    // them.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.received().size() >= expected.size(); }, 5000));
    EXPECT_EQ(server.received(), expected);

    peer->write(platform::frame_packet("answer"));
    ASSERT_TRUE(client.wait_for_events(1));
    EXPECT_EQ(client.events, (std::vector<Event>{{data, "answer"}}));
    // One byte over the limit is refused by the sender itself, through the return value.
    EXPECT_FALSE(client.socket.send(QByteArray(platform::max_frame_size + 1, 'x')));
}

TEST(EncryptedSocket, RefusesAServerWithAnotherKeyBeforeSendingAnything) {
    TlsTestServer server(ORVANTA_OTHER_CERTIFICATE, ORVANTA_OTHER_PRIVATE_KEY);
    RecordingClient client;
    EXPECT_FALSE(client.connect(server.port()));
    EXPECT_FALSE(client.socket.send("qe_oa_may secret"));
    // Gives bytes that were wrongly sent time to reach the server; checking at once would pass
    // even if they were still on their way.
    QTest::qWait(200);
    EXPECT_EQ(server.handshakes(), 1);  // the client did reach this server
    EXPECT_TRUE(server.received().isEmpty());
    EXPECT_TRUE(client.events.empty());
}

TEST(EncryptedSocket, FailsWhenNothingListens) {
    quint16 port = 0;
    {
        // Listening on port 0 makes the system pick a free port. The probe closes at the end of
        // this block, which leaves a port number with no listener behind it.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    RecordingClient client;
    EXPECT_FALSE(client.connect(port));
    EXPECT_TRUE(client.events.empty());
}

TEST(EncryptedSocket, GivesUpWhenTheServerNeverCompletesTheHandshake) {
    // The TCP connection itself succeeds, so the failure below has to come from the missing TLS
    // answer and not from a refused connection.
    QTcpServer silent;  // accepts, but never speaks TLS
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    RecordingClient client;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(client.connect(silent.serverPort()));
    // Shows that connect waited for its time limit instead of failing early. The 100 ms allowance
    // absorbs timer inaccuracy.
    EXPECT_GE(clock.elapsed(), EncryptedSocket::connect_timeout_ms - 100);
    EXPECT_TRUE(client.events.empty());
}

TEST(EncryptedSocket, FramesSplitOrMergedOnTheWireGiveOneEventEach) {
    TlsTestServer server(ORVANTA_SERVER_CERTIFICATE, ORVANTA_SERVER_PRIVATE_KEY);
    RecordingClient client;
    ASSERT_TRUE(client.connect(server.port()));
    QSslSocket* peer = server.client();
    ASSERT_NE(peer, nullptr);

    // A TLS record carries at most 16384 bytes, so this packet needs at least three records and
    // cannot reach the reader as a single one.
    const QByteArray big(40000, 'b');
    // The frames take 7, 40004 and 9 bytes and so start at 0, 7 and 40011. The cuts at 9 and 40013
    // each fall two bytes into a frame's length.
    const QByteArray stream =
        platform::frame_packet("one") + platform::frame_packet(big) + platform::frame_packet("three");
    // The first piece ends inside the second frame's length, the second one inside the third packet.
    const std::vector<QByteArray> pieces{stream.left(9), stream.mid(9, 40004), stream.mid(40013)};
    // Flushing and then processing events sends each piece off separately. Without the pause the
    // pieces could be merged and the split would go untested.
    for (const QByteArray& piece : pieces) {
        peer->write(piece);
        peer->flush();
        QTest::qWait(50);
    }
    ASSERT_TRUE(client.wait_for_events(3));
    EXPECT_EQ(client.events, (std::vector<Event>{{data, "one"}, {data, big}, {data, "three"}}));
}

TEST(EncryptedSocket, AnOversizedFrameClosesTheConnection) {
    TlsTestServer server(ORVANTA_SERVER_CERTIFICATE, ORVANTA_SERVER_PRIVATE_KEY);
    RecordingClient client;
    ASSERT_TRUE(client.connect(server.port()));
    QSslSocket* peer = server.client();
    ASSERT_NE(peer, nullptr);

    // All three frames go out in one write, so "after" may already lie in the client's buffer when
    // the oversized length is found. It must be dropped, while "before" is still delivered.
    peer->write(platform::frame_packet("before") +
                platform::frame_packet(QByteArray(platform::max_frame_size + 1, 'x')) +
                platform::frame_packet("after"));
    ASSERT_TRUE(client.wait_for_events(2));
    // The close event alone would not prove that the connection ended; the server's side has to
    // see it too.
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer->state() == QAbstractSocket::UnconnectedState; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(client.events, (std::vector<Event>{{data, "before"}, {closed, QByteArray()}}));
    EXPECT_FALSE(client.socket.send("late"));
}

TEST(EncryptedSocket, TheServerClosingRaisesOneCloseEventAfterTheLastData) {
    TlsTestServer server(ORVANTA_SERVER_CERTIFICATE, ORVANTA_SERVER_PRIVATE_KEY);
    RecordingClient client;
    ASSERT_TRUE(client.connect(server.port()));
    QSslSocket* peer = server.client();
    ASSERT_NE(peer, nullptr);

    peer->write(platform::frame_packet("last words"));
    // Qt first writes out what is still buffered and then closes, so "last words" goes out ahead
    // of the close.
    peer->disconnectFromHost();
    ASSERT_TRUE(client.wait_for_events(2));
    // Leaves time for a second close event, which the exact comparison would then catch.
    QTest::qWait(200);
    EXPECT_EQ(client.events, (std::vector<Event>{{data, "last words"}, {closed, QByteArray()}}));
    EXPECT_EQ(client.socket.event_kind(), EncryptedSocket::no_event);  // outside the handler
    EXPECT_FALSE(client.socket.send("anyone?"));
}

// The first call reads "outer" and then processes events, during which the handler is entered
// again for "inner" and finishes. Back in the first call, kind and data must again be those of
// "outer". This gives outer, inner before the wait and inner, outer after it, and it also shows
// that reading a packet does not use it up.
TEST(EncryptedSocket, AHandlerThatProcessesEventsSeesItsOwnEventAfterANestedOne) {
    TlsTestServer server(ORVANTA_SERVER_CERTIFICATE, ORVANTA_SERVER_PRIVATE_KEY);
    EncryptedSocket socket;
    socket.set_public_key(server_public_key::exponent_hex, server_public_key::modulus_hex);
    std::vector<QByteArray> seen_before_wait;
    std::vector<Event> seen_after_wait;
    const bool connected = socket.connect(QStringLiteral("127.0.0.1"), server.port(), [&] {
        seen_before_wait.push_back(socket.receive());
        // Like a message box: events are processed while it is open.
        if (seen_before_wait.size() == 1) QTest::qWait(300);
        seen_after_wait.push_back({socket.event_kind(), socket.receive()});
    });
    ASSERT_TRUE(connected);
    QSslSocket* peer = server.client();
    ASSERT_NE(peer, nullptr);
    peer->write(platform::frame_packet("outer") + platform::frame_packet("inner"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen_after_wait.size() == 2; }, 5000));
    EXPECT_EQ(seen_before_wait, (std::vector<QByteArray>{"outer", "inner"}));
    EXPECT_EQ(seen_after_wait, (std::vector<Event>{{data, "inner"}, {data, "outer"}}));
}

}  // namespace
