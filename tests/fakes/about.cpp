// Fake dll_关于.dll.
#include <orvanta_sdk.h>

#include "fake_recorder.h"

// The call is recorded before the answer is chosen; without a scripted answer the result is 1.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_关于(int32_t connection, const char* title, int32_t zero) {
    return fakes::answer_int("dll_关于.dll", __func__,
                             {fakes::number(connection), fakes::text(title), fakes::number(zero)}, 1);
}
