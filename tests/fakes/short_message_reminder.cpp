// Fake dll_短消息提醒.dll: answers the reminder window handle the test scripts (default 0).
#include <orvanta_sdk.h>

#include "fake_recorder.h"

ORVANTA_PLUGIN_EXPORT int32_t 外部接口_提醒(int32_t connection, const char* employee) {
    return fakes::answer_int("dll_短消息提醒.dll", __func__, {fakes::number(connection), fakes::text(employee)}, 0);
}
