#pragma once

namespace shell {

// The main window's created notification: turns the bare main window into the desktop, or asks the
// program to end (program_ending()) and returns when a required piece is missing. Returns early (leaving the program
// running with what was built) when one of the settings reads fails.
void run_startup_sequence();

}  // namespace shell
