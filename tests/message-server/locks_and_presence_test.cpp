/*
 * Drives a running server process through real client connections and checks what becomes of an
 * account's connection: a lock ends it, the admin command lists it, and closing it adds to the
 * stored online time. Each test logs in with a token whose hash SetUp stored, then compares the
 * packets received with database rows or command output. The server is a fixture member, so it is
 * already listening when SetUp inserts the accounts; logins therefore depend on rows that did not
 * exist when it started.
 */
#include "channel_client.h"
#include "message_server_process.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class MessageServerAccounts : public ::testing::Test {
protected:
    void SetUp() override {
        database.execute(
            QStringLiteral("insert into gly (`管理员`,`个性设置_在线时长`) values ('1001',1000),('1002',0)"));
        database.execute(
            QStringLiteral("insert into login_sessions (account, token_hash) values ('1001','%1'),('1002','%2')")
                .arg(token_hash("token-of-1001"), token_hash("token-of-1002")));
    }
    // A failed ASSERT here returns from this helper only; the calling test goes on.
    void log_in(ChannelClient& client, const QByteArray& employee, const QByteArray& token) {
        ASSERT_TRUE(client.connect(server.port()));
        ASSERT_TRUE(client.send(login_announcement(employee, token)));
        ASSERT_TRUE(client.wait_for_events(1));
        ASSERT_EQ(int_at(client.events[0].data, 17), 1) << server.log().toStdString();
    }

    test_support::TestDatabase database;
    MessageServerProcess server{database};
};

TEST_F(MessageServerAccounts, LockingAnAccountSends604ToItsConnectionOnly) {
    ChannelClient locked;
    ChannelClient other;
    log_in(locked, "1001", "token-of-1001");
    log_in(other, "1002", "token-of-1002");

    QString output;
    EXPECT_EQ(run_admin_command({QStringLiteral("--lock"), server.settings_path(), QStringLiteral("1001")}, output), 0);
    EXPECT_EQ(database.single(QStringLiteral("select `锁定用户` from gly where `管理员`='1001'")), "1");

    // The three events are the login answer, the 604 packet and the closing. The server polls for
    // locks once a second, so 5000 ms leaves room for several polls.
    ASSERT_TRUE(locked.wait_for_events(3, 5000)) << server.log().toStdString();
    EXPECT_EQ(locked.events[1].data, packet_head(604));
    EXPECT_TRUE(locked.closed());
    QTest::qWait(1500);  // another poll
    EXPECT_EQ(other.events.size(), 1u);
    // The text equals "1002" only when the locked account's row is gone and the other one is still
    // there.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return database.single(QStringLiteral("select group_concat(account) from presence")) == "1002"; }, 5000));

    // No gly row has account 9999, so the command must report failure through its exit code.
    EXPECT_EQ(run_admin_command({QStringLiteral("--lock"), server.settings_path(), QStringLiteral("9999")}, output), 1);
}

TEST_F(MessageServerAccounts, SessionsListsWhoIsOnline) {
    ChannelClient client;
    log_in(client, "1002", "token-of-1002");
    QString output;
    ASSERT_EQ(run_admin_command({QStringLiteral("--sessions"), server.settings_path()}, output), 0);
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One session gives two lines, and the session is the second of them.
    ASSERT_EQ(lines.size(), 2) << output.toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1002\t127.0.0.1\t"))) << lines[1].toStdString();
}

TEST_F(MessageServerAccounts, DisconnectingAddsTheOnlineTimeAndRemovesThePresence) {
    auto client = std::make_unique<ChannelClient>();
    log_in(*client, "1001", "token-of-1001");
    QTest::qWait(400);
    client.reset();
    // The server notices the disconnect in its own time, so the online time is read only after the
    // presence row has gone.
    const bool gone = QTest::qWaitFor(
        [&] { return database.single(QStringLiteral("select count(*) from presence")) == QLatin1String("0"); }, 5000);
    ASSERT_TRUE(gone);
    const QString online = database.single(QStringLiteral("select `个性设置_在线时长` from gly where `管理员`='1001'"));
    // SetUp stored 1000 and the connection lasted at least 400 ms, so the sum is at least 1400.
    // The upper bound leaves 10 seconds for a slow machine.
    EXPECT_GE(online.toLongLong(), 1400);
    EXPECT_LT(online.toLongLong(), 1000 + 10000);
    EXPECT_EQ(database.single(QStringLiteral("select `个性设置_在线时长` from gly where `管理员`='1002'")), "0");
}

}  // namespace
