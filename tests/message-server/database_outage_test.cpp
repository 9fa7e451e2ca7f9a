// A database that stops answering (a hung server, a network that swallows packets) must not stall the
// message server: other clients are still served, a login waits a bounded time, and a session that
// ends meanwhile has its time written once the database is back.
#include "channel_client.h"
#include "message_server_process.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace {

// Forwards TCP connections to the test database until frozen; while frozen it passes nothing on,
// in either direction, and takes new connections without answering, as a hung server does.
class FreezableProxy {
public:
    explicit FreezableProxy(quint16 target_port) : target_port_(target_port) {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* client = server_.nextPendingConnection()) pair_up(client);
        });
    }
    quint16 port() const { return server_.serverPort(); }
    void freeze() { frozen_ = true; }
    void thaw() {
        frozen_ = false;
        for (const Pair& pair : pairs_)
            if (pair.client && pair.upstream) {
                forward(pair.client, pair.upstream);
                forward(pair.upstream, pair.client);
            }
    }

private:
    struct Pair {
        QPointer<QTcpSocket> client;
        QPointer<QTcpSocket> upstream;
    };
    void forward(QTcpSocket* from, QTcpSocket* to) {
        if (!frozen_ && to->state() == QAbstractSocket::ConnectedState) to->write(from->readAll());
    }
    void pair_up(QTcpSocket* client) {
        auto* upstream = new QTcpSocket(client);
        pairs_.push_back(Pair{client, upstream});
        QObject::connect(client, &QTcpSocket::readyRead, client,
                         [this, client, upstream] { forward(client, upstream); });
        QObject::connect(upstream, &QTcpSocket::readyRead, client,
                         [this, client, upstream] { forward(upstream, client); });
        QObject::connect(upstream, &QTcpSocket::connected, client,
                         [this, client, upstream] { forward(client, upstream); });
        QObject::connect(client, &QTcpSocket::disconnected, client, [client] { client->deleteLater(); });
        QObject::connect(upstream, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
        upstream->connectToHost(QHostAddress::LocalHost, target_port_);
    }

    quint16 target_port_;
    QTcpServer server_;
    std::vector<Pair> pairs_;
    bool frozen_ = false;
};

TEST(MessageServerDatabaseOutage, AHungDatabaseDelaysOnlyTheLoginsAndLosesNoTime) {
    test_support::TestDatabase database;
    database.execute(QStringLiteral("insert into gly (`管理员`) values ('1001'),('1002'),('1003')"));
    database.execute(
        QStringLiteral(
            "insert into login_sessions (account, token_hash) values ('1001','%1'),('1002','%2'),('1003','%3')")
            .arg(token_hash("token-of-1001"), token_hash("token-of-1002"), token_hash("token-of-1003")));
    FreezableProxy proxy(quint16(test_support::database_server().port));
    MessageServerProcess server(database,
                                QStringLiteral("[database]\r\ntimeout_seconds=2\r\nanswer_seconds=2\r\n"
                                               "[server]\r\npoll_milliseconds=200\r\n"),
                                0, proxy.port());
    auto held = std::make_unique<ChannelClient>();
    ASSERT_TRUE(held->connect(server.port()));
    ASSERT_TRUE(held->send(login_announcement("1001", "token-of-1001")));
    ASSERT_TRUE(held->wait_for_events(1));
    ASSERT_EQ(int_at(held->events[0].data, 17), 1);
    QTest::qWait(500);

    proxy.freeze();
    // The server still completes handshakes at once, and answers a login within its bound: it closes
    // the connection without a verdict, which the Shell reports as a lost connection, not a refusal.
    QElapsedTimer clock;
    clock.start();
    ChannelClient waiting;
    ASSERT_TRUE(waiting.connect(server.port()));
    EXPECT_LT(clock.elapsed(), 1500) << "the handshake waited for the database";
    ASSERT_TRUE(waiting.send(login_announcement("1002", "token-of-1002")));
    ASSERT_TRUE(waiting.wait_for_events(1, 8000)) << server.log().toStdString();
    EXPECT_TRUE(waiting.closed());
    EXPECT_TRUE(server.log().contains(QStringLiteral("did not answer the login check")) ||
                server.log().contains(QStringLiteral("the database is unavailable")));
    // A session that ends meanwhile keeps its time until the database can take it.
    held.reset();
    QTest::qWait(1000);

    proxy.thaw();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return database.single(QStringLiteral("select count(*) from presence")) == "0"; }, 15000))
        << server.log().toStdString();
    EXPECT_GE(database.single(QStringLiteral("select `个性设置_在线时长` from gly where `管理员`='1001'")).toLongLong(),
              1500);
    ChannelClient later;
    ASSERT_TRUE(later.connect(server.port()));
    ASSERT_TRUE(later.send(login_announcement("1003", "token-of-1003")));
    ASSERT_TRUE(later.wait_for_events(1, 8000));
    EXPECT_EQ(int_at(later.events[0].data, 17), 1) << server.log().toStdString();
}

}  // namespace
