/*
 * Reads the database settings from one ini section and refuses unusable ones with a reason.
 * read_connection_settings first tests that the file can be read, then collects the plain keys,
 * checks port, address and user, and finally calls read_database_tls, which reads its own keys
 * from the same path and also works alone. The first check that fails writes problem and returns
 * nullopt, so one reason is reported at a time.
 */
#include "connection_settings.h"

#include "platform/files/files.h"
#include "platform/files/ini_file.h"
#include "platform/text/gbk.h"

#include <QDir>
#include <QFile>

namespace {

const QString section = QStringLiteral("database");

// A default goes through the same trimming and GBK conversion as a value from the file.
QByteArray setting(const QString& path, const char* key, const QString& default_value = QString()) {
    return platform::to_gbk(platform::read_ini_value(path, section, QLatin1String(key), default_value).trimmed());
}

}  // namespace

std::optional<DatabaseTls> read_database_tls(const QString& path, QString& problem) {
    const QString required = platform::read_ini_value(path, section, QStringLiteral("tls")).trimmed();
    const QString ca_file = platform::read_ini_value(path, section, QStringLiteral("tls_ca")).trimmed();
    // An empty value counts as 0. A word such as "true" is refused, because taking it for 0 would
    // quietly give an unencrypted connection.
    if (!required.isEmpty() && required != QLatin1String("0") && required != QLatin1String("1")) {
        problem = QStringLiteral("tls \"%1\" in %2 is neither 0 nor 1").arg(required, path);
        return std::nullopt;
    }
    DatabaseTls tls;
    tls.required = required == QLatin1String("1");
    if (ca_file.isEmpty()) return tls;
    // A certificate without tls=1 would go unused, so the contradiction is reported instead of
    // ignored.
    if (!tls.required) {
        problem = QStringLiteral("tls_ca in %1 is set but tls is not 1").arg(path);
        return std::nullopt;
    }
    if (!QDir::isAbsolutePath(ca_file)) {
        problem = QStringLiteral("tls_ca \"%1\" in %2 is not an absolute path").arg(ca_file, path);
        return std::nullopt;
    }
    // Encoded the way the platform encodes file names, not as GBK like the other texts.
    tls.ca_file = QFile::encodeName(ca_file);
    return tls;
}

std::optional<ConnectionSettings> read_connection_settings(const QString& path, QString& problem) {
    switch (platform::file_access(path)) {
    case platform::FileAccess::missing:
        problem = QStringLiteral("no settings file %1").arg(path);
        return std::nullopt;
    case platform::FileAccess::unreadable:
        problem = QStringLiteral("无法读取 %1：权限不足，请联系管理员").arg(platform::resolve_path(path));
        return std::nullopt;
    case platform::FileAccess::readable:
        break;
    }
    ConnectionSettings settings;
    settings.host = setting(path, "host");
    settings.socket = setting(path, "socket");
    settings.user = setting(path, "user");
    // The password is taken as written: blanks may belong to it.
    settings.password = platform::to_gbk(platform::read_ini_value(path, section, QStringLiteral("password")));
    settings.charset = setting(path, "charset", QStringLiteral("gbk"));
    // A charset that is empty after trimming, such as one made of blanks, becomes gbk too.
    if (settings.charset.isEmpty()) settings.charset = "gbk";

    const QByteArray port = setting(path, "port");
    // Without a port the struct's 3306 stays. "70000" fails the range test and "33x6" the number
    // test.
    if (!port.isEmpty()) {
        bool number = false;
        settings.port = port.toInt(&number);
        if (!number || settings.port < 1 || settings.port > 65535) {
            problem = QStringLiteral("port \"%1\" in %2 is not a port number").arg(QString::fromLatin1(port), path);
            return std::nullopt;
        }
    }
    if (settings.host.isEmpty() && settings.socket.isEmpty()) {
        problem = QStringLiteral("%1 names neither a host nor a socket").arg(path);
        return std::nullopt;
    }
    if (settings.user.isEmpty()) {
        problem = QStringLiteral("%1 names no user").arg(path);
        return std::nullopt;
    }
    const std::optional<DatabaseTls> tls = read_database_tls(path, problem);
    // The reason is already in problem, written by read_database_tls.
    if (!tls) return std::nullopt;
    settings.tls = *tls;
    return settings;
}
