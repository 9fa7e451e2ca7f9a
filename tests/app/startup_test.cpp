// The start-up as a whole: the Shell runs as its own process over the recording fakes and the private
// database; the tests read its call log, its exit and, when the start-up returned, its state report.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include <memory>

#include "app/main_window.h"
#include "app/second_start.h"
#include "orvanta_sdk.h"
#include "session/main_window_design.h"
#include "shell_process.h"
#include "skin/default_skin_file.h"
#include "support/test_database.h"

namespace {

// The closing "(" ends the function's name, so a longer name with the same beginning does not
// match: 外部接口_精灵( and 外部接口_精灵_读入快捷方式( are told apart in this way further down.
const QString login_call = QStringLiteral("外部接口_欢迎登录(");
const QString message_call = QStringLiteral("外部接口_信息框(");

// Finds a text anywhere in a log line, for what stands inside an argument, such as an SQL
// statement, rather than at the start of a call.
bool any_line_contains(const ShellRun& run, const QString& text) {
    for (const QString& line : run.log)
        if (line.contains(text)) return true;
    return false;
}

// Each test gets a fixture of its own. Answers, files and rows have to be prepared before
// shell.run(), because the Shell reads them in another process. Several runs inside one test share
// the program directory and the scripted answers, so what one step changes still holds for the
// next run.
class StartupTest : public ::testing::Test {
protected:
    // Prepares a start-up that succeeds. A test then changes the one thing it is about, usually by
    // scripting another answer for one plug-in function.
    void SetUp() override {
        // The demo rows have to be loaded before the update below, which would change nothing in
        // an empty xtsz.
        database.load_demo();
        // No message server in these runs unless a test asks for one.
        database.execute(QStringLiteral("update xtsz set `使用服务器`='0'"));
        shell.use_database(database.name());
        // The login answer is a list of fields separated by the full-width ｜. The first is the
        // employee number, and a second that is not empty has to follow: "1001" alone ends the
        // program with code 7.
        shell.script(QStringLiteral("外部接口_欢迎登录"), {QStringLiteral("1001｜token")});
    }

    // The message box call with the given code was made (any connection handle).
    static bool showed_message(const ShellRun& run, const QString& code) {
        // The connection handle in front varies, so only both ends of the line are compared. The
        // code has to be the last argument but one, followed by an empty one: code 001_001_00006
        // needs a line ending in ", 001_001_00006, )".
        for (const QString& line : run.log)
            if (line.startsWith(message_call) && line.endsWith(QStringLiteral(", ") + code + QStringLiteral(", )")))
                return true;
        return false;
    }

