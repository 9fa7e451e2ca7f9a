#pragma once

namespace shell {

// Fills the module menu tree from the assistant plug-in and restores the saved expansion.
void load_module_tree();

}  // namespace shell
