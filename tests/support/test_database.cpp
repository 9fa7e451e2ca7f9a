/*
 * Gives a test a database of its own on the server the environment names. The constructor opens an
 * administrative connection, drops any database of the same name and runs the schema files; the
 * destructor drops the database again. Scripts go through load_file, which puts in the test's
 * database name, splits the text and hands each statement to execute. Failures are recorded with
 * ADD_FAILURE, which does not stop the test, so the code after a failed step still runs and has to
 * cope with a handle of 0.
 */
#include "support/test_database.h"

#include <gtest/gtest.h>
#include <orvanta_sdk.h>

#include "platform/text/gbk.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <unistd.h>

namespace test_support {
namespace {

const char* const database_name_in_files = "qevk_oa";

int32_t open_connection(const DatabaseServer& server, const QString& database, int32_t flags) {
    // database_server returns an empty user after it has already recorded a failure, so no second
    // one is added here.
    if (server.user.isEmpty()) return 0;
    const bool through_socket = !server.socket.isEmpty();
    const int32_t connection =
        orv_mysql_connect(through_socket ? "" : "127.0.0.1", server.port, server.socket.toUtf8().constData(),
                          server.user.toUtf8().constData(), server.password.toUtf8().constData(),
                          platform::to_gbk(database).constData(), "gbk", flags);
    if (connection == 0) ADD_FAILURE() << "cannot connect to the test server: " << orv_mysql_connect_error();
    return connection;
}

// The statements of an SQL file: each ends with the delimiter (";" unless a "DELIMITER x" line chose
// another, as the command-line client does) at the end of a line; lines that are only a comment are
// left out.
QStringList split_statements(const QString& script) {
    QStringList statements;
    QString current;
    QString delimiter = QStringLiteral(";");
    for (const QString& line : script.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        // A delimiter line counts only between statements; mid(10) skips the ten characters of
        // "DELIMITER ".
        if (current.isEmpty() && trimmed.startsWith(QLatin1String("DELIMITER "), Qt::CaseInsensitive)) {
            delimiter = trimmed.mid(10).trimmed();
            continue;
        }
        // Dropped inside a statement too, so a line of a multi-line string literal that starts
        // with "--" would be lost.
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--"))) continue;
        current += line + QLatin1Char('\n');
        if (trimmed.endsWith(delimiter)) {
            // Trimmed first, or chop would remove the line feed added above: with delimiter "//",
            // "END//\n" becomes "END//" and then "END".
            current = current.trimmed();
            current.chop(delimiter.size());
            statements << current;
            current.clear();
        }
    }
    // A last statement without a delimiter is still run.
    if (!current.trimmed().isEmpty()) statements << current.trimmed();
    return statements;
}

// The files database/load-order lists, in its order.
QStringList schema_files() {
    QFile list(QStringLiteral(ORVANTA_SOURCE_DIR "/database/load-order"));
    if (!list.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read database/load-order";
        return {};
    }
    QStringList files;
    for (const QString& line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'))) {
        const QString file = line.trimmed();
        if (!file.isEmpty() && !file.startsWith(QLatin1Char('#'))) files << file;
    }
    return files;
}

}  // namespace

DatabaseServer database_server() {
    DatabaseServer server;
    server.socket = qEnvironmentVariable("ORVANTA_DB_SOCKET");
    server.port = qEnvironmentVariableIntValue("ORVANTA_DB_PORT");
    server.user = qEnvironmentVariable("ORVANTA_DB_USER");
    server.password = qEnvironmentVariable("ORVANTA_DB_PASSWORD");
    // The port reads as 0 when the variable is unset or not a number, so 0 with no socket means no
    // server.
    if (server.user.isEmpty() || (server.socket.isEmpty() && server.port == 0)) {
        ADD_FAILURE() << "No test database server: run the tests through scripts/test, which starts a private "
                         "MariaDB and exports ORVANTA_DB_SOCKET, ORVANTA_DB_PORT, ORVANTA_DB_USER and "
                         "ORVANTA_DB_PASSWORD.";
        return DatabaseServer();
    }
    return server;
}

TestDatabase::TestDatabase() {
    static int counter = 0;
    // The process id separates test programs running side by side, the counter the objects within
    // one: the third in process 4711 is orvanta_test_4711_3.
    name_ = QStringLiteral("orvanta_test_%1_%2").arg(getpid()).arg(++counter);
    // Names no database, because this one does not exist yet.
    admin_connection_ = open_connection(database_server(), QString(), 0);
    if (admin_connection_ == 0) return;
    // Process ids are reused, so a run that died before its destructor may have left this name
    // behind.
    execute(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(name_));
    for (const QString& file : schema_files()) load_file(QStringLiteral(ORVANTA_SOURCE_DIR "/database/") + file);
}

TestDatabase::~TestDatabase() {
    if (admin_connection_ == 0) return;
    execute(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(name_));
    orv_mysql_close(admin_connection_);
}

int32_t TestDatabase::connect(int32_t flags) const { return open_connection(database_server(), name_, flags); }

int32_t TestDatabase::connect_as_application() const {
    // Only the address is kept from here; user and password are replaced below.
    DatabaseServer server = database_server();
    server.user = qEnvironmentVariable("ORVANTA_APP_DB_USER");
    server.password = qEnvironmentVariable("ORVANTA_APP_DB_PASSWORD");
    if (server.user.isEmpty()) {
        ADD_FAILURE()
            << "No application credential: scripts/test exports ORVANTA_APP_DB_USER and ORVANTA_APP_DB_PASSWORD.";
        return 0;
    }
    return open_connection(server, name_, 0);
}

void TestDatabase::execute(const QString& sql) const {
    if (orv_mysql_execute(admin_connection_, platform::to_gbk(sql).constData()) != 1)
        ADD_FAILURE() << "statement failed: " << orv_mysql_error(admin_connection_) << "\n" << sql.toStdString();
}

QString TestDatabase::single(const QString& sql) const {
    execute(sql);
    const int32_t result = orv_mysql_take_result(admin_connection_);
    if (result == 0) return QString();
    const char* value = nullptr;
    // Converted to a QString before the result is freed, so value is not read afterwards.
    const QString text = orv_mysql_read_text_at(result, 0, &value) == 1 ? platform::from_gbk(value) : QString();
    orv_mysql_free(result);
    return text;
}

void TestDatabase::load_system_data() const {
    load_file(QStringLiteral(ORVANTA_SOURCE_DIR "/database/system.sql"));
}

void TestDatabase::load_demo() const {
    load_system_data();
    load_file(QStringLiteral(ORVANTA_SOURCE_DIR "/database/demo.sql"));
}

void TestDatabase::load_file(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return;
    }
    QString script = QString::fromUtf8(file.readAll());
    // Matches whole words only, and an underscore is a word character: `qevk_oa`.t is renamed,
    // qevk_oa_old is not. Text in quotes and comments is replaced as well.
    script.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(database_name_in_files)), name_);
    for (const QString& statement : split_statements(script)) execute(statement);
}

}  // namespace test_support
