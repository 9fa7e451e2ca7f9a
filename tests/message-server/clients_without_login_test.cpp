// Connections that never get as far as a login: failed and stalled handshakes, silent clients and
// floods of them must neither stop the server from accepting nor keep a real Shell from logging in.
#include "channel_client.h"
#include "message_server_process.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSslSocket>
#include <QTcpSocket>

#include <memory>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int32_t closed = platform::EncryptedSocket::connection_closed;

QString clients_settings(int handshake_seconds, int login_seconds, int per_address, int total) {
    return QStringLiteral(
               "[clients]\r\nhandshake_seconds=%1\r\nlogin_seconds=%2\r\n"
               "unauthenticated_per_address=%3\r\nunauthenticated_total=%4\r\n")
        .arg(handshake_seconds)
        .arg(login_seconds)
        .arg(per_address)
        .arg(total);
}

// Clock ticks of processor time a process has used so far.
long processor_ticks(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray text = stat.readAll();
    // The fields after the command name, which is in parentheses: utime and stime are the 12th and 13th.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLong() + fields[12].toLong() : -1;
}

qsizetype open_descriptors(qint64 pid) {
    return QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::NoDotAndDotDot | QDir::System).size();
}

// Sets the soft limit only, so that it can be raised again.
bool set_descriptor_limit(qint64 pid, rlim_t count) {
    rlimit limit{};
    if (::prlimit(pid_t(pid), RLIMIT_NOFILE, nullptr, &limit) != 0) return false;
    limit.rlim_cur = count;
    return ::prlimit(pid_t(pid), RLIMIT_NOFILE, &limit, nullptr) == 0;
}

bool unconnected(const QAbstractSocket& socket) { return socket.state() == QAbstractSocket::UnconnectedState; }

// TCP connections that never start TLS, each from one of `sources` in turn.
std::vector<std::unique_ptr<QTcpSocket>> open_raw_connections(quint16 port, int count, const QStringList& sources) {
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < count; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        EXPECT_TRUE(socket->bind(QHostAddress(sources[i % sources.size()])));
        socket->connectToHost(QStringLiteral("127.0.0.1"), port);
        sockets.push_back(std::move(socket));
    }
    // A while for them to be accepted; a server that holds them up is not waited for.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            for (const auto& socket : sockets)
                if (socket->state() != QAbstractSocket::ConnectedState && !unconnected(*socket)) return false;
            return true;
        },
        2000));
    return sockets;
}

class MessageServerClientsWithoutLogin : public ::testing::Test {
protected:
    void SetUp() override {
        database.execute(QStringLiteral("insert into gly (`管理员`) values ('1001'),('1002')"));
        database.execute(
            QStringLiteral("insert into login_sessions (account, token_hash) values ('1001','%1'),('1002','%2')")
                .arg(token_hash("token-of-1001"), token_hash("token-of-1002")));
    }
    // A real Shell's login, answered with acceptance.
    static void expect_login(MessageServerProcess& server, ChannelClient& client, const QByteArray& account) {
        ASSERT_TRUE(client.connect(server.port())) << server.log().toStdString();
        ASSERT_TRUE(client.send(login_announcement(account, "token-of-" + account)));
        ASSERT_TRUE(client.wait_for_events(1)) << server.log().toStdString();
        EXPECT_EQ(int_at(client.events[0].data, 17), 1) << server.log().toStdString();
    }

    test_support::TestDatabase database;
};

TEST_F(MessageServerClientsWithoutLogin, HandshakesThatFailKeepTheServerAccepting) {
    MessageServerProcess server{database};
    // Clients that reject the server's certificate and hang up in the middle of the handshake, as a
    // Shell does whose pinned key does not match.
    std::vector<std::unique_ptr<QSslSocket>> rejecting;
    for (int i = 0; i < 40; ++i) {
        rejecting.push_back(std::make_unique<QSslSocket>());
        rejecting.back()->connectToHostEncrypted(QStringLiteral("127.0.0.1"), server.port());
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const auto& socket : rejecting)
                if (!unconnected(*socket)) return false;
            return true;
        },
        10000));
    for (const auto& socket : rejecting) EXPECT_FALSE(socket->isEncrypted());
    ChannelClient shell;
    expect_login(server, shell, "1001");
}

