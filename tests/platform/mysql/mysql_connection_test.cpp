// Connections of the MySQL facility against the private test server.
#include <gtest/gtest.h>
#include <orvanta_sdk.h>

#include "platform/text/gbk.h"
#include "support/test_database.h"

#include <string>

using platform::from_gbk;
using platform::to_gbk;
using test_support::TestDatabase;

namespace {

// Drives the C interface of the MySQL facility, in which connections and recordsets are integer
// handles, 0 stands for no handle and a successful statement returns 1. A test connects, executes,
// takes the recordset, reads it, frees it and closes the connection, in that order. The helper
// here follows the same path to learn the server's own number for a session, or 0 if the query
// fails. The kill tests need that number to end the session from outside and to tell a reopened
// session from the old one.
int32_t connection_id(int32_t connection) {
    if (orv_mysql_execute(connection, "SELECT CONNECTION_ID() AS id") != 1) return 0;
    const int32_t result = orv_mysql_take_result(connection);
    int32_t id = 0;
    orv_mysql_read_int(result, "id", &id);
    orv_mysql_free(result);
    return id;
}

}  // namespace

TEST(MysqlConnection, GbkColumnNamesAndValuesRoundTrip) {
    TestDatabase database;
    const int32_t connection = database.connect();
    ASSERT_GT(connection, 0);

    ASSERT_EQ(orv_mysql_execute(
                  connection,
                  to_gbk(QStringLiteral("insert into personnel_file (`员工编号`,`姓名`) values ('1001','王建国')"))
                      .constData()),
              1)
        << orv_mysql_error(connection);
    ASSERT_EQ(
        orv_mysql_execute(connection,
                          to_gbk(QStringLiteral("select * from personnel_file where `员工编号`='1001'")).constData()),
        1);
    const int32_t result = orv_mysql_take_result(connection);
    ASSERT_GT(result, 0);

    const char* name = nullptr;
    ASSERT_EQ(orv_mysql_read_text(result, to_gbk(QStringLiteral("姓名")).constData(), &name), 1);
    EXPECT_EQ(from_gbk(name), QStringLiteral("王建国"));
    // Three characters of two bytes each: CD F5 is 王, BD A8 is 建, B9 FA is 国. In UTF-8 the name
    // would take nine bytes.
    EXPECT_EQ(std::string(name), std::string("\xCD\xF5\xBD\xA8\xB9\xFA"));  // GBK bytes, not UTF-8
    // Column indexes start at 0, so 1 is the second column of the select.
    EXPECT_EQ(from_gbk(orv_mysql_column_name(result, 1)), QStringLiteral("姓名"));
    orv_mysql_free(result);

    // The same text counted by the server as two-byte characters.
    EXPECT_EQ(database.single(QStringLiteral("select length(`姓名`) from personnel_file")), QStringLiteral("6"));
    orv_mysql_close(connection);
}

TEST(MysqlConnection, RefusedLoginReportsWhyWithoutThePassword) {
    const test_support::DatabaseServer server = test_support::database_server();
    ASSERT_FALSE(server.user.isEmpty());
    const char* password = "Secret-Pass-4711";
    // The host is empty and the socket path is given, so the login is attempted with an unknown
    // user and a recognisable password that can be searched for in the message.
    const int32_t connection =
        orv_mysql_connect("", server.port, server.socket.toUtf8().constData(), "no_such_user", password, "", "gbk", 0);
    EXPECT_EQ(connection, 0);
    // The failed attempt returned no handle to ask, so its message comes from a separate call that
    // takes none.
    const std::string error = orv_mysql_connect_error();
    EXPECT_NE(error.find("no_such_user"), std::string::npos) << error;
    EXPECT_EQ(error.find(password), std::string::npos) << error;
}

TEST(MysqlConnection, TcpConnectionOnLoopbackWorks) {
    const test_support::DatabaseServer server = test_support::database_server();
    ASSERT_GT(server.port, 0);
    // Here the socket is empty and a numeric loopback address is given instead. No database is
    // named either, which is enough for a statement that reads no table.
    const int32_t connection = orv_mysql_connect("127.0.0.1", server.port, "", server.user.toUtf8().constData(),
                                                 server.password.toUtf8().constData(), "", "gbk", 0);
    ASSERT_GT(connection, 0) << orv_mysql_connect_error();
    EXPECT_EQ(orv_mysql_execute(connection, "select version()"), 1);
    orv_mysql_close(connection);
}

TEST(MysqlConnection, ClosedAndUnknownHandlesAreRefused) {
    TestDatabase database;
    const int32_t connection = database.connect();
    ASSERT_GT(connection, 0);
    ASSERT_EQ(orv_mysql_close(connection), 1);

    // Covers a handle that was valid until the close above, zero, a negative number and a number
    // that was not handed out here.
    for (const int32_t handle : {connection, 0, -1, 987654}) {
        SCOPED_TRACE(handle);
        EXPECT_EQ(orv_mysql_close(handle), 0);
        EXPECT_EQ(orv_mysql_execute(handle, "select 1"), 0);
        EXPECT_EQ(orv_mysql_take_result(handle), 0);
        char out[8];
        // Escaping returns a length, and 0 is a valid length for an empty value, so failure is -1
        // here and not 0 as in the calls above.
        EXPECT_EQ(orv_mysql_escape(handle, "a", out, sizeof out), -1);
        EXPECT_STRNE(orv_mysql_error(handle), "");
    }
}

