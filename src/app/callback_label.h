#pragma once
// The callback label 标签_复制_左: plug-ins command the Shell by sending its window the notification
// message ORVANTA_WM_NOTIFY with a command number as the first parameter.
#include <cstdint>

#include "orvanta_sdk.h"

namespace shell {

enum CallbackCommand : int {
    callback_exit = ORVANTA_SHELL_EXIT,
    callback_logout = ORVANTA_SHELL_LOGOUT,
    callback_stop_refresh = ORVANTA_SHELL_STOP_REFRESH,
    callback_restart_refresh = ORVANTA_SHELL_RESTART_REFRESH,
    callback_reload_shortcuts = ORVANTA_SHELL_RELOAD_SHORTCUTS,
};

// Acts on the label's notifications from now on.
void connect_callback_label(int32_t label_handle);
// One notification: traces, then runs the command (other numbers do nothing).
void on_callback_notification(int first, int second);

}  // namespace shell
