#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/files/files.h"
#include "platform/files/ini_file.h"
#include "platform/text/gbk.h"

namespace {

// The skin file written on a first start: 56 lines, each ended by CR LF, 1465 GBK bytes.
const char* const default_skin_lines = R"([风格]
当前风格=0
0=蓝色风格

[蓝色风格]
背景颜色=16509639
边框颜色=13601024
图片路径=style\1\
主窗口图片=top.jpg
子窗口图片=top1.jpg
标签左边图片=zb.jpg
标签右边图片=yb.jpg
标签中间图片=zj.jpg
隐藏图片=yc.jpg
显示图片=xs.jpg
选择夹_底色=16703403
选择夹_边框颜色=8421504
组件背景色=16771289
超级按钮=超级按钮图片组.eil
程序树型框=程序树型框图片组.eil
工具条=工具条图片组.eil
树型框大图片=树型框大图片组.eil
树型框小图片=树型框小图片组.eil
精灵图片=jl.gif
精灵按钮正常图片=精灵按钮正常图片.eil
精灵按钮按下图片=精灵按钮按下图片.eil
图形按钮图片=图形按钮图片组.eil
计算器小超级按钮=计算器小按钮.eil
计算器大超级按钮=计算器大按钮.eil
个性设置球星=个性设置球星.eil
个性设置女=个性设置女.eil
个性设置男=个性设置男.eil
主程序正常=主程序正常.gif
主程序点燃=主程序点燃.gif
主程序禁止=主程序禁止.gif
小主程序正常=小主程序正常.gif
小主程序点燃=小主程序点燃.gif
小主程序禁止=小主程序禁止.gif
大主程序正常=大主程序正常.gif
大主程序点燃=大主程序点燃.gif
大主程序禁止=大主程序禁止.gif
最小化正常图片=最小化正常.gif
最小化点燃图片=最小化点燃.gif
最小化禁止图片=最小化禁止.gif
最大化正常图片=最大化正常.gif
最大化点燃图片=最大化点燃.gif
最大化禁止图片=最大化禁止.gif
恢复正常图片=恢正常.gif
恢复点燃图片=恢点燃.gif
恢复禁止图片=恢禁止.gif
提醒主程序正常=提醒主程序正常.gif
提醒主程序点燃=提醒主程序点燃.gif
提醒主程序禁止=提醒主程序禁止.gif
最小化按下图片=最小化按下.gif
最大化按下图片=最大化按下.gif
恢复按下图片=恢按下.gif
)";

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(directory.isValid()); }

    // Writes `text` (GBK, LF turned into CR LF) as the test file.
    void write_text(const QString& text) {
        ASSERT_TRUE(platform::write_file(
            file, platform::to_gbk(QString(text).replace(QLatin1String("\n"), QLatin1String("\r\n")))));
    }

    QString content() const { return platform::from_gbk(platform::read_file(file)); }

    QTemporaryDir directory;
    QString file = directory.path() + QStringLiteral("/css.ini");
};

TEST_F(IniFileTest, KeyByKeyWritingReproducesTheDefaultSkinFile) {
    const QStringList lines = QString::fromUtf8(default_skin_lines).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 55);  // the empty line 4 comes from the value ending with CR LF

    ASSERT_TRUE(
        platform::write_ini_value(file, QStringLiteral("风格"), QStringLiteral("当前风格"), QStringLiteral("0")));
    ASSERT_TRUE(
        platform::write_ini_value(file, QStringLiteral("风格"), QStringLiteral("0"), QStringLiteral("蓝色风格\r\n")));
    for (const QString& line : lines.mid(4)) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        ASSERT_TRUE(
            platform::write_ini_value(file, QStringLiteral("蓝色风格"), line.left(equals), line.mid(equals + 1)));
    }

    const QByteArray expected =
        platform::to_gbk(QString::fromUtf8(default_skin_lines).replace(QLatin1String("\n"), QLatin1String("\r\n")));
    ASSERT_EQ(expected.size(), 1465);
    ASSERT_EQ(expected.count("\r\n"), 56);
    EXPECT_EQ(platform::read_file(file), expected);
}

TEST_F(IniFileTest, BatchWritingGivesTheBytesOfKeyByKeyWriting) {
    const QList<platform::IniEntry> entries{
        {QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("新")},         // replaced in place
        {QStringLiteral("a"), QStringLiteral("y"), QStringLiteral("2")},          // added to its section
        {QStringLiteral("风格"), QStringLiteral("0"), QStringLiteral("蓝\r\n")},  // new section, value with CR LF
        {QStringLiteral("风格"), QStringLiteral("1"), QStringLiteral("绿")},      // before that entry's blank line
        {QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("again")},      // an earlier entry of the batch
    };
    const QByteArray starts[] = {
        QByteArray(),                                                   // no file
        QByteArray("[A]\r\nx=1"),                                       // unterminated last line
        QByteArray("[B]\r\n;\xFF\x80 note\r\n\r\n[A]\r\nx=1\r\n\r\n"),  // other bytes kept
    };
    const QString one_by_one = directory.path() + QStringLiteral("/one_by_one.ini");
    for (const QByteArray& start : starts) {
        SCOPED_TRACE(start.toStdString());
        for (const QString& path : {file, one_by_one}) {
            QFile::remove(path);
            if (!start.isNull()) {
                ASSERT_TRUE(platform::write_file(path, start));
            }
        }
        for (const platform::IniEntry& entry : entries)
            ASSERT_TRUE(platform::write_ini_value(one_by_one, entry.section, entry.key, entry.value));
        ASSERT_TRUE(platform::write_ini_values(file, entries));
        EXPECT_EQ(platform::read_file(file), platform::read_file(one_by_one));
    }
    EXPECT_TRUE(content().endsWith(QStringLiteral("[风格]\r\n0=蓝\r\n1=绿\r\n\r\n")));
}

