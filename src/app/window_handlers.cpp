#include "app/window_handlers.h"

namespace shell {

void connect_window_handlers() {
    connect_menu_handlers();
    connect_leaving_handlers();
    connect_desktop_handlers();
    connect_layout_handlers();
    connect_schedule_handlers();
}

}  // namespace shell
