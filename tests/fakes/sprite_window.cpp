// Fake dll_精灵窗口.dll: the assistant window's entry points. Starting it makes a hidden callback label
// whose notifications (ORVANTA_WM_NOTIFY) are recorded as calls of "callback_label_notified".
#include <orvanta_sdk.h>

#include <QLabel>
#include <QPointer>

#include "fake_recorder.h"
#include "platform/window/window_events.h"
#include "platform/window/window_registry.h"

using fakes::number;
using fakes::text;

namespace {

const char dll[] = "dll_精灵窗口.dll";

// QPointer turns null when the label is destroyed, for instance by a test, so no dangling pointer
// remains.
QPointer<QLabel>& callback_label() {
    static QPointer<QLabel> label;
    return label;
}

void make_callback_label() {
    // One living label is reused, so repeated starts do not connect the recorder twice.
    if (callback_label()) return;
    // It has no parent and is never shown; it exists only for its window handle.
    callback_label() = new QLabel;
    QObject::connect(platform::window_events(platform::window_handle(callback_label())),
                     &platform::WindowEvents::notified, [](int first, int second) {
                         fakes::record(dll, "callback_label_notified", {number(first), number(second)});
                     });
}

}  // namespace

ORVANTA_PLUGIN_EXPORT int32_t 外部接口_精灵(int32_t main_window, int32_t callback_label, int32_t connection,
                                            const char* employee, const char* a, const char* b, const char* c) {
    // Must stay a separate function: in this body the parameter callback_label hides the function
    // of that name. The handle recorded below is the caller's, not the one of the label made here.
    make_callback_label();
    return fakes::answer_int(
        dll, __func__,
        {number(main_window), number(callback_label), number(connection), text(employee), text(a), text(b), text(c)},
        1);
}

// 外部接口_精灵 has to run first, as it creates the label whose handle is the default answer.
ORVANTA_PLUGIN_EXPORT int32_t 子程序_精灵_取回调标签句柄() {
    return fakes::answer_int(dll, __func__, {}, platform::window_handle(callback_label()));
}
ORVANTA_PLUGIN_EXPORT int32_t 子程序_精灵_取窗口句柄() { return fakes::answer_int(dll, __func__, {}, 0); }
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_通知刷新快捷方式() { return fakes::answer_int(dll, __func__, {}, 1); }
