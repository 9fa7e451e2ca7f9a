/*
 * Ends a failed start-up: the box comes first, then the log line, then the exit request.
 */
#include "session/startup_failure.h"

#include <cstdio>

#include "platform/window/message_box.h"
#include "session/main_window_units.h"
#include "session/program_exit.h"

namespace shell {

void end_startup(StartupFailure failure, const QString& line) {
    std::fprintf(stderr, "orvanta: %s\n", qUtf8Printable(line));
    std::fflush(stderr);
    // The enumerator's value is the exit code, so already_running gives 4, unless an earlier exit
    // request already fixed another.
    exit_program(int(failure));
}

void fail_startup(StartupFailure failure, const QString& text) {
    platform::message_box(main_window(), text, QStringLiteral("错误："), platform::MessageIcon::error,
                          platform::MessageButtons::ok);
    end_startup(failure, text);
}

}  // namespace shell
