#include "app/leaving.h"

namespace shell {

// Closing and logout are not built yet: the buttons and the plug-ins' requests change nothing.
void exit_button_action() {}

void logout_button_action() {}

}  // namespace shell
