// dll_精灵窗口.dll: starting the assistant window and the Shell's calls to it.
#include <orvanta_sdk.h>

#include <QPointer>

#include "assistant_window.h"
#include "common/plugin_version.h"
#include "platform/text/gbk.h"
#include "platform/window/window_registry.h"

ORVANTA_PLUGIN_VERSION("2.0.00.06.1127")

namespace {

// The window while it is open; it deletes itself when closed.
QPointer<AssistantWindow>& assistant_window() {
    static QPointer<AssistantWindow> window;
    return window;
}

}  // namespace

// Opens the assistant window for the employee, once: while it is open a further call only shows it.
// The three codes the Shell passes after the employee are not used by this window. 1, or 0 without
// an employee.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_精灵(int32_t main_window, int32_t callback_label, int32_t connection,
                                            const char* employee, const char* /*a*/, const char* /*b*/,
                                            const char* /*c*/) {
    const QString account = platform::from_gbk(employee);
    if (account.isEmpty()) return 0;
    QPointer<AssistantWindow>& window = assistant_window();
    if (window.isNull()) {
        window = new AssistantWindow(callback_label, connection, account, platform::widget(main_window));
        window->reload_shortcuts();
    }
    window->show();
    return 1;
}

// The handle of the window's callback label; 0 while no window is open.
ORVANTA_PLUGIN_EXPORT int32_t 子程序_精灵_取回调标签句柄() {
    const QPointer<AssistantWindow>& window = assistant_window();
    return window.isNull() ? 0 : window->callback_label_handle();
}

// The window's handle; 0 while no window is open.
ORVANTA_PLUGIN_EXPORT int32_t 子程序_精灵_取窗口句柄() { return platform::window_handle(assistant_window().data()); }

// Reloads the window's shortcuts: 1, or 0 when no window is open or they cannot be read.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_通知刷新快捷方式() {
    const QPointer<AssistantWindow>& window = assistant_window();
    return !window.isNull() && window->reload_shortcuts() ? 1 : 0;
}