TEST_F(IniFileTest, ReadsValuesIgnoringCaseOfNames) {
    write_text(
        QStringLiteral("[风格]\n当前风格=0\n[Skin]\nPath=style\\1\\\nFormula=a=b\nEmpty=\n"
                       "  Spaced = x \n[Other]\nkey=other\n"));
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"风格", "当前风格", "0"},    {"SKIN", "path", "style\\1\\"}, {"skin", "Formula", "a=b"},
        {"Skin", "Empty", ""},        {"Skin", "Spaced", " x "},      {"Other", "KEY", "other"},
        {"Skin", "key", "(default)"}, {"风格", "Path", "(default)"},  {"Missing", "key", "(default)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::read_ini_value(file, QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                           QStringLiteral("(default)")),
                  QString::fromUtf8(c.value))
            << c.section << "/" << c.key;
    }
    EXPECT_EQ(platform::read_ini_value(directory.path() + QStringLiteral("/none.ini"), QStringLiteral("a"),
                                       QStringLiteral("b"), QStringLiteral("d")),
              QStringLiteral("d"));
}

TEST_F(IniFileTest, ReadsFilesWithBareLineFeeds) {
    ASSERT_TRUE(platform::write_file(file, QByteArray("[odbc]\nserver=10.0.0.5\nserverport=1234")));
    EXPECT_EQ(platform::read_ini_value(file, QStringLiteral("odbc"), QStringLiteral("server")),
              QStringLiteral("10.0.0.5"));
    EXPECT_EQ(platform::read_ini_value(file, QStringLiteral("odbc"), QStringLiteral("serverport")),
              QStringLiteral("1234"));
}

TEST_F(IniFileTest, ReplacesAnExistingKeyInPlaceAndKeepsOtherBytes) {
    // The comment line holds bytes that are no GBK text; they must come back unchanged.
    const QByteArray before("[A]\r\n;\xFF\x80 note\r\nKey=old\r\nnext=1\r\n\r\n[B]\r\nKey=b\r\n");
    ASSERT_TRUE(platform::write_file(file, before));
    ASSERT_TRUE(platform::write_ini_value(file, QStringLiteral("a"), QStringLiteral("key"), QStringLiteral("新")));
    QByteArray after = before;
    after.replace("Key=old", "key=" + platform::to_gbk(QStringLiteral("新")));
    EXPECT_EQ(platform::read_file(file), after);
}

TEST_F(IniFileTest, AddsKeysAfterTheLastLineOfTheirSection) {
    write_text(QStringLiteral("[A]\nx=1\n\n[B]\ny=2\n"));
    ASSERT_TRUE(platform::write_ini_value(file, QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("3")));
    ASSERT_TRUE(platform::write_ini_value(file, QStringLiteral("B"), QStringLiteral("w"), QStringLiteral("4")));
    ASSERT_TRUE(platform::write_ini_value(file, QStringLiteral("C"), QStringLiteral("v"), QStringLiteral("5")));
    EXPECT_EQ(content(), QStringLiteral("[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\nw=4\r\n[C]\r\nv=5\r\n"));
}

TEST_F(IniFileTest, EndsAnUnterminatedLastLineBeforeAppending) {
    ASSERT_TRUE(platform::write_file(file, QByteArray("[A]\r\nx=1")));
    ASSERT_TRUE(platform::write_ini_value(file, QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("2")));
    ASSERT_TRUE(platform::write_ini_value(file, QStringLiteral("B"), QStringLiteral("z"), QStringLiteral("3")));
    EXPECT_EQ(platform::read_file(file), QByteArray("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n"));
}

TEST_F(IniFileTest, InvalidGbkNamesAreComparedAsReplacementText) {
    // 0xFF never starts a GBK pair, so each decodes alone and the ']' closes the header.
    ASSERT_TRUE(platform::write_file(file, QByteArray("[\xFF\xFF]\r\n\x81=bad\r\n")));
    EXPECT_EQ(platform::read_ini_value(file, QStringLiteral("\uFFFD\uFFFD"), QStringLiteral("\uFFFD")),
              QStringLiteral("bad"));
    ASSERT_TRUE(platform::write_ini_value(file, QStringLiteral("ok"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(platform::read_file(file), QByteArray("[\xFF\xFF]\r\n\x81=bad\r\n[ok]\r\nk=v\r\n"));
}

TEST_F(IniFileTest, RefusesToReplaceWhatCannotBeRead) {
    ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("folder.ini")));
    EXPECT_FALSE(platform::write_ini_value(directory.path() + QStringLiteral("/folder.ini"), QStringLiteral("a"),
                                           QStringLiteral("b"), QStringLiteral("c")));
}

}  // namespace
