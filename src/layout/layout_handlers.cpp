#include "app/window_handlers.h"

namespace shell {

// The window keeps its design geometry: no size or splitter handlers yet.
void connect_layout_handlers() {}

}  // namespace shell
