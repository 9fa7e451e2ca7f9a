#pragma once
// The RSA public key the load generator insists on, as the Shell's key pin does: no certificate
// authority counts, the server's certificate must carry exactly this key.
#include <openssl/bn.h>
#include <openssl/x509.h>

#include <memory>

namespace bench {

class PinnedKey {
public:
    // From the hex texts of the build's key header; valid() is false when they are not hex numbers.
    PinnedKey(const char* exponent_hex, const char* modulus_hex);
    bool valid() const { return exponent_ && modulus_; }
    // Whether the certificate's public key is RSA with this exponent and modulus.
    bool matches(X509* certificate) const;

private:
    struct BignumFree {
        void operator()(BIGNUM* number) const { BN_free(number); }
    };
    std::unique_ptr<BIGNUM, BignumFree> exponent_;
    std::unique_ptr<BIGNUM, BignumFree> modulus_;
};

}  // namespace bench
