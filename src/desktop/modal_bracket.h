#pragma once
// The modal bracket around plug-in calls that run their own message loops: the refresh timer stopped,
// the assistant window hidden, and the main window's close blocked by the close guard, each as the
// calling action needs; closed again in the reverse order.
#include <cstdint>
#include <functional>

namespace shell {

struct ModalBracket {
    bool stop_refresh_timer = false;
    bool hide_assistant = false;
    bool guard_main_window = false;
};

inline constexpr ModalBracket open_entry_bracket{true, true, false};
inline constexpr ModalBracket open_shortcut_bracket{true, true, false};
inline constexpr ModalBracket open_panel_item_bracket{true, true, false};
inline constexpr ModalBracket schedule_reminder_bracket{true, false, false};
inline constexpr ModalBracket about_bracket{true, true, false};
inline constexpr ModalBracket filter_bracket{false, true, true};
inline constexpr ModalBracket interface_settings_bracket{false, true, true};
inline constexpr ModalBracket message_to_online_user_bracket{false, false, true};

// Opens the bracket, runs action, closes the bracket in the reverse order.
void run_in_modal_bracket(const ModalBracket& bracket, const std::function<void()>& action);

// The refresh timer: interval 0, and back to refresh_interval.
void stop_refresh_timer();
void restart_refresh_timer();

// The assistant window (nothing happens when its plug-in is not installed). Showing it again only
// shows it when hiding found it visible, and brings the main window to the top.
void hide_assistant_window();
void show_assistant_window();

// Close guard: one hooked window at a time, whose WM_CLOSE is swallowed until allow_close. A zero handle
// tells the user that a window handle is needed and changes nothing.
void install_close_guard(int32_t window);
void allow_close(int32_t window);

}  // namespace shell
