#pragma once
// The menu bar 画板_菜单画板: the top-level menu entries side by side, each a picture and its name;
// a click shows that entry's sub-tree in the module tree. Entries that would reach the command buttons
// lying in the bar's strip are left out and offered by the overflow entry "»".
#include <QRect>

#include <cstdint>

#include "menu/menu_bar_placement.h"

namespace shell {

// Reads the top-level menu rows into the menu bar arrays; 0 on success, 1 when the query failed.
int load_menu_bar();
// Draws the menu bar on 画板_菜单画板 and records where each drawn entry went (menu_bar_starts and
// menu_bar_widths hold the drawn entries only).
void draw_menu_bar();
// The id of the drawn entry under x on the last drawing, or -1.
int32_t menu_bar_hit_test(int x);

// What the last drawing showed besides the entries, in canvas pixels.
struct MenuBarDrawing {
    // Entries end at or before this x: a clearance before the command buttons, or the canvas's width.
    int room_right = 0;
    bool overflow_shown = false;
    // The overflow entry's span, the canvas's height high.
    QRect overflow;
};
const MenuBarDrawing& menu_bar_drawing();
// True when x lies strictly inside the overflow entry of the last drawing.
bool menu_bar_overflow_at(int x);

// Canvas events: the hand pointer over an entry or the overflow entry; a released left button chooses
// the entry, or pops up the entries left out.
void on_menu_bar_pointer_moved(int x, int y);
void on_menu_bar_released(int x, int y);
// What choosing the entry does, from the bar or from the overflow popup: its sub-tree on the menu tab,
// unless the tree shows it already.
void choose_menu_bar_entry(int32_t id);

}  // namespace shell
