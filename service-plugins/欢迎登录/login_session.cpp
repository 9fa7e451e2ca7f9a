/*
 * Opens a session by storing the digest of a fresh random token and returning the token itself.
 * token_digest hashes the hex text, not the raw bytes behind it, so a later comparison must hash
 * the same 64 characters.
 */
#include "login_session.h"

#include <orvanta_sdk.h>

#include <sodium.h>

#include "client_address.h"
#include "sql_literal.h"

namespace {

QByteArray hex(const unsigned char* bytes, size_t size) {
    // sodium_bin2hex also writes a terminating NUL: 32 bytes need 65 characters, and chop then
    // leaves 64.
    QByteArray text(int(2 * size + 1), '\0');
    sodium_bin2hex(text.data(), size_t(text.size()), bytes, size);
    text.chop(1);
    return text;
}

QByteArray random_token() {
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    QByteArray token = hex(bytes, sizeof bytes);
    sodium_memzero(bytes, sizeof bytes);
    return token;
}

}  // namespace

QByteArray token_digest(const QByteArray& token) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(token.constData()), quint64(token.size()));
    return hex(digest, sizeof digest);
}

std::optional<QByteArray> open_login_session(int32_t connection, const QByteArray& account) {
    // libsodium must be initialised before random_token draws from it.
    if (sodium_init() < 0) return std::nullopt;
    const std::optional<QByteArray> account_literal = sql_literal(connection, account);
    const std::optional<QByteArray> address_literal = sql_literal(connection, client_address().toLatin1());
    if (!account_literal || !address_literal) return std::nullopt;
    const QByteArray token = random_token();
    // The digest consists of hex digits only, so plain quotes are enough; the account and address
    // arrive as finished literals.
    const QByteArray statement = "insert into login_sessions (account, token_hash, address, created, last_seen) values (" +
                                 *account_literal + ", '" + token_digest(token) + "', " + *address_literal + ", now(), now())";
    if (orv_mysql_execute(connection, statement.constData()) != 1) return std::nullopt;
    return token;
}
