/*
 * Finds exports of module files by name and calls a module's dispatcher with the session's
 * connection and the employee number.
 */
#include "plugins/module_library.h"

#include "platform/text/gbk.h"
#include "plugins/plugin_exports.h"
#include "plugins/plugin_library.h"
#include "session/session.h"

namespace shell {

void* module_export(const QString& module_file, const QString& name) {
    return plugins::plugin_library(module_file).function(name.toUtf8().constData());
}

bool call_module(const QString& module_file, const QString& number, const QString& function, const QString& argument) {
    auto* dispatch = plugins::exports::module_dispatch(module_file);
    if (dispatch == nullptr) return false;
    dispatch(session().connection_handle, platform::to_gbk(employee_number()).constData(),
             platform::to_gbk(number).constData(), platform::to_gbk(function).constData(),
             platform::to_gbk(argument).constData(), 1);
    // True says only that the dispatcher was called, not that the function it was asked for
    // succeeded.
    return true;
}

}  // namespace shell
