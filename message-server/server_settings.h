#pragma once
// The settings file of the message server (GBK ini):
//
//   [listen]    address (default 127.0.0.1), port (0 = any free port), certificate, private_key
//   [database]  host, port, socket, user, password, database (default qevk_oa), charset (default gbk)
//               tls (default 0), tls_ca: TLS to the database, as in the connect plug-in's sys_set.edb
//               timeout_seconds (default 5): connecting, and each read or write, give up after this
//               answer_seconds (default 5): a login whose check the database has not answered in this
//               time is closed without a verdict (the client sees a lost connection, not a refusal)
//   [server]    id (default <host name>:<port listened on>): this server's name in the database; keep
//               it the same across restarts, so that a restart after a crash closes its own left rows
//               poll_milliseconds (default 1000): heartbeat, and logins on the other servers looked for
//               dead_seconds (default 30): a server without a heartbeat this long is taken as gone
//   [locks]     poll_seconds (default 5): how often locked accounts are looked for
//   [tokens]    lifetime_hours (default 12): a session token older than this is refused and deleted
//               sliding (default 1): 1 counts the lifetime from the token's last use (a held
//               connection keeps using it), 0 from its creation
//   [logins]    free_per_account (default 3), free_per_address (default 30), max_delay_seconds
//               (default 30): past so many attempts for one account (counted until one is accepted)
//               or refused logins from one address, the next checks wait, longer each time
//   [clients]   handshake_seconds (default 10): time a new connection has to complete TLS
//               login_seconds (default 10): time after TLS to send the login announcement
//               unauthenticated_per_address (default 32), unauthenticated_total (default 256): how many
//               connections without an accepted login are held at once; the oldest goes first
//
// The private key and the database password live only here.
#include <QString>

#include <optional>

#include "connection_settings.h"

namespace msgserver {

struct DatabaseSettings {
    QString host;  // empty: through the socket
    int port = 0;
    QString socket;
    QString user;
    QString password;
    QString database;
    QString charset;
    DatabaseTls tls;
};

struct ServerSettings {
    QString server_id;  // empty: named after the host and the port it listens on
    int poll_milliseconds = 1000;
    int dead_seconds = 30;
    int database_timeout_seconds = 5;
    int answer_seconds = 5;
    int token_lifetime_hours = 12;
    bool token_sliding = true;
    int free_per_account = 3;
    int free_per_address = 30;
    int max_delay_seconds = 30;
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
