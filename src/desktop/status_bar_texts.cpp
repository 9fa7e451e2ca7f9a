/*
 * Fills parts 0, 1 and 4 of the status bar from the session and from two plug-in functions. A
 * missing status bar is tolerated, and a missing plug-in function gives 0 or an empty name.
 */
#include "desktop/status_bar_texts.h"

#include "platform/text/gbk.h"
#include "platform/units/status_bar.h"
#include "plugins/plugin_exports.h"
#include "plugins/plugin_text.h"
#include "plugins/trace.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace shell {
namespace {

platform::StatusBar* status_bar() { return units().状态条1; }

int32_t online_count() {
    auto* count = plugins::exports::online_count();
    return count == nullptr ? 0 : count(session().connection_handle);
}

// The temporary GBK bytes live until copied_text has returned, so the plug-in's answer may still
// point into them while it is copied.
QString employee_name(const QString& employee) {
    auto* name = plugins::exports::employee_name();
    return name == nullptr
               ? QString()
               : plugins::copied_text(name(session().connection_handle, platform::to_gbk(employee).constData()));
}

}  // namespace

void show_employee_number() {
    if (platform::StatusBar* bar = status_bar()) bar->set_part_text(1, employee_number());
}

// The plug-ins are asked even without a status bar. With no count function the text reads "共 0
// 人在线".
void show_online_count_and_operator() {
    const QString code = QStringLiteral("001_001_2001_042");
    plugins::trace(code);
    platform::StatusBar* bar = status_bar();
    const QString count = QStringLiteral("共 ") + QString::number(online_count()) + QStringLiteral(" 人在线");
    if (bar != nullptr) bar->set_part_text(0, count);
    plugins::trace(code);
    const QString operator_text = QStringLiteral("操作人：") + employee_name(employee_number());
    if (bar != nullptr) bar->set_part_text(4, operator_text);
    plugins::trace(code);
}

}  // namespace shell
