#include "app/main_window.h"

#include <QPointer>
#include <QTimer>

#include "app/main_window_design.h"
#include "app/startup_sequence.h"
#include "app/window_handlers.h"
#include "layout/main_window_layout.h"
#include "platform/window/dialog_frame.h"
#include "platform/window/popup_stack.h"

namespace shell {
namespace {

QPointer<platform::Window>& loaded_window() {
    static QPointer<platform::Window> window;
    return window;
}

}  // namespace

platform::Window* main_window() { return loaded_window(); }

void set_main_window(platform::Window* window) {
    loaded_window() = window;
    // The program's and the plug-ins' dialogs belong to it.
    platform::set_application_window(window);
    platform::set_popup_keep_clear(window != nullptr ? &command_button_frames : nullptr);
}

void bring_main_window_to_front() {
    platform::Window* window = main_window();
    if (window == nullptr) return;
    if (window->isVisible()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    else window->show();
    window->raise();
    window->activateWindow();
    // A window shown just now takes the activation only once the window system has mapped it.
    QTimer::singleShot(0, window, [window] { window->activateWindow(); });
}

platform::Window* load_main_window() {
    set_main_window(build_main_window());
    connect_window_handlers();
    run_startup_sequence();
    return loaded_window();
}

}  // namespace shell
