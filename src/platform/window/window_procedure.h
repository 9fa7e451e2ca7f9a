#pragma once
// Window procedures: every message sent to a window goes through its procedure. The default one
// closes the window on WM_CLOSE and raises the window's `notified` signal on ORVANTA_WM_NOTIFY;
// SetWindowLongA(GWL_WNDPROC) installs another, which passes what it does not handle on to the
// previous one with CallWindowProcA. A close of the widget itself (the user's close button, close())
// is routed through the procedure as WM_CLOSE: it goes ahead only if WM_CLOSE reaches the default
// procedure.
#include <QWidget>

#include <cstdint>

namespace platform {

intptr_t default_window_procedure(int32_t window, uint32_t message, intptr_t wparam, intptr_t lparam);

// Routes the widget's close events through its window procedure (done once, at registration).
void route_close_events(QWidget* widget);

}  // namespace platform
