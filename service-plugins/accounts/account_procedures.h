#pragma once
// The account procedures of the database, as the Shell's plug-ins call them on the shared application
// credential: a login compares a hash derived here with the stored one and opens a session there;
// everything else names the caller's session token, and the database refuses with a message saying why.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace accounts {

enum class LoginOutcome {
    accepted,
    refused,      // unknown account or wrong password: the user learns no more
    locked,       // right password, locked account
    unavailable,  // the connection is unusable or a call failed
};

struct LoginAnswer {
    LoginOutcome outcome = LoginOutcome::unavailable;
    QString account;   // as stored, when accepted or locked
    QByteArray token;  // the session token (64 hex digits), when accepted
};

// Logs `account` in with `password` from `address`: asks for the hash parameters, derives the hash
// and lets the database compare it, count a failure or open a session.
LoginAnswer log_in(int32_t connection, const QString& account, const QString& password, const QString& address);

// Ends the session of the token (logout and exit). False when the call failed.
bool end_session(int32_t connection, const QByteArray& token);

// The least length of a new password (account_policy), 8 when it cannot be read.
int min_password_length(int32_t connection);

// Changes the own password of the session's account: "" when done, else why not.
QString change_own_password(int32_t connection, const QByteArray& token, const QString& account,
                            const QString& old_password, const QString& new_password);

// A procedure that names the caller's session first (the administrative ones: create_account,
// reset_password, lock_account, unlock_account, grant_menu, revoke_menu, end_account_sessions; and the
// business procedures of the modules and office functions), called with the token and the arguments as
// escaped literals: "" when done, else the database's refusal.
QString call_procedure(int32_t connection, const QString& procedure, const QByteArray& token,
                       const QStringList& arguments);

// The rows such a procedure answers (list_sessions, read_audit, ...), each as the texts of `columns`;
// `error` gets the database's refusal when it fails.
std::optional<QList<QStringList>> call_procedure_rows(int32_t connection, const QString& procedure,
                                                      const QByteArray& token, const QStringList& arguments,
                                                      const QStringList& columns, QString& error);

// Creates or repairs an administrator account without a session (the database administrator's
// credential only): "" when done, else the database's refusal.
QString bootstrap_administrator(int32_t connection, const QString& account, const QByteArray& hash);

// What a new employee's record holds besides the number (性别 is 男 or 女; 职务 may be empty).
struct EmployeeRecord {
    QString name, sex, department, post;
};

// Whether the personnel file has the employee's record; nullopt when the query fails.
std::optional<bool> has_personnel_record(int32_t connection, const QString& number);

// Makes the record of the employee who becomes the first administrator, unless there is one (the
// database administrator's credential only): "" when done, else the database's refusal.
QString bootstrap_employee(int32_t connection, const QString& number, const EmployeeRecord& record);

}  // namespace accounts
