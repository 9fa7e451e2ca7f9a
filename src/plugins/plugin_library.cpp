/*
 * Loads a plug-in library when one of its exports is first asked for and hands out the addresses
 * found. plugin_library finds or creates the one object for a path. Its function method then moves
 * the state once, from not_loaded to loaded or failed, so a failed load is neither retried nor
 * logged again.
 */
#include "plugins/plugin_library.h"

#include <map>
#include <memory>

#include "platform/library/library.h"
#include "plugins/plugin_log.h"
#include "session/session.h"

namespace shell::plugins {

PluginLibrary::PluginLibrary(QString path) : path_(std::move(path)) {}

void* PluginLibrary::function(const char* export_name) {
    if (state_ == State::not_loaded) {
        const platform::LoadedLibrary loaded = platform::load_library(path_);
        module_ = loaded.handle;
        state_ = module_ > 0 ? State::loaded : State::failed;
        if (state_ == State::failed) {
            const QString reason = loaded.error.failure == platform::LibraryFailure::file_missing
                                       ? QStringLiteral("no such file")
                                       : loaded.error.detail;
            error_ = QStringLiteral("cannot load %1: %2").arg(path_, reason);
            qCWarning(plugin_log).noquote() << error_;
        }
    }
    if (state_ != State::loaded) return nullptr;
    const QByteArray name(export_name);
    auto cached = functions_.constFind(name);
    if (cached != functions_.constEnd()) return cached.value();
    const platform::LibrarySymbol symbol = platform::library_symbol(module_, QString::fromUtf8(name));
    if (symbol.address == nullptr) {
        error_ = QStringLiteral("%1 has no export %2").arg(path_, QString::fromUtf8(name));
        qCWarning(plugin_log).noquote() << error_;
    }
    // A null address is stored as well, so a missing export is looked up and logged once and later
    // calls return the cached null.
    functions_.insert(name, symbol.address);
    return symbol.address;
}

PluginLibrary& plugin_library(const QString& file_name) {
    // Keyed by the full path, so a changed program directory (tests) never reuses another directory's DLL.
    static std::map<QString, std::unique_ptr<PluginLibrary>> libraries;
    const QString path = session().run_directory + file_name;
    // An unseen path gets an empty pointer here, which the next line fills. Entries are not
    // erased, so the returned reference stays valid between calls.
    auto& library = libraries[path];
    if (!library) library = std::make_unique<PluginLibrary>(path);
    return *library;
}

}  // namespace shell::plugins
