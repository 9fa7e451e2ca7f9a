// The panel area's placement rules as tables: the splitter 400 high at 214, 120 in a 928-wide window,
// the design's grid (187 × 187), date title (22 high) and scroll bar (13 wide).
#include <gtest/gtest.h>

#include "layout/panel_area_geometry.h"

namespace {

using shell::PanelAreaInput;
using shell::PanelAreaPlacement;

// Feeds fixed sizes to the placement functions and compares the rectangles they return with
// literal numbers, so no window is needed. The table cases go through input(), which varies the
// panel count and the splitter height, and one shared test body checks every field of the result.
// The later tests cover the viewport, the inside of a panel, the date panel's contents and two
// rows of buttons. Expected values follow from the sizes in input(), so changing one of those
// shifts many rows of the table.
PanelAreaInput input(int panels, int splitter_height = 400) {
    return {.visible_panels = panels,
            .splitter = QRect(214, 120, 8, splitter_height),
            .window_width = 928,
            .grid = QSize(187, 187),
            .date_title_height = 22,
            .scroll_bar_width = 13};
}

// One row of the table. The frames are listed in panel order, and from two panels up the last one
// is the right column's frame, in window coordinates, while the others are relative to the
// viewport. That is why they start at 0, 0 and the right column at 724, 120.
struct AreaCase {
    const char* name;
    int panels;
    int splitter_height;
    std::vector<QRect> frames;
    QRect date_panel;
    int content_height;
    bool scroll_enabled;
    int scroll_maximum;
};

class PanelAreaTable : public ::testing::TestWithParam<AreaCase> {};

TEST_P(PanelAreaTable, PlacesFramesDatePanelAndContent) {
    const AreaCase& c = GetParam();
    const PanelAreaPlacement p = shell::place_panel_area(input(c.panels, c.splitter_height));
    EXPECT_EQ(p.frames, c.frames);
    EXPECT_EQ(p.date_panel, c.date_panel);
    EXPECT_EQ(p.content_height, c.content_height);
    EXPECT_EQ(p.scroll_enabled, c.scroll_enabled);
    EXPECT_EQ(p.scroll_maximum, c.scroll_maximum);
    // The bar is shown as soon as there is a panel, even when everything fits and scrolling is
    // disabled, so visibility and scroll_enabled are checked separately.
    EXPECT_EQ(p.scroll_bar_visible, c.panels > 0);
    EXPECT_EQ(p.last_in_right_column, c.panels >= 2);
}

// The date panel is 197 wide at 724; below two panels it is at least 187 + 22 + 50 = 259 high and the
// right column above it is 400 − 259 − 5 = 136 high.
const QRect date_low(724, 261, 197, 259);
const QRect right_column(724, 120, 197, 136);

// With more than one column the 483-wide content is halved: 483 / 2 = 241.5 gives a first column
// 241 wide, the second starts at 246.5 and is 236.5 wide, and each value is truncated on its own.
// An odd panel left over in the last row takes the full 483. The scroll maximum is the content
// height minus the splitter height, as in 388 − 300 = 88.
INSTANTIATE_TEST_SUITE_P(
    Panels, PanelAreaTable,
    ::testing::Values(
        AreaCase{"none", 0, 400, {}, date_low, 0, false, 0},
        AreaCase{"one_fills_the_area", 1, 400, {QRect(0, 0, 483, 400)}, QRect(724, 120, 197, 400), 400, false, 0},
        AreaCase{"two_second_above_the_date_panel", 2, 400, {QRect(0, 0, 483, 400), right_column}, date_low, 400,
                 false, 0},
        AreaCase{"three_stacked", 3, 400, {QRect(0, 0, 483, 195), QRect(0, 200, 483, 200), right_column}, date_low,
                 400, false, 0},
        // 411 / 2 − 5 = 200.5: the second panel starts at 205.5 and is 205.5 high, both truncated.
        AreaCase{"three_in_floating_point", 3, 411,
                 {QRect(0, 0, 483, 200), QRect(0, 205, 483, 205), QRect(724, 120, 197, 147)}, QRect(724, 272, 197, 259),
                 411, false, 0},
        AreaCase{"four_last_row_full_width", 4, 400,
                 {QRect(0, 0, 241, 200), QRect(246, 0, 236, 200), QRect(0, 205, 483, 195), right_column}, date_low, 400,
                 false, 0},
        AreaCase{"five_as_in_the_example", 5, 400,
                 {QRect(0, 0, 241, 200), QRect(246, 0, 236, 200), QRect(0, 205, 241, 195), QRect(246, 205, 236, 195),
                  right_column},
                 date_low, 400, false, 0},
        // Rows of 400 / 3 = 133.3; the last row's 123.3 is raised to 126, so the content (402.7) overflows.
        AreaCase{"six_last_row_raised_to_the_minimum", 6, 400,
                 {QRect(0, 0, 241, 133), QRect(246, 0, 236, 133), QRect(0, 138, 241, 133), QRect(246, 138, 236, 133),
                  QRect(0, 276, 483, 126), right_column},
                 date_low, 402, true, 2},
        // Rows of 300 / 3 = 100 are raised to 126: content 126 + 126 + 126 + 10 = 388 in a 300-high viewport.
        AreaCase{"seven_rows_raised_to_the_minimum", 7, 300,
                 {QRect(0, 0, 241, 126), QRect(246, 0, 236, 126), QRect(0, 131, 241, 126), QRect(246, 131, 236, 126),
                  QRect(0, 262, 241, 126), QRect(246, 262, 236, 126), QRect(724, 120, 197, 36)},
                 QRect(724, 161, 197, 259), 388, true, 88}),
    [](const ::testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

TEST(PanelAreaGeometry, ViewportLiesBetweenSplitterAndDatePanelWithTheScrollBarAtItsRightEdge) {
    const PanelAreaPlacement p = shell::place_panel_area(input(2));
    // The left edge is 214 + 8 = 222, and the width is 928 − 197 − 13 − 222 = 496.
    EXPECT_EQ(p.viewport, QRect(222, 120, 496, 400));
    // The bar is placed relative to the viewport: 496 − 13 = 483, which is also the width left for
    // the content.
    EXPECT_EQ(p.scroll_bar, QRect(483, 0, 13, 400));
    EXPECT_EQ(p.content_width, 483);
}

TEST(PanelAreaGeometry, HiddenMenuColumnStartsThePanelAreaAfterTheSplitterAtTheLeftEdge) {
    PanelAreaInput in = input(1);
    // moveLeft keeps the splitter's width of 8, so the area starts at 8 + 8 = 16 and gains the
    // width the menu column gave up.
    in.splitter.moveLeft(8);
    const PanelAreaPlacement p = shell::place_panel_area(in);
    EXPECT_EQ(p.viewport.left(), 16);
    EXPECT_EQ(p.viewport.width(), 928 - 197 - 13 - 16);
    EXPECT_EQ(p.frames.at(0).width(), p.viewport.width() - 13);
}

TEST(PanelInterior, TitleLabelsAlongTheTopAndTheListFiveAboveTheBottom) {
    // The shortcuts panel of the design: 392 × 152, labels 17 × 22, list at 35.
    const shell::PanelInteriorPlacement first = shell::place_panel_interior(QSize(392, 152), QSize(17, 22), 35);
    EXPECT_EQ(first.left_label, QPoint(0, 0));
    // The middle label fills what the two side labels leave, 392 − 2 × 17 = 358. Its height comes
    // back as 0.
    EXPECT_EQ(first.middle_label, QRect(17, 0, 358, 0));
    EXPECT_EQ(first.right_label, QPoint(375, 0));
    // The first arrangement subtracts the list's old top (35); from then on its new one (27).
    EXPECT_EQ(first.list, QRect(5, 27, 382, 112));
    // The third argument is the list's top before the call and affects the height alone: 152 − 35
    // − 5 = 112 at first, 152 − 27 − 5 = 120 once the list sits at 27.
    EXPECT_EQ(shell::place_panel_interior(QSize(392, 152), QSize(17, 22), 27).list, QRect(5, 27, 382, 120));
}

TEST(PanelInterior, DatePanelGridAndScheduleUnderTheTitle) {
    const shell::DatePanelPlacement p =
        shell::place_date_panel_contents(5, QRect(17, 0, 163, 22), QSize(187, 187), 259);
    EXPECT_EQ(p.grid, QPoint(5, 27));
    // The grid ends at 27 + 187 = 214 and a gap of 5 follows. The height of 35 then ends the
    // schedule at 254, five above the panel's bottom.
    EXPECT_EQ(p.schedule_top, 219);
    EXPECT_EQ(p.schedule_height, 259 - 187 - 37);
}

TEST(PanelInterior, ViewButtonsAtTheRightEndOfTheShortcutTitle) {
    // The title ends at 17 + 358 = 375, so the small-icons button starts at 375 − 16 = 359 and the
    // other one 16 + 2 further left.
    const shell::ViewButtonPlacement p = shell::place_view_buttons(QRect(17, 0, 358, 22), 16, 16);
    EXPECT_EQ(p.small_icons, QPoint(359, 3));
    EXPECT_EQ(p.large_icons, QPoint(341, 3));
}

TEST(CommandButtons, RightToLeftWithFivePixelGapsEndingAtTheDatePanelsRightEdge) {
    // Worked from the right: 921 − 60 = 861, then 861 − 5 − 74 = 782 and so on. The results keep
    // the order of the widths passed in.
    EXPECT_EQ(shell::place_command_buttons({74, 74, 74, 74, 74, 60}, 921),
              (std::vector<int>{466, 545, 624, 703, 782, 861}));
}

}  // namespace
