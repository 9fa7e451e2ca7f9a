#include "plugins/plugin_library.h"

#include <orvanta_sdk.h>

#include <map>
#include <memory>

#include "app/global_state.h"
#include "platform/text/gbk.h"

namespace shell::plugins {

PluginLibrary::PluginLibrary(QString path) : path_(std::move(path)) {}

void* PluginLibrary::function(const char* export_name) {
    if (state_ == State::not_loaded) {
        module_ = LoadLibraryA(platform::to_gbk(path_).constData());
        state_ = module_ > 0 ? State::loaded : State::failed;
        if (state_ == State::failed) error_ = QStringLiteral("cannot load %1").arg(path_);
    }
    if (state_ != State::loaded) return nullptr;
    const QByteArray name(export_name);
    auto cached = functions_.constFind(name);
    if (cached != functions_.constEnd()) return cached.value();
    void* address = GetProcAddress(module_, platform::to_gbk(QString::fromUtf8(name)).constData());
    if (address == nullptr) error_ = QStringLiteral("%1 has no export %2").arg(path_, QString::fromUtf8(name));
    functions_.insert(name, address);
    return address;
}

PluginLibrary& plugin_library(const QString& file_name) {
    // Keyed by the full path, so a changed program directory (tests) never reuses another directory's DLL.
    static std::map<QString, std::unique_ptr<PluginLibrary>> libraries;
    const QString path = run_directory + file_name;
    auto& library = libraries[path];
    if (!library) library = std::make_unique<PluginLibrary>(path);
    return *library;
}

}  // namespace shell::plugins
