// The whole way of a new account: the first administrator set up with orvanta-admin and the database
// administrator's credential, an account created by that administrator with orvanta-admin and the
// shared application credential, a login through the login plug-in's dialog, and the message server,
// on its own database account, accepting the session.
#include "channel_client.h"
#include "message_server_process.h"

#include <gtest/gtest.h>
#include <orvanta_sdk.h>

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "../service-plugins/login/dialog_script.h"
#include "../service-plugins/plugin_functions.h"
#include "platform/text/gbk.h"

using service_plugin_tests::child;
using service_plugin_tests::DialogScript;

namespace {

// Runs the real orvanta-admin program against a fresh test database and reads the outcome from its
// exit code, its messages and the tables. run_admin feeds the answers in the order the program
// asks for them, and settings_file decides which database account it works with. The steps of a
// test build on each other: bootstrap makes the administrator, who then creates the accounts that
// later steps log in with or give rights to. The first test ends at the message server, the second
// at the menu rights and the audit log.
struct AdminRun {
    int exit_code = -1;
    QString output;
    QString errors;
};

// Runs orvanta-admin with the lines of `input` on its standard input (it asks for passwords there).
AdminRun run_admin(const QStringList& arguments, const QStringList& input) {
    QProcess process;
    process.start(QStringLiteral(ORVANTA_PROGRAM_DIR "/orvanta-admin"), arguments);
    process.write((input.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    // Ends the input after the given lines, so a program that asks for more meets the end of input
    // instead of waiting until the time limit.
    process.closeWriteChannel();
    AdminRun run;
    EXPECT_TRUE(process.waitForFinished(20000));
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    // After a crash the code stays -1, so it cannot pass for a refusal, 1, or a success, 0.
    if (process.exitStatus() == QProcess::NormalExit) run.exit_code = process.exitCode();
    return run;
}

// A connection settings file in the format of sys_set.edb.
QString settings_file(const QTemporaryDir& directory, const QString& name, const QString& user,
                      const QString& password) {
    // The host is filled in only when the server has no socket; otherwise its line stays empty.
    const test_support::DatabaseServer server = test_support::database_server();
    const QString path = directory.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // User and password are put in together and last, so a "%" followed by a digit in either is
    // not taken for a place marker. The file is closed when the function returns, which puts the
    // text on disk before a program reads it.
    file.write(QStringLiteral("[database]\r\nsocket=%1\r\nhost=%2\r\nport=%3\r\nuser=%4\r\npassword=%5\r\n")
                   .arg(server.socket, server.socket.isEmpty() ? QStringLiteral("127.0.0.1") : QString())
                   .arg(server.port)
                   .arg(user, password)
                   .toUtf8());
    return path;
}

}  // namespace

TEST(AdministeredAccount, AnAccountCreatedWithTheAdminCommandLogsInAndTheServerAcceptsItsSession) {
    test_support::TestDatabase database;
    // Both people have a personnel record already, so bootstrap asks only for the password and its
    // repetition. In the next test, where the record is missing, it asks for that first.
    database.execute(QStringLiteral(
        "insert into personnel_file (`员工编号`, `姓名`) values ('3001', '韩主管'), ('3002', '新同事')"));
    QTemporaryDir directory;
    const test_support::DatabaseServer server = test_support::database_server();
    const QString administrator_settings =
        settings_file(directory, QStringLiteral("dba.edb"), server.user, server.password);
    // The account shared by the applications comes from the environment; the settings above use
    // the database administrator's own.
    const QString application_settings =
        settings_file(directory, QStringLiteral("sys_set.edb"), qEnvironmentVariable("ORVANTA_APP_DB_USER"),
                      qEnvironmentVariable("ORVANTA_APP_DB_PASSWORD"));
    const QStringList on_database{QStringLiteral("--database"), database.name()};

    // The application credential cannot make the first administrator; the database administrator can.
    AdminRun run = run_admin(QStringList{QStringLiteral("--settings"), application_settings} + on_database +
                                 QStringList{QStringLiteral("bootstrap"), QStringLiteral("3001")},
                             {QStringLiteral("Chef2026!"), QStringLiteral("Chef2026!")});
    // A refusal by the program itself. The same command with the other settings succeeds right
    // after it, so the refused attempt left nothing in the way.
    EXPECT_EQ(run.exit_code, 1) << qPrintable(run.output);
    run = run_admin(QStringList{QStringLiteral("--settings"), administrator_settings} + on_database +
                        QStringList{QStringLiteral("bootstrap"), QStringLiteral("3001")},
                    {QStringLiteral("Chef2026!"), QStringLiteral("Chef2026!")});
    // Stops here on failure, since everything below needs this administrator.
    ASSERT_EQ(run.exit_code, 0) << qPrintable(run.errors);

    // The administrator creates an account; a weak password and a wrong administrator password are refused.
    const QStringList create = QStringList{QStringLiteral("--settings"), application_settings} + on_database +
                               QStringList{QStringLiteral("--as"), QStringLiteral("3001"),
                                           QStringLiteral("create-account"), QStringLiteral("3002")};
    // The first line is the administrator's own password, the next two are the new one and its
    // repetition. "short1" has 6 characters, below the 8 the message asks for.
    run = run_admin(create, {QStringLiteral("Chef2026!"), QStringLiteral("short1"), QStringLiteral("short1")});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("至少需要 8 个字符"))) << qPrintable(run.errors);
    // The new password is acceptable this time, so only the administrator's can be the reason for
    // the refusal.
    run = run_admin(create, {QStringLiteral("wrong"), QStringLiteral("Kollege2026"), QStringLiteral("Kollege2026")});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("管理员账户或密码错误"))) << qPrintable(run.errors);
    run =
        run_admin(create, {QStringLiteral("Chef2026!"), QStringLiteral("Kollege2026"), QStringLiteral("Kollege2026")});
    ASSERT_EQ(run.exit_code, 0) << qPrintable(run.errors);
    // The new password must not show up in what the command prints.
    EXPECT_FALSE(run.output.contains(QStringLiteral("Kollege2026")));
    // One row as actor, action and target: the two refused attempts wrote none. The row from
    // bootstrap is filtered out.
    EXPECT_EQ(database.single(QStringLiteral("select group_concat(concat(actor, ':', action, ':', target) order by id) "
                                             "from audit_log where action <> 'bootstrap_administrator'")),
              QStringLiteral("3001:create_account:3002"));
    // The administrator's own session ended with the command.
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from login_sessions")), QStringLiteral("0"));

    // The new employee logs in through the login plug-in's dialog on the shared credential.
    const int32_t application = database.connect_as_application();
    ASSERT_GT(application, 0);
    // Must be in place before the plug-in is called, because the call opens the dialog and the
    // script fills it in and presses the button.
    DialogScript script([](QDialog& dialog) {
        child<QLineEdit>(dialog, "login_employee")->setText(QStringLiteral("3002"));
        child<QLineEdit>(dialog, "login_password")->setText(QStringLiteral("Kollege2026"));
        child<QPushButton>(dialog, "login_ok")->click();
    });
    using WelcomeLogin = const char*(int32_t, int32_t, const unsigned char*, int32_t, const char*, const char*);
    // Kept in a variable of its own because the plug-in receives a bare pointer into it, which has
    // to stay valid during the call.
    const QByteArray login_settings = platform::to_gbk(directory.filePath(QStringLiteral("sys_qe.ini")));
    const QString answer = platform::from_gbk(service_plugin_tests::plugin_function<WelcomeLogin>(
        "欢迎登录.dll", "外部接口_欢迎登录")(application, 1, nullptr, 0, "", login_settings.constData()));
    orv_mysql_close(application);
    // Without this check a plug-in that answered without showing its dialog could go unnoticed.
    ASSERT_TRUE(script.ran());
    const QStringList fields = answer.split(QStringLiteral("｜"));
    // The answer is the employee number and the session, parted by a full-width bar. Both are read
    // below, so a different count ends the test.
    ASSERT_EQ(fields.size(), 2) << qPrintable(answer);
    EXPECT_EQ(fields.at(0), QStringLiteral("3002"));
    // Started after the login, so the session it has to accept is in the database already.
    MessageServerProcess message_server(database);
    ChannelClient client;
    ASSERT_TRUE(client.connect(message_server.port()));
    // Sends the session exactly as the plug-in returned it; nothing else from the login is passed
    // to the server.
    ASSERT_TRUE(client.send(login_announcement("3002", fields.at(1).toLatin1())));
    ASSERT_TRUE(client.wait_for_events(1)) << message_server.log().toStdString();
    EXPECT_EQ(int_at(client.events[0].data, 9), 602);
    EXPECT_EQ(int_at(client.events[0].data, 17), 1);
    // The server has entered the account as present, and no one else.
    EXPECT_EQ(database.single(QStringLiteral("select account from presence")), QStringLiteral("3002"));
}

