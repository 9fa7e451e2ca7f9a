/*
 * Builds the text that the start-up passes to the version check from a table of file names and
 * versions.
 */
#include "app/minimum_versions.h"

#include <QStringList>

namespace shell {

QString minimum_plugin_versions() {
    static const char* const requirements[][2] = {
        {"dll_基本接口.dll", "2.0.00.06.1127"},   {"dll_界面色.dll", "2.0.00.06.1127"},
        {"dll_精灵.dll", "2.0.00.06.1127"},       {"choose.dll", "2.0.00.06.1128"},
        {"dll_公共接口.dll", "2.0.00.06.1127"},   {"欢迎登录.dll", "2.0.00.06.1127"},
        {"dll_短消息提醒.dll", "2.0.00.06.1127"}, {"dll_关于.dll", "2.0.00.06.1127"},
    };
    QStringList lines;
    // The first entry becomes "dll_基本接口.dll,2.0.00.06.1127,至少"; the table is read as UTF-8 because
    // its file names hold Chinese characters.
    for (const auto& requirement : requirements)
        lines << QString::fromUtf8(requirement[0]) + QLatin1Char(',') + QString::fromUtf8(requirement[1]) +
                     QStringLiteral(",至少");
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace shell
