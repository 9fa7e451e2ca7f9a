// 连接数据库.dll: opens the program's database connection from the settings file.
#include <orvanta_sdk.h>

#include <QtGlobal>

#include "common/plugin_version.h"
#include "connection_settings.h"
#include "platform/text/gbk.h"

ORVANTA_PLUGIN_VERSION("2.0.00.06.1127")

// A connection handle of the MySQL facility (reconnecting when the server drops it, over TLS when the
// settings ask for it), or 0.
ORVANTA_PLUGIN_EXPORT int32_t _接口程序_连接数据库(const char* settings_path, const char* database) {
    QString problem;
    const std::optional<ConnectionSettings> settings =
        read_connection_settings(platform::from_gbk(settings_path), problem);
    if (!settings) {
        qWarning("连接数据库: %s", qUtf8Printable(problem));
        return 0;
    }
    const orv_mysql_tls tls = settings->tls.options();
    const int32_t connection = orv_mysql_connect_tls(
        settings->host.constData(), settings->port, settings->socket.constData(), settings->user.constData(),
        settings->password.constData(), database != nullptr ? database : "", settings->charset.constData(),
        ORV_MYSQL_RECONNECT, &tls);
    if (connection <= 0) {
        qWarning("连接数据库: %s", orv_mysql_connect_error());
        return 0;
    }
    return connection;
}
