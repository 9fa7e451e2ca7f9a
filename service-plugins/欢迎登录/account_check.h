#pragma once
// Checks an employee number and password against `gly` and `password_hashes`.
#include <QByteArray>

#include <cstdint>

enum class AccountCheck {
    accepted,
    refused,       // unknown account, no password set or wrong password: the user learns no more
    locked,        // right password, but `gly`.`锁定用户` is '1'
    unavailable,   // the connection is unusable or the statement failed
};

struct CheckedAccount {
    AccountCheck outcome = AccountCheck::unavailable;
    QByteArray account;  // GBK employee number as stored, when accepted or locked
};

// `employee` is GBK; `password` the UTF-8 bytes the hash was made from. The lock is told only to a
// caller who knows the password.
CheckedAccount check_account(int32_t connection, const QByteArray& employee, const QByteArray& password);
