/*
 * Computes Argon2id hashes with libsodium in two ways: one repeats a hash under a given setting so
 * it can be compared, the other makes a new self-describing string with a random salt. A given
 * setting is parsed and checked against the library's limits before it is used. Both ways need
 * sodium_ready() to succeed first and hold the password's bytes in a PasswordBytes object, which
 * wipes them on every return.
 */
#include "password_hashing.h"

#include <QList>

#include <sodium.h>

namespace accounts {
namespace {

bool sodium_ready() {
    // The static makes sodium_init() run once, even with several threads. It answers 1 when the
    // library was already initialised, hence >= 0; a failure is remembered and not retried.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The password's UTF-8 bytes, wiped when the object dies.
class PasswordBytes {
public:
    explicit PasswordBytes(const QString& password) : bytes_(password.toUtf8()) {}
    ~PasswordBytes() { sodium_memzero(bytes_.data(), std::size_t(bytes_.size())); }
    // QByteArray copies share one buffer, and data() detaches a shared one, so the destructor of a
    // copied object would wipe a duplicate and leave the original bytes.
    PasswordBytes(const PasswordBytes&) = delete;
    PasswordBytes& operator=(const PasswordBytes&) = delete;
    const char* data() const { return bytes_.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(bytes_.size()); }

private:
    QByteArray bytes_;
};

struct Setting {
    unsigned long long opslimit = 0;
    std::size_t memlimit = 0;
    QByteArray salt;
};

// "$argon2id$v=19$m=65536,t=2,p=1$<salt>": only version 19 and one lane, which libsodium computes.
std::optional<Setting> parse_setting(const QByteArray& setting) {
    // The leading '$' makes the first part empty, so a setting splits into five parts. A full hash
    // string, with the hash after the salt, has six and is refused.
    const QList<QByteArray> parts = setting.split('$');
    if (parts.size() != 5 || !parts[0].isEmpty() || parts[1] != "argon2id" || parts[2] != "v=19") return std::nullopt;
    Setting parsed;
    bool memory = false, passes = false, lanes = false;
    for (const QByteArray& field : parts[3].split(',')) {
        bool number = false;
        // Skips the letter and '='. A bare "m=" leaves empty text, which is no number, and the
        // size test comes before field[1] is read.
        const qulonglong value = field.mid(2).toULongLong(&number);
        if (!number || field.size() < 3 || field[1] != '=') return std::nullopt;
        if (field.startsWith("m=")) {
            memory = true;
            // The setting counts memory in KiB and libsodium in bytes: m=65536 becomes 67108864.
            parsed.memlimit = std::size_t(value) * 1024;
        } else if (field.startsWith("t=")) {
            passes = true;
            parsed.opslimit = value;
        } else if (field.startsWith("p=")) {
            lanes = value == 1;
        } else {
            return std::nullopt;
        }
    }
    // All three fields must have occurred, in whichever order.
    if (!memory || !passes || !lanes || parsed.memlimit < crypto_pwhash_MEMLIMIT_MIN ||
        parsed.memlimit > crypto_pwhash_MEMLIMIT_MAX || parsed.opslimit < crypto_pwhash_OPSLIMIT_MIN ||
        parsed.opslimit > crypto_pwhash_OPSLIMIT_MAX)
        return std::nullopt;
    // The salt is base64 without '=' padding; the 16 bytes libsodium expects take 22 characters.
    parsed.salt = QByteArray::fromBase64(parts[4], QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals);
    if (parsed.salt.size() != crypto_pwhash_SALTBYTES) return std::nullopt;
    return parsed;
}

}  // namespace

std::optional<QByteArray> derive_password_hash(const QByteArray& setting, int hash_bytes, const QString& password) {
    const std::optional<Setting> parsed = parse_setting(setting);
    // The upper bound keeps a wrong size from the caller from causing a huge allocation.
    if (!parsed || !sodium_ready() || hash_bytes < int(crypto_pwhash_BYTES_MIN) || hash_bytes > 1024)
        return std::nullopt;
    const PasswordBytes bytes(password);
    QByteArray hash(hash_bytes, '\0');
    if (crypto_pwhash(reinterpret_cast<unsigned char*>(hash.data()), quint64(hash.size()), bytes.data(), bytes.size(),
                      reinterpret_cast<const unsigned char*>(parsed->salt.constData()), parsed->opslimit,
                      parsed->memlimit, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    // Unpadded like the salt: a hash of 32 bytes gives 43 characters.
    const QByteArray encoded = hash.toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals);
    // Wipes the raw hash once its encoded form exists.
    sodium_memzero(hash.data(), std::size_t(hash.size()));
    return encoded;
}

std::optional<QByteArray> new_password_hash(const QString& password) {
    if (!sodium_ready()) return std::nullopt;
    const PasswordBytes bytes(password);
    char hash[crypto_pwhash_STRBYTES];
    // Writes algorithm, limits, salt and hash as one zero-terminated text, so a later check needs
    // no separately stored parameters.
    if (crypto_pwhash_str(hash, bytes.data(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    // Copies up to the terminating zero, leaving out the unused rest of the buffer.
    return QByteArray(hash);
}

}  // namespace accounts
