// The pinned key's PEM reader and the hex form keys are compared in. Any text gives either nothing or an
// RSA key in normalised hex whose modulus has at least the bits asked for, and leaves no error queued for
// the next TLS call; a key OpenSSL writes from fuzzed numbers reads back as those numbers.
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>

#include <QString>

#include <memory>
#include <optional>

#include "fuzz_input.h"
#include "platform/net/public_key_pin.h"

namespace {

// An OpenSSL object owned for the length of a scope, freed with its own free function.
template <typename T, auto free_function>
struct Freed {
    void operator()(T* object) const { free_function(object); }
};
template <typename T, auto free_function>
using Owned = std::unique_ptr<T, Freed<T, free_function>>;

bool upper_digit(QChar character) {
    return (character >= u'0' && character <= u'9') || (character >= u'A' && character <= u'F');
}

bool hex_digits(const QString& text) {
    for (const QChar character : text)
        if (!upper_digit(character) && !(character >= u'a' && character <= u'f')) return false;
    return !text.isEmpty();
}

bool normalised(const QString& hex) {
    for (const QChar character : hex)
        if (!upper_digit(character)) return false;
    return hex == QStringLiteral("0") || (!hex.isEmpty() && !hex.startsWith(u'0'));
}

// The bits of a normalised hex number.
int bits(const QString& hex) {
    int top = hex.at(0).toLatin1() <= '9' ? hex.at(0).toLatin1() - '0' : hex.at(0).toLatin1() - 'A' + 10;
    int count = int(hex.size() - 1) * 4;
    for (; top != 0; top >>= 1) ++count;
    return count;
}

// The PEM "PUBLIC KEY" block of the RSA key of these big-endian numbers, or nothing when OpenSSL refuses.
std::optional<QByteArray> rsa_pem(const QByteArray& modulus, const QByteArray& exponent) {
    const auto number = [](const QByteArray& bytes) {
        return Owned<BIGNUM, BN_free>(
            BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()), nullptr));
    };
    const Owned<BIGNUM, BN_free> n = number(modulus);
    const Owned<BIGNUM, BN_free> e = number(exponent);
    const Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
    if (!n || !e || !builder || OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) != 1 ||
        OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get()) != 1)
        return std::nullopt;
    const Owned<OSSL_PARAM, OSSL_PARAM_free> params(OSSL_PARAM_BLD_to_param(builder.get()));
    const Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* raw = nullptr;
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) != 1 ||
        EVP_PKEY_fromdata(context.get(), &raw, EVP_PKEY_PUBLIC_KEY, params.get()) != 1)
        return std::nullopt;
    const Owned<EVP_PKEY, EVP_PKEY_free> key(raw);
    const Owned<BIO, BIO_free> output(BIO_new(BIO_s_mem()));
    if (!output || PEM_write_bio_PUBKEY(output.get(), key.get()) != 1) return std::nullopt;
    char* text = nullptr;
    const long length = BIO_get_mem_data(output.get(), &text);
    return QByteArray(text, qsizetype(length));
}

void check_text(const QByteArray& pem, int minimum_bits) {
    const std::optional<platform::RsaPublicKey> any = platform::rsa_public_key_from_pem(pem, 0);
    FUZZ_REQUIRE(ERR_peek_error() == 0);
    // A text that holds no RSA key at all is not read again with a minimum: each read builds OpenSSL's
    // decoders anew, and most inputs hold none.
    if (!any) return;
    FUZZ_REQUIRE(normalised(any->exponent_hex) && normalised(any->modulus_hex));
    FUZZ_REQUIRE(platform::normalised_hex(any->modulus_hex) == any->modulus_hex);
    const std::optional<platform::RsaPublicKey> key = platform::rsa_public_key_from_pem(pem, minimum_bits);
    FUZZ_REQUIRE(ERR_peek_error() == 0);
    FUZZ_REQUIRE(key.has_value() == (bits(any->modulus_hex) >= minimum_bits));
    if (key) FUZZ_REQUIRE(key->exponent_hex == any->exponent_hex && key->modulus_hex == any->modulus_hex);
}

// A hex text keeps its value: leading zeros go, the digits that stay are its own in upper case.
void check_hex(const QString& text) {
    const QString hex = platform::normalised_hex(text);
    const QString digits = text.trimmed();
    if (!hex_digits(digits)) return;
    FUZZ_REQUIRE(normalised(hex));
    FUZZ_REQUIRE(platform::normalised_hex(hex) == hex);
    const QString upper = digits.toUpper();
    FUZZ_REQUIRE(upper.endsWith(hex));
    for (qsizetype i = 0; i < upper.size() - hex.size(); ++i) FUZZ_REQUIRE(upper.at(i) == u'0');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Layout: the minimum bits (a byte, times 32), a modulus (a length byte and big-endian bytes), an
    // exponent (a length byte, at most 8, and its bytes), then the PEM text.
    fuzz::Input input(data, size);
    const int minimum_bits = input.byte() * 32;
    QByteArray modulus = input.short_bytes();
    QByteArray exponent = input.bytes(input.byte() % 9);
    const QByteArray pem = input.rest();
    check_text(pem, minimum_bits);
    check_hex(QString::fromLatin1(pem));

    // A plausible key (an odd modulus of 512 bits and more with its top bit set, an odd exponent from 3)
    // written by OpenSSL reads back as its numbers, with exactly its modulus's bits.
    if (modulus.size() < 64) return 0;
    modulus[0] = char(modulus[0] | 0x80);
    modulus[modulus.size() - 1] = char(modulus[modulus.size() - 1] | 1);
    if (exponent.isEmpty()) exponent = QByteArray(1, '\3');
    exponent[exponent.size() - 1] = char(exponent[exponent.size() - 1] | 1);
    if (exponent.count('\0') == exponent.size() - 1 && exponent.back() == '\1') exponent.back() = '\3';
    const std::optional<QByteArray> written = rsa_pem(modulus, exponent);
    FUZZ_REQUIRE(written.has_value());
    const int modulus_bits = int(modulus.size()) * 8;
    const std::optional<platform::RsaPublicKey> key = platform::rsa_public_key_from_pem(*written, modulus_bits);
    FUZZ_REQUIRE(key.has_value());
    FUZZ_REQUIRE(key->modulus_hex == platform::normalised_hex(QString::fromLatin1(modulus.toHex())));
    FUZZ_REQUIRE(key->exponent_hex == platform::normalised_hex(QString::fromLatin1(exponent.toHex())));
    FUZZ_REQUIRE(!platform::rsa_public_key_from_pem(*written, modulus_bits + 1));
    FUZZ_REQUIRE(ERR_peek_error() == 0);
    return 0;
}
