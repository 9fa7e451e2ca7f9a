#include "app/program.h"

#include <cstdlib>

#include "session/session.h"
#include "app/main_window.h"
#include "server/server_channel.h"

namespace shell {
namespace {

void end_of_program_clean_up() {
    release_session();
    destroy_server_channel();
}

}  // namespace

void start_program() {
    construct_server_channel();
    std::atexit(end_of_program_clean_up);
    load_main_window();
}

}  // namespace shell
