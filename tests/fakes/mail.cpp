// Fake DLL_邮件.dll.
#include <orvanta_sdk.h>

#include "fake_recorder.h"

using fakes::number;
using fakes::text;

// Sends nothing. The arguments are recorded in the order received, so a test finds the recipient
// at index 3.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_发送邮件(int32_t connection, const char* user, const char* code,
                                                const char* recipient) {
    return fakes::answer_int("DLL_邮件.dll", __func__, {number(connection), text(user), text(code), text(recipient)},
                             1);
}
