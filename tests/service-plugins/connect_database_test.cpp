/*
 * Checks the database connect export of 连接数据库.dll against a running server, with settings that
 * work, settings it refuses and a file it may not read. A test writes Sys_Set.edb into the
 * fixture's temporary directory and then calls connect(), which hands over the file's path and the
 * test database's name. The answer is a positive handle for the orv_mysql_* calls, or 0. The file
 * has to be written before connect(), and a handle has to be closed by the test that got it.
 */
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/files/files.h"
#include "platform/text/gbk.h"
#include "plugin_functions.h"
#include "support/obey_file_permissions.h"
#include "support/test_database.h"

using service_plugin_tests::plugin_function;

namespace {

using ConnectFunction = orvanta_connect_database_fn;

ConnectFunction* connect_database() {
    return plugin_function<ConnectFunction>("连接数据库.dll", "_接口程序_连接数据库");
}

// A settings file "Sys_Set.edb" in a directory of its own.
class ConnectDatabase : public ::testing::Test {
protected:
    // Writes the section line itself, so callers pass only key lines ending in \r\n. A failed
    // ASSERT_TRUE leaves this helper but not the test, which goes on to connect() with the failure
    // recorded.
    void write_settings(const QString& lines) {
        ASSERT_TRUE(platform::write_file(directory.path() + QStringLiteral("/Sys_Set.edb"),
                                         platform::to_gbk(QStringLiteral("[database]\r\n") + lines)));
    }
    // The path as the Shell builds it: "\" before the file name, the name in other letter case.
    QByteArray settings_path() const { return platform::to_gbk(directory.path() + QStringLiteral("\\SYS_SET.EDB")); }

    int32_t connect() const {
        return connect_database()(settings_path().constData(), platform::to_gbk(database.name()).constData());
    }

    QTemporaryDir directory;
    test_support::TestDatabase database;
    test_support::DatabaseServer server = test_support::database_server();
};

QString socket_settings(const test_support::DatabaseServer& server, const QString& password) {
    return QStringLiteral("socket=%1\r\nuser=%2\r\npassword=%3\r\n").arg(server.socket, server.user, password);
}

}  // namespace

TEST_F(ConnectDatabase, ConnectsThroughSocketOrPortAndAnswersAGbkConnection) {
    // In the second entry the port fills %1 first, and the last arg() then fills %2 and %3 in one
    // pass, so a percent sign in the user name cannot take the password's place.
    const QStringList settings = {
        socket_settings(server, server.password),
        QStringLiteral("host=127.0.0.1\r\nport=%1\r\nuser=%2\r\npassword=%3\r\ncharset=gbk\r\n")
            .arg(server.port)
            .arg(server.user, server.password),
    };
    for (const QString& lines : settings) {
        write_settings(lines);
        const int32_t connection = connect();
        ASSERT_GT(connection, 0);
        ASSERT_EQ(orv_mysql_execute(connection, "select database() as name, @@character_set_connection as charset"), 1);
        const int32_t rows = orv_mysql_take_result(connection);
        const char* value = nullptr;
        ASSERT_EQ(orv_mysql_read_text(rows, "name", &value), 1);
        EXPECT_EQ(QString::fromUtf8(value), database.name());
        ASSERT_EQ(orv_mysql_read_text(rows, "charset", &value), 1);
        EXPECT_STREQ(value, "gbk");
        orv_mysql_free(rows);
        orv_mysql_close(connection);
    }
}

TEST_F(ConnectDatabase, ReconnectsAfterTheServerDropsTheConnection) {
    write_settings(socket_settings(server, server.password));
    const int32_t connection = connect();
    ASSERT_GT(connection, 0);
    ASSERT_EQ(orv_mysql_execute(connection, "select connection_id() as id"), 1);
    const int32_t rows = orv_mysql_take_result(connection);
    int32_t id = 0;
    ASSERT_EQ(orv_mysql_read_int(rows, "id", &id), 1);
    orv_mysql_free(rows);
    // The session's own id, say 57, becomes "kill 57"; the next statement on the same handle must
    // still answer 1, which takes a new session behind the old handle.
    database.execute(QStringLiteral("kill %1").arg(id));
    EXPECT_EQ(orv_mysql_execute(connection, "select 1"), 1);
    orv_mysql_close(connection);
}

TEST_F(ConnectDatabase, AnswersZeroForUnusableSettings) {
    const QStringList settings = {
        socket_settings(server, server.password + QStringLiteral("x")),                      // wrong password
        QStringLiteral("socket=%1\r\npassword=%2\r\n").arg(server.socket, server.password),  // no user
        QStringLiteral("user=%1\r\npassword=%2\r\n").arg(server.user, server.password),      // neither host nor socket
        QStringLiteral("host=127.0.0.1\r\nport=abc\r\nuser=%1\r\n").arg(server.user),        // port not a number
        QStringLiteral("tls=yes\r\n") + socket_settings(server, server.password),            // tls neither 0 nor 1
        QStringLiteral("tls_ca=ca.pem\r\ntls=1\r\n") + socket_settings(server, server.password),  // CA path relative
        QStringLiteral("tls_ca=/etc/ssl/ca.pem\r\n") + socket_settings(server, server.password),  // CA without tls=1
    };
    for (const QString& lines : settings) {
        write_settings(lines);
        // Labels a failure with the first settings line; the tls entries put their odd line first,
        // so the label reads tls=yes and not the socket.
        EXPECT_EQ(connect(), 0) << qPrintable(lines.section(QLatin1Char('\r'), 0, 0));
    }
}

TEST_F(ConnectDatabase, AnswersZeroWithoutSettingsFile) { EXPECT_EQ(connect(), 0); }

// Settings the user may not read: the reason on standard error is the permission, not a connection
// failure.
TEST_F(ConnectDatabase, SaysWhenTheSettingsFileMayNotBeRead) {
    write_settings(socket_settings(server, server.password));
    const QString file = directory.path() + QStringLiteral("/Sys_Set.edb");
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::WriteOwner));
    // A message handler is a plain function pointer, so the lambda can capture nothing and needs a
    // static list; clear() drops what an earlier run in the same process left.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { warnings << message; });
    {
        const ObeyFilePermissions as_an_employee;
        EXPECT_EQ(connect(), 0);
    }
    qInstallMessageHandler(previous);
    // Comparing the whole list demands exactly one message. It names the file as it is on disk,
    // although connect() passed \SYS_SET.EDB.
    EXPECT_EQ(warnings,
              QStringList{QStringLiteral("连接数据库: 无法读取 ") + file + QStringLiteral("：权限不足，请联系管理员")});
}
