/*
 * Checks packet parsing and building directly, without a server or a database. Announcements built
 * by the test client's helper go through the server's parser, and the server's own packets are
 * read back at fixed offsets, so a layout change on one side alone fails here.
 */
#include "packets.h"
#include "channel_client.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageServerPackets, ReadsTheLoginAnnouncementAsTheShellBuildsIt) {
    const QByteArray packet = login_announcement("123", "t");
    // 17 bytes come before the first length, then 4 + 3 for the employee and 4 + 1 for the token:
    // 29.
    EXPECT_EQ(packet.size(), 29);
    const std::optional<msgserver::LoginAnnouncement> announcement = msgserver::parse_login_announcement(packet);
    ASSERT_TRUE(announcement.has_value());
    EXPECT_EQ(announcement->employee, "123");
    EXPECT_EQ(announcement->token, "t");

    // Bytes after the token are ignored, an empty token still parses, and the two non-ASCII bytes
    // come back unconverted.
    const std::optional<msgserver::LoginAnnouncement> with_tail =
        msgserver::parse_login_announcement(login_announcement("\xb9\xa4", "") + "tail");
    ASSERT_TRUE(with_tail.has_value());
    EXPECT_EQ(with_tail->employee, "\xb9\xa4");
    EXPECT_TRUE(with_tail->token.isEmpty());
}

TEST(MessageServerPackets, RefusesEveryTruncationOfAnAnnouncement) {
    const QByteArray packet = login_announcement("1001", "token");
    // Stops one byte short of the full packet, which would parse.
    for (qsizetype size = 0; size < packet.size(); ++size)
        EXPECT_FALSE(msgserver::parse_login_announcement(packet.left(size)).has_value()) << size;
    QByteArray huge_length = packet;
    // The length occupies bytes 17 to 20, lowest byte first, so 4 becomes 0x7f000004, far more
    // than the packet holds.
    huge_length[20] = '\x7f';  // len1 near 2^31
    EXPECT_FALSE(msgserver::parse_login_announcement(huge_length).has_value());
}

TEST(MessageServerPackets, AnswersHaveTheLayoutTheShellReads) {
    const QByteArray accepted = msgserver::login_answer_packet(true);
    EXPECT_EQ(accepted.left(9), "qe_oa_may");
    EXPECT_EQ(int_at(accepted, 9), 602);
    EXPECT_EQ(int_at(accepted, 17), 1);
    EXPECT_EQ(int_at(msgserver::login_answer_packet(false), 17), 0);

    const QByteArray elsewhere = msgserver::logged_in_elsewhere_packet("10.1.2.3");
    EXPECT_EQ(int_at(elsewhere, 9), 603);
    EXPECT_EQ(int_at(elsewhere, 17), 0);
    // Eight characters and the closing NUL make 9 bytes.
    EXPECT_EQ(elsewhere.mid(21), QByteArray("10.1.2.3\0", 9));
    // The lock packet is a bare head with nothing after it.
    EXPECT_EQ(msgserver::account_locked_packet(), packet_head(604));
}

}  // namespace
