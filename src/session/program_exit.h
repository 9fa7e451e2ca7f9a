#pragma once
// The way every exit ends the program: it returns to the event loop, which ends with the exit code, so
// that the end-of-program clean-up and the destructors run.

namespace shell {

// Asks the program to end with code: every running event loop returns, and the caller returns at once
// without touching the desktop any more. Before the main event loop runs (during the start-up) the
// program entry sees program_ending() and does not start it.
void exit_program(int code = 0);

// Whether an exit was asked for; the code it asked for.
bool program_ending();
int program_exit_code();

}  // namespace shell
