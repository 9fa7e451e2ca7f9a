#pragma once
// The settings file of the message server (GBK ini):
//
//   [listen]    address (default 127.0.0.1), port (0 = any free port), certificate, private_key
//   [database]  host, port, socket, user, password, database (default qevk_oa), charset (default gbk)
//   [locks]     poll_seconds (default 5): how often locked accounts are looked for
//   [clients]   handshake_seconds (default 10): time a new connection has to complete TLS
//               login_seconds (default 10): time after TLS to send the login announcement
//               unauthenticated_per_address (default 32), unauthenticated_total (default 256): how many
//               connections without an accepted login are held at once; the oldest goes first
//
// The private key and the database password live only here.
#include <QString>

#include <optional>

namespace msgserver {

struct DatabaseSettings {
    QString host;  // empty: through the socket
    int port = 0;
    QString socket;
    QString user;
    QString password;
    QString database;
    QString charset;
};

struct ServerSettings {
    QString listen_address;
    int listen_port = 0;
    QString certificate_path;
    QString private_key_path;
    DatabaseSettings database;
    int lock_poll_seconds = 5;
    int handshake_seconds = 10;
    int login_seconds = 10;
    int unauthenticated_per_address = 32;
    int unauthenticated_total = 256;
};

// The settings, or nothing with `error` saying which value is missing or wrong.
std::optional<ServerSettings> read_server_settings(const QString& path, QString& error);

}  // namespace msgserver
