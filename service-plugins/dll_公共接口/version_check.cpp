// dll_公共接口.dll: the start-up check that the plug-ins beside the program are recent enough.
#include <orvanta_sdk.h>

#include <QStringList>

#include "message_dialog.h"
#include "platform/files/files.h"
#include "platform/library/library.h"
#include "platform/text/gbk.h"
#include "version_requirements.h"

namespace {

// Why the file does not meet the requirement, or "" when it does. A missing file meets it: optional
// plug-ins are tested for existence by the caller.
QString version_problem(const VersionRequirement& requirement) {
    const QString path = platform::program_directory() + requirement.file;
    if (!platform::file_exists(path)) return QString();
    const platform::LoadedLibrary library = platform::load_library(path);
    if (library.handle <= 0)
        return QStringLiteral("%1 无法载入（%2），需要版本 %3")
            .arg(requirement.file, library.error.detail, requirement.version);
    const platform::LibrarySymbol symbol =
        platform::library_symbol(library.handle, QStringLiteral("orvanta_plugin_version"));
    const QString installed = symbol.address != nullptr
                                  ? platform::from_gbk(reinterpret_cast<orvanta_plugin_version_fn*>(symbol.address)())
                                  : QString();
    platform::free_library(library.handle);
    if (installed.isEmpty())
        return QStringLiteral("%1 没有版本信息，需要版本 %2").arg(requirement.file, requirement.version);
    const std::optional<QList<int>> installed_numbers = version_numbers(installed);
    if (!installed_numbers || !version_at_least(*installed_numbers, *version_numbers(requirement.version)))
        return QStringLiteral("%1 的版本 %2 低于需要的版本 %3").arg(requirement.file, installed, requirement.version);
    return QString();
}

}  // namespace

// 1 when every listed file is missing or at least its minimum version; else 0 after one message that
// names every problem.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_版本需求检查(int32_t connection, const char* minimum_versions) {
    QStringList problems;
    for (QString line : platform::from_gbk(minimum_versions).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty()) continue;
        const std::optional<VersionRequirement> requirement = parse_requirement(line);
        const QString problem =
            requirement ? version_problem(*requirement) : QStringLiteral("版本需求格式错误：%1").arg(line);
        if (!problem.isEmpty()) problems << problem;
    }
    if (problems.isEmpty()) return 1;
    show_message(message_title(connection), problems.join(QLatin1Char('\n')), MessageKind::information);
    return 0;
}
