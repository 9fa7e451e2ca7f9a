#pragma once
// Making a window the program's main window, and loading the main window at start-up.
#include <QStringList>

#include "session/main_window_units.h"

namespace shell {

// Makes window the main window (the program does this when it loads it): binds it and its units, and
// makes it the owner of the program's and the plug-ins' dialogs. Answers the names of the units it
// lacks. nullptr unbinds.
QStringList set_main_window(platform::Window* window);

// Builds the main window from its design and runs its created notification (the start-up sequence)
// before returning it. A design that lacks a unit the handlers use ends the program with its names.
platform::Window* load_main_window();

}  // namespace shell
