/*
 * Converts both texts to GBK and hands them to the error-report export. The short form adds the
 * logged-in employee and forwards to the long one.
 */
#include "plugins/trace.h"

#include <cstdint>

#include "platform/text/gbk.h"
#include "plugins/plugin_exports.h"
#include "session/session.h"

namespace shell::plugins {

void trace(const QString& location, const QString& employee) {
    auto* report = exports::error_report();
    if (report == nullptr) return;
    report(platform::to_gbk(location).constData(), platform::to_gbk(employee).constData(), 0);
}

void trace(const QString& location) { trace(location, employee_number()); }

}  // namespace shell::plugins
