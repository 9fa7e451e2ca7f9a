#include "reply_sender.h"

#include <orvanta_sdk.h>

#include "platform/text/gbk.h"

using platform::to_gbk;

std::optional<int32_t> reply_to(int32_t connection, const QString& employee, const QString& recipient) {
    const int32_t module = LoadLibraryA(to_gbk(QStringLiteral("DLL_短消息.dll")).constData());
    if (module <= 0) return std::nullopt;
    auto* send = reinterpret_cast<orvanta_send_short_message_fn*>(
        GetProcAddress(module, to_gbk(QStringLiteral("外部接口_发送短消息")).constData()));
    std::optional<int32_t> answer;
    if (send != nullptr)
        answer = send(connection, to_gbk(employee).constData(), "1004", to_gbk(recipient).constData(), 1, "", "", 0, "",
                      "", "1004");
    FreeLibrary(module);
    return answer;
}
