// Fake dll_基本接口.dll: records every trace call.
#include <orvanta_sdk.h>

#include "fake_recorder.h"

ORVANTA_PLUGIN_EXPORT void 外部接口_错误报告(const char* location, const char* employee, int32_t zero) {
    fakes::record("dll_基本接口.dll", __func__, {fakes::text(location), fakes::text(employee), fakes::number(zero)});
}
