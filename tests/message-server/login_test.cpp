/*
 * Checks the server's answer to a login announcement from the client's side, together with the
 * presence row that the login leaves in the database. Tests add accounts while the server runs,
 * log in through a shared helper that stops at the first event, and then look at later events to
 * see whether the connection was kept, refused or replaced. Event order matters throughout: the
 * answer comes first, and a notice or closing follows it.
 */
#include "channel_client.h"
#include "message_server_process.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t closed = platform::EncryptedSocket::connection_closed;
constexpr int32_t data = platform::EncryptedSocket::data_arrived;

class MessageServerLogin : public ::testing::Test {
protected:
    // A login needs both rows: the account in gly, not locked, and a session holding the hash of
    // the token. The client sends the plain token, so the same text is passed here and to log_in.
    void add_account(const QString& account, const QByteArray& token, const QString& locked = QStringLiteral("0")) {
        database.execute(
            QStringLiteral("insert into gly (`管理员`,`锁定用户`) values ('%1','%2')").arg(account, locked));
        database.execute(QStringLiteral("insert into login_sessions (account, token_hash) values ('%1','%2')")
                             .arg(account, token_hash(token)));
    }
    // Connects, announces and waits for the first answer.
    void log_in(ChannelClient& client, const QByteArray& employee, const QByteArray& token) {
        ASSERT_TRUE(client.connect(server.port()));
        ASSERT_TRUE(client.send(login_announcement(employee, token)));
        ASSERT_TRUE(client.wait_for_events(1)) << server.log().toStdString();
    }

    test_support::TestDatabase database;
    MessageServerProcess server{database};
};

// The answer is 21 bytes: a 9-byte mark followed by three 4-byte integers at 9, 13 and 17, the
// last being 1 for accepted or 0 for refused.
void expect_answer(const ChannelEvent& event, int32_t result) {
    EXPECT_EQ(event.kind, data);
    EXPECT_EQ(event.data.size(), 21);
    EXPECT_TRUE(event.data.startsWith("qe_oa_may"));
    EXPECT_EQ(int_at(event.data, 9), 602);
    EXPECT_EQ(int_at(event.data, 13), 0);
    EXPECT_EQ(int_at(event.data, 17), result);
}

TEST_F(MessageServerLogin, AValidSessionTokenIsAcceptedAndRecordedAsPresent) {
    add_account(QStringLiteral("1001"), "token-of-1001");
    ChannelClient client;
    log_in(client, "1001", "token-of-1001");
    ASSERT_EQ(client.events.size(), 1u);
    expect_answer(client.events[0], 1);
    EXPECT_EQ(database.single(QStringLiteral("select address from presence where account='1001'")), "127.0.0.1");
    EXPECT_FALSE(
        database.single(QStringLiteral("select server_connection from presence where account='1001'")).isEmpty());
    // A wrongly closed connection would show up as a second event during this wait.
    QTest::qWait(200);
    EXPECT_EQ(client.events.size(), 1u);  // the connection stays open
}

TEST_F(MessageServerLogin, AnInvalidLoginIsRefusedAndClosed) {
    add_account(QStringLiteral("1001"), "token-of-1001");
    add_account(QStringLiteral("1002"), "token-of-1002");
    add_account(QStringLiteral("1003"), "token-of-1003", QStringLiteral("1"));
    // Inserted directly because add_account would also create the gly row, and this case needs a
    // session without one.
    database.execute(QStringLiteral("insert into login_sessions (account, token_hash) values ('1004','%1')")
                         .arg(token_hash("token-of-1004")));
    // The token of 1002 is valid in itself, so that case shows that account and token must belong
    // together. The quoted number, if pasted into a quoted SQL value, would turn the condition
    // into '1001' or '1'='1', which is true for every row.
    const struct {
        const char* name;
        QByteArray employee;
        QByteArray token;
    } cases[] = {
        {"unknown token", "1001", "guess"},
        {"token of another account", "1001", "token-of-1002"},
        {"locked account", "1003", "token-of-1003"},
        {"session without an account in gly", "1004", "token-of-1004"},
        {"empty employee number", "", "token-of-1001"},
        {"quote in the employee number", "1001' or '1'='1", "guess"},
    };
    for (const auto& c : cases) {
        ChannelClient client;
        log_in(client, c.employee, c.token);
        // The refusal must arrive before the connection closes, so that the client can tell a
        // refused login from a lost connection.
        ASSERT_TRUE(client.wait_for_events(2)) << c.name;
        expect_answer(client.events[0], 0);
        EXPECT_EQ(client.events[1].kind, closed) << c.name;
    }
    // Checked after all the cases, so a row left behind by one of them would still be counted.
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from presence")), "0");
}

TEST_F(MessageServerLogin, ASecondLoginTellsTheFirstConnectionTheNewAddressAndEndsIt) {
    add_account(QStringLiteral("1001"), "token-of-1001");
    ChannelClient first;
    log_in(first, "1001", "token-of-1001");
    // Read before the second login, which replaces this value in the account's row.
    const QString first_connection =
        database.single(QStringLiteral("select server_connection from presence where account='1001'"));

    ChannelClient second;
    log_in(second, "1001", "token-of-1001");
    expect_answer(second.events[0], 1);

    // The first connection's events are its own login answer, the 603 notice and the closing.
    ASSERT_TRUE(first.wait_for_events(3));
    const QByteArray& notice = first.events[1].data;
    EXPECT_EQ(first.events[1].kind, data);
    EXPECT_EQ(notice.left(9), "qe_oa_may");
    EXPECT_EQ(int_at(notice, 9), 603);
    EXPECT_EQ(int_at(notice, 17), 0);
    // The address starts at 21, after the integer at 17, and ends with a NUL. The explicit length
    // 10 covers its 9 characters and that NUL, which a plain string literal would drop.
    EXPECT_EQ(notice.mid(21), QByteArray("127.0.0.1\0", 10));
    EXPECT_EQ(first.events[2].kind, closed);

    // The presence row now names the second connection, and stays when the first one's end is counted.
    QTest::qWait(300);
    const QString second_connection =
        database.single(QStringLiteral("select server_connection from presence where account='1001'"));
    EXPECT_FALSE(second_connection.isEmpty());
    // A different value shows that the row moved to the new connection; the account alone would
    // look the same before and after.
    EXPECT_NE(second_connection, first_connection);
    EXPECT_EQ(second.events.size(), 1u);
}

}  // namespace
