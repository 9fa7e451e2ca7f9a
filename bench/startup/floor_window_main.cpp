// The floor under the Shell's start-up that no change of the Shell's own code can move: the baseline
// window (bare_window.h) plus what the Shell cannot start without. This program links the same
// libraries as the Shell's, connects to the database and sends the very statements one start-up of
// the Shell sent, and loads the plug-ins and modules that start-up loaded, all before building the
// window; then it reports its first paint like the others.
//
//   floor_window --extract <general log file> <connection id> <statements file>   (prepares, not measured)
//   floor_window <statements file> <program directory> <libraries, comma-separated> <widgets> <views>
//
// The database comes from ORVANTA_FLOOR_SOCKET, ORVANTA_FLOOR_USER and ORVANTA_FLOOR_PASSWORD.
#include <QApplication>
#include <QDataStream>
#include <QFile>

#include <dlfcn.h>

#include <cstdio>

#include "bare_window.h"
#include "general_log.h"
#include "orvanta_sdk.h"

namespace {

int extract(const QString& log_file, const QByteArray& connection_id, const QString& statements_file) {
    const QList<QByteArray> statements = bench::logged_statements(log_file, connection_id);
    QFile out(statements_file);
    if (statements.isEmpty() || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "floor_window: no statements of connection %s in %s\n", connection_id.constData(),
                     qUtf8Printable(log_file));
        return 1;
    }
    QDataStream stream(&out);
    stream << statements;
    return 0;
}

// Sends the statements as the Shell did, each result taken whole.
bool replay(const QString& statements_file) {
    QFile in(statements_file);
    if (!in.open(QIODevice::ReadOnly)) return false;
    QList<QByteArray> statements;
    QDataStream stream(&in);
    stream >> statements;
    const QByteArray socket = qgetenv("ORVANTA_FLOOR_SOCKET");
    const int32_t connection = orv_mysql_connect("", 0, socket.constData(), qgetenv("ORVANTA_FLOOR_USER").constData(),
                                                 qgetenv("ORVANTA_FLOOR_PASSWORD").constData(), "qevk_oa", "gbk", 0);
    if (connection <= 0) return false;
    for (const QByteArray& statement : statements) {
        if (orv_mysql_execute(connection, statement.constData()) != 1) continue;
        if (const int32_t rows = orv_mysql_take_result(connection); rows > 0) orv_mysql_free(rows);
    }
    orv_mysql_close(connection);
    return true;
}

bool load_libraries(const QString& directory, const QString& names) {
    for (const QString& name : names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (dlopen(QFile::encodeName(directory + QLatin1Char('/') + name).constData(), RTLD_NOW | RTLD_LOCAL) ==
            nullptr) {
            std::fprintf(stderr, "floor_window: %s\n", dlerror());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 5 && arguments.at(1) == QLatin1String("--extract"))
        return extract(arguments.at(2), arguments.at(3).toLatin1(), arguments.at(4));
    if (arguments.size() != 6) {
        std::fprintf(stderr,
                     "usage: floor_window <statements file> <program directory> <libraries> <widgets> <views>\n"
                     "       floor_window --extract <general log file> <connection id> <statements file>\n");
        return 2;
    }
    if (!replay(arguments.at(1))) {
        std::fprintf(stderr, "floor_window: cannot send the statements: %s\n", orv_mysql_connect_error());
        return 1;
    }
    if (!load_libraries(arguments.at(2), arguments.at(3))) return 1;
    return bench::run_bare_window(arguments.at(4), arguments.at(5));
}
