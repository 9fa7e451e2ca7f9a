// dll_基本接口.dll: the trace call the Shell makes at its checkpoints. Tracing is switched on by
// [trace] enabled=1 in sys_qe.ini (the employee's own, else the program directory's), read once at the
// first call; the lines go to trace.log, in the program directory or, when the employee may not write
// there, in his own log directory.
#include <orvanta_sdk.h>

#include <QDateTime>

#include <memory>

#include "common/plugin_version.h"
#include "platform/files/user_files.h"
#include "trace_log.h"

ORVANTA_PLUGIN_VERSION("2.0.00.06.1127")

namespace {

constexpr qint64 trace_log_limit = 1024 * 1024;

// The trace log when tracing is on, else null.
std::unique_ptr<TraceLog> open_trace_log() {
    const QString enabled =
        platform::read_site_setting(QStringLiteral("sys_qe.ini"), QStringLiteral("trace"), QStringLiteral("enabled"));
    if (enabled.trimmed() != QLatin1String("1")) return nullptr;
    return std::make_unique<TraceLog>(platform::file_to_write(QStringLiteral("trace.log"), platform::UserFileKind::log),
                                      trace_log_limit);
}

}  // namespace

// Appends "time location employee" to the trace log; location and employee are written as the GBK
// bytes they arrive in.
ORVANTA_PLUGIN_EXPORT void 外部接口_错误报告(const char* location, const char* employee, int32_t /*zero*/) {
    static const std::unique_ptr<TraceLog> log = open_trace_log();
    if (!log) return;
    const QByteArray line =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1() + ' ' +
        QByteArray(location != nullptr ? location : "") + ' ' + QByteArray(employee != nullptr ? employee : "");
    if (!log->append(line)) qWarning("dll_基本接口: cannot write the trace log");
}
