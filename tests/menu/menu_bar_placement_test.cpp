// Where the menu bar's entries go and which entry lies under a point: pure geometry as tables.
#include <gtest/gtest.h>

#include <vector>

#include "menu/menu_bar_placement.h"

namespace {

struct HitCase {
    int x;
    int id;
};

class MenuBarHitTest : public ::testing::TestWithParam<HitCase> {};

// Entry 1 spans 4..44, entry 2 spans 60..90, both edges outside.
TEST_P(MenuBarHitTest, FindsTheEntryStrictlyInsideItsSpan) {
    EXPECT_EQ(shell::menu_bar_entry_at({4, 60}, {40, 30}, {1, 2}, GetParam().x), GetParam().id);
}

INSTANTIATE_TEST_SUITE_P(Points, MenuBarHitTest,
                         ::testing::Values(HitCase{0, -1}, HitCase{4, -1}, HitCase{5, 1}, HitCase{43, 1},
                                           HitCase{44, -1}, HitCase{50, -1}, HitCase{61, 2}, HitCase{90, -1},
                                           HitCase{500, -1}));

TEST(MenuBarHit, NoEntriesFindNothing) { EXPECT_EQ(shell::menu_bar_entry_at({}, {}, {}, 10), -1); }

// A canvas 28 high with text 16 high: g = 6. Three entries with 16-pixel pictures and names 48, 32 and
// 40 wide span 6..76, 88..142 and 154..216; the mark "»" is 8 wide, so its box is 8 + 2 × 6 = 20 wide
// and ends 26 after the last name drawn before it.
shell::MenuBarSizes three_entries(int room_right) {
    return {.canvas_height = 28,
            .text_height = 16,
            .picture_widths = {16, 16, 16},
            .name_widths = {48, 32, 40},
            .room_right = room_right,
            .overflow_mark_width = 8};
}

struct PlacementCase {
    const char* name;
    int room_right;
    QVector<int32_t> starts;
    bool overflow;
    int overflow_mark_left;
    int overflow_left;
};

class MenuBarPlacementTable : public ::testing::TestWithParam<PlacementCase> {};

// Compared as standard vectors: Qt 6.4's QList comparison hands memcmp the null data of two empty lists.
std::vector<int32_t> values(const QVector<int32_t>& list) { return {list.begin(), list.end()}; }

TEST_P(MenuBarPlacementTable, DrawsTheEntriesThatFitAndTheOverflowWithinTheRoom) {
    const PlacementCase& c = GetParam();
    const shell::MenuBarPlacement p = shell::place_menu_bar(three_entries(c.room_right));
    EXPECT_EQ(p.gap, 6);
    EXPECT_EQ(values(p.starts), values(c.starts));
    const QVector<int32_t> all_widths{70, 54, 62};
    EXPECT_EQ(values(p.widths), values(all_widths.first(c.starts.size())));
    for (qsizetype i = 0; i < p.starts.size(); ++i) EXPECT_EQ(p.name_lefts.at(i), p.starts.at(i) + 16 + 6);
    EXPECT_EQ(p.overflow, c.overflow);
    if (!c.overflow) return;
    EXPECT_EQ(p.overflow_mark_left, c.overflow_mark_left);
    EXPECT_EQ(p.overflow_left, c.overflow_left);
    EXPECT_EQ(p.overflow_width, 20);
    EXPECT_LE(p.overflow_left + p.overflow_width, c.room_right);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, MenuBarPlacementTable,
    ::testing::Values(PlacementCase{"all_fit", 1000, {6, 88, 154}, false, 0, 0},
                      // The last entry ends exactly at the room's end: no overflow is needed.
                      PlacementCase{"exactly_fitting", 216, {6, 88, 154}, false, 0, 0},
                      // The last entry misses by one pixel: the mark takes its place, 2g after the second name.
                      PlacementCase{"last_does_not_fit", 215, {6, 88}, true, 154, 148},
                      // Two entries fit, but the mark after the second would end at 168: the second goes too.
                      PlacementCase{"mark_pushes_an_entry_out", 160, {6}, true, 88, 82},
                      // The mark after the first entry ends exactly at the room's end.
                      PlacementCase{"mark_exactly_fitting", 102, {6}, true, 88, 82},
                      // Room for the first entry alone, not for it and the mark.
                      PlacementCase{"first_entry_only_without_the_mark", 100, {}, true, 6, 0},
                      PlacementCase{"none_fits_but_the_overflow", 50, {}, true, 6, 0},
                      PlacementCase{"not_even_the_overflow", 19, {}, false, 0, 0}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST(MenuBarPlacement, PutsEachNameAGapAfterItsPictureAndTheNextPictureTwoGapsOn) {
    const shell::MenuBarPlacement p = shell::place_menu_bar(three_entries(1000));
    EXPECT_EQ(p.name_lefts, (QVector<int32_t>{28, 110, 176}));
    // The second picture starts 2g after the end of the first name.
    EXPECT_EQ(p.starts[1], p.name_lefts[0] + 48 + 2 * 6);
}

TEST(MenuBarPlacement, ALowCanvasGivesANegativeGap) {
    // (9 - 16) / 2 truncates toward zero: -3.
    const shell::MenuBarPlacement p = shell::place_menu_bar({.canvas_height = 9,
                                                             .text_height = 16,
                                                             .picture_widths = {0},
                                                             .name_widths = {20},
                                                             .room_right = 100,
                                                             .overflow_mark_width = 8});
    EXPECT_EQ(p.gap, -3);
    EXPECT_EQ(p.starts, QVector<int32_t>{-3});
    EXPECT_EQ(p.name_lefts, QVector<int32_t>{-6});
    EXPECT_EQ(p.widths, QVector<int32_t>{17});
    EXPECT_FALSE(p.overflow);
}

TEST(MenuBarPlacement, NoEntriesDrawNothing) {
    const shell::MenuBarPlacement p = shell::place_menu_bar({.canvas_height = 28,
                                                             .text_height = 16,
                                                             .picture_widths = {},
                                                             .name_widths = {},
                                                             .room_right = 0,
                                                             .overflow_mark_width = 8});
    EXPECT_TRUE(p.starts.isEmpty());
    EXPECT_FALSE(p.overflow);
}

struct RoomCase {
    const char* name;
    QList<QRect> buttons;
    int room_right;
};

class MenuBarRoomTable : public ::testing::TestWithParam<RoomCase> {};

// A canvas 900 × 28.
TEST_P(MenuBarRoomTable, EndsAClearanceBeforeTheLeftmostButtonInTheStrip) {
    EXPECT_EQ(shell::menu_bar_room_right(QSize(900, 28), GetParam().buttons), GetParam().room_right);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MenuBarRoomTable,
    ::testing::Values(RoomCase{"no_buttons", {}, 900},
                      RoomCase{"row_in_the_strip", {QRect(432, 4, 74, 20), QRect(511, 4, 74, 20)}, 424},
                      RoomCase{
                          "leftmost_counts_whatever_the_order", {QRect(511, 4, 74, 20), QRect(432, 4, 74, 20)}, 424},
                      RoomCase{"below_the_strip", {QRect(432, 28, 74, 20)}, 900},
                      RoomCase{"above_the_strip", {QRect(432, -20, 74, 20)}, 900},
                      RoomCase{"reaching_into_the_strip_from_above", {QRect(432, -19, 74, 20)}, 424},
                      RoomCase{"beyond_the_canvas", {QRect(950, 4, 74, 20)}, 900},
                      RoomCase{"empty_button", {QRect(432, 4, 0, 20)}, 900}),
    [](const ::testing::TestParamInfo<RoomCase>& info) { return std::string(info.param.name); });

}  // namespace
