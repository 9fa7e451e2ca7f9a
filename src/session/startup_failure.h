#pragma once
// The ways the start-up can fail to reach the desktop, each with an exit code of its own, and the end
// of the program on one: the user has seen a box that names the cause, an administrator's log gets one
// line on standard error, and a script that started the Shell gets the code.
#include <QString>

namespace shell {

enum class StartupFailure {
    database_unreachable = 2,
    database_settings_unreadable = 3,
    already_running = 4,
    plugin_versions = 5,
    plugin_file_missing = 6,
    login_incomplete = 7,
    system_data_missing = 8,
    system_settings_unreadable = 9,
    server_unreachable = 10,
    server_key_mismatch = 11,
    server_key_file_untrusted = 12,
    login_refused_by_server = 13,
    account_locked = 14,
    account_unreadable = 15,
    server_no_answer = 16,
};

// Writes "orvanta: " + line to standard error and asks the program to end with the failure's code.
// The caller has shown the box.
void end_startup(StartupFailure failure, const QString& line);

// The Shell's own box for a failure no message code covers (error icon, title "错误："), then
// end_startup with the same text.
void fail_startup(StartupFailure failure, const QString& text);

}  // namespace shell
