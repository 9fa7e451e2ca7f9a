#pragma once
// The loaded main window and its units by design name.
#include <QString>

#include "platform/units/window.h"

namespace shell {

// The main window; nullptr until it is loaded.
platform::Window* main_window();

// The main window's unit (or timer, or menu) of that name and kind; nullptr when there is none.
template <typename Kind>
Kind* unit(const QString& name) {
    platform::Window* window = main_window();
    return window == nullptr ? nullptr : window->findChild<Kind*>(name);
}

// Brings the main window back to the user: shown again if hidden (its shown handler restores the saved
// window state), out of minimised, raised and activated. The tray icon's click and a second start.
void bring_main_window_to_front();

// Makes window the main window (the program does this when it loads it).
void set_main_window(platform::Window* window);

// Builds the main window from its design and runs its created notification (the start-up sequence)
// before returning it.
platform::Window* load_main_window();

}  // namespace shell
