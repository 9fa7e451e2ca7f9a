// The server's life against the shared database: an orderly stop keeps the online time, a restart after
// a crash closes what the crash left, and several servers tell each other's clients of a later login,
// a lock, or a server that died.
#include "channel_client.h"
#include "message_server_process.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <csignal>
#include <memory>

namespace {

QString server_settings(const char* id, const char* more = "") {
    return QStringLiteral("[server]\r\nid=%1\r\npoll_milliseconds=200\r\ndead_seconds=3\r\n%2")
        .arg(QLatin1String(id), QLatin1String(more));
}

class MessageServersOnOneDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        QStringList accounts;
        QStringList sessions;
        for (int number = 1001; number <= 1008; ++number) {
            accounts << QStringLiteral("('%1')").arg(number);
            sessions
                << QStringLiteral("('%1','%2')").arg(number).arg(token_hash("token-of-" + QByteArray::number(number)));
        }
        database.execute(QStringLiteral("insert into gly (`管理员`) values ") + accounts.join(QLatin1Char(',')));
        database.execute(QStringLiteral("insert into login_sessions (account, token_hash) values ") +
                         sessions.join(QLatin1Char(',')));
    }
    // Logs `number` in on the server; the answer's result (1 accepted, 0 refused).
    static int log_in(ChannelClient& client, MessageServerProcess& server, int number) {
        if (!client.connect(server.port()) ||
            !client.send(login_announcement(QByteArray::number(number), "token-of-" + QByteArray::number(number))) ||
            !client.wait_for_events(1))
            return -1;
        return int_at(client.events[0].data, 17);
    }
    qint64 online_time(int number) {
        return database.single(QStringLiteral("select `个性设置_在线时长` from gly where `管理员`='%1'").arg(number))
            .toLongLong();
    }
    QString presence_count() { return database.single(QStringLiteral("select count(*) from presence")); }

    test_support::TestDatabase database;
};

TEST_F(MessageServersOnOneDatabase, SigtermAddsTheOnlineTimeAndClosesThePresence) {
    MessageServerProcess server(database, server_settings("a"));
    ChannelClient first, second;
    ASSERT_EQ(log_in(first, server, 1001), 1);
    ASSERT_EQ(log_in(second, server, 1002), 1);
    QTest::qWait(1200);
    EXPECT_EQ(server.terminate(), 0) << server.log().toStdString();
    EXPECT_GE(online_time(1001), 1000);
    EXPECT_GE(online_time(1002), 1000);
    EXPECT_EQ(presence_count(), "0");
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from message_servers")), "0");
    // The clients were cut off by the server, not logged out: their tokens stay.
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from login_sessions where account in ('1001','1002')")),
              "2");
    EXPECT_TRUE(first.wait_for_events(2) && first.closed());
}

TEST_F(MessageServersOnOneDatabase, ARestartAfterACrashClosesTheRowsItLeftWithTheTimeTheyProve) {
    {
        MessageServerProcess crashing(database, server_settings("a"));
        ChannelClient client;
        ASSERT_EQ(log_in(client, crashing, 1001), 1);
        QTest::qWait(1500);  // several heartbeats
        crashing.kill();
    }
    EXPECT_EQ(presence_count(), "1");
    EXPECT_EQ(online_time(1001), 0);
    // Another server's rows are not this one's to close.
    database.execute(QStringLiteral("insert into presence (account, server_id) values ('1002', 'b')"));

    MessageServerProcess restarted(database, server_settings("a"));
    EXPECT_EQ(database.single(QStringLiteral("select group_concat(account) from presence")), "1002");
    EXPECT_GE(online_time(1001), 1000);
    EXPECT_LE(online_time(1001), 3000);
    EXPECT_TRUE(restarted.log().contains(QStringLiteral("closed 1 presence rows an earlier run")));
}

