/*
 * Looks up the list plug-in's exports and passes them texts in GBK, answering 0 or doing nothing
 * when an export is missing.
 */
#include "plugins/list_plugin.h"

#include "platform/text/gbk.h"
#include "plugins/plugin_exports.h"

namespace shell::plugins {

int32_t default_scheme_number(int32_t connection, const QString& function_code, const QString& employee) {
    auto* scheme = exports::default_scheme();
    if (scheme == nullptr) return 0;
    return scheme(connection, platform::to_gbk(function_code).constData(), platform::to_gbk(employee).constData());
}

void refresh_list_view(int32_t connection, int32_t list_view, int32_t scheme, const QString& sql, int32_t a, int32_t b,
                       const QString& employee) {
    auto* refresh = exports::refresh_list();
    if (refresh == nullptr) return;
    // Both converted texts live until this statement ends, so the pointers handed over are valid
    // only during the call.
    refresh(connection, list_view, scheme, platform::to_gbk(sql).constData(), a, b,
            platform::to_gbk(employee).constData());
}

}  // namespace shell::plugins
