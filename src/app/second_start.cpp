#include "app/second_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>

#include "session/main_window_units.h"

namespace shell {
namespace {

constexpr int wait_ms = 2000;
const QByteArray show_request = QByteArrayLiteral("show\n");

// The listening server of this Shell, while it is the running one.
QPointer<QLocalServer>& second_start_server() {
    static QPointer<QLocalServer> server;
    return server;
}

QString socket_path() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("orvanta-shell.socket"));
}

}  // namespace

bool listen_for_second_start() {
    // Only the instance that holds the mutex gets here: a socket file left by a crash is stale.
    const QString path = socket_path();
    QLocalServer::removeServer(path);
    auto* server = new QLocalServer(QCoreApplication::instance());
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        delete server;
        return false;
    }
    second_start_server() = server;
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket* client = server->nextPendingConnection()) {
            QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            QObject::connect(client, &QLocalSocket::readyRead, client, [client] {
                if (client->readAll().contains(show_request)) bring_main_window_to_front();
                client->disconnectFromServer();
            });
        }
    });
    return true;
}

void stop_listening_for_second_start() {
    QPointer<QLocalServer>& server = second_start_server();
    if (server.isNull()) return;
    // Closing removes the socket file now, while no other Shell can have made its own at the same path.
    server->close();
    delete server.data();
}

bool bring_running_instance_to_front() {
    QLocalSocket socket;
    socket.connectToServer(socket_path());
    // This wait and the one for writing block up to 2000 ms each.
    if (!socket.waitForConnected(wait_ms)) return false;
    socket.write(show_request);
    const bool sent = socket.waitForBytesWritten(wait_ms);
    socket.disconnectFromServer();
    // True means the request was written, not that the window has come forward.
    return sent;
}

}  // namespace shell
