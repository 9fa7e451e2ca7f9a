// Asks the window manager to maximise or restore an X window, the way its title-bar button does: a
// _NET_WM_STATE message to the root window.
//   e2e_window_state <window id> maximise|restore
#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Exit status 2 means bad arguments and 1 means the display or the send failed. 0 says only that
// the message was sent, not that the window manager acted on it.
int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[2], "maximise") != 0 && std::strcmp(argv[2], "restore") != 0)) {
        std::fprintf(stderr, "usage: e2e_window_state <window id> maximise|restore\n");
        return 2;
    }
    char* end = nullptr;
    // strtoul reports overflow through errno and never clears it, so it must be zero beforehand.
    // Base 0 accepts both decimal and 0x-prefixed ids.
    errno = 0;
    const unsigned long window = std::strtoul(argv[1], &end, 0);
    if (errno != 0 || end == argv[1] || *end != '\0' || window == 0) {
        std::fprintf(stderr, "e2e_window_state: \"%s\" is not a window id\n", argv[1]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "e2e_window_state: cannot open the display\n");
        return 1;
    }
    const long add = 1, remove = 0;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    // 1 adds and 0 removes the states in l[1] and l[2]. Both directions travel in one message, so
    // the window changes once.
    event.xclient.data.l[0] = std::strcmp(argv[2], "maximise") == 0 ? add : remove;
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    event.xclient.data.l[2] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    event.xclient.data.l[3] = 1;  // a normal application's request
    const Status sent = XSendEvent(display, DefaultRootWindow(display), False,
                                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // XSendEvent only queues the request. XSync flushes it and waits until the server has
    // processed it, before the connection closes.
    XSync(display, False);
    XCloseDisplay(display);
    if (sent == 0) {
        std::fprintf(stderr, "e2e_window_state: sending for window %lu failed\n", window);
        return 1;
    }
    return 0;
}