TEST(MysqlConnection, StatementResultsAndErrors) {
    TestDatabase database;
    const int32_t connection = database.connect();
    ASSERT_GT(connection, 0);

    EXPECT_EQ(orv_mysql_execute(connection, "select * from no_such_table"), 0);
    EXPECT_NE(std::string(orv_mysql_error(connection)).find("no_such_table"), std::string::npos);
    // A failed statement must leave nothing to take.
    EXPECT_EQ(orv_mysql_take_result(connection), 0);

    // A statement without rows leaves no result, and a success clears the error.
    EXPECT_EQ(orv_mysql_execute(connection, "update gly set `锁定用户`='0' where 1=0"), 0)
        << "the statement must be GBK, not UTF-8";
    // The same column name now goes out in the connection's charset and is recognised. The update
    // succeeds even though it has no rows to change, so 1 means executed, not rows affected.
    EXPECT_EQ(orv_mysql_execute(connection, to_gbk(QStringLiteral("update gly set `锁定用户`='0'")).constData()), 1);
    EXPECT_STREQ(orv_mysql_error(connection), "");
    EXPECT_EQ(orv_mysql_take_result(connection), 0);

    // The result is handed out once.
    ASSERT_EQ(orv_mysql_execute(connection, "select 1 as one"), 1);
    const int32_t result = orv_mysql_take_result(connection);
    EXPECT_GT(result, 0);
    // Taking moves the recordset out of the connection: the second take gives 0, and the caller
    // who got the handle has to free it.
    EXPECT_EQ(orv_mysql_take_result(connection), 0);
    orv_mysql_free(result);
    orv_mysql_close(connection);
}

// A connection the server killed: dead for good without the reconnect flag, reopened once with it.
TEST(MysqlConnection, KilledConnectionStaysDeadWithoutReconnectFlag) {
    TestDatabase database;
    const int32_t connection = database.connect();
    ASSERT_GT(connection, 0);
    const int32_t id = connection_id(connection);
    ASSERT_GT(id, 0);

    // The kill is issued through the database object and not through the connection under test,
    // using the session number read while it was still alive.
    database.execute(QStringLiteral("KILL %1").arg(id));
    EXPECT_EQ(orv_mysql_execute(connection, "select version()"), 0);
    // Repeated on purpose: the first failure must not cause a silent reopening that lets the next
    // statement through.
    EXPECT_EQ(orv_mysql_execute(connection, "select version()"), 0);
    EXPECT_STRNE(orv_mysql_error(connection), "");
    orv_mysql_close(connection);
}

TEST(MysqlConnection, KilledConnectionReconnectsWithFlag) {
    TestDatabase database;
    const int32_t connection = database.connect(ORV_MYSQL_RECONNECT);
    ASSERT_GT(connection, 0);
    const int32_t id = connection_id(connection);
    ASSERT_GT(id, 0);

    database.execute(QStringLiteral("KILL %1").arg(id));
    // The first statement after the kill already has to succeed, so losing the session, reopening
    // it and running the statement all happen within this one call. Its GBK column name also needs
    // the charset to be in place again.
    ASSERT_EQ(orv_mysql_execute(
                  connection, to_gbk(QStringLiteral("select count(*) as n from gly where `锁定用户`='1'")).constData()),
              1)
        << orv_mysql_error(connection);
    const int32_t result = orv_mysql_take_result(connection);
    const char* count = nullptr;
    EXPECT_EQ(orv_mysql_read_text(result, "n", &count), 1);
    EXPECT_STREQ(count, "0");
    orv_mysql_free(result);

    // The reopened connection is a new one on the same database, with the same charset.
    const int32_t new_id = connection_id(connection);
    // A failed lookup gives 0, which would also differ from the old number, so the new one is
    // first checked to be positive.
    EXPECT_GT(new_id, 0);
    EXPECT_NE(new_id, id);
    // Asks the new session for its settings, since a reopened session starts without those made on
    // the old one: a missing database would break unqualified table names, and another charset
    // would misread GBK text.
    ASSERT_EQ(orv_mysql_execute(connection, "select @@character_set_connection as c, database() as d"), 1);
    const int32_t settings = orv_mysql_take_result(connection);
    const char* charset = nullptr;
    const char* name = nullptr;
    EXPECT_EQ(orv_mysql_read_text(settings, "c", &charset), 1);
    EXPECT_EQ(orv_mysql_read_text(settings, "d", &name), 1);
    EXPECT_STREQ(charset, "gbk");
    EXPECT_EQ(QString::fromUtf8(name), database.name());
    orv_mysql_free(settings);
    orv_mysql_close(connection);
}
