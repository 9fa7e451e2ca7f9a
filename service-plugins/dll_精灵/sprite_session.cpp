// dll_精灵.dll: the session set up after login, and the plug-in's version.
#include "sprite_session.h"

#include <orvanta_sdk.h>

#include "common/plugin_version.h"
#include "platform/text/gbk.h"

ORVANTA_PLUGIN_VERSION("2.0.00.06.1127")

SpriteSession& sprite_session() {
    static SpriteSession session;
    return session;
}

// Remembers the connection, the main window, the Shell's callback label and the employee. 1, or 0
// without an employee.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_初始设置(int32_t connection, int32_t main_window, int32_t callback_label,
                                                const char* employee) {
    const QString account = platform::from_gbk(employee);
    if (account.isEmpty()) return 0;
    sprite_session() = SpriteSession{connection, main_window, callback_label, account};
    return 1;
}
