#pragma once

namespace shell {

// Connects the refresh timer, the refresh button, the panels' and shortcuts' lists and the shortcut menu. Runs once,
// after the main window is built and before its start-up sequence.
void connect_desktop_handlers();

}  // namespace shell
