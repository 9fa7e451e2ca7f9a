// The shared application credential against the account procedures: what it may not do directly,
// logins through the procedures, and the privileged procedures with good and bad sessions.
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QStringList>

#include "account_procedures.h"
#include "password_hashing.h"
#include "platform/mysql/mysql_client.h"
#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"
#include "support/test_database.h"

namespace {

// Works with two views of one database: the database member sets up rows and inspects results,
// while the application handle holds the restricted credential under test. Checks made through the
// first show what attempts through the second really changed.
class AccountProcedures : public ::testing::Test {
protected:
    void SetUp() override {
        database.load_demo();
        // Quick failures for the tests; the lock-out limit stays a setting.
        database.execute(
            QStringLiteral("update account_policy set failure_limit = 3, failure_delay_ms = 1, "
                           "failure_delay_max_ms = 4"));
        application = database.connect_as_application();
        ASSERT_GT(application, 0);
    }
    void TearDown() override { orv_mysql_close(application); }

    // Runs a statement as the application; "" when it succeeds, else the database's message.
    QString as_application(const QString& sql) const {
        // Callers read an empty string as success and search the text for the expected refusal
        // otherwise.
        return platform::mysql::execute(application, sql) ? QString() : platform::mysql::error(application);
    }
    // Logs in and hands back the session token. It uses EXPECT because gtest's ASSERT macros
    // cannot be used in a function that returns a value. The fixed address passed here turns up
    // again in the session row and in the audit.
    QByteArray token_of(const QString& account, const QString& password) const {
        const accounts::LoginAnswer answer =
            accounts::log_in(application, account, password, QStringLiteral("10.0.0.7"));
        EXPECT_EQ(answer.outcome, accounts::LoginOutcome::accepted) << qPrintable(account);
        return answer.token;
    }

    test_support::TestDatabase database;
    int32_t application = 0;
};

// The drill: reading a hash, forging a session, granting oneself a right are all refused.
TEST_F(AccountProcedures, TheApplicationCredentialCannotReachCredentialsOrRightsDirectly) {
    // Each entry pairs a label for the failure message with one statement that the application
    // credential must not be able to run.
    const struct {
        const char* what;
        QString sql;
    } refused[] = {
        {"read a hash", QStringLiteral("select hash from password_hashes")},
        {"read sessions", QStringLiteral("select token_hash from login_sessions")},
        {"forge a session",
         QStringLiteral("insert into login_sessions (account, token_hash) values ('1001', sha2('x', 256))")},
        {"grant oneself the administration", QStringLiteral("insert into administrators (account) values ('1002')")},
        {"grant oneself a menu entry", QStringLiteral("insert into menu_rights (account, menu_id) values ('1002', 1)")},
        {"unlock an account", QStringLiteral("update gly set `锁定用户` = '0'")},
        {"read the audit", QStringLiteral("select * from audit_log")},
        {"read the decoy key", QStringLiteral("select * from account_secrets")},
        {"repair an administrator without a session",
         QStringLiteral("call bootstrap_administrator('1002', '$argon2id$v=19$m=8,t=1,p=1$c2FsdHNhbHQ$aGFzaA')")},
    };
    // Any database error counts as a refusal; only an empty string, meaning success, fails the
    // check.
    for (const auto& c : refused) EXPECT_FALSE(as_application(c.sql).isEmpty()) << c.what;
    // Looks again through the other connection, so that a statement that reported an error but
    // still left a row would be noticed.
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from administrators where account = '1002'")),
              QStringLiteral("0"));
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from login_sessions")), QStringLiteral("0"));
}

