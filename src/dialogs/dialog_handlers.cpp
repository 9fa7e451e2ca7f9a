#include "app/main_window.h"
#include "dialogs/commands.h"
#include "platform/units/image_button.h"

namespace shell {

void connect_dialog_handlers() {
    const struct {
        const char* name;
        void (*handler)();
    } buttons[] = {{"超级按钮_筛选", &on_filter_button},
                   {"超级按钮_关于", &on_about_button},
                   {"超级按钮_界面设置", &on_interface_settings_button}};
    for (const auto& button : buttons)
        if (auto* unit_button = unit<platform::ImageButton>(QString::fromUtf8(button.name)))
            QObject::connect(unit_button, &platform::ImageButton::clicked, unit_button, button.handler);
}

}  // namespace shell
