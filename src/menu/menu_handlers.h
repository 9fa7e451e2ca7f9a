#pragma once

namespace shell {

// Connects the module tree, the menu bar and the menu buttons. Runs once, after the main window is built and before its
// start-up sequence.
void connect_menu_handlers();

}  // namespace shell
