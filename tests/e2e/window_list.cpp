// Lists the windows the window manager manages and shows, bottom to top (_NET_CLIENT_LIST_STACKING),
// one line each:
//   window=0x… active=0|1 frame=x,y,w,h mwm_functions=0x… mwm_decorations=0x… title=…
// frame is the window with the frame the window manager drew around it, in screen pixels; the mwm
// fields are what the window asked for in _MOTIF_WM_HINTS (0x0 when it asked nothing); the title is
// the UTF-8 _NET_WM_NAME and comes last because it may hold spaces.
//   e2e_window_list
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The items of a 32-bit property (longs, as Xlib hands them out); empty when it is not set.
std::vector<unsigned long> long_property(Display* display, Window window, const char* name, Atom type) {
    Atom actual_type = None;
    int actual_format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type, &actual_type,
                           &actual_format, &count, &remaining, &data) == Success &&
        data != nullptr && actual_format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data != nullptr) XFree(data);
    return items;
}

std::string title_of(Display* display, Window window) {
    Atom actual_type = None;
    int actual_format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(display, "UTF8_STRING", False), &actual_type, &actual_format, &count, &remaining,
                           &data) == Success &&
        data != nullptr && actual_format == 8)
        title.assign(reinterpret_cast<const char*>(data), count);
    if (data != nullptr) XFree(data);
    return title;
}

int ignore_errors(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "e2e_window_list: cannot open the display\n");
        return 1;
    }
    // A window closed while it is listed only drops out of the list.
    XSetErrorHandler(ignore_errors);
    const Window root = DefaultRootWindow(display);
    const std::vector<unsigned long> stacking = long_property(display, root, "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    if (stacking.empty()) {
        std::fprintf(stderr, "e2e_window_list: no window manager lists its windows on this display\n");
        XCloseDisplay(display);
        return 1;
    }
    const std::vector<unsigned long> active = long_property(display, root, "_NET_ACTIVE_WINDOW", XA_WINDOW);
    const Atom motif_hints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    for (const unsigned long window : stacking) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable) continue;
        int x = 0, y = 0;
        Window child = None;
        if (XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child) == 0) continue;
        // left, right, top, bottom
        std::vector<unsigned long> extents = long_property(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        extents.resize(4, 0);
        const std::vector<unsigned long> hints = long_property(display, window, "_MOTIF_WM_HINTS", motif_hints);
        // flags, functions, decorations: a field counts only when its flag bit says it was given.
        const unsigned long flags = hints.empty() ? 0 : hints[0];
        const unsigned long functions = (flags & 1) != 0 && hints.size() > 1 ? hints[1] : 0;
        const unsigned long decorations = (flags & 2) != 0 && hints.size() > 2 ? hints[2] : 0;
        std::printf("window=0x%lx active=%d frame=%ld,%ld,%ld,%ld mwm_functions=0x%lx mwm_decorations=0x%lx title=%s\n",
                    window, !active.empty() && active[0] == window ? 1 : 0,
                    static_cast<long>(x) - static_cast<long>(extents[0]),
                    static_cast<long>(y) - static_cast<long>(extents[2]),
                    static_cast<long>(attributes.width + extents[0] + extents[1]),
                    static_cast<long>(attributes.height + extents[2] + extents[3]), functions, decorations,
                    title_of(display, window).c_str());
    }
    XCloseDisplay(display);
    return 0;
}
