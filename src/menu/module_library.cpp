/*
 * Turns a module file name into a call of that module's dispatcher: call_module loads the file,
 * looks up the export and passes the texts on as GBK. A failed load yields 0, which module_export
 * turns into nullptr, so one check covers both failures.
 */
#include "menu/module_library.h"

#include <QHash>

#include "app/global_state.h"
#include "orvanta_sdk.h"
#include "platform/library/library.h"
#include "platform/text/gbk.h"
#include "plugins/plugin_log.h"

namespace shell {

int32_t load_module(const QString& module_file) {
    // Keyed by the full path: one load per module file for the whole run.
    static QHash<QString, int32_t> loaded;
    // Plain concatenation, so run_directory has to end with its separator.
    const QString path = run_directory + module_file;
    const auto found = loaded.constFind(path);
    if (found != loaded.constEnd()) return found.value();
    const platform::LoadedLibrary module = platform::load_library(path);
    // Failures are not stored, so the next call tries the file again and logs again.
    if (module.handle <= 0) {
        qCWarning(plugin_log).noquote() << QStringLiteral("cannot load the module %1: %2").arg(path, module.error.detail);
        return 0;
    }
    loaded.insert(path, module.handle);
    return module.handle;
}

void* module_export(int32_t module, const QString& name) {
    return module > 0 ? GetProcAddress(module, platform::to_gbk(name).constData()) : nullptr;
}

bool call_module(const QString& module_file, const QString& number, const QString& function, const QString& argument) {
    using Dispatcher = int32_t(int32_t, const char*, const char*, const char*, const char*, int32_t);
    auto* dispatch = reinterpret_cast<Dispatcher*>(module_export(load_module(module_file), QStringLiteral("外部接口_调用dll")));
    if (dispatch == nullptr) return false;
    // The GBK temporaries live until the dispatcher returns. Its result is dropped, so true only
    // means the call was made.
    dispatch(connection_handle, platform::to_gbk(employee_number()).constData(), platform::to_gbk(number).constData(),
             platform::to_gbk(function).constData(), platform::to_gbk(argument).constData(), 1);
    return true;
}

}  // namespace shell
