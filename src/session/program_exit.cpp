#include "session/program_exit.h"

#include <QCoreApplication>

namespace shell {
namespace {

struct ExitRequest {
    bool asked = false;
    int code = 0;
};

ExitRequest& exit_request() {
    static ExitRequest request;
    return request;
}

}  // namespace

void exit_program(int code) {
    ExitRequest& request = exit_request();
    // The first exit decides the code; a later one (say from a handler that runs while the loops unwind)
    // does not change it.
    if (!request.asked) request = {true, code};
    QCoreApplication::exit(request.code);
}

bool program_ending() { return exit_request().asked; }

int program_exit_code() { return exit_request().code; }

}  // namespace shell
