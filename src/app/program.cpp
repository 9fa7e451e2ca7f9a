#include "app/program.h"

#include <cstdlib>

#include "app/global_state.h"
#include "app/main_window.h"

namespace shell {
namespace {

void end_of_program_clean_up() { release_global_state(); }

}  // namespace

void start_program() {
    std::atexit(end_of_program_clean_up);
    load_main_window();
}

void exit_program() { std::exit(0); }

}  // namespace shell
