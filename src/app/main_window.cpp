/*
 * Makes a window the program's main one and, at start-up, builds it, checks its units and connects
 * its handlers before the start-up sequence runs. Binding comes first because the sequence reaches
 * the window through main_window() and units().
 */
#include "app/main_window.h"

#include "app/startup_sequence.h"
#include "app/window_handlers.h"
#include "layout/main_window_layout.h"
#include "platform/units/window.h"
#include "platform/window/dialog_frame.h"
#include "platform/window/message_box.h"
#include "platform/window/popup_stack.h"
#include "session/main_window_design.h"
#include "session/program_exit.h"

namespace shell {

QStringList set_main_window(platform::Window* window) {
    const QStringList missing = bind_main_window(window);
    // The program's and the plug-ins' dialogs belong to it.
    platform::set_application_window(window);
    platform::set_popup_keep_clear(window != nullptr ? &command_button_frames : nullptr);
    return missing;
}

platform::Window* load_main_window() {
    const QStringList missing = set_main_window(build_main_window());
    if (!missing.isEmpty()) {
        qCritical("main window: the design lacks the units %s", qUtf8Printable(missing.join(QStringLiteral(", "))));
        platform::message_box(nullptr, QStringLiteral("主窗口缺少单元：%1").arg(missing.join(QStringLiteral("、"))),
                              QStringLiteral("错误："), platform::MessageIcon::error, platform::MessageButtons::ok);
        // The window is still returned here, without handlers or start-up sequence; run_program
        // then finds program_ending() set and skips the message loop.
        exit_program(1);
        return main_window();
    }
    // The sequence processes events while it waits for the server, so the handlers must be
    // connected before it.
    connect_window_handlers();
    run_startup_sequence();
    return main_window();
}

}  // namespace shell
