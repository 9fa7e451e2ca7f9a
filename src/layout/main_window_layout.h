#pragma once
// Placement of the main window's units on every size change.

namespace platform {
class Canvas;
}

namespace shell {

// Lays out the whole window.
void arrange_main_window();
// Hides the menu column when it shows and shows it again when hidden, then lays out the window.
void toggle_menu_column();
// Draws the grip lines on the size-grip canvas.
void draw_size_grip(platform::Canvas* canvas);

}  // namespace shell
