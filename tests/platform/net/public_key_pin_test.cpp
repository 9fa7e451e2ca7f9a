/*
 * Checks how an RSA public key is read from a certificate or a PEM block and compared with the key
 * built into the program. Keys are pairs of hex strings, and matching ignores case and leading
 * zeros but no other difference. Certificates come from files named at build time, while the
 * undersized key is generated during the run.
 */
#include "platform/net/public_key_pin.h"

#include <gtest/gtest.h>
#include <server_public_key.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <QFile>
#include <QSslKey>

namespace {

// A failed open is recorded without stopping, since a fatal assertion cannot be used in a function
// that returns a value. The caller then gets a null certificate.
QSslCertificate certificate_from(const char* path) {
    QFile file(QString::fromUtf8(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QSslCertificate(file.readAll(), QSsl::Pem);
}

const platform::RsaPublicKey build_key{server_public_key::exponent_hex, server_public_key::modulus_hex};

// Surrounding spaces go as well, and a value with no digits left becomes "0", so "000" and ""
// compare equal.
TEST(PublicKeyPin, HexIsComparedInUpperCaseWithoutLeadingZeros) {
    const struct {
        const char* hex;
        const char* normalised;
    } cases[] = {{"10001", "10001"}, {"010001", "10001"}, {"00ab", "AB"}, {" ff ", "FF"}, {"000", "0"}, {"", "0"}};
    for (const auto& c : cases) EXPECT_EQ(platform::normalised_hex(c.hex), c.normalised) << c.hex;
}

TEST(PublicKeyPin, ReadsTheServersKeyFromItsCertificate) {
    const std::optional<platform::RsaPublicKey> key =
        platform::rsa_public_key(certificate_from(ORVANTA_SERVER_CERTIFICATE));
    ASSERT_TRUE(key.has_value());
    // Compared as plain strings, so the reader must deliver the very form the build's key has,
    // without normalising first.
    EXPECT_EQ(key->exponent_hex, build_key.exponent_hex);
    EXPECT_EQ(key->modulus_hex, build_key.modulus_hex);
    EXPECT_EQ(key->modulus_hex.size(), 512);  // 2048 bits
    EXPECT_FALSE(platform::rsa_public_key(QSslCertificate()).has_value());
}

TEST(PublicKeyPin, OnlyTheExactKeyMatches) {
    const QSslCertificate server = certificate_from(ORVANTA_SERVER_CERTIFICATE);
    const QSslCertificate other = certificate_from(ORVANTA_OTHER_CERTIFICATE);
    EXPECT_TRUE(platform::matches_pinned_key(server, build_key));
    EXPECT_TRUE(platform::matches_pinned_key(server, {"010001", "00" + build_key.modulus_hex.toLower()}));
    EXPECT_FALSE(platform::matches_pinned_key(other, build_key));
    // The modulus is right here and the exponent alone differs, so both parts have to be compared.
    EXPECT_FALSE(platform::matches_pinned_key(server, {"3", build_key.modulus_hex}));
    QString changed_modulus = build_key.modulus_hex;
    // Picks a digit that surely differs from the present one: an A becomes B, anything else
    // becomes A. One changed digit of 512 must be enough to fail.
    changed_modulus[100] = changed_modulus[100] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_FALSE(platform::matches_pinned_key(server, {build_key.exponent_hex, changed_modulus}));
}

// A fresh RSA key of that size as a PEM public key block.
QByteArray rsa_pem_of_bits(unsigned bits) {
    EVP_PKEY* key = EVP_RSA_gen(bits);
    BIO* out = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(out, key);
    char* data = nullptr;
    // The pointer leads into the BIO's own memory, so the bytes are copied into the array before
    // the BIO is freed.
    const long size = BIO_get_mem_data(out, &data);
    QByteArray pem(data, int(size));
    BIO_free(out);
    EVP_PKEY_free(key);
    return pem;
}

// The server's 2048-bit key is accepted and a 1024-bit one refused. The certificate is refused
// although it is PEM and contains an acceptable key, because a public key block is expected.
TEST(PublicKeyPin, ReadsAKeyFromPemOnlyWhenItIsRsaOfTheLeastSize) {
    const QSslCertificate server = certificate_from(ORVANTA_SERVER_CERTIFICATE);
    const std::optional<platform::RsaPublicKey> key = platform::rsa_public_key_from_pem(server.publicKey().toPem());
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->exponent_hex, build_key.exponent_hex);
    EXPECT_EQ(key->modulus_hex, build_key.modulus_hex);

    const struct {
        const char* name;
        QByteArray pem;
    } refused[] = {
        {"a 1024-bit key", rsa_pem_of_bits(1024)},
        {"a certificate", server.toPem()},
        {"no PEM at all", QByteArrayLiteral("010001:ABCDEF")},
        {"nothing", QByteArray()},
    };
    for (const auto& c : refused) EXPECT_FALSE(platform::rsa_public_key_from_pem(c.pem).has_value()) << c.name;
}

}  // namespace
