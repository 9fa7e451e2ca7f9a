#include "account_name.h"

#include "platform/text/gbk.h"

namespace msgserver {

std::optional<QString> stored_account(const QByteArray& gbk) {
    if (gbk.isEmpty() || gbk.size() > account_max_bytes) return std::nullopt;
    // Valid GBK decodes without a replacement character and encodes back to the same bytes.
    const QString account = platform::from_gbk(gbk);
    if (account.contains(QChar::ReplacementCharacter) || platform::to_gbk(account) != gbk) return std::nullopt;
    for (const QChar character : account)
        if (character.category() == QChar::Other_Control) return std::nullopt;
    if (account.front().isSpace() || account.back().isSpace()) return std::nullopt;
    return account;
}

}  // namespace msgserver
