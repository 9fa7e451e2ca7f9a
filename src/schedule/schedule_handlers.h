#pragma once

namespace shell {

// Connects the month calendar and the day's schedule. Runs once, after the main window is built and before its start-up
// sequence.
void connect_schedule_handlers();

}  // namespace shell
