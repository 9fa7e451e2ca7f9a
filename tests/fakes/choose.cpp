// Fake choose.dll: display schemes, list refresh and the filter dialog.
#include <orvanta_sdk.h>

#include "fake_recorder.h"

using fakes::number;
using fakes::text;

namespace {
const char dll[] = "choose.dll";
}

// Answers scheme number 1 unless a test scripts another, whatever function code and employee are
// passed.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_取默认方案编号(int32_t connection, const char* function_code,
                                                      const char* employee) {
    return fakes::answer_int(dll, __func__, {number(connection), text(function_code), text(employee)}, 1);
}

// Touches no list: the handle and the SQL are only recorded, so a test checks the statement text
// in arguments[3].
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_刷新超表(int32_t connection, int32_t list, int32_t scheme, const char* sql,
                                                int32_t a, int32_t b, const char* employee) {
    return fakes::answer_int(
        dll, __func__,
        {number(connection), number(list), number(scheme), text(sql), number(a), number(b), text(employee)}, 1);
}

// Opens no dialog and answers 1 at once by default, so a test never waits for input here.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_筛选(int32_t connection, const char* function_codes, const char* employee,
                                            const char* statements) {
    return fakes::answer_int(dll, __func__,
                             {number(connection), text(function_codes), text(employee), text(statements)}, 1);
}
