#include "app/window_handlers.h"

namespace shell {

// The desktop panels take no user events yet.
void connect_desktop_handlers() {}

}  // namespace shell
