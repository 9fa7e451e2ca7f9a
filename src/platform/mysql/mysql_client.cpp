/*
 * Statements reach the SDK as GBK bytes and its error text comes back as QString; only a return of
 * exactly 1 counts as success.
 */
#include "platform/mysql/mysql_client.h"

#include <orvanta_sdk.h>

#include "platform/text/gbk.h"

namespace platform::mysql {

bool execute(int32_t connection, const QString& sql) {
    return orv_mysql_execute(connection, to_gbk(sql).constData()) == 1;
}

int32_t take_result(int32_t connection) { return orv_mysql_take_result(connection); }

QString error(int32_t connection) { return from_gbk(orv_mysql_error(connection)); }

}  // namespace platform::mysql
