#include "plugins/trace.h"

#include <cstdint>

#include "session/session.h"
#include "platform/text/gbk.h"
#include "plugins/plugin_files.h"
#include "plugins/plugin_library.h"

namespace shell::plugins {

void trace(const QString& location, const QString& employee) {
    using ErrorReport = void(const char*, const char*, int32_t);
    auto* report = plugin_function<ErrorReport>(basic_interface_dll, "外部接口_错误报告");
    if (report == nullptr) return;
    report(platform::to_gbk(location).constData(), platform::to_gbk(employee).constData(), 0);
}

void trace(const QString& location) { trace(location, employee_number()); }

}  // namespace shell::plugins
