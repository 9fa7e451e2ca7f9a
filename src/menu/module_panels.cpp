#include "menu/module_panels.h"

#include "plugins/trace.h"

namespace shell {

void build_desktop_panels() {
    // No module panels are built yet: the desktop shows the shortcuts and date panels only.
    plugins::trace(QStringLiteral("001_001_2002_018"));
}

// The panel list is not written yet: the employee's stored list stays as it is.
void save_panel_list() {}

}  // namespace shell
