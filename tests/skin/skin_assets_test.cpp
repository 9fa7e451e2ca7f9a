// The default skin drawn into the program directory at build time: every file the default css.ini
// content and the demo themes name exists and loads, and the image lists hold what the Shell indexes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSet>

#include "platform/files/files.h"
#include "platform/text/gbk.h"
#include "platform/units/image_list.h"
#include "skin/default_skin_file.h"
#include "skin/skin_keys.h"
#include "support/test_database.h"

namespace {

// Ends in a slash, so folder and file names are appended to it directly.
const QString program_directory = QStringLiteral(ORVANTA_PROGRAM_DIR "/");

// Tells files from the other skin values, such as colours, by their ending. The folder value
// itself ends in a backslash and so does not count as a file.
bool names_a_file(const QString& value) {
    return value.endsWith(QStringLiteral(".jpg")) || value.endsWith(QStringLiteral(".gif")) ||
           value.endsWith(QStringLiteral(".eil"));
}

// The file a skin value names below a picture folder such as "style\1\", checked to load: pictures
// decode, image lists hold at least one picture.
void expect_usable(const QString& folder, const QString& name) {
    // Works on a copy, since replace() changes the string in place. With "style\1\" and "top.jpg"
    // the path below the program directory becomes style/1/top.jpg.
    const QString path = program_directory + QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/')) + name;
    const QByteArray bytes = platform::read_file(path);
    // A failure leaves only this helper, so the caller goes on and reports the other bad files
    // too.
    ASSERT_FALSE(bytes.isEmpty()) << "missing: " << path.toStdString();
    if (name.endsWith(QStringLiteral(".eil")))
        EXPECT_FALSE(platform::ImageList::from_bytes(bytes).is_empty()) << path.toStdString();
    else
        EXPECT_FALSE(QImage::fromData(bytes).isNull()) << path.toStdString();
}

// Takes the folder with forward slashes and a slash at the end, such as "style/1/"; nothing is
// converted here as it is in expect_usable().
platform::ImageList image_list(const QString& folder, const QString& name) {
    return platform::ImageList::from_bytes(platform::read_file(program_directory + folder + name));
}

TEST(SkinAssets, EveryFileOfTheDefaultContentExists) {
    const QStringList lines = platform::from_gbk(shell::default_skin_file_content()).split(QStringLiteral("\r\n"));
    QString folder;
    int files = 0;
    for (const QString& line : lines) {
        // Splits at the first equals sign only, so a value may contain more of them. Section
        // headings and blank lines have no equals sign; their value is empty and they are skipped
        // below.
        const QString key = line.section(QLatin1Char('='), 0, 0);
        const QString value = line.section(QLatin1Char('='), 1);
        // The folder applies to the lines after it, so it has to stand before the first file name.
        // The assertion below fails if the default content breaks that order.
        if (key == QStringLiteral("图片路径")) folder = value;
        if (!names_a_file(value)) continue;
        ASSERT_FALSE(folder.isEmpty());
        expect_usable(folder, value);
        ++files;
    }
    // Pins the number of files checked; without it the test would also pass if no line were
    // recognised as a file.
    EXPECT_EQ(files, 45);
    expect_usable(QString(), QStringLiteral("style/启动界面.gif"));
}

TEST(SkinAssets, EveryFileOfTheDemoThemesExistsInItsOwnFolder) {
    const test_support::TestDatabase database;
    database.load_demo();
    QSet<QString> folders;
    for (const QString& theme : {QStringLiteral("0"), QStringLiteral("1")}) {
        // Completes both queries below, so that the folder and the values come from the row of the
        // same theme.
        const QString where = QStringLiteral(" from jmzt where `界面编号`='%1'").arg(theme);
        const QString folder = database.single(QStringLiteral("select `图片路径`") + where);
        ASSERT_FALSE(folder.isEmpty()) << theme.toStdString();
        folders.insert(folder);
        // The names of the skin keys are also the column names of jmzt, so each value is read with
        // a query of its own.
        for (const shell::SkinKey& key : shell::skin_keys()) {
            const QString value = database.single(QStringLiteral("select `%1`").arg(key.name) + where);
            if (names_a_file(value)) expect_usable(folder, value);
        }
    }
    // A set drops duplicates, so a size of 2 means the two themes do not share a folder.
    EXPECT_EQ(folders.size(), 2);
}

TEST(SkinAssets, ImageListsHoldThePicturesTheShellAndTheMenuIndex) {
    for (const QString& folder : {QStringLiteral("style/1/"), QStringLiteral("style/2/")}) {
        const platform::ImageList buttons = image_list(folder, QStringLiteral("超级按钮图片组.eil"));
        // The highest index used is 290, and counting from 0 that takes 291 pictures.
        EXPECT_GE(buttons.count(), 291) << folder.toStdString();
        // The view buttons show a glyph on white in the corner their 16 × 16 canvases show.
        for (const int view : {287, 290}) {
            // Only the top-left 16 × 16 pixels count, because the canvas cuts off the rest of a
            // larger picture. One fully opaque pixel is enough, and both loops stop as soon as it
            // is found.
            const QImage glyph = buttons.picture(view).copy(0, 0, 16, 16);
            bool drawn = false;
            for (int y = 0; y < 16 && !drawn; ++y)
                for (int x = 0; x < 16 && !drawn; ++x) drawn = qAlpha(glyph.pixel(x, y)) == 255;
            EXPECT_TRUE(drawn) << view;
        }
        // Images compare by content, so these lines fail if neighbouring states or the two views
        // were given the same drawing.
        EXPECT_NE(buttons.picture(287), buttons.picture(290));
        EXPECT_NE(buttons.picture(18), buttons.picture(19));
        EXPECT_NE(buttons.picture(19), buttons.picture(20));

        // Distinct icons for every index the demo menu uses (up to 40).
        for (const auto& [name, side] : {std::pair{QStringLiteral("树型框小图片组.eil"), 16},
                                         std::pair{QStringLiteral("树型框大图片组.eil"), 32}}) {
            const platform::ImageList icons = image_list(folder, name);
            EXPECT_EQ(icons.picture_size(), QSize(side, side)) << name.toStdString();
            ASSERT_GE(icons.count(), 63) << name.toStdString();
            // Holds the raw pixels of each icon. Two equal icons collapse into one entry, so 63
            // icons with one repeated would give 62 and fail the comparison below.
            QSet<QByteArray> seen;
            for (int i = 0; i < icons.count(); ++i) {
                const QImage icon = icons.picture(i);
                // This QByteArray constructor copies the pixels, so the entry stays valid after
                // the icon of this round is gone.
                seen.insert(QByteArray(reinterpret_cast<const char*>(icon.constBits()), int(icon.sizeInBytes())));
            }
            EXPECT_EQ(seen.size(), icons.count()) << name.toStdString();
        }
    }
}

// Checks the folder style/1/ only. A file that cannot be decoded gives a null image of size 0 × 0,
// so it fails here as well.
TEST(SkinAssets, PicturesHaveTheSizesTheWindowIsDesignedFor) {
    struct Expected {
        const char16_t* name;
        QSize size;
    };
    for (const Expected& expected :
         {Expected{u"top.jpg", QSize(800, 92)}, Expected{u"zb.jpg", QSize(17, 22)}, Expected{u"zj.jpg", QSize(17, 22)},
          Expected{u"yb.jpg", QSize(17, 22)}, Expected{u"yc.jpg", QSize(9, 79)},
          Expected{u"主程序正常.gif", QSize(74, 20)}, Expected{u"主程序点燃.gif", QSize(74, 20)},
          Expected{u"小主程序正常.gif", QSize(55, 20)}, Expected{u"小主程序点燃.gif", QSize(55, 20)}}) {
        const QString name = QString::fromUtf16(expected.name);
        EXPECT_EQ(QImage::fromData(platform::read_file(program_directory + QStringLiteral("style/1/") + name)).size(),
                  expected.size)
            << name.toStdString();
    }
}

}  // namespace
