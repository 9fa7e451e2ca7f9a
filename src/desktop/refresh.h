#pragma once

namespace shell {

// One refresh of the desktop: the visible module panels, the day's schedule and its reminders, the
// online list, the status bar, the short-message reminder window, and the interval re-read from xtsz.
// Does nothing while a refresh runs or when the connection is down.
void run_refresh();

// The 刷新 button's action: the refresh between two trace calls. Opening a panel item or a shortcut
// ends with it too.
void refresh_command();

// Runs action after every refresh (nullptr: nothing). The window's arrangement uses it to report the
// lists again, which may have grown scroll bars.
void set_after_refresh(void (*action)());

}  // namespace shell
