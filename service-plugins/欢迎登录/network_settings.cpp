// 欢迎登录.dll: the connection settings dialog the Shell opens when the database cannot be reached.
#include <orvanta_sdk.h>

#include "platform/files/files.h"
#include "settings_dialog.h"

// Edits sys_set.edb in the program directory; 1 when the settings were written, 0 when cancelled.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_网络设置() {
    SettingsDialog dialog(platform::program_directory() + QStringLiteral("sys_set.edb"));
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}
