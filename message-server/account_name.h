#pragma once
// The employee number of a login announcement, taken only in the form the database stores accounts:
// a whole GBK text of 1 to 32 bytes with no control characters and no blanks at either end. Anything
// else could name the same account in the database's comparison while counting as another one here.
#include <QByteArray>
#include <QString>

#include <optional>

namespace msgserver {

constexpr int account_max_bytes = 32;

// The account, or nothing when the bytes are not an account as stored.
std::optional<QString> stored_account(const QByteArray& gbk);

}  // namespace msgserver
