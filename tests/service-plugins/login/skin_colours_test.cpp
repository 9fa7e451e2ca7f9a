/*
 * Runs a private copy of the skin driver as a child process and compares the lines it prints with
 * what the css.ini beside it should yield. Each test prepares that directory, hands run() a list
 * of commands and gets back one answer per plug-in call, in order. Because every run() starts a
 * new process, nothing the plug-in has read survives from one run to the next. A change of css.ini
 * within one process therefore has to go through the "wait" command.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/files/files.h"
#include "platform/text/gbk.h"

namespace {

// Two styles; the green one is current. Its picture folder is written with "\" and its main picture in
// another letter case than the file on disk; it has no 组件背景色 and no 标签左边图片.
const QString two_styles = QStringLiteral(
    "[风格]\r\n当前风格=1\r\n0=蓝色风格\r\n1=绿色风格\r\n\r\n"
    "[蓝色风格]\r\n背景颜色=16509639\r\n边框颜色=13601024\r\n组件背景色=16771289\r\n图片路径=style\\1\\\r\n"
    "主窗口图片=top.jpg\r\n超级按钮=超级按钮图片组.eil\r\n\r\n"
    "[绿色风格]\r\n背景颜色=12648384\r\n边框颜色=32768\r\n图片路径=style\\2\\\r\n主窗口图片=top.jpg\r\n"
    "主程序正常=主程序正常.gif\r\n树型框小图片=树型框小图片组.eil\r\n超级按钮=超级按钮图片组.eil\r\n");

// The skin driver copied into a directory of its own: there the plug-in reads css.ini.
class SkinColours : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANTA_SKIN_DRIVER), path("skin_driver")));
        // The copy needs its owner's execute bit, or QProcess could not start it.
        QFile(path("skin_driver")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path(const QString& name) const { return directory.path() + QLatin1Char('/') + name; }

    // The text is stored as GBK, like the other text the plug-in exchanges. A failed ASSERT leaves
    // only this helper: the test is marked failed, but its caller goes on.
    void write_css(const QString& text) const {
        ASSERT_TRUE(platform::write_file(path("css.ini"), platform::to_gbk(text)));
    }

    // Runs the driver with the commands; at "wait" the file is rewritten with `css_at_wait`. The
    // answers, one per call.
    QStringList run(const QStringList& commands, const QString& css_at_wait = QString()) const {
        QProcess driver;
        driver.start(path("skin_driver"),
                     QStringList{QStringLiteral(ORVANTA_PROGRAM_DIR "/dll_界面色.dll")} + commands);
        EXPECT_TRUE(driver.waitForStarted(60000));
        QByteArray output;
        // The driver prints "waiting" and then blocks on standard input, so the file changes
        // strictly between two calls. Output is gathered until the whole marker has arrived, since
        // it may come in pieces. The newline releases the driver; closing the channel means a
        // second "wait" would meet end of input and exit with 1, so a run can hold only one.
        if (commands.contains(QStringLiteral("wait"))) {
            while (!output.contains("waiting\n") && driver.waitForReadyRead(60000))
                output += driver.readAllStandardOutput();
            write_css(css_at_wait);
            driver.write("\n");
            driver.closeWriteChannel();
        }
        EXPECT_TRUE(driver.waitForFinished(60000));
        EXPECT_EQ(driver.exitCode(), 0) << driver.readAllStandardError().constData();
        output += driver.readAllStandardOutput();
        // An empty text answer is a line too and must stay in the list: "0\n0\n\n" splits into
        // "0", "0", "" and "", and dropping the last leaves three answers.
        QStringList answers = QString::fromUtf8(output).split(QLatin1Char('\n'));
        answers.removeLast();  // after the last line break
        answers.removeAll(QStringLiteral("waiting"));
        return answers;
    }

    QTemporaryDir directory;
};

const QString read_file = QStringLiteral("int:外部接口_界面色_取配置文件");
const QString background = QStringLiteral("int:外部接口_界面色_取背景颜色");

}  // namespace

TEST_F(SkinColours, GettersAnswerTheCurrentStyle) {
    write_css(two_styles);
    ASSERT_TRUE(QDir(directory.path()).mkpath(QStringLiteral("style/2")));
    ASSERT_TRUE(platform::write_file(path("style/2/TOP.jpg"), "picture"));
    const QString folder = directory.path() + QStringLiteral("/style/2/");

    struct Case {
        QString command;
        QString answer;
    };
    // All cases run in one process, so their order counts. The main picture comes back in the
    // spelling found on disk, TOP.jpg, while pictures that don't exist keep the spelling of
    // css.ini. A missing colour answers 0 and a missing picture an empty text, without the folder.
    const std::vector<Case> cases = {
        {background, QStringLiteral("12648384")},  // before 取配置文件: read at the first call
        {read_file, QStringLiteral("1")},
        {background, QStringLiteral("12648384")},
        {QStringLiteral("int:外部接口_界面色_取边框颜色"), QStringLiteral("32768")},
        {QStringLiteral("int:外部接口_界面色_取组件背景色"), QStringLiteral("0")},
        {QStringLiteral("text:外部接口_界面色_取主窗口图片"), folder + QStringLiteral("TOP.jpg")},
        {QStringLiteral("text:外部接口_界面色_取主程序正常按钮图片"), folder + QStringLiteral("主程序正常.gif")},
        {QStringLiteral("text:外部接口_界面色_取树型框小图片图片组"), folder + QStringLiteral("树型框小图片组.eil")},
        {QStringLiteral("text:外部接口_界面色_取超级按钮图片组"), folder + QStringLiteral("超级按钮图片组.eil")},
        {QStringLiteral("text:外部接口_界面色_取标签左边图片"), QString()},
        {QStringLiteral("text:外部接口_界面色_取树型框大图片图片组"), QString()},
    };
    QStringList commands;
    QStringList expected;
    for (const Case& c : cases) {
        commands << c.command;
        expected << c.answer;
    }
    EXPECT_EQ(run(commands), expected);
}

TEST_F(SkinColours, AnswersChangeOnlyWhenTheFileIsReadAgain) {
    write_css(two_styles);
    QString blue_current = two_styles;
    blue_current.replace(QStringLiteral("当前风格=1"), QStringLiteral("当前风格=0"));
    // The second colour is asked after the rewrite but before the file is read again, so it is
    // still the green 12648384; only the next read brings the blue 16509639.
    const QStringList answers = run({read_file, background, QStringLiteral("wait"), background, read_file, background,
                                     QStringLiteral("text:外部接口_界面色_取主窗口图片")},
                                    blue_current);
    EXPECT_EQ(answers, (QStringList{QStringLiteral("1"), QStringLiteral("12648384"), QStringLiteral("12648384"),
                                    QStringLiteral("1"), QStringLiteral("16509639"),
                                    directory.path() + QStringLiteral("/style/1/top.jpg")}));
}

TEST_F(SkinColours, MissingFileOrStyleAnswersZeroAndEmpty) {
    const QStringList commands = {read_file, background, QStringLiteral("text:外部接口_界面色_取主窗口图片")};
    const QStringList nothing = {QStringLiteral("0"), QStringLiteral("0"), QString()};
    // No css.ini has been written at this point, so this run covers the missing file.
    EXPECT_EQ(run(commands), nothing);

    QString no_such_style = two_styles;
    // The list names only styles 0 and 1, so 7 has no section. Reading then answers 0 even though
    // the file exists.
    no_such_style.replace(QStringLiteral("当前风格=1"), QStringLiteral("当前风格=7"));
    write_css(no_such_style);
    EXPECT_EQ(run(commands), nothing);
}
