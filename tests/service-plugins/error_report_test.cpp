/*
 * Runs a copy of the trace driver as a separate process and judges the plug-in's error report by
 * the log files it leaves. Each test lays out sys_qe.ini and any earlier logs first, calls
 * report(), which waits for the driver to end, and only then looks at the files. The fixture's
 * temporary directory ties these steps together, because the driver is started from there.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/files/files.h"
#include "platform/text/gbk.h"

namespace {

// The trace driver copied into a directory of its own, which becomes its program directory: there it
// reads sys_qe.ini and writes trace.log.
class ErrorReport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANTA_TRACE_DRIVER), path("trace_driver")));
        QFile(path("trace_driver")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path(const char* name) const { return directory.path() + QLatin1Char('/') + QLatin1String(name); }

    void write_sys_qe(const QString& text) const {
        ASSERT_TRUE(platform::write_file(path("sys_qe.ini"), platform::to_gbk(text)));
    }

    // Runs the driver: `count` calls with the location and employee given.
    void report(int count, const QString& location, const QString& employee) const {
        QProcess driver;
        driver.start(path("trace_driver"), {QStringLiteral(ORVANTA_PROGRAM_DIR "/dll_基本接口.dll"),
                                            QString::number(count), location, employee});
        // False after 60 seconds or when the driver could not start. The exit status is checked
        // before the code, since a crashed process has no meaningful exit code.
        ASSERT_TRUE(driver.waitForFinished(60000));
        ASSERT_EQ(driver.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(driver.exitCode(), 0) << driver.readAllStandardError().constData();
    }

    QByteArrayList lines_of(const char* name) const {
        QByteArray content = platform::read_file(path(name));
        // Without the chop, split() would add an empty last entry: "a\nb\n" has to count as two
        // lines. Empty content gives no lines, where split() alone would give one.
        if (content.endsWith('\n')) content.chop(1);
        return content.isEmpty() ? QByteArrayList() : content.split('\n');
    }

    QTemporaryDir directory;
};

}  // namespace

TEST_F(ErrorReport, EnabledTracingAppendsTimeLocationAndEmployee) {
    // Section and key are in mixed letter case and enabled=0 stands under another section, so the
    // lookup must ignore case and keep sections apart.
    write_sys_qe(QStringLiteral("[other]\r\nenabled=0\r\n[Trace]\r\nEnabled=1\r\n"));
    ASSERT_TRUE(platform::write_file(path("trace.log"), "earlier line\n"));
    report(2, QStringLiteral("001_001_2001_001"), QStringLiteral("张三"));
    const QByteArrayList lines = lines_of("trace.log");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "earlier line");
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(QRegularExpression(
                        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} 001_001_2001_001 张三$"))
                        .match(platform::from_gbk(lines[i]))
                        .hasMatch())
            << lines[i].constData();
    }
}

TEST_F(ErrorReport, DisabledOrUnconfiguredTracingWritesNothing) {
    for (const QString& settings : {QStringLiteral("[trace]\r\nenabled=0\r\n"), QString()}) {
        if (!settings.isEmpty()) write_sys_qe(settings);
        report(3, QStringLiteral("001_001_2001_001"), QStringLiteral("E001"));
        EXPECT_FALSE(QFile::exists(path("trace.log")));
    }
}

TEST_F(ErrorReport, RotatesTheLogOverOneMebibyte) {
    write_sys_qe(QStringLiteral("[trace]\r\nenabled=1\r\n"));
    ASSERT_TRUE(platform::write_file(path("trace.log.1"), "rotated before\n"));
    const QString location = QString(1000, QLatin1Char('x'));
    report(1100, location, QStringLiteral("E001"));
    const QByteArrayList rotated = lines_of("trace.log.1");
    const QByteArrayList current = lines_of("trace.log");
    EXPECT_GT(QFile(path("trace.log.1")).size(), 1024 * 1024);
    EXPECT_LT(QFile(path("trace.log")).size(), 1024 * 1024);
    EXPECT_FALSE(rotated.contains("rotated before"));
    EXPECT_EQ(rotated.size() + current.size(), 1100);
    EXPECT_FALSE(current.isEmpty());
}
