/*
 * Reduces an RSA public key, taken from a certificate or from PEM text, to its exponent and
 * modulus as normalised hex, so that keys can be compared as plain text. Both sources are parsed
 * by OpenSSL and meet in rsa_key_parameters. Any failure on the way gives nullopt, which
 * matches_pinned_key treats as no match.
 */
#include "platform/net/public_key_pin.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

namespace platform {
namespace {

// This deleter and the three after it let unique_ptr release OpenSSL objects on every early
// return.
struct X509Free {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct BignumFree {
    void operator()(BIGNUM* number) const { BN_free(number); }
};

// One RSA parameter of the key as normalised hex, or an empty text when it cannot be read.
QString rsa_parameter_hex(const EVP_PKEY* key, const char* name) {
    // Must start as null: OpenSSL then allocates the number, and the caller has to free it.
    BIGNUM* raw = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &raw) != 1) return QString();
    const std::unique_ptr<BIGNUM, BignumFree> number(raw);
    char* hex = BN_bn2hex(number.get());
    if (hex == nullptr) return QString();
    // BN_bn2hex writes whole bytes, so 65537 comes out as 010001 and is normalised to 10001.
    const QString text = normalised_hex(QString::fromLatin1(hex));
    OPENSSL_free(hex);
    return text;
}

std::optional<RsaPublicKey> rsa_key_parameters(const EVP_PKEY* key) {
    if (key == nullptr || EVP_PKEY_is_a(key, "RSA") != 1) return std::nullopt;
    RsaPublicKey result{rsa_parameter_hex(key, OSSL_PKEY_PARAM_RSA_E), rsa_parameter_hex(key, OSSL_PKEY_PARAM_RSA_N)};
    // normalised_hex never returns an empty text, so an empty part here means that reading it
    // failed.
    if (result.exponent_hex.isEmpty() || result.modulus_hex.isEmpty()) return std::nullopt;
    return result;
}

}  // namespace

QString normalised_hex(const QString& hex) {
    QString text = hex.trimmed().toUpper();
    qsizetype zeros = 0;
    while (zeros < text.size() && text[zeros] == QLatin1Char('0')) ++zeros;
    // Leading zeros go, so "00010001" and "10001" compare equal; a text of zeros alone ends as
    // "0".
    text.remove(0, zeros);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

std::optional<RsaPublicKey> rsa_public_key(const QSslCertificate& certificate) {
    const QByteArray der = certificate.toDer();
    if (der.isEmpty()) return std::nullopt;
    // d2i_X509 advances the pointer it is given, hence a separate cursor.
    const unsigned char* cursor = reinterpret_cast<const unsigned char*>(der.constData());
    const std::unique_ptr<X509, X509Free> parsed(d2i_X509(nullptr, &cursor, long(der.size())));
    if (!parsed) return std::nullopt;
    // The key is borrowed from the certificate, so its numbers are turned into text while parsed
    // still owns it.
    return rsa_key_parameters(X509_get0_pubkey(parsed.get()));
}

std::optional<RsaPublicKey> rsa_public_key_from_pem(const QByteArray& pem, int minimum_bits) {
    // The BIO reads the bytes of pem in place without copying them.
    const std::unique_ptr<BIO, BioFree> input(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    if (!input) return std::nullopt;
    const std::unique_ptr<EVP_PKEY, KeyFree> key(PEM_read_bio_PUBKEY(input.get(), nullptr, nullptr, nullptr));
    // A failed read leaves its reasons queued, where the next TLS call on this thread would find them.
    if (!key) ERR_clear_error();
    if (!key || EVP_PKEY_get_bits(key.get()) < minimum_bits) return std::nullopt;
    return rsa_key_parameters(key.get());
}

bool matches_pinned_key(const QSslCertificate& certificate, const RsaPublicKey& pinned) {
    const std::optional<RsaPublicKey> presented = rsa_public_key(certificate);
    // The pinned side is normalised here too, so a caller may pass lower-case hex or leading
    // zeros.
    return presented && presented->exponent_hex == normalised_hex(pinned.exponent_hex) &&
           presented->modulus_hex == normalised_hex(pinned.modulus_hex);
}

}  // namespace platform
