// Logins an attacker would try: accounts that are not as stored, values that would forge or flood the
// log, old tokens, and guessing tokens.
#include "channel_client.h"
#include "message_server_process.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpSocket>

namespace {

constexpr int32_t closed = platform::EncryptedSocket::connection_closed;

// The answer to one login announcement: 1 accepted, 0 refused, -1 closed without an answer.
int log_in_once(quint16 port, const QByteArray& account, const QByteArray& token) {
    ChannelClient client;
    if (!client.connect(port) || !client.send(login_announcement(account, token)) || !client.wait_for_events(1))
        return -2;
    return client.events[0].kind == closed ? -1 : int_at(client.events[0].data, 17);
}

class MessageServerLoginHardening : public ::testing::Test {
protected:
    void SetUp() override {
        database.execute(QStringLiteral("insert into gly (`管理员`) values ('1001'),('1002')"));
        database.execute(
            QStringLiteral("insert into login_sessions (account, token_hash) values ('1001','%1'),('1002','%2')")
                .arg(token_hash("token-of-1001"), token_hash("token-of-1002")));
    }

    test_support::TestDatabase database;
};

TEST_F(MessageServerLoginHardening, AnAccountNotInItsStoredFormIsRefusedWithoutTouchingTheRealOne) {
    MessageServerProcess server(database);
    ChannelClient first;
    ASSERT_TRUE(first.connect(server.port()));
    ASSERT_TRUE(first.send(login_announcement("1001", "token-of-1001")));
    ASSERT_TRUE(first.wait_for_events(1));
    ASSERT_EQ(int_at(first.events[0].data, 17), 1);

    const struct {
        const char* name;
        QByteArray account;
    } cases[] = {
        {"trailing blank", "1001 "},
        {"leading blank", " 1001"},
        {"NUL and more", QByteArray("1001\0x", 6)},
        {"newline", "1001\n"},
        {"invalid GBK", "1001\x81"},
        {"33 bytes", QByteArray(33, '1')},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(log_in_once(server.port(), c.account, "token-of-1001"), 0) << c.name;
    }
    // The first session was never told of another login, and 1001 is on line once.
    EXPECT_EQ(first.events.size(), 1u);
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from presence")), "1");
}

TEST_F(MessageServerLoginHardening, LoggedValuesCannotForgeCutOrFloodTheLog) {
    MessageServerProcess server(database);
    EXPECT_EQ(log_in_once(server.port(), "10\nforged line", "x"), 0);
    EXPECT_EQ(log_in_once(server.port(), QByteArray("10\0cut", 6), "x"), 0);
    const qsizetype before = server.log().size();
    EXPECT_EQ(log_in_once(server.port(), QByteArray(60000, 'a'), "x"), 0);
    const QString log = server.log();
    EXPECT_LT(log.size() - before, 1000) << "a long account floods the log";
    EXPECT_TRUE(log.contains(QStringLiteral("\"10\\x{a}forged line\"")));
    EXPECT_TRUE(log.contains(QStringLiteral("\"10\\x{0}cut\"")));
    for (const QString& line : log.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_TRUE(line.startsWith(QStringLiteral("orvanta-msgserver: "))) << line.toStdString();

    // A connection that fails before TLS is logged with its address.
    QTcpSocket raw;
    raw.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_TRUE(raw.waitForConnected(5000));
    raw.write("this is not TLS\r\n\r\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return raw.state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return server.log().contains(QStringLiteral("from 127.0.0.1 failed before login")); }, 5000));
}

TEST_F(MessageServerLoginHardening, TokensExpireAfterTheirLifetimeAndEndWithTheirConnection) {
    database.execute(QStringLiteral("insert into gly (`管理员`) values ('2001')"));
    const struct {
        int made_hours_ago, used_hours_ago;
        const char* sliding;
        int expected;
    } cases[] = {
        {13, 13, "1", 0},  // unused beyond the lifetime
        {13, 1, "1", 1},   // old, but used within it
        {13, 1, "0", 0},   // without sliding only its age counts
        {1, 1, "0", 1},
    };
    for (const auto& c : cases) {
        const QString name = QStringLiteral("made %1 h ago, used %2 h ago, sliding %3")
                                 .arg(c.made_hours_ago)
                                 .arg(c.used_hours_ago)
                                 .arg(QLatin1String(c.sliding));
        database.execute(QStringLiteral("delete from login_sessions where account='2001'"));
        database.execute(QStringLiteral("insert into login_sessions (account, token_hash, created, last_seen) values "
                                        "('2001','%1', now() - interval %2 hour, now() - interval %3 hour)")
                             .arg(token_hash("t1"))
                             .arg(c.made_hours_ago)
                             .arg(c.used_hours_ago));
        MessageServerProcess server(database,
                                    QStringLiteral("[tokens]\r\nlifetime_hours=12\r\nsliding=%1\r\n").arg(c.sliding));
        EXPECT_EQ(log_in_once(server.port(), "2001", "t1"), c.expected) << name.toStdString();
        // An expired token is deleted; so is one whose client ended its connection.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return database.single(QStringLiteral("select count(*) from login_sessions where account='2001'")) ==
                       "0";
            },
            5000))
            << name.toStdString();
        EXPECT_EQ(log_in_once(server.port(), "2001", "t1"), 0) << name.toStdString();
    }
}

TEST_F(MessageServerLoginHardening, RepeatedFailuresSlowTheNextChecksDown) {
    MessageServerProcess server(database, QStringLiteral("[logins]\r\nfree_per_account=2\r\nmax_delay_seconds=30\r\n"));
    // The free attempts are answered at once...
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(log_in_once(server.port(), "1001", "guess"), 0);
    // ...then each check waits its turn after the one before: 0.5 s, then 1 s, even when asked at once.
    std::vector<std::unique_ptr<ChannelClient>> guesses;
    QElapsedTimer clock;
    clock.start();
    for (int attempt = 0; attempt < 3; ++attempt) {
        guesses.push_back(std::make_unique<ChannelClient>());
        ASSERT_TRUE(guesses.back()->connect(server.port()));
        ASSERT_TRUE(guesses.back()->send(login_announcement("1001", "guess")));
    }
    for (auto& guess : guesses) ASSERT_TRUE(guess->wait_for_events(1, 10000));
    EXPECT_GE(clock.elapsed(), 1400) << "three guesses at once were answered together";
    // The right token after the guesses waits its turn too, and is then accepted.
    EXPECT_EQ(log_in_once(server.port(), "1001", "token-of-1001"), 1);
}

}  // namespace
