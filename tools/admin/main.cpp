// orvanta-admin: account administration from the command line, for the first administrator and for
// scripts. It acts only through the database's account procedures, as an administrator who logs in
// (--as) like the Shell does; bootstrap needs a database administrator's connection instead.
#include <orvanta_sdk.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QHostInfo>

#include <cstdio>

#include "account_procedures.h"
#include "admin_command.h"
#include "connection_settings.h"
#include "password_hashing.h"
#include "password_rules.h"
#include "platform/text/gbk.h"
#include "program_version.h"
#include "secret_input.h"

namespace {

// For whatever fails once the command line has been understood: connecting, logging in, reading
// input or a refused procedure.
constexpr int exit_refused = 1;
// Only for a command line that parse_admin_command rejects.
constexpr int exit_usage = 2;

void say(const QString& text) { std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stdout); }
// Goes to stderr, so that rows piped from stdout stay free of messages.
void complain(const QString& text) {
    std::fputs((QStringLiteral("orvanta-admin: ") + text + QLatin1Char('\n')).toUtf8().constData(), stderr);
}

// The connection the settings file and the options name; 0 after saying why not.
int32_t connect(const AdminCommand& command) {
    ConnectionSettings settings;
    QString problem;
    // Only --socket or --host can stand in for the settings file; with --user or --port alone the
    // file must still be readable.
    const bool overridden = !command.socket.isEmpty() || !command.host.isEmpty();
    if (const std::optional<ConnectionSettings> file = read_connection_settings(command.settings_file, problem)) {
        settings = *file;
    } else if (!overridden) {
        complain(QStringLiteral("无法读取数据库连接：") + problem);
        return 0;
    } else if (QFileInfo::exists(command.settings_file)) {
        // The options name the server; the file's TLS settings still hold, and a wrong one is no
        // reason to fall back to plain text.
        const std::optional<DatabaseTls> tls = read_database_tls(command.settings_file, problem);
        // Reached when the file exists but gives no complete connection. When there is no file at
        // all, settings.tls keeps its default.
        if (!tls) {
            complain(QStringLiteral("无法读取数据库连接：") + problem);
            return 0;
        }
        settings.tls = *tls;
    }
    // An address from the options replaces the file's whole address: the other kind is cleared so
    // that only one is left.
    if (!command.socket.isEmpty()) {
        settings.socket = command.socket.toLocal8Bit();
        settings.host.clear();
    }
    // Comes after the socket step, so when both options are given the host wins and the socket is
    // cleared again.
    if (!command.host.isEmpty()) {
        settings.host = command.host.toLocal8Bit();
        settings.socket.clear();
    }
    // 0 means that --port was not given, and the file's port stays.
    if (command.port > 0) settings.port = command.port;
    if (!command.user.isEmpty()) {
        settings.user = platform::to_gbk(command.user);
        // The file's password belongs to the file's user, not to the one named by --user. Clearing
        // it also makes the prompt below appear.
        settings.password.clear();
    }
    if (settings.user.isEmpty()) {
        complain(QStringLiteral("没有指定数据库用户（--user 或设置文件的 user）"));
        return 0;
    }
    // A file whose password is empty connects without a prompt; the question is asked only for a
    // user given by --user.
    if (settings.password.isEmpty() && !command.user.isEmpty()) {
        const std::optional<QString> password =
            read_secret(QStringLiteral("数据库用户 %1 的密码（以套接字认证时直接回车）：").arg(command.user));
        if (!password) return 0;
        settings.password = platform::to_gbk(*password);
    }
    const orv_mysql_tls tls = settings.tls.options();
    // User, password and database name were converted to GBK, which matches the charset used when
    // the settings name none.
    const int32_t connection = orv_mysql_connect_tls(
        settings.host.constData(), settings.port, settings.socket.constData(), settings.user.constData(),
        settings.password.constData(), platform::to_gbk(command.database).constData(),
        settings.charset.isEmpty() ? "gbk" : settings.charset.constData(), 0, &tls);
    // Overwritten only now, because the call above reads these bytes.
    settings.password.fill('\0');
    if (connection <= 0) complain(QStringLiteral("无法连接数据库：") + platform::from_gbk(orv_mysql_connect_error()));
    return connection;
}

