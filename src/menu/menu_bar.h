#pragma once

namespace shell {

// Reads the top-level menu rows into the menu bar arrays.
void load_menu_bar();
// Draws the menu bar on 画板_菜单画板.
void draw_menu_bar();

}  // namespace shell
