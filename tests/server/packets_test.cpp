// Packets of the server channel, byte by byte.
#include <gtest/gtest.h>

#include "server/packets.h"

namespace {

// Layout of the 29 bytes: a 9-byte tag, the code, the number of texts, then each text behind its
// length. Integers take four bytes, low byte first, so 59 02 is 0x0259 = 601, and 9 + 4 + 4 + (4 +
// 3) + (4 + 1) = 29.
TEST(ServerPackets, LoginAnnouncementLayout) {
    const QByteArray packet = shell::login_announcement(QStringLiteral("abc"), QStringLiteral("x"));
    ASSERT_EQ(packet.size(), 29);
    // The size is given because the bytes contain zeros. The literal is split before "abc", whose
    // letters would otherwise be read as part of the hex escape.
    EXPECT_EQ(packet, QByteArray("qe_oa_may\x59\x02\x00\x00"
                                 "\x02\x00\x00\x00"
                                 "\x03\x00\x00\x00"
                                 "abc"
                                 "\x01\x00\x00\x00"
                                 "x",
                                 29));
    // Byte lengths are GBK lengths: two bytes per Chinese character.
    EXPECT_EQ(shell::login_announcement(QStringLiteral("张三"), QString()).mid(17, 4),
              QByteArray("\x04\x00\x00\x00", 4));
}

TEST(ServerPackets, CodeOnlyBehindTheExactTag) {
    QByteArray packet = shell::packet_head(602);
    EXPECT_EQ(shell::packet_code(packet), 602);
    // Index 8 is the last byte of the tag.
    packet[8] = 'z';
    EXPECT_FALSE(shell::packet_code(packet).has_value());
    EXPECT_FALSE(shell::packet_code(QByteArray("qe_oa_may\x5a\x02", 11)).has_value());
}

TEST(ServerPackets, ShortPacketsAreNeverReadPastTheirEnd) {
    // The head fills bytes 0 to 12, two integers start at 13 and 17, and the text starts at 21.
    const QByteArray full =
        shell::packet_head(603) + QByteArray("\x00\x00\x00\x00\x01\x00\x00\x00", 8) + QByteArray("10.0.0.7\0zz", 11);
    for (int size = 0; size <= 21; ++size) {
        // A copy of exactly `size` bytes, so reading past its end would show under the sanitizers.
        const QByteArray packet(full.constData(), size);
        const std::optional<int32_t> code = shell::packet_code(packet);
        EXPECT_EQ(code.has_value(), size >= 13) << size;
        EXPECT_EQ(shell::packet_integer(packet, 17).has_value(), size >= 21) << size;
        EXPECT_EQ(shell::packet_text(packet, 21), QString()) << size;
    }
    EXPECT_EQ(shell::packet_text(full, 21), QStringLiteral("10.0.0.7"));
    // Four bytes of text remain and no terminator, so the text ends with the packet.
    EXPECT_EQ(shell::packet_text(full.left(25), 21), QStringLiteral("10.0"));
}

}  // namespace