// A new password, asked twice and checked against the rules; nullopt after saying why not.
std::optional<QByteArray> new_password_hash(int32_t connection, const QString& account) {
    const std::optional<QString> first = read_secret(QStringLiteral("账户 %1 的新密码：").arg(account));
    // Asked only when the first was read, so input that ends early gives one message and no
    // useless second prompt. Piped input needs the password on two consecutive lines.
    const std::optional<QString> second = first ? read_secret(QStringLiteral("再输入一次：")) : std::nullopt;
    if (!first || !second) {
        complain(QStringLiteral("没有读到新密码"));
        return std::nullopt;
    }
    if (*first != *second) {
        complain(QStringLiteral("两次输入的新密码不一致。"));
        return std::nullopt;
    }
    // The minimum length is read over the connection, which is why the rules can be checked only
    // after connecting. The check comes before hashing because the rules apply to the plain text.
    const QString problem = accounts::password_problem(*first, account, accounts::min_password_length(connection));
    if (!problem.isEmpty()) {
        complain(problem);
        return std::nullopt;
    }
    const std::optional<QByteArray> hash = accounts::new_password_hash(*first);
    if (!hash) complain(QStringLiteral("无法计算密码的摘要。"));
    return hash;
}

// The record of a new employee from the options, with what they leave out asked for; nullopt after
// saying why not.
std::optional<accounts::EmployeeRecord> employee_record(const AdminCommand& command, const QString& number) {
    // Filled by position: name, sex, department, post. The phone is not part of it; add-employee
    // passes that on from the command itself.
    accounts::EmployeeRecord record{command.employee_name, command.employee_sex, command.employee_department,
                                    command.employee_post};
    const auto ask = [&](QString& field, const QString& prompt) {
        // A value from the options is taken as it is, without a prompt, and uses up no line of
        // piped input.
        if (!field.isEmpty()) return true;
        const std::optional<QString> answer = read_answer(prompt);
        // chopped(1) drops the colon, so the prompt "姓名：" is named as "姓名" in the message.
        if (!answer) complain(QStringLiteral("没有读到员工 %1 的%2").arg(number, prompt.chopped(1)));
        // An empty line is an answer too and leaves the field empty; only the end of the input
        // fails.
        field = answer.value_or(QString());
        return answer.has_value();
    };
    // The order here is the order in which piped input must supply the lines, and the first
    // failure stops the questions. The post may be left out, so it is not asked for.
    if (!ask(record.name, QStringLiteral("姓名：")) || !ask(record.sex, QStringLiteral("性别（男/女）：")) ||
        !ask(record.department, QStringLiteral("部门：")))
        return std::nullopt;
    return record;
}

// The session of the acting administrator; empty after saying why not.
QByteArray log_in(int32_t connection, const QString& account) {
    const std::optional<QString> password = read_secret(QStringLiteral("管理员 %1 的密码：").arg(account));
    if (!password) {
        complain(QStringLiteral("没有读到管理员的密码"));
        return {};
    }
    // The prefix has 14 characters and the host name is cut to 48, so the address is at most 62
    // long.
    const QString address = QStringLiteral("orvanta-admin@") + QHostInfo::localHostName().left(48);
    const accounts::LoginAnswer answer = accounts::log_in(connection, account, *password, address);
    switch (answer.outcome) {
    case accounts::LoginOutcome::accepted:
        return answer.token;
    case accounts::LoginOutcome::refused:
        complain(QStringLiteral("管理员账户或密码错误。"));
        break;
    case accounts::LoginOutcome::locked:
        // Names the account as the answer gives it, not as it was typed.
        complain(QStringLiteral("账户 %1 已被锁定。").arg(answer.account));
        break;
    case accounts::LoginOutcome::unavailable:
        complain(QStringLiteral("无法登录：") + orv_mysql_error(connection));
        break;
    }
    // Every outcome but acceptance ends here; run takes the empty token as a failed login.
    return {};
}

