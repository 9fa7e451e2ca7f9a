#include "plugins/startup_plugins.h"

#include "platform/text/gbk.h"
#include "plugins/plugin_files.h"
#include "plugins/plugin_library.h"
#include "plugins/plugin_text.h"

namespace shell::plugins {

int32_t connect_database(const QString& settings_path, const QString& database) {
    using Connect = int32_t(const char*, const char*);
    auto* connect = plugin_function<Connect>(connect_database_dll, "_接口程序_连接数据库");
    if (connect == nullptr) return 0;
    return connect(platform::to_gbk(settings_path).constData(), platform::to_gbk(database).constData());
}

QString welcome_login(int32_t connection, const QByteArray& picture, const QString& title, const QString& ini_path) {
    using Login = const char*(int32_t, int32_t, const unsigned char*, int32_t, const char*, const char*);
    auto* login = plugin_function<Login>(login_dll, "外部接口_欢迎登录");
    if (login == nullptr) return QString();
    const auto* bytes = picture.isEmpty() ? nullptr : reinterpret_cast<const unsigned char*>(picture.constData());
    return copied_text(login(connection, 1, bytes, int32_t(picture.size()), platform::to_gbk(title).constData(),
                             platform::to_gbk(ini_path).constData()));
}

void network_settings() {
    using NetworkSettings = int32_t();
    auto* settings = plugin_function<NetworkSettings>(login_dll, "外部接口_网络设置");
    if (settings != nullptr) settings();
}

void reload_skin_file() {
    using Reload = int32_t();
    auto* reload = plugin_function<Reload>(skin_dll, "外部接口_界面色_取配置文件");
    if (reload != nullptr) reload();
}

QString skin_file_path(const char* getter) {
    using PathGetter = const char*();
    auto* path = plugin_function<PathGetter>(skin_dll, getter);
    return path == nullptr ? QString() : copied_text(path());
}

int32_t skin_colour(const char* getter) {
    using ColourGetter = int32_t();
    auto* colour = plugin_function<ColourGetter>(skin_dll, getter);
    return colour == nullptr ? 0 : colour();
}

void assistant_initial_settings(int32_t connection, int32_t main_window, int32_t callback_label,
                                const QString& employee) {
    using InitialSettings = int32_t(int32_t, int32_t, int32_t, const char*);
    auto* settings = plugin_function<InitialSettings>(sprite_dll, "外部接口_初始设置");
    if (settings != nullptr) settings(connection, main_window, callback_label, platform::to_gbk(employee).constData());
}

void read_shortcuts(int32_t connection, int32_t list_view, const QString& employee) {
    using ReadShortcuts = int32_t(int32_t, int32_t, const char*);
    auto* read = plugin_function<ReadShortcuts>(sprite_dll, "外部接口_精灵_读入快捷方式");
    if (read != nullptr) read(connection, list_view, platform::to_gbk(employee).constData());
}

void start_assistant_window(int32_t main_window, int32_t callback_label, int32_t connection,
                            const QString& employee) {
    using StartAssistant = int32_t(int32_t, int32_t, int32_t, const char*, const char*, const char*, const char*);
    auto* start = plugin_function<StartAssistant>(sprite_window_dll, "外部接口_精灵");
    if (start != nullptr)
        start(main_window, callback_label, connection, platform::to_gbk(employee).constData(), "1034", "1007", "1004");
}

int32_t assistant_callback_label() {
    using CallbackLabel = int32_t();
    auto* label = plugin_function<CallbackLabel>(sprite_window_dll, "子程序_精灵_取回调标签句柄");
    return label == nullptr ? 0 : label();
}

}  // namespace shell::plugins
