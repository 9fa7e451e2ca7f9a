// Fake business module dll_样例模块.dll: version and interface texts, the dispatcher, and the two
// functions its sys_menu row names (only their presence matters to the Shell).
#include <orvanta_sdk.h>

#include "fake_recorder.h"

using fakes::number;
using fakes::text;

namespace {
const char dll[] = "dll_样例模块.dll";
}

ORVANTA_PLUGIN_EXPORT const char* 系统接口_取版本信息() {
    return fakes::answer_text(dll, __func__, {}, QStringLiteral("模块名称：样例模块\r\n版本：1.0\r\n日期：2026-12-01"));
}

ORVANTA_PLUGIN_EXPORT const char* 系统接口_取接口信息() {
    return fakes::answer_text(dll, __func__, {}, QStringLiteral("刷新最新,打开最新"));
}

ORVANTA_PLUGIN_EXPORT int32_t 外部接口_调用dll(int32_t connection, const char* employee, const char* panel_number,
                                               const char* function, const char* argument, int32_t mode) {
    return fakes::answer_int(
        dll, __func__,
        {number(connection), text(employee), text(panel_number), text(function), text(argument), number(mode)}, 1);
}

ORVANTA_PLUGIN_EXPORT int32_t 刷新最新() { return fakes::answer_int(dll, __func__, {}, 1); }
ORVANTA_PLUGIN_EXPORT int32_t 打开最新() { return fakes::answer_int(dll, __func__, {}, 1); }
