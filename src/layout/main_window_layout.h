#pragma once
// Placement of the main window's units on every size change, splitter move, menu column toggle and
// change of the visible desktop panels.
#include <QList>
#include <QRect>

namespace platform {
class Canvas;
}

namespace shell {

// Lays out the whole window.
void arrange_main_window();
// Places the desktop panels, the date panel and the command buttons.
void arrange_panel_area();

// Where the command buttons are on the screen (those shown); popups keep clear of them.
QList<QRect> command_button_frames();
// Makes panel_windows the visible objects of panel_slots, in panel_slots order.
void rebuild_visible_panels();
// Hides the menu column when it shows and shows it again when hidden, then lays out the window.
void toggle_menu_column();
// Draws the grip lines on the size-grip canvas.
void draw_size_grip(platform::Canvas* canvas);

}  // namespace shell
