#pragma once
// Where the benchmark's database server listens and who logs in, from the environment that
// bench/fleet.sh sets: ORVANTA_DB_SOCKET (empty: TCP on 127.0.0.1 at ORVANTA_DB_PORT), ORVANTA_DB_USER,
// ORVANTA_DB_PASSWORD.
#include <QByteArray>

#include <cstdint>

namespace bench {

struct ServerAddress {
    QByteArray socket;
    int port = 0;
    QByteArray user;
    QByteArray password;
    QByteArray database;
};

ServerAddress server_address_from_environment(const QByteArray& database);

// A connection of the MySQL facility in the GBK character set, as the Shell's own; 0 when it fails.
int32_t facility_connection(const ServerAddress& server);

}  // namespace bench
