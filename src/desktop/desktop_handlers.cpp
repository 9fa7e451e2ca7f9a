/*
 * Routes the desktop's timer ticks, clicks and double-clicks to the functions that refresh, open
 * or change what is shown. Units are looked up once, when the connections are made, and one that
 * the design lacks is skipped without affecting the rest. The handlers hold no state; the list
 * handlers pass on the list that raised the signal, so the called function knows its source.
 */
#include <QAction>
#include <QMenu>

#include "desktop/desktop_handlers.h"
#include "desktop/module_panels.h"
#include "desktop/refresh.h"
#include "desktop/shortcuts.h"
#include "platform/units/canvas.h"
#include "platform/units/image_button.h"
#include "platform/units/list_view.h"
#include "platform/units/timer.h"
#include "session/main_window_units.h"

namespace shell {
namespace {

// Connects a unit's signal when the design has the unit.
template <typename Kind, typename Signal, typename Handler>
void on(Kind* found, Signal signal, Handler handler) {
    // The unit serves as the context object too, so Qt drops the connection when the unit is
    // destroyed.
    if (found != nullptr) QObject::connect(found, signal, found, handler);
}

void on_view_button(platform::Canvas* button, void (*show)()) {
    // Inside the handler, button is the mouse button and hides the canvas of the same name. The
    // function pointer is captured by value because on_view_button() has returned long before a
    // click.
    on(button, &platform::Canvas::mouse_released, [show](platform::Canvas*, Qt::MouseButton button, QPoint) {
        if (button == Qt::LeftButton) show();
    });
}

}  // namespace

void connect_desktop_handlers() {
    on(units().时钟_主界面刷新时间, &platform::Timer::tick, [](platform::Timer*) { run_refresh(); });
    on(units().超级按钮_刷新, &platform::ImageButton::clicked, [](platform::ImageButton*) { refresh_command(); });
    // Every module panel's list is a copy of this template and raises its double-clicks here.
    on(units().超级列表框_复制, &platform::ListView::double_clicked,
       [](platform::ListView* source, int) { open_panel_item(source); });
    on(units().超级列表框_快捷方式, &platform::ListView::double_clicked,
       [](platform::ListView* source, int) { open_shortcut(source); });
    on(units().超级列表框_快捷方式, &platform::ListView::right_clicked,
       [](platform::ListView* source, int, QPoint at) { show_shortcut_menu(source, at); });
    on_view_button(units().画板_快捷方式_小图标, &show_small_icons);
    on_view_button(units().画板_快捷方式_大图标, &show_large_icons);
    // The delete entry is found by its object name, not its caption; renaming the action would
    // leave it unconnected without any message.
    QMenu* menu = units().快捷;
    if (auto* remove = menu == nullptr ? nullptr : menu->findChild<QAction*>(QStringLiteral("删除")))
        QObject::connect(remove, &QAction::triggered, remove, [] { delete_shortcut(); });
}

}  // namespace shell