// Turns a procedure's answer into an exit code: an empty refusal means success. Messages go to
// stderr or stdout accordingly.
int done(const QString& refusal, const QString& success) {
    if (!refusal.isEmpty()) {
        complain(refusal);
        return exit_refused;
    }
    say(success);
    return 0;
}

int print_rows(int32_t connection, const QString& procedure, const QByteArray& token, const QStringList& arguments,
               const QStringList& columns) {
    QString refusal;
    const std::optional<QList<QStringList>> rows =
        accounts::call_procedure_rows(connection, procedure, token, arguments, columns, refusal);
    // No rows object means the call was refused, and done prints the reason. An empty list is a
    // success and prints just the heading.
    if (!rows) return done(refusal, QString());
    // Headings and rows are separated by tabs for scripts; the heading is the list of column names
    // asked for.
    say(columns.join(QLatin1Char('\t')));
    for (const QStringList& row : *rows) say(row.join(QLatin1Char('\t')));
    return 0;
}

// Picks the procedure for the command and passes the session token with each call. The parser has
// already checked the argument counts, so the branches index and slice without checking again.
int run_as_administrator(int32_t connection, const AdminCommand& command, const QByteArray& token) {
    const QString& name = command.name;
    // value(0) rather than at(0), because sessions and audit may come without arguments; target is
    // then empty and unused.
    const QString target = command.arguments.value(0);
    if (name == QLatin1String("create-account") || name == QLatin1String("reset-password")) {
        // The password is asked for and hashed here, so the procedure receives the hash and not
        // the password.
        const std::optional<QByteArray> hash = new_password_hash(connection, target);
        if (!hash) return exit_refused;
        const bool create = name == QLatin1String("create-account");
        return done(accounts::call_procedure(
                        connection, create ? QStringLiteral("create_account") : QStringLiteral("reset_password"), token,
                        {target, QString::fromLatin1(*hash)}),
                    create ? QStringLiteral("账户 %1 已建立。").arg(target)
                           : QStringLiteral("账户 %1 的密码已重置。").arg(target));
    }
    if (name == QLatin1String("lock"))
        return done(accounts::call_procedure(connection, QStringLiteral("lock_account"), token, {target}),
                    QStringLiteral("账户 %1 已锁定。").arg(target));
    if (name == QLatin1String("unlock"))
        return done(accounts::call_procedure(connection, QStringLiteral("unlock_account"), token, {target}),
                    QStringLiteral("账户 %1 已解锁。").arg(target));
    if (name == QLatin1String("end-sessions"))
        return done(accounts::call_procedure(connection, QStringLiteral("end_account_sessions"), token, {target}),
                    QStringLiteral("账户 %1 的会话已结束。").arg(target));
    if (name == QLatin1String("grant") || name == QLatin1String("revoke")) {
        const bool grant = name == QLatin1String("grant");
        // One call per item, stopping at the first refusal. With "grant 1001 5 6 7" and 6 refused,
        // the call for 5 has gone through and been reported, 7 is not tried, and the exit code is
        // 1.
        for (const QString& menu : command.arguments.mid(1)) {
            const QString refusal = accounts::call_procedure(
                connection, grant ? QStringLiteral("grant_menu") : QStringLiteral("revoke_menu"), token,
                {target, menu});
            const int code = done(
                refusal, (grant ? QStringLiteral("已授予 %1 菜单项 %2。") : QStringLiteral("已收回 %1 的菜单项 %2。"))
                             .arg(target, menu));
            if (code != 0) return code;
        }
        return 0;
    }
    if (name == QLatin1String("add-employee")) {
        // Missing fields are asked for after the administrator's password, so piped input has to
        // hold that password first.
        const std::optional<accounts::EmployeeRecord> record = employee_record(command, target);
        if (!record) return exit_refused;
        return done(accounts::call_procedure(connection, QStringLiteral("personnel_add"), token,
                                             {target, record->name, record->sex, record->department, record->post,
                                              command.employee_phone, QString()}),
                    QStringLiteral("员工 %1（%2）的档案已建立。").arg(target, record->name));
    }
    if (name == QLatin1String("grant-role")) {
        // Works item by item like grant. The parser does not check role names, so an unknown one
        // goes to the procedure as typed.
        for (const QString& role : command.arguments.mid(1)) {
            const int code =
                done(accounts::call_procedure(connection, QStringLiteral("grant_role"), token, {target, role}),
                     QStringLiteral("已授予 %1 角色 %2 的权限。").arg(target, role));
            if (code != 0) return code;
        }
        return 0;
    }
    if (name == QLatin1String("sessions"))
        return print_rows(connection, QStringLiteral("list_sessions"), token, {},
                          {QStringLiteral("id"), QStringLiteral("account"), QStringLiteral("address"),
                           QStringLiteral("created"), QStringLiteral("last_seen")});
    // Everything without a branch above ends here, which today is only audit. A new command needs
    // its branch before this line.
    return print_rows(connection, QStringLiteral("read_audit"), token,
                      {command.arguments.value(0, QStringLiteral("20"))},
                      {QStringLiteral("at"), QStringLiteral("actor"), QStringLiteral("action"),
                       QStringLiteral("target"), QStringLiteral("detail"), QStringLiteral("address")});
}

