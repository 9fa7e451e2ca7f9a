/*
 * Maps DatabaseSettings to the keys of one ini section and back. Writing first makes sure the file
 * exists and is restricted to its owner, then stores key after key and stops at the first failure,
 * so keys written before that keep their new values.
 */
#include "settings_file.h"

#include <QFile>

#include "platform/files/files.h"
#include "platform/files/ini_file.h"

namespace {

const QString section = QStringLiteral("database");

QString read(const QString& path, const char* key) {
    return platform::read_ini_value(path, section, QLatin1String(key));
}

// The file holds one value per line.
QString single_line(QString value) {
    // A line break inside a value would let its rest be read as a separate line; "a\r\nb" is
    // stored as "ab".
    value.remove(QLatin1Char('\r'));
    value.remove(QLatin1Char('\n'));
    return value;
}

// Creates the file when missing and restricts it to its owner before a password goes into it; later
// rewrites keep the file's permissions.
bool restrict_to_owner(const QString& path) {
    // Only a missing file is created empty; doing this to an existing one would wipe its contents.
    if (!platform::file_exists(path) && !platform::write_file(path, QByteArray())) return false;
    // A failure here is logged and the settings are still written.
    if (!QFile::setPermissions(platform::resolve_path(path), QFile::ReadOwner | QFile::WriteOwner))
        qWarning("欢迎登录: cannot restrict the permissions of %s", qUtf8Printable(path));
    return true;
}

}  // namespace

DatabaseSettings read_database_settings(const QString& path) {
    // The reads follow the field order of the struct, which decides where each value lands.
    DatabaseSettings settings{read(path, "host"),    read(path, "port"),     read(path, "socket"),
                              read(path, "user"),    read(path, "password"), read(path, "charset"),
                              read(path, "tls"),     read(path, "tls_ca")};
    // A charset of blanks only also counts as missing.
    if (settings.charset.trimmed().isEmpty()) settings.charset = QStringLiteral("gbk");
    return settings;
}

bool write_database_settings(const QString& path, const DatabaseSettings& settings) {
    if (!restrict_to_owner(path)) return false;
    const std::pair<const char*, const QString*> entries[] = {
        {"host", &settings.host}, {"port", &settings.port},         {"socket", &settings.socket},
        {"user", &settings.user}, {"password", &settings.password}, {"charset", &settings.charset},
        {"tls", &settings.tls},   {"tls_ca", &settings.tls_ca},
    };
    for (const auto& [key, value] : entries)
        if (!platform::write_ini_value(path, section, QLatin1String(key), single_line(*value))) return false;
    return true;
}
