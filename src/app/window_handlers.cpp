/*
 * Wires up the main window by calling the connect function of each group of units in turn, on the
 * caller's thread. It keeps no state and no guard, so a second call would run every connector
 * again.
 */
#include "app/window_handlers.h"

#include "app/leaving_handlers.h"
#include "desktop/desktop_handlers.h"
#include "desktop/online_users.h"
#include "desktop/other_login_clock.h"
#include "dialogs/commands.h"
#include "layout/layout_handlers.h"
#include "menu/menu_handlers.h"
#include "schedule/schedule_handlers.h"

namespace shell {

void connect_window_handlers() {
    connect_menu_handlers();
    connect_leaving_handlers();
    connect_desktop_handlers();
    connect_layout_handlers();
    connect_schedule_handlers();
    connect_online_handlers();
    connect_other_login_clock();
    connect_dialog_handlers();
}

}  // namespace shell
