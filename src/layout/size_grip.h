#pragma once
// The size grip in the bottom-right corner: pressing it sizes the main window from that corner.
#include <QPoint>

namespace shell {

// Left button pressed on 画板_状态条 at a screen position: sizes the window until the button is
// released, then redraws the grip.
void on_grip_pressed(QPoint screen_position);

}  // namespace shell
