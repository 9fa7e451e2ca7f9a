/*
 * Runs the database's stored procedures by composing a "call" statement from escaped literals, and
 * passes the result back as a login answer, rows, or a text that is empty on success. Output
 * parameters are MySQL user variables, which belong to the connection, so a following select on
 * the same connection fetches them. Passwords are hashed before anything is sent: derived_hash()
 * first asks for the account's setting, then computes the hash that the procedure receives.
 */
#include "account_procedures.h"

#include <QStringList>

#include <optional>

#include "password_hashing.h"
#include "password_rules.h"
#include "platform/mysql/mysql_client.h"
#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"

namespace accounts {
namespace {

// Runs "call procedure('value', ..., @output, ...)" with every value escaped on the connection. False
// when a value cannot be escaped or the call fails (platform::mysql::error says why).
bool call(int32_t connection, const QString& procedure, const QStringList& values, const QStringList& outputs = {}) {
    // Usable connection numbers are positive.
    if (connection <= 0) return false;
    QStringList arguments;
    for (const QString& value : values) {
        const std::optional<QString> quoted = platform::mysql::checked_string_literal(connection, value);
        // One value that cannot be escaped stops the call before any of it is sent.
        if (!quoted) return false;
        arguments << *quoted;
    }
    // Outputs follow the values, so a procedure must declare its parameters in that order: values
    // {"7"} and outputs {"x"} give call p('7', @x). Output and procedure names are not escaped and
    // must be fixed names from the code.
    for (const QString& output : outputs) arguments << QLatin1Char('@') + output;
    return platform::mysql::execute(connection,
                                    QStringLiteral("call %1(%2)").arg(procedure, arguments.join(QStringLiteral(", "))));
}

// The first row of a query as texts of the named columns; nullopt when it fails or has no row.
std::optional<QStringList> first_row(int32_t connection, const QString& sql, const QStringList& columns) {
    platform::mysql::RowReader rows(connection, sql);
    if (!rows.first_row()) return std::nullopt;
    QStringList values;
    for (const QString& column : columns) {
        QString value;
        // One unreadable column fails the whole row, so callers can index the result by column
        // position without checking its size.
        if (!rows.read(column, value)) return std::nullopt;
        values.append(value);
    }
    return values;
}

// The hash of `password` under the parameters the database hands out for `account`.
std::optional<QByteArray> derived_hash(int32_t connection, const QString& account, const QString& password) {
    if (!call(connection, QStringLiteral("login_parameters"), {account},
              {QStringLiteral("orvanta_setting"), QStringLiteral("orvanta_hash_bytes")}))
        return std::nullopt;
    const std::optional<QStringList> parameters =
        first_row(connection, QStringLiteral("select @orvanta_setting as setting, @orvanta_hash_bytes as hash_bytes"),
                  {QStringLiteral("setting"), QStringLiteral("hash_bytes")});
    if (!parameters) return std::nullopt;
    // A hash size that is not a number turns into 0, which derive_password_hash() rejects as too
    // short, so this too ends in nullopt.
    return derive_password_hash(parameters->at(0).toLatin1(), parameters->at(1).toInt(), password);
}

}  // namespace

LoginAnswer log_in(int32_t connection, const QString& account, const QString& password, const QString& address) {
    // An empty LoginAnswer means unavailable, the default outcome; the other early returns below
    // rely on the same default.
    if (connection <= 0) return {};
    const std::optional<QByteArray> hash = derived_hash(connection, account, password);
    if (!hash) return {};
    if (!call(connection, QStringLiteral("login"), {account, QString::fromLatin1(*hash), address},
              {QStringLiteral("orvanta_outcome"), QStringLiteral("orvanta_account"), QStringLiteral("orvanta_token")}))
        return {};
    // Has to run before the token variable is cleared. ifnull turns an account or token that was
    // left null into empty text.
    const std::optional<QStringList> answer =
        first_row(connection,
                  QStringLiteral("select @orvanta_outcome as outcome, ifnull(@orvanta_account, '') as account, "
                                 "ifnull(@orvanta_token, '') as token"),
                  {QStringLiteral("outcome"), QStringLiteral("account"), QStringLiteral("token")});
    // The token leaves the connection's variables at once.
    platform::mysql::execute(connection, QStringLiteral("set @orvanta_token = null"));
    // Tested after the clearing statement, so that statement also runs when the read failed.
    if (!answer) return {};
    const QString& outcome = answer->at(0);
    // "accepted" counts only with a token of 64 characters. With 63 the answer matches none of the
    // branches and ends as unavailable, so no caller gets a login without a full token.
    if (outcome == QLatin1String("accepted") && answer->at(2).size() == 64)
        return {LoginOutcome::accepted, answer->at(1), answer->at(2).toLatin1()};
    if (outcome == QLatin1String("locked")) return {LoginOutcome::locked, answer->at(1), {}};
    if (outcome == QLatin1String("refused")) return {LoginOutcome::refused, {}, {}};
    return {};
}

bool end_session(int32_t connection, const QByteArray& token) {
    // An empty token gives false without a call to the database.
    return !token.isEmpty() && call(connection, QStringLiteral("end_session"), {QString::fromLatin1(token)});
}

int min_password_length(int32_t connection) {
    const std::optional<QStringList> policy =
        first_row(connection, QStringLiteral("select min_password_length from account_policy where id = 1"),
                  {QStringLiteral("min_password_length")});
    // A missing row, a text that is no number, 0 and negative values all lead to 8; "12" gives 12.
    bool number = false;
    const int length = policy ? policy->at(0).toInt(&number) : 0;
    return number && length > 0 ? length : 8;
}

QString change_own_password(int32_t connection, const QByteArray& token, const QString& account,
                            const QString& old_password, const QString& new_password) {
    // Checked before either hash is computed, since hashing is deliberately slow.
    const QString problem = password_problem(new_password, account, min_password_length(connection));
    if (!problem.isEmpty()) return problem;
    // The two hashes differ in form. The old one is derived under the account's stored setting, so
    // the database can compare it, and is the bare hash in base64; the new one is a complete
    // string with its own setting and a fresh salt.
    const std::optional<QByteArray> old_hash = derived_hash(connection, account, old_password);
    const std::optional<QByteArray> new_hash = new_password_hash(new_password);
    if (!old_hash || !new_hash) return QStringLiteral("无法计算密码的摘要，请稍后再试。");
    if (!call(connection, QStringLiteral("change_own_password"),
              {QString::fromLatin1(token), QString::fromLatin1(*old_hash), QString::fromLatin1(*new_hash)}))
        return platform::mysql::error(connection);
    return QString();
}

QString call_procedure(int32_t connection, const QString& procedure, const QByteArray& token,
                       const QStringList& arguments) {
    // Answered here because call() reports a missing connection merely as false, without a text.
    if (connection <= 0) return QStringLiteral("没有数据库连接。");
    // The token goes first, so each procedure called this way must take it as its first parameter.
    if (!call(connection, procedure, QStringList{QString::fromLatin1(token)} + arguments))
        return platform::mysql::error(connection);
    return QString();
}

std::optional<QList<QStringList>> call_procedure_rows(int32_t connection, const QString& procedure,
                                                      const QByteArray& token, const QStringList& arguments,
                                                      const QStringList& columns, QString& error) {
    // Cleared first, so a text from an earlier call cannot pass for the result of this one.
    error.clear();
    if (connection <= 0) {
        error = QStringLiteral("没有数据库连接。");
        return std::nullopt;
    }
    if (!call(connection, procedure, QStringList{QString::fromLatin1(token)} + arguments)) {
        error = platform::mysql::error(connection);
        return std::nullopt;
    }
    // Picks up the rows of the call just made, so no other statement should come between the two
    // on this connection.
    platform::mysql::RowReader rows(platform::mysql::take_result(connection));
    QList<QStringList> table;
    // A procedure that answers no rows gives an empty table, not nullopt. In each row the text at
    // index i belongs to columns[i].
    while (rows.next()) {
        QStringList row;
        for (const QString& column : columns) row << rows.text(column);
        table << row;
    }
    return table;
}

QString bootstrap_administrator(int32_t connection, const QString& account, const QByteArray& hash) {
    if (connection <= 0) return QStringLiteral("没有数据库连接。");
    // No token here: the procedure gets the account and a finished hash, not the password.
    if (!call(connection, QStringLiteral("bootstrap_administrator"), {account, QString::fromLatin1(hash)}))
        return platform::mysql::error(connection);
    return QString();
}

std::optional<bool> has_personnel_record(int32_t connection, const QString& number) {
    const std::optional<QString> literal = platform::mysql::checked_string_literal(connection, number);
    if (!literal) return std::nullopt;
    platform::mysql::RowReader rows(
        connection, QStringLiteral("select count(*) as records from personnel_file where `员工编号`=") + *literal);
    QString records;
    // count(*) answers one row even when nothing matches, so a missing row means that the query
    // failed. "0" then gives false and "2" gives true.
    if (!rows.first_row() || !rows.read(QStringLiteral("records"), records)) return std::nullopt;
    return records != QLatin1String("0");
}

QString bootstrap_employee(int32_t connection, const QString& number, const EmployeeRecord& record) {
    if (connection <= 0) return QStringLiteral("没有数据库连接。");
    // The order is that of the procedure's parameters; all are strings, so a swapped pair would
    // compile unnoticed.
    if (!call(connection, QStringLiteral("bootstrap_employee"),
              {number, record.name, record.sex, record.department, record.post}))
        return platform::mysql::error(connection);
    return QString();
}

}  // namespace accounts
