#pragma once
// The settings file of the message server (GBK ini):
//
//   [listen]    address (default 127.0.0.1), port (0 = any free port), certificate, private_key
//   [database]  host, port, socket, user, password, database (default qevk_oa), charset (default gbk)
//   [locks]     poll_seconds (default 5): how often locked accounts are looked for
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
};

// The settings, or nothing with `error` saying which value is missing or wrong.
std::optional<ServerSettings> read_server_settings(const QString& path, QString& error);

}  // namespace msgserver
