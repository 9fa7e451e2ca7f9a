// The leaving handlers: the logout and exit buttons, the main window's close query on WM_CLOSE and its
// idle notification.
#include "app/leaving_handlers.h"
#include "app/idle_watch.h"
#include "app/leaving.h"
#include "orvanta_sdk.h"
#include "platform/units/image_button.h"
#include "platform/window/window_registry.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace shell {
namespace {

// More idle passes than this let a stuck refresh go.
constexpr int idle_passes_counted = 17;

WNDPROC procedure_before_close_query = nullptr;

// WM_CLOSE reaches the close logic before the window's own procedure; when the logic agrees the
// window closes and the program ends with it. A close guard installed later sits in front of this.
intptr_t close_query_procedure(int32_t window, uint32_t message, intptr_t wparam, intptr_t lparam) {
    if (message != WM_CLOSE) return CallWindowProcA(procedure_before_close_query, window, message, wparam, lparam);
    if (!close_logic()) return 0;
    CallWindowProcA(procedure_before_close_query, window, message, wparam, lparam);
    end_with_main_window();
    return 0;
}

}  // namespace

void connect_leaving_handlers() {
    if (auto* logout = units().超级按钮_注销)
        QObject::connect(logout, &platform::ImageButton::clicked, logout, [] { logout_button_action(); });
    if (auto* exit = units().超级按钮_退出)
        QObject::connect(exit, &platform::ImageButton::clicked, exit, [] { exit_button_action(); });
    platform::Window* window = main_window();
    if (window == nullptr) return;
    procedure_before_close_query = reinterpret_cast<WNDPROC>(SetWindowLongA(
        platform::window_handle(window), GWL_WNDPROC, reinterpret_cast<intptr_t>(&close_query_procedure)));
    set_main_window_idle_watch(new IdleWatch(idle_passes_counted, &on_main_window_idle, window));
}

}  // namespace shell
