#pragma once

namespace shell {

// Builds the desktop panels from the employee's panel list.
void build_desktop_panels();

}  // namespace shell
