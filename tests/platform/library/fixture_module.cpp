// A module library for the library tests: a version text, and a call counter that starts again from
// zero only when the library was really unloaded.
#include <orvanta_sdk.h>

namespace {
int calls = 0;
}

// "测试模块" CR LF "版本 1.0" CR LF, in GBK.
ORVANTA_PLUGIN_EXPORT const char* 系统接口_取版本信息(void) {
    return "\xB2\xE2\xCA\xD4\xC4\xA3\xBF\xE9"
           "\r\n"
           "\xB0\xE6\xB1\xBE"
           " 1.0\r\n";
}

ORVANTA_PLUGIN_EXPORT int32_t 测试_调用次数(void) { return ++calls; }
