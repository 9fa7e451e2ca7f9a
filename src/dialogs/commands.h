#pragma once
// The filter, about and interface-settings buttons of the top bar.

namespace platform {
class Window;
}

namespace shell {

// 筛选: the list plug-in's filter dialog for the seven function codes, then every placed panel refreshed.
void on_filter_button();
// 关于: the about box, when its plug-in is installed.
void on_about_button();
// 界面设置: the panel selection window.
void on_interface_settings_button();

// The panel selection window, created and filled but not shown (for the settings button and tests).
platform::Window* create_panel_selection_window();
// OK of the selection window: false (window left open) when no line is checked.
bool confirm_panel_selection(platform::Window* window);

void connect_dialog_handlers();

}  // namespace shell
