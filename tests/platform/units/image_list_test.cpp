/*
 * Covers a list of equally sized pictures and its byte form: the four characters OEIL, four
 * little-endian 32-bit numbers (version, width, height, count), then one PNG with the pictures
 * side by side. The helpers build such bytes by hand, so the format is checked independently of
 * the writer and can be damaged one piece at a time. Anything inconsistent must read as an empty
 * list. The shortcut that reads a single picture is held to the same results as reading the whole
 * list.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include "platform/units/image_list.h"

using platform::ImageList;

namespace {

// The format has an alpha channel, which the transparent pictures need.
QImage solid(QSize size, QColor colour) {
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

// Builds the 20 bytes before the PNG: 4 for the mark and 4 for each of the four numbers. The bytes
// are written in a fixed order, so the result doesn't depend on the machine.
QByteArray header(uint32_t version, uint32_t width, uint32_t height, uint32_t count) {
    QByteArray bytes("OEIL");
    for (uint32_t number : {version, width, height, count}) {
        char little_endian[4];
        qToLittleEndian(number, little_endian);
        bytes.append(little_endian, 4);
    }
    return bytes;
}

QByteArray png_of(const QImage& picture) {
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    picture.save(&png, "PNG");
    return png.data();
}

}  // namespace

TEST(ImageList, RoundTripKeepsEveryPixelAndTheHeaderIsAsDocumented) {
    ImageList list(QSize(4, 3));
    list.append(solid(QSize(4, 3), Qt::red));
    QImage marked = solid(QSize(4, 3), Qt::transparent);
    marked.setPixelColor(3, 2, QColor(10, 20, 30));
    list.append(marked);
    list.append(solid(QSize(8, 6), Qt::blue));  // scaled down to 4 × 3

    const QByteArray bytes = list.to_bytes();
    EXPECT_EQ(bytes.left(20), header(1, 4, 3, 3));
    // Three pictures of 4 × 3 in a row make one strip of 12 × 3.
    EXPECT_EQ(QImage::fromData(bytes.mid(20), "PNG").size(), QSize(12, 3));

    const ImageList read = ImageList::from_bytes(bytes);
    ASSERT_EQ(read.count(), 3);
    EXPECT_EQ(read.picture_size(), QSize(4, 3));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(read.picture(i), list.picture(i)) << i;
    // The marked pixel is the last one of the middle picture, so an error of one column or row in
    // cutting the strip would show.
    EXPECT_EQ(read.picture(1).pixelColor(3, 2), QColor(10, 20, 30));
    EXPECT_EQ(read.picture(1).pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(read.picture(2).pixelColor(2, 1), QColor(Qt::blue));
}

TEST(ImageList, EmptyListRoundTripsWithItsSize) {
    const ImageList read = ImageList::from_bytes(ImageList(QSize(16, 16)).to_bytes());
    EXPECT_TRUE(read.is_empty());
    EXPECT_EQ(read.picture_size(), QSize(16, 16));
}

TEST(ImageList, BadBytesGiveAnEmptyList) {
    // The strip is 8 × 4 and so fits a header of two 4 × 4 pictures. The case with a count of 3
    // fails because it would need a width of 12. In the overflow case 0x40000000 × 8 is 2^33,
    // which wraps to 0 in 32 bits, so the product needs a wider type or a check beforehand.
    const QByteArray strip = png_of(solid(QSize(8, 4), Qt::green));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"nothing", QByteArray()},
        {"short header", header(1, 4, 4, 2).left(12)},
        {"wrong magic", QByteArray("LIEO") + header(1, 4, 4, 2).mid(4) + strip},
        {"other version", header(2, 4, 4, 2) + strip},
        {"picture missing", header(1, 4, 4, 2)},
        {"strip of another size", header(1, 4, 4, 3) + strip},
        {"not a picture", header(1, 4, 4, 2) + QByteArray(64, 'x')},
        {"width times count overflows", header(1, 0x40000000, 1, 8) + strip},
    };
    for (const auto& c : cases) {
        const ImageList read = ImageList::from_bytes(c.bytes);
        EXPECT_TRUE(read.is_empty()) << c.what;
        // Asking an empty list for a picture gives an empty image, so callers need no check of
        // their own.
        EXPECT_EQ(read.picture(0).width(), 0) << c.what;
    }
    // The undamaged combination is accepted, so the failures above come from the damage and not
    // from the strip.
    EXPECT_EQ(ImageList::from_bytes(header(1, 4, 4, 2) + strip).count(), 2);
}

TEST(ImageList, OnePictureFromBytesIsThatPictureOfTheWholeList) {
    ImageList list(QSize(3, 2));
    for (const QColor colour : {QColor(Qt::red), QColor(1, 2, 3, 128), QColor(Qt::transparent), QColor(Qt::green)}) {
        QImage picture = solid(QSize(3, 2), colour);
        picture.setPixelColor(2, 1, QColor(40, 50, 60));  // the right edge tells neighbours apart
        list.append(picture);
    }
    const QByteArray strip = png_of(solid(QSize(8, 4), Qt::green));
    // Good and bad inputs alternate on purpose: anything kept from one call to the next must not
    // leak into the result for other bytes.
    const QByteArray inputs[] = {
        list.to_bytes(),
        header(1, 4, 4, 3) + strip,  // a strip of another size
        header(1, 4, 4, 2) + QByteArray(64, 'x'),
        header(2, 4, 4, 2) + strip,
        QByteArray(),
        list.to_bytes(),  // the first list again, after the others were read
    };
    for (const QByteArray& bytes : inputs) {
        const ImageList whole = ImageList::from_bytes(bytes);
        // The range goes past both ends of the four valid indexes, 0 to 3.
        for (int index = -1; index <= 4; ++index) {
            const QImage one = ImageList::picture_from_bytes(bytes, index);
            EXPECT_EQ(one, whole.picture(index)) << index;
            EXPECT_EQ(one.format(), whole.picture(index).format()) << index;
        }
    }
    EXPECT_EQ(ImageList::picture_from_bytes(list.to_bytes(), 1).pixelColor(2, 1), QColor(40, 50, 60));
    EXPECT_EQ(ImageList::picture_from_bytes(list.to_bytes(), 3).pixelColor(0, 0), QColor(Qt::green));
}

TEST(ImageList, PicturesBeyondTheEndAreEmptyAndTransparencyCanBeFilled) {
    ImageList list(QSize(2, 2));
    QImage half = solid(QSize(2, 2), Qt::transparent);
    half.setPixelColor(0, 0, Qt::black);
    list.append(half);

    EXPECT_EQ(list.picture(1).width(), 0);
    EXPECT_EQ(list.picture(-1).width(), 0);
    EXPECT_EQ(list.picture_over(5, Qt::white).width(), 0);
    // The picture is laid over the given colour: the opaque black pixel stays and the transparent
    // ones turn white.
    const QImage filled = list.picture_over(0, Qt::white);
    EXPECT_EQ(filled.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(filled.pixelColor(1, 1), QColor(Qt::white));
}
