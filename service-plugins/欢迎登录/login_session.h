#pragma once
// The session a successful login opens: a random token for the message server, stored only as its
// SHA-256 digest.
#include <QByteArray>

#include <cstdint>
#include <optional>

// The token's SHA-256 as 64 lower-case hex digits (the digest of the token's 64 hex characters).
QByteArray token_digest(const QByteArray& token);

// Creates a token (32 random bytes as 64 lower-case hex digits), stores its digest with the GBK
// account, the client's address and the time in `login_sessions`, and answers the token; nullopt when
// the row cannot be stored.
std::optional<QByteArray> open_login_session(int32_t connection, const QByteArray& account);
