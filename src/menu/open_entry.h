#pragma once
// Opening the module tree's selected entry: "@" + number runs an internal function of the assistant
// plug-in inside the modal bracket; any other work path is handed to the desktop's open action.
#include <QString>

#include <cstdint>

namespace shell {

// True for a work path that names an internal function.
bool names_internal_function(const QString& work_path);
// The event number of such a path: every "@" removed, the rest as a number (0 when it is not one).
int32_t event_number_of(const QString& work_path);

// Handler of the tree's selection change.
void open_selected_entry();

}  // namespace shell
