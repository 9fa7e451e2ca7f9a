#pragma once
// How the main window first appears, from the employee's personal settings.
#include <QString>

#include "platform/units/window.h"

namespace shell {

struct WindowAppearance {
    bool visible = false;
    platform::WindowState state = platform::WindowState::normal;
};

// From 登陆模式 (empty = "主窗口最大化") and 主窗口最小化 (empty = "否"): maximised and visible;
// with "主窗口最小化" hidden when 主窗口最小化 is "是", else minimised and visible; any other mode
// visible and normal.
WindowAppearance window_appearance(const QString& login_mode, const QString& minimise_to_hidden);

// 菜单隐藏, empty meaning "是": whether the menu column starts hidden.
bool menu_column_starts_hidden(const QString& menu_hidden_setting);

}  // namespace shell
