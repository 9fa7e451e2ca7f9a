// Leaving the Shell as a whole program: the close button and the exit button under each 主窗口关闭
// setting, and logout starting the program again. The Shell runs as its own process over the fakes;
// the test shell performs the action from its event loop after the start-up.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "shell_process.h"
#include "support/test_database.h"

namespace {

const QString message_call = QStringLiteral("外部接口_信息框(");
const QString assistant_told_of_end = QStringLiteral("callback_label_notified(19, 0)");

bool showed_message(const QStringList& log, const QString& code) {
    for (const QString& line : log)
        if (line.startsWith(message_call) && line.endsWith(QStringLiteral(", ") + code + QStringLiteral(", )")))
            return true;
    return false;
}

class LeavingTest : public ::testing::Test {
protected:
    void SetUp() override {
        database.load_demo();
        database.execute(QStringLiteral("update xtsz set `使用服务器`='0'"));
        shell.use_database(database.name());
        shell.script(QStringLiteral("外部接口_欢迎登录"), {QStringLiteral("1001｜token")});
    }

    void TearDown() override { qunsetenv("ORVANTA_TEST_SHELL_ACTION"); }

    void set_closing(const QString& closing, const QString& minimise_to_hidden) {
        database.execute(
            QStringLiteral("update gxsz set `主窗口关闭`='%1', `主窗口最小化`='%2' where `员工编号`='1001'")
                .arg(closing, minimise_to_hidden));
    }

    ShellRun run_with(const char* action) {
        qputenv("ORVANTA_TEST_SHELL_ACTION", action);
        ShellRun run = shell.run();
        qunsetenv("ORVANTA_TEST_SHELL_ACTION");
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.exit_code, 0);
        EXPECT_TRUE(run.completed()) << qPrintable(run.log.join(QLatin1Char('\n')));
        return run;
    }

    QString saved_tree_state() const {
        return database.single(QStringLiteral("select `界面树型框` from gxsz where `员工编号`='1001'"));
    }

    test_support::TestDatabase database;
    ShellProcess shell;
};

struct LeavingCase {
    const char* name;
    const char* closing;             // 主窗口关闭
    const char* minimise_to_hidden;  // 主窗口最小化
    const char* action;
    const char* message_answer;
    bool asks;  // message 001_001_00013
    bool ends;
    const char* visible_after;  // when it keeps running
    const char* state_after;
};

class LeavingCaseTest : public LeavingTest, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingCaseTest, FollowsTheEmployeesClosingSetting) {
    const LeavingCase& c = GetParam();
    set_closing(QString::fromUtf8(c.closing), QString::fromUtf8(c.minimise_to_hidden));
    shell.script(QStringLiteral("外部接口_信息框"), {QString::fromUtf8(c.message_answer)});
    const ShellRun run = run_with(c.action);
    const QString log = run.log.join(QLatin1Char('\n'));

