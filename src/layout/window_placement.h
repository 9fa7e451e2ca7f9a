#pragma once
// Keeps the main window in its normal state wholly on the screen it is on: after a restore from
// maximised, at its first show and when the screen's free area shrinks.
#include <QRect>

namespace shell {

// The window's client rectangle that puts its frame (client plus frame) inside `available`: a frame
// larger than the area shrinks to it, one reaching past an edge moves back in. A frame already inside
// comes back unchanged.
QRect client_rect_on_screen(const QRect& client, const QRect& frame, const QRect& available);

// Applies client_rect_on_screen to the main window when it is shown in the normal state; called
// after a state change and when the screen's free area changes.
void keep_main_window_on_screen();

// The main window came back from maximised: the window system applies the restored geometry in
// steps after the state change, so for a moment every step is checked.
void main_window_restored();
// The main window moved or changed its size: within that moment after a restore it is kept on screen.
void main_window_geometry_changed();

// Watches the screen the main window is on (and the screens it moves to) for a smaller free area.
void watch_main_window_screen();

}  // namespace shell