TEST(AdministeredAccount, ANewOfficeTakesOnItsFirstAdministratorAndEmployeesFromTheCommandLine) {
    test_support::TestDatabase database;
    // Supplies the standard rights the later comparisons read, but leaves the personnel file
    // empty, which the bootstrap below depends on.
    database.load_system_data();
    QTemporaryDir directory;
    const test_support::DatabaseServer server = test_support::database_server();
    const QStringList as_database_administrator =
        QStringList{QStringLiteral("--settings"),
                    settings_file(directory, QStringLiteral("dba.edb"), server.user, server.password),
                    QStringLiteral("--database"), database.name()};
    // Put together before 1001 exists, which does no harm as long as it is used only after
    // bootstrap. Each command run with it needs his password as the first line of input.
    const QStringList as_1001 =
        QStringList{QStringLiteral("--settings"),
                    settings_file(directory, QStringLiteral("sys_set.edb"), qEnvironmentVariable("ORVANTA_APP_DB_USER"),
                                  qEnvironmentVariable("ORVANTA_APP_DB_PASSWORD")),
                    QStringLiteral("--database"), database.name(), QStringLiteral("--as"), QStringLiteral("1001")};
    // Joins name, sex and department into one text, so a single comparison covers the whole
    // record.
    const auto record = [&](const QString& number) {
        return database.single(QStringLiteral("select concat(`姓名`, '/', `性别`, '/', `部门`) from personnel_file "
                                              "where `员工编号`='%1'")
                                   .arg(number));
    };

    // The personnel file is empty: bootstrap asks for the record, then the password. A record the
    // personnel rules refuse makes neither record nor account.
    AdminRun run = run_admin(as_database_administrator + QStringList{QStringLiteral("bootstrap"), QStringLiteral("1001")},
                             {QStringLiteral("王建国"), QStringLiteral("x"), QStringLiteral("总经理办公室"),
                              QStringLiteral("Chef2026!"), QStringLiteral("Chef2026!")});
    EXPECT_EQ(run.exit_code, 1);
    // The message shows that the sex "x" caused the refusal and not, say, the passwords.
    EXPECT_TRUE(run.errors.contains(QStringLiteral("“性别”须为“男”或“女”"))) << qPrintable(run.errors);
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from personnel_file")), QStringLiteral("0"));
    // The passwords were given and matched, yet no account may remain without its record. The same
    // number can then be used again in the next run.
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from gly")), QStringLiteral("0"));
    run = run_admin(as_database_administrator + QStringList{QStringLiteral("bootstrap"), QStringLiteral("1001")},
                    {QStringLiteral("王建国"), QStringLiteral("男"), QStringLiteral("总经理办公室"),
                     QStringLiteral("Chef2026!"), QStringLiteral("Chef2026!")});
    ASSERT_EQ(run.exit_code, 0) << qPrintable(run.errors);
    EXPECT_EQ(record(QStringLiteral("1001")), QStringLiteral("王建国/男/总经理办公室"));
    EXPECT_EQ(database.single(QStringLiteral("select account from administrators")), QStringLiteral("1001"));

    // He adds an employee (the options give the record) and an account, which gets the staff rights.
    run = run_admin(as_1001 + QStringList{QStringLiteral("--name"), QStringLiteral("李秀英"), QStringLiteral("--sex"),
                                          QStringLiteral("女"), QStringLiteral("--department"),
                                          QStringLiteral("销售一部"), QStringLiteral("add-employee"),
                                          QStringLiteral("1002")},
                    {QStringLiteral("Chef2026!")});
    // One line of input was enough: adding an employee makes only the record, so no new password
    // is asked for.
    ASSERT_EQ(run.exit_code, 0) << qPrintable(run.errors);
    EXPECT_EQ(record(QStringLiteral("1002")), QStringLiteral("李秀英/女/销售一部"));
    run = run_admin(as_1001 + QStringList{QStringLiteral("create-account"), QStringLiteral("1002")},
                    {QStringLiteral("Chef2026!"), QStringLiteral("Kollege2026"), QStringLiteral("Kollege2026")});
    ASSERT_EQ(run.exit_code, 0) << qPrintable(run.errors);
    // Sorted by menu id, so that two sets of rights can be compared as plain text.
    const auto rights_of = [&](const QString& account) {
        return database.single(
            QStringLiteral("select group_concat(menu_id order by menu_id) from menu_rights where account='%1'")
                .arg(account));
    };
    const QString staff = database.single(
        QStringLiteral("select group_concat(menu_id order by menu_id) from standard_rights where role='staff'"));
    // If the role had no entries, the comparison below would say nothing about the rights a new
    // account gets.
    EXPECT_FALSE(staff.isEmpty());
    // No right was granted by hand, so these come from create-account alone.
    EXPECT_EQ(rights_of(QStringLiteral("1002")), staff);

    // A role adds its entries; an unknown role and a menu entry that does not exist are refused.
    run = run_admin(as_1001 + QStringList{QStringLiteral("grant-role"), QStringLiteral("1002"), QStringLiteral("sales")},
                    {QStringLiteral("Chef2026!")});
    ASSERT_EQ(run.exit_code, 0) << qPrintable(run.errors);
    // An entry that belongs to both roles is expected once, hence the distinct. The staff entries
    // must still be there after the sales role is added.
    EXPECT_EQ(rights_of(QStringLiteral("1002")),
              database.single(QStringLiteral("select group_concat(distinct menu_id order by menu_id) from "
                                             "standard_rights where role in ('staff', 'sales')")));
    struct Refusal {
        QStringList command;
        QString reason;
    };
    // Taking away an entry that does not exist is refused just like granting it, instead of
    // passing as a command with nothing to do.
    const std::vector<Refusal> refusals = {
        {{QStringLiteral("grant-role"), QStringLiteral("1002"), QStringLiteral("boss")}, QStringLiteral("角色“boss”不存在")},
        {{QStringLiteral("revoke"), QStringLiteral("1002"), QStringLiteral("9999")}, QStringLiteral("菜单项 9999 不存在")},
        {{QStringLiteral("grant"), QStringLiteral("1002"), QStringLiteral("9999")}, QStringLiteral("菜单项 9999 不存在")},
    };
    for (const Refusal& refusal : refusals) {
        run = run_admin(as_1001 + refusal.command, {QStringLiteral("Chef2026!")});
        EXPECT_EQ(run.exit_code, 1) << qPrintable(refusal.command.join(' '));
        // The exit code alone would not do, as a wrong administrator password gives 1 as well.
        EXPECT_TRUE(run.errors.contains(refusal.reason)) << qPrintable(run.errors);
    }
    // Bootstrap wrote two rows, one for the record and one for the account. The refused bootstrap
    // and the three refusals above left none, and adding the employee does not appear here.
    EXPECT_EQ(database.single(QStringLiteral("select group_concat(action order by id) from audit_log")),
              QStringLiteral("bootstrap_employee,bootstrap_administrator,create_account,grant_role"));
}