    // Declared before shell and therefore destroyed after it, so the database outlives the object
    // that starts processes on it.
    test_support::TestDatabase database;
    ShellProcess shell;
};

TEST_F(StartupTest, ReachesTheVisibleDesktopWithTheEmployeesSettings) {
    const ShellRun run = shell.run();
    ASSERT_FALSE(run.crashed);
    // The report is written only when the start-up returns without ending the program, so nothing
    // in it can be judged before this holds. On failure the whole call log is printed.
    ASSERT_TRUE(run.completed()) << qPrintable(run.log.join(QLatin1Char('\n')));
    EXPECT_EQ(run.report.value("visible"), "1");
    EXPECT_EQ(run.report.value("state"), "2");  // 主窗口最大化
    EXPECT_EQ(run.report.value("menu_hidden"), "0");
    // The number is checked in the session and in part 1 of the status bar, since either could be
    // set without the other.
    EXPECT_EQ(run.report.value("current_employee"), "1001");
    EXPECT_EQ(run.report.value("status_employee"), "1001");
    // The first value is the interval kept in the session, the second the one the timer really
    // has; a setting that was read but never handed to the timer would fail only the second.
    EXPECT_EQ(run.report.value("refresh_interval"), "60000");
    EXPECT_EQ(run.report.value("refresh_timer"), "60000");
    EXPECT_EQ(run.report.value("caption"), "Orvanta");  // the fake's product title
    EXPECT_TRUE(run.logged(QStringLiteral("外部接口_生成管理员权限(")));
    EXPECT_TRUE(run.logged(QStringLiteral("外部接口_精灵_读入快捷方式(")));
    // The order of the plug-in steps.
    EXPECT_LT(run.position(QStringLiteral("_接口程序_连接数据库(")),
              run.position(QStringLiteral("外部接口_版本需求检查(")));
    // Neighbouring steps are compared in pairs, so five comparisons fix the order of six calls:
    // connection, version check, login, skin file, initial settings, shortcuts.
    EXPECT_LT(run.position(QStringLiteral("外部接口_版本需求检查(")), run.position(login_call));
    EXPECT_LT(run.position(login_call), run.position(QStringLiteral("外部接口_界面色_取配置文件(")));
    EXPECT_LT(run.position(QStringLiteral("外部接口_界面色_取配置文件(")),
              run.position(QStringLiteral("外部接口_初始设置(")));
    EXPECT_LT(run.position(QStringLiteral("外部接口_初始设置(")),
              run.position(QStringLiteral("外部接口_精灵_读入快捷方式(")));
}

TEST_F(StartupTest, HandsTheVersionCheckTheMinimumVersionsText) {
    const ShellRun run = shell.run();
    const int check = run.position(QStringLiteral("外部接口_版本需求检查("));
    // The position is an index into the log and negative when the call was not made, so it has to
    // be checked before log.at() uses it.
    ASSERT_GE(check, 0);
    // Log lines show CR LF as \r\n.
    const QString line = run.log.at(check);
    // The ", " before the first file name shows that the text begins with this entry. The doubled
    // backslashes are C++ escapes for the single ones in the log.
    EXPECT_TRUE(
        line.contains(QStringLiteral(", dll_基本接口.dll,2.0.00.06.1127,至少\\r\\ndll_界面色.dll,2.0.00.06.1127,至少")))
        << qPrintable(line);
    EXPECT_TRUE(line.endsWith(QStringLiteral("\\r\\ndll_关于.dll,2.0.00.06.1127,至少)"))) << qPrintable(line);
    // Seven separators make eight entries, because the last one is followed by the closing
    // parenthesis and not by another line break.
    EXPECT_EQ(line.count(QStringLiteral("\\r\\n")), 7);
    // This entry asks for 1128 where those above ask for 1127, so the versions cannot be replaced
    // by one common value.
    EXPECT_TRUE(line.contains(QStringLiteral("choose.dll,2.0.00.06.1128,至少")));
}

TEST_F(StartupTest, TheLoginDialogGetsThePictureTitleAndSettingsPath) {
    const ShellRun run = shell.run();
    const int login = run.position(login_call);
    ASSERT_GE(login, 0);
    // No picture file: a null pointer and 0 bytes; the fake's title; the ini path in the program directory.
    EXPECT_TRUE(run.log.at(login).contains(QStringLiteral(", 1, <null>, 0, Orvanta, ") + shell.program_directory() +
                                           QStringLiteral("/sys_qe.ini)")))
        << qPrintable(run.log.at(login));
}

// One answer of the login plug-in and how the program has to end on it. The name becomes part of
// the test's name, so it may hold only ASCII letters, digits and underscores.
struct ExitCase {
    const char* name;
    const char* login_answer;
    const char* message_code;  // "" = no message
    int exit_code;
};

class LoginAnswerTest : public StartupTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(LoginAnswerTest, EndsTheProgramWithTheMessageOfTheAnswer) {
    // Takes the place of the successful answer given in SetUp.
    shell.script(QStringLiteral("外部接口_欢迎登录"), {QString::fromUtf8(GetParam().login_answer)});
    const ShellRun run = shell.run();
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exit_code, GetParam().exit_code);
    EXPECT_FALSE(run.completed());
    // A failed login says why on standard error; a cancelled one says nothing.
    EXPECT_EQ(run.output_lines(QStringLiteral("orvanta: ")).size(), GetParam().exit_code == 0 ? 0 : 1)
        << qPrintable(run.output);
    const QString code = QString::fromUtf8(GetParam().message_code);
    // A cancelled login may show no plug-in message at all, not merely a different one.
    if (code.isEmpty())
        EXPECT_EQ(run.count(message_call), 0) << qPrintable(run.log.join(QLatin1Char('\n')));
    else
        EXPECT_TRUE(showed_message(run, code)) << qPrintable(run.log.join(QLatin1Char('\n')));
    // Nothing after the login runs.
    EXPECT_FALSE(run.logged(QStringLiteral("外部接口_生成管理员权限(")));
}