TEST_F(AccountProcedures, LoginOpensASessionAndRefusesWrongPasswordsAndUnknownAccountsAlike) {
    const QByteArray token = token_of(QStringLiteral("1001"), QStringLiteral("demo1001"));
    EXPECT_EQ(token.size(), 64);
    // The session row is found through the SHA-256 of the token, so the table holds the hash and
    // the caller holds the token itself.
    EXPECT_EQ(
        database.single(QStringLiteral("select concat(account, '/', address) from login_sessions where token_hash = "
                                       "sha2('%1', 256)")
                            .arg(QString::fromLatin1(token))),
        QStringLiteral("1001/10.0.0.7"));

    // The parameters of an unknown account look like a real one's and stay the same.
    const auto setting = [this](const QString& account) {
        // The procedure returns its values in user variables, which belong to the connection. The
        // select must therefore follow on the same handle.
        platform::mysql::execute(application, QStringLiteral("call login_parameters('%1', @s, @n)").arg(account));
        platform::mysql::execute(application, QStringLiteral("select @s as s"));
        const platform::mysql::RowReader rows(platform::mysql::take_result(application));
        QString value;
        if (rows.first_row()) rows.read(QStringLiteral("s"), value);
        return value;
    };
    // The real account and the unknown one must show the same algorithm and costs, or the answer
    // would reveal which accounts exist.
    EXPECT_TRUE(setting(QStringLiteral("1001")).startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$")));
    EXPECT_TRUE(setting(QStringLiteral("9999")).startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$")));
    // Repeating the question must give the same salt, and another unknown name a different one. A
    // random or a shared value would give the unknown account away.
    EXPECT_EQ(setting(QStringLiteral("9999")), setting(QStringLiteral("9999")));
    EXPECT_NE(setting(QStringLiteral("9999")), setting(QStringLiteral("9998")));

    // A real account with a wrong password, an unknown account and a name with a quote must all
    // get the same outcome and no token.
    for (const QString& account : {QStringLiteral("1001"), QStringLiteral("9999"), QStringLiteral("1001' or '1'='1")}) {
        const accounts::LoginAnswer answer = accounts::log_in(application, account, QStringLiteral("wrong"), QString());
        EXPECT_EQ(answer.outcome, accounts::LoginOutcome::refused) << qPrintable(account);
        EXPECT_TRUE(answer.token.isEmpty());
    }
    // The one session is from the successful login at the top; the three refused attempts added
    // none.
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from login_sessions")), QStringLiteral("1"));
}

TEST_F(AccountProcedures, FailuresInARowLockTheAccountAndOnlyTheRightPasswordLearnsIt) {
    // SetUp puts the limit at 3, so the third wrong password locks the account, while the answer
    // stays the plain refusal.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(accounts::log_in(application, QStringLiteral("1002"), QStringLiteral("wrong"), QString()).outcome,
                  accounts::LoginOutcome::refused);
    EXPECT_EQ(database.single(QStringLiteral("select `锁定用户` from gly where `管理员` = '1002'")),
              QStringLiteral("1"));
    // A locked account still answers a wrong password as before; only someone who knows the right
    // one is told about the lock.
    EXPECT_EQ(accounts::log_in(application, QStringLiteral("1002"), QStringLiteral("wrong"), QString()).outcome,
              accounts::LoginOutcome::refused);
    EXPECT_EQ(accounts::log_in(application, QStringLiteral("1002"), QStringLiteral("demo1002"), QString()).outcome,
              accounts::LoginOutcome::locked);
    // The part before the first slash, the actor, is empty: failed logins caused this lock, not a
    // user with a session.
    EXPECT_EQ(database.single(QStringLiteral("select concat(actor, '/', action, '/', target) from audit_log")),
              QStringLiteral("/lock/1002"));

    // A success in between starts the count again.
    token_of(QStringLiteral("1003"), QStringLiteral("demo1003"));
    // Two failures, a success and one more failure make three in total but only one in a row. If
    // the success did not reset the count, 1003 would be locked at the end.
    for (int i = 0; i < 2; ++i)
        accounts::log_in(application, QStringLiteral("1003"), QStringLiteral("wrong"), QString());
    token_of(QStringLiteral("1003"), QStringLiteral("demo1003"));
    accounts::log_in(application, QStringLiteral("1003"), QStringLiteral("wrong"), QString());
    EXPECT_EQ(database.single(QStringLiteral("select `锁定用户` from gly where `管理员` = '1003'")),
              QStringLiteral("0"));
}

// Each privileged procedure with an administrator's session, an employee's and an expired one.
TEST_F(AccountProcedures, PrivilegedProceduresCheckTheSessionAndTheRightAndAreAudited) {
    // Gives 2001 a personnel entry; the login account itself is made by create_account further
    // down.
    database.execute(QStringLiteral("insert into personnel_file (`员工编号`, `姓名`) values ('2001', '新员工')"));
    const QString administrator = QString::fromLatin1(token_of(QStringLiteral("1001"), QStringLiteral("demo1001")));
    const QString employee = QString::fromLatin1(token_of(QStringLiteral("1003"), QStringLiteral("demo1003")));
    const QString expired = QString::fromLatin1(token_of(QStringLiteral("1026"), QStringLiteral("demo1026")));
    // Moves the session's last use back 13 hours, which the checks below expect to count as
    // expired. The row is addressed by the hash of the token, as that is what the table stores.
    database.execute(QStringLiteral("update login_sessions set last_seen = now() - interval 13 hour where token_hash = "
                                    "sha2('%1', 256)")
                         .arg(expired));
    // One hash serves both create_account and reset_password. Should hashing fail, the empty
    // fallback would show up when 2001 logs in below.
    const QString hash = QString::fromLatin1(accounts::new_password_hash(QStringLiteral("Neues2026")).value_or(""));
    // The order matters once the calls succeed: unlock follows lock, revoke follows grant. The
    // hash is joined on rather than passed through arg(), which leaves the token as the only
    // placeholder, and arg() returns a copy, so each template can be reused.
    const struct {
        const char* action;
        QString call;  // %1: the token
    } calls[] = {
        {"create_account", QStringLiteral("call create_account('%1', '2001', '") + hash + QStringLiteral("')")},
        {"reset_password", QStringLiteral("call reset_password('%1', '1005', '") + hash + QStringLiteral("')")},
        {"lock", QStringLiteral("call lock_account('%1', '1005')")},
        {"unlock", QStringLiteral("call unlock_account('%1', '1005')")},
        {"grant", QStringLiteral("call grant_menu('%1', '1005', 1)")},
        {"revoke", QStringLiteral("call revoke_menu('%1', '1005', 1)")},
        {"end_sessions", QStringLiteral("call end_account_sessions('%1', '1003')")},
    };
    // All refusals come before the first successful call, because the last entry ends the sessions
    // of 1003 and the employee token would then be rejected as invalid rather than for the missing
    // right.
    for (const auto& c : calls) {
        EXPECT_TRUE(as_application(c.call.arg(expired)).contains(QStringLiteral("会话无效或已过期"))) << c.action;
        EXPECT_TRUE(as_application(c.call.arg(QStringLiteral("unknown"))).contains(QStringLiteral("会话无效或已过期")))
            << c.action;
        EXPECT_TRUE(as_application(c.call.arg(employee)).contains(QStringLiteral("“账户管理”"))) << c.action;
    }
    // Refused calls leave no audit row, so the list compared below holds successful actions only.
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from audit_log")), QStringLiteral("0"));
    for (const auto& c : calls) EXPECT_EQ(as_application(c.call.arg(administrator)), QString()) << c.action;

    // The calls pass no address, so the one in each audit row has to come from the session the
    // token belongs to.
    EXPECT_EQ(
        database.single(QStringLiteral("select group_concat(concat(actor, ':', action, ':', target, ':', address) "
                                       "order by id separator ' ') from audit_log")),
        QStringLiteral("1001:create_account:2001:10.0.0.7 1001:reset_password:1005:10.0.0.7 1001:lock:1005:10.0.0.7 "
                       "1001:unlock:1005:10.0.0.7 1001:grant:1005:10.0.0.7 1001:revoke:1005:10.0.0.7 "
                       "1001:end_sessions:1003:10.0.0.7"));
    // Logging in with the new password shows that the hash handed to create_account was stored in
    // a usable form.
    EXPECT_EQ(accounts::log_in(application, QStringLiteral("2001"), QStringLiteral("Neues2026"), QString()).outcome,
              accounts::LoginOutcome::accepted);
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from login_sessions where account = '1003'")),
              QStringLiteral("0"));

    // The audit reads back through its procedure, rows and all, and the connection goes on working.
    EXPECT_EQ(as_application(QStringLiteral("call read_audit('%1', 3)").arg(administrator)), QString());
    // The call left its result set waiting on the connection; it has to be taken before another
    // statement can run there.
    const int32_t rows = platform::mysql::take_result(application);
    ASSERT_GT(rows, 0);
    // Seven rows were written above, so getting 3 shows that the second argument limits the
    // answer.
    EXPECT_EQ(orv_mysql_row_count(rows), 3);
    orv_mysql_free(rows);
    // A MySQL procedure that returns rows sends a further status result after them. If that stayed
    // unread, this statement would fail as out of sync.
    EXPECT_EQ(as_application(QStringLiteral("select 1")), QString());
}

