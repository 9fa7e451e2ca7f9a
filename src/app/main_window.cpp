#include "app/main_window.h"

#include <QPointer>

#include "app/main_window_design.h"
#include "app/startup_sequence.h"
#include "app/window_handlers.h"

namespace shell {
namespace {

QPointer<platform::Window>& loaded_window() {
    static QPointer<platform::Window> window;
    return window;
}

}  // namespace

platform::Window* main_window() { return loaded_window(); }

void set_main_window(platform::Window* window) { loaded_window() = window; }

platform::Window* load_main_window() {
    set_main_window(build_main_window());
    connect_window_handlers();
    run_startup_sequence();
    return loaded_window();
}

}  // namespace shell
