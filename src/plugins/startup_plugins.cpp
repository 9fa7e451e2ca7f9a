/*
 * Wraps the start-up plug-in exports so that callers deal in QString and plain integers. Each
 * function fetches its typed export anew and gives up quietly when it is null. Otherwise it
 * converts texts to GBK for the call and copies a returned text at once. No state is kept here,
 * and connection and window handles are passed on unchanged.
 */
#include "plugins/startup_plugins.h"

#include "platform/text/gbk.h"
#include "plugins/plugin_exports.h"
#include "plugins/plugin_text.h"

namespace shell::plugins {

int32_t connect_database(const QString& settings_path, const QString& database) {
    auto* connect = exports::connect_database();
    if (connect == nullptr) return 0;
    // The temporary GBK arrays live until the end of this full expression, so both pointers hold
    // during the call and dangle after it.
    return connect(platform::to_gbk(settings_path).constData(), platform::to_gbk(database).constData());
}

QString welcome_login(int32_t connection, const QByteArray& picture, const QString& title, const QString& ini_path) {
    auto* login = exports::welcome_login();
    if (login == nullptr) return QString();
    // constData() of an empty QByteArray is not null, so an empty picture is turned into a null
    // pointer explicitly; the size passed with it is then 0.
    const auto* bytes = picture.isEmpty() ? nullptr : reinterpret_cast<const unsigned char*>(picture.constData());
    return copied_text(login(connection, 1, bytes, int32_t(picture.size()), platform::to_gbk(title).constData(),
                             platform::to_gbk(ini_path).constData()));
}

void network_settings() {
    auto* settings = exports::network_settings();
    if (settings != nullptr) settings();
}

void reload_skin_file() {
    auto* reload = exports::skin_read_file();
    if (reload != nullptr) reload();
}

QString skin_file_path(const char* getter) {
    auto* path = exports::skin_path(getter);
    return path == nullptr ? QString() : copied_text(path());
}

int32_t skin_colour(const char* getter) {
    auto* colour = exports::skin_colour(getter);
    // A result of 0 cannot be told apart from a colour whose value is 0.
    return colour == nullptr ? 0 : colour();
}

void assistant_initial_settings(int32_t connection, int32_t main_window, int32_t callback_label,
                                const QString& employee) {
    auto* settings = exports::assistant_initial_settings();
    if (settings != nullptr) settings(connection, main_window, callback_label, platform::to_gbk(employee).constData());
}

void read_shortcuts(int32_t connection, int32_t list_view, const QString& employee) {
    auto* read = exports::read_shortcuts();
    if (read != nullptr) read(connection, list_view, platform::to_gbk(employee).constData());
}

void start_assistant_window(int32_t main_window, int32_t callback_label, int32_t connection, const QString& employee) {
    auto* start = exports::start_assistant_window();
    if (start != nullptr)
        start(main_window, callback_label, connection, platform::to_gbk(employee).constData(), "1034", "1007", "1004");
}

int32_t assistant_callback_label() {
    auto* label = exports::assistant_callback_label();
    return label == nullptr ? 0 : label();
}

}  // namespace shell::plugins
