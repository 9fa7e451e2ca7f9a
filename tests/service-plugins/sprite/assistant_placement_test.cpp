// The assistant window's place beside the main window or in its corner, and its list's size.
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>

#include <ostream>
#include <vector>

#include "assistant_placement.h"

// With these two printers a failed comparison shows coordinates and sizes, such as (808, 0),
// instead of raw bytes.
inline void PrintTo(const QPoint& point, std::ostream* out) { *out << '(' << point.x() << ", " << point.y() << ')'; }
inline void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << " x " << size.height(); }

TEST(AssistantPlacement, BesideTheMainWindowWhenTheScreenHasRoomElseInItsBottomRightCorner) {
    const QRect desktop(0, 0, 1920, 1170);  // 1920 × 1200 with a panel of 30 at the bottom
    const QSize window(160, 120);
    struct Case {
        const char* what;
        QRect main_frame;
        QRect available;
        QPoint expected;
    };
    // Beside means a gap of 8 to the right of the frame: 0 + 800 + 8 = 808. A frame 1752 wide just
    // leaves room, as 1752 + 8 + 160 = 1920; at 1753 the sum is 1921 and the corner is used, 24
    // inside the frame: x = 1753 - 24 - 160 = 1569 and y = 600 - 24 - 120 = 456. Both results are
    // then kept on the screen: in the last case 100 - 24 - 160 = -84 becomes 0.
    const std::vector<Case> cases = {
        {"a small main window: beside it, top-aligned", {0, 0, 800, 600}, desktop, {808, 0}},
        {"room for exactly the window", {0, 0, 1920 - 8 - 160, 600}, desktop, {1920 - 160, 0}},
        {"one pixel short: in the corner",
         {0, 0, 1920 - 8 - 159, 600},
         desktop,
         {1920 - 8 - 159 - 24 - 160, 600 - 24 - 120}},
        {"maximised: in the corner", desktop, desktop, {1920 - 24 - 160, 1170 - 24 - 120}},
        {"main window low on the screen: beside it, moved up onto the screen",
         {300, 1100, 800, 400},
         desktop,
         {1108, 1170 - 120}},
        {"a second screen with a top panel", {1920, 30, 800, 600}, {1920, 30, 1280, 994}, {2728, 30}},
        {"main window partly left of the screen: beside it", {-700, 200, 800, 600}, {0, 0, 800, 600}, {108, 200}},
        {"main window partly right of and below the screen: the corner kept on the screen",
         {300, 200, 800, 600},
         {0, 0, 800, 600},
         {800 - 160, 600 - 120}},
        {"main window smaller than the window: the corner kept on the screen",
         {0, 0, 100, 80},
         {0, 0, 200, 150},
         {0, 0}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(assistant_position(test.main_frame, test.available, window), test.expected) << test.what;
}

TEST(AssistantPlacement, ARememberedPlaceCountsOnlyWhollyOnOneScreen) {
    const QList<QRect> screens = {{0, 0, 1920, 1170}, {1920, 0, 1280, 1024}};
    // Ends exactly at the edges, 1700 + 220 = 1920 and 1000 + 170 = 1170, which still counts as
    // inside. The next one does the same on the second screen.
    EXPECT_TRUE(lies_on_an_available_area({1700, 1000, 220, 170}, screens));
    EXPECT_TRUE(lies_on_an_available_area({3000, 800, 200, 224}, screens));
    EXPECT_FALSE(lies_on_an_available_area({1800, 100, 200, 100}, screens));   // across both screens
    EXPECT_FALSE(lies_on_an_available_area({1700, 1100, 200, 100}, screens));  // below the first one's panel
    EXPECT_FALSE(lies_on_an_available_area({5000, 5000, 200, 100}, screens));
    // Without any screen no place is accepted.
    EXPECT_FALSE(lies_on_an_available_area({100, 100, 200, 100}, {}));
}

TEST(AssistantPlacement, TheListFitsItsRowsUpToTwelveThenScrolls) {
    struct Case {
        const char* what;
        ListMeasures measures;
        QSize expected;
    };
    // Four rows of 22 and a border of 1 on both sides give 4 * 22 + 2 = 90 in height and 150 + 2 =
    // 152 in width. From the thirteenth row on the height stays at 12 * 22 + 2 = 266 and the width
    // grows by 14 to 166. The smallest list is 120 wide and three rows high, 3 * 22 + 2 = 68,
    // which also applies to two rows.
    const std::vector<Case> cases = {
        {"four rows", {150, 22, 4, 1, 14}, {152, 90}},
        {"twelve rows, no scroll bar", {150, 22, 12, 1, 14}, {152, 266}},
        {"thirteen rows: twelve shown and room for the scroll bar", {150, 22, 13, 1, 14}, {166, 266}},
        {"no rows: three empty lines", {0, 22, 0, 1, 14}, {120, 68}},
        {"short captions: wide enough for the title bar", {60, 22, 2, 1, 14}, {120, 68}},
    };
    for (const Case& test : cases) EXPECT_EQ(fitted_list_size(test.measures), test.expected) << test.what;
}
