/*
 * Opens the message and mail windows of two other plug-ins by loading the library, calling one
 * export and unloading it again. Both public functions hand a lambda with their arguments to
 * call_plugin, which owns the load, the lookup and the release. An empty optional means that the
 * call never took place.
 */
#include "colleague_contact.h"

#include <orvanta_sdk.h>

#include "platform/text/gbk.h"

using platform::to_gbk;

namespace {

// The export `name` of the plug-in `file`, called through `call` while the plug-in is loaded.
template <typename Function, typename Call>
std::optional<int32_t> call_plugin(const char* file, const char* name, const Call& call) {
    // A handle of 0 or below means the library did not load, so there is nothing to free.
    const int32_t module = LoadLibraryA(to_gbk(QString::fromUtf8(file)).constData());
    if (module <= 0) return std::nullopt;
    auto* function = reinterpret_cast<Function*>(GetProcAddress(module, to_gbk(QString::fromUtf8(name)).constData()));
    std::optional<int32_t> answer;
    // The function pointer is valid only until FreeLibrary, so the call happens here. A missing
    // export skips it, leaves the answer empty and still releases the module.
    if (function != nullptr) answer = call(*function);
    FreeLibrary(module);
    return answer;
}

}  // namespace

std::optional<int32_t> send_short_message_to(int32_t connection, const QString& employee, const QString& colleague) {
    return call_plugin<orvanta_send_short_message_fn>(
        "DLL_短消息.dll", "外部接口_发送短消息", [&](orvanta_send_short_message_fn& send) {
            // The to_gbk results are temporaries that live until send returns, so the plug-in may
            // read the pointers during the call but must not keep them.
            return send(connection, to_gbk(employee).constData(), "1004", to_gbk(colleague).constData(), 1, "", "", 0,
                        "", "", "1004");
        });
}

std::optional<int32_t> write_mail_to(int32_t connection, const QString& employee, const QString& colleague) {
    return call_plugin<orvanta_send_mail_fn>("DLL_邮件.dll", "外部接口_发送邮件", [&](orvanta_send_mail_fn& send) {
        return send(connection, to_gbk(employee).constData(), "1007", to_gbk(colleague).constData());
    });
}