TEST_F(MessageServersOnOneDatabase, ALaterLoginOnAnotherServerEndsTheOlderConnectionThere) {
    MessageServerProcess a(database, server_settings("a"));
    MessageServerProcess b(database, server_settings("b"));
    ChannelClient older, newer;
    ASSERT_EQ(log_in(older, a, 1001), 1);
    ASSERT_EQ(log_in(newer, b, 1001), 1);
    ASSERT_TRUE(older.wait_for_events(2, 2000)) << a.log().toStdString();
    EXPECT_EQ(int_at(older.events[1].data, 9), 603);
    EXPECT_EQ(older.events[1].data.mid(21, 9), QByteArray("127.0.0.1"));
    EXPECT_TRUE(older.wait_for_events(3) && older.closed());
    // The newer one stays, and is the one on line.
    QTest::qWait(500);
    EXPECT_EQ(newer.events.size(), 1u);
    EXPECT_EQ(database.single(QStringLiteral("select server_id from presence where account='1001'")), "b");

    // A lock reaches the connection wherever it is held.
    database.execute(QStringLiteral("update gly set `锁定用户`='1' where `管理员`='1001'"));
    ASSERT_TRUE(newer.wait_for_events(2, 3000)) << b.log().toStdString();
    EXPECT_EQ(int_at(newer.events[1].data, 9), 604);
}

TEST_F(MessageServersOnOneDatabase, AServerThatStopsBeatingHasItsRowsClosedByTheOthers) {
    MessageServerProcess survivor(database, server_settings("b"));
    {
        MessageServerProcess dying(database, server_settings("a"));
        ChannelClient client;
        ASSERT_EQ(log_in(client, dying, 1003), 1);
        QTest::qWait(1000);
        dying.kill();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return presence_count() == "0"; }, 10000)) << survivor.log().toStdString();
    EXPECT_GE(online_time(1003), 800);
    EXPECT_EQ(database.single(QStringLiteral("select group_concat(id) from message_servers")), "b");
}

TEST_F(MessageServersOnOneDatabase, AServerTakenForStoppedPutsItsConnectionsBackWithoutCountingTwice) {
    MessageServerProcess survivor(database, server_settings("b"));
    MessageServerProcess paused(database, server_settings("a"));
    QElapsedTimer held;
    auto client = std::make_unique<ChannelClient>();
    ASSERT_EQ(log_in(*client, paused, 1005), 1);
    held.start();
    // Frozen longer than dead_seconds: the survivor closes its rows, with the time up to its last beat.
    ::kill(pid_t(paused.pid()), SIGSTOP);
    EXPECT_TRUE(QTest::qWaitFor([&] { return presence_count() == "0"; }, 10000)) << survivor.log().toStdString();
    ::kill(pid_t(paused.pid()), SIGCONT);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return database.single(QStringLiteral("select server_id from presence where account='1005'")) == "a"; },
        5000))
        << paused.log().toStdString();
    client.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return presence_count() == "0"; }, 5000));
    // The time while frozen is lost, none is counted twice.
    EXPECT_GT(online_time(1005), 0);
    EXPECT_LE(online_time(1005), held.elapsed());
}

TEST_F(MessageServersOnOneDatabase, EachLoginOfABatchGetsItsOwnVerdict) {
    MessageServerProcess server(database, server_settings("a"));
    // Sent at once, so that the server checks them together; the fourth has a wrong token.
    std::vector<std::unique_ptr<ChannelClient>> clients;
    for (int number = 1001; number <= 1008; ++number) {
        clients.push_back(std::make_unique<ChannelClient>());
        ASSERT_TRUE(clients.back()->connect(server.port()));
    }
    for (int index = 0; index < 8; ++index) {
        const QByteArray number = QByteArray::number(1001 + index);
        ASSERT_TRUE(
            clients[size_t(index)]->send(login_announcement(number, index == 3 ? "wrong" : "token-of-" + number)));
    }
    for (int index = 0; index < 8; ++index) {
        ASSERT_TRUE(clients[size_t(index)]->wait_for_events(1));
        EXPECT_EQ(int_at(clients[size_t(index)]->events[0].data, 17), index == 3 ? 0 : 1) << "login " << index;
    }
    EXPECT_EQ(presence_count(), "7");
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from presence where account='1004'")), "0");
}

}  // namespace
