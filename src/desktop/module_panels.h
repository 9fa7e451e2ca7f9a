#pragma once
#include <QString>

#include <cstdint>

namespace platform {
class ListView;
}

namespace shell {

// Builds the desktop panels from the employee's panel list into panel_slots: the listed panels in
// order (bracketed ones hidden), then modules the list does not mention, then the shortcuts panel when
// the list lacks it. At least one panel ends up with its visible flag set.
void build_desktop_panels();

// Creates the panel of one module and appends it to panel_slots: nothing happens when the module cannot
// be loaded, lacks one of its four exports, or its version text has fewer than three lines.
void create_module_panel(const QString& module_file, const QString& number, const QString& exec_function,
                         const QString& refresh_function, int32_t visible);

// Writes the panel list of panel_slots to the employee's gxsz row (updated, or inserted when the
// employee has none); nothing when the connection is down.
void save_panel_list();

// Double-click on a module panel's list: the module opens the selected row's item inside the modal
// bracket, then the desktop refreshes. Ignored while a refresh or another open runs, or without a
// selected row.
void open_panel_item(platform::ListView* list);

}  // namespace shell
