#pragma once

namespace shell {

// Builds the desktop panels from the employee's panel list.
void build_desktop_panels();
// Writes the panel list of panel_slots to the employee's gxsz row.
void save_panel_list();

}  // namespace shell
