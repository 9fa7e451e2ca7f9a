/*
 * Looks up exports in a plug-in library and passes named calls on to that library's own
 * dispatcher, adding the session's connection handle and the employee number.
 */
#include "desktop/module_library.h"

#include "session/session.h"
#include "platform/text/gbk.h"
#include "plugins/plugin_library.h"

namespace shell {

void* module_export(const QString& module_file, const QString& name) {
    return plugins::plugin_library(module_file).function(name.toUtf8().constData());
}

bool call_module(const QString& module_file, const QString& number, const QString& function, const QString& argument) {
    using Dispatcher = int32_t(int32_t, const char*, const char*, const char*, const char*, int32_t);
    auto* dispatch = reinterpret_cast<Dispatcher*>(module_export(module_file, QStringLiteral("外部接口_调用dll")));
    if (dispatch == nullptr) return false;
    // The GBK byte arrays are temporaries that live until the whole call expression ends, so the
    // pointers hold during the call. The dispatcher's result is dropped: true means only that it
    // was found and called.
    dispatch(session().connection_handle, platform::to_gbk(employee_number()).constData(), platform::to_gbk(number).constData(),
             platform::to_gbk(function).constData(), platform::to_gbk(argument).constData(), 1);
    return true;
}

}  // namespace shell
