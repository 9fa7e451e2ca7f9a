// Where the files of the person running the program are written and read: all in a program directory
// he may write to, his own copies (then the site's) in an installed, read-only one.
#include <gtest/gtest.h>

#include <QSet>

#include "platform/files/user_files.h"

namespace {

using platform::FileLocations;
using platform::UserFileKind;

// Fixed locations that need not exist on the machine: the functions under test receive them as
// arguments, and learn what exists through a callback. Every directory ends with a slash, so an
// expected path is simply directory plus file name.
FileLocations places(bool writable) {
    return {QStringLiteral("/opt/prog/"), writable, QStringLiteral("/home/e/.config/orvanta/"),
            QStringLiteral("/home/e/.local/state/orvanta/"), QStringLiteral("/etc/orvanta/")};
}

TEST(UserFiles, AWritableProgramDirectoryKeepsEveryFileWhateverElseExists) {
    // Claims that the employee's and the site's copies exist as well, so a lookup that considered
    // them would return one of them and fail the test.
    const platform::FileExists everything = [](const QString&) { return true; };
    for (const char* name : {"css.ini", "sys_qe.ini", "sys_set.edb"}) {
        const QString file = QString::fromUtf8(name);
        EXPECT_EQ(platform::file_to_write(places(true), file, UserFileKind::settings), "/opt/prog/" + file);
        EXPECT_EQ(platform::file_to_read(places(true), file, UserFileKind::settings, everything), "/opt/prog/" + file);
    }
    EXPECT_EQ(platform::file_to_write(places(true), QStringLiteral("trace.log"), UserFileKind::log),
              "/opt/prog/trace.log");
    EXPECT_EQ(platform::database_settings_to_read(places(true), everything), "/opt/prog/sys_set.edb");
}

TEST(UserFiles, AReadOnlyProgramDirectoryWritesTheEmployeesOwnAndReadsThemFirst) {
    // One state of the disk: `existing` lists the only paths reported as present, `read` is the
    // path expected for css.ini and `database_settings` the one for sys_set.edb.
    struct Case {
        const char* name;
        QSet<QString> existing;
        const char* read;
        const char* database_settings;
    };
    // With nothing present the program directory's path is still returned, so callers get a path
    // and not an empty string. In the last case sys_set.edb exists in two places and the
    // employee's copy wins over the site's.
    const Case cases[] = {
        {"nothing of his own, no site file", {}, "/opt/prog/css.ini", "/opt/prog/sys_set.edb"},
        {"the site's database settings", {"/etc/orvanta/sys_set.edb"}, "/opt/prog/css.ini", "/etc/orvanta/sys_set.edb"},
        {"his own files",
         {"/home/e/.config/orvanta/css.ini", "/home/e/.config/orvanta/sys_set.edb", "/etc/orvanta/sys_set.edb"},
         "/home/e/.config/orvanta/css.ini",
         "/home/e/.config/orvanta/sys_set.edb"},
    };
    for (const Case& c : cases) {
        const platform::FileExists exists = [&c](const QString& path) { return c.existing.contains(path); };
        EXPECT_EQ(platform::file_to_read(places(false), QStringLiteral("css.ini"), UserFileKind::settings, exists),
                  QString::fromUtf8(c.read))
            << c.name;
        EXPECT_EQ(platform::database_settings_to_read(places(false), exists), QString::fromUtf8(c.database_settings))
            << c.name;
    }
    // Writing takes no existence callback: the target depends on the location and the kind alone,
    // with settings and logs going to different directories.
    EXPECT_EQ(platform::file_to_write(places(false), QStringLiteral("css.ini"), UserFileKind::settings),
              "/home/e/.config/orvanta/css.ini");
    EXPECT_EQ(platform::file_to_write(places(false), QStringLiteral("trace.log"), UserFileKind::log),
              "/home/e/.local/state/orvanta/trace.log");
}

TEST(UserFiles, SiteSettingsAreReadFromTheEmployeesFileThenTheSitesThenTheProgramDirectorys) {
    EXPECT_EQ(platform::site_setting_files(places(true), QStringLiteral("sys_qe.ini")),
              QStringList{QStringLiteral("/opt/prog/sys_qe.ini")});
    // The order is the precedence, and all three candidates are listed without asking which of
    // them exist.
    EXPECT_EQ(platform::site_setting_files(places(false), QStringLiteral("sys_qe.ini")),
              (QStringList{QStringLiteral("/home/e/.config/orvanta/sys_qe.ini"),
                           QStringLiteral("/etc/orvanta/sys_qe.ini"), QStringLiteral("/opt/prog/sys_qe.ini")}));
}

}  // namespace
