/*
 * Checks a login with one query and one hash verification. read_account fetches the account
 * together with its hash, password_matches tests the password, and check_account turns both into
 * an outcome. A failed statement and a missing row stay apart on the way, as nullopt and as an
 * empty account, because the first ends as unavailable and the second as refused.
 */
#include "account_check.h"

#include <orvanta_sdk.h>

#include <sodium.h>

#include <optional>

#include "platform/text/gbk.h"
#include "sql_literal.h"

namespace {

struct AccountRow {
    QByteArray account;
    QByteArray locked;
    QByteArray hash;  // "" when the account has no password
};

// nullopt when the statement cannot run; an empty account when there is no such row.
std::optional<AccountRow> read_account(int32_t connection, const QByteArray& employee) {
    const std::optional<QByteArray> literal = sql_literal(connection, employee);
    if (!literal) return std::nullopt;
    // The left join keeps the account's row even when password_hashes holds none for it.
    static const QByteArray query = platform::to_gbk(QStringLiteral(
        "select g.`管理员` as account, g.`锁定用户` as locked, p.hash as hash from gly g "
        "left join password_hashes p on p.account = g.`管理员` where g.`管理员` = "));
    if (orv_mysql_execute(connection, (query + *literal).constData()) != 1) return std::nullopt;
    const int32_t rows = orv_mysql_take_result(connection);
    if (rows <= 0) return std::nullopt;
    AccountRow row;
    const char* account = nullptr;
    const char* locked = nullptr;
    const char* hash = nullptr;
    if (orv_mysql_first_row(rows) == 1) {
        const bool read = orv_mysql_read_text(rows, "account", &account) == 1 &&
                          orv_mysql_read_text(rows, "locked", &locked) == 1 && orv_mysql_read_text(rows, "hash", &hash) == 1;
        if (!read) {
            orv_mysql_free(rows);
            return std::nullopt;
        }
        // QByteArray copies the bytes, so row no longer depends on these pointers once the result
        // set is freed.
        row = AccountRow{account, locked, hash};
    }
    orv_mysql_free(rows);
    return row;
}

bool password_matches(const QByteArray& hash, const QByteArray& password) {
    if (hash.isEmpty()) return false;
    return crypto_pwhash_str_verify(hash.constData(), password.constData(), quint64(password.size())) == 0;
}

}  // namespace

CheckedAccount check_account(int32_t connection, const QByteArray& employee, const QByteArray& password) {
    // sodium_init returns 1 when the library is already set up, so only a negative value is a
    // failure. An empty CheckedAccount carries unavailable.
    if (connection <= 0 || sodium_init() < 0) return {};
    const std::optional<AccountRow> row = read_account(connection, employee);
    if (!row) return {};
    if (row->account.isEmpty() || !password_matches(row->hash, password)) return {AccountCheck::refused, {}};
    // A stored " 1 " is trimmed and means locked; any other text, such as "0" or "", means
    // accepted.
    return {row->locked.trimmed() == "1" ? AccountCheck::locked : AccountCheck::accepted, row->account};
}
