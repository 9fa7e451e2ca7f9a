#pragma once
// The way every exit ends the program.

namespace shell {

// Ends the process at once with exit code 0. The end-of-program clean-up runs; nothing is saved.
[[noreturn]] void exit_program();

}  // namespace shell
