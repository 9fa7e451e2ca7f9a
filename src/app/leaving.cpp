#include "app/leaving.h"

#include "app/window_handlers.h"

namespace shell {

// Closing and logout are not built yet: the buttons and the plug-ins' requests change nothing.
void exit_button_action() {}

void logout_button_action() {}

void connect_leaving_handlers() {}

}  // namespace shell
