#pragma once
// Login passwords as Argon2id hash strings (libsodium, interactive limits), stored in
// `password_hashes`. A password is hashed as its UTF-8 bytes.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// The hash string of a password; nullopt when libsodium cannot hash (no memory).
std::optional<QByteArray> hash_password(const QString& password);

// True when the password matches the hash string.
bool password_matches(const QByteArray& hash, const QString& password);

// The account's stored hash; nullopt when there is none or the query fails.
std::optional<QByteArray> stored_password_hash(int32_t connection, const QString& account);

// Replaces the account's stored hash. False when the statement fails.
bool store_password_hash(int32_t connection, const QString& account, const QByteArray& hash);
