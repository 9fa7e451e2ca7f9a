// css.ini: the default content, and the export of the employee's theme from the database.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "db/db_fixture.h"
#include "fake_recorder.h"
#include "platform/files/files.h"
#include "platform/files/ini_file.h"
#include "platform/text/gbk.h"
#include "session/session.h"
#include "skin/default_skin_file.h"
#include "skin/theme_export.h"

namespace {

TEST(DefaultSkinFile, FiftySixCrLfLinesOf1465GbkBytes) {
    const QByteArray content = shell::default_skin_file_content();
    EXPECT_EQ(content.size(), 1465);
    EXPECT_EQ(content.count("\r\n"), 56);
    EXPECT_TRUE(content.endsWith("\r\n"));
    // The content ends with a line break, so the split gives 57 items, the last one empty. Index
    // 55 is therefore the last real line.
    const QStringList lines = platform::from_gbk(content).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.at(3), QString());
    EXPECT_EQ(lines.at(5), QStringLiteral("背景颜色=16509639"));
    EXPECT_EQ(lines.at(7), QStringLiteral("图片路径=style\\1\\"));
    EXPECT_EQ(lines.at(55), QStringLiteral("恢复按下图片=恢按下.gif"));
}

// Existence decides, not content: the file is emptied between the two calls and must still be
// empty after the second. Both calls return true, whether or not they had to write.
TEST(DefaultSkinFile, WrittenOnlyWhenMissing) {
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("css.ini"));
    ASSERT_TRUE(shell::write_default_skin_file_if_missing(path));
    EXPECT_EQ(platform::read_file(path), shell::default_skin_file_content());
    ASSERT_TRUE(platform::write_file(path, QByteArray()));
    ASSERT_TRUE(shell::write_default_skin_file_if_missing(path));
    EXPECT_TRUE(platform::read_file(path).isEmpty());
}

// Export into a program directory of its own, over the fakes (queries reach the real database).
class ThemeExport : public DbFixture {
protected:
    // The run directory points at a temporary folder, so the plug-ins are copied there before a
    // test exports anything.
    void SetUp() override {
        DbFixture::SetUp();
        database.load_demo();
        shell::session().run_directory = program.path() + QLatin1Char('/');
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANTA_FAKES_DIR "/dll_公共接口.dll"),
                                program.filePath(QStringLiteral("dll_公共接口.dll"))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANTA_FAKES_DIR "/dll_基本接口.dll"),
                                program.filePath(QStringLiteral("dll_基本接口.dll"))));
        css = program.filePath(QStringLiteral("css.ini"));
        // An old file with a section of its own lets the tests tell a rewritten file from one left
        // alone.
        ASSERT_TRUE(platform::write_file(css, "[旧]\r\nx=1\r\n"));
    }

    QTemporaryDir program;
    QString css;
};

// Employee 1002 has theme 1 in the demo data. The expected start is the section 风格 with the
// current theme and its name, a blank line, then the section named after the theme.
TEST_F(ThemeExport, RewritesTheFileWithTheEmployeesThemeOnly) {
    shell::session().user_record = QStringList{QStringLiteral("1002"), QStringLiteral("token")};
    shell::export_theme_to_skin_file();
    const QString content = platform::from_gbk(platform::read_file(css));
    const QString name = database.single(QStringLiteral("select `界面名称` from jmzt where `界面编号`='1'"));
    ASSERT_FALSE(name.isEmpty());
    EXPECT_TRUE(content.startsWith(QStringLiteral("[风格]\r\n当前风格=1\r\n1=") + name + QStringLiteral("\r\n\r\n[") +
                                   name + QStringLiteral("]\r\n")))
        << qPrintable(content.left(200));
    // One bracket for each of the two sections; a third would mean that another theme or the old
    // section was written too.
    EXPECT_EQ(content.count(QLatin1Char('[')), 2);
    EXPECT_FALSE(content.contains(QStringLiteral("旧")));
    EXPECT_EQ(platform::read_ini_value(css, name, QStringLiteral("背景颜色")),
              database.single(QStringLiteral("select `背景颜色` from jmzt where `界面编号`='1'")));
    // Four line ends for the first section with its blank line, one for the theme's heading and 52
    // for its values, 57 in all.
    EXPECT_EQ(content.count(QStringLiteral("\r\n")), 4 + 1 + 52);
}

TEST_F(ThemeExport, AnEmptyThemeMeansThemeZero) {
    shell::session().user_record = QStringList{QStringLiteral("1005"), QStringLiteral("token")};  // no gxsz row
    // The row states only the employee number, so the theme keeps the column's default.
    database.execute(QStringLiteral("insert into gxsz (`员工编号`) values ('1005')"));
    shell::export_theme_to_skin_file();
    EXPECT_EQ(platform::read_ini_value(css, QStringLiteral("风格"), QStringLiteral("当前风格")), QStringLiteral("0"));
}

// The export must leave the old file byte for byte as it was when any part of the theme cannot be
// read.
TEST_F(ThemeExport, KeepsThePreviousFileWhenTheThemeCannotBeWrittenWhole) {
    const QByteArray before = platform::read_file(css);
    const struct {
        const char* name;
        const char* statement;
    } cases[] = {
        {"unknown theme", "update gxsz set `界面主题`='77' where `员工编号`='1001'"},
        {"missing skin column", "alter table jmzt drop column `工具条`"},
        {"unreadable settings", "drop table gxsz"},
    };
    shell::session().user_record = QStringList{QStringLiteral("1001"), QStringLiteral("token")};
    // The changes add up, as all cases run on the same database. Dropping gxsz has to stay last,
    // because the first statement updates that table.
    for (const auto& c : cases) {
        database.execute(QString::fromUtf8(c.statement));
        shell::export_theme_to_skin_file();
        EXPECT_EQ(platform::read_file(css), before) << c.name;
    }
}

}  // namespace
