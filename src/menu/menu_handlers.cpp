/*
 * Routes the signals of the main window's widgets to the functions that load, open and draw the
 * menu. Each widget is fetched through units() and skipped when null, so the rest are still
 * connected. The sender is also the context object of each connection, so a lambda goes away with
 * its widget. A second run would connect everything twice, and one click would then act twice.
 */
#include <QAction>
#include <QMenu>

#include "menu/menu_bar.h"
#include "menu/menu_handlers.h"
#include "menu/module_tree.h"
#include "menu/open_entry.h"
#include "platform/units/canvas.h"
#include "platform/units/image_button.h"
#include "platform/units/tree_view.h"
#include "session/main_window_units.h"

namespace shell {

void connect_menu_handlers() {
    if (auto* tree = units().树型框_主菜单) {
        QObject::connect(tree, &platform::TreeView::item_expanding, tree,
                         [](platform::TreeView*, int index) { on_tree_item_expanding(index); });
        QObject::connect(tree, &platform::TreeView::item_collapsed, tree,
                         [](platform::TreeView*, int index) { on_tree_item_collapsed(index); });
        // The signal's index is dropped because open_selected_entry asks the tree for its
        // selection itself.
        QObject::connect(tree, &platform::TreeView::item_selected, tree,
                         [](platform::TreeView*, int) { open_selected_entry(); });
        QObject::connect(tree, &platform::TreeView::right_clicked, tree,
                         [](platform::TreeView*, int, QPoint position) { on_tree_right_click(position); });
    }
    if (auto* menu = units().快捷) {
        if (auto* create = menu->findChild<QAction*>(QStringLiteral("创建快捷方式"), Qt::FindDirectChildrenOnly))
            QObject::connect(create, &QAction::triggered, create, [] { create_shortcut_from_tree(); });
    }
    if (auto* button = units().超级按钮_主菜单)
        QObject::connect(button, &platform::ImageButton::clicked, button, [] { show_whole_menu(); });
    if (auto* bar = units().画板_菜单画板) {
        // Without tracking, Qt reports moves only while a button is held, so plain hovering would
        // never reach the handler.
        bar->setMouseTracking(true);
        QObject::connect(bar, &platform::Canvas::mouse_moved, bar, [](platform::Canvas*, Qt::MouseButtons, QPoint at) {
            on_menu_bar_pointer_moved(at.x(), at.y());
        });
        QObject::connect(bar, &platform::Canvas::mouse_released, bar,
                         [](platform::Canvas*, Qt::MouseButton button, QPoint at) {
                             if (button == Qt::LeftButton) on_menu_bar_released(at.x(), at.y());
                         });
    }
}

}  // namespace shell