// A first field of -1 cancels, whatever follows it. Otherwise the number of fields is judged
// before their content: "1001" and the empty answer have one field and give 00002, while "｜x" and
// "1001｜" have two, one of them empty, and give 00001.
INSTANTIATE_TEST_SUITE_P(Answers, LoginAnswerTest,
                         ::testing::Values(ExitCase{"cancelled", "-1", "", 0},
                                           ExitCase{"cancelled_with_more_fields", "-1｜x", "", 0},
                                           ExitCase{"one_field", "1001", "001_001_00002", 7},
                                           ExitCase{"empty", "", "001_001_00002", 7},
                                           ExitCase{"empty_number", "｜x", "001_001_00001", 7},
                                           ExitCase{"empty_second_field", "1001｜", "001_001_00001", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fake's "0" stands for a connection that failed. The program then ends with code 2 after the
// box and the settings dialog, without going on to the version check.
TEST_F(StartupTest, AFailedConnectionShowsThePlatformBoxAndTheSettingsDialog) {
    shell.script(QStringLiteral("_接口程序_连接数据库"), {QStringLiteral("0")});
    const ShellRun run = shell.run();
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_FALSE(run.completed());
    const int box = run.position(QStringLiteral("platform_message_box(错误：, 连接MySql错误，请重新配置！, 3)"));
    const int dialog = run.position(QStringLiteral("外部接口_网络设置()"));
    ASSERT_GE(box, 0) << qPrintable(run.log.join(QLatin1Char('\n')));
    // This also proves that the dialog was opened: a missing call has a negative position, which
    // cannot be greater than that of the box.
    EXPECT_GT(dialog, box);
    EXPECT_FALSE(run.logged(QStringLiteral("外部接口_版本需求检查(")));
    // The connection file is the program directory's.
    EXPECT_TRUE(run.logged(QStringLiteral("_接口程序_连接数据库(") + shell.program_directory() +
                           QStringLiteral("/sys_set.edb, qevk_oa)")));
}

TEST_F(StartupTest, ASecondInstanceIsRefusedAndBringsTheRunningOneToTheFront) {
    // Both processes have to use the same runtime directory to find each other, so this is set
    // before the mutex is created and before listening starts.
    qputenv("XDG_RUNTIME_DIR", shell.runtime_directory().toUtf8());
    // This test plays the running Shell: it holds the mutex and its main window is minimised.
    const int32_t running = CreateMutexA(nullptr, 1, "qe_oa11300521");
    ASSERT_GT(running, 0);
    const std::unique_ptr<platform::Window> window(shell::build_main_window());
    // The window is registered and minimised before listening starts, so a request from the second
    // start finds a window to bring forward.
    shell::set_main_window(window.get());
    window->showMinimized();
    ASSERT_TRUE(shell::listen_for_second_start());

    const ShellRun run = shell.run();
    // The mutex has to be held for the whole run; released earlier, it would let the second Shell
    // start normally.
    CloseHandle(running);
    EXPECT_EQ(run.exit_code, 4);
    EXPECT_TRUE(showed_message(run, QStringLiteral("001_001_00018")));
    EXPECT_FALSE(run.logged(QStringLiteral("外部接口_版本需求检查(")));
    // The window belongs to this process, so the request takes effect only while its event loop
    // runs. qWaitFor runs it for up to three seconds and stops as soon as the window is visible
    // and no longer minimised.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isVisible() && !window->isMinimized(); }, 3000));
    // Clears the global pointer before the unique_ptr destroys the window at the end of the test.
    shell::set_main_window(nullptr);
}

// The plug-in's own box names the files that are too old; the Shell adds no box of its own.
TEST_F(StartupTest, ARefusedVersionCheckEndsTheProgramWithoutABoxOfTheShells) {
    shell.script(QStringLiteral("外部接口_版本需求检查"), {QStringLiteral("0")});
    const ShellRun run = shell.run();
    EXPECT_EQ(run.exit_code, 5);
    EXPECT_FALSE(run.completed());
    // There are two ways to show a box, the plug-in's message function and the platform's own, and
    // both have to stay unused.
    EXPECT_EQ(run.count(message_call), 0);
    EXPECT_FALSE(run.logged(QStringLiteral("platform_message_box(")));
    EXPECT_EQ(run.output_lines(QStringLiteral("orvanta: ")).size(), 1) << qPrintable(run.output);
    EXPECT_FALSE(run.logged(login_call));
}

class MissingPluginTest : public StartupTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MissingPluginTest, EndsTheProgramNamingTheFile) {
    const QString file = QString::fromUtf8(GetParam());
    // If the file could not be removed, the run would be an ordinary start-up and say nothing
    // about a missing plug-in.
    ASSERT_TRUE(shell.remove(file));
    const ShellRun run = shell.run();
    EXPECT_EQ(run.exit_code, 6);
    EXPECT_FALSE(run.completed());
    // Standard error gives the full path, while the box below gives the file name alone.
    EXPECT_EQ(run.output_lines(QStringLiteral("orvanta: 文件 ") + shell.path(file)).size(), 1)
        << qPrintable(run.output);
    EXPECT_TRUE(run.logged(QStringLiteral("platform_message_box(提示：, 文件 ") + file +
                           QStringLiteral(" 不存在，程序即将关闭！, 1)")))
        << qPrintable(run.log.join(QLatin1Char('\n')));
}

// The tests are numbered because these file names hold dots and Chinese characters, which are not
// allowed in a test name.
INSTANTIATE_TEST_SUITE_P(RequiredFiles, MissingPluginTest,
                         ::testing::Values("欢迎登录.dll", "dll_基本接口.dll", "dll_界面色.dll", "dll_精灵.dll",
                                           "dll_公共接口.dll", "连接数据库.dll"),
                         [](const auto& info) { return std::to_string(info.index); });

// The login plug-in accepts employee 1012 here, so the refusal comes from the Shell's own check of
// the account, after the login and before the initial settings.
TEST_F(StartupTest, ALockedAccountIsRefused) {
    shell.script(QStringLiteral("外部接口_欢迎登录"), {QStringLiteral("1012｜token")});
    const ShellRun run = shell.run();
    EXPECT_EQ(run.exit_code, 14);
    EXPECT_FALSE(run.completed());
    EXPECT_TRUE(showed_message(run, QStringLiteral("001_001_00006")));
    EXPECT_FALSE(run.logged(QStringLiteral("外部接口_初始设置(")));
}

// A read of the settings rows that fails ends the start-up with a box of the Shell's that names the
// cause and what to do, one line on standard error and the failure's own exit code.
TEST_F(StartupTest, AFailedSettingsReadEndsTheProgramSayingWhy) {
    struct Case {
        const char* name;
        const char* statement;
        const char* box;  // the start of the box's text
        int exit_code;
        // Whether the start-up came as far as asking for the account. With gly dropped the query
        // is still sent and then fails; with xtsz empty or gone, the program ends before it.
        bool lock_query_sent;
    };
    // An empty table and a missing one are different failures: deleting the row gives code 8,
    // dropping the table code 9.
    const Case cases[] = {
        {"no system settings row", "delete from xtsz",
         "数据库 qevk_oa 缺少系统数据：系统设置（表 xtsz）是空的。"
         "请管理员运行 orvanta-database upgrade",
         8, false},
        {"no system settings table", "drop table xtsz", "无法从数据库读取系统设置（表 xtsz）。", 9, false},
        {"no account table", "drop table gly", "无法从数据库读取账号 1001（表 gly）。", 15, true},
    };
    for (const Case& c : cases) {
        // The statements destroy rows or whole tables, so each case works on a database of its own
        // and not on the fixture's.
        test_support::TestDatabase own;
        own.load_demo();
        // Comes before the case's statement, which may drop the very table this update needs.
        own.execute(QStringLiteral("update xtsz set `使用服务器`='0'"));
        own.execute(QString::fromUtf8(c.statement));
        shell.use_database(own.name());
        const ShellRun run = shell.run();
        EXPECT_FALSE(run.crashed) << c.name;
        EXPECT_FALSE(run.completed()) << c.name;
        EXPECT_EQ(run.exit_code, c.exit_code) << c.name;
        const QString box = QStringLiteral("platform_message_box(错误：, ") + QString::fromUtf8(c.box);
        EXPECT_EQ(run.count(box), 1) << c.name << "\n" << qPrintable(run.log.join(QLatin1Char('\n')));
        const QStringList lines = run.output_lines(QStringLiteral("orvanta: "));
        ASSERT_EQ(lines.size(), 1) << c.name << qPrintable(run.output);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("orvanta: ") + QString::fromUtf8(c.box)))
            << qPrintable(lines[0]);
        // The statement is an argument of a call, so it is looked for inside the lines.
        EXPECT_EQ(any_line_contains(run, QStringLiteral("select * from gly where")), c.lock_query_sent) << c.name;
        EXPECT_EQ(run.count(message_call), 0) << c.name;
        EXPECT_FALSE(run.logged(QStringLiteral("外部接口_初始设置("))) << c.name;
    }
}

