/*
 * Checks the conversion between QString and GBK bytes in both directions, and the byte count that
 * goes with it: one byte for ASCII, two for a Chinese character, and a replacement character where
 * a value has no mapping.
 */
#include <gtest/gtest.h>

#include "platform/text/gbk.h"

using platform::from_gbk;
using platform::gbk_length;
using platform::to_gbk;

TEST(Gbk, RoundTripsChineseAndAscii) {
    const QString text = QStringLiteral("管理员 admin｜001_001_00018");
    const QByteArray bytes = to_gbk(text);
    EXPECT_EQ(bytes.left(6), QByteArray("\xB9\xDC\xC0\xED\xD4\xB1"));
    EXPECT_EQ(from_gbk(bytes), text);
}

TEST(Gbk, ByteLengthsCountTwoPerChineseCharacter) {
    EXPECT_EQ(gbk_length(QStringLiteral("")), 0);
    EXPECT_EQ(gbk_length(QStringLiteral("j")), 1);
    EXPECT_EQ(gbk_length(QStringLiteral("张三丰")), 6);
    // Four Chinese characters take 8 bytes; the two digits and two spaces take 4.
    EXPECT_EQ(gbk_length(QStringLiteral("共 12 人在线")), 12);
}

TEST(Gbk, UnencodableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(to_gbk(QStringLiteral("a😀b")), QByteArray("a?b"));
    EXPECT_EQ(to_gbk(QStringLiteral("5€")), QByteArray("5?"));
}

TEST(Gbk, InvalidBytesDecodeToReplacementCharacter) {
    // A lead byte without a trail byte at the end, and a lone 0xFF in the middle.
    EXPECT_EQ(from_gbk(QByteArray("a\xFF"
                                  "b\xB9")),
              QStringLiteral("a\uFFFDb\uFFFD"));
    // A null pointer decodes to an empty string.
    EXPECT_EQ(from_gbk(static_cast<const char*>(nullptr)), QString());
}
