// The employee number of the message server's login announcement: bytes are taken only as an account
// the database stores (whole GBK, 1 to 32 bytes, no control characters, no blanks at the ends), and every
// text of that form is taken as itself.
#include <QString>

#include <cstring>

#include "account_name.h"
#include "fuzz_input.h"
#include "platform/text/gbk.h"

namespace {

// Control characters are C0, DEL and C1; QChar::isSpace covers the blanks, the ideographic one included.
bool control(QChar character) {
    return character.unicode() < 0x20 || (character.unicode() >= 0x7F && character.unicode() <= 0x9F);
}

// The conditions of a stored account, written out on the text.
bool stored_form(const QString& account) {
    if (account.isEmpty() || account.trimmed() != account) return false;
    for (const QChar character : account)
        if (control(character)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The announcement's bytes as they come: an account taken is exactly those bytes, in stored form.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QString> account = msgserver::stored_account(bytes);
    if (account) {
        FUZZ_REQUIRE(bytes.size() >= 1 && bytes.size() <= msgserver::account_max_bytes);
        FUZZ_REQUIRE(platform::to_gbk(*account) == bytes);
        FUZZ_REQUIRE(platform::from_gbk(bytes) == *account);
        FUZZ_REQUIRE(stored_form(*account));
    }

    // The same bytes as UTF-16 text made into stored form (controls dropped, ends trimmed): when it
    // survives GBK and fits, its bytes are taken as that text.
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size_t(text.size()) * sizeof(QChar));
    QString cleaned;
    for (const QChar character : text)
        if (!control(character)) cleaned += character;
    cleaned = cleaned.trimmed();
    const QByteArray encoded = platform::to_gbk(cleaned);
    const bool fits = !cleaned.isEmpty() && encoded.size() <= msgserver::account_max_bytes;
    if (fits && platform::from_gbk(encoded) == cleaned) {
        const std::optional<QString> taken = msgserver::stored_account(encoded);
        FUZZ_REQUIRE(taken && *taken == cleaned);
    }
    return 0;
}
