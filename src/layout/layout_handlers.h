#pragma once

namespace shell {

// Connects the window's arrangement: its resize and show events, the menu column's button, the panel area's scroll bar
// and the panels' title drags. Runs once, after the main window is built and before its start-up sequence.
void connect_layout_handlers();

}  // namespace shell
