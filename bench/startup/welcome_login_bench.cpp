// 欢迎登录.dll for the start-up benchmark: accepts employee 1001 at once, without a dialog, so that the
// measured start-up contains no waiting for a person. The benchmark's database does not use the
// message server, so the session field is never checked.
#include <orvanta_sdk.h>

#include "common/plugin_version.h"

ORVANTA_PLUGIN_VERSION("2.0.00.06.1127")

ORVANTA_PLUGIN_EXPORT const char* 外部接口_欢迎登录(int32_t, int32_t, const unsigned char*, int32_t, const char*,
                                                    const char*) {
    // "1001｜bench" in GBK: the full-width bar is A3 FC.
    return "1001\xA3\xFC"
           "bench";
}
