#include <QAction>
#include <QMenu>

#include "app/main_window.h"
#include "app/window_handlers.h"
#include "desktop/refresh.h"
#include "desktop/shortcuts.h"
#include "menu/module_panels.h"
#include "platform/units/canvas.h"
#include "platform/units/image_button.h"
#include "platform/units/list_view.h"
#include "platform/units/timer.h"

namespace shell {
namespace {

// Connects a unit's signal when the design has the unit.
template <typename Kind, typename Signal, typename Handler>
void on(const char* name, Signal signal, Handler handler) {
    if (Kind* found = unit<Kind>(QString::fromUtf8(name))) QObject::connect(found, signal, found, handler);
}

void on_view_button(const char* name, void (*show)()) {
    on<platform::Canvas>(name, &platform::Canvas::mouse_released,
                         [show](platform::Canvas*, Qt::MouseButton button, QPoint) {
                             if (button == Qt::LeftButton) show();
                         });
}

}  // namespace

void connect_desktop_handlers() {
    on<platform::Timer>("时钟_主界面刷新时间", &platform::Timer::tick, [](platform::Timer*) { run_refresh(); });
    on<platform::ImageButton>("超级按钮_刷新", &platform::ImageButton::clicked,
                              [](platform::ImageButton*) { refresh_command(); });
    // Every module panel's list is a copy of this template and raises its double-clicks here.
    on<platform::ListView>("超级列表框_复制", &platform::ListView::double_clicked,
                           [](platform::ListView* source, int) { open_panel_item(source); });
    on<platform::ListView>("超级列表框_快捷方式", &platform::ListView::double_clicked,
                           [](platform::ListView* source, int) { open_shortcut(source); });
    on<platform::ListView>("超级列表框_快捷方式", &platform::ListView::right_clicked,
                           [](platform::ListView* source, int, QPoint at) { show_shortcut_menu(source, at); });
    on_view_button("画板_快捷方式_小图标", &show_small_icons);
    on_view_button("画板_快捷方式_大图标", &show_large_icons);
    auto* menu = main_window() == nullptr ? nullptr : main_window()->findChild<QMenu*>(QStringLiteral("快捷"));
    if (auto* remove = menu == nullptr ? nullptr : menu->findChild<QAction*>(QStringLiteral("删除")))
        QObject::connect(remove, &QAction::triggered, remove, [] { delete_shortcut(); });
}

}  // namespace shell
