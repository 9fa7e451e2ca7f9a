// Fake 连接数据库.dll: answers the connection handle the test scripts (default 0, not connected).
#include <orvanta_sdk.h>

#include "fake_recorder.h"

ORVANTA_PLUGIN_EXPORT int32_t _接口程序_连接数据库(const char* settings_path, const char* database) {
    return fakes::answer_int("连接数据库.dll", __func__, {fakes::text(settings_path), fakes::text(database)}, 0);
}
