/*
 * Checks that a client sending malformed, repeated or oversized data loses its own connection
 * while the other clients keep theirs. The fixture runs a server process on a test database and
 * logs in 1001, whose connection stays open during the test. Each test misbehaves on separate
 * connections, waits for them to close and ends with expect_others_unharmed(), which looks at 1001
 * again and logs in 1003.
 */
#include "channel_client.h"
#include "message_server_process.h"

#include <gtest/gtest.h>

#include <QSslSocket>

namespace {

constexpr int32_t closed = platform::EncryptedSocket::connection_closed;

class MessageServerBadClients : public ::testing::Test {
protected:
    void SetUp() override {
        database.execute(QStringLiteral("insert into gly (`管理员`) values ('1001'),('1002'),('1003')"));
        // The table holds the SHA-256 of each token, while the client sends the token itself.
        database.execute(
            QStringLiteral("insert into login_sessions (account, token_hash) values "
                           "('1001','%1'),('1002','%2'),('1003','%3')")
                .arg(token_hash("token-of-1001"), token_hash("token-of-1002"), token_hash("token-of-1003")));
        ASSERT_TRUE(good.connect(server.port()));
        ASSERT_TRUE(good.send(login_announcement("1001", "token-of-1001")));
        ASSERT_TRUE(good.wait_for_events(1));
    }
    // The well-behaved client is still logged in and the server still accepts logins.
    void expect_others_unharmed() {
        // The one event is the login answer from SetUp; a closed connection would have added a
        // second.
        EXPECT_EQ(good.events.size(), 1u);
        EXPECT_EQ(database.single(QStringLiteral("select account from presence where account='1001'")), "1001");
        ChannelClient later;
        ASSERT_TRUE(later.connect(server.port()));
        ASSERT_TRUE(later.send(login_announcement("1003", "token-of-1003")));
        ASSERT_TRUE(later.wait_for_events(1));
        EXPECT_EQ(int_at(later.events[0].data, 17), 1);
    }

    test_support::TestDatabase database;
    // Declared after the database it is built from, so it is also destroyed before it.
    MessageServerProcess server{database};
    ChannelClient good;
};

TEST_F(MessageServerBadClients, AGarbagePacketDropsOnlyItsSender) {
    QByteArray wrong_tag = login_announcement("1002", "token-of-1002");
    // Index 8 is the last byte of the nine-byte tag, so the rest of the packet stays valid.
    wrong_tag[8] = 'x';
    QByteArray length_past_end = packet_head(601);
    append_int(length_past_end, 2);
    // Claims a 1000-byte account name although only the four bytes of the next integer follow.
    append_int(length_past_end, 1000);
    append_int(length_past_end, 0);
    QByteArray negative_length = packet_head(601);
    append_int(negative_length, 2);
    append_int(negative_length, -4);
    QByteArray other_version = login_announcement("1002", "token-of-1002");
    // The version follows the 9-byte tag and 4-byte code, so byte 13 is its lowest byte and 2
    // becomes 3.
    other_version[13] = 3;
    const struct {
        const char* name;
        QByteArray packet;
    } cases[] = {
        {"empty", QByteArray()},
        {"shorter than a head", "qe_oa"},
        {"wrong tag", wrong_tag},
        {"other code", packet_head(602)},
        {"length past the end", length_past_end},
        {"negative length", negative_length},
        {"other announcement version", other_version},
        {"binary noise", QByteArray(300, '\xff')},
    };
    for (const auto& c : cases) {
        ChannelClient bad;
        ASSERT_TRUE(bad.connect(server.port())) << c.name;
        ASSERT_TRUE(bad.send(c.packet)) << c.name;
        ASSERT_TRUE(bad.wait_for_events(1)) << c.name;
        // Exactly one event, the closing, means the server sent no answer first.
        EXPECT_EQ(bad.events.size(), 1u) << c.name;
        EXPECT_EQ(bad.events[0].kind, closed) << c.name;
    }
    expect_others_unharmed();
}

TEST_F(MessageServerBadClients, APacketAfterTheLoginDropsThatConnection) {
    ChannelClient chatty;
    ASSERT_TRUE(chatty.connect(server.port()));
    ASSERT_TRUE(chatty.send(login_announcement("1002", "token-of-1002")));
    ASSERT_TRUE(chatty.wait_for_events(1));
    EXPECT_EQ(int_at(chatty.events[0].data, 17), 1);
    ASSERT_TRUE(chatty.send(login_announcement("1002", "token-of-1002")));
    // Events accumulate, so the login answer is the first and the closing the second.
    ASSERT_TRUE(chatty.wait_for_events(2));
    EXPECT_EQ(chatty.events[1].kind, closed);
    // The presence row may go a little after the client sees the closing, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return database.single(QStringLiteral("select count(*) from presence where account='1002'")) == "0"; },
        5000));
    expect_others_unharmed();
}

TEST_F(MessageServerBadClients, AnOversizedFrameDropsOnlyItsSender) {
    // A raw TLS client, since the platform's socket never sends such a frame.
    QSslSocket raw;
    raw.setPeerVerifyMode(QSslSocket::VerifyNone);
    raw.connectToHostEncrypted(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return raw.isEncrypted(); }, 5000));
    // The explicit size 4 keeps the zero bytes, at which a plain C string would end.
    raw.write(QByteArray("\x00\x01\x00\x01", 4) + QByteArray(1000, 'x'));
    EXPECT_TRUE(QTest::qWaitFor([&] { return raw.state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_TRUE(server.log().contains(QStringLiteral("a frame longer than the limit")));
    expect_others_unharmed();
}

}  // namespace
