// The panel area's placement rules as tables: the splitter 400 high at 214, 120 in a 928-wide window,
// the design's grid (187 × 187), date title (22 high), month caption (22 high), a schedule list of at
// least 35 and a scroll bar 13 wide.
#include <gtest/gtest.h>

#include "desktop/panel_area_geometry.h"

namespace {

using shell::PanelAreaInput;
using shell::PanelAreaPlacement;

PanelAreaInput input(int panels, int splitter_height = 400) {
    return {.visible_panels = panels,
            .splitter = QRect(214, 120, 8, splitter_height),
            .window_width = 928,
            .grid = QSize(187, 187),
            .date_title_height = 22,
            .month_caption_height = 22,
            .schedule_minimum_height = 35,
            .scroll_bar_width = 13};
}

TEST(RightColumn, TakesItsShareOfTheWidthRightOfTheSplitterButNeverLessThanTheCalendar) {
    const struct {
        int window_width;
        int panel_area_left;
        int width;
    } cases[] = {
        {928, 222, 311},   // (928 - 13 - 222) x 0.45 = 311.85
        {800, 222, 254},   // 565 x 0.45
        {1280, 222, 470},  // 1045 x 0.45
        {1920, 222, 758},  // 1685 x 0.45
        {1280, 16, 562},   // the menu column hidden: 1251 x 0.45
        {800, 408, 197},   // the splitter at half the window: 170.55 is less than the grid's 187 + 10
        {600, 222, 197},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::right_column_width(c.window_width, c.panel_area_left, 187), c.width)
            << c.window_width << " / " << c.panel_area_left;
    // Title 22, gap 5, caption 22, gap 2, grid 187, gap 5, list 35, gap 5.
    EXPECT_EQ(shell::date_panel_minimum_height(22, 22, 187, 35), 283);
}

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
    EXPECT_EQ(p.scroll_bar_visible, c.panels > 0);
    EXPECT_EQ(p.last_in_right_column, c.panels >= 2);
}

