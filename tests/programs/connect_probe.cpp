// Opens a database connection through the connect plug-in 连接数据库.dll of the program directory, as
// the Shell does, and prints the connection's TLS cipher ("" for plain text); when the plug-in answers
// no connection, prints the facility's reason to standard error and exits 1.
//     connect_probe <sys_set.edb>
#include <orvanta_sdk.h>

#include <QString>

#include <cstdio>

#include "platform/library/library.h"
#include "platform/text/gbk.h"

namespace {

// Prints the status variable Ssl_cipher of the connection; false after printing why it could not.
bool print_cipher(int32_t connection) {
    if (orv_mysql_execute(connection, "SHOW STATUS LIKE 'Ssl_cipher'") != 1) {
        std::fprintf(stderr, "SHOW STATUS failed: %s\n", orv_mysql_error(connection));
        return false;
    }
    const int32_t rows = orv_mysql_take_result(connection);
    const char* cipher = nullptr;
    const bool read = orv_mysql_read_text(rows, "Value", &cipher) == 1;
    if (read)
        std::printf("%s\n", cipher);
    else
        std::fprintf(stderr, "no Ssl_cipher in the server's status\n");
    orv_mysql_free(rows);
    return read;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: connect_probe <sys_set.edb>\n");
        return 2;
    }
    const QString plugin_path = QStringLiteral(ORVANTA_PROGRAM_DIR "/连接数据库.dll");
    const platform::LoadedLibrary plugin = platform::load_library(plugin_path);
    if (plugin.handle <= 0) {
        std::fprintf(stderr, "cannot load %s: %s\n", qPrintable(plugin_path), qPrintable(plugin.error.detail));
        return 2;
    }
    const platform::LibrarySymbol symbol =
        platform::library_symbol(plugin.handle, QStringLiteral("_接口程序_连接数据库"));
    if (symbol.address == nullptr) {
        std::fprintf(stderr, "no export _接口程序_连接数据库 in %s\n", qPrintable(plugin_path));
        return 2;
    }
    auto* connect_database = reinterpret_cast<orvanta_connect_database_fn*>(symbol.address);
    const int32_t connection = connect_database(platform::to_gbk(QString::fromLocal8Bit(argv[1])).constData(), "");
    if (connection <= 0) {
        std::fprintf(stderr, "%s\n", orv_mysql_connect_error());
        return 1;
    }
    const bool printed = print_cipher(connection);
    orv_mysql_close(connection);
    return printed ? 0 : 2;
}
