#pragma once
// The main window and its units, each found once by its design name when the window is bound, so that
// every handler reaches a unit through a typed member; a unit the window lacks is an error at binding
// time that names it, never a silent no-op later.
#include <QStringList>

#include "platform/units/bar.h"
#include "platform/units/canvas.h"
#include "platform/units/grid.h"
#include "platform/units/image_button.h"
#include "platform/units/list_view.h"
#include "platform/units/picture_label.h"
#include "platform/units/shape_box.h"
#include "platform/units/splitter.h"
#include "platform/units/status_bar.h"
#include "platform/units/tab_control.h"
#include "platform/units/timer.h"
#include "platform/units/transparent_label.h"
#include "platform/units/tree_view.h"
#include "platform/units/window.h"

class QMenu;

namespace shell {

// Every member is nullptr while no main window is bound.
struct MainWindowUnits {
    platform::PictureLabel* 标签_顶边 = nullptr;
    platform::PictureLabel* 标签22 = nullptr;
    platform::TransparentLabel* 透明标签_时间 = nullptr;
    platform::Canvas* 画板_菜单画板 = nullptr;
    platform::ImageButton* 超级按钮_刷新 = nullptr;
    platform::ImageButton* 超级按钮_界面设置 = nullptr;
    platform::ImageButton* 超级按钮_筛选 = nullptr;
    platform::ImageButton* 超级按钮_关于 = nullptr;
    platform::ImageButton* 超级按钮_注销 = nullptr;
    platform::ImageButton* 超级按钮_退出 = nullptr;
    platform::ShapeBox* 菜单外形框 = nullptr;
    platform::ImageButton* 超级按钮_主菜单 = nullptr;
    platform::ImageButton* 超级按钮_在线列表 = nullptr;
    platform::ImageButton* 超级按钮_时长 = nullptr;
    platform::TabControl* 选择夹1 = nullptr;
    platform::TreeView* 树型框_主菜单 = nullptr;
    platform::Canvas* 画板_底画板 = nullptr;
    platform::Canvas* 画板_在线列表 = nullptr;
    platform::Bar* 多功能条_横向滚动条_在线 = nullptr;
    platform::Bar* 多功能条_纵向滚动条_在线 = nullptr;
    platform::PictureLabel* 标签_遮盖标签 = nullptr;
    platform::ListView* 超级列表框_时长 = nullptr;
    platform::Splitter* 分隔条1 = nullptr;
    platform::ImageButton* 超级按钮2 = nullptr;
    platform::Canvas* 画板_外形框_底画板 = nullptr;
    platform::Canvas* 画板_外形框_显示画板 = nullptr;
    platform::Bar* 多功能条_外形框 = nullptr;
    platform::ShapeBox* 外形框_复制 = nullptr;
    platform::PictureLabel* 标签_复制_左 = nullptr;
    platform::PictureLabel* 标签_复制_中 = nullptr;
    platform::PictureLabel* 标签_复制_右 = nullptr;
    platform::ListView* 超级列表框_复制 = nullptr;
    platform::ShapeBox* 外形框_快捷方式 = nullptr;
    platform::PictureLabel* 标签_快捷方式_左 = nullptr;
    platform::PictureLabel* 标签_快捷方式_中 = nullptr;
    platform::PictureLabel* 标签_快捷方式_右 = nullptr;
    platform::ListView* 超级列表框_快捷方式 = nullptr;
    platform::Canvas* 画板_快捷方式_大图标 = nullptr;
    platform::Canvas* 画板_快捷方式_小图标 = nullptr;
    platform::ShapeBox* 外形框_日期 = nullptr;
    platform::PictureLabel* 标签_日期_左 = nullptr;
    platform::PictureLabel* 标签_日期_中 = nullptr;
    platform::PictureLabel* 标签_日期_右 = nullptr;
    platform::ImageButton* previous_month = nullptr;
    platform::PictureLabel* month_caption = nullptr;
    platform::ImageButton* next_month = nullptr;
    platform::Grid* 高级表格_日期 = nullptr;
    platform::ListView* 超级列表框_日程 = nullptr;
    platform::StatusBar* 状态条1 = nullptr;
    platform::Canvas* 画板_状态条 = nullptr;
    platform::Canvas* 画板_虚线 = nullptr;
    platform::Canvas* 画板_拖动 = nullptr;
    platform::Canvas* 画板1 = nullptr;
    platform::ListView* 超级列表框1 = nullptr;
    platform::Timer* 时钟_主界面刷新时间 = nullptr;
    platform::Timer* 时钟1 = nullptr;
    platform::Timer* 时钟_虚线框 = nullptr;
    // The popup menu of the shortcut list.
    QMenu* 快捷 = nullptr;
};

// The bound main window; nullptr until one is bound.
platform::Window* main_window();

// The bound main window's units (all nullptr while none is bound, and once it is destroyed).
const MainWindowUnits& units();

// Binds window as the main window and finds its units; nullptr unbinds. Answers the names of the units
// the window lacks (empty when it has them all); the window is bound either way.
QStringList bind_main_window(platform::Window* window);

// Brings the main window back to the user: shown again if hidden (its shown handler restores the saved
// window state), out of minimised, raised and activated. The tray icon's click and a second start.
void bring_main_window_to_front();

}  // namespace shell
