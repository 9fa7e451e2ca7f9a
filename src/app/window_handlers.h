#pragma once

namespace shell {

// Connects the handlers of the main window's units, timers and menus; runs once, after the window is
// built and before its start-up sequence.
void connect_window_handlers();

// Each subsystem connects its own handlers.
void connect_menu_handlers();
void connect_leaving_handlers();
void connect_desktop_handlers();
void connect_layout_handlers();
void connect_schedule_handlers();

}  // namespace shell
