/*
 * Checks the framing that puts packets on a byte stream, a four-byte big-endian length followed by
 * the packet, in both directions. Streams built by the framing function are cut at chosen places
 * and fed to a reader, which must return the same packets wherever the cuts fall. A length above
 * the limit ends the reading, and packets completed before it are kept.
 */
#include "platform/net/frame_reader.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::FrameReader;

// Feeds the stream in the given pieces and collects every packet; `oversized` tells whether the reader
// gave up.
std::vector<QByteArray> packets_from(const std::vector<QByteArray>& pieces, bool& oversized) {
    FrameReader reader;
    std::vector<QByteArray> packets;
    oversized = false;
    for (const QByteArray& piece : pieces) {
        reader.append(piece);
        QByteArray packet;
        // One piece can complete several packets or none, so the reader is emptied before the next
        // piece is added.
        for (;;) {
            const FrameReader::Result result = reader.take(packet);
            if (result == FrameReader::Result::incomplete) break;
            if (result == FrameReader::Result::oversized) {
                oversized = true;
                return packets;
            }
            packets.push_back(packet);
        }
    }
    return packets;
}

TEST(FrameReader, FrameHasBigEndianLengthThenPacket) {
    // The size is given because the text starts with NUL bytes, which would end it at once. The
    // literal is split after \x03 because a, b and c are hex digits and would be read as part of
    // the escape.
    EXPECT_EQ(platform::frame_packet("abc"), QByteArray("\x00\x00\x00\x03"
                                                        "abc",
                                                        7));
    EXPECT_EQ(platform::frame_packet(QByteArray()), QByteArray(4, '\0'));
    // A length of 66051 has four different bytes, 00 01 02 03, so a swapped byte order cannot
    // pass.
    EXPECT_EQ(platform::frame_packet(QByteArray(0x10203, 'x')).left(4), QByteArray("\x00\x01\x02\x03", 4));
}

TEST(FrameReader, SplitAndMergedFramesGiveOnePacketEach) {
    // The frames take 9, 4 and 7 bytes: a cut at 2 falls inside the first length, one at 6 two
    // bytes into "first", and one at 9 exactly between two frames.
    const QByteArray stream = platform::frame_packet("first") + platform::frame_packet(QByteArray()) +
                              platform::frame_packet(QByteArray("\x00\x01\x02", 3));
    const std::vector<QByteArray> expected{"first", QByteArray(), QByteArray("\x00\x01\x02", 3)};
    struct Case {
        const char* name;
        std::vector<QByteArray> pieces;
    };
    std::vector<Case> cases{
        {"all at once", {stream}},
        {"inside the first length", {stream.left(2), stream.mid(2)}},
        {"inside the first packet, the rest merged", {stream.left(6), stream.mid(6)}},
        {"first frame exact, then the rest", {stream.left(9), stream.mid(9)}},
    };
    std::vector<QByteArray> bytes;
    for (char byte : stream) bytes.push_back(QByteArray(1, byte));
    cases.push_back({"one byte at a time", bytes});
    for (const Case& c : cases) {
        // Starts as true so that the check below proves the helper has set it.
        bool oversized = true;
        EXPECT_EQ(packets_from(c.pieces, oversized), expected) << c.name;
        EXPECT_FALSE(oversized) << c.name;
    }
}

TEST(FrameReader, LengthOverTheLimitIsOversizedBeforeItsBytesArrive) {
    bool oversized = false;
    // The limit is inclusive: a packet of exactly this size passes, one byte more does not.
    const QByteArray largest(platform::max_frame_size, 'a');
    EXPECT_EQ(packets_from({platform::frame_packet(largest)}, oversized), std::vector<QByteArray>{largest});
    EXPECT_FALSE(oversized);

    // Keeps just the length and drops the packet, so the verdict cannot depend on the body
    // arriving.
    const QByteArray too_long_head = platform::frame_packet(QByteArray(platform::max_frame_size + 1, 'a')).left(4);
    EXPECT_TRUE(packets_from({platform::frame_packet("ok"), too_long_head}, oversized) ==
                std::vector<QByteArray>{"ok"});
    EXPECT_TRUE(oversized);
    // The largest length that four bytes hold. Read as a signed number it would be -1 and slip
    // under an upper limit.
    EXPECT_TRUE(packets_from({QByteArray("\xff\xff\xff\xff", 4)}, oversized).empty());
    EXPECT_TRUE(oversized);
}

}  // namespace
