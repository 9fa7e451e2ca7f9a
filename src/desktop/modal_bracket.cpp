/*
 * Runs an action while the main window is held still: as the bracket asks, the refresh timer is
 * stopped, the assistant window hidden and WM_CLOSE swallowed. Afterwards the same measures are
 * undone in reverse order. The close guard's state is file-wide and covers one window at a time,
 * while the assistant's visibility and the refresh interval live in the session.
 */
#include "desktop/modal_bracket.h"

#include "orvanta_sdk.h"
#include "platform/units/timer.h"
#include "platform/window/message_box.h"
#include "platform/window/window_registry.h"
#include "plugins/plugin_exports.h"
#include "plugins/startup_support.h"
#include "plugins/trace.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace shell {
namespace {

// 0 until the first guard is installed; from then on previous_window_proc holds the procedure that
// this window had before.
int32_t hooked_window = 0;
WNDPROC previous_window_proc = nullptr;
int32_t close_allowed = 0;

// Answering 0 marks WM_CLOSE as handled, so the default handling that would destroy the window
// never sees it. All else goes on to the earlier procedure, as does WM_CLOSE once close_allowed is
// set.
intptr_t close_guard_procedure(int32_t window, uint32_t message, intptr_t wparam, intptr_t lparam) {
    if (window == hooked_window && message == WM_CLOSE && close_allowed == 0) return 0;
    return CallWindowProcA(previous_window_proc, window, message, wparam, lparam);
}

bool warn_without_handle(int32_t window) {
    if (window != 0) return false;
    platform::message_box(main_window(), QStringLiteral("请提供窗口句柄。"), QStringLiteral("警告"),
                          platform::MessageIcon::warning, platform::MessageButtons::ok);
    return true;
}

int32_t assistant_window() {
    auto* handle = plugins::exports::assistant_window();
    return handle == nullptr ? 0 : handle();
}

}  // namespace

void run_in_modal_bracket(const ModalBracket& bracket, const std::function<void()>& action) {
    const int32_t main = platform::window_handle(main_window());
    if (bracket.stop_refresh_timer) stop_refresh_timer();
    if (bracket.hide_assistant) hide_assistant_window();
    if (bracket.guard_main_window) install_close_guard(main);
    action();
    if (bracket.guard_main_window) allow_close(main);
    if (bracket.hide_assistant) show_assistant_window();
    if (bracket.stop_refresh_timer) restart_refresh_timer();
}

void stop_refresh_timer() {
    if (auto* timer = units().时钟_主界面刷新时间) timer->set_interval(0);
}

// The interval is read from the session at this moment, so a value changed during the action takes
// effect here.
void restart_refresh_timer() {
    if (auto* timer = units().时钟_主界面刷新时间) timer->set_interval(session().refresh_interval);
}

void hide_assistant_window() {
    const QString code = QStringLiteral("001_001_2002_017");
    plugins::trace(code);
    if (!assistant_window_installed()) return;
    const int32_t window = assistant_window();
    // Noted before hiding, so that show_assistant_window() brings back only a window that was
    // visible; one already hidden stays hidden.
    session().assistant_window_visible = IsWindowVisible(window) != 0;
    plugins::trace(code);
    if (session().assistant_window_visible) ShowWindow(window, SW_HIDE);
}

void show_assistant_window() {
    const QString code = QStringLiteral("001_001_2002_017");
    plugins::trace(code);
    if (!assistant_window_installed() || !session().assistant_window_visible) return;
    // SW_SHOWNA shows the window without activating it, and the main window is then raised above
    // it.
    ShowWindow(assistant_window(), SW_SHOWNA);
    plugins::trace(code);
    if (main_window() != nullptr) main_window()->raise();
}

void install_close_guard(int32_t window) {
    if (warn_without_handle(window)) return;
    // The earlier hook comes out first. Guarding the same window twice would otherwise save
    // close_guard_procedure as its own predecessor, and passing a message on would call itself
    // without end.
    if (hooked_window != 0)
        SetWindowLongA(hooked_window, GWL_WNDPROC, reinterpret_cast<intptr_t>(previous_window_proc));
    close_allowed = 0;
    hooked_window = window;
    previous_window_proc = reinterpret_cast<WNDPROC>(
        SetWindowLongA(window, GWL_WNDPROC, reinterpret_cast<intptr_t>(&close_guard_procedure)));
}

// The hook stays in place and merely lets WM_CLOSE through, until the next install_close_guard()
// sets the flag back to 0.
void allow_close(int32_t window) {
    if (warn_without_handle(window)) return;
    close_allowed = 1;
}

}  // namespace shell
