#pragma once
// The program entry's work.

namespace shell {

// Loads the main window (which runs the start-up sequence), runs the message loop unless the start-up
// already asked the program to end, then the end-of-program clean-up. Answers the exit code.
int run_program();

// The two halves of run_program for a caller that runs the loop itself: the start, after which
// program_ending() tells whether the loop should run at all, and the clean-up after it.
void start_program();
void end_program();

}  // namespace shell