// Settings the employee may not read stop the start-up with a box that says so: no connection is
// tried, and no dialog asks him for the database password.
TEST_F(StartupTest, UnreadableDatabaseSettingsAreNamedInsteadOfAskingForNewOnes) {
    const QString settings = shell.path(QStringLiteral("sys_set.edb"));
    ASSERT_TRUE(shell.write(QStringLiteral("sys_set.edb"), "[database]\r\nsocket=/run/none.sock\r\n"));
    // An empty set of permissions takes every right from the file, its owner's included. The file
    // has to be written before this.
    ASSERT_TRUE(QFile::setPermissions(settings, QFileDevice::Permissions()));
    // Cleared permission bits do not stop a process of the superuser, so the case depends on the
    // run honouring them.
    shell.obey_file_permissions();
    const ShellRun run = shell.run();
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exit_code, 3);
    const QString text = QStringLiteral("无法读取 ") + settings + QStringLiteral("：权限不足，请联系管理员");
    EXPECT_TRUE(run.logged(QStringLiteral("platform_message_box(错误：, ") + text + QStringLiteral(", 3)")))
        << qPrintable(run.log.join(QLatin1Char('\n')));
    // Comparing the whole list demands exactly one line with exactly this text.
    EXPECT_EQ(run.output_lines(QStringLiteral("orvanta: ")), QStringList{QStringLiteral("orvanta: ") + text});
    EXPECT_FALSE(run.logged(QStringLiteral("_接口程序_连接数据库(")));
    EXPECT_FALSE(run.logged(QStringLiteral("外部接口_网络设置(")));
    EXPECT_FALSE(any_line_contains(run, QStringLiteral("连接MySql错误")));
}

