// Fake 欢迎登录.dll: the login answer is scripted (default "-1", cancelled).
#include <orvanta_sdk.h>

#include "fake_recorder.h"

using fakes::number;
using fakes::text;

// The picture is recorded only as present or null, since its bytes would make the log unreadable;
// its size is recorded separately.
ORVANTA_PLUGIN_EXPORT const char* 外部接口_欢迎登录(int32_t connection, int32_t mode, const unsigned char* picture,
                                                    int32_t picture_size, const char* title, const char* ini_path) {
    return fakes::answer_text(
        "欢迎登录.dll", __func__,
        {number(connection), number(mode), picture == nullptr ? QStringLiteral("<null>") : QStringLiteral("<picture>"),
         number(picture_size), text(title), text(ini_path)},
        QStringLiteral("-1"));
}

// Opens no settings dialog and answers 0 unless scripted, under its own function name.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_网络设置() { return fakes::answer_int("欢迎登录.dll", __func__, {}, 0); }
