// The modal bracket's close guard: WM_CLOSE to the hooked window is swallowed until allow_close, one
// window is hooked at a time, and a zero handle is refused with a warning.
#include <gtest/gtest.h>

#include "../menu/menu_fixture.h"
#include "../service-plugins/message_box_answerer.h"
#include "desktop/modal_bracket.h"
#include "orvanta_sdk.h"
#include "platform/units/timer.h"

namespace {

// Both windows are shown first because the tests judge a close request by whether the window is
// still visible afterwards.
class CloseGuardTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        window->show();
        other.show();
    }

    int32_t main_handle() const { return platform::window_handle(window.get()); }

    platform::Window other{QStringLiteral("其他窗口")};
};

// The request arrives in two ways, through Qt's close() and as a WM_CLOSE message, and the guard
// has to stop both.
TEST_F(CloseGuardTest, SwallowsCloseRequestsUntilAllowed) {
    shell::install_close_guard(main_handle());
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(SendMessageA(main_handle(), WM_CLOSE, 0, 0), 0);
    EXPECT_TRUE(window->isVisible());
    // Other messages pass on to the window's own procedure.
    SendMessageA(main_handle(), ORVANTA_WM_NOTIFY, 1, 2);

    shell::allow_close(main_handle());
    window->close();
    EXPECT_FALSE(window->isVisible());
}

// The first window closes without any allow_close call, which shows that installing the second
// guard released it.
TEST_F(CloseGuardTest, HookingASecondWindowUnhooksTheFirst) {
    shell::install_close_guard(main_handle());
    shell::install_close_guard(platform::window_handle(&other));
    other.close();
    EXPECT_TRUE(other.isVisible());
    window->close();
    EXPECT_FALSE(window->isVisible());
    shell::allow_close(platform::window_handle(&other));
    other.close();
    EXPECT_FALSE(other.isVisible());
}

// Each zero-handle call, one install and one allow, brings its own warning, hence two boxes. The
// guard installed before them must still hold.
TEST_F(CloseGuardTest, AZeroHandleIsRefusedWithAWarningAndChangesNothing) {
    service_plugin_tests::MessageBoxAnswerer answerer;
    shell::install_close_guard(main_handle());
    shell::install_close_guard(0);
    shell::allow_close(0);
    ASSERT_EQ(answerer.seen().size(), 2u);
    for (const service_plugin_tests::SeenMessageBox& box : answerer.seen()) {
        EXPECT_EQ(box.title, QStringLiteral("警告"));
        EXPECT_EQ(box.text, QStringLiteral("请提供窗口句柄。"));
        EXPECT_EQ(box.icon, QMessageBox::Warning);
    }
    window->close();
    EXPECT_TRUE(window->isVisible());
    // Releases the guard so that none is left on the window when the fixture destroys it.
    shell::allow_close(main_handle());
}

// The start values false and -1 would fail the checks if the action never ran. The second close,
// after the bracket has returned, succeeds without an allow_close call in the test.
TEST_F(CloseGuardTest, TheBracketGuardsTheMainWindowOnlyWhileItsActionRuns) {
    auto* timer = shell::units().时钟_主界面刷新时间;
    timer->set_interval(shell::session().refresh_interval);
    bool visible_inside = false;
    int interval_inside = -1;
    shell::run_in_modal_bracket(shell::filter_bracket, [&] {
        window->close();
        visible_inside = window->isVisible();
        interval_inside = timer->interval();
    });
    EXPECT_TRUE(visible_inside);
    // The filter's bracket leaves the refresh timer running.
    EXPECT_EQ(interval_inside, shell::session().refresh_interval);
    window->close();
    EXPECT_FALSE(window->isVisible());
}

// Showing undoes only a hide that really hid something. The first hide meets a window that was
// never shown, so the following show leaves it alone; the second pair hides a visible window and
// brings it back.
TEST_F(CloseGuardTest, ShowingTheAssistantAgainLeavesAHiddenOneHidden) {
    QWidget assistant;
    // The fake answers with text, so the handle is passed as a decimal number.
    fakes::set_answer(QStringLiteral("子程序_精灵_取窗口句柄"), QString::number(platform::window_handle(&assistant)));
    shell::hide_assistant_window();
    shell::show_assistant_window();
    EXPECT_FALSE(assistant.isVisible());
    assistant.show();
    shell::hide_assistant_window();
    EXPECT_FALSE(assistant.isVisible());
    shell::show_assistant_window();
    EXPECT_TRUE(assistant.isVisible());
}

}  // namespace
