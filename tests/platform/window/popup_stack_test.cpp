#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "platform/window/dialog_frame.h"
#include "platform/window/popup_stack.h"

namespace {
const QRect screen(0, 0, 1000, 800);
constexpr int gap = 8;

// A popup of a reminder's size, shown as a notification; it deletes itself when closed.
QLabel* shown_popup(const QString& text) {
    auto* popup = new QLabel(text);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->resize(240, 100);
    platform::show_popup(popup);
    return popup;
}
}  // namespace

// The gap applies at the edges as well as between popups. A 300x150 popup lands at x = 1000 - 8 -
// 300 = 692, y = 800 - 8 - 150 = 642; a 200x100 one above it at y = 642 - 8 - 100 = 534. After two
// of height 390 the top is 4, too little for another, so the next column starts at x = 692 - 8 -
// 200 = 484. A height of 900 would give y = -108, which is held at 0.
TEST(PopupStack, PopupsStackUpwardsFromTheBottomRightAndContinueInAColumnToTheLeft) {
    const struct {
        const char* what;
        QList<QSize> sizes;
        QList<QPoint> expected;
    } cases[] = {
        {"none", {}, {}},
        {"one", {QSize(300, 150)}, {QPoint(692, 642)}},
        {"two of different widths share the right edge",
         {QSize(300, 150), QSize(200, 100)},
         {QPoint(692, 642), QPoint(792, 534)}},
        {"a full column goes on at its left",
         {QSize(300, 390), QSize(300, 390), QSize(200, 100)},
         {QPoint(692, 402), QPoint(692, 4), QPoint(484, 692)}},
        {"taller than the area: its top stays on it", {QSize(300, 900)}, {QPoint(692, 0)}},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::stacked_positions(screen, c.sizes, gap), c.expected) << c.what;
}

// Only the top and bottom of the area move. A window starting at row 500 leaves 500 - 8 = 492
// rows, so the bottom is 491; buttons covering rows 100 to 119 put the top at 120 + 8 = 128. In
// the last case the two windows cover all 800 rows between them, and the whole screen is used
// instead of an empty area.
TEST(PopupStack, PopupsStayClearOfWhatIsKeptClearInTheRightHalf) {
    const struct {
        const char* what;
        QList<QRect> keep_clear;
        int top;
        int bottom;
    } cases[] = {
        {"nothing to keep clear", {}, 0, 799},
        {"assistant in the bottom-right corner", {QRect(800, 500, 180, 280)}, 0, 491},
        {"buttons at the top right: popups below them", {QRect(700, 100, 290, 20)}, 128, 799},
        {"a tall window from the top right: popups below it", {QRect(800, 20, 180, 480)}, 508, 799},
        {"buttons above, assistant below", {QRect(700, 100, 290, 20), QRect(800, 500, 180, 280)}, 128, 491},
        {"a window at the bottom left stays covered", {QRect(20, 500, 180, 280)}, 0, 799},
        {"a window off the screen", {QRect(2000, 500, 180, 280)}, 0, 799},
        {"nothing left: the whole screen", {QRect(700, 0, 300, 790), QRect(700, 790, 300, 10)}, 0, 799},
    };
    for (const auto& c : cases) {
        const QRect area = platform::popup_area(screen, c.keep_clear, gap);
        EXPECT_EQ(area.top(), c.top) << c.what;
        EXPECT_EQ(area.bottom(), c.bottom) << c.what;
        EXPECT_EQ(area.left(), screen.left()) << c.what;
        EXPECT_EQ(area.right(), screen.right()) << c.what;
    }
}

// Shown popups are raised without taking the focus, stacked, and the others move down when one closes.
TEST(PopupStack, ShownPopupsStackAndCloseUpWhenOneCloses) {
    QLabel* first = shown_popup(QStringLiteral("第一条提醒"));
    QLabel* second = shown_popup(QStringLiteral("第二条提醒"));
    // The places are corrected once the shown popups' frames are known.
    QCoreApplication::processEvents();
    EXPECT_TRUE(first->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(first->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->frameGeometry().right(), second->frameGeometry().right());
    EXPECT_LT(second->frameGeometry().bottom(), first->frameGeometry().top());
    const int first_top = first->frameGeometry().top();

    first->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(second->frameGeometry().top(), first_top);
    second->close();
}

// A tool window (such as the assistant) that appears or moves after the popups were placed pushes
// them clear of it.
TEST(PopupStack, ShownPopupsMoveClearOfAToolWindowThatAppearsLater) {
    QLabel* popup = shown_popup(QStringLiteral("提醒"));
    QCoreApplication::processEvents();
    const QRect available = popup->screen()->availableGeometry();

    QWidget tool(nullptr, Qt::Tool);
    tool.setGeometry(QRect(available.right() - 200, available.bottom() - 150, 180, 130));
    tool.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(popup->frameGeometry().intersects(tool.frameGeometry()));
    EXPECT_LT(popup->frameGeometry().bottom(), tool.frameGeometry().top());

    tool.move(tool.x(), available.bottom() - 300);
    QCoreApplication::processEvents();
    EXPECT_LT(popup->frameGeometry().bottom(), tool.frameGeometry().top());
    popup->close();
}

// What the popups keep clear of can change without any window event reaching the program (a window
// manager framing or placing a window late): the popups still move clear of it soon after.
TEST(PopupStack, ShownPopupsMoveClearOfWhatChangedWithoutAnEvent) {
    QRect kept;
    platform::set_popup_keep_clear([&kept] { return QList<QRect>{kept}; });
    QLabel* popup = shown_popup(QStringLiteral("提醒"));
    QCoreApplication::processEvents();
    const QRect available = popup->screen()->availableGeometry();
    ASSERT_GE(popup->frameGeometry().bottom(), available.bottom() - 100);

    kept = QRect(available.right() - 300, available.bottom() - 200, 300, 200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return popup->frameGeometry().bottom() < kept.top(); }, 3000));
    popup->close();
    platform::set_popup_keep_clear({});
}
