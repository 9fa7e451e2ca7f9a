#pragma once

namespace shell {

// Connects the exit and logout buttons, the window's close query, destroy and idle notifications. Runs once, after the
// main window is built and before its start-up sequence.
void connect_leaving_handlers();

}  // namespace shell
