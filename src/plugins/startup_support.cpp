/*
 * Looks for plug-in files in the session's run_directory and reads the current time from the
 * database server. The file checks do not load anything. server_now goes through the session's
 * connection handle.
 */
#include "plugins/startup_support.h"

#include "platform/files/files.h"
#include "platform/window/message_box.h"
#include "plugins/common_interface.h"
#include "plugins/plugin_files.h"
#include "plugins/trace.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace shell {

bool require_plugin_file(const QString& file_name, bool quiet) {
    plugins::trace(QStringLiteral("001_001_2002_013"), session().current_employee);
    if (platform::file_exists(session().run_directory + file_name)) return true;
    // quiet suppresses only the message; the result is false either way, and the closing itself is
    // left to the caller.
    if (!quiet)
        platform::message_box(
            main_window(), QStringLiteral("文件 ") + file_name + QStringLiteral(" 不存在，程序即将关闭！"),
            QStringLiteral("提示："), platform::MessageIcon::information, platform::MessageButtons::ok);
    return false;
}

bool assistant_window_installed() {
    return platform::file_exists(session().run_directory + plugins::sprite_window_dll);
}

QDateTime parse_server_time(const QString& text) {
    // The whole trimmed text must match: "2026-12-05 08:30", without seconds, gives an invalid
    // value, for which server_now takes the local clock.
    return QDateTime::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime server_now() {
    const QString text = plugins::server_time(session().connection_handle);
    if (text == plugins::wrong) return QDateTime::currentDateTime();
    const QDateTime parsed = parse_server_time(text);
    return parsed.isValid() ? parsed : QDateTime::currentDateTime();
}

}  // namespace shell
