#pragma once

namespace shell {

// Connects the handlers of the main window's units, timers and menus; runs once, after the window is
// built and before its start-up sequence. Each folder connects its own.
void connect_window_handlers();

}  // namespace shell
