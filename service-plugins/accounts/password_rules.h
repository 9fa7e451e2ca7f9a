#pragma once
// What a new password must be, checked wherever one is set: by an administrator, by the employee.
#include <QString>

namespace accounts {

// Why `password` cannot be the new password of `account`, or "" when it can: at least `min_length`
// characters, not the account name within it, not a single character repeated, letters and also
// digits or other characters.
QString password_problem(const QString& password, const QString& account, int min_length);

}  // namespace accounts
