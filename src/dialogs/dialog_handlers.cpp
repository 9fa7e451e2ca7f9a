/*
 * Ties the three top bar buttons to their handlers through one table.
 */
#include "dialogs/commands.h"
#include "platform/units/image_button.h"
#include "session/main_window_units.h"

namespace shell {

// The button pointers are copied here, so the units must exist before this call; a null button is
// skipped. Each button is its connection's context.
void connect_dialog_handlers() {
    const MainWindowUnits& u = units();
    const struct {
        platform::ImageButton* button;
        void (*handler)();
    } buttons[] = {{u.超级按钮_筛选, &on_filter_button},
                   {u.超级按钮_关于, &on_about_button},
                   {u.超级按钮_界面设置, &on_interface_settings_button}};
    for (const auto& entry : buttons)
        if (entry.button != nullptr)
            QObject::connect(entry.button, &platform::ImageButton::clicked, entry.button, entry.handler);
}

}  // namespace shell
