#pragma once
// The callback label 标签_复制_左: plug-ins command the Shell by sending its window the notification
// message 32885 with a command number as the first parameter.
#include <cstdint>

namespace shell {

enum CallbackCommand : int {
    callback_exit = 1,
    callback_logout = 2,
    callback_stop_refresh = 3,
    callback_restart_refresh = 4,
    callback_reload_shortcuts = 5,
};

// Acts on the label's notifications from now on.
void connect_callback_label(int32_t label_handle);
// One notification: traces, then runs the command (other numbers do nothing).
void on_callback_notification(int first, int second);

}  // namespace shell
