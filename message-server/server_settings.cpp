/*
 * Turns the ini file into a complete ServerSettings or one error message. Texts go straight into
 * the result, while numbers are held as optionals until a single chain of checks has passed, and
 * only then are they copied over. The TLS settings of the database and the length of the server id
 * are checked after that chain. A failure at any stage returns nothing, so a caller does not get a
 * half-filled result.
 */
#include "server_settings.h"

#include "platform/files/ini_file.h"

#include <QFileInfo>

namespace msgserver {
namespace {

// A whole number within [minimum, maximum], or nothing.
std::optional<int> read_number(const QString& path, const QString& section, const QString& key,
                               const QString& default_value, int minimum, int maximum) {
    // toInt clears the flag for empty text, trailing letters and values too large for an int, so
    // "5s" is refused and not read as 5. The default is passed as text and goes through the same
    // range check.
    bool ok = false;
    const int value = platform::read_ini_value(path, section, key, default_value).trimmed().toInt(&ok);
    if (!ok || value < minimum || value > maximum) return std::nullopt;
    return value;
}

}  // namespace

std::optional<ServerSettings> read_server_settings(const QString& path, QString& error) {
    // The check after the chain takes a non-empty error as failure, so a message left over from
    // the caller would make a good file fail.
    error.clear();
    // A directory of that name is refused too. Testing this first makes the message name the path
    // and not the first key that could not be read.
    if (!QFileInfo(path).isFile()) {
        error = QStringLiteral("no settings file %1").arg(path);
        return std::nullopt;
    }
    // Trimming here means that a value of nothing but blanks counts as missing in the isEmpty
    // checks below.
    const auto text = [&path](const char* section, const char* key, const char* default_value = "") {
        return platform::read_ini_value(path, QLatin1String(section), QLatin1String(key), QLatin1String(default_value))
            .trimmed();
    };
    // On success the numbers read below overwrite the member defaults of the struct, so a changed
    // default has to be changed in the text passed here as well; changing the header alone has no
    // effect on a file that omits the key.
    ServerSettings settings;
    // The default is the loopback address, so clients on other machines need an address set in the
    // file.
    settings.listen_address = text("listen", "address", "127.0.0.1");
    settings.certificate_path = text("listen", "certificate");
    settings.private_key_path = text("listen", "private_key");
    settings.database.host = text("database", "host");
    settings.database.socket = text("database", "socket");
    settings.database.user = text("database", "user");
    // The password is taken as written: blanks may belong to it.
    settings.database.password = platform::read_ini_value(path, QStringLiteral("database"), QStringLiteral("password"));
    settings.database.database = text("database", "database", "qevk_oa");
    settings.database.charset = text("database", "charset", "gbk");

    const std::optional<int> listen_port =
        read_number(path, QStringLiteral("listen"), QStringLiteral("port"), QStringLiteral("0"), 0, 65535);
    const std::optional<int> database_port =
        read_number(path, QStringLiteral("database"), QStringLiteral("port"), QStringLiteral("0"), 0, 65535);
    const std::optional<int> poll_seconds =
        read_number(path, QStringLiteral("locks"), QStringLiteral("poll_seconds"), QStringLiteral("5"), 1, 24 * 3600);
    // The minimum is fixed at 1 for this section: a zero time or a zero connection limit is an
    // error, not a way to switch the limit off.
    const auto clients_number = [&path](const char* key, const char* default_value, int maximum) {
        return read_number(path, QStringLiteral("clients"), QLatin1String(key), QLatin1String(default_value), 1,
                           maximum);
    };
    const auto number = [&path](const char* section, const char* key, const char* default_value, int minimum,
                                int maximum) {
        return read_number(path, QLatin1String(section), QLatin1String(key), QLatin1String(default_value), minimum,
                           maximum);
    };
    const std::optional<int> poll_milliseconds = number("server", "poll_milliseconds", "1000", 50, 60000);
    const std::optional<int> dead_seconds = number("server", "dead_seconds", "30", 1, 24 * 3600);
    const std::optional<int> database_timeout = number("database", "timeout_seconds", "5", 1, 255);
    const std::optional<int> answer_seconds = number("database", "answer_seconds", "5", 1, 3600);
    // The upper bound is 8784 hours, the length of a leap year.
    const std::optional<int> lifetime_hours = number("tokens", "lifetime_hours", "12", 1, 24 * 366);
    // Read as a number from 0 to 1, so that "2" or "yes" is reported and not quietly taken as off.
    const std::optional<int> sliding = number("tokens", "sliding", "1", 0, 1);
    // Zero is allowed for both free counts, unlike the longest delay, which must be at least one
    // second.
    const std::optional<int> free_per_account = number("logins", "free_per_account", "3", 0, 1000000);
    const std::optional<int> free_per_address = number("logins", "free_per_address", "30", 0, 1000000);
    const std::optional<int> max_delay = number("logins", "max_delay_seconds", "30", 1, 24 * 3600);
    const std::optional<int> handshake_seconds = clients_number("handshake_seconds", "10", 3600);
    const std::optional<int> login_seconds = clients_number("login_seconds", "10", 3600);
    const std::optional<int> per_address = clients_number("unauthenticated_per_address", "32", 1000000);
    const std::optional<int> total = clients_number("unauthenticated_total", "256", 1000000);
    // These tests ask whether a number is present, not whether it is zero, so port 0 passes. Only
    // the first failure is reported: with a bad port and no certificate, the message names the
    // port. A new number needs its own branch here, or the copying below would dereference an
    // empty optional. For the certificate and key only the presence of a path is checked, and for
    // the database either a host or a socket is enough.
    if (!listen_port)
        error = QStringLiteral("[listen] port is not a port number");
    else if (!database_port)
        error = QStringLiteral("[database] port is not a port number");
    else if (!poll_seconds)
        error = QStringLiteral("[locks] poll_seconds is not a number of seconds from 1 on");
    else if (!poll_milliseconds)
        error = QStringLiteral("[server] poll_milliseconds is not a number from 50 to 60000");
    else if (!dead_seconds)
        error = QStringLiteral("[server] dead_seconds is not a number of seconds from 1 on");
    else if (!database_timeout)
        error = QStringLiteral("[database] timeout_seconds is not a number from 1 to 255");
    else if (!answer_seconds)
        error = QStringLiteral("[database] answer_seconds is not a number of seconds from 1 on");
    else if (!lifetime_hours)
        error = QStringLiteral("[tokens] lifetime_hours is not a number of hours from 1 on");
    else if (!sliding)
        error = QStringLiteral("[tokens] sliding is neither 0 nor 1");
    else if (!free_per_account)
        error = QStringLiteral("[logins] free_per_account is not a number from 0 on");
    else if (!free_per_address)
        error = QStringLiteral("[logins] free_per_address is not a number from 0 on");
    else if (!max_delay)
        error = QStringLiteral("[logins] max_delay_seconds is not a number of seconds from 1 on");
    else if (!handshake_seconds)
        error = QStringLiteral("[clients] handshake_seconds is not a number of seconds from 1 on");
    else if (!login_seconds)
        error = QStringLiteral("[clients] login_seconds is not a number of seconds from 1 on");
    else if (!per_address)
        error = QStringLiteral("[clients] unauthenticated_per_address is not a number from 1 on");
    else if (!total)
        error = QStringLiteral("[clients] unauthenticated_total is not a number from 1 on");
    else if (settings.certificate_path.isEmpty())
        error = QStringLiteral("[listen] certificate is missing");
    else if (settings.private_key_path.isEmpty())
        error = QStringLiteral("[listen] private_key is missing");
    else if (settings.database.user.isEmpty())
        error = QStringLiteral("[database] user is missing");
    else if (settings.database.host.isEmpty() && settings.database.socket.isEmpty())
        error = QStringLiteral("[database] needs a host or a socket");
    // Past this point the optionals read above all hold a value within range, which is what makes
    // dereferencing them below valid.
    if (!error.isEmpty()) return std::nullopt;
    // No message is added here on failure, so the reason the caller sees is whatever
    // read_database_tls put into the error.
    const std::optional<DatabaseTls> database_tls = read_database_tls(path, error);
    if (!database_tls) return std::nullopt;
    settings.database.tls = *database_tls;
    settings.listen_port = *listen_port;
    settings.server_id = text("server", "id");
    // The length is taken after trimming and counts UTF-16 units, so a character outside the basic
    // plane counts as two. An id of 64 passes and 65 is refused; an empty one passes as well and
    // stays empty in the result.
    if (settings.server_id.size() > 64) {
        error = QStringLiteral("[server] id is longer than 64 characters");
        return std::nullopt;
    }
    settings.poll_milliseconds = *poll_milliseconds;
    settings.dead_seconds = *dead_seconds;
    settings.database_timeout_seconds = *database_timeout;
    settings.answer_seconds = *answer_seconds;
    settings.token_lifetime_hours = *lifetime_hours;
    // The range check left only 0 and 1, so this comparison loses nothing.
    settings.token_sliding = *sliding == 1;
    settings.free_per_account = *free_per_account;
    settings.free_per_address = *free_per_address;
    settings.max_delay_seconds = *max_delay;
    settings.database.port = *database_port;
    settings.lock_poll_seconds = *poll_seconds;
    settings.handshake_seconds = *handshake_seconds;
    settings.login_seconds = *login_seconds;
    settings.unauthenticated_per_address = *per_address;
    settings.unauthenticated_total = *total;
    return settings;
}

}  // namespace msgserver
