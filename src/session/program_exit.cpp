#include "session/program_exit.h"

#include <cstdlib>

namespace shell {

void exit_program() { std::exit(0); }

}  // namespace shell
