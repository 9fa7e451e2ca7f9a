#pragma once
// The program entry's work.

namespace shell {

// Initialises the global state, registers the end-of-program clean-up and loads the main window
// (which runs the start-up sequence). The caller then runs the message loop.
void start_program();

}  // namespace shell
