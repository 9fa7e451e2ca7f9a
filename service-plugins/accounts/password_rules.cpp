/*
 * Tests a new password rule by rule and answers the message of the first one it breaks, so the
 * order of the checks decides which message is shown; a null QString means it passed.
 */
#include "password_rules.h"

#include <algorithm>

namespace accounts {

QString password_problem(const QString& password, const QString& account, int min_length) {
    if (password.size() < min_length) return QStringLiteral("密码至少需要 %1 个字符。").arg(min_length);
    if (password.trimmed() != password) return QStringLiteral("密码不能以空格开头或结尾。");
    if (!account.isEmpty() && password.contains(account, Qt::CaseInsensitive))
        return QStringLiteral("密码不能包含账户名。");
    // An empty password, possible when min_length is 0, also ends here, since all_of is true of an
    // empty range.
    if (std::all_of(password.cbegin(), password.cend(), [&password](QChar c) { return c == password.front(); }))
        return QStringLiteral("密码不能由同一个字符重复组成。");
    const bool letters = std::any_of(password.cbegin(), password.cend(), [](QChar c) { return c.isLetter(); });
    const bool others = std::any_of(password.cbegin(), password.cend(), [](QChar c) { return !c.isLetter(); });
    if (!letters || !others) return QStringLiteral("密码需要同时包含字母和数字（或其他符号）。");
    return QString();
}

}  // namespace accounts
