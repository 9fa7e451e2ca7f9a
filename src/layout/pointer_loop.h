#pragma once
// A modal pointer loop of our own, for the panel drag and the size grip: it follows the pointer until
// the left button is released. The windowing system's own move and size loops are not available for
// child widgets, nor offscreen or without a window manager.
#include <QPoint>

#include <functional>

namespace shell {

// Runs until the left mouse button is released, calling moved with the pointer's screen position
// after each mouse move; timers and other events are handled meanwhile. Returns the position at the
// release.
QPoint follow_pointer_until_release(QPoint start, const std::function<void(QPoint)>& moved);

// The pointer's screen position: the last one a running loop saw, else the system's cursor position.
QPoint pointer_position();

}  // namespace shell