// Quotes, SQL fragments and GBK bytes whose second byte is a backslash stay data in every argument.
TEST_F(AccountProcedures, HostileArgumentsStayData) {
    const QString administrator = QString::fromLatin1(token_of(QStringLiteral("1001"), QStringLiteral("demo1001")));
    // The last name ends in a lone backslash, which would swallow the closing quote if it were not
    // escaped.
    for (const QString& account : {QStringLiteral("1005' or '1'='1"), QStringLiteral("1005'); drop table gly; -- "),
                                   QStringLiteral("運\\'"), QStringLiteral("1005\\")}) {
        // The literal comes back with its quotes, so %2 stands bare in the call. It is built for
        // this connection, whose character set decides how bytes are escaped.
        const QString literal = platform::mysql::string_literal(application, account);
        // The message that the account does not exist shows that the procedure ran and looked up
        // the whole text as a name; broken SQL would have given a different error.
        EXPECT_TRUE(as_application(QStringLiteral("call lock_account('%1', %2)").arg(administrator, literal))
                        .contains(QStringLiteral("不存在")))
            << qPrintable(account);
    }
    // The lock on 1012 is from the demo data. 1005 is missing from the list, so no fragment
    // reached it, and the query itself shows that the table gly still exists.
    EXPECT_EQ(database.single(QStringLiteral("select group_concat(`管理员`) from gly where `锁定用户` = '1'")),
              QStringLiteral("1012"));
}

}  // namespace
