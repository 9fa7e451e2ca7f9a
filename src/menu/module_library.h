#pragma once
// Module DLLs of the desktop panels, loaded from the program directory. A module stays
// loaded once loaded: its dialogs and list contents may outlive any call into it, so unloading it could
// leave code behind that Qt still runs.
#include <QString>

#include <cstdint>

namespace shell {

// The module handle of run_directory + module_file (> 0), loading it on first use; 0 when it cannot be
// loaded.
int32_t load_module(const QString& module_file);

// The export of a loaded module, or nullptr.
void* module_export(int32_t module, const QString& name);

// 外部接口_调用dll(connection, employee, number, function, argument, mode) of the module file. False when
// the module or its dispatcher is missing (nothing is called then).
bool call_module(const QString& module_file, const QString& number, const QString& function, const QString& argument);

}  // namespace shell
