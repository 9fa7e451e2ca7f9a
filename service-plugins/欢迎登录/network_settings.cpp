// 欢迎登录.dll: the connection settings dialog the Shell opens when the database cannot be reached.
#include <orvanta_sdk.h>

#include "platform/files/user_files.h"
#include "settings_dialog.h"

// Edits the database settings sys_set.edb that the Shell reads, and writes them where the employee's
// own go; 1 when the settings were written, 0 when cancelled.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_网络设置() {
    SettingsDialog dialog(platform::database_settings_to_read(),
                          platform::file_to_write(QStringLiteral("sys_set.edb")));
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}
