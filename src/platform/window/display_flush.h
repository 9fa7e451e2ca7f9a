#pragma once
// Requests to the display (a changed pointer, say) wait in the program's connection until the event
// loop runs again. Work that keeps the event loop waiting sends them first with this; unlike
// QGuiApplication::sync it handles no events, so nothing else runs in the middle of that work.

namespace platform {

// Sends the waiting requests to the X server; nothing on platforms without one.
void flush_display_requests();

}  // namespace platform
