/*
 * Runs the filter and about dialogs of two plug-ins. Both hide the assistant window for the time
 * of the dialog and show it again afterwards. The filter also guards the main window against
 * closing and then reloads the placed panels, while the about box holds the refresh timer.
 */
#include "desktop/modal_bracket.h"
#include "desktop/module_panel.h"
#include "dialogs/commands.h"
#include "platform/files/files.h"
#include "platform/text/gbk.h"
#include "platform/window/window_registry.h"
#include "plugins/common_interface.h"
#include "plugins/plugin_exports.h"
#include "plugins/plugin_files.h"
#include "plugins/trace.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace shell {

void on_filter_button() {
    const int32_t main = platform::window_handle(main_window());
    hide_assistant_window();
    install_close_guard(main);
    // The codes are separated by commas and the actions by "|", seven of each, so a new code needs
    // its "select" too. The panels are refreshed even when the filter function is missing.
    if (auto* filter = plugins::exports::filter())
        filter(session().connection_handle, "001_001,001_002,001_003,001_004,001_005,001_006,001_007",
               platform::to_gbk(employee_number()).constData(), "select|select|select|select|select|select|select");
    allow_close(main);
    show_assistant_window();
    // A panel may leave the desktop while another refreshes (its module's dialog runs a message loop).
    const auto placed = session().panel_windows;
    for (const auto& panel : placed) panel->refresh();
}

void on_about_button() {
    const QString code = QStringLiteral("001_001_2001_046");
    plugins::trace(code);
    // Stopped before the file check and restarted after it, so both paths leave with the timer
    // restarted.
    stop_refresh_timer();
    if (platform::file_exists(session().run_directory + plugins::about_dll)) {
        plugins::trace(code);
        hide_assistant_window();
        plugins::trace(code);
        const QString title = plugins::main_title(session().connection_handle);
        if (auto* about = plugins::exports::about())
            about(session().connection_handle, platform::to_gbk(title).constData(), 0);
        plugins::trace(code);
        show_assistant_window();
        plugins::trace(code);
    }
    restart_refresh_timer();
}

}  // namespace shell
