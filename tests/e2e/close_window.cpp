// Asks an X window to close the way a window manager's close button does: a WM_DELETE_WINDOW message.
//   e2e_close_window <window id>
#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

// Parses one window id, sends that window a WM_DELETE_WINDOW client message and reports the
// outcome as its exit code: 2 for a bad argument, 1 when the display or the sending fails, 0
// otherwise. Success means the request was sent, not that the window closed, since the program may
// still refuse or ask first.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: e2e_close_window <window id>\n");
        return 2;
    }
    char* end = nullptr;
    // strtoul reports overflow only through errno and never clears it. Base 0 below accepts both
    // decimal and 0x ids.
    errno = 0;
    const unsigned long window = std::strtoul(argv[1], &end, 0);
    if (errno != 0 || end == argv[1] || *end != '\0' || window == 0) {
        std::fprintf(stderr, "e2e_close_window: \"%s\" is not a window id\n", argv[1]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "e2e_close_window: cannot open the display\n");
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    if (sent == 0) {
        std::fprintf(stderr, "e2e_close_window: sending to window %lu failed\n", window);
        return 1;
    }
    return 0;
}
