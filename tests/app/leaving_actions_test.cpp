// The leaving routines inside one process: the closing actions, the close logic's answers that keep
// the program running, and the idle notification that lets a stuck refresh go.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "app/idle_watch.h"
#include "app/leaving.h"
#include "app/main_window.h"
#include "app/second_start.h"
#include "db/db_fixture.h"
#include "layout/tray_icon.h"
#include "orvanta_sdk.h"
#include "platform/system/named_mutex.h"
#include "plugins/startup_plugins.h"
#include "session/main_window_design.h"
#include "session/program_exit.h"
#include "session/session.h"

namespace {

const char mutex_name[] = "qe_oa11300521";

class LeavingActionsTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        ASSERT_TRUE(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        window.reset(shell::build_main_window());
        shell::set_main_window(window.get());
        window->show();
        shell::session().refresh_busy = false;
        shell::session().exit_requested = false;
        shell::session().menu_root_id = 0;
    }

    void TearDown() override {
        if (shell::session().instance_mutex != 0) CloseHandle(shell::session().instance_mutex);
        shell::session().instance_mutex = 0;
        shell::set_main_window(nullptr);
        window.reset();
    }

    void settings_row(const QString& closing, const QString& minimise_to_hidden) {
        database.execute(
            QStringLiteral("insert into gxsz (`员工编号`, `主窗口关闭`, `主窗口最小化`) values ('E001', '%1', '%2')")
                .arg(closing, minimise_to_hidden));
    }

    QTemporaryDir runtime;
    std::unique_ptr<platform::Window> window;
};

TEST_F(LeavingActionsTest, ClosingActionsReleaseTheMutexSaveTheStateEndTheSessionAndTellTheAssistant) {
    shell::session().instance_mutex = CreateMutexA(nullptr, 1, mutex_name);
    ASSERT_GT(shell::session().instance_mutex, 0);
    ASSERT_TRUE(platform::named_mutex_held(QString::fromLatin1(mutex_name)));
    ASSERT_TRUE(shell::listen_for_second_start());
    // The assistant window and its callback label, as the start-up makes them.
    shell::plugins::start_assistant_window(1, 1, shell::session().connection_handle, QStringLiteral("E001"));
    shell::session().menu_root_id = 4;
    // The login session of this program, as the login answered it; another session stays.
    shell::session().user_record = {QStringLiteral("E001"), QStringLiteral("c0ffee")};
    database.execute(
        QStringLiteral("insert into login_sessions (account, token_hash) values ('E001', sha2('c0ffee', 256)), "
                       "('E001', sha2('other', 256))"));

    shell::closing_actions();
    shell::session().user_record.clear();

    EXPECT_EQ(shell::session().instance_mutex, 0);
    EXPECT_FALSE(platform::named_mutex_held(QString::fromLatin1(mutex_name)));
    // The second-start socket went with the mutex: a new Shell's own is never taken away by this one's end.
    EXPECT_FALSE(QFileInfo::exists(runtime.filePath(QStringLiteral("orvanta-shell.socket"))));
    EXPECT_FALSE(shell::bring_running_instance_to_front());
    EXPECT_EQ(database.single(QStringLiteral("select `界面树型框` from gxsz where `员工编号`='E001'")),
              QStringLiteral("[4][]"));
    const std::vector<fakes::Call> notices = fakes::calls_of(QStringLiteral("callback_label_notified"));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].arguments, (QStringList{"19", "0"}));
    EXPECT_EQ(
        database.single(QStringLiteral("select count(*) from login_sessions where token_hash = sha2('c0ffee', 256)")),
        QStringLiteral("0"));
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from login_sessions")), QStringLiteral("1"));
}

TEST_F(LeavingActionsTest, ClosingActionsWithoutTheAssistantPluginSendNothing) {
    shell::session().run_directory = QStringLiteral("/nonexistent/");
    shell::closing_actions();
    EXPECT_TRUE(fakes::calls_of(QStringLiteral("子程序_精灵_取回调标签句柄")).empty());
}

