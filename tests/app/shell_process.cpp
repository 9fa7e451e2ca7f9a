#include "shell_process.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

#include <linux/capability.h>
#include <sys/prctl.h>

bool ShellRun::logged(const QString& start) const { return position(start) >= 0; }

int ShellRun::count(const QString& start) const {
    int found = 0;
    for (const QString& line : log) found += line.startsWith(start) ? 1 : 0;
    return found;
}

QStringList ShellRun::output_lines(const QString& start) const {
    QStringList lines;
    for (const QString& line : output.split(QLatin1Char('\n')))
        if (line.startsWith(start)) lines << line;
    return lines;
}

// Matches by the start of the line, so a caller can leave out later arguments; comparing two
// positions tells which call came first.
int ShellRun::position(const QString& start) const {
    for (int i = 0; i < log.size(); ++i)
        if (log.at(i).startsWith(start)) return i;
    return -1;
}

namespace {

// QFile::copy does not overwrite, so a second source with the same file name makes this return
// false. The source's permissions are carried over, including the right to execute, with reading
// by the owner added.
bool copy_into(const QString& source, const QString& directory) {
    const QString target = QDir(directory).filePath(QFileInfo(source).fileName());
    return QFile::copy(source, target) &&
           QFile::setPermissions(target, QFile::permissions(source) | QFileDevice::ReadOwner);
}

}  // namespace

// The X's are replaced by a unique suffix, and the directory is removed with the object. The
// checks are EXPECT because a fatal assertion returns from its function, which a constructor does
// not allow.
ShellProcess::ShellProcess() : directory_(QStringLiteral(ORVANTA_FAKES_DIR "/../shell-run-XXXXXX")) {
    EXPECT_TRUE(directory_.isValid());
    const QDir fakes(QStringLiteral(ORVANTA_FAKES_DIR));
    for (const QString& file : fakes.entryList(QDir::Files))
        EXPECT_TRUE(copy_into(fakes.filePath(file), directory_.path())) << qPrintable(file);
    EXPECT_TRUE(copy_into(QStringLiteral(ORVANTA_TEST_SHELL), directory_.path()));
    EXPECT_TRUE(copy_into(QStringLiteral(ORVANTA_PLATFORM_LIBRARY), directory_.path()));
    EXPECT_TRUE(copy_into(QStringLiteral(ORVANTA_PLATFORM_GUI_LIBRARY), directory_.path()));
}

bool ShellProcess::remove(const QString& file_name) const { return QFile::remove(path(file_name)); }

bool ShellProcess::write(const QString& file_name, const QByteArray& content) const {
    QFile file(path(file_name));
    // A short write counts as a failure, not only a file that cannot be opened.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

void ShellProcess::script(const QString& function, const QStringList& answers) { script_.insert(function, answers); }

ShellRun ShellProcess::run() const {
    QStringList script_lines;
    for (auto it = script_.cbegin(); it != script_.cend(); ++it)
        script_lines << (QStringList{it.key()} + it.value()).join(QLatin1Char('\t'));
    const QString script_path = path(QStringLiteral("scenario.txt"));
    const QString log_path = path(QStringLiteral("calls.log"));
    const QString report_path = path(QStringLiteral("report.txt"));
    write(QStringLiteral("scenario.txt"), script_lines.join(QLatin1Char('\n')).toUtf8());
    QFile::remove(log_path);
    QFile::remove(report_path);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ORVANTA_FAKE_SCRIPT"), script_path);
    environment.insert(QStringLiteral("ORVANTA_FAKE_LOG"), log_path);
    environment.insert(QStringLiteral("ORVANTA_TEST_SHELL_REPORT"), report_path);
    environment.insert(QStringLiteral("ORVANTA_FAKE_DATABASE"), database_);
    // The single-instance mutex lives in the runtime directory: one per run, so runs do not meet.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());

    QProcess process;
    process.setProcessEnvironment(environment);
    if (obey_file_permissions_) {
        // Out of the bounding set, they are not granted again when the Shell's program is executed. A
        // user other than root has neither, and the calls fail harmlessly.
        process.setChildProcessModifier([] {
            ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
            ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
        });
    }
    process.setWorkingDirectory(directory_.path());
    // The output goes to a file, not a pipe: a program the Shell starts (a logout) inherits it and writes
    // on after this run's process has ended.
    process.setProcessChannelMode(QProcess::MergedChannels);
    const QString output_path = path(QStringLiteral("output.txt"));
    const qint64 output_before = QFileInfo(output_path).size();
    process.setStandardOutputFile(output_path, QIODevice::Append);
    process.start(path(QFileInfo(QStringLiteral(ORVANTA_TEST_SHELL)).fileName()), {});
    ShellRun result;
    result.process_id = process.processId();
    // Events are processed meanwhile, so servers of the test process answer the Shell.
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "the Shell did not end within 60 s";
    }
    result.crashed = process.exitStatus() != QProcess::NormalExit;
    result.exit_code = process.exitCode();

    QFile log(log_path);
    if (log.open(QIODevice::ReadOnly))
        result.log = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QFile output(output_path);
    if (output.open(QIODevice::ReadOnly) && output.seek(output_before))
        result.output = QString::fromUtf8(output.readAll());
    // A sanitizer build's report on the Shell (a leak at its end, undefined behaviour) fails the test
    // with the report itself, whatever the test expects of the exit code.
    static const QRegularExpression sanitizer_report(QStringLiteral("ERROR: \\w+Sanitizer|runtime error:"));
    if (result.output.contains(sanitizer_report))
        ADD_FAILURE() << "the Shell's sanitizer report:\n" << qPrintable(result.output);
    QFile report(report_path);
    if (report.open(QIODevice::ReadOnly)) {
        for (const QString& line : QString::fromUtf8(report.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            result.report.insert(line.left(equals), line.mid(equals + 1));
        }
    }
    return result;
}
