#include "app/window_handlers.h"

namespace shell {

// The module tree and the menu bar take no user events yet.
void connect_menu_handlers() {}

}  // namespace shell
