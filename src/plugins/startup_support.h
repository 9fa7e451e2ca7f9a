#pragma once
// Helpers of the start-up that later routines use too.
#include <QDateTime>
#include <QString>

namespace shell {

// True when run_directory + file_name exists. Otherwise, unless quiet, tells the user that the
// program is about to close, and answers false.
bool require_plugin_file(const QString& file_name, bool quiet);

// Whether the assistant window's plug-in lies in the program directory (checked without a trace).
bool assistant_window_installed();

// The database server's current date and time; the local clock when the server cannot say.
QDateTime server_now();

// The server-time text "YYYY-MM-DD HH:MM:SS" as a date-time; invalid for any other text.
QDateTime parse_server_time(const QString& text);

}  // namespace shell
