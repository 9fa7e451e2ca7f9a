// The chrome of the main window, the splitter's limits, the drag's hit test and dashed frame, and what
// minimising does.
#include <gtest/gtest.h>

#include "layout/drag_geometry.h"
#include "layout/main_window_events.h"
#include "layout/window_geometry.h"
#include "layout/window_placement.h"

namespace {

// Checks the window's geometry functions with plain rectangles and numbers, without building a
// window. design_window() supplies one set of chrome sizes, used with the menu column shown and
// hidden. The remaining tests are independent of it and of each other: the splitter's limits, the
// drag's hit test and dashed frame, the answer to minimising, and fitting a framed window into a
// screen's free area.
shell::WindowChromeInput design_window(bool menu_hidden) {
    return {.client = QSize(928, 725),
            .banner = QSize(800, 92),
            .menu_frame = QRect(8, 120, 206, 496),
            .splitter = QRect(214, 120, 8, 408),
            .menu_hidden = menu_hidden,
            .status_bar_height = 20,
            .status_bar_width = 928,
            .status_part0_width = 90,
            .time_label_width = 256};
}

TEST(WindowChrome, MenuColumnFillsTheHeightAboveTheStatusBar) {
    const shell::WindowChromePlacement p = shell::place_window_chrome(design_window(false));
    EXPECT_EQ(p.banner, QRect(0, 0, 928, 92));
    // The banner is stretched from 800 to the full 928, so the filler to its right has no width
    // left.
    EXPECT_EQ(p.filler, QRect(928, 0, 0, 92));
    EXPECT_EQ(p.grip, QRect(914, 709, 14, 16));
    EXPECT_EQ(p.menu_frame, QRect(8, 120, 206, 725 - 120 - 20 - 3));
    ASSERT_TRUE(p.menu_contents_sized);
    // The tabs are 12 narrower and 36 lower than the menu frame: 206 − 12 = 194 and 582 − 36 =
    // 546.
    EXPECT_EQ(p.tab_control, QSize(194, 546));
    EXPECT_EQ(p.tab_pages, QSize(194, 546));
    EXPECT_EQ(p.splitter, QRect(214, 120, 8, 582));
    EXPECT_EQ(p.hide_button, QPoint(214, (120 + 582) / 2));
    EXPECT_EQ(p.time_label_left, 928 - 256 - 8);
    // The second part takes up the slack, 428 here. Together with the 90 of part 0 the widths add
    // up to the client's 928.
    EXPECT_EQ(std::vector<int>(std::begin(p.status_part_widths), std::end(p.status_part_widths)),
              (std::vector<int>{150, 928 - 90 - 150 - 150 - 110, 150, 110}));
    EXPECT_EQ(p.menu_bar_top, 92);
    EXPECT_EQ(p.menu_bar_width, 928);
    // The menu bar fills the space between the banner's bottom at 92 and the menu frame's top at
    // 120.
    EXPECT_EQ(p.menu_bar_height, 28);
}

TEST(WindowChrome, HiddenMenuColumnIsAFivePixelStripWithTheSplitterOnIt) {
    const shell::WindowChromePlacement p = shell::place_window_chrome(design_window(true));
    EXPECT_EQ(p.menu_frame, QRect(8, 120, 5, 496));
    EXPECT_FALSE(p.menu_contents_sized);
    // While hidden, the splitter takes its height from the menu frame (496), not from its own old
    // height of 408, and moves to the frame's left edge.
    EXPECT_EQ(p.splitter, QRect(8, 120, 8, 496));
    EXPECT_EQ(p.hide_button, QPoint(8, 308));
}

struct SplitterCase {
    int new_left;
    int client_width;
    int expected;
};

class SplitterClamp : public ::testing::TestWithParam<SplitterCase> {};

TEST_P(SplitterClamp, DropPointKeptBetween214AndHalfTheWidth) {
    const SplitterCase& c = GetParam();
    EXPECT_EQ(shell::splitter_left_after_drag(214, 214, c.new_left, c.client_width), c.expected);
}

// The lower limit is applied first and half the width last: 100 is raised to 214, and in a
// 400-wide window then cut to 200. Half of an odd width is truncated, so 927 gives 463.
INSTANTIATE_TEST_SUITE_P(Drops, SplitterClamp,
                         ::testing::Values(SplitterCase{100, 928, 214}, SplitterCase{300, 928, 300},
                                           SplitterCase{600, 928, 464}, SplitterCase{600, 927, 463},
                                           // Half a narrow window wins over the 214 minimum.
                                           SplitterCase{100, 400, 200}));

TEST(PanelHitTest, FirstVisibleFrameContainingThePointEdgesIncluded) {
    const std::vector<shell::PanelFrameArea> frames{
        {false, QRect(0, 0, 100, 100)}, {true, QRect(0, 0, 100, 100)}, {true, QRect(50, 50, 100, 100)}};
    // Results count from 1 and include hidden frames: the first frame is skipped but still
    // counted, so the second one answers 2.
    EXPECT_EQ(shell::panel_under_pointer(frames, {0, 0}), 2);
    // A frame reaches to x + width inclusive, so 100 still belongs to frame 2, one further than
    // QRect::right() would report. Frame 3 contains the point too, but the earlier frame wins.
    EXPECT_EQ(shell::panel_under_pointer(frames, {100, 100}), 2);
    EXPECT_EQ(shell::panel_under_pointer(frames, {101, 100}), 3);
    EXPECT_EQ(shell::panel_under_pointer(frames, {150, 150}), 3);
    EXPECT_EQ(shell::panel_under_pointer(frames, {151, 150}), std::nullopt);
    EXPECT_EQ(shell::panel_under_pointer({}, {0, 0}), std::nullopt);
}

TEST(DashFrame, FourSidesFourPixelsWideAlongThePanelsEdges) {
    // The order is top, bottom, left, right. All sides lie inside the panel, so the bottom one
    // starts at 20 + 50 − 4 = 66 and the right one at 10 + 100 − 4 = 106.
    const std::array<QRect, 4> sides = shell::dash_frame_side_rects(QRect(10, 20, 100, 50));
    EXPECT_EQ(sides[0], QRect(10, 20, 100, 4));
    EXPECT_EQ(sides[1], QRect(10, 66, 100, 4));
    EXPECT_EQ(sides[2], QRect(10, 20, 4, 50));
    EXPECT_EQ(sides[3], QRect(106, 20, 4, 50));
}

TEST(MinimiseResponse, AnswerAndAWayBackDecide) {
    using shell::MinimiseResponse;
    EXPECT_EQ(shell::minimise_response(QStringLiteral("{wrong}"), true), MinimiseResponse::stop);
    EXPECT_EQ(shell::minimise_response(QStringLiteral("是"), true), MinimiseResponse::hide);
    EXPECT_EQ(shell::minimise_response(QStringLiteral("否"), true), MinimiseResponse::minimise);
    // An empty answer counts as not hiding, the same as an explicit no.
    EXPECT_EQ(shell::minimise_response(QString(), true), MinimiseResponse::minimise);
    // Without a tray icon nothing could show a hidden window again.
    EXPECT_EQ(shell::minimise_response(QStringLiteral("是"), false), MinimiseResponse::minimise);
}

struct ScreenCase {
    const char* name;
    QRect client;
    QRect available;
    QRect expected;
};

// A frame 1 pixel wide with a 20-pixel title bar around the client area.
QRect framed(const QRect& client) { return client.adjusted(-1, -20, 1, 1); }

// The limits apply to the outer frame, which is 2 wider and 21 higher than the client area, and
// the result is converted back. At 800 × 600 this leaves 798 × 579. Past the right edge, the
// 930-wide frame moves to 1280 − 930 = 350, which puts the client at 351. The free area may start
// away from 0, 0, as the last two cases show.
TEST(WindowOnScreen, FrameShrinksToTheFreeAreaAndMovesBackIn) {
    const std::vector<ScreenCase> cases{
        {"inside stays", QRect(101, 120, 928, 725), QRect(0, 0, 1280, 1024), QRect(101, 120, 928, 725)},
        {"design size on a small screen", QRect(1, 20, 928, 725), QRect(0, 0, 800, 600), QRect(1, 20, 798, 579)},
        {"past the right and bottom edges", QRect(501, 420, 928, 725), QRect(0, 0, 1280, 1024),
         QRect(351, 298, 928, 725)},
        {"above and left of the screen", QRect(-99, -30, 928, 725), QRect(0, 0, 1280, 1024), QRect(1, 20, 928, 725)},
        {"second screen right of the first", QRect(1001, 120, 928, 725), QRect(1280, 30, 1920, 1170),
         QRect(1281, 120, 928, 725)},
        {"too wide and too high for a panel-shortened area", QRect(1, 50, 1400, 1100), QRect(0, 30, 1280, 994),
         QRect(1, 50, 1278, 973)},
    };
    for (const ScreenCase& c : cases)
        EXPECT_EQ(shell::client_rect_on_screen(c.client, framed(c.client), c.available), c.expected) << c.name;
}

}  // namespace
