#pragma once
// The shortcuts panel: opening a shortcut like its menu entry, the popup menu with "删除", deleting a
// shortcut through the assistant plug-in, and the two view buttons (large and small icons).
#include <QPoint>

namespace platform {
class ListView;
}

namespace shell {

// Double-click on a shortcut: an internal function ("@" + number) runs through the assistant plug-in
// inside the modal bracket; any other work path is opened by the desktop. The desktop refreshes after.
void open_shortcut(platform::ListView* list);

// Right-click: the main window's menu "快捷" with "删除" in place of the menu tree's entries, popped up
// at the pointer; nothing without a selected shortcut.
void show_shortcut_menu(platform::ListView* list, QPoint global_position);

// Menu entry "删除": asks first, then has the assistant plug-in delete the selected shortcut and tells
// the assistant window; a failed deletion is reported.
void delete_shortcut();

// The view buttons: the list with small or large icons, reloaded by the assistant plug-in. Nothing
// happens when the list shows that view already.
void show_small_icons();
void show_large_icons();

}  // namespace shell
