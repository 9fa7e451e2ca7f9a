/*
 * Turns two hex texts into big numbers once and compares them with the exponent and modulus of the
 * RSA key in a certificate. Nothing else in the certificate is looked at, so its name, dates and
 * issuer have no say.
 */
#include "pinned_key.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>

namespace bench {
namespace {

BIGNUM* from_hex(const char* hex) {
    BIGNUM* number = nullptr;
    return BN_hex2bn(&number, hex) > 0 ? number : nullptr;
}

}  // namespace

PinnedKey::PinnedKey(const char* exponent_hex, const char* modulus_hex)
    : exponent_(from_hex(exponent_hex)), modulus_(from_hex(modulus_hex)) {}

bool PinnedKey::matches(X509* certificate) const {
    if (!valid() || certificate == nullptr) return false;
    const EVP_PKEY* key = X509_get0_pubkey(certificate);
    if (key == nullptr || EVP_PKEY_is_a(key, "RSA") != 1) return false;
    BIGNUM* exponent = nullptr;
    BIGNUM* modulus = nullptr;
    // Each successful read allocates a number that belongs to this function; BN_free takes null,
    // so a failed read needs no branch.
    const bool read = EVP_PKEY_get_bn_param(key, OSSL_PKEY_PARAM_RSA_E, &exponent) == 1 &&
                      EVP_PKEY_get_bn_param(key, OSSL_PKEY_PARAM_RSA_N, &modulus) == 1;
    const bool same = read && BN_cmp(exponent, exponent_.get()) == 0 && BN_cmp(modulus, modulus_.get()) == 0;
    BN_free(exponent);
    BN_free(modulus);
    return same;
}

}  // namespace bench
