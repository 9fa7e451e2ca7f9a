/*
 * Lays out the panel by handing its five units and title to lay_out_panel_interior.
 */
#include "desktop/module_panel.h"
#include "desktop/panel_interior.h"

namespace shell {

void ModulePanel::lay_out() {
    lay_out_panel_interior(shape_box_, title_labels_[0], title_labels_[1], title_labels_[2], list_view_, title_);
}

}  // namespace shell
