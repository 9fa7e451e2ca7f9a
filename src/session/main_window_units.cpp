#include "session/main_window_units.h"

#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace shell {
namespace {

QPointer<platform::Window>& bound_window() {
    static QPointer<platform::Window> window;
    return window;
}

// The bound window as a plain object, to be told apart from others in its `destroyed` signal: a widget
// sends it from QWidget's destructor, when the object is no window any more and may not be cast to one.
const QObject*& bound_object() {
    static const QObject* object = nullptr;
    return object;
}

MainWindowUnits& bound_units() {
    static MainWindowUnits found;
    return found;
}

template <typename Kind>
void find_unit(const platform::Window& window, Kind*& member, const char* name, QStringList& missing) {
    member = window.findChild<Kind*>(QString::fromUtf8(name));
    if (member == nullptr) missing.append(QString::fromUtf8(name));
}

}  // namespace

platform::Window* main_window() { return bound_window(); }

const MainWindowUnits& units() { return bound_units(); }

QStringList bind_main_window(platform::Window* window) {
    bound_window() = window;
    bound_object() = window;
    MainWindowUnits& found = bound_units();
    found = MainWindowUnits{};
    QStringList missing;
    if (window == nullptr) return missing;
    // The units go with the window; a window bound after it keeps its own.
    QObject::connect(window, &QObject::destroyed, [](QObject* gone) {
        if (bound_object() != gone) return;
        bound_object() = nullptr;
        bound_units() = MainWindowUnits{};
    });
// The member's own name is the unit's design name.
#define FIND(member) find_unit(*window, found.member, #member, missing)
    FIND(标签_顶边);
    FIND(标签22);
    FIND(透明标签_时间);
    FIND(画板_菜单画板);
    FIND(超级按钮_刷新);
    FIND(超级按钮_界面设置);
    FIND(超级按钮_筛选);
    FIND(超级按钮_关于);
    FIND(超级按钮_注销);
    FIND(超级按钮_退出);
    FIND(菜单外形框);
    FIND(超级按钮_主菜单);
    FIND(超级按钮_在线列表);
    FIND(超级按钮_时长);
    FIND(选择夹1);
    FIND(树型框_主菜单);
    FIND(画板_底画板);
    FIND(画板_在线列表);
    FIND(多功能条_横向滚动条_在线);
    FIND(多功能条_纵向滚动条_在线);
    FIND(标签_遮盖标签);
    FIND(超级列表框_时长);
    FIND(分隔条1);
    FIND(超级按钮2);
    FIND(画板_外形框_底画板);
    FIND(画板_外形框_显示画板);
    FIND(多功能条_外形框);
    FIND(外形框_复制);
    FIND(标签_复制_左);
    FIND(标签_复制_中);
    FIND(标签_复制_右);
    FIND(超级列表框_复制);
    FIND(外形框_快捷方式);
    FIND(标签_快捷方式_左);
    FIND(标签_快捷方式_中);
    FIND(标签_快捷方式_右);
    FIND(超级列表框_快捷方式);
    FIND(画板_快捷方式_大图标);
    FIND(画板_快捷方式_小图标);
    FIND(外形框_日期);
    FIND(标签_日期_左);
    FIND(标签_日期_中);
    FIND(标签_日期_右);
    FIND(previous_month);
    FIND(month_caption);
    FIND(next_month);
    FIND(高级表格_日期);
    FIND(超级列表框_日程);
    FIND(状态条1);
    FIND(画板_状态条);
    FIND(画板_虚线);
    FIND(画板_拖动);
    FIND(画板1);
    FIND(超级列表框1);
    FIND(时钟_主界面刷新时间);
    FIND(时钟1);
    FIND(时钟_虚线框);
    FIND(快捷);
#undef FIND
    return missing;
}

void bring_main_window_to_front() {
    platform::Window* window = main_window();
    if (window == nullptr) return;
    if (window->isVisible())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    else
        window->show();
    window->raise();
    window->activateWindow();
    // A window shown just now takes the activation only once the window system has mapped it.
    QTimer::singleShot(0, window, [window] { window->activateWindow(); });
}

}  // namespace shell
