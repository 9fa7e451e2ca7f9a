/*
 * Checks path resolution, whole-file reading and writing, deletion and access probing against a
 * real temporary directory. Before each test the fixture builds a fresh tree in which two files
 * differ only in letter case, so a test may overwrite or delete without affecting the next one.
 * The tests hand over misspelt paths and then look at the disk under the true spelling. The tree
 * needs a file system that tells upper from lower case.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/files/files.h"
#include "support/obey_file_permissions.h"

namespace {

// A directory with names whose letter case differs from the way callers spell them.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Dir_A")));
        // The last two names are one name in two spellings, and both must exist side by side for
        // the exact-match cases and the file counts below. Each file holds its own relative name,
        // so a test can tell which of the two was touched.
        for (const char* name : {"Dir_A/dll_日程提醒.dll", "Dir_A/Exact.txt", "Dir_A/exact.TXT"}) {
            QFile file(path(QString::fromUtf8(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(name);
        }
    }

    // Joins without correcting anything, so wrong case and backslashes reach the function under
    // test as written.
    QString path(const QString& relative) const { return root.path() + QLatin1Char('/') + relative; }

    QTemporaryDir root;
};

TEST_F(FilesTest, ResolvesNamesIgnoringCaseAndPrefersExactMatches) {
    // The last case shows a partly existing path: dir_a is corrected to Dir_A, while the
    // remainder, which matches nothing, keeps the spelling asked for.
    const struct {
        const char* asked;
        const char* found;
    } cases[] = {
        {"dir_a/DLL_日程提醒.dll", "Dir_A/dll_日程提醒.dll"},
        {"DIR_A\\dll_日程提醒.DLL", "Dir_A/dll_日程提醒.dll"},
        {"dir_a/Exact.txt", "Dir_A/Exact.txt"},
        {"dir_a/exact.TXT", "Dir_A/exact.TXT"},
        {"Dir_A/", "Dir_A/"},
        {"dir_a/missing/Nope.txt", "Dir_A/missing/Nope.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::resolve_path(path(QString::fromUtf8(c.asked))), path(QString::fromUtf8(c.found)))
            << c.asked;
    }
}

TEST_F(FilesTest, NormalisesBackslashes) {
    EXPECT_EQ(platform::normalise_path(QStringLiteral("C:\\a\\b/c.dll")), QStringLiteral("C:/a/b/c.dll"));
    // Each backslash becomes one slash and doubled separators are not merged, hence the two
    // slashes in the result.
    EXPECT_EQ(platform::normalise_path(QStringLiteral("/run/\\css.ini")), QStringLiteral("/run//css.ini"));
}

TEST_F(FilesTest, FileExistsIgnoresCase) {
    EXPECT_TRUE(platform::file_exists(path(QStringLiteral("DIR_A/DLL_日程提醒.DLL"))));
    // A directory counts as existing too.
    EXPECT_TRUE(platform::file_exists(path(QStringLiteral("dir_a"))));
    EXPECT_FALSE(platform::file_exists(path(QStringLiteral("Dir_A/dll_日程.dll"))));
    EXPECT_FALSE(platform::file_exists(QString()));
}

TEST_F(FilesTest, ProgramDirectoryIsTheExecutablesWithASlash) {
    EXPECT_EQ(platform::program_directory(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

TEST_F(FilesTest, WritesAndReadsWholeFilesByteForByte) {
    // The length is passed because the constructor would otherwise stop at the zero byte.
    const QByteArray content("\xB9\xDC\xC0\xED\r\n\0tail", 10);
    ASSERT_TRUE(platform::write_file(path(QStringLiteral("Dir_A/new.bin")), content));
    bool ok = false;
    EXPECT_EQ(platform::read_file(path(QStringLiteral("dir_a/NEW.bin")), &ok), content);
    EXPECT_TRUE(ok);
    // Nothing but the file itself is left behind.
    EXPECT_EQ(QDir(path(QStringLiteral("Dir_A"))).entryList(QDir::Files).size(), 4);
}

TEST_F(FilesTest, WritingReplacesTheFileFoundIgnoringCase) {
    // The name asked for equals neither twin exactly; Exact.txt is the one expected to be
    // replaced, and exact.TXT must still hold what SetUp wrote.
    ASSERT_TRUE(platform::write_file(path(QStringLiteral("DIR_A/EXACT.txt")), QByteArray("new")));
    EXPECT_EQ(platform::read_file(path(QStringLiteral("Dir_A/Exact.txt"))), QByteArray("new"));
    EXPECT_EQ(platform::read_file(path(QStringLiteral("Dir_A/exact.TXT"))), QByteArray("Dir_A/exact.TXT"));
    EXPECT_EQ(QDir(path(QStringLiteral("Dir_A"))).entryList(QDir::Files).size(), 3);
}

TEST_F(FilesTest, WritingCreatesNoDirectory) {
    EXPECT_FALSE(platform::write_file(path(QStringLiteral("no_dir/file.txt")), QByteArray("x")));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("no_dir"))));
}

TEST_F(FilesTest, ReadingWhatIsNoReadableFileGivesNothing) {
    for (const QString& unreadable : {path(QStringLiteral("Dir_A/missing.txt")), path(QStringLiteral("Dir_A"))}) {
        // Starts as true so that the false checked below can only come from read_file.
        bool ok = true;
        EXPECT_TRUE(platform::read_file(unreadable, &ok).isEmpty()) << unreadable.toStdString();
        EXPECT_FALSE(ok) << unreadable.toStdString();
    }
}

TEST_F(FilesTest, DeletesFilesOnly) {
    EXPECT_TRUE(platform::delete_file(path(QStringLiteral("dir_a/DLL_日程提醒.dll"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Dir_A/dll_日程提醒.dll"))));
    EXPECT_FALSE(platform::delete_file(path(QStringLiteral("Dir_A/dll_日程提醒.dll"))));
    EXPECT_FALSE(platform::delete_file(path(QStringLiteral("Dir_A"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Dir_A"))));
}

// A file whose permissions keep the reader out is unreadable, not missing, also when the directory on
// its way is what keeps him out; the name is matched ignoring case as everywhere here.
TEST_F(FilesTest, TellsAnUnreadableFileFromAMissingOne) {
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Closed")));
    ASSERT_TRUE(platform::write_file(path(QStringLiteral("Closed/inside.edb")), "x"));
    ASSERT_TRUE(platform::write_file(path(QStringLiteral("Dir_A/locked.edb")), "x"));
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("Dir_A/locked.edb")), QFileDevice::WriteOwner));
    // Comes after inside.edb is written, since a directory without any permission can no longer be
    // entered.
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("Closed")), QFileDevice::Permissions()));
    const struct {
        const char* path;
        platform::FileAccess access;
    } cases[] = {
        {"Dir_A/Exact.txt", platform::FileAccess::readable},
        {"dir_a/DLL_日程提醒.dll", platform::FileAccess::readable},
        {"Dir_A/none.edb", platform::FileAccess::missing},
        {"None/none.edb", platform::FileAccess::missing},
        {"Dir_A/locked.edb", platform::FileAccess::unreadable},
        {"Closed/inside.edb", platform::FileAccess::unreadable},
    };
    {
        // The block ends this object's life before the permissions are given back. The checks
        // inside are EXPECT, not ASSERT, so a failing case doesn't return early and leave the
        // directory closed.
        const ObeyFilePermissions as_an_employee;
        for (const auto& c : cases)
            EXPECT_EQ(platform::file_access(path(QString::fromUtf8(c.path))), c.access) << c.path;
    }
    // Without this the temporary directory could not remove inside.edb when the fixture is
    // destroyed.
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("Closed")),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

}  // namespace
