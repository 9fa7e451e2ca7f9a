#pragma once
// Argon2id password hashes (libsodium). A password is hashed as its UTF-8 bytes. The database keeps
// whole hash strings ("$argon2id$v=19$m=…,t=…,p=1$salt$hash") and hands out only their parameter part
// ("setting"); a client proves a password by deriving the hash part from that setting.
#include <QByteArray>
#include <QString>

#include <optional>

namespace accounts {

// The base64 hash part (no padding, as in hash strings) of `password` under `setting`, `hash_bytes`
// long; nullopt for a setting that is not Argon2id's or when libsodium fails.
std::optional<QByteArray> derive_password_hash(const QByteArray& setting, int hash_bytes, const QString& password);

// A whole hash string for a new password, with the interactive limits; nullopt when libsodium fails.
std::optional<QByteArray> new_password_hash(const QString& password);

}  // namespace accounts
