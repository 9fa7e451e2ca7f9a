// Fake 连接数据库.dll: answers the connection handle the test scripts (default 0, not connected). In a
// program under test, ORVANTA_FAKE_DATABASE names a database of the private server (ORVANTA_DB_*) to
// connect to when no answer is scripted.
#include <orvanta_sdk.h>

#include <QByteArray>

#include "fake_recorder.h"

namespace {

int32_t connect_to_test_database() {
    const QByteArray database = qgetenv("ORVANTA_FAKE_DATABASE");
    if (database.isEmpty()) return 0;
    const QByteArray socket = qgetenv("ORVANTA_DB_SOCKET");
    return orv_mysql_connect(socket.isEmpty() ? "127.0.0.1" : "", qEnvironmentVariableIntValue("ORVANTA_DB_PORT"),
                             socket.constData(), qgetenv("ORVANTA_DB_USER").constData(),
                             qgetenv("ORVANTA_DB_PASSWORD").constData(), database.constData(), "gbk", 0);
}

}  // namespace

ORVANTA_PLUGIN_EXPORT int32_t _接口程序_连接数据库(const char* settings_path, const char* database) {
    fakes::record("连接数据库.dll", __func__, {fakes::text(settings_path), fakes::text(database)});
    const auto answer = fakes::next_answer(QString::fromUtf8(__func__));
    return answer ? answer->toInt() : connect_to_test_database();
}