// The first administrator: his personnel record when the file has none (asked for or from the
// options), then his account with a new password.
int bootstrap(int32_t connection, const AdminCommand& command) {
    const QString& account = command.arguments.at(0);
    // Three answers: no value when the read failed, false when the employee has no record, true
    // when there is one.
    const std::optional<bool> recorded = accounts::has_personnel_record(connection, account);
    if (!recorded) {
        complain(QStringLiteral("无法读取员工档案：") + orv_mysql_error(connection));
        return exit_refused;
    }
    // Stays empty when the employee is already on file, and that is what later skips
    // bootstrap_employee.
    std::optional<accounts::EmployeeRecord> record;
    if (!*recorded) {
        say(QStringLiteral("员工 %1 不在员工档案中，先建立其档案。").arg(account));
        record = employee_record(command, account);
        if (!record) return exit_refused;
    }
    // Asked for and checked before anything is written, so a mistyped password does not leave a
    // personnel record without an account.
    const std::optional<QByteArray> hash = new_password_hash(connection, account);
    if (!hash) return exit_refused;
    if (record) {
        const QString refusal = accounts::bootstrap_employee(connection, account, *record);
        // A refused record ends the command here, before the account is attempted.
        if (!refusal.isEmpty()) return done(refusal, QString());
    }
    return done(accounts::bootstrap_administrator(connection, account, *hash),
                QStringLiteral("管理员账户 %1 已可以登录。").arg(account));
}

int run(int32_t connection, const AdminCommand& command) {
    // Comes before the login because there may be no administrator yet; an --as given with
    // bootstrap is ignored.
    if (command.name == QLatin1String("bootstrap")) return bootstrap(connection, command);
    const QByteArray token = log_in(connection, command.acting_account);
    if (token.isEmpty()) return exit_refused;
    const int code = run_as_administrator(connection, command, token);
    // Runs whether the command succeeded or not, so the session opened for this one command does
    // not outlive it.
    accounts::end_session(connection, token);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // Help and version count only as the sole argument. "--help lock" goes to the parser, which
    // rejects --help as an unknown option, and the program exits with 2.
    if (arguments.size() == 1 &&
        (arguments.at(0) == QLatin1String("--help") || arguments.at(0) == QLatin1String("-h"))) {
        std::fputs(admin_usage().toUtf8().constData(), stdout);
        return 0;
    }
    if (arguments.size() == 1 && arguments.at(0) == QLatin1String("--version")) {
        std::fputs("orvanta-admin " ORVANTA_PROGRAM_VERSION "\n", stdout);
        return 0;
    }
    QString problem;
    const std::optional<AdminCommand> command = parse_admin_command(arguments, problem);
    if (!command) {
        complain(problem);
        std::fputs(("\n" + admin_usage()).toUtf8().constData(), stderr);
        return exit_usage;
    }
    const int32_t connection = connect(*command);
    // Zero and negative values both mean there is no connection, the same test connect uses for
    // its message.
    if (connection <= 0) return exit_refused;
    const int code = run(connection, *command);
    // run returns its code instead of exiting, so the connection is closed after failures too.
    orv_mysql_close(connection);
    return code;
}
