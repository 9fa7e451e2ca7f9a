#pragma once

namespace shell {

// One refresh of the desktop: panels, schedule, online list, status bar, reminders.
void run_refresh();

}  // namespace shell