TEST_F(LeavingActionsTest, TheHideSettingHidesOrMinimisesAndKeepsRunning) {
    // Without a tray icon nothing could bring a hidden window back: it is minimised instead.
    settings_row(QString(), QStringLiteral("是"));
    EXPECT_FALSE(shell::close_logic());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->window_state(), platform::WindowState::minimised);
    EXPECT_FALSE(shell::session().refresh_busy);
    EXPECT_TRUE(fakes::calls_of(QStringLiteral("外部接口_信息框")).empty());

    shell::install_tray_icon_anyway();
    window->set_window_state(platform::WindowState::normal);
    EXPECT_FALSE(shell::close_logic());
    EXPECT_FALSE(window->isVisible());

    database.execute(QStringLiteral("update gxsz set `主窗口最小化`=''"));
    window->show();
    window->set_window_state(platform::WindowState::normal);
    EXPECT_FALSE(shell::close_logic());
    EXPECT_EQ(window->window_state(), platform::WindowState::minimised);
    const std::vector<fakes::Call> reads = fakes::calls_of(QStringLiteral("外部接口_多项查询"));
    ASSERT_EQ(reads.size(), 3u);
    EXPECT_EQ(reads[0].arguments.at(1), QStringLiteral("select * from gxsz where `员工编号`='E001'"));
}

// The exit button ends the program through the running event loop: the loop returns the exit code after
// the closing actions, instead of the process ending inside the handler.
TEST_F(LeavingActionsTest, TheExitButtonEndsTheRunningEventLoopAfterTheClosingActions) {
    settings_row(QString(), QString());
    shell::session().instance_mutex = CreateMutexA(nullptr, 1, mutex_name);
    ASSERT_GT(shell::session().instance_mutex, 0);
    QTimer::singleShot(0, [] { shell::exit_button_action(); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(shell::program_ending());
    EXPECT_TRUE(shell::session().exit_requested);
    EXPECT_EQ(shell::session().instance_mutex, 0);
    EXPECT_FALSE(platform::named_mutex_held(QString::fromLatin1(mutex_name)));
    // The exit button's trace comes once, before the closing actions: nothing of it runs after the exit.
    int exit_traces = 0;
    for (const fakes::Call& call : fakes::calls_of(QStringLiteral("外部接口_错误报告")))
        exit_traces += call.arguments.at(0) == QStringLiteral("001_001_2001_044") ? 1 : 0;
    EXPECT_EQ(exit_traces, 1);
}

TEST_F(LeavingActionsTest, AnyOtherSettingAsksAndACancelKeepsRunning) {
    settings_row(QStringLiteral("退出"), QString());
    fakes::set_answer(QStringLiteral("外部接口_信息框"), QStringLiteral("2"));
    EXPECT_FALSE(shell::close_logic());
    const std::vector<fakes::Call> messages = fakes::calls_of(QStringLiteral("外部接口_信息框"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].arguments.at(1), QStringLiteral("001_001_00013"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(shell::session().refresh_busy);
}

TEST_F(LeavingActionsTest, IdlePassesLetAStuckRefreshGo) {
    const auto idle_traces = [] {
        int count = 0;
        for (const fakes::Call& call : fakes::calls_of(QStringLiteral("外部接口_错误报告")))
            count += call.arguments.at(0) == QStringLiteral("001_001_2001_063") ? 1 : 0;
        return count;
    };
    shell::IdleWatch watch(17, &shell::on_main_window_idle);
    shell::session().refresh_busy = true;
    ASSERT_TRUE(QTest::qWaitFor([] { return !shell::session().refresh_busy; }, 5000));
    // Each pass is one idle notification with its trace; other events may have started the count again.
    EXPECT_GE(idle_traces(), 17);

    // Counting rests after the last pass until an event arrives, then starts again from the beginning.
    QTest::qWait(50);
    EXPECT_EQ(watch.count(), 17);
    const int traced = idle_traces();
    QTest::qWait(50);
    EXPECT_EQ(idle_traces(), traced);
    shell::session().refresh_busy = true;
    QCoreApplication::postEvent(window.get(), new QEvent(QEvent::User));
    ASSERT_TRUE(QTest::qWaitFor([] { return !shell::session().refresh_busy; }, 5000));
    EXPECT_GE(idle_traces(), traced + 17);
}

TEST_F(LeavingActionsTest, SixteenIdlePassesAreNotEnough) {
    shell::session().refresh_busy = true;
    for (int passes = 1; passes <= 16; ++passes) shell::on_main_window_idle(passes);
    EXPECT_TRUE(shell::session().refresh_busy);
    shell::on_main_window_idle(17);
    EXPECT_FALSE(shell::session().refresh_busy);
}

}  // namespace
