/*
 * These functions look up an export, pass it texts in GBK and turn its answer back into Qt types
 * where it is text. A missing export is not raised as an error: the caller gets a fixed fallback
 * value, or nothing happens where there is no result to give.
 */
#include "plugins/common_interface.h"

#include "platform/text/gbk.h"
#include "plugins/plugin_exports.h"
#include "plugins/plugin_text.h"
#include "session/session.h"

namespace shell::plugins {

int32_t message_box(const QString& code) {
    auto* show = exports::message_box();
    if (show == nullptr) return answer_unavailable;
    // The converted text is a temporary that lives until the end of this statement, so its pointer
    // is good only during the call.
    return show(session().connection_handle, platform::to_gbk(code).constData(), "");
}

QString single_value(int32_t connection, const QString& sql, const QString& column) {
    auto* query = exports::single_value_query();
    if (query == nullptr) return wrong;
    const char* value = query(connection, platform::to_gbk(sql).constData(), platform::to_gbk(column).constData());
    // A null answer is caught before the conversion and reads as the failure text, just as a
    // missing export does.
    return value == nullptr ? wrong : platform::from_gbk(value);
}

int32_t multi_row(int32_t connection, const QString& sql) {
    auto* query = exports::multi_row_query();
    return query == nullptr ? 0 : query(connection, platform::to_gbk(sql).constData());
}

// Returns without a sign when the export is missing, so the caller cannot tell that the statement
// was not run.
void execute_statement(int32_t connection, const QString& sql) {
    auto* execute = exports::execute_statement();
    if (execute != nullptr) execute(connection, platform::to_gbk(sql).constData());
}

int32_t record_exists(int32_t connection, const QString& sql) {
    auto* exists = exports::record_exists();
    return exists == nullptr ? 0 : exists(connection, platform::to_gbk(sql).constData());
}

QString server_time(int32_t connection) {
    auto* now = exports::server_time();
    if (now == nullptr) return wrong;
    const char* value = now(connection);
    return value == nullptr ? wrong : copied_text(value);
}

QString main_title(int32_t connection) {
    auto* title = exports::main_title();
    return title == nullptr ? QString() : copied_text(title(connection));
}

int32_t check_versions(int32_t connection, const QString& minimum_versions) {
    auto* check = exports::version_check();
    return check == nullptr ? 0 : check(connection, platform::to_gbk(minimum_versions).constData());
}

void prepare_administrator_rights(int32_t connection, const QString& employee) {
    auto* prepare = exports::administrator_rights();
    if (prepare != nullptr) prepare(connection, platform::to_gbk(employee).constData());
}

}  // namespace shell::plugins