// The right column is 311 wide at 610; below two panels the date panel is at least 283 high and the
// place above it is 400 - 283 - 5 = 112 high. The content canvas is 369 wide, half of it 184.5.
const QRect date_low(610, 237, 311, 283);
const QRect right_column(610, 120, 311, 112);

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelAreaTable,
    ::testing::Values(
        AreaCase{"none", 0, 400, {}, date_low, 0, false, 0},
        AreaCase{"one_fills_the_area", 1, 400, {QRect(0, 0, 369, 400)}, QRect(610, 120, 311, 400), 400, false, 0},
        AreaCase{
            "two_second_above_the_date_panel", 2, 400, {QRect(0, 0, 369, 400), right_column}, date_low, 400, false, 0},
        AreaCase{"three_stacked",
                 3,
                 400,
                 {QRect(0, 0, 369, 195), QRect(0, 200, 369, 200), right_column},
                 date_low,
                 400,
                 false,
                 0},
        // 411 / 2 − 5 = 200.5: the second panel starts at 205.5 and is 205.5 high, both truncated.
        AreaCase{"three_in_floating_point",
                 3,
                 411,
                 {QRect(0, 0, 369, 200), QRect(0, 205, 369, 205), QRect(610, 120, 311, 123)},
                 QRect(610, 248, 311, 283),
                 411,
                 false,
                 0},
        AreaCase{"four_last_row_full_width",
                 4,
                 400,
                 {QRect(0, 0, 184, 200), QRect(189, 0, 179, 200), QRect(0, 205, 369, 195), right_column},
                 date_low,
                 400,
                 false,
                 0},
        AreaCase{"five_as_in_the_example",
                 5,
                 400,
                 {QRect(0, 0, 184, 200), QRect(189, 0, 179, 200), QRect(0, 205, 184, 195), QRect(189, 205, 179, 195),
                  right_column},
                 date_low,
                 400,
                 false,
                 0},
        // Rows of 400 / 3 = 133.3; the last row's 123.3 is raised to 126, so the content (402.7) overflows.
        AreaCase{"six_last_row_raised_to_the_minimum",
                 6,
                 400,
                 {QRect(0, 0, 184, 133), QRect(189, 0, 179, 133), QRect(0, 138, 184, 133), QRect(189, 138, 179, 133),
                  QRect(0, 276, 369, 126), right_column},
                 date_low,
                 402,
                 true,
                 2},
        // Rows of 300 / 3 = 100 are raised to 126: content 126 + 126 + 126 + 10 = 388 in a 300-high viewport.
        AreaCase{"seven_rows_raised_to_the_minimum",
                 7,
                 300,
                 {QRect(0, 0, 184, 126), QRect(189, 0, 179, 126), QRect(0, 131, 184, 126), QRect(189, 131, 179, 126),
                  QRect(0, 262, 184, 126), QRect(189, 262, 179, 126), QRect(610, 120, 311, 12)},
                 QRect(610, 137, 311, 283),
                 388,
                 true,
                 88}),
    [](const ::testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

TEST(PanelAreaGeometry, ViewportLiesBetweenSplitterAndDatePanelWithTheScrollBarAtItsRightEdge) {
    const PanelAreaPlacement p = shell::place_panel_area(input(2));
    EXPECT_EQ(p.viewport, QRect(222, 120, 382, 400));
    EXPECT_EQ(p.scroll_bar, QRect(369, 0, 13, 400));
    EXPECT_EQ(p.content_width, 369);
}

TEST(PanelAreaGeometry, HiddenMenuColumnStartsThePanelAreaAfterTheSplitterAtTheLeftEdge) {
    PanelAreaInput in = input(1);
    in.splitter.moveLeft(8);
    const PanelAreaPlacement p = shell::place_panel_area(in);
    // The right column widens too: (928 - 13 - 16) x 0.45 = 404.55.
    EXPECT_EQ(p.date_panel.width(), 404);
    EXPECT_EQ(p.viewport.left(), 16);
    EXPECT_EQ(p.viewport.width(), 928 - 404 - 13 - 16);
    EXPECT_EQ(p.frames.at(0).width(), p.viewport.width() - 13);
}

TEST(PanelInterior, TitleLabelsAlongTheTopAndTheListFiveAboveTheBottom) {
    // The shortcuts panel of the design: 392 × 152, labels 17 × 22, list at 35.
    const shell::PanelInteriorPlacement first = shell::place_panel_interior(QSize(392, 152), QSize(17, 22), 35);
    EXPECT_EQ(first.left_label, QPoint(0, 0));
    EXPECT_EQ(first.middle_label, QRect(17, 0, 358, 0));
    EXPECT_EQ(first.right_label, QPoint(375, 0));
    // The first arrangement subtracts the list's old top (35); from then on its new one (27).
    EXPECT_EQ(first.list, QRect(5, 27, 382, 112));
    EXPECT_EQ(shell::place_panel_interior(QSize(392, 152), QSize(17, 22), 27).list, QRect(5, 27, 382, 120));
}

TEST(PanelInterior, DatePanelCaptionGridAndScheduleUnderTheTitle) {
    // The lowest date panel of the table above, 311 x 283, its list 5 from each side.
    const shell::DatePanelPlacement p =
        shell::place_date_panel_contents(5, QRect(17, 0, 277, 22), QSize(311, 283), 187, 22, 35);
    EXPECT_EQ(p.previous_month, QRect(5, 27, 22, 22));
    EXPECT_EQ(p.month_caption, QRect(27, 27, 257, 22));
    EXPECT_EQ(p.next_month, QRect(284, 27, 22, 22));
    EXPECT_EQ(p.grid, QRect(5, 51, 301, 187));
    EXPECT_EQ(p.schedule_top, 243);
    EXPECT_EQ(p.schedule_height, 35);
}

TEST(PanelInterior, TheGridGrowsWithAWidePanelAsFarAsTheScheduleListKeepsItsLeastHeight) {
    const struct {
        QSize panel;
        int grid_height;
        int schedule_height;
    } cases[] = {
        // 301 wide: 0.4 x 301 = 120 is below the design height, which the grid keeps; the list takes the rest.
        {QSize(311, 400), 187, 152},
        // 748 wide (a maximised window): 299 high, the list below it 540 - 51 - 299 - 10 = 180.
        {QSize(758, 540), 299, 180},
        // 299 would leave the list less than its 35: the grid stops at 360 - 51 - 5 - 35 - 5 = 264.
        {QSize(758, 360), 264, 35},
    };
    for (const auto& c : cases) {
        const shell::DatePanelPlacement p =
            shell::place_date_panel_contents(5, QRect(17, 0, c.panel.width() - 34, 22), c.panel, 187, 22, 35);
        EXPECT_EQ(p.grid, QRect(5, 51, c.panel.width() - 10, c.grid_height))
            << c.panel.width() << "x" << c.panel.height();
        EXPECT_EQ(p.schedule_top, 51 + c.grid_height + 5);
        EXPECT_EQ(p.schedule_height, c.schedule_height) << c.panel.width() << "x" << c.panel.height();
    }
}

TEST(PanelInterior, ViewButtonsAtTheRightEndOfTheShortcutTitle) {
    const shell::ViewButtonPlacement p = shell::place_view_buttons(QRect(17, 0, 358, 22), 16, 16);
    EXPECT_EQ(p.small_icons, QPoint(359, 3));
    EXPECT_EQ(p.large_icons, QPoint(341, 3));
}

TEST(CommandButtons, RightToLeftWithFivePixelGapsEndingAtTheDatePanelsRightEdge) {
    EXPECT_EQ(shell::place_command_buttons({74, 74, 74, 74, 74, 60}, 921),
              (std::vector<int>{466, 545, 624, 703, 782, 861}));
}

}  // namespace
