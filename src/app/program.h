#pragma once
// The program entry's work and the way every exit ends the program.

namespace shell {

// Initialises the global state, registers the end-of-program clean-up and loads the main window
// (which runs the start-up sequence). The caller then runs the message loop.
void start_program();

// Ends the process at once with exit code 0. The end-of-program clean-up runs; nothing is saved.
[[noreturn]] void exit_program();

}  // namespace shell
