// The callback label: plug-ins command the Shell with ORVANTA_WM_NOTIFY sent to 标签_复制_左.
#include <gtest/gtest.h>

#include <memory>

#include "app/callback_label.h"
#include "app/main_window.h"
#include "fake_recorder.h"
#include "orvanta_sdk.h"
#include "platform/units/list_view.h"
#include "platform/units/timer.h"
#include "platform/window/window_registry.h"
#include "session/main_window_design.h"
#include "session/session.h"

namespace {

// Gives each test a freshly built main window with the callback label connected, and session
// values that can be recognised again in the recorded calls: account 1001 and connection 17.
class CallbackLabel : public ::testing::Test {
protected:
    // The order matters: the recorder is emptied first, and the window must be bound before
    // units() can supply the label and the timer. The session outlives a single test, so the
    // interval is set to 5000 again each time.
    void SetUp() override {
        fakes::reset();
        shell::session().run_directory = QStringLiteral(ORVANTA_FAKES_DIR "/");
        shell::session().user_record = QStringList{QStringLiteral("1001"), QStringLiteral("token")};
        shell::session().connection_handle = 17;
        shell::session().refresh_interval = 5000;
        window.reset(shell::build_main_window());
        shell::set_main_window(window.get());
        label = platform::window_handle(shell::units().标签_复制_左);
        shell::connect_callback_label(label);
        timer = shell::units().时钟_主界面刷新时间;
    }
    // Unbinds the window while it still exists; the fixture's unique_ptr destroys it only
    // afterwards.
    void TearDown() override { shell::set_main_window(nullptr); }

    std::unique_ptr<platform::Window> window;
    int32_t label = 0;
    platform::Timer* timer = nullptr;
};

TEST_F(CallbackLabel, StopsAndRestartsTheRefreshTimer) {
    // SendMessageA returns once the label has handled the message, so the timer can be checked
    // straight away without running an event loop.
    SendMessageA(label, ORVANTA_WM_NOTIFY, shell::callback_restart_refresh, 0);
    EXPECT_TRUE(timer->running());
    EXPECT_EQ(timer->interval(), 5000);
    SendMessageA(label, ORVANTA_WM_NOTIFY, shell::callback_stop_refresh, 0);
    EXPECT_FALSE(timer->running());
    // Restarting with an interval of 0 keeps the timer stopped.
    shell::session().refresh_interval = 0;
    SendMessageA(label, ORVANTA_WM_NOTIFY, shell::callback_restart_refresh, 0);
    EXPECT_FALSE(timer->running());
    // One trace for each of the three messages, including the restart that left the timer stopped.
    EXPECT_EQ(fakes::calls_of(QStringLiteral("外部接口_错误报告")).size(), 3u);
    EXPECT_EQ(fakes::calls_of(QStringLiteral("外部接口_错误报告")).front().arguments,
              QStringList({QStringLiteral("001_001_2001_059"), QStringLiteral("1001"), QStringLiteral("0")}));
}

TEST_F(CallbackLabel, ReloadsTheShortcutsIntoAnEmptiedList) {
    auto* shortcuts = shell::units().超级列表框_快捷方式;
    // The old row is there so that a count of 0 proves the list was emptied; the fake reader adds
    // no rows of its own.
    shortcuts->add_item(QStringLiteral("旧的"), 0, 1);
    SendMessageA(label, ORVANTA_WM_NOTIFY, shell::callback_reload_shortcuts, 0);
    EXPECT_EQ(shortcuts->count(), 0);
    const auto reads = fakes::calls_of(QStringLiteral("外部接口_精灵_读入快捷方式"));
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads.front().arguments,
              QStringList(
                  {QStringLiteral("17"), QString::number(platform::window_handle(shortcuts)), QStringLiteral("1001")}));
}

TEST_F(CallbackLabel, OtherNumbersOnlyTrace) {
    // 9 stands for a number with no command behind it. Comparing the complete call list shows that
    // nothing besides the trace reached a plug-in.
    SendMessageA(label, ORVANTA_WM_NOTIFY, 9, 0);
    EXPECT_EQ(fakes::call_lines(), QStringList({QStringLiteral("外部接口_错误报告(001_001_2001_059, 1001, 0)")}));
    EXPECT_FALSE(timer->running());
}

}  // namespace