    EXPECT_EQ(showed_message(run.log, QStringLiteral("001_001_00013")), c.asks) << qPrintable(log);
    EXPECT_EQ(run.report.contains(QStringLiteral("after_action")), !c.ends) << qPrintable(log);
    if (c.ends) {
        // The closing actions ran: the assistant window was told and the tree state saved (the fake
        // tree plug-in shows nothing, so nothing is expanded any more).
        EXPECT_TRUE(run.logged(assistant_told_of_end)) << qPrintable(log);
        EXPECT_EQ(saved_tree_state(), QStringLiteral("[0][]"));
        EXPECT_GE(run.position(QStringLiteral("外部接口_执行语句(")), 0);
    } else {
        EXPECT_FALSE(run.logged(assistant_told_of_end));
        EXPECT_EQ(saved_tree_state(), QStringLiteral("[0][1.2]"));
        EXPECT_EQ(run.report.value("refresh_busy"), "0");
        if (*c.visible_after) {
            EXPECT_EQ(run.report.value("visible_after"), c.visible_after);
        }
        if (*c.state_after) {
            EXPECT_EQ(run.report.value("state_after"), c.state_after);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, LeavingCaseTest,
    ::testing::Values(
        // Hiding asked for, but no tray icon could bring the window back (none here): minimised.
        LeavingCase{"close_to_hidden_minimises_without_a_tray", "", "是", "close", "0", false, false, "1", "1"},
        LeavingCase{"close_minimises", "", "", "close", "0", false, false, "", "1"},
        LeavingCase{"close_minimises_when_named", "隐藏窗口", "否", "close", "0", false, false, "", "1"},
        LeavingCase{"exit_ends_without_asking", "隐藏窗口", "否", "exit", "0", false, true, "", ""},
        LeavingCase{"close_asks_and_ends", "退出", "", "close", "0", true, true, "", ""},
        LeavingCase{"close_asks_and_stays", "退出", "", "close", "2", true, false, "1", "2"},
        LeavingCase{"exit_asks_and_ends", "退出", "是", "exit", "0", true, true, "", ""},
        LeavingCase{"exit_asks_and_stays", "退出", "", "exit", "2", true, false, "1", "2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeavingTest, ACancelledExitStaysRequested) {
    set_closing(QStringLiteral("退出"), QString());
    shell.script(QStringLiteral("外部接口_信息框"), {QStringLiteral("2")});
    const ShellRun run = run_with("exit");
    EXPECT_EQ(run.report.value("exit_requested"), "1");
    EXPECT_EQ(run.report.value("visible_after"), "1");
}

TEST_F(LeavingTest, WithoutASettingsRowTheWindowClosesWithoutAsking) {
    database.execute(QStringLiteral("delete from gxsz where `员工编号`='1001'"));
    const ShellRun run = run_with("close");
    EXPECT_FALSE(run.report.contains(QStringLiteral("after_action")));
    EXPECT_EQ(run.count(message_call), 0);
    EXPECT_TRUE(run.logged(assistant_told_of_end));
    // The closing actions wrote a new row with the tree state.
    EXPECT_EQ(saved_tree_state(), QStringLiteral("[0][]"));
}

TEST_F(LeavingTest, ARefusedLogoutChangesNothing) {
    shell.script(QStringLiteral("外部接口_信息框"), {QStringLiteral("0")});
    const ShellRun run = run_with("logout");
    EXPECT_TRUE(showed_message(run.log, QStringLiteral("001_001_00017")));
    EXPECT_EQ(run.report.value("after_action"), "logout");
    EXPECT_FALSE(run.logged(assistant_told_of_end));
}

TEST_F(LeavingTest, LogoutStartsTheProgramAgain) {
    shell.script(QStringLiteral("外部接口_信息框"), {QStringLiteral("5")});
    const ShellRun run = run_with("logout");
    // The report may already be the new process's: it can finish its start-up before this one has ended.
    const QString first_pid = QString::number(run.process_id);
    EXPECT_FALSE(run.report.contains(QStringLiteral("after_action")));
    EXPECT_TRUE(showed_message(run.log, QStringLiteral("001_001_00017")));
    EXPECT_TRUE(run.logged(assistant_told_of_end));
    // The tree state is not saved on this path.
    EXPECT_EQ(saved_tree_state(), QStringLiteral("[0][1.2]"));

    // The new process logs into the same call log and writes its own report when its start-up is done.
    const auto report_pid = [this] {
        QFile report(shell.path(QStringLiteral("report.txt")));
        if (!report.open(QIODevice::ReadOnly)) return QString();
        for (const QString& line : QString::fromUtf8(report.readAll()).split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("pid="))) return line.mid(4);
        return QString();
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QString pid = report_pid();
            return !pid.isEmpty() && pid != first_pid;
        },
        60000));
    QFile log_file(shell.path(QStringLiteral("calls.log")));
    ASSERT_TRUE(log_file.open(QIODevice::ReadOnly));
    const QStringList log = QString::fromUtf8(log_file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList after_logout = log.mid(int(log.indexOf(assistant_told_of_end)));
    EXPECT_FALSE(after_logout.filter(QStringLiteral("外部接口_欢迎登录(")).isEmpty());
    // The mutex was let go: the new instance is not refused.
    EXPECT_FALSE(showed_message(after_logout, QStringLiteral("001_001_00018")));
    // Let the new process end before its directory goes away.
    QTest::qWait(500);
}

}  // namespace
