#pragma once
// Module DLLs of the desktop panels, loaded from the program directory through the plug-in call layer
// (plugins/plugin_library.h): a module stays loaded once loaded, since its dialogs and list contents
// may outlive any call into it, and the log says why a module or an export was not found.
#include <QString>

namespace shell {

// The export `name` of run_directory + module_file, loading the module on first use; nullptr when the
// module cannot be loaded or lacks the export.
void* module_export(const QString& module_file, const QString& name);

// 外部接口_调用dll(connection, employee, number, function, argument, mode) of the module file. False when
// the module or its dispatcher is missing (nothing is called then).
bool call_module(const QString& module_file, const QString& number, const QString& function, const QString& argument);

}  // namespace shell