TEST_F(StartupTest, MinimisedToHiddenLeavesTheWindowInvisible) {
    // Both columns matter: with 否 in `主窗口最小化` the same login mode leaves a visible, minimised
    // window, as the next test shows.
    database.execute(QStringLiteral(
        "update gxsz set `登陆模式`='主窗口最小化', `主窗口最小化`='是', `菜单隐藏`='' where `员工编号`='1001'"));
    const ShellRun run = shell.run();
    ASSERT_TRUE(run.completed());
    EXPECT_EQ(run.report.value("visible"), "0");
    // An empty 菜单隐藏 hides the menu column.
    EXPECT_EQ(run.report.value("menu_hidden"), "1");
}

TEST_F(StartupTest, WindowAppearanceFollowsTheLoginMode) {
    struct Case {
        const char* mode;
        const char* minimise;
        const char* state;
    };
    // The states are 0 normal, 1 minimised and 2 maximised; an empty login mode gives the
    // maximised window.
    for (const Case& c : {Case{"主窗口最小化", "否", "1"}, Case{"普通", "", "0"}, Case{"", "", "2"}}) {
        // The rows of earlier cases stay in the database, so each case sets both columns and
        // inherits neither.
        database.execute(QStringLiteral("update gxsz set `登陆模式`='%1', `主窗口最小化`='%2' where `员工编号`='1001'")
                             .arg(QString::fromUtf8(c.mode), QString::fromUtf8(c.minimise)));
        const ShellRun run = shell.run();
        ASSERT_TRUE(run.completed()) << c.mode;
        EXPECT_EQ(run.report.value("visible"), "1") << c.mode;
        EXPECT_EQ(run.report.value("state"), c.state) << c.mode;
    }
}

