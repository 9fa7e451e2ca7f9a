/*
 * Reads the server's address and login from the environment and opens facility connections with
 * them; an unset port variable reads as 0.
 */
#include "server_address.h"

#include <QtGlobal>

#include <orvanta_sdk.h>

namespace bench {

ServerAddress server_address_from_environment(const QByteArray& database) {
    return ServerAddress{qgetenv("ORVANTA_DB_SOCKET"), qEnvironmentVariableIntValue("ORVANTA_DB_PORT"),
                         qgetenv("ORVANTA_DB_USER"), qgetenv("ORVANTA_DB_PASSWORD"), database};
}

int32_t facility_connection(const ServerAddress& server) {
    return orv_mysql_connect(server.socket.isEmpty() ? "127.0.0.1" : "", server.port, server.socket.constData(),
                             server.user.constData(), server.password.constData(), server.database.constData(), "gbk",
                             0);
}

}  // namespace bench
