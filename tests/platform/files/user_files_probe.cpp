// Run from a program directory by tests/platform/files/user_files.sh, as its owner or as another user:
// writes an employee's setting and a log line where this process puts them, and prints where its files
// go and what it reads, one "name=value" line each.
#include <cstdio>

#include "platform/files/files.h"
#include "platform/files/ini_file.h"
#include "platform/files/user_files.h"

namespace {

void print(const char* name, const QString& value) { std::printf("%s=%s\n", name, qUtf8Printable(value)); }

}  // namespace

int main() {
    const QString settings = platform::file_to_write(QStringLiteral("sys_qe.ini"));
    const bool written = platform::write_ini_value(settings, QStringLiteral("login"), QStringLiteral("last_employee"),
                                                   QStringLiteral("1030"));
    const QString log = platform::file_to_write(QStringLiteral("trace.log"), platform::UserFileKind::log);
    const bool logged = platform::write_file(log, QByteArrayLiteral("trace\r\n"));
    print("settings", settings);
    print("written", written && logged ? QStringLiteral("yes") : QStringLiteral("no"));
    print("log", log);
    print("server", platform::read_site_setting(QStringLiteral("sys_qe.ini"), QStringLiteral("odbc"),
                                                QStringLiteral("server"), QStringLiteral("localhost")));
    print("last_employee", platform::read_site_setting(QStringLiteral("sys_qe.ini"), QStringLiteral("login"),
                                                       QStringLiteral("last_employee")));
    print("skin", platform::file_to_read(QStringLiteral("css.ini")));
    print("database", platform::database_settings_to_read());
    return 0;
}
