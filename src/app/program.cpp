#include "app/program.h"

#include <QApplication>

#include "app/main_window.h"
#include "server/server_channel.h"
#include "session/program_exit.h"
#include "session/session.h"

namespace shell {

void start_program() {
    construct_server_channel();
    load_main_window();
}

void end_program() {
    release_session();
    destroy_server_channel();
    // The main window and what it owns go before the application object does.
    delete main_window();
    set_main_window(nullptr);
}

int run_program() {
    start_program();
    const int code = program_ending() ? program_exit_code() : QApplication::exec();
    end_program();
    return code;
}

}  // namespace shell
