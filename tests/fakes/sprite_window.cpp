// Fake dll_精灵窗口.dll: the assistant window's entry points.
#include <orvanta_sdk.h>

#include "fake_recorder.h"

using fakes::number;
using fakes::text;

namespace {
const char dll[] = "dll_精灵窗口.dll";
}

ORVANTA_PLUGIN_EXPORT int32_t 外部接口_精灵(int32_t main_window, int32_t callback_label, int32_t connection,
                                           const char* employee, const char* a, const char* b, const char* c) {
    return fakes::answer_int(dll, __func__,
                             {number(main_window), number(callback_label), number(connection), text(employee), text(a),
                              text(b), text(c)},
                             1);
}

ORVANTA_PLUGIN_EXPORT int32_t 子程序_精灵_取回调标签句柄() { return fakes::answer_int(dll, __func__, {}, 0); }
ORVANTA_PLUGIN_EXPORT int32_t 子程序_精灵_取窗口句柄() { return fakes::answer_int(dll, __func__, {}, 0); }
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_通知刷新快捷方式() { return fakes::answer_int(dll, __func__, {}, 1); }
