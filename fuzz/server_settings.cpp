// The message server's settings file: any content gives either settings within the documented ranges or
// an error saying why not, and the database password (which lives only in this file) changes neither
// the verdict, nor the error, nor any other setting.
#include <QDir>
#include <QTemporaryDir>

#include "fuzz_input.h"
#include "platform/files/files.h"
#include "platform/files/ini_file.h"
#include "server_settings.h"

namespace {

// Compares the text with its trimmed copy, so an empty text passes and blanks inside are allowed;
// only whitespace at either end fails.
bool trimmed(const QString& text) { return text.trimmed() == text; }

// Both bounds are inclusive: a port of 65535 passes, 65536 does not.
bool within(int value, int minimum, int maximum) { return value >= minimum && value <= maximum; }

// Holds for accepted settings only, so the caller runs it after the reader has returned a value.
// The first broken rule aborts the process, and the message quotes the failing condition.
void check_settings(const msgserver::ServerSettings& settings) {
    const msgserver::DatabaseSettings& database = settings.database;
    FUZZ_REQUIRE(within(settings.listen_port, 0, 65535) && within(database.port, 0, 65535));
    FUZZ_REQUIRE(within(settings.poll_milliseconds, 50, 60000));
    FUZZ_REQUIRE(within(settings.dead_seconds, 1, 24 * 3600) && within(settings.lock_poll_seconds, 1, 24 * 3600));
    FUZZ_REQUIRE(within(settings.database_timeout_seconds, 1, 255) && within(settings.answer_seconds, 1, 3600));
    // 24 * 366 is 8784 hours, a leap year's length.
    FUZZ_REQUIRE(within(settings.token_lifetime_hours, 1, 24 * 366));
    // These two limits may be 0, unlike the unauthenticated ones below, which start at 1.
    FUZZ_REQUIRE(within(settings.free_per_account, 0, 1000000) && within(settings.free_per_address, 0, 1000000));
    FUZZ_REQUIRE(within(settings.max_delay_seconds, 1, 24 * 3600));
    FUZZ_REQUIRE(within(settings.handshake_seconds, 1, 3600) && within(settings.login_seconds, 1, 3600));
    FUZZ_REQUIRE(within(settings.unauthenticated_per_address, 1, 1000000));
    FUZZ_REQUIRE(within(settings.unauthenticated_total, 1, 1000000));
    FUZZ_REQUIRE(!settings.certificate_path.isEmpty() && !settings.private_key_path.isEmpty());
    // Either host or socket may be empty, but not both, since one of them has to say where the
    // database is.
    FUZZ_REQUIRE(!database.user.isEmpty() && (!database.host.isEmpty() || !database.socket.isEmpty()));
    // QString::size counts UTF-16 units, not bytes: 64 Chinese characters pass although they take
    // 192 bytes in UTF-8.
    FUZZ_REQUIRE(settings.server_id.size() <= 64);
    // The password is left out of this list because blanks at its ends are part of it.
    for (const QString* text :
         {&settings.server_id, &settings.listen_address, &settings.certificate_path, &settings.private_key_path,
          &database.host, &database.socket, &database.user, &database.database, &database.charset})
        FUZZ_REQUIRE(trimmed(*text));
    // A CA file implies that TLS is required, but not the reverse: required TLS with no CA file
    // passes. A relative path is refused.
    if (!database.tls.ca_file.isEmpty())
        FUZZ_REQUIRE(database.tls.required && QDir::isAbsolutePath(QFile::decodeName(database.tls.ca_file)));
}

// Every setting but the password.
bool same_but_password(const msgserver::ServerSettings& a, const msgserver::ServerSettings& b) {
    // The comparison goes field by field, so a setting added to either struct has to be added here
    // too, or a password that alters it goes unnoticed.
    const msgserver::DatabaseSettings& x = a.database;
    const msgserver::DatabaseSettings& y = b.database;
    return a.server_id == b.server_id && a.poll_milliseconds == b.poll_milliseconds &&
           a.dead_seconds == b.dead_seconds && a.database_timeout_seconds == b.database_timeout_seconds &&
           a.answer_seconds == b.answer_seconds && a.token_lifetime_hours == b.token_lifetime_hours &&
           a.token_sliding == b.token_sliding && a.free_per_account == b.free_per_account &&
           a.free_per_address == b.free_per_address && a.max_delay_seconds == b.max_delay_seconds &&
           a.listen_address == b.listen_address && a.listen_port == b.listen_port &&
           a.certificate_path == b.certificate_path && a.private_key_path == b.private_key_path &&
           a.lock_poll_seconds == b.lock_poll_seconds && a.handshake_seconds == b.handshake_seconds &&
           a.login_seconds == b.login_seconds && a.unauthenticated_per_address == b.unauthenticated_per_address &&
           a.unauthenticated_total == b.unauthenticated_total && x.host == y.host && x.port == y.port &&
           x.socket == y.socket && x.user == y.user && x.database == y.database && x.charset == y.charset &&
           x.tls.required == y.tls.required && x.tls.ca_file == y.tls.ca_file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so the directory is created once and every input run by this process reuses the same
    // file path.
    static QTemporaryDir directory;
    FUZZ_REQUIRE(directory.isValid());
    const QString path = directory.filePath(QStringLiteral("orvanta-msgserver.ini"));

    // The whole input is the file.
    FUZZ_REQUIRE(platform::write_file(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))));
    QString error;
    const std::optional<msgserver::ServerSettings> settings = msgserver::read_server_settings(path, error);
    // Exactly one of the two comes back: settings with an empty error, or no settings with a
    // reason.
    FUZZ_REQUIRE(settings.has_value() == error.isEmpty());
    if (settings) {
        check_settings(*settings);
        FUZZ_REQUIRE(settings->database.password ==
                     platform::read_ini_value(path, QStringLiteral("database"), QStringLiteral("password")));
    }

    // Another password, blanks at its ends (they belong to it), in place of the file's.
    const QString password = QStringLiteral(" 另一个 password ");
    // Done for refused files as well, so the comparison below covers both verdicts.
    FUZZ_REQUIRE(platform::write_ini_value(path, QStringLiteral("database"), QStringLiteral("password"), password));
    QString changed_error;
    const std::optional<msgserver::ServerSettings> changed = msgserver::read_server_settings(path, changed_error);
    // An error text that quoted the password would differ here. Both reads use the same path, so
    // naming the path in the error does no harm.
    FUZZ_REQUIRE(changed_error == error);
    FUZZ_REQUIRE(changed.has_value() == settings.has_value());
    // The verdicts were just found equal, so settings holds a value here too and can be
    // dereferenced.
    if (changed) {
        FUZZ_REQUIRE(changed->database.password == password);
        FUZZ_REQUIRE(same_but_password(*changed, *settings));
    }
    return 0;
}
