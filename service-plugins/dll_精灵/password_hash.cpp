/*
 * Hashes and checks passwords with libsodium and keeps the hash strings in password_hashes. The
 * two halves are independent: hash_password() and password_matches() never touch the database,
 * while the stored-hash functions only move finished strings. Callers combine them, reading a hash
 * before matching or hashing before storing.
 */
#include "password_hash.h"

#include <sodium.h>

#include "sql_access.h"

namespace {

bool sodium_ready() {
    // sodium_init() returns 0 the first time, 1 when already initialised and -1 on failure. The
    // static keeps the first outcome, so a failure is not retried.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The password's UTF-8 bytes, wiped when the object dies.
class PasswordBytes {
public:
    explicit PasswordBytes(const QString& password) : bytes_(password.toUtf8()) {}
    ~PasswordBytes() { sodium_memzero(bytes_.data(), std::size_t(bytes_.size())); }
    // Copies would share the QByteArray buffer; the non-const data() in the destructor would then
    // detach and wipe a fresh duplicate instead of the password.
    PasswordBytes(const PasswordBytes&) = delete;
    PasswordBytes& operator=(const PasswordBytes&) = delete;
    const char* data() const { return bytes_.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(bytes_.size()); }

private:
    QByteArray bytes_;
};

}  // namespace

std::optional<QByteArray> hash_password(const QString& password) {
    if (!sodium_ready()) return std::nullopt;
    const PasswordBytes bytes(password);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, bytes.data(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    // The buffer is zero-terminated, so this copies just the string. It contains the salt and the
    // limits, which is why verifying needs nothing but the hash and the password.
    return QByteArray(hash);
}

bool password_matches(const QByteArray& hash, const QString& password) {
    // False also covers a libsodium that could not start, so it does not prove that the password
    // was wrong.
    if (!sodium_ready()) return false;
    const PasswordBytes bytes(password);
    return crypto_pwhash_str_verify(hash.constData(), bytes.data(), bytes.size()) == 0;
}

std::optional<QByteArray> stored_password_hash(int32_t connection, const QString& account) {
    const std::optional<QString> literal = sql_literal(connection, account);
    if (!literal) return std::nullopt;
    const std::optional<QString> hash =
        first_text(connection, QStringLiteral("select hash from password_hashes where account=") + *literal,
                   QStringLiteral("hash"));
    if (!hash) return std::nullopt;
    // The hash string is plain ASCII, so the Latin-1 conversions here and in store_password_hash()
    // lose nothing.
    return hash->toLatin1();
}

bool store_password_hash(int32_t connection, const QString& account, const QByteArray& hash) {
    const std::optional<QString> account_literal = sql_literal(connection, account);
    const std::optional<QString> hash_literal = sql_literal(connection, QString::fromLatin1(hash));
    if (!account_literal || !hash_literal) return false;
    // This is an update only: an account without a row in password_hashes does not get one.
    return run_statement(connection, QStringLiteral("update password_hashes set hash=") + *hash_literal +
                                         QStringLiteral(", changed=now() where account=") + *account_literal);
}
