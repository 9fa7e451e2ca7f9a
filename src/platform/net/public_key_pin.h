#pragma once
// The RSA public key a peer must present: the channel trusts no certificate authority, only this key.
#include <QSslCertificate>
#include <QString>

#include <optional>

namespace platform {

struct RsaPublicKey {
    QString exponent_hex;  // normalised, see normalised_hex
    QString modulus_hex;
};

// Hex digits in upper case without leading zeros ("0" for zero), so "010001" and "10001" compare equal.
QString normalised_hex(const QString& hex);

// The certificate's RSA public key; nothing when the certificate is empty or its key is not RSA.
std::optional<RsaPublicKey> rsa_public_key(const QSslCertificate& certificate);

// The RSA public key of a PEM "PUBLIC KEY" block; nothing when the text holds none, or its key is not RSA
// of at least `minimum_bits`.
std::optional<RsaPublicKey> rsa_public_key_from_pem(const QByteArray& pem, int minimum_bits = 2048);

// Whether the certificate carries exactly the pinned key (compared normalised).
bool matches_pinned_key(const QSslCertificate& certificate, const RsaPublicKey& pinned);

}  // namespace platform
