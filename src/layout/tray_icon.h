#pragma once
// The program's icon in the system tray: a main window hidden on minimising comes back by clicking it.

namespace shell {

// Shows the icon when the desktop has a system tray; without one nothing is installed.
void install_tray_icon();
// Shows the icon whether or not a tray was reported (the caller knows one is there).
void install_tray_icon_anyway();
// Whether the icon is shown, so that a hidden main window can be brought back.
bool tray_icon_shown();

}  // namespace shell
