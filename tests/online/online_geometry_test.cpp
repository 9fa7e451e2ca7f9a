// The online list's geometry and the ranking's durations, as pure functions.
#include <gtest/gtest.h>

#include "desktop/online_geometry.h"

namespace {

using shell::OnlineLink;

TEST(OnlineGeometry, TheUnitHoldsHalfAChineseCharacterOrAJWhicheverIsWider) {
    const struct {
        int j_width;
        int chinese_width;
        int unit;
    } cases[] = {{3, 12, 6}, {3, 13, 7}, {7, 12, 7}, {4, 8, 4}, {0, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(shell::online_unit(c.j_width, c.chinese_width), c.unit) << c.chinese_width;
}

TEST(OnlineGeometry, RowColoursAreLightenedOnlyWhereTheLinkTextWouldNotRead) {
    const QColor link(0, 0, 128);
    const struct {
        QColor fill;
        QColor row;
    } cases[] = {
        {QColor(128, 128, 255), QColor(163, 163, 255)},  // the refresh's odd rows: a lighter blue
        {QColor(0, 0, 0), QColor(175, 175, 175)},
        {QColor(236, 236, 236), QColor(236, 236, 236)},
        {QColor(Qt::white), QColor(Qt::white)},
        {QColor(199, 234, 251), QColor(199, 234, 251)},  // light skin backgrounds stay
        {QColor(214, 240, 214), QColor(214, 240, 214)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::readable_row_colour(c.fill, link), c.row) << c.fill.name().toStdString();
}

TEST(OnlineGeometry, ListSizeBarsAndCorner) {
    const QSize glyph(7, 14);
    // Three rows, longest name 6 bytes, in a small area: both bars, the corner between them.
    shell::OnlineListShape shape = shell::online_list_shape(6, 3, glyph, QSize(100, 50), 16, 16);
    EXPECT_EQ(shape.list, QSize(28 * 7, 71));
    EXPECT_TRUE(shape.horizontal_bar);
    EXPECT_TRUE(shape.vertical_bar);
    EXPECT_EQ(shape.horizontal_bar_rect, QRect(0, 34, 84, 16));
    EXPECT_EQ(shape.vertical_bar_rect, QRect(84, 0, 16, 34));
    EXPECT_TRUE(shape.corner_visible);
    EXPECT_EQ(shape.corner_rect, QRect(84, 34, 16, 16));

    // A large area: the list takes the area's size and no bar shows.
    shape = shell::online_list_shape(6, 3, glyph, QSize(300, 400), 16, 16);
    EXPECT_EQ(shape.list, QSize(300, 400));
    EXPECT_FALSE(shape.horizontal_bar || shape.vertical_bar || shape.corner_visible);
    EXPECT_EQ(shape.vertical_bar_rect.height(), 400);

    // The empty list.
    shape = shell::online_list_shape(0, 0, glyph, QSize(176, 344), 16, 16);
    EXPECT_EQ(shape.list, QSize(176, 344));
}

TEST(OnlineGeometry, LinksUnderThePointerAndTheClickBoundary) {
    // The unit of a font whose Chinese characters are 13 pixels wide; "j" is narrower.
    const QSize glyph(shell::online_unit(3, 13), 14);
    const int text_top = (24 - 14) / 2;  // 5
    const int y = text_top + 23 + 3;     // inside the text of row 2
    EXPECT_EQ(shell::online_link_at(13 * 7, y, 6, 2, glyph), OnlineLink::short_message);
    EXPECT_EQ(shell::online_link_at(23 * 7, y, 6, 2, glyph), OnlineLink::mail);
    EXPECT_EQ(shell::online_link_at(12 * 7, y, 6, 2, glyph), OnlineLink::none);       // boundary itself
    EXPECT_EQ(shell::online_link_at(13 * 7, y, 6, 1, glyph), OnlineLink::none);       // no second row
    EXPECT_EQ(shell::online_link_at(13 * 7, 23 + 1, 6, 2, glyph), OnlineLink::none);  // above the text
    EXPECT_EQ(shell::online_link_at(13 * 7, y, 0, 2, glyph), OnlineLink::none);       // empty list
    EXPECT_EQ(shell::clicked_link(18 * 7, 6, 7), OnlineLink::short_message);
    EXPECT_EQ(shell::clicked_link(18 * 7 + 1, 6, 7), OnlineLink::mail);
    EXPECT_EQ(shell::online_name_x(6, 4, 7), 21);
}

TEST(OnlineGeometry, ScrollOffsetsAndDurations) {
    EXPECT_EQ(shell::online_scroll_offset(300, 100, 16, 50, 100), -108);
    EXPECT_EQ(shell::online_scroll_offset(300, 100, 0, 0, 100), 0);
    EXPECT_EQ(shell::online_scroll_offset(300, 100, 0, 50, 0), 0);
    const struct {
        int64_t milliseconds;
        const char* text;
    } cases[] = {{59400, "59秒"}, {59999, "1分钟"},   {5400000, "1.5小时"}, {90000000, "1.04天"},
                 {0, "0秒"},      {3600000, "1小时"}, {150000, "2.5分钟"}};
    for (const auto& c : cases) EXPECT_EQ(shell::online_duration_text(c.milliseconds), QString::fromUtf8(c.text));
}

}  // namespace
