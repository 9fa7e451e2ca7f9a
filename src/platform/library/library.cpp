/*
 * Keeps one table for the process of the libraries opened with dlopen, under integer handles with
 * reference counts. load_library turns a name into a canonical path and searches the table before
 * and after dlopen; library_symbol and free_library start from the handle. One mutex is held over
 * each table access and the loader call that belongs to it. The per-thread last error stands
 * apart: these functions return their outcome, and only set_library_error stores it.
 */
#include "platform/library/library.h"

#include <dlfcn.h>

#include <QFile>
#include <QFileInfo>

#include <map>
#include <mutex>

#include "platform/files/files.h"

namespace platform {
namespace {

// An entry stays in the table only while `references` is at least 1, and stands for exactly one
// open dlopen of `native`.
struct LoadedModule {
    void* native = nullptr;
    QString path;  // canonical path of the file
    int references = 0;
};

struct Registry {
    std::mutex lock;
    std::map<int32_t, LoadedModule> modules;
    int32_t last_handle = 0;

    // The handle whose module has this path or this loader handle, or 0.
    int32_t find(const QString& path, void* native) const {
        // Callers search by one criterion at a time: a null `native` is skipped, and an empty path
        // is passed when only the loader handle counts.
        for (const auto& [handle, module] : modules) {
            if (module.path == path || (native != nullptr && module.native == native)) return handle;
        }
        return 0;
    }
};

Registry& registry() {
    static Registry instance;
    return instance;
}

thread_local LibraryError last_error;

// Where a file name given by a caller lies on disk.
QString locate(const QString& path) {
    // A bare name is looked for in the program directory alone, not in the working directory or
    // the loader's search path. A relative path with a slash starts from the working directory.
    const QString normalised = normalise_path(path);
    if (!normalised.contains(QLatin1Char('/'))) return resolve_path(program_directory() + normalised);
    return resolve_path(QFileInfo(normalised).absoluteFilePath());
}

}  // namespace

LoadedLibrary load_library(const QString& path) {
    const QString located = locate(path);
    const QFileInfo file(located);
    if (!file.isFile()) return {0, {LibraryFailure::file_missing, located}};
    const QString canonical = file.canonicalFilePath();

    Registry& modules = registry();
    const std::lock_guard guard(modules.lock);
    if (const int32_t handle = modules.find(canonical, nullptr); handle > 0) {
        ++modules.modules[handle].references;
        return {handle, {}};
    }
    // RTLD_NOW makes a library with unresolved symbols fail here instead of at a later call;
    // RTLD_LOCAL keeps its symbols from resolving those of libraries loaded afterwards.
    void* native = dlopen(QFile::encodeName(canonical).constData(), RTLD_NOW | RTLD_LOCAL);
    if (native == nullptr) return {0, {LibraryFailure::cannot_load, QString::fromLocal8Bit(dlerror())}};
    // dlopen returns the same handle for a file it already holds, which catches a hard link, since
    // canonicalFilePath resolves symbolic links only. The dlclose gives back the extra loader
    // count, so the single dlclose in free_library is enough to unload.
    if (const int32_t handle = modules.find(QString(), native); handle > 0) {
        // Another name of a file already loaded (a link): one module, one more reference.
        dlclose(native);
        ++modules.modules[handle].references;
        return {handle, {}};
    }
    // Incremented before use, so the first handle is 1 and 0 stays free to mean failure.
    const int32_t handle = ++modules.last_handle;
    modules.modules[handle] = LoadedModule{native, canonical, 1};
    return {handle, {}};
}

LibrarySymbol library_symbol(int32_t handle, const QString& name) {
    Registry& modules = registry();
    const std::lock_guard guard(modules.lock);
    const auto found = modules.modules.find(handle);
    if (found == modules.modules.end()) return {nullptr, {LibraryFailure::bad_handle, QString::number(handle)}};
    void* address = dlsym(found->second.native, name.toUtf8().constData());
    if (address == nullptr) return {nullptr, {LibraryFailure::export_missing, name}};
    return {address, {}};
}

bool free_library(int32_t handle) {
    Registry& modules = registry();
    const std::lock_guard guard(modules.lock);
    const auto found = modules.modules.find(handle);
    if (found == modules.modules.end()) return false;
    // After two loads of one file the count is 2: the first free leaves 1 and the module stays
    // loaded, the second reaches 0 and unloads it. Addresses from library_symbol are invalid from
    // then on.
    if (--found->second.references > 0) return true;
    dlclose(found->second.native);
    modules.modules.erase(found);
    return true;
}

LibraryError library_error() { return last_error; }

void set_library_error(const LibraryError& error) { last_error = error; }

}  // namespace platform