TEST_F(StartupTest, WithoutPersonalSettingsTheWindowStaysInvisible) {
    // "0" makes the query fail. Unlike a failed read of xtsz, this does not end the program: the
    // start-up completes, but the window is not shown.
    shell.script(QStringLiteral("外部接口_多项查询"), {QStringLiteral("0")});
    const ShellRun run = shell.run();
    ASSERT_TRUE(run.completed());
    EXPECT_EQ(run.report.value("visible"), "0");
}

TEST_F(StartupTest, TheDateLabelShowsTheServersDateAndWeekday) {
    // A fixed server time makes the label independent of the day the test runs on; 13 December
    // 2026 is a Sunday.
    shell.script(QStringLiteral("外部接口_取服务器时间"), {QStringLiteral("2026-12-13 10:00:00")});
    const ShellRun run = shell.run();
    ASSERT_TRUE(run.completed());
    EXPECT_EQ(run.report.value("date_label"), QStringLiteral("2026年12月13日   星期日   "));
}

TEST_F(StartupTest, TheAssistantWindowIsStartedAndNotifiedOnlyWhenInstalled) {
    const ShellRun with = shell.run();
    ASSERT_TRUE(with.completed());
    const int start = with.position(QStringLiteral("外部接口_精灵("));
    // The name is searched with its parenthesis, since the shortcut call, logged in a normal
    // start-up too, begins with the same characters.
    ASSERT_GE(start, 0);
    EXPECT_TRUE(with.log.at(start).endsWith(QStringLiteral(", 1001, 1034, 1007, 1004)")))
        << qPrintable(with.log.at(start));
    EXPECT_GT(with.position(QStringLiteral("callback_label_notified(5, 21)")), start);

    // The first run needs the file, so it is removed only now. It is optional: without it the
    // start-up still completes, where a required plug-in would end it with code 6.
    ASSERT_TRUE(shell.remove(QStringLiteral("dll_精灵窗口.dll")));
    const ShellRun without = shell.run();
    ASSERT_TRUE(without.completed());
    EXPECT_FALSE(without.logged(QStringLiteral("外部接口_精灵(")));
    EXPECT_FALSE(without.logged(QStringLiteral("callback_label_notified(")));
}

TEST_F(StartupTest, AMissingSkinFileIsCreatedAndAnExistingOneLeftAlone) {
    // The refused connection ends both runs early with code 2, which shows that the skin file is
    // written even when the start-up gets no further.
    shell.script(QStringLiteral("_接口程序_连接数据库"), {QStringLiteral("0")});
    ASSERT_EQ(shell.run().exit_code, 2);
    QFile created(shell.path(QStringLiteral("css.ini")));
    ASSERT_TRUE(created.open(QIODevice::ReadOnly));
    EXPECT_EQ(created.readAll(), shell::default_skin_file_content());
    created.close();

    // An empty file makes a rewrite visible, as default content would no longer be empty. The
    // run's exit code is of no interest here.
    ASSERT_TRUE(shell.write(QStringLiteral("css.ini"), QByteArray()));
    shell.run();
    QFile kept(shell.path(QStringLiteral("css.ini")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().isEmpty());
}

}  // namespace
