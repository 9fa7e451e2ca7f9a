#pragma once

namespace shell {

// The main window's created notification: turns the bare main window into the desktop, or asks the
// program to end (program_ending()) and returns. A start-up that cannot go on ends with a box naming
// the cause, a line on standard error and its own exit code (session/startup_failure.h); a cancelled
// login ends it quietly with code 0.
void run_startup_sequence();

}  // namespace shell
