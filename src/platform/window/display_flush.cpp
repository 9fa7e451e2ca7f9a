/*
 * Pushes out the X connection's buffered requests without waiting for replies; without a
 * QGuiApplication or an X11 connection it does nothing.
 */
#include "platform/window/display_flush.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace platform {

void flush_display_requests() {
    if (qGuiApp == nullptr) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && x11->connection() != nullptr) xcb_flush(x11->connection());
}

}  // namespace platform
