// Fake dll_日程提醒.dll.
#include <orvanta_sdk.h>

#include "fake_recorder.h"

using fakes::number;
using fakes::text;

namespace {
const char dll[] = "dll_日程提醒.dll";
}

// Records the employee before the code, the reverse of 外部接口_最新日程提醒.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_日程管理_提醒(int32_t connection, const char* employee, const char* code) {
    return fakes::answer_int(dll, __func__, {number(connection), text(employee), text(code)}, 1);
}

// Here the code is at index 1 and the employee at index 2. The date is recorded as the text passed
// in, without being parsed.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_最新日程提醒(int32_t connection, const char* code, const char* employee,
                                                    const char* date_text) {
    return fakes::answer_int(dll, __func__, {number(connection), text(code), text(employee), text(date_text)}, 1);
}
