#include "plugins/common_interface.h"

#include "session/session.h"
#include "platform/text/gbk.h"
#include "plugins/plugin_files.h"
#include "plugins/plugin_library.h"
#include "plugins/plugin_text.h"

namespace shell::plugins {
namespace {

template <typename Function>
Function* common(const char* export_name) {
    return plugin_function<Function>(common_interface_dll, export_name);
}

}  // namespace

int32_t message_box(const QString& code) {
    using MessageBox = int32_t(int32_t, const char*, const char*);
    auto* show = common<MessageBox>("外部接口_信息框");
    if (show == nullptr) return answer_unavailable;
    return show(session().connection_handle, platform::to_gbk(code).constData(), "");
}

QString single_value(int32_t connection, const QString& sql, const QString& column) {
    using SingleValue = const char*(int32_t, const char*, const char*);
    auto* query = common<SingleValue>("外部接口_单项查询");
    if (query == nullptr) return wrong;
    const char* value = query(connection, platform::to_gbk(sql).constData(), platform::to_gbk(column).constData());
    return value == nullptr ? wrong : platform::from_gbk(value);
}

int32_t multi_row(int32_t connection, const QString& sql) {
    using MultiRow = int32_t(int32_t, const char*);
    auto* query = common<MultiRow>("外部接口_多项查询");
    return query == nullptr ? 0 : query(connection, platform::to_gbk(sql).constData());
}

void execute_statement(int32_t connection, const QString& sql) {
    using Execute = int32_t(int32_t, const char*);
    auto* execute = common<Execute>("外部接口_执行语句");
    if (execute != nullptr) execute(connection, platform::to_gbk(sql).constData());
}

int32_t record_exists(int32_t connection, const QString& sql) {
    using Exists = int32_t(int32_t, const char*);
    auto* exists = common<Exists>("外部接口_记录是否存在");
    return exists == nullptr ? 0 : exists(connection, platform::to_gbk(sql).constData());
}

QString server_time(int32_t connection) {
    using ServerTime = const char*(int32_t);
    auto* now = common<ServerTime>("外部接口_取服务器时间");
    if (now == nullptr) return wrong;
    const char* value = now(connection);
    return value == nullptr ? wrong : copied_text(value);
}

QString main_title(int32_t connection) {
    using MainTitle = const char*(int32_t);
    auto* title = common<MainTitle>("外部接口_取主标题");
    return title == nullptr ? QString() : copied_text(title(connection));
}

int32_t check_versions(int32_t connection, const QString& minimum_versions) {
    using VersionCheck = int32_t(int32_t, const char*);
    auto* check = common<VersionCheck>("外部接口_版本需求检查");
    return check == nullptr ? 0 : check(connection, platform::to_gbk(minimum_versions).constData());
}

void prepare_administrator_rights(int32_t connection, const QString& employee) {
    using AdministratorRights = int32_t(int32_t, const char*);
    auto* prepare = common<AdministratorRights>("外部接口_生成管理员权限");
    if (prepare != nullptr) prepare(connection, platform::to_gbk(employee).constData());
}

}  // namespace shell::plugins