TEST_F(MessageServerClientsWithoutLogin, FloodsOfRawConnectionsLeaveRoomForALogin) {
    // The time limits are far off: only the limits on the number of connections make room.
    // Each case logs another account in: a Shell that ends its connection is done with its token.
    const struct {
        const char* name;
        QStringList sources;
        const char* logged;
        QByteArray account;
    } cases[] = {
        {"one address",
         {QStringLiteral("127.0.0.1")},
         "after too many connections without a login from its address",
         "1001"},
        {"many addresses",
         [] {
             QStringList sources;
             for (int i = 2; i < 27; ++i) sources << QStringLiteral("127.0.0.%1").arg(i);
             return sources;
         }(),
         "after too many connections without a login\n", "1002"},
    };
    for (const auto& c : cases) {
        MessageServerProcess server{database, clients_settings(60, 60, 8, 16)};
        const auto flood = open_raw_connections(server.port(), 300, c.sources);
        ChannelClient shell;
        expect_login(server, shell, c.account);
        EXPECT_TRUE(QTest::qWaitFor([&] { return unconnected(*flood.front()); }, 5000)) << c.name;
        EXPECT_TRUE(server.log().contains(QLatin1String(c.logged))) << c.name << server.log().toStdString();
    }
}

TEST_F(MessageServerClientsWithoutLogin, ConnectionsThatNeverAnnounceALoginAreClosed) {
    MessageServerProcess server{database, clients_settings(1, 1, 32, 256)};
    ChannelClient shell;
    expect_login(server, shell, "1001");

    QTcpSocket no_tls;
    no_tls.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    QSslSocket silent;
    silent.setPeerVerifyMode(QSslSocket::VerifyNone);
    silent.connectToHostEncrypted(QStringLiteral("127.0.0.1"), server.port());
    QSslSocket unfinished_frame;
    unfinished_frame.setPeerVerifyMode(QSslSocket::VerifyNone);
    unfinished_frame.connectToHostEncrypted(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.isEncrypted() && unfinished_frame.isEncrypted(); }, 5000));
    unfinished_frame.write(QByteArray("\x00\x00\xf0\x00", 4) + QByteArray(1000, 'x'));

    // Meanwhile another Shell logs in.
    ChannelClient later;
    expect_login(server, later, "1002");

    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return unconnected(no_tls) && unconnected(silent) && unconnected(unfinished_frame); }, 10000));
    const QString log = server.log();
    EXPECT_TRUE(log.contains(QLatin1String("no TLS handshake within 1 s"))) << log.toStdString();
    EXPECT_EQ(log.count(QLatin1String("no login announcement within 1 s")), 2) << log.toStdString();
    // Idle Shells that logged in stay connected.
    for (ChannelClient* client : {&shell, &later}) EXPECT_FALSE(client->closed());
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from presence")), "2");
}

TEST_F(MessageServerClientsWithoutLogin, RunningOutOfDescriptorsKeepsTheServerServing) {
    MessageServerProcess server{database, clients_settings(60, 60, 1000, 1000), 64};
    ChannelClient shell;
    expect_login(server, shell, "1001");
    // More silent TLS clients than the server has descriptors.
    std::vector<std::unique_ptr<QSslSocket>> silent;
    for (int i = 0; i < 100; ++i) {
        silent.push_back(std::make_unique<QSslSocket>());
        silent.back()->setPeerVerifyMode(QSslSocket::VerifyNone);
        silent.back()->connectToHostEncrypted(QStringLiteral("127.0.0.1"), server.port());
    }
    static_cast<void>(QTest::qWaitFor(
        [&] {
            for (const auto& socket : silent)
                if (!socket->isEncrypted() && !unconnected(*socket)) return false;
            return true;
        },
        5000));
    ChannelClient later;
    expect_login(server, later, "1002");
    const QString log = server.log();
    EXPECT_EQ(log.count(QLatin1String("cannot accept connections")), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("after the server ran out of descriptors"))) << log.toStdString();
    EXPECT_FALSE(shell.closed());
}

TEST_F(MessageServerClientsWithoutLogin, WithNoDescriptorToFreeTheServerWaitsWithoutSpinning) {
    MessageServerProcess server{database};
    ChannelClient shell;
    expect_login(server, shell, "1001");
    // Every descriptor the server may have is in use, and none by a connection without a login.
    ASSERT_TRUE(set_descriptor_limit(server.pid(), rlim_t(open_descriptors(server.pid()))));
    const auto waiting = open_raw_connections(server.port(), 20, {QStringLiteral("127.0.0.1")});
    const long before = processor_ticks(server.pid());
    QTest::qWait(2000);
    const long used = processor_ticks(server.pid()) - before;
    EXPECT_LT(used, sysconf(_SC_CLK_TCK) / 2) << "clock ticks in 2 s";
    EXPECT_TRUE(server.log().contains(QLatin1String("cannot accept connections"))) << server.log().toStdString();

    ASSERT_TRUE(set_descriptor_limit(server.pid(), 1024));
    ChannelClient later;
    expect_login(server, later, "1002");
    EXPECT_FALSE(shell.closed());
}

}  // namespace
