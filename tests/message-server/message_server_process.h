#pragma once
// The built orvanta-msgserver running on a free loopback port against a test database, with the
// build's development key pair, its own database account and a one-second lock poll. Stopped when the object dies.
// `extra_settings` are ini lines appended to its settings file; a `descriptor_limit` above 0 caps the
// number of files the server may hold open; a `database_tcp_port` above 0 makes it reach the database
// over TCP on 127.0.0.1 at that port (e.g. through a proxy) instead of the usual way.
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

inline QString message_server_program() { return QStringLiteral(ORVANTA_PROGRAM_DIR "/orvanta-msgserver"); }

class MessageServerProcess {
public:
    explicit MessageServerProcess(const test_support::TestDatabase& database, const QString& extra_settings = {},
                                  rlim_t descriptor_limit = 0, quint16 database_tcp_port = 0) {
        write_settings(database, extra_settings, database_tcp_port);
        if (descriptor_limit > 0)
            process_.setChildProcessModifier([descriptor_limit] {
                const rlimit limit{descriptor_limit, descriptor_limit};
                ::setrlimit(RLIMIT_NOFILE, &limit);
            });
        process_.start(message_server_program(), {settings_path()});
        const QRegularExpression listening(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
        const bool started = QTest::qWaitFor(
            [&] {
                log_ += QString::fromLocal8Bit(process_.readAllStandardError());
                const QRegularExpressionMatch match = listening.match(log_);
                if (match.hasMatch()) port_ = quint16(match.captured(1).toUInt());
                return port_ != 0 || process_.state() == QProcess::NotRunning;
            },
            10000);
        EXPECT_TRUE(started && port_ != 0) << "the server did not start: " << log_.toStdString();
    }

    ~MessageServerProcess() { kill(); }

    // Sends SIGTERM and waits for the end: the exit code, or -1 when it did not end by itself in time.
    int terminate() {
        process_.terminate();
        const bool ended = process_.waitForFinished(20000);
        log();
        return ended && process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    // Ends it at once, as a crash would.
    void kill() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(5000);
    }

    quint16 port() const { return port_; }
    qint64 pid() const { return process_.processId(); }
    QString settings_path() const { return directory_.filePath(QStringLiteral("msgserver.ini")); }
    // What the server logged so far.
    QString log() {
        log_ += QString::fromLocal8Bit(process_.readAllStandardError());
        return log_;
    }

private:
    void write_settings(const test_support::TestDatabase& database, const QString& extra_settings,
                        quint16 database_tcp_port) {
        test_support::DatabaseServer server = test_support::database_server();
        // The server's own database account with its real grants, as installed.
        server.user = qEnvironmentVariable("ORVANTA_SERVER_DB_USER");
        server.password = qEnvironmentVariable("ORVANTA_SERVER_DB_PASSWORD");
        EXPECT_FALSE(server.user.isEmpty())
            << "scripts/test exports ORVANTA_SERVER_DB_USER and ORVANTA_SERVER_DB_PASSWORD";
        if (database_tcp_port > 0) {
            server.socket.clear();
            server.port = database_tcp_port;
        }
        QFile file(settings_path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[listen]\r\naddress=127.0.0.1\r\nport=0\r\n"
                                  "certificate=" ORVANTA_SERVER_CERTIFICATE "\r\n"
                                  "private_key=" ORVANTA_SERVER_PRIVATE_KEY "\r\n"
                                  "[database]\r\nhost=%1\r\nport=%2\r\nsocket=%3\r\nuser=%4\r\npassword=%5\r\n"
                                  "database=%6\r\n[locks]\r\npoll_seconds=1\r\n")
                       .arg(server.socket.isEmpty() ? QStringLiteral("127.0.0.1") : QString())
                       .arg(server.port)
                       .arg(server.socket, server.user, server.password, database.name())
                       .toUtf8());
        file.write(extra_settings.toUtf8());
    }

    QTemporaryDir directory_;
    QProcess process_;
    QString log_;
    quint16 port_ = 0;
};

// Runs the server's administrator command line; returns its exit code, its output in `output`.
inline int run_admin_command(const QStringList& arguments, QString& output) {
    QProcess process;
    process.start(message_server_program(), arguments);
    EXPECT_TRUE(process.waitForFinished(10000));
    output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
