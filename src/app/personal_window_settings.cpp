/*
 * Turns the employee's setting texts into the main window's first appearance and the menu column's
 * start, touching no window itself.
 */
#include "app/personal_window_settings.h"

namespace shell {

WindowAppearance window_appearance(const QString& login_mode, const QString& minimise_to_hidden) {
    const QString mode = login_mode.isEmpty() ? QStringLiteral("主窗口最大化") : login_mode;
    if (mode == QStringLiteral("主窗口最大化")) return {true, platform::WindowState::maximised};
    if (mode == QStringLiteral("主窗口最小化")) {
        const QString hide = minimise_to_hidden.isEmpty() ? QStringLiteral("否") : minimise_to_hidden;
        // The state given here goes unused, since the start-up applies a state only to a visible
        // window.
        if (hide == QStringLiteral("是")) return {false, platform::WindowState::normal};
        return {true, platform::WindowState::minimised};
    }
    return {true, platform::WindowState::normal};
}

bool menu_column_starts_hidden(const QString& menu_hidden_setting) {
    return menu_hidden_setting.isEmpty() || menu_hidden_setting == QStringLiteral("是");
}

}  // namespace shell
