// Fake DLL_短消息.dll.
#include <orvanta_sdk.h>

#include "fake_recorder.h"

using fakes::number;
using fakes::text;

// Sends nothing. All eleven arguments are recorded in the order received, so a test can check each
// by index: code is at 2 and code2 at 10, and the two may differ.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_发送短消息(int32_t connection, const char* user, const char* code,
                                                  const char* recipient, int32_t one, const char* a, const char* b,
                                                  int32_t zero, const char* c, const char* d, const char* code2) {
    return fakes::answer_int("DLL_短消息.dll", __func__,
                             {number(connection), text(user), text(code), text(recipient), number(one), text(a),
                              text(b), number(zero), text(c), text(d), text(code2)},
                             1);
}
