/*
 * Starts real programs and opens targets, then checks from the outside what they were given. Small
 * shell scripts stand in for the programs and for xdg-open, and record their working directory and
 * arguments in a file that the test waits for. Names and arguments are full of shell syntax, which
 * would leave a "pwned" file behind if a shell evaluated it. PATH is changed by some tests and
 * restored after each one.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include "platform/system/process.h"

namespace {

// Shell text that would create a file named "pwned" if anything interpreted it.
const QString hostile = QStringLiteral("a; touch pwned $(touch pwned) `touch pwned` | touch pwned");

class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        saved_path = qgetenv("PATH");
    }
    void TearDown() override { qputenv("PATH", saved_path); }

    QString path(const QString& name) const { return directory.path() + QLatin1Char('/') + name; }

    // A failed assertion in this helper leaves the helper and not the test that called it.
    void touch(const QString& file) {
        QFile empty(file);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }

    // An executable script; `body` follows the interpreter line.
    void write_script(const QString& file, const QByteArray& body) {
        QFile script(file);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + body);
        // Closed before use because Linux refuses to execute a file that is still open for
        // writing.
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // A script that records its working directory and arguments, one a line, in `marker`, written
    // whole (through a rename) so a reader never sees it half-written.
    void write_recorder(const QString& file, const QString& marker) {
        // With no arguments printf still writes one empty line, which the reader of the record
        // skips. The marker's path stands in single quotes in the script, so it must not contain
        // one itself.
        write_script(file, "{ pwd; printf '%s\\n' \"$@\"; } > '" + QFile::encodeName(marker) + ".part' && mv '" +
                               QFile::encodeName(marker) + ".part' '" + QFile::encodeName(marker) + "'\n");
    }

    // An xdg-open of our own, first in PATH, that records what it was handed.
    void install_recording_opener() {
        ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("bin")));
        write_recorder(path(QStringLiteral("bin/xdg-open")), path(QStringLiteral("opened")));
        // The old PATH stays behind the new directory because the recording script still has to
        // find mv.
        qputenv("PATH", QFile::encodeName(path(QStringLiteral("bin"))) + ':' + saved_path);
    }

    // The lines a started process recorded, once it has finished writing them.
    QStringList wait_for_record(const QString& marker) {
        // Polls every 10 ms for at most ten seconds. The marker appears by rename, so once it
        // exists its content is complete.
        QDeadlineTimer deadline(10000);
        while (!QFileInfo::exists(marker) && !deadline.hasExpired()) QThread::msleep(10);
        QFile file(marker);
        // A recognisable line instead of an empty list, so a program that ran without arguments is
        // not confused with one that never ran.
        if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("(nothing recorded)")};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Looks in both directories the tests use as working directory, since a relative touch would
    // create its file there.
    bool nothing_interpreted() const {
        return !QFileInfo::exists(path(QStringLiteral("pwned"))) &&
               !QFileInfo::exists(path(QStringLiteral("work/pwned")));
    }

    QTemporaryDir directory;
    QByteArray saved_path;
};

TEST_F(ProcessTest, StartsAProgramWithItsArgumentsAsGiven) {
    write_recorder(path(QStringLiteral("Recorder.sh")), path(QStringLiteral("marker")));
    ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("work")));
    // A shell would run the first argument and expand the star to file names; both have to arrive
    // unchanged.
    const QStringList arguments{hostile, QStringLiteral("*"), QStringLiteral("日程 提醒")};
    // The script was saved as Recorder.sh, so starting it under this spelling works only if the
    // name is matched without regard to case.
    ASSERT_TRUE(platform::start_program(path(QStringLiteral("recorder.SH")), arguments, path(QStringLiteral("work"))));
    EXPECT_EQ(wait_for_record(path(QStringLiteral("marker"))), QStringList{path(QStringLiteral("work"))} + arguments);
    EXPECT_TRUE(nothing_interpreted());
}

TEST_F(ProcessTest, StartingAMissingProgramFails) {
    EXPECT_FALSE(platform::start_program(path(QStringLiteral("missing")), {}, QString()));
}

TEST_F(ProcessTest, OpeningAnExecutableStartsItDirectly) {
    // The name is relative and has no slash, so it is looked up in the directory passed along.
    const QString name = hostile + QStringLiteral(".sh");
    write_recorder(path(name), path(QStringLiteral("marker")));
    QString reason;
    ASSERT_TRUE(platform::shell_open(name, directory.path(), &reason)) << reason.toStdString();
    EXPECT_EQ(wait_for_record(path(QStringLiteral("marker"))), QStringList{directory.path()});
    EXPECT_TRUE(nothing_interpreted());
}

TEST_F(ProcessTest, DocumentsFoldersAndUrlsGoToXdgOpenAsOneArgument) {
    // Has to come before the first open, or the desktop's own xdg-open would be started.
    install_recording_opener();
    const QString document = hostile + QStringLiteral(" 报告.txt");
    touch(path(document));
    ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("Folder")));
    // A document is handed over with its full path and a folder with its spelling on disk, folder
    // becoming Folder. A URL stays exactly as given.
    const struct {
        QString target;
        QString handed_over;
    } cases[] = {
        {document, path(document)},
        {QStringLiteral("folder"), path(QStringLiteral("Folder"))},
        {QStringLiteral("https://example.com/?q=a;b&c=$(touch pwned)"),
         QStringLiteral("https://example.com/?q=a;b&c=$(touch pwned)")},
    };
    for (const auto& c : cases) {
        // Without this the wait would find the previous case's record and return it at once.
        QFile::remove(path(QStringLiteral("opened")));
        QString reason;
        ASSERT_TRUE(platform::shell_open(c.target, directory.path(), &reason)) << reason.toStdString();
        // Two lines, the working directory and one argument: a target split at its spaces would
        // give more.
        EXPECT_EQ(wait_for_record(path(QStringLiteral("opened"))), (QStringList{directory.path(), c.handed_over}))
            << c.target.toStdString();
    }
    EXPECT_TRUE(nothing_interpreted());
}

TEST_F(ProcessTest, SaysWhyNothingCanOpenATarget) {
    QString reason;
    EXPECT_FALSE(platform::shell_open(QStringLiteral("missing.doc"), directory.path(), &reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("no such file"))) << reason.toStdString();

    touch(path(QStringLiteral("present.doc")));
    // The file exists this time, but PATH now holds just the test's directory, where there is no
    // xdg-open. The reason must therefore name the missing opener and not the file.
    qputenv("PATH", QFile::encodeName(directory.path()));
    EXPECT_FALSE(platform::shell_open(QStringLiteral("present.doc"), directory.path(), &reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("xdg-open"))) << reason.toStdString();
}

}  // namespace
