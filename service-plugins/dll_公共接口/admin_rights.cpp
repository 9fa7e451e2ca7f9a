// dll_公共接口.dll: the administrator-rights call made after login.
#include <orvanta_sdk.h>

#include <optional>

#include "database_reads.h"
#include "platform/mysql/sql_literal.h"
#include "platform/text/gbk.h"

// 1 when the account exists in `gly`, else 0. The rights themselves are computed by the assistant
// plug-in when it starts for the account.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_生成管理员权限(int32_t connection, const char* employee) {
    if (employee == nullptr || employee[0] == '\0') return 0;
    const std::optional<QByteArray> account = platform::mysql::checked_string_literal(connection, QByteArray(employee));
    if (!account) return 0;
    static const QByteArray query = platform::to_gbk(QStringLiteral("select `管理员` from `gly` where `管理员`="));
    return returns_a_row(connection, query + *account) ? 1 : 0;
}
