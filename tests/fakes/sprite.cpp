// Fake dll_精灵.dll: the tree, shortcut and online-list functions of the assistant plug-in.
#include <orvanta_sdk.h>

#include "fake_recorder.h"

using fakes::number;
using fakes::text;

namespace {
const char dll[] = "dll_精灵.dll";
}

// Both handles are only recorded; the fake keeps neither and sends nothing to the label.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_初始设置(int32_t connection, int32_t main_window, int32_t callback_label,
                                                const char* employee) {
    return fakes::answer_int(dll, __func__,
                             {number(connection), number(main_window), number(callback_label), text(employee)}, 1);
}

// Adds no items to the tree, so after this call a test sees only what the program itself put
// there.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_精灵_载入树型框(int32_t connection, int32_t tree, int32_t item_index,
                                                       int32_t mode_or_root, int32_t flag) {
    return fakes::answer_int(
        dll, __func__, {number(connection), number(tree), number(item_index), number(mode_or_root), number(flag)}, 1);
}

// Leaves the list unfilled and still answers 1, so success here does not mean that shortcuts
// exist.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_精灵_读入快捷方式(int32_t connection, int32_t list, const char* employee) {
    return fakes::answer_int(dll, __func__, {number(connection), number(list), text(employee)}, 1);
}

// Stores no shortcut: a later 外部接口_精灵_读入快捷方式 does not bring it back. The caption is at index 2 of
// the recorded arguments.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_精灵_创建快捷方式(int32_t connection, int32_t list, const char* caption,
                                                         int32_t image, int32_t value, const char* employee) {
    return fakes::answer_int(
        dll, __func__, {number(connection), number(list), text(caption), number(image), number(value), text(employee)},
        1);
}

// The index is recorded without a range check, so a wrong one shows up only if the test compares
// it.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_精灵_删除快捷方式(int32_t connection, int32_t list, int32_t index,
                                                         const char* employee) {
    return fakes::answer_int(dll, __func__, {number(connection), number(list), number(index), text(employee)}, 1);
}

// The event number is a text here, not an integer, and is recorded exactly as passed after
// conversion from GBK.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_精灵_事件驱动(int32_t connection, const char* event_number,
                                                     const char* employee) {
    return fakes::answer_int(dll, __func__, {number(connection), text(event_number), text(employee)}, 1);
}

// By default the list is empty. The returned text stays valid until the next call of this
// function.
ORVANTA_PLUGIN_EXPORT const char* 外部接口_精灵_取在线员工列表(int32_t connection, int32_t mode) {
    return fakes::answer_text(dll, __func__, {number(connection), number(mode)}, QString());
}

// Does not look the account up: every account gets the same next scripted name, or an empty text.
ORVANTA_PLUGIN_EXPORT const char* 外部接口_精灵_取员工姓名(int32_t connection, const char* account) {
    return fakes::answer_text(dll, __func__, {number(connection), text(account)}, QString());
}

// Scripted separately from 外部接口_精灵_取在线员工列表, so a test that needs the count and the list to agree
// must script both.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_精灵_取在线人数(int32_t connection) {
    return fakes::answer_int(dll, __func__, {number(connection)}, 0);
}
